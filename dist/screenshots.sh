#!/usr/bin/env bash
# Takes the screenshots of the real game that the AppStream metainfo shows:
# the built Game in a copy of the built data directory (a first start), on
# its own virtual screen (Xvfb, Mesa's software OpenGL), from its start to
# level 1, with the steps the end-to-end tests use to go on from each screen
# that waits (tests/e2e.sh).
#   welcome.png  the start picture: the eight characters and the letters
#   menu.png     the main menu
#   level1.png   level 1 a moment after the player starts walking
# Usage: screenshots.sh GAME DATA_DIR SOURCE_DIR OUTPUT_DIR
set -u
game=$1
data=$2
source=$3
out=$4
. "$source/tests/e2e.sh"
e2e_preparer "$data"
rm -f "$work/data/Prefs"
mkdir -p "$out"
. "$source/tools/xvfb.sh"
verbolix_start_xvfb 1024x768x24 || exit 1
trap 'kill "$gpid" 2>/dev/null; kill "$VERBOLIX_XVFB_PID" 2>/dev/null; rm -rf "$work"' EXIT
rate() { echo "screenshots: $*" >&2; exit 1; }

xdotool mousemove $((E2E_WX + 300)) $((E2E_WY + 470))
e2e_lancer "$game"

# The start picture: the last many-coloured picture before the first screen
# on the menus' deep blue background (the welcome).
bleu() { [ "$(convert "$1" -format '%[fx:mean.b - mean.g > 0.15 ? 1 : 0]' info: 2>/dev/null)" = 1 ]; }
depart() {
  kill -0 "$gpid" 2>/dev/null || rate "the game ended at its start"
  e2e_capture "$work/vue.png" || return 1
  bleu "$work/vue.png" && return 0
  [ "$(identify -format %k "$work/vue.png" 2>/dev/null || echo 0)" -gt 500 ] && cp "$work/vue.png" "$work/depart.png"
  return 1
}
e2e_attendre "the welcome" depart || rate "the welcome screen did not come"
[ -e "$work/depart.png" ] || rate "no start picture before the welcome"
cp "$work/depart.png" "$out/welcome.png"

sortie=$work
e2e_vers_menu || rate "the main menu was not reached"
cp "$work/pose.png" "$out/menu.png"
xdotool key Return
# Return on every screen that waits on the way into level 1 (the player
# choice, the level introduction, the tutorial's pages, which are dark
# outside their spotlight: only a black pause is left out), until the level
# cycle puts the pointer under level 1's two-letter word.
vers_niveau() {
  e2e_souris_en "$((E2E_WX + 346)) $((E2E_WY + 466))" && return 0
  e2e_capture "$work/pose.png" || return 1
  if [ -e "$work/pose_avant.png" ] && [ "$(e2e_ecart "$work/pose.png" "$work/pose_avant.png")" = 0 ] &&
    [ "$(e2e_clarte "$work/pose.png")" -ge 10 ] &&
    { [ ! -e "$work/pose_derniere.png" ] || [ "$(e2e_ecart "$work/pose.png" "$work/pose_derniere.png")" != 0 ]; }; then
    cp "$work/pose.png" "$work/pose_derniere.png"
    xdotool key Return
  fi
  cp "$work/pose.png" "$work/pose_avant.png"
  return 1
}
rm -f "$work/pose_avant.png"
e2e_attendre "level 1 playing" vers_niveau || rate "level 1 did not start"
xdotool keydown Right
sleep 1.5 # a moment of walking for the picture, not a wait for a state
xdotool keyup Right
e2e_capture "$out/level1.png"
xdotool key Escape
echo "screenshots in $out"
