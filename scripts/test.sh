#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and runs every test through CTest.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/bootstrap.sh"
"$root/scripts/build.sh"
cd "${VANTREL_BUILD_DIR:-$root/build}"
# Most tests spend their time waiting on the timer's real time, the cores
# idle: four run on each core (VANTREL_TEST_JOBS sets another number).
ctest --output-on-failure --timeout 600 -j "${VANTREL_TEST_JOBS:-$((4 * $(nproc)))}"
