# Sourced by the story screens' end-to-end tests (after tests/e2e.sh and a
# started Xvfb): photographs of the screens once the game waits for the
# player.
#
# "Ready" is a state, not a time: the preloaded shim (entrees_script) keeps
# the file signaux/attente while the game blocks waiting for an event, and
# the picture must then be still and differ from the last one photographed.
WX=194
WY=170
repos() { xdotool mousemove $((WX + 106)) $((WY + 130)); }
capture() { import -window root -crop 640x480+$WX+$WY +repage "$1" 2>/dev/null; }
identiques() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1)" = 0 ]; }
derniere=$work/derniere.png
# The game waits for the player on a still picture that is not the last one
# photographed.
pret() {
  [ -e "$work/signaux/attente" ] || return 1
  capture "$work/a.png"
  sleep 0.2
  capture "$work/b.png"
  [ -e "$work/signaux/attente" ] && identiques "$work/a.png" "$work/b.png" || return 1
  [ -e "$derniere" ] && identiques "$work/a.png" "$derniere" && return 1
  return 0
}
# ecran NAME DESCRIPTION: waits until ready, keeps the picture as NAME.png.
ecran() {
  e2e_attendre "$2" pret || return 1
  cp "$work/a.png" "$sortie/$1.png"
  cp "$work/a.png" "$derniere"
}
touche() { xdotool key "$1"; }
# The share of a region's pixels near a colour (0-1).
part() {
  convert "$1" -crop "$2" +repage -fuzz 15% -fill '#ff00ff' -opaque "$3" -fill black +opaque '#ff00ff' \
    -fill white -opaque '#ff00ff' -format '%[fx:mean]' info: 2>/dev/null
}
plusque() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }

# The level introduction: its yellow level line under the title and the
# white of its corner button (the main menu's yellow Play stands there too,
# without corner buttons).
introduction() {
  plusque "$(part "$1" 640x34+0+68 '#FAEC1F')" 0.002 &&
    e2e_pixel 624 14 FFFFFF "$1"
}

# Escape on every screen that waits, until the game ends (the main menu and
# whatever it opens).
quitter() {
  local debut=$SECONDS
  while kill -0 "$gpid" 2>/dev/null; do
    pret && cp "$work/a.png" "$derniere" && touche Escape
    sleep 0.2
    [ $((SECONDS - debut)) -gt "$E2E_LIMITE" ] && break
  done
}
