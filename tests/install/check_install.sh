#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a fresh prefix and checks it as a desktop and its
# tools will read it: the programs, the menu entry and metadata (through the
# freedesktop validators), the .vtl file type, the icons, the manual pages and
# the user guide.
# Usage: check_install.sh CMAKE BUILD_DIR VERSION APP_ID SOURCE_DIR
set -euo pipefail
cmake=$1 build=$2 version=$3 id=$4 source=$5

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

source "$(dirname "$0")/scratch_folder.sh"
make_scratch_folder "$build"
work=$scratch
prefix=$work/prefix
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
share=$prefix/share
desktop=$share/applications/$id.desktop
metainfo=$share/metainfo/$id.metainfo.xml

for program in VantrelProg vantrelprog-cli vantrelprog-sim; do
  [[ -x $prefix/bin/$program ]] || fail "bin/$program is not installed"
done

desktop-file-validate "$desktop" || fail "$desktop does not validate"
# The id keeps the upper case of the program's name: it names the desktop
# entry, the icon and the installed file type, which renaming would orphan.
# That is the one pedantic remark the metadata may draw.
validation=$(appstreamcli validate --no-net --pedantic --no-color "$metainfo" 2>&1) ||
  fail "$metainfo does not validate: $validation"
remarks=$(grep -E '^[EWIP]: ' <<<"$validation" | grep -v ' cid-contains-uppercase-letter ' || true)
[[ -z $remarks ]] || fail "$metainfo draws remarks: $remarks"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" ||
  fail "the metadata does not name the licence"

# The software centre's newest release is the one being built.
newest=$(grep -o -m 1 '<release version="[^"]*"' "$metainfo" | cut -d'"' -f2)
[[ $newest == "$version" ]] || fail "newest release in the metadata is $newest, not $version"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the metadata does not launch $id.desktop"

# The type the entry opens is the one the shared MIME database gives .vtl files.
mime_type=$(sed -n 's/^MimeType=\([^;]*\);$/\1/p' "$desktop")
XDG_DATA_DIRS=$share:${XDG_DATA_DIRS:-/usr/local/share:/usr/share} update-mime-database "$share/mime"
grep -qx "[0-9]*:$mime_type:\*\.vtl" "$share/mime/globs2" ||
  fail ".vtl files are not $mime_type in the MIME database"
grep -q "<mediatype>$mime_type</mediatype>" "$metainfo" ||
  fail "the metadata does not name $mime_type"

# The entry's icon at every size a theme looks for, and exactly that size.
icon=$(sed -n 's/^Icon=//p' "$desktop")
[[ $icon == "$id" ]] || fail "the entry's icon is $icon, not $id"
[[ -s $share/icons/hicolor/scalable/apps/$icon.svg ]] || fail "no scalable icon"
for size in 16 22 24 32 48 64 128 256; do
  png=$share/icons/hicolor/${size}x${size}/apps/$icon.png
  file -b "$png" | grep -q "PNG image data, $size x $size," || fail "$png is not a $size pixel PNG"
done

# Every manual page is compressed, formats without a warning, and names every
# command and option its program's --help lists.
for program in VantrelProg vantrelprog-cli vantrelprog-sim; do
  page=$share/man/man1/$program.1.gz
  gzip -t "$page" 2>/dev/null || { fail "no compressed manual page for $program"; continue; }
  warnings=$(gzip -dc "$page" | LC_ALL=C.UTF-8 groff -man -ww -z -Tutf8 2>&1)
  [[ -z $warnings ]] || fail "$page: $warnings"
done
manual() { LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$share/man/man1/$1.1.gz" 2>/dev/null; }
cli_commands=$("$prefix/bin/vantrelprog-cli" --help | sed -n '/^Commands:/,/^$/s/^  \([a-z]\+\) .*/\1/p')
[[ -n $cli_commands ]] || fail "vantrelprog-cli --help lists no commands"
for command in $cli_commands; do
  manual vantrelprog-cli | grep -q "^ *vantrelprog-cli $command\b" ||
    fail "the manual page of vantrelprog-cli does not show the command $command"
done
for command in $cli_commands; do
  for option in $("$prefix/bin/vantrelprog-cli" "$command" --help | grep -o -- '--[a-z-]\+' | sort -u); do
    manual vantrelprog-cli | grep -q -- "$option" ||
      fail "the manual page of vantrelprog-cli does not show $command $option"
  done
done
sim_options=$("$prefix/bin/vantrelprog-sim" --help | grep -o -- '--[a-z-]\+' | sort -u)
[[ -n $sim_options ]] || fail "vantrelprog-sim --help lists no options"
for option in $sim_options; do
  manual vantrelprog-sim | grep -q -- "$option" ||
    fail "the manual page of vantrelprog-sim does not show $option"
done

# The user guide beside the manual pages is the text the Help window shows,
# with every picture it names.
guide=$share/doc/vantrelprog/user-guide.md
cmp -s "$source/docs/user-guide.md" "$guide" || fail "$guide is not the guide the program shows"
pictures=$(grep -o '](images/[^)]*)' "$source/docs/user-guide.md" | sed 's/^](\(.*\))$/\1/')
[[ -n $pictures ]] || fail "the guide names no picture"
for picture in $pictures; do
  cmp -s "$source/docs/$picture" "$share/doc/vantrelprog/$picture" ||
    fail "the guide's picture $picture is not installed beside it"
done

# The windowed program prints its help without a screen.
app_options=$(QT_QPA_PLATFORM=offscreen "$prefix/bin/VantrelProg" --help | grep -o -- '--[a-z-]\+' | sort -u)
[[ -n $app_options ]] || fail "VantrelProg --help lists no options"
for option in $app_options; do
  manual VantrelProg | grep -q -- "$option" ||
    fail "the manual page of VantrelProg does not show $option"
done

((failures == 0)) || exit 1
echo "Installed tree in order"
