#!/usr/bin/env bash
# Drives the real program in an X window, as a user would: finds it by its title, checks where it
# stands, generates, enters a bad step, clears and exits. Run it under an X server (xvfb-run).
# Copies the table and both columns through the clipboard and checks them against what
# tessarin-cli writes for the same inputs.
# Usage: real_window_test.sh PROGRAM OUTPUT_DIR CLI
set -euo pipefail
program="$1"
out="$2"
cli="$3"
mkdir -p "$out"
unset QT_QPA_PLATFORM

fail() {
  echo "real window test: FAIL: $*" >&2
  exit 1
}

# Pixels of the client area at 96 DPI: 15 twips to the pixel.
px() { echo $(($1 / 15)); }

window_width=$(px 8505)
window_height=$(px 6150)
read -r screen_width screen_height < <(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')

"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tessarin$' | head -n 1) ||
  fail "no window titled Tessarin"
eval "$(xdotool getwindowgeometry --shell "$window")"
# The menu bar sits above the control area, which keeps its size.
menu_height=$((HEIGHT - window_height))
[ "$WIDTH" -eq "$window_width" ] && [ "$menu_height" -gt 10 ] && [ "$menu_height" -lt 60 ] ||
  fail "client size ${WIDTH}x${HEIGHT}, expected ${window_width} wide and ${window_height} plus a menu bar high"
centre_x=$(((screen_width - WIDTH) / 2))
centre_y=$(((screen_height - HEIGHT) / 2))
[ $((X - centre_x)) -ge -1 ] && [ $((X - centre_x)) -le 1 ] &&
  [ $((Y - centre_y)) -ge -1 ] && [ $((Y - centre_y)) -le 1 ] ||
  fail "window at $X,$Y, expected about $centre_x,$centre_y"

# Clicks the middle of a control given by its rectangle in twips inside the control area.
click() {
  xdotool mousemove --window "$window" $(px $(($1 + $3 / 2))) $(($(px $(($2 + $4 / 2))) + menu_height)) click 1
}
generate() { click 360 3720 1500 650; }
clear_all() { click 2280 3720 1500 650; }
exit_program() { click 2280 4680 1500 650; }
step_field() { click 2400 1200 1200 360; }
time_column() { click 4200 720 1815 1980; }
amplitude_column() { click 6360 720 1815 1980; }

# What the clipboard holds, byte for byte, compared with a file.
clipboard_is() {
  local wanted="$1" what="$2"
  for _ in $(seq 20); do
    xclip -selection clipboard -o -target UTF8_STRING >"$out/clipboard" 2>/dev/null || true
    cmp -s "$out/clipboard" "$wanted" && return 0
    sleep 0.1
  done
  fail "the clipboard does not hold $what (see $out/clipboard and $wanted)"
}

# The chart area, cropped out of a screenshot of the window.
chart_shot() {
  import -window "$window" "$out/window.png"
  convert "$out/window.png" -crop "$(px 3975)x$(px 2895)+$(px 4200)+$(($(px 2760) + menu_height))" +repage "$1"
}
red_pixels() {
  convert "$1" -fill black +opaque 'rgb(255,0,0)' -fill white -opaque 'rgb(255,0,0)' \
    -format '%[fx:round(mean*w*h)]' info:
}
# Waits for a message box by its title and dismisses it with Enter, as a user would.
dismiss_box() {
  local box
  box=$(timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1) ||
    fail "no message box titled $1"
  timeout 10 xdotool windowfocus --sync "$box" || fail "message box $1 took no focus"
  xdotool key --clearmodifiers Return
  timeout 10 bash -c "while xdotool search --onlyvisible --name '^$1\$' >/dev/null; do sleep 0.1; done" ||
    fail "message box $1 stayed open"
}

sleep 0.5
generate
# The chart shows once the window has painted; allow a slow machine some seconds.
for _ in $(seq 50); do
  chart_shot "$out/chart-generated.png"
  red=$(red_pixels "$out/chart-generated.png")
  [ "$red" -gt 200 ] && break
  sleep 0.2
done
cp "$out/window.png" "$out/window-generated.png"
[ "$red" -gt 200 ] || fail "only $red red pixels in the chart after Generate"

# The table, tab-separated with its header, as the command line writes it for the defaults.
"$cli" --format tsv --header >"$out/table.tsv"
xdotool key --clearmodifiers ctrl+shift+c
clipboard_is "$out/table.tsv" "the table"

# Each column copied on its own: its lines, each ended by CR LF.
tail -n +2 "$out/table.tsv" | cut -f1 | sed 's/$/\r/' >"$out/time-column"
tail -n +2 "$out/table.tsv" | cut -f2 >"$out/amplitude-column"
time_column
xdotool key --clearmodifiers ctrl+a ctrl+c
clipboard_is "$out/time-column" "the time column"
amplitude_column
xdotool key --clearmodifiers ctrl+a ctrl+c
clipboard_is "$out/amplitude-column" "the amplitude column"

# A one-stage plan from the plan dialog, opened from the menu and driven by its mnemonics: one
# stage of 10 with 2 cycles, as the dialog adds first, generated into the window.
xdotool key --clearmodifiers alt+p m
plan=$(timeout 10 xdotool search --sync --onlyvisible --name '^多级加载制度$' | head -n 1) ||
  fail "no plan dialog"
timeout 10 xdotool windowfocus --sync "$plan" || fail "the plan dialog took no focus"
xdotool key --clearmodifiers alt+a
sleep 0.3
import -window "$plan" "$out/plan-dialog.png"
xdotool key --clearmodifiers alt+g alt+c
timeout 10 bash -c "while xdotool search --onlyvisible --name '^多级加载制度\$' >/dev/null; do sleep 0.1; done" ||
  fail "the plan dialog stayed open"
timeout 10 xdotool windowfocus --sync "$window" || fail "the window took no focus back"
"$cli" --cycles 2 --step 10 --final 10 --format tsv --header >"$out/plan.tsv"
xdotool key --clearmodifiers ctrl+shift+c
clipboard_is "$out/plan.tsv" "the plan's table"
chart_shot "$out/chart-plan.png"

step_field
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 0
generate
dismiss_box "请检查相关数据"
sleep 0.3
chart_shot "$out/chart-after-warning.png"
[ "$(compare -metric AE "$out/chart-plan.png" "$out/chart-after-warning.png" null: 2>&1)" = 0 ] ||
  fail "the chart changed after a refused Generate"

clear_all
dismiss_box "数据已清空"

exit_program
status=0
timeout 10 bash -c "while kill -0 $pid 2>/dev/null; do sleep 0.1; done" || fail "the program did not end"
wait "$pid" || status=$?
trap - EXIT
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "real window test: passed (${red} red pixels in the chart)"
