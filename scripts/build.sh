#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures (once) and builds the whole tree in build/, warnings as errors;
# arguments go to the build, such as --target NAME... for only those.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${VANTREL_BUILD_DIR:-$root/build}"

# shellcheck source=scripts/ccache-settings.sh
source "$root/scripts/ccache-settings.sh"
if [[ ! -f "$build/build.ninja" ]]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DVANTREL_WERROR=ON >/dev/null
fi
cmake --build "$build" "$@"
