#!/usr/bin/env bash
# The screens between levels in the real Game, with real keys, from a first
# start: the welcome, the level introduction of level 1, the nine tutorial
# pages over the level's first view, level 1 played (scripted walk) and won,
# the end of level, the introduction of level 2, which Escape leaves. Every
# screen is photographed into OUTPUT_DIR once it waits for the player.
#
# Screens that are not ours (the users screen, the main menu, the player
# choice) may still be stand-ins that answer at once, or real screens: for
# them the test presses Return and goes on.
# Usage: histoire_e2e.sh GAME SCRIPT_SHIM DATA_DIR SOURCE_DIR OUTPUT_DIR
set -u
game=$1
shim=$2
data=$3
source=$4
sortie=$5
. "$source/tests/e2e.sh"
e2e_preparer "$data"
mkdir -p "$sortie"
rm -f "$sortie"/*.png

. "$source/tools/xvfb.sh"
verbolix_start_xvfb 1024x768x24 || exit 1

. "$source/tests/story/ecrans_e2e.sh"

# Level 1 "HI": the walk of the level-1 golden replay, read at the game's
# pace once the play loop starts (the level cycle puts the pointer in place).
export VERBOLIX_ENTREES="R105 W1 R327 W1 D200"
export LD_PRELOAD=$shim
export ASAN_OPTIONS=$ASAN_OPTIONS:verify_asan_link_order=0
repos
e2e_lancer "$game"
unset LD_PRELOAD

if ecran welcome "the welcome screen"; then
  # The default player: no portrait, the title at the top.
  plusque "$(part "$sortie/welcome.png" 640x40+0+8 white)" 0.01 || echec "welcome: no title"
  touche Return
  # Screens of the other developers until the level introduction: Return on
  # each still picture that has no yellow word line.
  for _ in 1 2 3 4 5 6; do
    ecran intro_ou_autre "the next screen" || break
    if plusque "$(part "$derniere" 640x34+0+68 '#FAEC1F')" 0.002; then
      mv "$sortie/intro_ou_autre.png" "$sortie/level1_intro.png"
      break
    fi
    mv "$sortie/intro_ou_autre.png" "$sortie/other_$(date +%s%N).png"
    e2e_avancer
  done
  [ -e "$sortie/level1_intro.png" ] || echec "level 1 introduction not reached"
  touche Return
  # The tutorial: nine pages, each ready once its spotlight has faded in.
  for n in 1 2 3 4 5 6 7 8 9; do
    ecran "tutorial_$n" "tutorial page $n" || break
    touche Right
  done
  # Level 1 is played by the script and won: the end of level.
  if ecran end_of_level_won "the end of level 1"; then
    touche Return
    if ecran level2_intro "the introduction of level 2"; then
      touche Escape
      # Back at the main menu: Escape on whatever waits, until the game ends.
      quitter
    fi
  fi
fi
e2e_finir
e2e_temporaires
# The tutorial's nine pages differ from each other.
for n in 2 3 4 5 6 7 8 9; do
  [ -e "$sortie/tutorial_$n.png" ] || { echec "tutorial page $n not photographed"; continue; }
  identiques "$sortie/tutorial_$((n - 1)).png" "$sortie/tutorial_$n.png" && echec "tutorial pages $((n - 1)) and $n alike"
done
e2e_bilan
