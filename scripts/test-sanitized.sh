#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the whole tree with AddressSanitizer (leak checking included) and
# UndefinedBehaviorSanitizer in build-sanitized/ and runs every test through
# CTest. The first finding ends the test that made it, so any finding fails.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${VANTREL_SANITIZED_BUILD_DIR:-$root/build-sanitized}"
"$root/scripts/bootstrap.sh"

# Set before the build too: listing the tests runs the instrumented programs.
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"

flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
# The instrumentation hides value ranges from GCC's format checks, which then
# warn of truncations the plain build proves impossible: still shown, not fatal.
warnings="-Wno-error=format-truncation"
# shellcheck source=scripts/ccache-settings.sh
source "$root/scripts/ccache-settings.sh"
if [[ ! -f "$build/build.ninja" ]]; then
  # -O1 keeps the instrumented build and its run bearable on a small machine.
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" -DCMAKE_CXX_FLAGS="$flags $warnings" \
    -DCMAKE_EXE_LINKER_FLAGS="$flags" -DCMAKE_SHARED_LINKER_FLAGS="$flags" \
    -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DVANTREL_WERROR=ON -DVANTREL_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$build"

cd "$build"
# Most tests spend their time waiting on the timer's real time, the cores
# idle: four run on each core (VANTREL_TEST_JOBS sets another number).
ctest --output-on-failure --timeout 900 -j "${VANTREL_TEST_JOBS:-$((4 * $(nproc)))}"
