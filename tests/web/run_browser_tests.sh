#!/usr/bin/env bash
# Runs the browser tests (remote_test.mjs) inside a private D-Bus session with its accessibility bus
# and a virtual display, where the window served beside it can be driven over AT-SPI
# (window_slider.py). Where that set-up cannot be made the window's part is left out and said so;
# the test is skipped (77) only without chromium or the npm packages.
# run_browser_tests.sh NODE DSP_PANEL DSP_DEVICE_SIM
set -u
node=$1 panel=$2 sim=$3
here=$(cd "$(dirname "$0")" && pwd)
launcher=/usr/libexec/at-spi-bus-launcher
# Under AddressSanitizer, Qt's X11 start-up (libxkbcommon-x11) hands strndup a length past the end of
# a shorter string, which strndup allows and strict string checks report; this run leaves those out.
[ -n "${ASAN_OPTIONS:-}" ] && export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
if command -v xvfb-run >/dev/null && command -v dbus-run-session >/dev/null && [ -x "$launcher" ] &&
   /usr/bin/python3 -c "import pyatspi" 2>/dev/null; then
  exec dbus-run-session -- bash -c '
    "$0" --launch-immediately &
    launcher=$!
    xvfb-run -a "$1" "$2/remote_test.mjs" "$3" "$4" --window "$2/window_slider.py"
    result=$?
    kill $launcher 2>/dev/null
    exit $result
  ' "$launcher" "$node" "$here" "$panel" "$sim"
fi
echo "# the window's part is left out: xvfb, D-Bus, at-spi2-core or python3-pyatspi is missing"
exec "$node" "$here/remote_test.mjs" "$panel" "$sim"
