#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes what a Windows user downloads, on Linux: an installer for 64-bit
# Windows, VantrelProg-VERSION-windows-x64-setup.exe, and a portable zip of
# the same program folder, VantrelProg-VERSION-windows-x64.zip, which runs
# where it is unpacked. The folder holds VantrelProg.exe, vantrelprog-cli.exe,
# the Qt DLLs and plugins the window needs (stripped), the licence and the
# manual. Prints each file's SHA-256. Neither is signed.
# Usage: package-windows.sh [--from CROSS_BUILD_DIR]
# With --from, packs the programs of that cross build (as test-windows.sh
# does with its own) instead of building them. Needs a Qt for Windows
# (VANTREL_WINDOWS_QT, or else ../shared/qt6-mingw beside the project).
# Installs what it needs from Debian's packages first.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${VANTREL_WINDOWS_BUILD_DIR:-$root/build/windows}"
from=""
if [[ "${1:-}" == "--from" && -n "${2:-}" ]]; then
  from="$(cd "$2" && pwd)"
elif [[ $# -gt 0 ]]; then
  echo "Usage: $0 [--from CROSS_BUILD_DIR]" >&2
  exit 2
fi

qt="${VANTREL_WINDOWS_QT:-}"
if [[ -z "$qt" && -d "$root/../shared/qt6-mingw" ]]; then
  qt="$root/../shared/qt6-mingw"
fi
if [[ -z "$qt" || ! -f "$qt/lib/cmake/Qt6/Qt6Config.cmake" ]]; then
  echo "No Qt for Windows in '${qt}' (set VANTREL_WINDOWS_QT to its folder; README.md, \"Building the Windows program on Linux\", says how to build one)" >&2
  exit 1
fi
qt="$(cd "$qt" && pwd)"

packages=(cmake ninja-build ccache g++-mingw-w64-x86-64-posix qt6-base-dev qt6-base-dev-tools
  qt6-svg-dev icoutils nsis qt6-l10n-tools qt6-tools-dev qt6-translations-l10n)
"$root/scripts/install-packages.sh" "${packages[@]}"

version=$(sed -n 's/^project(VantrelProg VERSION \([0-9.]*\) .*/\1/p' "$root/CMakeLists.txt")
name="VantrelProg-$version-windows-x64"
out="$build/packages"
mkdir -p "$out"

build_programs() {
  from="$build/package-build"
  echo "== VantrelProg.exe and vantrelprog-cli.exe for Windows"
  cmake -S "$root" -B "$from" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DVANTREL_WERROR=ON -DVANTREL_BUILD_TESTS=OFF \
    -DVANTREL_WINDOWS_QT="$qt" -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
    -DCMAKE_C_COMPILER_LAUNCHER=ccache >/dev/null
  nice cmake --build "$from" --target VantrelProg vantrelprog-cli
}

# The program folder, as it goes under Program Files and into the zip. Of
# Qt, what the window loads: its DLLs, the compiler's runtime beside them,
# and the plugins for the screen, the visual style and the SVG icon.
make_folder() {
  local folder="$out/$name" dll plugin
  echo "== The program folder $folder"
  rm -rf "$folder"
  mkdir -p "$folder"
  cp "$from/app/VantrelProg.exe" "$from/cli/vantrelprog-cli.exe" "$folder/"
  for dll in Qt6Core Qt6Gui Qt6Widgets Qt6PrintSupport Qt6SerialPort Qt6Svg \
    libstdc++-6 libgcc_s_seh-1 libwinpthread-1; do
    cp "$qt/bin/$dll.dll" "$folder/"
  done
  for plugin in platforms/qwindows styles/qwindowsvistastyle imageformats/qsvg \
    imageformats/qico iconengines/qsvgicon; do
    mkdir -p "$folder/$(dirname "$plugin")"
    cp "$qt/plugins/$plugin.dll" "$folder/$plugin.dll"
  done
  find "$folder" -name '*.exe' -o -name '*.dll' | xargs x86_64-w64-mingw32-strip --strip-unneeded
  # With Windows' line ends, for Notepad.
  sed 's/$/\r/' "$root/COPYING" >"$folder/COPYING.txt"
  sed 's/$/\r/' "$root/README.md" >"$folder/README.txt"
  # The guide the Help window shows, for reading without the program too.
  mkdir -p "$folder/doc/images"
  cp "$root/docs/user-guide.md" "$folder/doc/"
  cp "$root"/docs/images/*.png "$folder/doc/images/"
}

# What the uninstaller removes: the files it installed, one by one, then
# their folders, deepest first, each only when it is empty.
list_for_uninstaller() {
  local folder="$out/$name" path
  (
    cd "$folder"
    find . -type f | sort | while read -r path; do
      path=${path#./}
      echo "Delete \"\$INSTDIR\\${path//\//\\}\""
    done
    find . -mindepth 1 -type d | sort -r | while read -r path; do
      path=${path#./}
      echo "RMDir \"\$INSTDIR\\${path//\//\\}\""
    done
  ) >"$out/uninstall-files.nsh"
}

make_installer() {
  echo "== The installer"
  rm -f "$out/$name-setup.exe"
  makensis -V2 -DVERSION="$version" -DPROGRAM="$out/$name" -DFILES="$out/uninstall-files.nsh" \
    -DOUTFILE="$out/$name-setup.exe" "$root/data/windows/installer.nsi"
}

make_zip() {
  echo "== The portable zip"
  rm -f "$out/$name.zip"
  (cd "$out" && cmake -E tar cf "$name.zip" --format=zip "$name")
}

[[ -n "$from" ]] || build_programs
make_folder
list_for_uninstaller
make_installer
make_zip
echo "== SHA-256"
(cd "$out" && sha256sum "$name-setup.exe" "$name.zip")
