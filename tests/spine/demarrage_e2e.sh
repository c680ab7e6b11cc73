#!/usr/bin/env bash
# The real Game in a fresh copy of the built data directory, on its own
# virtual screen: start-up (logo, progress bar, first picture), the hand-over
# to the main loop and the shutdown with its saves. Screenshots of the whole
# screen are taken all along and checked by demarrage_images.py; the files
# left on disk are checked here.
# Usage: demarrage_e2e.sh GAME SCRAMBLE DATA_DIR OUTPUT_DIR
set -u
game=$1
scramble=$2
data=$3
sortie=$4
here=$(cd "$(dirname "$0")" && pwd)
export ASAN_OPTIONS=detect_leaks=0 LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$data/." "$work/data"
# A first start: no saves from an earlier run of the build's data directory.
rm -f "$work/data/public/Verbolix.setup" "$work/data/texte/Verbolix.prefs" \
  "$work/data/texte/scores_niveaux.txt" "$work/data/texte/scores_temps.txt"
mkdir -p "$work/shots" "$sortie"

. "$here/../../tools/xvfb.sh"
verbolix_start_xvfb 1024x768x24 || exit 1

(cd "$work/data" && exec "$game") >"$work/out.txt" 2>"$work/err.txt" &
gpid=$!
# Screenshots until the game ends (at most two minutes, then it is stopped).
# Once a level is under way (the play loop puts the pointer under the word
# panel, low on the screen) the game is asked to leave with Escape, which
# goes back to the menu and from there to the shutdown; a game still running
# after a minute gets Escape too.
n=0
debut=$SECONDS
while kill -0 "$gpid" 2>/dev/null; do
  import -window root "$work/shots/$(printf %04d $n).png" 2>/dev/null
  y=$(xdotool getmouselocation --shell 2>/dev/null | sed -n 's/^Y=//p')
  if [ "${y:-0}" -gt 600 ] || [ $((SECONDS - debut)) -gt 60 ]; then xdotool key Escape 2>/dev/null; fi
  n=$((n + 1))
  if [ "$n" -gt 600 ]; then
    kill "$gpid"
    fail "the game did not end"
    break
  fi
  sleep 0.2
done
wait "$gpid"
status=$?
echo "game ended with status $status after $n screenshots"
[ "$status" = 0 ] || { fail "status $status"; cat "$work/err.txt" | tail -20; }
if grep -q "Error" "$work/out.txt"; then
  fail "error lines:"
  cat "$work/out.txt"
fi

# The setup of a first start is written back with its defaults (slow mode
# off: 1), 56 characters and a line feed.
attendu="STP1 000  0000000000000000 080 0000000000000000192 144 1"
ligne=$("$scramble" setup "$work/data/public/Verbolix.setup" -)
octets=$("$scramble" setup "$work/data/public/Verbolix.setup" - | wc -c)
[ "$ligne" = "$attendu" ] && [ "$octets" = 57 ] || fail "setup line '$ligne' ($octets bytes)"
# Preferences: language, sound level 2, player 1, then twelve default players.
prefs=$("$scramble" prefs "$work/data/texte/Verbolix.prefs" -)
grep -Eq '^[0-9]+ 2 1 [0-9]+$' <<<"$(head -1 <<<"$prefs")" || fail "preferences header: $(head -1 <<<"$prefs")"
[ "$(grep -c '^PLAYER ' <<<"$prefs")" = 12 ] || fail "preferences players: $prefs"
# Both score tables: ten level rows and 64 time rows.
[ "$("$scramble" scores "$work/data/texte/scores_niveaux.txt" - | wc -l)" = 10 ] || fail "level scores"
[ "$("$scramble" temps "$work/data/texte/scores_temps.txt" - | wc -l)" = 64 ] || fail "time scores"
# No temporary file is left behind.
for f in fichier.lpm image.png fichier.lsn son.wav setup.txt prefs.txt scores.txt public/setup.txt texte/prefs.txt \
  texte/scores.txt; do
  [ -e "$work/data/$f" ] && fail "temporary $f left"
done

# What the player saw.
/usr/bin/python3 "$here/demarrage_images.py" "$work/shots" "$work/data" "$sortie" || fail "screenshots"

echo "$failures failed"
[ "$failures" = 0 ]
