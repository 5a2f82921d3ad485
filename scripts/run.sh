#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and starts VantrelProg with a simulated timer attached.
# The program runs with settings of its own (under build/run/), so a user's
# stored port and file are never touched; pick a real port in the window to
# talk to a real timer, and it is kept there for the next run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${VANTREL_BUILD_DIR:-$root/build}"
"$root/scripts/bootstrap.sh" --run
# Only what runs here: the tests are built by scripts/test.sh.
"$root/scripts/build.sh" --target VantrelProg vantrelprog-sim

run="$build/run"
mkdir -p "$run"
export XDG_CONFIG_HOME="$run/config"
settings="$XDG_CONFIG_HOME/Local AppWizard-Generated Applications/VantrelProg.conf"
timer="$run/simulated-timer"

rm -f "$timer"
"$build/sim/vantrelprog-sim" --eeprom "$run/simulated-timer.vtl" --link "$timer" \
  >"$run/simulated-timer.log" 2>&1 &
simulator=$!
trap 'kill "$simulator" 2>/dev/null; wait "$simulator" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  [[ -e "$timer" ]] && break
  sleep 0.05
done
[[ -e "$timer" ]] || { echo "The simulated timer did not start; see $run/simulated-timer.log" >&2; exit 1; }

# Point the program at the simulated timer unless a real port was picked.
stored="$( (sed -n 's/^Port=//p' "$settings" 2>/dev/null || true) | head -n 1)"
if [[ -z "$stored" || "$stored" == "$timer" ]]; then
  mkdir -p "$(dirname "$settings")"
  if grep -qs '^Port=' "$settings"; then
    sed -i "s|^Port=.*|Port=$timer|" "$settings"
  else
    printf '[Settings]\nPort=%s\n' "$timer" >>"$settings"
  fi
  echo "Simulated timer on $timer (its memory: $run/simulated-timer.vtl)"
fi

if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
  "$build/app/VantrelProg"
else
  screenshot="$run/VantrelProg.png"
  rm -f "$screenshot"
  xvfb-run -a "$build/app/VantrelProg" --screenshot "$screenshot"
  echo "No display here: VantrelProg ran on a virtual display; its main window is in $screenshot"
fi
