#!/usr/bin/env bash
# The profile screens in the real Game, driven with real keys (xdotool)
# through the real welcome, main menu and preferences, on its own virtual
# screen, over five starts sharing one data directory:
#   1. a first start with no saved files: the welcome, then the users screen
#      asks for a player: the first player is named on the keyboard, gets a
#      picture, is chosen, and the main menu is reached; the preferences hold
#      the name, the picture is avatar 2;
#   2. a level code typed in the world screen (Preferences, first entry): the
#      run that follows (Play) starts at that level (the player leaves it at
#      once: its code is stored);
#   3. a new profile with a picture made from the users screen (Preferences,
#      fourth entry) becomes the current player; preferences and picture
#      files hold exactly that;
#   4. the game is killed on the identification screen after a picture was
#      applied: the old picture waits as a backup;
#   5. the next start puts the old picture back.
# Screenshots of each screen go to OUTPUT_DIR.
#
# SCRIPT_SHIM (entrees_script, preloaded with no script) tells when the game
# waits for the player: keys are only pressed on a screen that waits, as a
# screen throws away what came during its fade-in.
# Usage: profils_e2e.sh GAME SCRAMBLE SCRIPT_SHIM DATA_DIR SOURCE_DIR OUTPUT_DIR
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
export LANG=C LC_ALL=C # a first start in English
export ASAN_OPTIONS=$ASAN_OPTIONS:verify_asan_link_order=0

# A start of the game in the data copy, the shim preloaded (for the game
# only: not for xdotool and the captures).
lancer() {
  repos
  rm -f "$work/signaux/attente" # left by a game killed while it waited
  export LD_PRELOAD=$shim
  e2e_lancer "$game"
  unset LD_PRELOAD
}
# The game blocks waiting for an event: the shim's signal.
attend() { [ -e "$work/signaux/attente" ]; }
# The screen that waits: the signal stands before and after the capture, and
# the capture is the one of the previous poll (no fade under way, and no
# key still being handled between two waits).
attente_vue() {
  attend && e2e_capture "$work/ecran.png" && attend || return 1
  local pareil=1
  [ -e "$work/ecran_avant.png" ] && [ "$(e2e_ecart "$work/ecran.png" "$work/ecran_avant.png")" = 0 ] && pareil=0
  mv "$work/ecran.png" "$work/ecran_avant.png"
  return $pareil
}
vue_si() { attente_vue && "$@" "$work/ecran_avant.png"; }
# ecran DESCRIPTION NAME TEST...: waits for the screen that TEST (given its
# picture) recognises to wait for keys; keeps its picture as NAME.png.
ecran() {
  local quoi=$1 nom=$2
  shift 2
  rm -f "$work/ecran_avant.png"
  e2e_attendre "$quoi" vue_si "$@" && cp "$work/ecran_avant.png" "$sortie/$nom.png"
}
# The screens by a part of their picture. The first screen of a start that
# waits is the welcome.
pixel() { e2e_pixel "$@"; }
# At least 100 pixels of that colour in the region, within a level or two:
# the yellow of the main menu's highlighted label and the one of the other
# screens differ a little (by 6 in red), more than that.
exacts() {
  local n
  n=$(convert "$3" -crop "$2" +repage -fuzz 1% -fill black +opaque "$1" -fill white -opaque "$1" \
    -format '%[fx:int(mean*w*h)]' info: 2>/dev/null)
  [ "${n:-0}" -ge 100 ]
}
bienvenue_vue() { true; }
introduction_vue() { exacts '#FAEC1F' 300x40+170+50 "$1"; } # the word in yellow under the title
identification_vue() { pixel 380 145 FA9CDD "$1"; } # the pink name field
monde_vu() { pixel 360 161 FA9CDD "$1"; }           # the pink code field
utilisateurs_vu() { pixel 405 300 61C55B "$1"; }    # the green choose button
# The main menu with Preferences highlighted (back from them).
menu_preferences() { exacts '#F4EC1F' 290x40+170+120 "$1"; }
# The preferences with entry K's label in yellow.
preferences_vues() { exacts '#FAEC1F' "150x40+10+$((100 + 90 * ($1 - 1)))" "$2"; }
touches() { xdotool key --delay 60 "$@"; }
memes() { cmp -s "$1" "$2"; }
avatar() { printf '%s/public/avatars/avatar%02d.png' "$work/data" "$1"; }
prefs() { "$scramble" prefs "$work/data/texte/Verbolix.prefs" -; }
# Line of player n in the preferences (name, code, highest level, character).
joueur() { prefs | sed -n "$(($1 + 1))p"; }
# A player's line as the preferences file holds it.
ligne() { printf '%-7s%-7s%12s%02d%d' "$1" "$2" "" "$3" "$4"; }
code() { grep -oE '^ *"[A-Z]{7}vblx_' "$source/game/play/niveaux.cpp" | sed -n "$1p" | grep -oE '[A-Z]{7}'; }
minuscules() { tr 'A-Z' 'a-z' <<<"$1" | sed 's/./& /g'; }
# vers_preferences K NAME: from the welcome of a start with a named player
# to the main menu, then to the preferences with entry K selected (Up wraps
# from the first to the last); the photos' names end with NAME.
vers_preferences() {
  ecran "welcome" "bienvenue_$2" bienvenue_vue && touches Return &&
    ecran "main menu" "menu_$2" e2e_menu && touches Down Return &&
    ecran "preferences" "preferences_$2" preferences_vues 1 &&
    if [ "$1" = 4 ]; then touches Up && ecran "preferences, players selected" "preferences_${2}_4" preferences_vues 4; fi
}

# --- 1. First start: nobody named yet ----------------------------------------------
lancer
if ecran "welcome" bienvenue_premier bienvenue_vue && touches Return &&
  ecran "identification of the first player" identification_premier identification_vue; then
  touches a n n a Next
  e2e_attendre "avatar 2 copied" memes "$work/data/public/player1.png" "$(avatar 2)" &&
    ecran "ANNA typed, avatar 2 shown" identification_anna identification_vue && touches Return &&
  ecran "users screen with ANNA" utilisateurs_anna utilisateurs_vu && touches Return &&
    ecran "main menu" menu_anna e2e_menu && touches Escape
fi
e2e_finir
[ "$(prefs | sed -n 1p | cut -d' ' -f3)" = 1 ] || echec "current player: $(prefs | sed -n 1p)"
[ "$(joueur 1)" = "$(ligne ANNA "" 1 1)" ] || echec "player 1: '$(joueur 1)'"
[ "$(prefs | grep -c '^PLAYER ')" = 11 ] || echec "the other eleven stay PLAYER: $(prefs)"
memes "$work/data/public/player1.png" "$(avatar 2)" || echec "player 1's picture is not avatar 2"

# --- 2. A level code typed in the world screen --------------------------------------
code3=$(code 3)
[ ${#code3} = 7 ] || echec "code of level 3 not found"
lancer
if vers_preferences 1 monde && touches Return && ecran "world screen" monde_avant monde_vu; then
  # shellcheck disable=SC2046
  touches $(minuscules "$code3")
  ecran "the code typed" monde_niveau3 monde_vu && touches Return &&
    ecran "preferences again" preferences_monde_retour preferences_vues 1 && touches Escape &&
    ecran "main menu, Preferences highlighted" menu_monde_retour menu_preferences && touches Up Return &&
    ecran "player choice" choixjoueur e2e_choix_vu && touches Down Return &&
    ecran "level 3 introduction" niveau3_introduction introduction_vue && touches Return &&
    # Level 3 "DVD" plays: the level cycle puts the pointer under the word
    # panel of a 3-letter word.
    e2e_attendre "level 3 playing" e2e_souris_en "$((WX + 354)) $((WY + 466))" && photo niveau3 && touches Escape &&
    ecran "main menu after the level" menu_niveau3 e2e_menu && touches Escape
fi
e2e_finir
[ "$(joueur 1)" = "$(ligne ANNA "$code3" 3 1)" ] || echec "player 1 after the world screen: '$(joueur 1)'"

# --- 3. A new profile from the users screen -------------------------------------------
lancer
if vers_preferences 4 bob && touches Return && ecran "users screen" utilisateurs_avant_bob utilisateurs_vu &&
  touches space && ecran "identification of a new player" identification_nouveau identification_vue; then
  touches b o b Next Next
  e2e_attendre "avatar 3 copied" memes "$work/data/public/player2.png" "$(avatar 3)" &&
    ecran "BOB typed, avatar 3 shown" identification_bob identification_vue && touches Return &&
    ecran "users screen with BOB" utilisateurs_bob utilisateurs_vu && touches Return &&
    ecran "preferences with BOB" preferences_bob_retour preferences_vues 4 && touches Escape &&
    ecran "main menu with BOB" menu_bob_retour menu_preferences && touches Escape
fi
e2e_finir
[ "$(prefs | sed -n 1p | cut -d' ' -f3)" = 2 ] || echec "current player after the new profile: $(prefs | sed -n 1p)"
[ "$(joueur 2)" = "$(ligne BOB "" 1 1)" ] || echec "player 2: '$(joueur 2)'"
[ "$(joueur 1)" = "$(ligne ANNA "$code3" 3 1)" ] || echec "player 1 changed: '$(joueur 1)'"
memes "$work/data/public/player2.png" "$(avatar 3)" || echec "player 2's picture is not avatar 3"
memes "$work/data/public/player1.png" "$(avatar 2)" || echec "player 1's picture changed"
ls "$work/data/public" | grep -E '_bak|\.tmp' && echec "backup or temporary left in public/"

# --- 4. The game killed on the identification screen ------------------------------------
lancer
if vers_preferences 4 tuer && touches Return && ecran "users screen" utilisateurs_renommer utilisateurs_vu &&
  touches alt && ecran "identification of BOB" identification_bob_renommer identification_vue; then
  touches Prior
  e2e_attendre "avatar 27 copied" memes "$work/data/public/player2.png" "$(avatar 27)" &&
    ecran "avatar 27 shown" identification_bob_27 identification_vue
fi
kill -9 "$gpid"
wait "$gpid" 2>/dev/null
memes "$work/data/public/player2.png_bak" "$(avatar 3)" || echec "no backup of the old picture after the kill"

# --- 5. The next start puts the old picture back ----------------------------------------
lancer
ecran "welcome" bienvenue_reprise bienvenue_vue && touches Return &&
  ecran "main menu" menu_reprise e2e_menu && touches Escape
e2e_finir
memes "$work/data/public/player2.png" "$(avatar 3)" || echec "player 2's picture not put back"
[ -e "$work/data/public/player2.png_bak" ] && echec "backup left after the start"
[ "$(joueur 2)" = "$(ligne BOB "" 1 1)" ] || echec "player 2 after the kill: '$(joueur 2)'"
e2e_temporaires
e2e_bilan
