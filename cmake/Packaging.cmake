# Installing and packaging: the programs go to bin/ (data/ adds the launcher entry, the icons and
# the AppStream metadata; the server's systemd unit and settings come below), and CPack builds a
# Debian package whose library dependencies dpkg-shlibdeps works out from the programs themselves.
install(TARGETS dsp-panel dsp-modefile dsp-ctl RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET dsp-device-sim)  # Linux only
  install(TARGETS dsp-device-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

set(CPACK_PACKAGE_NAME dsp-panel)
set(CPACK_PACKAGE_VENDOR "The dsp-panel developers")
set(CPACK_PACKAGE_CONTACT "The dsp-panel developers <dsp-panel@dsppanel.github.io>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Control panel of a digital audio effect processor")
# Debian's lines of the long description are at most 80 characters. One string: set() with several
# would join them as a list, a ";" starting each line after the first.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Connects to the effect processor over a serial line or a network socket,\n"
    "shows and edits every setting live, draws the equaliser curve, and keeps\n"
    "whole set-ups as mode files. Includes a virtual device (dsp-device-sim) to\n"
    "try it without hardware and dsp-modefile to read mode files.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY dsp-panel)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so dpkg-shlibdeps cannot see them: the platform plugins that show the window.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# The window's Chinese captions; the settings sheet's Chinese text (a font that gives each of its glyphs
# one character, so the PDF's text reads back as written); Qt's own dialogs in the chosen language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk, fonts-wqy-microhei, qt6-translations-l10n")
# The device server as a system service, with its settings as a conffile. Not enabled on install:
# it serves the devices its settings name, which only the machine's administrator knows.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  install(FILES ${PROJECT_SOURCE_DIR}/data/service/dsp-panel-server.service DESTINATION lib/systemd/system)
  install(FILES ${PROJECT_SOURCE_DIR}/data/service/server.conf DESTINATION /etc/dsp-panel)
  set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/data/debian/conffiles)
endif()
include(CPack)

# What Debian's checker asks of every package besides: manual pages, the machine-readable copyright
# file, the change log (this is a native package: changelog.gz), and the reasons for what it must let
# pass.
include(${CMAKE_CURRENT_LIST_DIR}/ManPages.cmake)
set(doc_folder ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
configure_file(${PROJECT_SOURCE_DIR}/data/debian/changelog.in ${CMAKE_BINARY_DIR}/debian/changelog @ONLY)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/debian/changelog.gz
  COMMAND gzip -9nkf ${CMAKE_BINARY_DIR}/debian/changelog
  DEPENDS ${CMAKE_BINARY_DIR}/debian/changelog
  COMMENT "Compressing the Debian change log")
add_custom_target(debian_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/debian/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/debian/changelog.gz ${PROJECT_SOURCE_DIR}/data/debian/copyright
        DESTINATION ${doc_folder})
