#!/usr/bin/env bash
# A short demonstration of applet-shell on the simulated board with two applets of different families:
# Brelmont (four gray area-scan cameras) and Elvanor (two RGB line-scan cameras). Each is opened by its
# name; shown are what it says about itself, a few parameters, one described in full, a value set with the
# design-parameter writes it caused, and refusals with their codes. Every line shown is the tool's real output; a step that does
# not end as described (exit code) makes the script fail.
#
# usage: demo.sh <path-to-applet-shell>
set -euo pipefail
shell=${1:?usage: demo.sh <path-to-applet-shell>}
failed=0

# show <expected exit code> <applet> <command line>: prints the command and the tool's output (errors
# included, in order).
show() {
  local expected=$1 applet=$2 line=$3 status=0 output
  echo "\$ applet-shell --applet $applet '$line'"
  output=$("$shell" --applet "$applet" "$line" 2>&1) || status=$?
  printf '%s\n' "$output"
  if [ "$status" -ne "$expected" ]; then
    echo "(exit code $status, expected $expected)"
    failed=1
  elif [ "$status" -ne 0 ]; then
    echo "(exit code $status)"
  fi
  echo
}

echo "== Brelmont: four gray area-scan cameras (ports 0 to 3)"
show 0 Brelmont "info"
show 0 Brelmont "list 0 FG_WIDTH FG_HEIGHT FG_PIXELFORMAT FG_AREATRIGGERMODE FG_TRIGGER_FRAMESPERSECOND"
show 0 Brelmont "describe FG_AREATRIGGERMODE 1"
show 0 Brelmont "set FG_WIDTH 640 2; get FG_WIDTH 2"
show 1 Brelmont "set FG_WIDTH 1000"

echo "== Elvanor: two RGB line-scan cameras (ports 0 and 1)"
show 0 elvanor "list 1 FG_PIXELFORMAT FG_FORMAT FG_LINETRIGGERMODE FG_LINEPERIODE"
show 0 elvanor "set FG_LINEPERIODE 100 1; set FG_WIDTH 2048 1"
show 1 elvanor "get FG_WIDTH 2"
exit "$failed"
