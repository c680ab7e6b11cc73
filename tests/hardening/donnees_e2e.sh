#!/usr/bin/env bash
# Every file of the built data directory removed in turn, and every one cut
# to half its size in turn: the real Game still starts, reaches its first
# screen that waits for the player, and can be quit (Escape on every screen
# that waits), with status 0 and no sanitizer report.
#
# Start-up alone takes some fifteen seconds of fixed waits (logo, progress
# bar), so one run per file would take most of an hour. The files are dealt
# into groups instead (file i into group i mod GROUPS, so a group mixes
# folders and kinds), every file of a group damaged in the same run, and
# several runs go at once, each on a virtual screen of its own (the keys go
# to the only window there). A group that fails is run again one file at a
# time, so the failure names its file. A file whose absence stops the game
# before it reads another file of its group could hide that one's fault;
# dealing by index keeps such pairs rare, and a group that passes has at
# least shown the game starting and quitting without all of them.
#
# The shim (tests/mainloop/entrees_script.cpp) keeps signaux/attente while the
# game blocks waiting for an event: the first screen is a state, not a time.
#
# Usage: donnees_e2e.sh GAME SCRIPT_SHIM DATA_DIR SOURCE_DIR OUTPUT_DIR
#   DONNEES_GROUPES (default 12) groups per mode, DONNEES_PARALLELES (default 3)
#   runs at once.
set -u
game=$(readlink -f "$1")
shim=$(readlink -f "$2")
data=$(readlink -f "$3")
source=$(readlink -f "$4")
sortie=$5
groupes=${DONNEES_GROUPES:-12}
paralleles=${DONNEES_PARALLELES:-3}
limite=${E2E_LIMITE:-300}
mkdir -p "$sortie"
rm -rf "${sortie:?}"/*
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy LANG=C LC_ALL=C
export ASAN_OPTIONS="detect_leaks=0:verify_asan_link_order=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

# The data files: everything but the programs installed beside them.
mapfile -t fichiers < <(cd "$data" && find . -type f ! -name Game ! -name setup ! -name Prefs | sed 's|^\./||' | sort)
echo "${#fichiers[@]} data files, $groupes groups per mode, $paralleles runs at once"
[ "${#fichiers[@]}" -gt 0 ] || { echo "FAIL: no data files in $data"; exit 1; }

# essai NAME MODE FILE...: one run of the game on a data copy where every
# FILE is removed (MODE retire) or cut to half its size (MODE coupe).
# Prints one line; status 0 when the game reached its first waiting screen,
# was quit, ended with status 0 and printed no sanitizer report.
essai() {
  local nom=$1 mode=$2
  shift 2
  local w
  w=$(mktemp -d)
  cp -r "$data/." "$w/data"
  rm -f "$w/data/public/Verbolix.setup" "$w/data/texte/Verbolix.prefs" "$w/data/texte/scores_niveaux.txt" \
    "$w/data/texte/scores_temps.txt"
  mkdir -p "$w/signaux"
  local f
  for f in "$@"; do
    if [ "$mode" = retire ]; then
      rm -f "$w/data/$f"
    else
      truncate -s $(($(stat -c %s "$w/data/$f") / 2)) "$w/data/$f"
    fi
  done
  local debut=$SECONDS
  (cd "$w/data" && VERBOLIX_SIGNAUX=$w/signaux LD_PRELOAD=$shim exec "$game") >"$w/out.txt" 2>"$w/err.txt" &
  local gpid=$! vu=0 premier=0 raison=""
  # The window of a first start stands at (194, 170): the pointer over it
  # gives it the keyboard.
  xdotool mousemove 300 300 2>/dev/null
  while kill -0 "$gpid" 2>/dev/null; do
    if [ $((SECONDS - debut)) -gt "$limite" ]; then
      raison="still running after $limite s"
      kill -9 "$gpid" 2>/dev/null
      break
    fi
    if [ -e "$w/signaux/attente" ]; then
      [ "$vu" = 0 ] && premier=$((SECONDS - debut))
      vu=1
      xdotool mousemove 300 300 key Escape 2>/dev/null
      # The next screen, or the end.
      local t=0
      while [ -e "$w/signaux/attente" ] && kill -0 "$gpid" 2>/dev/null && [ $t -lt 20 ]; do
        sleep 0.1
        t=$((t + 1))
      done
    fi
    sleep 0.1
  done
  wait "$gpid"
  local status=$?
  [ -z "$raison" ] && [ "$vu" = 0 ] && raison="ended before its first waiting screen"
  [ -z "$raison" ] && [ "$status" != 0 ] && raison="status $status"
  grep -qE "ERROR: AddressSanitizer|runtime error:|Segmentation fault" "$w/err.txt" && raison="${raison:+$raison, }sanitizer report"
  if [ -n "$raison" ]; then
    echo "FAIL $nom ($mode: $*): $raison"
    cp "$w/out.txt" "$sortie/$nom.out"
    cp "$w/err.txt" "$sortie/$nom.err"
    rm -rf "$w"
    return 1
  fi
  echo "ok   $nom: first screen after ${premier} s, quit after $((SECONDS - debut)) s ($# files $mode)"
  rm -rf "$w"
  return 0
}

# A worker: its own virtual screen, then the runs given on its input, one
# per line "NAME MODE FILE...". Failed groups are written to $sortie/echecs.
travailleur() {
  . "$source/tools/xvfb.sh"
  verbolix_start_xvfb 1024x768x24 || exit 1
  local ligne
  while read -r ligne; do
    # shellcheck disable=SC2086
    essai $ligne || echo "$ligne" >>"$sortie/echecs"
  done
}

# The runs: for each mode, the groups; dealt round the workers.
plan=$(mktemp)
trap 'rm -f "$plan"' EXIT
for mode in retire coupe; do
  for ((g = 0; g < groupes; g++)); do
    ligne="$mode$g $mode"
    for ((i = g; i < ${#fichiers[@]}; i += groupes)); do ligne+=" ${fichiers[i]}"; done
    echo "$ligne"
  done
done >"$plan"
lancer() {
  local p=$1 k
  for ((k = 0; k < paralleles; k++)); do
    awk -v k=$k -v n="$paralleles" 'NR % n == k' "$p" | travailleur &
  done
  wait
}
lancer "$plan"

echecs=0
if [ -s "$sortie/echecs" ]; then
  # Each file of a failed group alone.
  seul=$(mktemp)
  while read -r nom mode reste; do
    for f in $reste; do echo "$(tr '/.' '__' <<<"$f")_$mode $mode $f"; done
  done <"$sortie/echecs" >"$seul"
  mv "$sortie/echecs" "$sortie/echecs_groupes"
  echo "again, one file at a time: $(wc -l <"$seul") runs"
  lancer "$seul"
  rm -f "$seul"
  [ -s "$sortie/echecs" ] && echecs=$(wc -l <"$sortie/echecs")
  # A group that failed while none of its files fails alone is a fault too
  # (two missing files together), reported as the group.
  [ "$echecs" = 0 ] && echecs=$(wc -l <"$sortie/echecs_groupes")
fi
echo "$echecs failed"
[ "$echecs" = 0 ]
