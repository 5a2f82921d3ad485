#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a shipped language would show an English text: a message of a
# translations/*.ts left unfinished or untranslated, or a text in the
# sources that the .ts files do not hold yet. Reads the tools' own reports
# (Qt 6.4's lrelease has no option to fail on unfinished messages).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bins="$(qtpaths6 --query QT_HOST_BINS 2>/dev/null || echo /usr/lib/qt6/bin)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0

shopt -s nullglob
files=("$root"/translations/vantrelprog_*.ts)
if [[ ${#files[@]} -eq 0 ]]; then
  echo "No translations in $root/translations" >&2
  exit 1
fi

for ts in "${files[@]}"; do
  report="$("$bins/lrelease" "$ts" -qm "$work/check.qm" 2>&1)" || {
    echo "$report" >&2
    echo "$(basename "$ts"): lrelease failed" >&2
    status=1
    continue
  }
  unfinished="$(sed -n 's/.*Generated [0-9]* translation(s) ([0-9]* finished and \([0-9]*\) unfinished).*/\1/p' <<<"$report")"
  untranslated="$(sed -n 's/.*Ignored \([0-9]*\) untranslated source text(s).*/\1/p' <<<"$report")"
  if [[ -z "$unfinished" ]]; then
    echo "$report" >&2
    echo "$(basename "$ts"): lrelease's report gives no count of unfinished messages" >&2
    status=1
  elif [[ "$unfinished" != 0 || "${untranslated:-0}" != 0 ]]; then
    echo "$(basename "$ts"): $unfinished unfinished and ${untranslated:-0} untranslated message(s)" >&2
    status=1
  fi
  # lrelease counts an empty translation as finished, and the window would
  # show the English text in its place.
  empty="$(grep -c -E '<translation>\s*</translation>|<translation */>' "$ts" || true)"
  if [[ "$empty" != 0 ]]; then
    echo "$(basename "$ts"): $empty empty translation(s)" >&2
    status=1
  fi
done

# lupdate on copies, so that the tree's files stay as they are.
cp "${files[@]}" "$work/"
read -r -a options <"$root/translations/lupdate-options"
report="$(cd "$root" && "$bins/lupdate" "${options[@]}" -I "$root" ui config link -ts "$work"/vantrelprog_*.ts 2>&1)"
missing="$(sed -n 's/.*Found [0-9]* source text(s) (\([0-9]*\) new and [0-9]* already existing).*/\1/p' <<<"$report" |
  sort -nu | tail -1)"
if [[ -z "$missing" ]]; then
  echo "$report" >&2
  echo "lupdate's report gives no count of new texts" >&2
  status=1
elif [[ "$missing" != 0 ]]; then
  echo "The sources hold $missing text(s) the translations lack; run: cmake --build build --target update_translations" >&2
  status=1
fi
exit "$status"
