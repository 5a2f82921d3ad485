#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs, uses and uninstalls the Windows installer under wine as a user
# would, in a fresh wine prefix whose Documents, Desktop and Downloads are real
# folders inside it, and starts the portable zip where it is unpacked.
# Needs a display (DISPLAY) for the windows and xwininfo to find them.
# Usage: check_installer.sh PACKAGES_DIR VERSION WORK_DIR
# (the installer, the zip and the program folder they hold are in PACKAGES_DIR)
set -euo pipefail
packages=$(cd "$1" && pwd) version=$2
rm -rf "$3"
mkdir -p "$3/home"
work=$(cd "$3" && pwd)
name=VantrelProg-$version-windows-x64

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Whatever wine links to the home folder is this one, never the user's.
export HOME=$work/home
export WINEPREFIX=$work/prefix
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trap 'wineserver --kill >/dev/null 2>&1 || true' EXIT
wineboot --init >/dev/null 2>&1
for link in "$WINEPREFIX"/drive_c/users/*/*; do
  if [[ -L $link ]]; then
    rm "$link"
    mkdir "$link"
  fi
done
profile=$(dirname "$(find "$WINEPREFIX/drive_c/users" -mindepth 2 -maxdepth 2 -name Documents -path '*/users/[!P]*' | head -1)")
[[ -d $profile/Documents && ! -L $profile/Documents ]] || fail "the prefix has no Documents folder of its own"

program_files="$WINEPREFIX/drive_c/Program Files/VantrelProg"
start_menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/VantrelProg.lnk"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\VantrelProg'
settings_key='HKCU\Software\Local AppWizard-Generated Applications\VantrelProg\Settings'

# The data of VALUE under KEY (its default value without one), or nothing.
registry_value() {
  local which=(/ve) name='(Default)'
  [[ -z ${2:-} ]] || which=(/v "$2") name=$2
  wine reg query "$1" "${which[@]}" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$name *REG_[A-Z_]* *//p"
}
has_key() { wine reg query "$1" >/dev/null 2>&1; }

# Ends when every program in the prefix has ended: the uninstaller runs on
# as a copy of itself once the one started has returned.
wait_for_wine() { timeout 120 wineserver --wait || fail "a program under wine did not end"; }

# The title of the window named like PATTERN, within a bound.
wait_for_window() {
  local title=""
  for _ in $(seq 300); do
    title=$(xwininfo -root -tree 2>/dev/null | grep -o "\"[^\"]*$1[^\"]*\"" | head -1 || true)
    [[ -n $title ]] && break
    sleep 0.1
  done
  echo "$title"
}

echo "== Installing in $WINEPREFIX"
LANG=C.UTF-8 LC_ALL=C.UTF-8 wine "$packages/$name-setup.exe" /S || fail "the installer failed"
wait_for_wine
(cd "$packages/$name" && find . -type f | sort) >"$work/packed"
(cd "$program_files" 2>/dev/null && find . -type f | sort) >"$work/installed" || true
[[ $(grep -vx './Uninstall.exe' "$work/installed") == "$(cat "$work/packed")" ]] ||
  fail "the program folder does not hold what was packed: $(diff "$work/packed" "$work/installed" | tr '\n' ' ')"
grep -qx './Uninstall.exe' "$work/installed" || fail "no Uninstall.exe"
[[ -s $start_menu ]] || fail "no Start-menu entry"
for value in "DisplayName VantrelProg" "DisplayVersion $version" \
  "Publisher The VantrelProg developers"; do
  [[ $(registry_value "$uninstall_key" "${value%% *}") == "${value#* }" ]] ||
    fail "Add/Remove Programs has no ${value%% *} ${value#* }"
done
for value in DisplayIcon UninstallString QuietUninstallString; do
  registry_value "$uninstall_key" "$value" | grep -q 'C:\\Program Files\\VantrelProg\\' ||
    fail "Add/Remove Programs has no $value in the program folder"
done
registry_value "$uninstall_key" QuietUninstallString | grep -q '/S$' ||
  fail "the quiet uninstall string does not ask for silence"
[[ $(registry_value 'HKCR\.vtl') == VantrelProg.Configuration ]] ||
  fail ".vtl files are not VantrelProg's"
# Explorer names the file type in the language the installer ran in.
[[ $(registry_value 'HKCR\VantrelProg.Configuration') == "VantrelProg timer configuration" ]] ||
  fail "the file type is not named in English in an English session"
registry_value 'HKCR\VantrelProg.Configuration\shell\open\command' |
  grep -qF '"C:\Program Files\VantrelProg\VantrelProg.exe" "%1"' ||
  fail ".vtl files do not open in VantrelProg"

echo "== The tool from the install folder"
wine "$program_files/vantrelprog-cli.exe" --help | grep -q '^Usage: vantrelprog-cli' ||
  fail "vantrelprog-cli.exe does not run from the install folder"

echo "== A .vtl file started as Explorer starts it"
head -c 384 /dev/zero >"$profile/Documents/glider.vtl"
wine start /unix "$profile/Documents/glider.vtl"
title=$(wait_for_window 'glider\.vtl')
[[ $title == *VantrelProg* ]] || fail "starting glider.vtl showed no VantrelProg window with it: ${title:-none}"
wine taskkill /f /im VantrelProg.exe >/dev/null 2>&1 || true
wait_for_wine

echo "== Installing again keeps the place and the settings"
wine reg add "$settings_key" /v Port /d COM3 /f >/dev/null
backups="$profile/AppData/Local/VantrelProg/backups"
mkdir -p "$backups"
echo kept >"$backups/kept.vtl"
# Again in a German session: the installer speaks the user's language.
LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 wine "$packages/$name-setup.exe" /S || fail "installing again failed"
wait_for_wine
[[ $(registry_value 'HKCR\VantrelProg.Configuration') == "VantrelProg-Timerkonfiguration" ]] ||
  fail "installed in a German session, the file type is not named in German"
[[ -x $program_files/VantrelProg.exe ]] || fail "installing again left no program"
[[ $(registry_value "$settings_key" Port) == COM3 ]] || fail "installing again lost the settings"

echo "== Uninstalling"
wine "$program_files/Uninstall.exe" /S || fail "the uninstaller failed"
wait_for_wine
[[ ! -e $program_files ]] || fail "the program folder stays: $(cd "$program_files" && find . | tr '\n' ' ')"
[[ ! -e $start_menu ]] || fail "the Start-menu entry stays"
for key in "$uninstall_key" 'HKCR\.vtl' 'HKCR\VantrelProg.Configuration' \
  'HKCR\Applications\VantrelProg.exe'; do
  ! has_key "$key" || fail "$key stays"
done
[[ $(registry_value "$settings_key" Port) == COM3 ]] || fail "uninstalling took the settings"
[[ -s $backups/kept.vtl ]] || fail "uninstalling took the backups"

echo "== The portable zip where it is unpacked"
unpacked="$profile/Downloads"
(cd "$unpacked" && cmake -E tar xf "$packages/$name.zip")
(cd "$unpacked/$name" && find . | sort) >"$work/unpacked"
timeout 120 wine "$unpacked/$name/VantrelProg.exe" --screenshot "$(winepath -w "$work/zip.png")" || true
[[ -s $work/zip.png ]] || fail "VantrelProg.exe from the zip did not start"
(cd "$unpacked/$name" && find . | sort) | diff "$work/unpacked" - >/dev/null ||
  fail "VantrelProg.exe from the zip wrote beside itself"

[[ $failures -eq 0 ]] || exit 1
echo "The installer and the zip work as a Windows user uses them"
