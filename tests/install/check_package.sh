#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of a build folder into a fresh folder and checks
# that it holds the three programs and the user guide, depends, through the
# package tools, on the Qt Widgets library the windows link, and passes
# Debian's own package checker without an error or a warning.
# Usage: check_package.sh BUILD_DIR [CPACK]
set -euo pipefail
build=$1 cpack=${2:-cpack}

source "$(dirname "$0")/scratch_folder.sh"
make_scratch_folder "$build"
out=$scratch
(cd "$build" && "$cpack" -G DEB -B "$out" >"$out/cpack.log") || {
  cat "$out/cpack.log" >&2
  exit 1
}
debs=("$out"/*.deb)
deb=${debs[0]}

failures=0
contents=$(dpkg-deb -c "$deb")
for program in VantrelProg vantrelprog-cli vantrelprog-sim; do
  grep -q " \./usr/bin/$program$" <<<"$contents" || {
    echo "FAIL: $(basename "$deb") does not hold /usr/bin/$program" >&2
    failures=$((failures + 1))
  }
done
grep -q " \./usr/share/doc/vantrelprog/user-guide\.md$" <<<"$contents" || {
  echo "FAIL: $(basename "$deb") does not hold the user guide in /usr/share/doc/vantrelprog" >&2
  failures=$((failures + 1))
}
depends=$(dpkg-deb -f "$deb" Depends)
grep -q '\blibqt6widgets6\b' <<<"$depends" || {
  echo "FAIL: $(basename "$deb") does not depend on libqt6widgets6 (Depends: $depends)" >&2
  failures=$((failures + 1))
}

if ! findings=$(lintian --fail-on error,warning "$deb" 2>&1); then
  echo "FAIL: lintian finds in $(basename "$deb"):" >&2
  echo "$findings" >&2
  failures=$((failures + 1))
fi

((failures == 0)) || exit 1
echo "$(basename "$deb"): Depends: $depends"
