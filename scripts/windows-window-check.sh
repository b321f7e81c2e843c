#!/usr/bin/env bash
# Starts the Windows program under Wine on an X server (run it under xvfb-run), clicks Generate
# as a user would and checks a screenshot of the screen: the time and amplitude columns hold text
# and the chart holds the red curve (pure red pixels). Leaves the screenshots in OUTPUT_DIR.
# Usage: windows-window-check.sh PROGRAM.exe OUTPUT_DIR   (WINEPREFIX: the Wine prefix to use)
set -euo pipefail
program="$1"
out="$(mkdir -p "$2" && cd "$2" && pwd)"
wine_run="$(cd "$(dirname "$0")/.." && pwd)/cmake/wine-run.sh"

fail() {
  echo "windows window check: FAIL: $*" >&2
  exit 1
}

# Pixels at 96 DPI, 15 twips to the pixel; the control area is 8505 x 6150 twips below a menu bar.
px() { echo $(($1 / 15)); }
area_width=$(px 8505)
area_height=$(px 6150)

"$wine_run" "$program" >"$out/wine.log" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

# Wine's first start of a program takes a while.
window=$(timeout 90 xdotool search --sync --onlyvisible --name '^Tessarin$' | head -n 1) ||
  fail "no window titled Tessarin (Wine's output: $out/wine.log)"
sleep 2 # mapped is not yet painted
eval "$(xdotool getwindowgeometry --shell "$window")"
menu_height=$((HEIGHT - area_height))
[ "$WIDTH" -eq "$area_width" ] && [ "$menu_height" -gt 10 ] && [ "$menu_height" -lt 60 ] ||
  fail "client size ${WIDTH}x${HEIGHT}, expected ${area_width} wide and ${area_height} plus a menu bar high"

# A control's rectangle in twips inside the control area, as screen pixels for ImageMagick, inset
# by a few pixels so that its frame stays out.
crop_of() {
  local inset=3
  echo "$(($(px "$3") - 2 * inset))x$(($(px "$4") - 2 * inset))+$((X + $(px "$1") + inset))+$((Y + menu_height + $(px "$2") + inset))"
}
times_area=$(crop_of 4200 720 1815 1980)
amplitudes_area=$(crop_of 6360 720 1815 1980)
chart_area=$(crop_of 4200 2760 3975 2895)
# Counts the pixels in an area of a screenshot that are pure red, or darker than mid-grey.
red_pixels() {
  convert "$1" -crop "$2" +repage -fill black +opaque 'rgb(255,0,0)' -fill white \
    -opaque 'rgb(255,0,0)' -format '%[fx:round(mean*w*h)]' info:
}
dark_pixels() {
  convert "$1" -crop "$2" +repage -colorspace Gray -threshold 50% -negate \
    -format '%[fx:round(mean*w*h)]' info:
}

import -window root "$out/window-before.png"
times_before=$(dark_pixels "$out/window-before.png" "$times_area")
amplitudes_before=$(dark_pixels "$out/window-before.png" "$amplitudes_area")
red_before=$(red_pixels "$out/window-before.png" "$chart_area")

# Clicks the middle of a control given by its rectangle in twips inside the control area.
click() {
  xdotool mousemove --window "$window" $(px $(($1 + $3 / 2))) $(($(px $(($2 + $4 / 2))) + menu_height)) click 1
}

click 360 3720 1500 650 # Generate
shot="$out/window-generated.png"
for _ in $(seq 50); do
  import -window root "$shot"
  red=$(red_pixels "$shot" "$chart_area")
  [ "$red" -gt 200 ] && break
  sleep 0.2
done
times=$(dark_pixels "$shot" "$times_area")
amplitudes=$(dark_pixels "$shot" "$amplitudes_area")
echo "windows window check: before Generate: $times_before, $amplitudes_before dark pixels in the columns, $red_before red in the chart"
echo "windows window check: after Generate: $times, $amplitudes dark pixels in the columns, $red red in the chart"
[ "$red" -gt 200 ] || fail "only $red red pixels in the chart after Generate (see $shot)"
[ "$times" -gt $((times_before + 100)) ] || fail "the time column shows no text after Generate (see $shot)"
[ "$amplitudes" -gt $((amplitudes_before + 100)) ] ||
  fail "the amplitude column shows no text after Generate (see $shot)"

click 2280 4680 1500 650 # Exit: the program must end by itself, with status 0
timeout 20 bash -c "while kill -0 $pid 2>/dev/null; do sleep 0.2; done" || fail "the program did not end"
trap - EXIT
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
# Wine's own processes end before the X server does.
/usr/lib/wine/wineserver64 -w
echo "windows window check: passed; the screenshot after Generate is $shot"
