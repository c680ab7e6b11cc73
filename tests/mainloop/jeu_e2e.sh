#!/usr/bin/env bash
# The real Game in a fresh copy of the built data directory, on its own
# virtual screen, played with real key presses: it starts, reaches level 1,
# the player walks to the H and the I and wins, level 2 starts, Escape leaves
# it, the main menu (second visit) quits and the game shuts down. Then the
# files on disk must hold the run: the player's code of level 2 and highest
# level 2 in the preferences, the player at level 1 on top of the level
# table, the time of level 1 in the time table. Screenshots of the play
# screens are kept in OUTPUT_DIR for review.
# Usage: jeu_e2e.sh GAME SCRAMBLE DATA_DIR SOURCE_DIR OUTPUT_DIR
set -u
game=$1
scramble=$2
data=$3
source=$4
sortie=$5
export ASAN_OPTIONS=detect_leaks=0 LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$data/." "$work/data"
rm -f "$work/data/Game" "$work/data/setup" "$work/data/public/Verbolix.setup" "$work/data/texte/Verbolix.prefs" \
  "$work/data/texte/scores_niveaux.txt" "$work/data/texte/scores_temps.txt"
mkdir -p "$sortie"
rm -f "$sortie"/*.png

. "$source/tools/xvfb.sh"
verbolix_start_xvfb 1024x768x24 || exit 1

# The window of a first start stands at (194, 170) (no window manager). The
# keyboard goes to the window under the pointer.
WX=194
WY=170
repos() { xdotool mousemove $((WX + 106)) $((WY + 130)); }
photo() { import -window root -crop 640x480+$WX+$WY +repage "$sortie/$1.png" 2>/dev/null; }
# The level cycle puts the pointer under the word panel just before the play
# loop starts; waits for the pointer to leave its rest place.
attendrejeu() {
  local debut=$SECONDS
  while [ $((SECONDS - debut)) -lt "$2" ]; do
    loc=$(xdotool getmouselocation 2>/dev/null | sed -E 's/x:([0-9]+) y:([0-9]+).*/\1 \2/')
    [ "$loc" != "$((WX + 106)) $((WY + 130))" ] && [ -n "$loc" ] && break
    kill -0 "$gpid" 2>/dev/null || break
    sleep 0.1
  done
  [ "$loc" = "$1" ] || { fail "pointer at '$loc', expected '$1' when the level starts"; return 1; }
}

repos
debut=$SECONDS
(cd "$work/data" && exec "$game") >"$work/out.txt" 2>"$work/err.txt" &
gpid=$!

# Level 1 "HI": under the panel of a 2-letter word.
if attendrejeu "$((WX + 346)) $((WY + 466))" 60; then
  echo "level 1 playing after $((SECONDS - debut)) s"
  photo niveau1_debut
  # Right until the top-right corner stops the player (the hedge slides it
  # up and round; the H lies on the way), down to the row of the I, left
  # onto it.
  xdotool keydown Right
  sleep 1.2
  photo niveau1_marche
  sleep 2.3
  xdotool keyup Right
  photo niveau1_coin
  xdotool keydown Down
  sleep 0.46
  xdotool keyup Down
  xdotool keydown Left
  sleep 0.15
  photo niveau1_mot
  sleep 1
  xdotool keyup Left
  repos
  # Level 2 "SOS": under the panel of a 3-letter word.
  if attendrejeu "$((WX + 354)) $((WY + 466))" 40; then
    echo "level 2 playing after $((SECONDS - debut)) s"
    photo niveau2_debut
    xdotool key Escape
  fi
fi

# The shutdown (about 15 s) follows the menu's second visit.
while kill -0 "$gpid" 2>/dev/null; do
  if [ $((SECONDS - debut)) -gt 150 ]; then
    kill "$gpid"
    fail "the game did not end"
    break
  fi
  sleep 0.5
done
wait "$gpid"
status=$?
echo "game ended with status $status after $((SECONDS - debut)) s"
[ "$status" = 0 ] || { fail "status $status"; tail -20 "$work/err.txt"; }
if grep -q "Error" "$work/out.txt"; then
  fail "error lines:"
  cat "$work/out.txt"
fi

# The codes of the level table in the game's source.
code2=$(grep -oE '^ *"[A-Z]{7}vblx_' "$source/game/play/niveaux.cpp" | sed -n 2p | grep -oE '[A-Z]{7}')
[ ${#code2} = 7 ] || fail "code of level 2 not found"

# Preferences: player 1 (PLAYER) resumes at level 2, highest level 2.
prefs=$("$scramble" prefs "$work/data/texte/Verbolix.prefs" -)
joueur=$(sed -n 2p <<<"$prefs")
[ "${joueur:0:14}" = "PLAYER $code2" ] || fail "player line '$joueur' (code $code2 expected)"
[ "${joueur:26:3}" = "021" ] || fail "player line '$joueur' (highest level 02, character 1 expected)"
[ "$(grep -c '^PLAYER ' <<<"$prefs")" = 12 ] || fail "preferences: $prefs"
# Level table: the player on top with level 1, the nine default rows below.
niveaux=$("$scramble" scores "$work/data/texte/scores_niveaux.txt" -)
[ "$(sed -n 1p <<<"$niveaux")" = "PLAYER  1  " ] || fail "level table row 1: '$(sed -n 1p <<<"$niveaux")'"
[ "$(grep -c '^PLAYER 10  $' <<<"$niveaux")" = 9 ] || fail "level table: $niveaux"
# Time table: level 1 in a few seconds, the others untouched.
temps=$("$scramble" temps "$work/data/texte/scores_temps.txt" -)
ligne=$(sed -n 1p <<<"$temps")
t=$(tr -d ' ' <<<"${ligne:8:3}")
{ [ "${ligne:0:8}" = "PLAYER  " ] && [ "$t" -ge 3 ] && [ "$t" -le 20 ]; } || fail "time table row 1: '$ligne'"
[ "$(grep -c '^PLAYER 1999$' <<<"$temps")" = 63 ] || fail "time table: $(head -3 <<<"$temps")"
# No temporary file is left behind.
for f in fichier.lpm image.png fichier.lsn son.wav setup.txt prefs.txt scores.txt texte/prefs.txt texte/ficTmp.html; do
  [ -e "$work/data/$f" ] && fail "temporary $f left"
done

# The camera followed the player: the play field of the corner shot is not
# the one of the start.
if [ -e "$sortie/niveau1_debut.png" ] && [ -e "$sortie/niveau1_coin.png" ]; then
  ecart=$(compare -metric AE -fuzz 5% -extract 624x384+8+48 "$sortie/niveau1_debut.png" "$sortie/niveau1_coin.png" \
    null: 2>&1 | cut -d' ' -f1)
  [ "${ecart%.*}" -gt 50000 ] 2>/dev/null || fail "play field did not scroll ($ecart pixels differ)"
fi

echo "$failures failed"
[ "$failures" = 0 ]
