#!/usr/bin/env bash
# The end of the game in the real Game, with real keys: a saved player MAX
# (character 3) whose code is that of level 8 starts a run at level 8; the
# level is played by scripted input and won; the end of level, the end
# screen and the show of the four end pictures follow, then the main menu.
# Photographs go to OUTPUT_DIR.
#
# The walk through the factory (C, O, R, N, E, R) was found with the replay
# tool; the game's enemies draw their chances from the real clock, so the
# walk keeps a margin of lives but a run can still be lost: the test then
# says so. Thieves are kept out of it (see the characters below).
# Usage: fin_e2e.sh GAME SCRAMBLE SCRIPT_SHIM DATA_DIR SOURCE_DIR OUTPUT_DIR
set -u
game=$1
scramble=$2
shim=$3
data=$4
source=$5
sortie=$6
. "$source/tests/e2e.sh"
e2e_preparer "$data"
mkdir -p "$sortie"
rm -f "$sortie"/*.png

# English, silent, player 1: MAX at level 8 (code TORNADE), character 3.
code8=$(grep -oE '^ *"[A-Z]{7}vblx_' "$source/game/play/niveaux.cpp" | sed -n 8p | grep -oE '[A-Z]{7}')
[ ${#code8} = 7 ] || echec "code of level 8 not found"
printf '1 0 1 0\n%-7s%-7s%12s083\n' MAX "$code8" "" >"$work/prefs.txt"
"$scramble" prefs "$work/prefs.txt" "$work/data/texte/Verbolix.prefs" || echec "preferences not written"
# Thieves draw their chance from the clock, and a stolen letter is not
# fetched again by the walk: in this copy Max resists every theft (5), and
# has nine lives for the enemies, whose moves also draw from the clock.
sed 's/^513Max$/915Max/' "$source/assets/texts/joueurs_caract.txt" >"$work/caract.txt"
grep -qx 915Max "$work/caract.txt" || echec "character Max not found"
"$scramble" caract "$work/caract.txt" "$work/data/texte/joueurs_caract.txt" || echec "characters not written"

. "$source/tools/xvfb.sh"
verbolix_start_xvfb 1024x768x24 || exit 1
. "$source/tests/story/ecrans_e2e.sh"

export VERBOLIX_ENTREES="R288 D48 D48 R1392 D96 R48 R432 U192 D192 L480 D912 R480 D192 U192 L480 U48 L1248 U144 L240 \
D192 L96 D192 L96 R192 U384 U576 R864 D48 D48 L336 R624 D384 R48 U384 W1"
export LD_PRELOAD=$shim
export ASAN_OPTIONS=$ASAN_OPTIONS:verify_asan_link_order=0
repos
e2e_lancer "$game"
unset LD_PRELOAD

# A still picture not photographed last: one of the show's four pictures,
# drawn as they are (genre=image, numero=1-4; the show polls, so the
# waiting signal does not tell them), or a screen that waits for a key
# (genre=ecran).
suivant() {
  local i f
  capture "$work/a.png"
  sleep 0.3
  capture "$work/b.png"
  identiques "$work/a.png" "$work/b.png" || return 1
  identiques "$work/a.png" "$derniere" && return 1
  genre=
  i=0
  for f in verbx5 verbx6 verbx9 verbx10; do
    i=$((i + 1))
    if [ "$(compare -fuzz 3% -metric AE "$work/a.png" "$work/data/images/$f.png" null: 2>&1)" -lt 3000 ] 2>/dev/null; then
      genre=image numero=$i
      break
    fi
  done
  if [ -z "$genre" ]; then
    [ -e "$work/signaux/attente" ] || return 1
    genre=ecran
  fi
  cp "$work/a.png" "$derniere"
}

if ecran welcome_named "the welcome screen"; then
  touche Return
  for _ in 1 2 3 4 5 6; do
    ecran level8_intro "the level 8 introduction" || break
    introduction "$derniere" && break
    touche Return
  done
  touche Return
  if ecran end_of_level8 "the end of level 8"; then
    touche Return
    # The scores' pages (a new best) and the end screen wait for a key:
    # Return. The end screen's Return starts the show: four pictures, each
    # shown for a few seconds unless Space moves on. The first screen that
    # waits after them is the main menu.
    vues=
    for k in $(seq 1 12); do
      e2e_attendre "the next screen of the end" suivant || break
      if [ "$genre" = image ]; then
        vues="$vues $numero"
        cp "$work/a.png" "$sortie/end_picture_$numero.png"
        touche space
      else
        cp "$work/a.png" "$sortie/end_$k.png"
        [ -n "$vues" ] && break
        touche Return
      fi
    done
    [ "$vues" = " 1 2 3 4" ] || echec "pictures of the end show seen:${vues:- none} (1 2 3 4 expected)"
    # Back at the main menu (photographed last, so not "ready" for quitter):
    # Escape on whatever waits, until the game ends.
    rm -f "$derniere"
    quitter
  fi
fi
e2e_finir
e2e_temporaires
# The player keeps level 8's code and highest level 8.
joueur=$("$scramble" prefs "$work/data/texte/Verbolix.prefs" - | sed -n 2p)
[ "${joueur:0:14}" = "MAX    $code8" ] || echec "player line '$joueur'"
[ "${joueur:26:2}" = "08" ] || echec "player line '$joueur' (highest level 08 expected)"
e2e_bilan
