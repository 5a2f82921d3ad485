#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Proves the Windows side on Linux: cross-builds the timer configuration, the
# timer link with its Win32 serial backend and the command-line tool, with
# their tests, for 64-bit Windows, and runs the tests under wine. The serial
# tests talk through wine's COM ports to simulated timers that run natively on
# pseudo-terminals. Installs what it needs from Debian's packages first (only
# what is missing; sudo when not root).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${VANTREL_WINDOWS_BUILD_DIR:-$root/build/windows}"
toolchain="$root/cmake/mingw-w64-x86_64.cmake"

# GoogleTest from Debian's sources, built with the cross compiler.
build_googletest() {
  local prefix="$build/googletest"
  [[ -f "$prefix/lib/cmake/GTest/GTestConfig.cmake" ]] && return
  echo "== GoogleTest for Windows from /usr/src/googletest"
  cmake -S /usr/src/googletest -B "$build/googletest-build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" >/dev/null
  cmake --build "$build/googletest-build"
  cmake --install "$build/googletest-build" >/dev/null
}

# The simulated timers run here, natively; the windows are not needed for them.
build_simulator() {
  echo "== The simulated timer (native)"
  if [[ ! -f "$build/native/build.ninja" ]]; then
    cmake -S "$root" -B "$build/native" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DVANTREL_WERROR=ON -DVANTREL_BUILD_GUI=OFF -DVANTREL_BUILD_TESTS=OFF >/dev/null
  fi
  cmake --build "$build/native" --target vantrelprog-sim
}

build_for_windows() {
  echo "== The configuration, the timer link and the command-line tool for Windows"
  if [[ ! -f "$build/cross/build.ninja" ]]; then
    cmake -S "$root" -B "$build/cross" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
      -DCMAKE_BUILD_TYPE=Release -DVANTREL_WERROR=ON -DVANTREL_BUILD_GUI=OFF \
      -DGTest_DIR="$build/googletest/lib/cmake/GTest" >/dev/null
  fi
  cmake --build "$build/cross"
}

start_wine() {
  export WINEPREFIX="$build/wine-prefix"
  export WINEDEBUG=-all
  # No .NET or HTML engine: wine would offer to download them.
  export WINEDLLOVERRIDES="mscoree,mshtml="
  if [[ ! -f "$WINEPREFIX/system.reg" ]]; then
    echo "== A wine prefix of our own in $WINEPREFIX"
    wineboot --init >/dev/null 2>&1
  fi
}

timers=()
stop_timers() {
  local pid
  for pid in "${timers[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  if [[ -n "${WINEPREFIX:-}" ]]; then
    wineserver --kill 2>/dev/null || true
  fi
}

# start_timer COM-PORT... -- SIMULATOR-OPTIONS...: a simulated timer on a fresh
# pseudo-terminal, reached through each of the COM ports given.
start_timer() {
  local ports=()
  while [[ "$1" != "--" ]]; do
    ports+=("$1")
    shift
  done
  shift
  local link="$build/timers/${ports[0]}"
  rm -f "$link"
  "$build/native/sim/vantrelprog-sim" --link "$link" "$@" >"$link.log" 2>&1 &
  timers+=($!)
  for _ in $(seq 100); do
    [[ -e "$link" ]] && break
    sleep 0.05
  done
  [[ -e "$link" ]] || { echo "A simulated timer did not start; see $link.log" >&2; exit 1; }
  echo "${ports[*]}: vantrelprog-sim${*:+ $*} on $(readlink "$link")"
  local port
  for port in "${ports[@]}"; do
    ln -sfn "$link" "$WINEPREFIX/dosdevices/${port,,}"
  done
}

# What the Windows tests expect behind each port; see tests/windows/com_port_timers.h.
start_timers() {
  echo "== Simulated timers behind wine's COM ports"
  mkdir -p "$build/timers"
  start_timer COM5 COM15 --
  start_timer COM6 -- --no-echo
  start_timer COM7 -- --echo-delay 300
  start_timer COM8 -- --stop-after 100
  start_timer COM9 -- --close-after 10
  start_timer COM10 -- --close-after 10
  start_timer COM11 -- --close-after 10
  export VANTREL_TIMER_PORT=COM5
  export VANTREL_TIMER_PORT_ABOVE_9=COM15
  export VANTREL_SILENT_TIMER_PORT=COM6
  export VANTREL_LATE_TIMER_PORT=COM7
  export VANTREL_STOPPING_TIMER_PORT=COM8
  export VANTREL_BREAKING_TIMER_PORTS=COM9,COM10,COM11
}

run_tests() {
  local failed=0 program
  for program in "$build"/cross/tests/vantrel_*_tests.exe; do
    echo "== $(basename "$program") under wine"
    # A program stuck on a line must not hold the run up for ever.
    timeout --kill-after=10 600 wine "$program" --gtest_color=no || failed=1
  done
  return "$failed"
}

"$root/scripts/install-packages.sh" g++ cmake ninja-build googletest g++-mingw-w64-x86-64-posix \
  wine wine64
mkdir -p "$build"
build_googletest
build_simulator
build_for_windows
trap stop_timers EXIT
start_wine
start_timers
run_tests
