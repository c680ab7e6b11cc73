#!/usr/bin/env bash
# The real Game in a fresh copy of the built data directory, on its own
# virtual screen: start-up (logo, progress bar, first picture), the hand-over
# to the main loop and the shutdown with its saves. Screenshots of the whole
# screen are taken all along and checked by demarrage_images.py; the files
# left on disk are checked here.
# Usage: demarrage_e2e.sh GAME SCRAMBLE DATA_DIR OUTPUT_DIR SCRIPT_SHIM
set -u
game=$1
scramble=$2
data=$3
sortie=$4
shim=$5
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../e2e.sh"
e2e_preparer "$data"
mkdir -p "$work/shots" "$sortie"

. "$here/../../tools/xvfb.sh"
verbolix_start_xvfb 1024x768x24 || exit 1

# The shim (no play script) only tells when the game waits for the player.
export LD_PRELOAD=$shim
export ASAN_OPTIONS=$ASAN_OPTIONS:verify_asan_link_order=0
e2e_lancer "$game"
unset LD_PRELOAD
# Screenshots until the game ends. Every screen that waits for the player is
# answered with Return (go on, play; a name typed first on the
# identification screen) until a level is under way (the play
# loop puts the pointer under the word panel, low on the screen); then Escape
# leaves the level, and Escape on the next waiting screen (the main menu)
# leads to the shutdown.
n=0
joue=0
while kill -0 "$gpid" 2>/dev/null && [ $((SECONDS - e2e_debut)) -le "$E2E_LIMITE" ]; do
  vue="$work/shots/$(printf %04d $n).png"
  import -window root "$vue" 2>/dev/null
  y=$(xdotool getmouselocation --shell 2>/dev/null | sed -n 's/^Y=//p')
  if [ "${y:-0}" -gt 600 ]; then
    xdotool key Escape 2>/dev/null
    joue=1
  elif [ -e "$work/signaux/attente" ]; then
    if [ "$joue" = 0 ]; then e2e_avancer 2>/dev/null; else xdotool key Escape 2>/dev/null; fi
  fi
  n=$((n + 1))
  sleep 0.2
done
echo "$n screenshots"
e2e_finir

# The setup of a first start is written back with its defaults (slow mode
# off: 1), 56 characters and a line feed.
attendu="STP1 000  0000000000000000 080 0000000000000000192 144 1"
ligne=$("$scramble" setup "$work/data/public/Verbolix.setup" -)
octets=$("$scramble" setup "$work/data/public/Verbolix.setup" - | wc -c)
[ "$ligne" = "$attendu" ] && [ "$octets" = 57 ] || echec "setup line '$ligne' ($octets bytes)"
# Preferences: language, sound level 2, player 1, then the twelve players.
prefs=$("$scramble" prefs "$work/data/texte/Verbolix.prefs" -)
grep -Eq '^[0-9]+ 2 1 [0-9]+$' <<<"$(head -1 <<<"$prefs")" || echec "preferences header: $(head -1 <<<"$prefs")"
# The first player was named on the identification screen; eleven default
# players follow.
grep -q '^ANNA ' <<<"$(sed -n 2p <<<"$prefs")" || echec "player 1 not named: $prefs"
[ "$(grep -c '^PLAYER ' <<<"$prefs")" = 11 ] || echec "preferences players: $prefs"
# Both score tables: ten level rows and 64 time rows.
[ "$("$scramble" scores "$work/data/texte/scores_niveaux.txt" - | wc -l)" = 10 ] || echec "level scores"
[ "$("$scramble" temps "$work/data/texte/scores_temps.txt" - | wc -l)" = 64 ] || echec "time scores"
e2e_temporaires

# What the player saw.
/usr/bin/python3 "$here/demarrage_images.py" "$work/shots" "$work/data" "$sortie" || echec "screenshots"
e2e_bilan
