#!/usr/bin/env bash
# Runs a window test under a fresh virtual display (xvfb-run -a). Now and then, on a loaded
# machine, the display is not yet taking clients when the test connects and SDL answers "x11 not
# available"; only that case is tried again, on a new display, at most three times. Any other
# failure is the test's own and ends the run at once.
set -uo pipefail
xvfb_run=$1
shift
log=$(mktemp)
trap 'rm -f "$log"' EXIT
for attempt in 1 2 3; do
  "$xvfb_run" -a "$@" 2>&1 | tee "$log"
  status=${PIPESTATUS[0]}
  [ "$status" -eq 0 ] && exit 0
  grep -q "x11 not available" "$log" || exit "$status"
  echo "xvfb_retry: the virtual display took no client (attempt $attempt); trying a new one" >&2
  sleep 1
done
exit "$status"
