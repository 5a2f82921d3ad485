#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the resources of the Windows programs as Explorer and the file's
# Properties read them: the window's icon 128 in every size and colour depth
# a screen may pick, its manifest, and each program's version and names.
# Usage: check_resources.sh VERSION VantrelProg.exe vantrelprog-cli.exe
set -euo pipefail
version=$1 window=$2 tool=$3

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The icon group 128 and the images it holds, as "WIDTH BITS" lines.
if wrestool -x -t 14 -n 128 -o "$scratch/icon.ico" "$window" 2>/dev/null && [[ -s $scratch/icon.ico ]]; then
  images=$(icotool -l "$scratch/icon.ico" | sed -n 's/.*--width=\([0-9]*\) .*--bit-depth=\([0-9]*\).*/\1 \2/p')
  for size in 16 32 48; do
    for bits in 4 8 24; do
      grep -qx "$size $bits" <<<"$images" || fail "icon 128 has no $size pixel image in $bits bits"
    done
  done
else
  fail "$window has no icon 128"
fi

manifest=$(wrestool -x --raw -t 24 -n 1 "$window" 2>/dev/null || true)
grep -q 'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"' <<<"$manifest" ||
  fail "$window's manifest does not ask for the common controls 6.0.0.0"
grep -q '<dpiAwareness[^>]*>PerMonitorV2<' <<<"$manifest" ||
  fail "$window's manifest does not make it aware of each monitor's DPI"
grep -q '<dpiAware[^>]*>true/pm<' <<<"$manifest" ||
  fail "$window's manifest does not make it aware of each monitor's DPI on Windows 8.1"

# The version resource: the numbers of its fixed part, and its strings.
check_version() {
  local program=$1 name=$2 numbers strings field
  wrestool -x --raw -t 16 "$program" >"$scratch/version" 2>/dev/null || true
  numbers=$(python3 - "$scratch/version" <<'PYTHON'
import struct, sys
data = open(sys.argv[1], "rb").read()
at = data.find(struct.pack("<I", 0xFEEF04BD))
if at >= 0:
    file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<4I", data, at + 8)
    for ms, ls in ((file_ms, file_ls), (product_ms, product_ls)):
        print(f"{ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}")
PYTHON
  )
  [[ $numbers == "$version"$'\n'"$version" ]] ||
    fail "$program's file and product version are $(echo ${numbers:-missing}), not $version"
  strings=$(strings -el "$scratch/version")
  for field in "FileVersion $version" "ProductVersion $version" "InternalName $name" \
    "OriginalFilename $name" "ProductName VantrelProg"; do
    grep -A1 -x "${field%% *}" <<<"$strings" | tail -1 | grep -qx "${field#* }" ||
      fail "$program's ${field%% *} is not ${field#* }"
  done
  # A field left empty is followed by the next field's name, a single word.
  for field in FileDescription LegalCopyright CompanyName; do
    grep -A1 -x "$field" <<<"$strings" | tail -1 | grep -q ' ' || fail "$program has no $field"
  done
}
check_version "$window" VantrelProg.exe
check_version "$tool" vantrelprog-cli.exe

[[ $failures -eq 0 ]] || exit 1
echo "The resources of $(basename "$window") and $(basename "$tool") are in place"
