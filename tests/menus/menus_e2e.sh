#!/usr/bin/env bash
# The real Game with real keys, on its own virtual screen, in two runs.
#
# 1. The menus: the main menu opens the preferences, where the language
#    becomes French and the sound level drops to effects only; the menu comes
#    back in French; the scores (podium and a time page) and the manual
#    (scrolled) are opened and left; Escape quits. The preferences file then
#    holds French, sound level 1 and character set 0.
# 2. The in-game options: Return in the main menu plays level 1; Return
#    during play opens the options over the play screen, where the sound
#    level drops to effects only, the language becomes Italian and the level
#    is abandoned: the level ends lost and the game goes back to the main
#    menu, where Escape quits. The preferences hold Italian, sound level 1 and
#    the options' character set 111, and the player is still at level 1.
#
# Every key is pressed on a screen that waits for input (e2e_ecran); the
# pictures of the screens are kept in OUTPUT_DIR.
# Usage: menus_e2e.sh GAME SCRAMBLE DATA_DIR SOURCE_DIR OUTPUT_DIR SCRIPT_SHIM
set -u
game=$1
scramble=$2
data=$3
source=$4
sortie=$5
shim=$6
. "$source/tests/e2e.sh"
e2e_ecran_virtuel "$sortie" "$source"
export LANG=C LC_ALL=C # a first start in English

# Where the pointer rests over the window: a place no screen answers.
repos() { xdotool mousemove $((E2E_WX + 300)) $((E2E_WY + 470)); }
# The preferences file's first line: language, sound level, current player,
# character set.
entete() { "$scramble" prefs "$work/data/texte/Verbolix.prefs" - | sed -n 1p; }

# --- 1. The menus
e2e_preparer "$data"
trap 'kill $VERBOLIX_XVFB_PID 2>/dev/null; rm -rf "$work"' EXIT
repos
# The shim (no play script) tells when the game waits for a key.
export LD_PRELOAD=$shim ASAN_OPTIONS=$ASAN_OPTIONS:verify_asan_link_order=0 E2E_ATTENTE=1
e2e_lancer "$game"
unset LD_PRELOAD
if e2e_vers_menu && e2e_ecran_si "main menu" menu_en e2e_menu; then
  e2e_touche Down "Preferences selected" menu_en_2 &&
    e2e_touche Return "preferences" preferences_en &&
    e2e_touche Down "language selected" preferences_en_langue &&
    e2e_touche Left "preferences in French" preferences_fr &&
    e2e_touche Down "sound selected" preferences_fr_son &&
    e2e_touche Left "sound level lowered" preferences_fr_son1 &&
    e2e_touche Escape "main menu in French" menu_fr &&
    e2e_touche Down "Scores selected" menu_fr_3 &&
    e2e_touche Return "podium" scores_podium &&
    e2e_touche Return "time page" scores_temps &&
    e2e_touche Next "next time page" scores_temps2 &&
    e2e_touche Escape "podium again" scores_podium2 &&
    e2e_touche Escape "main menu" menu_fr_retour &&
    e2e_touche Down "Manual selected" menu_fr_4 &&
    e2e_touche Return "manual" manuel &&
    e2e_touche Next "manual, next page" manuel_2 &&
    e2e_touche Down "manual, two lines down" manuel_3 &&
    e2e_touche Escape "main menu" menu_fr_fin &&
    xdotool key Escape
fi
e2e_finir
# The French menu differs from the English one where the labels stand
# (the player's picture and the footer aside).
if [ -e "$sortie/menu_en.png" ] && [ -e "$sortie/menu_fr.png" ]; then
  ecart=$(compare -metric AE -extract 380x400+60+40 "$sortie/menu_en.png" "$sortie/menu_fr.png" null: 2>&1 | cut -d' ' -f1)
  [ "${ecart%.*}" -gt 1000 ] 2>/dev/null || echec "menu labels unchanged by the language ($ecart pixels differ)"
fi
[ "$(entete)" = "0 1 1 0" ] || echec "preferences after the menus: '$(entete)' (expected '0 1 1 0')"
e2e_temporaires

# --- 2. The in-game options, on a new first start
rm -rf "$work"
e2e_preparer "$data"
trap 'kill $VERBOLIX_XVFB_PID 2>/dev/null; rm -rf "$work"' EXIT
repos
# The shim (no play script) tells when the game waits for the player: the
# tutorial's pages stand over level 1's first view after the level cycle has
# put the pointer in place.
export LD_PRELOAD=$shim
e2e_lancer "$game"
unset LD_PRELOAD
if e2e_vers_menu && e2e_ecran_si "main menu" jeu_menu e2e_menu && xdotool key Return &&
  # Return on the player choice, the level introduction and the tutorial's
  # pages; the level cycle puts the pointer under the word panel of level
  # 1's two-letter word just before its play loop starts.
  e2e_vers_jeu "$((E2E_WX + 346)) $((E2E_WY + 466))"; then
  e2e_capture "$work/jeu.png"
  jeu=$(e2e_clarte "$work/jeu.png")
  # The options stand on the play picture dimmed: a darker settled picture.
  assombri() { [ "$(e2e_clarte "$1")" -lt $((jeu - 30)) ]; }
  xdotool key Return
  e2e_ecran_si "in-game options" options_en assombri &&
    e2e_touche Up "sound selected" options_son &&
    e2e_touche Left "sound level lowered" options_son1 &&
    e2e_touche Up "language selected" options_langue &&
    e2e_touche Right "options in Italian" options_it &&
    e2e_touche Down "" options_it_2 &&
    e2e_touche Down "" options_it_3 &&
    e2e_touche Down "abandon selected" options_it_4 &&
    repos && xdotool key Return &&
    # The end of the lost level (Return goes on), then the main menu again:
    # its title and maker notice, whatever the language.
    e2e_ecran_si "end of the lost level" fin_niveau_perdu e2e_boutons_coin && xdotool key Return &&
    e2e_ecran_si "back in the main menu after the lost level" jeu_menu_fin e2e_meme_zone "$sortie/jeu_menu.png" 140x45+0+0 &&
    xdotool key Escape
fi
e2e_finir
[ "$(entete)" = "2 1 1 111" ] || echec "preferences after the options: '$(entete)' (expected '2 1 1 111')"
joueur=$("$scramble" prefs "$work/data/texte/Verbolix.prefs" - | sed -n 2p)
# A lost first level leaves the player at level 1: its code, highest level 1.
code1=$(grep -oE '^ *"[A-Z]{7}vblx_' "$source/game/play/niveaux.cpp" | sed -n 1p | grep -oE '[A-Z]{7}')
[ "${joueur:0:14}" = "ANNA   $code1" ] || echec "player line '$joueur' (code $code1 expected)"
[ "${joueur:26:2}" = "01" ] || echec "player line '$joueur' (highest level 01 expected)"
temps=$("$scramble" temps "$work/data/texte/scores_temps.txt" -)
[ "$(grep -c '^PLAYER 1999$' <<<"$temps")" = 64 ] || echec "time table changed: $(head -2 <<<"$temps")"
e2e_temporaires
e2e_bilan
