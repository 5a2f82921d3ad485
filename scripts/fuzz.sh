#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets of fuzz/ with clang (address and undefined
# behaviour sanitizers on) in build-fuzz/, and runs each for SECONDS seconds,
# seeded from fuzz/corpus/<target>/. What a run finds new stays in the build
# folder. Fails on a crash, a sanitizer finding or an input that hangs.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${VANTREL_FUZZ_BUILD_DIR:-$root/build-fuzz}"
seconds="${1:-}"
if [[ ! "$seconds" =~ ^[1-9][0-9]*$ ]]; then
  echo "Usage: scripts/fuzz.sh SECONDS   (how long each target runs)" >&2
  exit 2
fi

# clang and its libFuzzer runtime, besides what the plain build needs.
"$root/scripts/bootstrap.sh"
"$root/scripts/install-packages.sh" clang libclang-rt-dev

# shellcheck source=scripts/ccache-settings.sh
source "$root/scripts/ccache-settings.sh"
if [[ ! -f "$build/build.ninja" ]]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DVANTREL_WERROR=ON -DVANTREL_BUILD_TESTS=OFF \
    -DVANTREL_FUZZ=ON >/dev/null
fi
cmake --build "$build" --target vantrel_fuzzers

# A small quarantine: freed memory comes back sooner, which spares the
# kernel most of its page faults and about doubles the inputs per second.
export ASAN_OPTIONS="${ASAN_OPTIONS:-quarantine_size_mb=16}"
# The file target writes a file for every input: in memory, not on a disk.
if [[ -d /dev/shm && -w /dev/shm ]]; then
  export TMPDIR=/dev/shm
fi

# The longest input each target takes: the timer's side gets enough for a
# few exchanges, not a megabyte of commands.
declare -A max_len=([image_file_fuzzer]=1024 [image_listing_fuzzer]=384 [number_scan_fuzzer]=128
                    [simulated_timer_fuzzer]=256)
targets=(image_file_fuzzer image_listing_fuzzer number_scan_fuzzer simulated_timer_fuzzer)

# One target's run; its log, and its status in a file beside it.
fuzz_target() {
  local target=$1 work="$build/fuzz/work/$1" log="$build/fuzz/$1.log" status=0
  "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len="${max_len[$target]}" -print_final_stats=1 \
    -artifact_prefix="$build/fuzz/artifacts/$target-" \
    "$work" "$root/fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  echo "$status" >"$build/fuzz/$target.status"
}

# As many targets at a time as there are processors: each still gets its
# SECONDS of a processor, and the whole run takes less on a larger machine.
processors=$(nproc)
for target in "${targets[@]}"; do
  mkdir -p "$build/fuzz/work/$target" "$build/fuzz/artifacts"
  rm -f "$build/fuzz/$target.status"
  while [[ $(jobs -rp | wc -l) -ge $processors ]]; do
    wait -n || true
  done
  echo "== $target: ${seconds} s"
  fuzz_target "$target" &
done
wait

failed=()
for target in "${targets[@]}"; do
  log="$build/fuzz/$target.log"
  if [[ "$(cat "$build/fuzz/$target.status" 2>/dev/null)" == 0 ]]; then
    echo "== $target"
    grep -E '^Done [0-9]+ runs|^stat::number_of_executed_units' "$log" || tail -n 5 "$log"
  else
    tail -n 60 "$log"
    echo "$target FAILED (whole log: $log)"
    failed+=("$target")
  fi
done
if [[ ${#failed[@]} -gt 0 ]]; then
  echo "Fuzzing found faults in: ${failed[*]}" >&2
  exit 1
fi
