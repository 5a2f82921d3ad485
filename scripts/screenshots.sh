#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the user guide's pictures with the program itself, from the sample
# configuration docs/images/glider.vtl, on a screen of its own with no
# display: ./scripts/screenshots.sh puts them into docs/images/;
# ./scripts/screenshots.sh --check makes them aside and fails when they are
# not the ones in docs/images/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${VANTREL_BUILD_DIR:-$root/build}"
images=$root/docs/images
check=0
[[ ${1:-} == --check ]] && check=1

"$root/scripts/build.sh" --target VantrelProg >/dev/null

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The window shows the file's whole path, so the sample is opened from the
# same place on every machine; the lock keeps two runs out of each other's way.
models=/tmp/vantrelprog-guide
exec 9>/tmp/vantrelprog-screenshots.lock
flock 9
mkdir -p "$models"
cp "$images/glider.vtl" "$models/glider.vtl"
cat >"$scratch/screens.json" <<'EOF'
{"screens": [{"name": "Desktop", "x": 0, "y": 0, "width": 1920, "height": 1080, "dpr": 1}]}
EOF

# One language and settings of its own, so that no stored port or file of
# the user shows; the look is the stored "Theme" ($1) of those settings, as
# the settings window stores it.
picture() {
  rm -rf "$scratch/config"
  mkdir -p "$scratch/config/Local AppWizard-Generated Applications"
  printf '[Settings]\nTheme=%s\n' "$1" \
    >"$scratch/config/Local AppWizard-Generated Applications/VantrelProg.conf"
  env -i PATH="$PATH" HOME="$scratch" LANG=C.UTF-8 LC_ALL=C.UTF-8 \
    XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" \
    XDG_RUNTIME_DIR="$scratch" QT_QPA_PLATFORM="offscreen:configfile=$scratch/screens.json" \
    timeout 60 "$build/app/VantrelProg" --screenshot "$scratch/$2" "$models/glider.vtl" 2>/dev/null
}
# The guide's picture in the desktop's look, and one in each look of the
# program's own.
pictures=(main-window.png main-window-light.png main-window-dark.png main-window-high-contrast.png)
picture System main-window.png
picture Light main-window-light.png
picture Dark main-window-dark.png
picture HighContrast main-window-high-contrast.png
rm -f "$models/glider.vtl"
rmdir "$models" 2>/dev/null || true

if ((check)); then
  status=0
  for name in "${pictures[@]}"; do
    if ! cmp -s "$scratch/$name" "$images/$name"; then
      echo "docs/images/$name is not the window as it looks now:" \
        "run ./scripts/screenshots.sh and commit the pictures" >&2
      status=1
    fi
  done
  ((status == 0)) && echo "The guide's pictures are current"
  exit "$status"
fi
for name in "${pictures[@]}"; do
  cp "$scratch/$name" "$images/$name"
  echo "Made $images/$name"
done
