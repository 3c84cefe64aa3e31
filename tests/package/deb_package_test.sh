#!/usr/bin/env bash
# Builds the Debian package from a built tree and meets it as a user's machine would: Debian's checker
# (lintian), its dependencies, its files once dpkg has installed it into a throw-away root, its manual
# pages, the server's systemd unit, its programs starting from there without a display (a backup from
# the installed simulator included), its launcher entry and AppStream metadata, and the window keeping
# its mode files in the user's data folder.
#   deb_package_test.sh BUILD_DIR
set -euo pipefail
build=$1
id=io.github.dsppanel.DspPanel
work=$(mktemp -d)
sim=
trap '[ -z "$sim" ] || kill "$sim" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "deb package: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
debs=("$work"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb, found: ${debs[*]}"
deb=${debs[0]}

# Debian's checker with its default profile: no error and no warning. Its own start-up and the
# unpacking take most of its time, so leaving checks out saves next to nothing; it runs them all.
start=$SECONDS
lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 ||
  { cat "$work/lintian.log" >&2; fail "lintian finds fault with the package"; }
echo "deb package: lintian clean in $((SECONDS - start)) s"

depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6core6 libqt6gui6 libqt6widgets6 libqt6serialport6 libqt6network6 libqt6httpserver6 libqt6websockets6 \
  libstdc++6 libc6 qt6-qpa-plugins libqrencode4; do
  grep -q "\b$package\b" <<<"$depends" || fail "Depends lacks $package: $depends"
done
if grep -q "libqt6svg6" <<<"$depends"; then fail "Depends names libqt6svg6, which only the build needs: $depends"; fi

# What apt show prints: the summary, then the long description line by line as written.
description=$(dpkg-deb -f "$deb" Description)
if grep -q '^ *;' <<<"$description"; then fail "a line of the description starts with \";\": $description"; fi
expected="Control panel of a digital audio effect processor
 Connects to the effect processor over a serial line or a network socket,
 shows and edits every setting live, draws the equaliser curve, and keeps
 whole set-ups as mode files. Includes a virtual device (dsp-device-sim) to
 try it without hardware and dsp-modefile to read mode files."
[ "$description" = "$expected" ] || fail "the description reads:
$description"

# Installed by dpkg into a root of its own, with an empty package database; the libraries it depends
# on are this machine's.
admin=$work/root/var/lib/dpkg
mkdir -p "$admin/info" "$admin/updates"
touch "$admin/status"
dpkg --root="$work/root" --admindir="$admin" --force-depends --force-not-root --log=/dev/null -i "$deb" \
  >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log" >&2; fail "dpkg cannot install the package"; }
programs=(dsp-panel dsp-device-sim dsp-modefile dsp-ctl)
for file in "${programs[@]/#/usr/bin/}" \
            "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml" \
            "usr/share/icons/hicolor/scalable/apps/$id.svg" \
            usr/share/doc/dsp-panel/copyright usr/share/doc/dsp-panel/changelog.gz; do
  [ -f "$work/root/$file" ] || fail "missing $file"
done
# Each manual page is the program's own, with its options.
for program in "${programs[@]}"; do
  page_file=$work/root/usr/share/man/man1/$program.1.gz
  [ -f "$page_file" ] || fail "missing the manual page of $program"
  page=$(zcat "$page_file") || fail "the manual page of $program is no gzip file"
  grep -q "^\.TH ${program^^} \"1\"" <<<"$page" || fail "the manual page of $program has no title line"
  grep -qF -- '\-\-help' <<<"$page" || fail "the manual page of $program lists no options"
done
# The device server's systemd unit, where systemd looks for a package's units, with its settings a
# conffile, checked by systemd itself where it is at hand.
unit=$work/root/usr/lib/systemd/system/dsp-panel-server.service
[ -f "$unit" ] || fail "missing the server's systemd unit"
[ -f "$work/root/etc/dsp-panel/server.conf" ] || fail "missing /etc/dsp-panel/server.conf"
dpkg-deb --ctrl-tarfile "$deb" | tar -xO ./conffiles | grep -qx /etc/dsp-panel/server.conf ||
  fail "/etc/dsp-panel/server.conf is no conffile"
for line in DynamicUser=yes SupplementaryGroups=dialout Restart=on-failure EnvironmentFile=-/etc/dsp-panel/server.conf; do
  grep -qx "$line" "$unit" || fail "the server's unit lacks $line"
done
if command -v systemd-analyze >/dev/null; then
  systemd-analyze verify --man=no --recursive-errors=no --root="$work/root" dsp-panel-server.service \
    >"$work/verify.log" 2>&1 || { cat "$work/verify.log" >&2; fail "systemd-analyze verify finds fault with the unit"; }
else
  echo "deb package: no systemd-analyze here; the server's unit is not verified"
fi
desktop-file-validate "$work/root/usr/share/applications/$id.desktop" >"$work/desktop.log" 2>&1 &&
  [ ! -s "$work/desktop.log" ] || { cat "$work/desktop.log" >&2; fail "desktop-file-validate refuses the launcher entry"; }
for size in 16 24 32 48 64 128 256; do
  png="$work/root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -f "$png" ] || fail "missing the ${size}px icon"
  [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "the ${size}px icon is no PNG"
done
appstreamcli validate --no-net "$work/root/usr/share/metainfo/$id.metainfo.xml" >"$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log" >&2; fail "appstreamcli refuses the metadata"; }

bin=$work/root/usr/bin
version=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$bin/dsp-panel" --version)
grep -q "1\.1\.6" <<<"$version" || fail "dsp-panel --version printed: $version"
"$bin/dsp-modefile" --help | grep -q "usage: dsp-modefile" || fail "dsp-modefile --help"
"$bin/dsp-device-sim" --help | grep -q "usage: dsp-device-sim" || fail "dsp-device-sim --help"
"$bin/dsp-ctl" --help | grep -q -- "--token-file" || fail "dsp-ctl --help"

# The installed window program backs up the installed simulator, and dsp-modefile finds the file good.
"$bin/dsp-device-sim" --no-pace >"$work/sim.out" 2>&1 &
sim=$!
for _ in $(seq 50); do [ -s "$work/sim.out" ] && break; sleep 0.1; done
terminal=$(head -n 1 "$work/sim.out")
[ -c "$terminal" ] || fail "the simulator did not start: $(cat "$work/sim.out")"
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= timeout 30 "$bin/dsp-panel" --backup "$work/backup.Nddt" \
  --port "$terminal" 2>"$work/backup.log" || { cat "$work/backup.log" >&2; fail "dsp-panel --backup"; }
"$bin/dsp-modefile" check "$work/backup.Nddt" >"$work/check.log" 2>&1 || { cat "$work/check.log" >&2; fail "dsp-modefile check"; }
kill "$sim"
wait "$sim" 2>/dev/null || true
sim=

# Installed where its user cannot write, the window makes its mode folders in the user's data folder.
# Root may write anywhere, so as root the window runs as nobody.
chmod -R a+rX "$work"
chmod a-w "$bin"
mkdir -p "$work/data"
chmod a+rwx "$work/data"
as_user=()
if [ "$(id -u)" -eq 0 ]; then as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups); fi
status=0
"${as_user[@]}" env XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/data" XDG_RUNTIME_DIR="$work/data" QT_QPA_PLATFORM=offscreen \
  timeout -s TERM 3 "$bin/dsp-panel" --port /dev/no-such-port >/dev/null 2>&1 || status=$?
[ "$status" -eq 0 ] || [ "$status" -eq 124 ] || fail "the window ended with status $status"
[ ! -e "$bin/Mode" ] || fail "the window made its mode folder beside the installed program"
find "$work/data" -type d -path "*/Mode/DSP MODE" | grep -q . || fail "no mode folder in the user's data folder"
echo "deb package: $(basename "$deb") good"
