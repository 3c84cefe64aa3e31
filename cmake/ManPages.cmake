# The programs' manual pages, made at build time from their --help by help2man and kept compressed as
# Debian wants them (gzip -9n: no name or time stamp inside). The programs run here, so a cross build
# has no pages, and neither does a machine without help2man.
find_program(HELP2MAN help2man)
if(NOT HELP2MAN OR CMAKE_CROSSCOMPILING)
  message(STATUS "No manual pages: help2man is missing or the programs cannot run here")
  return()
endif()

set(man_folder ${CMAKE_BINARY_DIR}/man)
# dsp_man_page(target "one-line description")
function(dsp_man_page target description)
  set(page ${man_folder}/${target}.1.gz)
  # help2man reads the usage line of GNU tools ("Usage: NAME ..."); the programs start theirs in lower
  # case or with the path they were run by, so it runs a shim that words that line its way.
  set(shim ${man_folder}/bin/${target})
  file(GENERATE OUTPUT ${shim}
       CONTENT "#!/bin/sh\n\"$<TARGET_FILE:${target}>\" \"$@\" | sed '1s|^[Uu]sage: [^ ]*|Usage: ${target}|'\n"
       FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE)
  add_custom_command(
    OUTPUT ${page}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen --unset=DISPLAY --unset=WAYLAND_DISPLAY
            ${HELP2MAN} --no-info --version-string=${PROJECT_VERSION} --name=${description} --output=${man_folder}/${target}.1
            ${shim}
    COMMAND gzip -9nf ${man_folder}/${target}.1
    DEPENDS ${target} ${CMAKE_CURRENT_LIST_FILE}
    COMMENT "Manual page of ${target}"
    VERBATIM)
  add_custom_target(${target}-man ALL DEPENDS ${page})
  install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()

dsp_man_page(dsp-panel "control panel of a digital audio effect processor")
dsp_man_page(dsp-device-sim "virtual effect processor on a pseudo-terminal or a loopback TCP port")
dsp_man_page(dsp-modefile "look inside, check, compare and pack the panel's mode files")
dsp_man_page(dsp-ctl "read and set the parameters of a device dsp-panel serves")
