#!/usr/bin/env bash
# The real Game in a fresh copy of the built data directory, on its own
# virtual screen: it starts, every screen that waits for the player before
# the level (welcome, main menu, player choice, level introduction, tutorial)
# takes Return, level 1 starts,
# the player walks to the H and the I and wins, level 2 starts, Escape
# leaves it, the main menu (second visit) quits and the game shuts down.
# Then the files on disk must hold the run: the player's code of level 2 and
# highest level 2 in the preferences,
# the player at level 1 on top of the level table, the time of level 1 in the
# time table. Screenshots of the play screens are kept in OUTPUT_DIR.
#
# The walk is scripted input that the game reads at its own pace (one event
# per logic step, entrees_script preloaded), the same steps as the level-1
# golden replay: it ends in the same cells however loaded the machine is. The
# test waits for the states it photographs: the shim signals them and holds
# the player still until the photo is taken.
# Usage: jeu_e2e.sh GAME SCRAMBLE SCRIPT_SHIM DATA_DIR SOURCE_DIR OUTPUT_DIR
set -u
game=$1
scramble=$2
shim=$3
data=$4
source=$5
sortie=$6
. "$source/tests/e2e.sh"
e2e_preparer "$data"
e2e_ecran_virtuel "$sortie" "$source"
# The picture under the top band (whose clock ticks) stays the same from one
# photo to the next: the player, held still, has been drawn where it stands.
immobile() {
  photo "$1"
  local ecart
  ecart=$(compare -metric AE -extract 640x432+0+48 "$sortie/$1.png" "$work/precedente.png" null: 2>&1 | cut -d' ' -f1)
  cp "$sortie/$1.png" "$work/precedente.png"
  [ "$ecart" = 0 ]
}
# The shim reached a state and holds the player there until it is photographed.
signal() {
  e2e_attendre "$2" e2e_fichier "$work/signaux/$1" && rm -f "$work/precedente.png" &&
    e2e_attendre "$2: the picture settled" immobile "$1" && touch "$work/signaux/$1.vu"
}

export VERBOLIX_ENTREES="Sniveau1_debut Gniveau1_debut.vu R105 W1 Sh Gh.vu R327 W1 Scoin Gcoin.vu D200"
export LD_PRELOAD=$shim
export ASAN_OPTIONS=$ASAN_OPTIONS:verify_asan_link_order=0
repos
e2e_lancer "$game"
unset LD_PRELOAD

# The level cycle puts the pointer under the word panel just before its play
# loop starts: under the panel of a 2-letter word for level 1. Until then
# (and between the levels) every screen that waits for the player (welcome,
# main menu, player choice, level introduction, the tutorial's pages, the end of level) is answered
# with Return, which goes on (a name is typed first on the identification
# screen of the first start).
jusqua() {
  [ -e "$work/signaux/attente" ] && e2e_avancer
  e2e_souris_en "$1"
}
if e2e_attendre "level 1 playing" jusqua "$((WX + 346)) $((WY + 466))"; then
  signal niveau1_debut "level 1 shown" && signal h "the H taken" && signal coin "the corner reached"
  # Level 2 "SOS": under the panel of a 3-letter word.
  repos
  if e2e_attendre "level 2 playing" jusqua "$((WX + 354)) $((WY + 466))"; then
    photo niveau2_debut
    xdotool key Escape
    e2e_ecran_si "the main menu again" menu2 e2e_menu && xdotool key Escape
  fi
fi
e2e_finir

# The codes of the level table in the game's source.
code2=$(grep -oE '^ *"[A-Z]{7}vblx_' "$source/game/play/niveaux.cpp" | sed -n 2p | grep -oE '[A-Z]{7}')
[ ${#code2} = 7 ] || echec "code of level 2 not found"

# Preferences: player 1 (named ANNA at the first start) resumes at level 2,
# highest level 2; the eleven others stay default players.
prefs=$("$scramble" prefs "$work/data/texte/Verbolix.prefs" -)
joueur=$(sed -n 2p <<<"$prefs")
[ "${joueur:0:14}" = "ANNA   $code2" ] || echec "player line '$joueur' (code $code2 expected)"
[ "${joueur:26:3}" = "021" ] || echec "player line '$joueur' (highest level 02, character 1 expected)"
[ "$(grep -c '^PLAYER ' <<<"$prefs")" = 11 ] || echec "preferences: $prefs"
# Level table: the player on top with level 1, the nine default rows below.
niveaux=$("$scramble" scores "$work/data/texte/scores_niveaux.txt" -)
[ "$(sed -n 1p <<<"$niveaux")" = "ANNA    1  " ] || echec "level table row 1: '$(sed -n 1p <<<"$niveaux")'"
[ "$(grep -c '^PLAYER 10  $' <<<"$niveaux")" = 9 ] || echec "level table: $niveaux"
# Time table: level 1 in the time the walk took (the photos hold it up a
# little), the others untouched.
temps=$("$scramble" temps "$work/data/texte/scores_temps.txt" -)
ligne=$(sed -n 1p <<<"$temps")
t=$(tr -d ' ' <<<"${ligne:8:3}")
{ [ "${ligne:0:8}" = "ANNA    " ] && [ "$t" -ge 2 ] && [ "$t" -le 120 ]; } || echec "time table row 1: '$ligne'"
[ "$(grep -c '^PLAYER 1999$' <<<"$temps")" = 63 ] || echec "time table: $(head -3 <<<"$temps")"
e2e_temporaires

# The word panel shows the H once it is taken, and the camera followed the
# player to the corner: the play fields of the three photos differ.
difference() {
  compare -metric AE -fuzz 5% -extract "$3" "$sortie/$1.png" "$sortie/$2.png" null: 2>&1 | cut -d' ' -f1
}
if [ -e "$sortie/niveau1_debut.png" ] && [ -e "$sortie/h.png" ] && [ -e "$sortie/coin.png" ]; then
  ecart=$(difference niveau1_debut h 624x48+8+432)
  [ "${ecart%.*}" -gt 200 ] 2>/dev/null || echec "word panel unchanged after the H ($ecart pixels differ)"
  ecart=$(difference niveau1_debut coin 624x384+8+48)
  [ "${ecart%.*}" -gt 50000 ] 2>/dev/null || echec "play field did not scroll ($ecart pixels differ)"
else
  echec "photos missing"
fi
e2e_bilan
