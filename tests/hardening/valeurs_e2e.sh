#!/usr/bin/env bash
# Saved values out of range, met by the real Game on its own virtual screen:
# a window position off a 1024 x 768 desktop (1900,144; -999,144; 9999,9999)
# and a language of -1, 99 or 2147483647. The window must open centred, at
# (194, 170) (position 192,144 placed at x + 2, y + 26), where it gets the
# keys; its first waiting screen must show its labels (language 1); Escape on
# every waiting screen must quit it; and what it saves back must be in range:
# the setup line holds "192 144", the preferences language 1.
# Pictures of the first screens go to OUTPUT_DIR.
# Usage: valeurs_e2e.sh GAME SCRAMBLE SCRIPT_SHIM DATA_DIR SOURCE_DIR OUTPUT_DIR
set -u
game=$1
scramble=$2
shim=$3
data=$4
source=$5
sortie=$6
. "$source/tests/e2e.sh"
e2e_ecran_virtuel "$sortie" "$source"
export LANG=C LC_ALL=C
export ASAN_OPTIONS=$ASAN_OPTIONS:verify_asan_link_order=0

# The window's picture where a centred window stands, and a corner of the
# desktop that no window covers then.
fenetre() { import -window root -crop 640x480+194+170 +repage "$1" 2>/dev/null; }
coin() { import -window root -crop 150x150+0+0 +repage "$1" 2>/dev/null; }
clarte() { identify -format '%[fx:int(mean*255)]' "$1" 2>/dev/null; }
attend() { [ -e "$work/signaux/attente" ]; }

defaut="STP1 000  0000000000000000 080 0000000000000000192 144 1"
for cas in "1900 144 -1" "-999 144 99" "9999 9999 2147483647"; do
  read -r x y langue <<<"$cas"
  nom="x${x}_y${y}_langue${langue}"
  echo "--- position $x,$y, language $langue"
  e2e_preparer "$data"
  trap 'kill $VERBOLIX_XVFB_PID 2>/dev/null; rm -rf "$work"' EXIT
  printf '%s%-4s%-4s1\n' "${defaut:0:47}" "$x" "$y" >"$work/setup.txt"
  {
    echo "$langue 2 1 0"
    for _ in $(seq 12); do printf '%-7s%-7s%12s011\n' ANNA "" ""; done
  } >"$work/prefs.txt"
  "$scramble" setup "$work/setup.txt" "$work/data/public/Verbolix.setup" || echec "setup not written"
  "$scramble" prefs "$work/prefs.txt" "$work/data/texte/Verbolix.prefs" || echec "preferences not written"

  xdotool mousemove 300 300
  coin "$work/coin_avant.png"
  export LD_PRELOAD=$shim
  e2e_lancer "$game"
  unset LD_PRELOAD
  if e2e_attendre "first waiting screen" attend; then
    fenetre "$sortie/$nom.png"
    coin "$work/coin.png"
    c=$(clarte "$sortie/$nom.png")
    [ "${c:-0}" -ge 25 ] || echec "$nom: the centred window's place is dark (brightness $c)"
    [ "$(e2e_ecart "$work/coin.png" "$work/coin_avant.png")" = 0 ] ||
      echec "$nom: something stands in the desktop's corner"
    # Text drawn: the picture holds many distinct colours, not a blank frame.
    couleurs=$(convert "$sortie/$nom.png" -format '%k' info: 2>/dev/null)
    [ "${couleurs:-0}" -ge 50 ] || echec "$nom: the first screen has $couleurs colours"
  fi
  # Escape on every screen that waits, until the game ends.
  while kill -0 "$gpid" 2>/dev/null && [ $((SECONDS - e2e_debut)) -le "$E2E_LIMITE" ]; do
    if attend; then
      xdotool mousemove 300 300 key Escape
      for _ in $(seq 20); do attend || break; sleep 0.1; done
    fi
    sleep 0.1
  done
  e2e_finir
  ligne=$("$scramble" setup "$work/data/public/Verbolix.setup" -)
  [ "$ligne" = "$defaut" ] || echec "$nom: setup saved as '$ligne'"
  entete=$("$scramble" prefs "$work/data/texte/Verbolix.prefs" - | sed -n 1p)
  [ "${entete%% *}" = 1 ] || echec "$nom: preferences saved with '$entete'"
  [ -e "$work/data/texte/Verbolix.prefs.damaged" ] && echec "$nom: a whole preferences file was taken for damaged"
  rm -rf "$work"
done
e2e_bilan
