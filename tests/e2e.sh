# Sourced by the end-to-end tests of the real Game: a fresh copy of the built
# data directory, the game on its own virtual screen, waits for what the test
# needs (a state the game shows, a file), the checks every run shares.
# Nothing here waits for a fixed time: a wait polls its condition and gives
# up only after E2E_LIMITE seconds, a bound for a game that hangs, far above
# what a loaded machine needs.
E2E_LIMITE=${E2E_LIMITE:-300}
export ASAN_OPTIONS=detect_leaks=0 LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy
e2e_echecs=0
echec() { echo "FAIL: $*"; e2e_echecs=$((e2e_echecs + 1)); }

# e2e_preparer DATA_DIR: $work/data holds a first start's data (no saves).
e2e_preparer() {
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  cp -r "$1/." "$work/data"
  rm -f "$work/data/Game" "$work/data/setup" "$work/data/public/Verbolix.setup" "$work/data/texte/Verbolix.prefs" \
    "$work/data/texte/scores_niveaux.txt" "$work/data/texte/scores_temps.txt"
  mkdir -p "$work/signaux"
  export VERBOLIX_SIGNAUX=$work/signaux
}

# e2e_ecran_virtuel OUTPUT_DIR SOURCE_DIR: a virtual screen of its own, the output
# folder for the photos emptied. The window of a game's start stands at
# (WX, WY) = (194, 170) (no window manager); the keyboard goes to the window
# under the pointer: `repos` puts it there. `photo NAME` keeps the window's
# picture as OUTPUT_DIR/NAME.png.
e2e_ecran_virtuel() {
  e2e_sortie=$1
  mkdir -p "$e2e_sortie"
  rm -f "$e2e_sortie"/*.png
  . "$2/tools/xvfb.sh"
  verbolix_start_xvfb 1024x768x24 || exit 1
  WX=194
  WY=170
}
repos() { xdotool mousemove $((WX + 106)) $((WY + 130)); }
photo() { e2e_capture "$e2e_sortie/$1.png"; }

# e2e_lancer GAME: the game in the data copy; its pid in $gpid.
e2e_lancer() {
  e2e_debut=$SECONDS
  (cd "$work/data" && exec "$1") >"$work/out.txt" 2>"$work/err.txt" &
  gpid=$!
}

# e2e_attendre DESCRIPTION COMMAND...: polls COMMAND until it succeeds; fails
# (status 1) when the game ends first or after E2E_LIMITE seconds of this
# wait (a test that goes through many screens may take longer in all).
e2e_attendre() {
  local quoi=$1 debut=$SECONDS
  shift
  while ! "$@"; do
    if ! kill -0 "$gpid" 2>/dev/null; then
      echec "the game ended before: $quoi"
      return 1
    fi
    if [ $((SECONDS - debut)) -gt "$E2E_LIMITE" ]; then
      echec "not reached after $E2E_LIMITE s: $quoi"
      return 1
    fi
    sleep 0.1
  done
  echo "after $((SECONDS - e2e_debut)) s: $quoi"
}

# The pointer's position "x y".
e2e_souris() { xdotool getmouselocation 2>/dev/null | sed -E 's/x:([0-9]+) y:([0-9]+).*/\1 \2/'; }
e2e_souris_en() { [ "$(e2e_souris)" = "$1" ]; }
e2e_fichier() { [ -e "$1" ]; }

# e2e_finir: waits for the game to end; checks status 0 and no error line.
e2e_finir() {
  e2e_attendre "the game ends" e2e_fini
  # A game that would not end is stopped, without waiting for ever on it.
  if kill -0 "$gpid" 2>/dev/null; then
    kill "$gpid"
    e2e_attendre "the game stops when asked" e2e_fini || kill -9 "$gpid"
  fi
  wait "$gpid"
  local status=$?
  echo "game ended with status $status after $((SECONDS - e2e_debut)) s"
  [ "$status" = 0 ] || { echec "status $status"; tail -20 "$work/err.txt"; }
  if grep -q "Error" "$work/out.txt"; then
    echec "error lines:"
    cat "$work/out.txt"
  fi
}
e2e_fini() { ! kill -0 "$gpid" 2>/dev/null; }

# No temporary file of the packs, pages or saves is left in the data copy.
e2e_temporaires() {
  local f
  for f in fichier.lpm image.png fichier.lsn son.wav setup.txt prefs.txt scores.txt public/setup.txt texte/prefs.txt \
    texte/scores.txt texte/ficTmp.html; do
    [ -e "$work/data/$f" ] && echec "temporary $f left"
  done
}

# e2e_couleur_en X Y RRGGBB: pixel (x, y) of the window has that colour.
e2e_couleur_en() { e2e_capture "$work/vue.png" && e2e_pixel "$1" "$2" "$3" "$work/vue.png"; }
# e2e_pixel X Y RRGGBB PICTURE: the pixel has that colour, each channel within
# 3 (SDL 1.2 on SDL 2 blends a level off here and there).
e2e_pixel() {
  local h i d
  h=$(convert "$4" -format "%[hex:p{$1,$2}]" info: 2>/dev/null | cut -c1-6)
  [ ${#h} = 6 ] || return 1
  for i in 0 2 4; do
    d=$((16#${h:i:2} - 16#${3:i:2}))
    [ "${d#-}" -le 3 ] || return 1
  done
}
# The window shows the same picture as at the previous call (the first call
# after e2e_stable_debut compares with the picture taken there).
e2e_stable_debut() { e2e_capture "$work/stable.png"; }
e2e_stable() {
  e2e_capture "$work/stable2.png"
  local ecart
  ecart=$(compare -metric AE "$work/stable.png" "$work/stable2.png" null: 2>&1 | cut -d' ' -f1)
  mv "$work/stable2.png" "$work/stable.png"
  [ "$ecart" = 0 ]
}
# The player choice before a run has faded in (the white of its confirm
# button, the blue of its information button) and its neighbours have slid
# out: it takes keys.
e2e_choix_vu() { e2e_couleur_en 624 14 FFFFFF && e2e_couleur_en 30 428 4784E2; }
e2e_choix_pret() {
  e2e_attendre "player choice" e2e_choix_vu && e2e_stable_debut &&
    e2e_attendre "player choice: the neighbours slid out" e2e_stable
}

# e2e_avancer: goes on from the screen that waits: Return, after typing a
# name on the identification screen (its pink name field), which a first
# start opens for the first player.
e2e_avancer() {
  if e2e_couleur_en 380 145 FA9CDD; then xdotool key --delay 60 a n n a; fi
  xdotool key Return
}

e2e_bilan() {
  echo "$e2e_echecs failed"
  [ "$e2e_echecs" = 0 ]
}

# Screens. The window of a first start stands at (194, 170) on the virtual
# screen (no window manager); the keyboard goes to the window under the
# pointer.
E2E_WX=194
E2E_WY=170
e2e_capture() { import -window root -crop 640x480+$E2E_WX+$E2E_WY +repage "$1" 2>/dev/null; }
e2e_ecart() { compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1; }
# A screen waiting for input: two captures alike, not dark (a fade or the
# pause after one is over), and not the screen that was waiting before.
# With E2E_ATTENTE=1 (a game that preloads the input shim) the game must also
# be blocked waiting for an event, so that a still moment of an animation (a
# menu entry shaking as it is chosen) is not taken for the next screen.
e2e_bloque() { [ "${E2E_ATTENTE:-0}" != 1 ] || [ -e "$work/signaux/attente" ]; }
e2e_pose_prise() {
  e2e_bloque || { rm -f "$work/pose_avant.png"; return 1; }
  e2e_capture "$work/pose.png" || return 1
  e2e_bloque || { rm -f "$work/pose_avant.png"; return 1; }
  local pret=1
  if [ -e "$work/pose_avant.png" ] && [ "$(e2e_ecart "$work/pose.png" "$work/pose_avant.png")" = 0 ]; then
    local clarte
    clarte=$(identify -format '%[fx:int(mean*255)]' "$work/pose.png" 2>/dev/null)
    if [ "${clarte:-0}" -ge 25 ] &&
      { [ ! -e "$work/pose_derniere.png" ] || [ "$(e2e_ecart "$work/pose.png" "$work/pose_derniere.png")" != 0 ]; }; then
      pret=0
    fi
  fi
  cp "$work/pose.png" "$work/pose_avant.png"
  return $pret
}
# e2e_ecran DESCRIPTION NAME: waits for the next screen waiting for input
# and keeps its picture as $sortie/NAME.png. Keys are only pressed on a
# screen that waits: a fade-in throws away what came during it.
e2e_ecran() {
  rm -f "$work/pose_avant.png"
  e2e_attendre "$1" e2e_pose_prise || return 1
  cp "$work/pose.png" "$work/pose_derniere.png"
  cp "$work/pose.png" "$sortie/$2.png"
}
# e2e_ecran_si DESCRIPTION NAME TEST...: the same, for the screen on which
# the command TEST (given the capture) also succeeds.
e2e_pose_si() { e2e_pose_prise && "$@" "$work/pose.png"; }
e2e_ecran_si() {
  local quoi=$1 nom=$2
  shift 2
  rm -f "$work/pose_avant.png" "$work/pose_derniere.png"
  e2e_attendre "$quoi" e2e_pose_si "$@" || return 1
  cp "$work/pose.png" "$work/pose_derniere.png"
  cp "$work/pose.png" "$sortie/$nom.png"
}
# e2e_vers_menu: from a first start to the main menu, going on from each
# screen that waits on the way (the welcome, the identification, the users
# screen).
e2e_vers_menu() {
  # Still pictures of the start-up (the logo, the progress bar on a loaded
  # machine) count as screens too: Return there does no harm.
  local i
  for i in $(seq 1 20); do
    rm -f "$work/pose_avant.png"
    e2e_attendre "a screen on the way to the main menu" e2e_pose_prise || return 1
    cp "$work/pose.png" "$work/pose_derniere.png"
    [ -n "${sortie:-}" ] && cp "$work/pose.png" "$sortie/vers_menu_$i.png"
    e2e_menu "$work/pose.png" && return 0
    e2e_avancer
  done
  echec "the main menu not reached"
  return 1
}
# e2e_vers_jeu "X Y": goes on with Return from every screen that waits on
# the way into a level (the player choice, the level introduction, the
# tutorial's pages) until the level cycle puts the pointer at X Y, just
# before its play loop starts.
e2e_vers_jeu_pas() {
  if [ -e "$work/signaux/attente" ]; then
    # With the shim preloaded: a screen waits (the tutorial's pages come
    # after the pointer is in place).
    # Still and not the page answered last (the tutorial's pages are dark
    # outside their spotlight: no brightness rule here).
    e2e_capture "$work/pose.png" || return 1
    if [ -e "$work/pose_avant.png" ] && [ "$(e2e_ecart "$work/pose.png" "$work/pose_avant.png")" = 0 ] &&
      [ -e "$work/signaux/attente" ] &&
      { [ ! -e "$work/pose_derniere.png" ] || [ "$(e2e_ecart "$work/pose.png" "$work/pose_derniere.png")" != 0 ]; }; then
      cp "$work/pose.png" "$work/pose_derniere.png"
      xdotool key Return
    fi
    cp "$work/pose.png" "$work/pose_avant.png"
    return 1
  fi
  e2e_souris_en "$1" && return 0
  if [ ! -e "$work/signaux/attente" ] && e2e_pose_prise; then
    cp "$work/pose.png" "$work/pose_derniere.png"
    xdotool key Return
  fi
  return 1
}
e2e_vers_jeu() {
  rm -f "$work/pose_avant.png"
  e2e_attendre "level playing" e2e_vers_jeu_pas "$1"
}
# e2e_boutons_coin PICTURE: the white of the go-on button in the top right
# corner (the level introduction, the end of level, the player choice; not
# the play screen or the main menu).
e2e_boutons_coin() { e2e_pixel 624 14 FFFFFF "$1"; }
# e2e_meme_zone REFERENCE GEOMETRY PICTURE: the two pictures alike there.
e2e_meme_zone() { [ "$(compare -metric AE -extract "$2" "$1" "$3" null: 2>&1 | cut -d' ' -f1)" = 0 ]; }
# e2e_couleur_dans COLOUR GEOMETRY MINIMUM PICTURE: at least MINIMUM pixels
# of that colour (within 3%) in the region.
e2e_couleur_dans() {
  local n
  n=$(convert "$4" -crop "$2" +repage -fuzz 3% -fill black +opaque "$1" -fill white -opaque "$1" \
    -format '%[fx:int(mean*w*h)]' info: 2>/dev/null)
  [ "${n:-0}" -ge "$3" ]
}
# The main menu waiting for input with Play highlighted in yellow.
e2e_menu() { e2e_couleur_dans '#F4EC1F' 290x50+250+50 200 "$1"; }
e2e_clarte() { identify -format '%[fx:int(mean*255)]' "$1" 2>/dev/null; }
# e2e_touche KEY DESCRIPTION NAME: a key, then the screen it leads to.
e2e_touche() {
  xdotool key "$1"
  e2e_ecran "$2" "$3"
}
