#!/usr/bin/env bash
# Soak: the real Game on its own virtual screen, played with random input for
# a given time: keys (arrows, Return, Escape, Space, letters, digits, the F
# and S toggles), clicks anywhere in the window, and joystick-like bursts of
# held directions. Whatever screen the game shows gets the input, so levels
# restart and every screen the keys lead to is visited; when the game quits
# it is started again. Reports every crash (a signal, a sanitizer report or
# a non-zero status) and the resident memory of each run, sampled all along.
#
# usage: tools/soak.sh GAME DATA_DIR SECONDS [OUTPUT_DIR]
#   The data directory is copied first (a first start: no saves). OUTPUT_DIR
#   (default: a temporary folder) keeps the log of each run that crashed,
#   rss.tsv (seconds, run, RSS in kB) and the summary.
# Exit status 0 when no run crashed.
set -u
game=$(readlink -f "$1")
data=$2
duree=$3
sortie=${4:-$(mktemp -d)}
ici=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$sortie"
travail=$(mktemp -d)
gpid=0
cp -r "$data/." "$travail/data"
rm -f "$travail/data/public/Verbolix.setup" "$travail/data/texte/Verbolix.prefs" \
  "$travail/data/texte/scores_niveaux.txt" "$travail/data/texte/scores_temps.txt"

. "$ici/xvfb.sh"
verbolix_start_xvfb 1024x768x24 || exit 1
# After the server's own trap, which this one replaces.
trap 'kill -9 "$gpid" 2>/dev/null; kill "$VERBOLIX_XVFB_PID" 2>/dev/null; rm -rf "$travail"' EXIT
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy
# A sanitized game: no leak report at each exit, a small quarantine so that
# the freed memory it holds back does not read as growth.
export ASAN_OPTIONS="detect_leaks=0:quarantine_size_mb=16:halt_on_error=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

runs=0
crashes=0
debut=$SECONDS
: >"$sortie/rss.tsv"
demarrer() {
  runs=$((runs + 1))
  (cd "$travail/data" && exec "$game") >"$travail/out.$runs" 2>"$travail/err.$runs" &
  gpid=$!
  rundebut=$SECONDS
  rsspremier=""
}
# The window of a first start stands at (194, 170), 640 x 480 (no window
# manager: the keyboard goes to the window under the pointer). A window that
# moved (a saved position) is found by the game's pid.
fenetre() {
  local id g
  id=$(xdotool search --pid "$gpid" 2>/dev/null | tail -1)
  [ -n "$id" ] && g=$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)
  WX=$(sed -n 's/^X=//p' <<<"${g:-}")
  WY=$(sed -n 's/^Y=//p' <<<"${g:-}")
  WX=${WX:-194}
  WY=${WY:-170}
}
touches=(Left Right Up Down Left Right Up Down Return Return space Escape a e i o u s t r n 1 2 3 F S p Tab BackSpace)
hasard() {
  local r=$((RANDOM % 100))
  if [ $r -lt 55 ]; then
    xdotool key --delay 30 "${touches[RANDOM % ${#touches[@]}]}" 2>/dev/null
  elif [ $r -lt 75 ]; then
    xdotool mousemove $((WX + RANDOM % 640)) $((WY + RANDOM % 480)) click $((RANDOM % 3 == 0 ? 3 : 1)) 2>/dev/null
  elif [ $r -lt 97 ]; then
    # Joystick-like: a direction held for a while, sometimes two at once.
    local a=${touches[RANDOM % 4]} b=${touches[RANDOM % 4]}
    xdotool keydown "$a" 2>/dev/null
    [ $((RANDOM % 3)) = 0 ] && xdotool keydown "$b" 2>/dev/null
    sleep "0.$((RANDOM % 9 + 1))"
    xdotool keyup "$a" "$b" 2>/dev/null
  else
    # Quit from wherever it is: Escape, Escape, Return.
    xdotool key --delay 200 Escape Escape Return 2>/dev/null
  fi
}
fini() {
  local status=$1 n=$runs crash=0
  grep -qE "ERROR: AddressSanitizer|runtime error:|LeakSanitizer|Segmentation|Aborted" "$travail/err.$n" && crash=1
  [ "$status" -ne 0 ] && crash=1
  if [ "$crash" = 1 ]; then
    crashes=$((crashes + 1))
    cp "$travail/err.$n" "$sortie/crash-$n.err"
    cp "$travail/out.$n" "$sortie/crash-$n.out"
    echo "run $n: status $status after $((SECONDS - rundebut)) s (crash: $sortie/crash-$n.err)"
  fi
}

demarrer
dernierrss=0
while [ $((SECONDS - debut)) -lt "$duree" ]; do
  if ! kill -0 "$gpid" 2>/dev/null; then
    wait "$gpid"
    fini $?
    demarrer
    continue
  fi
  if [ $((SECONDS - dernierrss)) -ge 5 ]; then
    dernierrss=$SECONDS
    rss=$(sed -n 's/^VmRSS:[[:space:]]*\([0-9]*\).*/\1/p' "/proc/$gpid/status" 2>/dev/null)
    if [ -n "$rss" ]; then
      printf '%s\t%s\t%s\n' $((SECONDS - debut)) "$runs" "$rss" >>"$sortie/rss.tsv"
    fi
    fenetre
    xdotool mousemove $((WX + 320)) $((WY + 240)) 2>/dev/null
  fi
  hasard
done
# The last run is ended by the soak, not by itself: asked to quit, then
# killed if it has not within 20 s (a screen may not be listening).
kill "$gpid" 2>/dev/null
for _ in $(seq 200); do kill -0 "$gpid" 2>/dev/null || break; sleep 0.1; done
kill -9 "$gpid" 2>/dev/null
wait "$gpid" 2>/dev/null

# Memory: of the runs that lasted, the RSS a minute in and at their end; the
# longest run's growth is the figure that matters.
python3 - "$sortie/rss.tsv" "$duree" "$runs" "$crashes" <<'PY' | tee "$sortie/summary.txt"
import collections, sys
rows = [tuple(map(int, l.split())) for l in open(sys.argv[1]) if l.strip()]
runs = collections.OrderedDict()
for t, r, k in rows:
    runs.setdefault(r, []).append((t, k))
print(f"soak of {sys.argv[2]} s: {sys.argv[3]} runs of the game, {sys.argv[4]} crashes")
if rows:
    print(f"RSS over the whole soak: first sample {rows[0][2]} kB, last {rows[-1][2]} kB, max {max(k for _, _, k in rows)} kB")
longues = sorted(((s[-1][0] - s[0][0], r, s) for r, s in runs.items()), reverse=True)
for duree, r, s in longues[:5]:
    apres = [k for t, k in s if t - s[0][0] >= 60] or [s[0][1]]
    print(f"run {r}: {duree} s sampled, RSS after its first minute {apres[0]} kB, at its end {s[-1][1]} kB, max {max(k for _, k in s)} kB")
PY
[ "$crashes" = 0 ]
