#!/usr/bin/env bash
# A short demonstration of applet-shell on the simulated board: what the applet says about itself, the
# parameters of port 0, a value set and read back with the design-parameter write it caused, and a
# refused value. Every line shown is the tool's real output.
#
# usage: demo.sh <path-to-applet-shell> [applet-shell options, e.g. --applet <file>]
set -euo pipefail
shell=${1:?usage: demo.sh <path-to-applet-shell> [options]}
shift
options=("$@")

# Runs the shell with one command line; prints the line and the tool's output (errors included) and
# keeps the output and exit code in $output and $status.
show() {
  echo "\$ applet-shell ${options[*]:+${options[*]} }'$1'"
  status=0
  output=$("$shell" "${options[@]}" "$1" 2>&1) || status=$?
  printf '%s\n\n' "$output"
}

# Runs the shell quietly (to choose what to show).
try() {
  status=0
  output=$("$shell" "${options[@]}" "$1" 2>&1) || status=$?
}

echo "== What the applet says about itself (Info)"
show "info"
if [ "$status" -ne 0 ]; then
  echo "The applet could not be opened; nothing more to show."
  exit 1
fi

echo "== A few parameters of port 0 (name, id, kind, access, value, limits)"
show "list 0 FG_WIDTH FG_HEIGHT FG_XOFFSET FG_PIXELFORMAT FG_AREATRIGGERMODE FG_TRIGGER_FRAMESPERSECOND FG_SYSTEMMONITOR_FPGA_TEMPERATURE"

# Parameters to demonstrate with: name, a value to set, a value the applet should refuse. The first one
# whose set succeeds and writes a design parameter is shown; an incomplete applet may lack some.
candidates=(
  "FG_WIDTH 640 1000"
  "FG_HEIGHT 480 0"
  "FG_CXP_TRIGGER_PACKET_MODE 1 7"
  "FG_CAMERASIMULATOR_ENABLE 1 7"
)
echo "== Set a value, read it back, and the design-parameter write it caused"
chosen=""
for row in "${candidates[@]}"; do
  read -r name good bad <<<"$row"
  try "set $name $good; get $name"
  if [ "$status" -eq 0 ] && grep -q '^  wrote ' <<<"$output"; then
    chosen=$row
    break
  fi
  echo "($name is not demonstrated: $(grep -v '^  ' <<<"$output" | head -n 1))"
done
if [ -z "$chosen" ]; then
  echo "None of the demonstration parameters can be set and written in this applet yet."
  exit 0
fi
read -r name good bad <<<"$chosen"
show "set $name $good; get $name"

try "set $name $bad"
if [ "$status" -ne 0 ]; then
  echo "== A refused value names its error code (exit code $status)"
  show "set $name $bad"
fi
exit 0
