#!/usr/bin/env bash
# Builds the plain core and dsp-modefile for Windows with mingw-w64 and runs dsp-modefile.exe under
# Wine on the mode files of tests/data/modefiles: check, show and diff must print what the Linux
# dsp-modefile prints (line endings aside) and end with the same status.
#   modefile_wine_test.sh LINUX_BUILD_DIR WINDOWS_BUILD_DIR
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
linux_tool=$(cd "$1" && pwd)/src/app/dsp-modefile
mkdir -p "$2"
build=$(cd "$2" && pwd)
fail() { echo "windows build: $*" >&2; exit 1; }

# A throw-away Wine set-up inside the build folder, quiet, without the .NET and browser engines it
# would offer to download. The 64-bit loader alone runs a 64-bit program: no 32-bit Wine is needed.
export WINEPREFIX=$build/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64
rm -rf "$WINEPREFIX" && mkdir -p "$WINEPREFIX"
# One server for the set-up and every run below, rather than one started and stopped for each.
"$wineserver" -p
trap '"$wineserver" -k 2>/dev/null || true' EXIT
# Made in the background while the compiler works, as it spends much of its time waiting, and before
# the first program runs, so that its messages stay out of that program's output.
"$wine" wineboot --init >"$build/wineboot.log" 2>&1 &
wineboot=$!

# Only the plain configuration, unoptimised, without debug information and a few files to a unit: the
# point is that it compiles warning-free for Windows and runs there, not how fast.
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$top/cmake/toolchains/mingw-w64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O0 -DDSP_PLAIN_ONLY=ON -DDSP_TESTS=OFF -DDSP_BENCH=OFF -DCMAKE_UNITY_BUILD=ON \
  -DDSP_WERROR=ON >/dev/null
cmake --build "$build" -j "$(nproc)"
windows_tool=$build/src/app/dsp-modefile.exe

wait "$wineboot" || { cat "$build/wineboot.log" >&2; fail "wine could not set up $WINEPREFIX"; }

out=$build/wine-check
mkdir -p "$out"
# run NAME COMMAND...: keeps the command's stdout with its exit status, and its stderr, as $out/NAME.*
run() {
  local name=$1 status=0
  shift
  "$@" >"$out/$name.out" 2>"$out/$name.err" || status=$?
  echo "exit status $status" >>"$out/$name.out"
}
cases=(
  "check factory.Nddt" "check outside.Nddt" "check damaged.Nddt"
  "show factory.Nddt" "show outside.Nddt"
  "diff factory.Nddt edited.Nddt" "diff factory.Nddt factory.Nddt"
)
# The files are named as given, so both programs are run beside them.
cd "$top/tests/data/modefiles"
for arguments in "${cases[@]}"; do
  read -ra words <<<"$arguments"
  run linux "$linux_tool" "${words[@]}"
  run windows "$wine" "$windows_tool" "${words[@]}"
  for stream in out err; do
    tr -d '\r' <"$out/windows.$stream" | diff -u "$out/linux.$stream" - >"$out/diff" ||
      { cat "$out/diff" >&2; fail "dsp-modefile $arguments: the Windows build's std$stream differs"; }
  done
  echo "-- dsp-modefile $arguments: the same on Windows ($(cat "$out/linux.out" "$out/linux.err" | wc -l) lines)"
done
