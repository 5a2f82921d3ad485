#!/usr/bin/env bash
# Sets up, builds and starts the program.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/bootstrap.sh" --run
"$root/scripts/build.sh"

cat <<'TEXT'
VantrelProg is built, but its windows are not yet: what exists so far is the
timer configuration (image, data sets, voltage codes, .vtl files, stored
settings), proven by the tests. Run ./scripts/test.sh to see them pass.
TEXT
