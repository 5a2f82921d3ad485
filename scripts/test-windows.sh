#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Proves the Windows side on Linux: cross-builds the timer configuration, the
# timer link with its Win32 serial backend and the command-line tool, with
# their tests, for 64-bit Windows, and runs the tests under wine. The serial
# tests talk through wine's COM ports to simulated timers that run natively on
# pseudo-terminals. With a Qt for Windows (VANTREL_WINDOWS_QT, or else
# ../shared/qt6-mingw beside the project), VantrelProg.exe and the window tests
# too: they run on Qt's windows platform inside a virtual X display, where
# wine draws the windows with its own fonts, and a picture of the main window
# is kept as build/windows/VantrelProg-windows.png (and -125.png, -150.png
# scaled to 125 % and 150 %). Without one, it says so and
# runs the rest; VANTREL_WINDOWS_GUI_REQUIRED=1 (as in CI) makes that a
# failure. Installs what it needs from Debian's packages first (only what is
# missing; sudo when not root).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${VANTREL_WINDOWS_BUILD_DIR:-$root/build/windows}"
toolchain="$root/cmake/mingw-w64-x86_64.cmake"
# shellcheck source=scripts/ccache-settings.sh
source "$root/scripts/ccache-settings.sh"

qt="${VANTREL_WINDOWS_QT:-}"
if [[ -z "$qt" && -d "$root/../shared/qt6-mingw" ]]; then
  qt="$(cd "$root/../shared/qt6-mingw" && pwd)"
fi
if [[ -n "$qt" && ! -f "$qt/lib/cmake/Qt6/Qt6Config.cmake" ]]; then
  echo "VANTREL_WINDOWS_QT=$qt holds no Qt 6 for Windows (lib/cmake/Qt6 is missing)" >&2
  exit 1
fi
[[ -z "$qt" ]] || qt="$(cd "$qt" && pwd)"

# GoogleTest from Debian's sources, built with the cross compiler.
build_googletest() {
  local prefix="$build/googletest"
  [[ -f "$prefix/lib/cmake/GTest/GTestConfig.cmake" ]] && return
  echo "== GoogleTest for Windows from /usr/src/googletest"
  cmake -S /usr/src/googletest -B "$build/googletest-build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" \
    -DCMAKE_INSTALL_PREFIX="$prefix" >/dev/null
  cmake --build "$build/googletest-build"
  cmake --install "$build/googletest-build" >/dev/null
}

# The simulated timers run here, natively; the windows are not needed for them.
build_simulator() {
  echo "== The simulated timer (native)"
  if [[ ! -f "$build/native/build.ninja" ]]; then
    cmake -S "$root" -B "$build/native" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" \
      -DVANTREL_WERROR=ON -DVANTREL_BUILD_GUI=OFF -DVANTREL_BUILD_TESTS=OFF >/dev/null
  fi
  cmake --build "$build/native" --target vantrelprog-sim
}

# One cross build: the windows come along when there is a Qt for Windows.
build_for_windows() {
  local gui=OFF
  if [[ -n "$qt" ]]; then
    gui=ON
    echo "== The configuration, the timer link, the command-line tool and the windows for Windows (Qt in $qt)"
  else
    echo "== The configuration, the timer link and the command-line tool for Windows"
  fi
  # Configured each time, so that a Qt that came or went since is seen.
  cmake -S "$root" -B "$build/cross" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DVANTREL_WERROR=ON -DVANTREL_BUILD_GUI="$gui" "${launcher[@]}" \
    -DVANTREL_WINDOWS_QT="$qt" -DGTest_DIR="$build/googletest/lib/cmake/GTest" >/dev/null
  nice cmake --build "$build/cross"
  if [[ -n "$qt" ]]; then
    place_qt_beside "$build/cross/app"
    place_qt_beside "$build/cross/tests"
  else
    # Window tests of an earlier build with Qt must not run as if built now.
    rm -f "$build/cross/app/VantrelProg.exe" "$build/cross/tests/vantrel_ui_tests.exe" \
      "$build/cross/tests/vantrel_windows_ui_tests.exe"
  fi
}

# Qt's DLLs, the compiler's runtime DLLs that come with them, and the
# plugins, laid out beside the programs in FOLDER as windeployqt lays them
# out on Windows.
place_qt_beside() {
  local folder="$1" plugins
  cp -u "$qt"/bin/*.dll "$folder/"
  for plugins in "$qt"/plugins/*/; do
    mkdir -p "$folder/$(basename "$plugins")"
    cp -u "$plugins"*.dll "$folder/$(basename "$plugins")/"
  done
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
  keep_user_folders_inside
  start_wineserver
  show_dot_files_as_windows_does
  install_dialog_font
}

# Windows' dialog font: "MS Shell Dlg" stands for Tahoma, which a Windows
# machine keeps in its Fonts folder, listed under its name in the registry.
# Wine's own Tahoma (Debian's fonts-wine) sits in a folder this wine does
# not look in, so the prefix gets it installed as Windows has it.
install_dialog_font() {
  local fonts='HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts' file name
  for file in tahoma.ttf:Tahoma tahomabd.ttf:'Tahoma Bold'; do
    name="${file#*:}"
    file="${file%%:*}"
    cp -u "/usr/share/wine/fonts/$file" "$WINEPREFIX/drive_c/windows/Fonts/"
    wine reg add "$fonts" /v "$name (TrueType)" /d "$file" /f >/dev/null
  done
  wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' \
    /v 'MS Shell Dlg' /d Tahoma /f >/dev/null
  wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' \
    /v 'MS Shell Dlg 2' /d Tahoma /f >/dev/null
}

# Wine links the user's Documents, Desktop, Downloads and the like to the
# home folder; a test must never write there, so they become real folders
# inside the prefix.
keep_user_folders_inside() {
  local link
  for link in "$WINEPREFIX"/drive_c/users/*/*; do
    if [[ -L "$link" ]]; then
      rm "$link"
      mkdir "$link"
    fi
  done
}

# Windows hides no file for a leading dot in its name; wine does unless told
# not to, which would let a test miss a file the program failed to hide.
show_dot_files_as_windows_does() {
  wine reg add 'HKCU\Software\Wine' /v ShowDotFiles /d Y /f >/dev/null
}

# Started here, so that what it prints as it is stopped (a list of its
# objects) goes to its log, not among the test results.
start_wineserver() {
  wineserver --kill >/dev/null 2>&1 || true
  wineserver --wait >/dev/null 2>&1 || true
  wineserver --persistent >>"$build/wineserver.log" 2>&1
}

timers=()
port_links=()
stop_timers() {
  local pid
  for pid in "${timers[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  if [[ -n "${WINEPREFIX:-}" ]]; then
    wineserver --kill >/dev/null 2>&1 || true
    wineserver --wait >/dev/null 2>&1 || true
  fi
  stop_display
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
    port_links+=("$port=$link")
  done
}

# Wine lists as the system's serial ports only those it was told of in its
# registry, when it starts; a link in dosdevices alone opens, but is not
# listed. So the ports go there too, and wine starts again to see them.
register_ports() {
  local file="$build/timers/ports.reg" entry
  {
    # The key is made anew, so that no port of an earlier run stays listed.
    printf 'REGEDIT4\n\n[-HKEY_LOCAL_MACHINE\\Software\\Wine\\Ports]\n\n'
    printf '[HKEY_LOCAL_MACHINE\\Software\\Wine\\Ports]\n'
    for entry in "${port_links[@]}"; do
      printf '"%s"="%s"\n' "${entry%%=*}" "${entry#*=}"
    done
  } >"$file"
  wine regedit /S "$(winepath -w "$file")"
  start_wineserver
}

# Each run starts with no stored settings in the prefix, as the tests here
# start with a config folder of their own.
forget_settings() {
  wine reg delete 'HKCU\Software\Local AppWizard-Generated Applications' /f >/dev/null 2>&1 || true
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
  # The window's own timer keeps its memory in a file the tests look into.
  rm -f "$build/timers/window-timer.vtl"
  start_timer COM20 -- --eeprom "$build/timers/window-timer.vtl"
  register_ports
  export VANTREL_TIMER_PORT=COM5
  export VANTREL_TIMER_PORT_ABOVE_9=COM15
  export VANTREL_SILENT_TIMER_PORT=COM6
  export VANTREL_LATE_TIMER_PORT=COM7
  export VANTREL_STOPPING_TIMER_PORT=COM8
  export VANTREL_BREAKING_TIMER_PORTS=COM9,COM10,COM11
  export VANTREL_WINDOW_TIMER_PORT=COM20
  VANTREL_WINDOW_TIMER_MEMORY="$(winepath -w "$build/timers/window-timer.vtl")"
  export VANTREL_WINDOW_TIMER_MEMORY
}

# A virtual X display of our own for the windows: Xvfb picks a free number
# itself (-displayfd), so that runs side by side never share one.
display_pid=""
start_display() {
  echo "== A virtual display for the windows"
  local number_file="$build/display-number"
  rm -f "$number_file"
  Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$number_file" >"$build/xvfb.log" 2>&1 &
  display_pid=$!
  for _ in $(seq 100); do
    [[ -s "$number_file" ]] && break
    sleep 0.05
  done
  [[ -s "$number_file" ]] || { echo "Xvfb did not start; see $build/xvfb.log" >&2; exit 1; }
  export DISPLAY=":$(tr -d '\n' <"$number_file")"
  start_window_manager
  # Qt's own platform for Windows, drawn by wine into the display; the
  # offscreen platform has no fonts under wine. Wine keeps the host's QT_
  # variables from Windows programs and hands them WINEQT_ ones as QT_.
  export WINEQT_QPA_PLATFORM=windows
  echo "DISPLAY=$DISPLAY"
}

# Without a window manager, wine waits two seconds or more, for an answer
# that never comes, each time it shows or activates a window. With one the
# window tests give the same results in a fifth of the time.
window_manager_pid=""
start_window_manager() {
  local ready="$build/window-manager-ready"
  rm -f "$ready"
  openbox --sm-disable --startup "touch '$ready'" >"$build/openbox.log" 2>&1 &
  window_manager_pid=$!
  for _ in $(seq 200); do
    [[ -e "$ready" ]] && break
    sleep 0.05
  done
  [[ -e "$ready" ]] || { echo "openbox did not start; see $build/openbox.log" >&2; exit 1; }
}

stop_display() {
  if [[ -n "$window_manager_pid" ]]; then
    kill "$window_manager_pid" 2>/dev/null || true
    wait "$window_manager_pid" 2>/dev/null || true
    window_manager_pid=""
  fi
  if [[ -n "$display_pid" ]]; then
    kill "$display_pid" 2>/dev/null || true
    wait "$display_pid" 2>/dev/null || true
    display_pid=""
  fi
}

run_tests() {
  local failed=0 program
  for program in "$build"/cross/tests/vantrel_*_tests.exe; do
    echo "== $(basename "$program") under wine"
    # A program stuck on a line must not hold the run up for ever.
    timeout --kill-after=10 600 wine "$program" --gtest_color=no || failed=1
  done
  # Windows speaks the session's language in its own error messages: a
  # French session shows the accented words reach us intact.
  echo "== The system's words in a French session"
  LANG=fr_FR.UTF-8 LC_ALL=fr_FR.UTF-8 VANTREL_SESSION_LANGUAGE=fr timeout --kill-after=10 120 \
    wine "$build/cross/tests/vantrel_windows_tests.exe" --gtest_color=no \
    --gtest_filter='WindowsWords.AccentedWordsComeAsUtf8' || failed=1
  return "$failed"
}

# What Explorer and the file's Properties read from the programs themselves.
check_resources() {
  echo "== The resources of the Windows programs"
  bash "$root/tests/windows_package/check_resources.sh" "$(project_version)" \
    "$build/cross/app/VantrelProg.exe" "$build/cross/cli/vantrelprog-cli.exe"
}

project_version() {
  sed -n 's/^project(VantrelProg VERSION \([0-9.]*\) .*/\1/p' "$root/CMakeLists.txt"
}

# The installer and the zip a user downloads, made from this build and tried
# in a wine prefix of their own.
check_packages() {
  "$root/scripts/package-windows.sh" --from "$build/cross"
  echo "== The installer and the zip under wine"
  (unset WINEPREFIX && bash "$root/tests/windows_package/check_installer.sh" "$build/packages" \
    "$(project_version)" "$build/installer-test")
}

# The main window as wine shows it, for a look by eye: at 100 %, and scaled
# to 125 % and 150 % as Qt scales it on a Windows set to those sizes.
take_screenshot() {
  local size scale picture
  for size in 100:1 125:1.25 150:1.5; do
    scale="${size#*:}"
    picture="$build/VantrelProg-windows.png"
    [[ "$scale" == 1 ]] || picture="$build/VantrelProg-windows-${size%%:*}.png"
    echo "== A picture of the main window under wine at ${size%%:*} %"
    rm -f "$picture"
    WINEQT_SCALE_FACTOR="$scale" timeout --kill-after=10 120 wine \
      "$build/cross/app/VantrelProg.exe" --screenshot "$(winepath -w "$picture")" || true
    if [[ ! -s "$picture" ]]; then
      echo "VantrelProg.exe wrote no picture of its window under wine" >&2
      return 1
    fi
    echo "The main window under wine: $picture"
  done
}

# fonts-wine: Tahoma, the font Windows gives its dialogs. fonts-wqy-microhei:
# the Chinese glyphs, which a Windows in any language has and Tahoma lacks;
# wine finds it among the host's fonts, and the windows fall back to it as
# Windows' do to its own Chinese font.
packages=(g++ cmake ninja-build ccache googletest g++-mingw-w64-x86-64-posix wine wine64 fonts-wine
  fonts-wqy-microhei)
if [[ -n "$qt" ]]; then
  # Qt's code generators of the same version run here, and so does the
  # renderer of the program's icon, packed with icotool; the windows need a
  # display with a window manager, and xwininfo to find the window a started
  # file opens. The installer is made with makensis. The translations are
  # made with the host's lrelease, and Qt's own come from the host's files.
  packages+=(qt6-base-dev qt6-base-dev-tools qt6-svg-dev icoutils xvfb openbox x11-utils nsis)
  packages+=(qt6-l10n-tools qt6-tools-dev qt6-translations-l10n)
fi
"$root/scripts/install-packages.sh" "${packages[@]}"
launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
if [[ -z "$qt" ]]; then
  if [[ "${VANTREL_WINDOWS_GUI_REQUIRED:-0}" == 1 ]]; then
    echo "No Qt for Windows (VANTREL_WINDOWS_QT is not set and ../shared/qt6-mingw is missing), and the windows are required" >&2
    exit 1
  fi
  echo "SKIPPED: the windows for Windows and their tests: no Qt for Windows (set VANTREL_WINDOWS_QT to its folder; README.md, \"Building the Windows program on Linux\", says how to build one)"
fi
mkdir -p "$build"
build_googletest
build_simulator
build_for_windows
trap stop_timers EXIT
# The display comes before the first wine program: wine's desktop process,
# which that program starts and every later window goes through, takes its
# display driver from the environment it starts in, and without one no
# window ever shows.
[[ -z "$qt" ]] || start_display
start_wine
start_timers
failed=0
forget_settings
if [[ -n "$qt" ]]; then
  check_resources || failed=1
  take_screenshot || failed=1
  forget_settings
fi
run_tests || failed=1
[[ -z "$qt" ]] || check_packages || failed=1
exit "$failed"
