#!/usr/bin/env bash
# The profile screens in the real game, driven with real keys (xdotool) on
# its own virtual screen, over five starts sharing one data directory:
#   1. a first start with no saved files asks for a player: the first player
#      is named on the keyboard, gets a picture, is chosen, and the main menu
#      is reached; the preferences hold the name, the picture is avatar 2;
#   2. a level code typed in the world screen: the run that follows starts
#      at that level (the player leaves it at once: its code is stored);
#   3. a new profile with a picture made from the users screen becomes the
#      current player; preferences and picture files hold exactly that;
#   4. the game is killed on the identification screen after a picture was
#      applied: the old picture waits as a backup;
#   5. the next start puts the old picture back.
# Screenshots of each screen go to OUTPUT_DIR.
#
# GAME is the game built with the welcome's and the main menu's answers
# taken from its command line (jeu_profils.cpp): the menus that open these
# screens are not there yet. Once they are, `vers_*` below become keys in
# the real menus and GAME the real Game.
# Usage: profils_e2e.sh GAME SCRAMBLE DATA_DIR SOURCE_DIR OUTPUT_DIR
set -u
game=$1
scramble=$2
data=$3
source=$4
sortie=$5
. "$source/tests/e2e.sh"
e2e_preparer "$data"
e2e_ecran "$sortie" "$source"
# A screen has faded in and waits for keys once a pixel of its own has its
# final colour: the pink text field of the keyboard screens, the green of
# the users screen's choose button.
pret_identification() { e2e_attendre "identification screen" e2e_couleur_en 380 145 FA9CDD; }
pret_monde() { e2e_attendre "world screen" e2e_couleur_en 360 161 FA9CDD; }
pret_utilisateurs() { e2e_attendre "users screen" e2e_couleur_en 405 300 61C55B; }
touches() { xdotool key --delay 60 "$@"; }
memes() { cmp -s "$1" "$2"; }
avatar() { printf '%s/public/avatars/avatar%02d.png' "$work/data" "$1"; }
prefs() { "$scramble" prefs "$work/data/texte/Verbolix.prefs" -; }
# Line of player n in the preferences (name, code, highest level, character).
joueur() { prefs | sed -n "$(($1 + 1))p"; }
# The game with the welcome's result and the menu visits (e2e_lancer with
# arguments).
lancer() {
  repos
  rm -f "$work/signaux"/menu*
  e2e_debut=$SECONDS
  (cd "$work/data" && exec "$game" "$@") >"$work/out.txt" 2>"$work/err.txt" &
  gpid=$!
}
# A player's line as the preferences file holds it.
ligne() { printf '%-7s%-7s%12s%02d%d' "$1" "$2" "" "$3" "$4"; }
code() { grep -oE '^ *"[A-Z]{7}vblx_' "$source/game/play/niveaux.cpp" | sed -n "$1p" | grep -oE '[A-Z]{7}'; }
minuscules() { tr 'A-Z' 'a-z' <<<"$1" | sed 's/./& /g'; }

# --- 1. First start: nobody named yet ----------------------------------------------
lancer 2 quitter
if pret_identification; then
  photo identification_premier
  touches a n n a Next
  e2e_attendre "avatar 2 copied" memes "$work/data/public/player1.png" "$(avatar 2)"
  photo identification_anna
  touches Return
  if pret_utilisateurs; then
    photo utilisateurs_anna
    touches Return
  fi
fi
e2e_attendre "the main menu reached" e2e_fichier "$work/signaux/menu1"
e2e_finir
[ "$(prefs | sed -n 1p | cut -d' ' -f3)" = 1 ] || echec "current player: $(prefs | sed -n 1p)"
[ "$(joueur 1)" = "$(ligne ANNA "" 1 1)" ] || echec "player 1: '$(joueur 1)'"
[ "$(prefs | grep -c '^PLAYER ')" = 11 ] || echec "the other eleven stay PLAYER: $(prefs)"
memes "$work/data/public/player1.png" "$(avatar 2)" || echec "player 1's picture is not avatar 2"

# --- 2. A level code typed in the world screen --------------------------------------
code3=$(code 3)
[ ${#code3} = 7 ] || echec "code of level 3 not found"
lancer 1 monde:jouer quitter
if pret_monde; then
  photo monde_avant
  # shellcheck disable=SC2046
  touches $(minuscules "$code3")
  e2e_stable_debut && e2e_attendre "the code typed" e2e_stable
  photo monde_niveau3
  touches Return
  if e2e_choix_pret; then
    photo choixjoueur
    touches Down Return
    # Level 3 "DVD" plays: the level cycle puts the pointer under the word
    # panel of a 3-letter word.
    if e2e_attendre "level 3 playing" e2e_souris_en "$((WX + 354)) $((WY + 466))"; then
      photo niveau3
      touches Escape
    fi
  fi
fi
e2e_finir
[ "$(joueur 1)" = "$(ligne ANNA "$code3" 3 1)" ] || echec "player 1 after the world screen: '$(joueur 1)'"

# --- 3. A new profile from the users screen -------------------------------------------
lancer 1 utilisateurs:quitter
if pret_utilisateurs; then
  touches space
  if pret_identification; then
    touches b o b Next Next
    e2e_attendre "avatar 3 copied" memes "$work/data/public/player2.png" "$(avatar 3)"
    photo identification_bob
    touches Return
    if pret_utilisateurs; then
      photo utilisateurs_bob
      touches Return
    fi
  fi
fi
e2e_finir
[ "$(prefs | sed -n 1p | cut -d' ' -f3)" = 2 ] || echec "current player after the new profile: $(prefs | sed -n 1p)"
[ "$(joueur 2)" = "$(ligne BOB "" 1 1)" ] || echec "player 2: '$(joueur 2)'"
[ "$(joueur 1)" = "$(ligne ANNA "$code3" 3 1)" ] || echec "player 1 changed: '$(joueur 1)'"
memes "$work/data/public/player2.png" "$(avatar 3)" || echec "player 2's picture is not avatar 3"
memes "$work/data/public/player1.png" "$(avatar 2)" || echec "player 1's picture changed"
ls "$work/data/public" | grep -E '_bak|\.tmp' && echec "backup or temporary left in public/"

# --- 4. The game killed on the identification screen ------------------------------------
lancer 1 utilisateurs:quitter
if pret_utilisateurs; then
  touches alt
  if pret_identification; then
    touches Prior
    e2e_attendre "avatar 27 copied" memes "$work/data/public/player2.png" "$(avatar 27)"
    photo identification_bob_27
  fi
fi
kill -9 "$gpid"
wait "$gpid" 2>/dev/null
memes "$work/data/public/player2.png_bak" "$(avatar 3)" || echec "no backup of the old picture after the kill"

# --- 5. The next start puts the old picture back ----------------------------------------
lancer 1 quitter
e2e_attendre "the main menu reached" e2e_fichier "$work/signaux/menu1"
e2e_finir
memes "$work/data/public/player2.png" "$(avatar 3)" || echec "player 2's picture not put back"
[ -e "$work/data/public/player2.png_bak" ] && echec "backup left after the start"
[ "$(joueur 2)" = "$(ligne BOB "" 1 1)" ] || echec "player 2 after the kill: '$(joueur 2)'"
e2e_temporaires
e2e_bilan
