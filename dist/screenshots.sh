#!/usr/bin/env bash
# Takes the screenshots of the real game that the AppStream metainfo shows:
# the built Game in a copy of the built data directory, on its own virtual
# screen (Xvfb, Mesa's software OpenGL), from its start to level 1.
#   welcome.png  the last picture before level 1 starts (the welcome and
#                level pages come first on a first start)
#   level1.png   level 1 a moment after the player starts walking
# Usage: screenshots.sh GAME DATA_DIR SOURCE_DIR OUTPUT_DIR
set -u
game=$1
data=$2
source=$3
out=$4
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0

work=$(mktemp -d)
trap 'kill "$gpid" 2>/dev/null; rm -rf "$work"' EXIT
cp -r "$data/." "$work/data"
rm -f "$work/data/Game" "$work/data/setup" "$work/data/Prefs" "$work/data/public/Verbolix.setup" \
  "$work/data/texte/Verbolix.prefs" "$work/data/texte/scores_niveaux.txt" "$work/data/texte/scores_temps.txt"
mkdir -p "$out"

. "$source/tools/xvfb.sh"
verbolix_start_xvfb 1024x768x24 || exit 1

# A first start puts the window at (194, 170) (no window manager); the level
# cycle moves the pointer away from its rest place when the level starts.
WX=194
WY=170
xdotool mousemove $((WX + 106)) $((WY + 130))
shot() { import -window root -crop 640x480+$WX+$WY +repage "$1" 2>/dev/null; }
(cd "$work/data" && exec "$game") >"$work/out.txt" 2>&1 &
gpid=$!

debut=$SECONDS
n=0
while :; do
  loc=$(xdotool getmouselocation 2>/dev/null | sed -E 's/x:([0-9]+) y:([0-9]+).*/\1 \2/')
  [ -n "$loc" ] && [ "$loc" != "$((WX + 106)) $((WY + 130))" ] && break
  kill -0 "$gpid" 2>/dev/null || { echo "the game ended before level 1" >&2; cat "$work/out.txt" >&2; exit 1; }
  [ $((SECONDS - debut)) -lt 120 ] || { echo "level 1 did not start" >&2; exit 1; }
  # The screens before the level, one every half second; the last one
  # that shows a picture is kept (not a blank or dark moment of a fade).
  if shot "$work/avant$((n % 2)).png" &&
    [ "$(identify -format %k "$work/avant$((n % 2)).png" 2>/dev/null || echo 0)" -gt 500 ]; then
    cp "$work/avant$((n % 2)).png" "$work/avant.png"
  fi
  n=$((n + 1))
  sleep 0.5
done
[ -e "$work/avant.png" ] || { echo "no picture before level 1" >&2; exit 1; }
cp "$work/avant.png" "$out/welcome.png"
xdotool keydown Right
sleep 1.5
xdotool keyup Right
shot "$out/level1.png"
xdotool key Escape
echo "screenshots in $out"
