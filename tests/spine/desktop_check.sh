#!/usr/bin/env bash
# Starts the real Game on virtual screens of several sizes and checks what it
# prints and its exit status. Usage: desktop_check.sh GAME DATA_DIR
set -u
game=$1
data=$2
# A data directory with the fonts only; starts that fail must write nothing
# in it. Starts that open the window run the whole start-up and shutdown, which
# saves the setup, preferences and score tables: they get a directory each.
workdir() {
  local d
  d=$(mktemp -d)
  ln -s "$data/polices" "$d/polices"
  mkdir -p "$d/public" "$d/texte"
  echo "$d"
}
work=$(workdir)
export ASAN_OPTIONS=detect_leaks=0 LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy
failures=0

. "$(dirname "$0")/../../tools/xvfb.sh"
start_x() { # width height [Xvfb options]
  verbolix_start_xvfb "$1x$2x24" "${@:3}" && xpid=$VERBOLIX_XVFB_PID
}

# Runs Game in the work folder (or the one given): sets out and status.
run_game() {
  out=$(cd "${1:-$work}" && "$game" 2>/dev/null)
  status=$?
}

check() { # width height expected-status expected-output-fragment
  start_x "$1" "$2" || { echo "cannot start Xvfb"; exit 1; }
  run_game
  kill "$xpid"; wait "$xpid" 2>/dev/null; xpid=
  if [ "$status" != "$3" ] || ! grep -qF -- "$4" <<<"$out"; then
    echo "FAIL $1x$2: status $status (want $3), output:"; echo "$out"
    failures=$((failures + 1))
  else
    echo "ok   $1x$2: status $status"
  fi
}

too_small="Quillworks :) /  Error : [Verbolix] Desktop size is not big enough.
[Verbolix] ==> Update Workbench size by using ScreenMode Prefs or switch to screen mode by using setup program "
at_least="Quillworks :) /  Error : [Verbolix] Desktop size must be at least 800x600 pixels

[Verbolix] ==> Update Workbench size by using ScreenMode Prefs or switch to screen mode by using setup program "
check 1024 400 9 "$too_small"
check 700 500 9 "$at_least"
# A window that opens makes the start-up print nothing, even with no pack,
# picture or sound in the data directory (the screens and the level that
# follow report their missing files themselves).
opened() { # width height
  local d
  d=$(workdir)
  start_x "$1" "$2" || { echo "cannot start Xvfb"; exit 1; }
  # Without pictures the player choice shows nothing but still waits for a
  # key: Escape (with the pointer on the window, where the keys go) until the
  # game has left it and shut down.
  (cd "$d" && exec "$game" >"$d/sortie.txt" 2>/dev/null) &
  local g=$!
  while kill -0 "$g" 2>/dev/null; do
    xdotool mousemove 514 300 key Escape 2>/dev/null
    sleep 0.2
  done
  wait "$g"
  status=$?
  out=$(cat "$d/sortie.txt")
  kill "$xpid"; wait "$xpid" 2>/dev/null; xpid=
  rm -rf "$d"
  if [ "$status" != 0 ] || grep -q "\[Verbolix\]" <<<"$out"; then
    echo "FAIL $1x$2: status $status (want 0), output:"; echo "$out"
    failures=$((failures + 1))
  else
    echo "ok   $1x$2: status 0, nothing printed by the start-up"
  fi
}
opened 1024 500
# Without OpenGL in the X server the window cannot open: a message, status 0.
start_x 1024 768 -extension GLX; run_game; kill "$xpid"; wait "$xpid" 2>/dev/null; xpid=
if [ "$status" != 0 ] || [ "$out" != "Quillworks :) /  Error : [Verbolix] can't open main screen/window
 " ]; then
  echo "FAIL no GLX: status $status, output: $out"; failures=$((failures + 1))
fi
# Nothing is written by a start that fails.
[ -z "$(find "$work" -type f)" ] || { echo "FAIL: files written: $(find "$work" -type f)"; failures=$((failures + 1)); }
rm -rf "$work"
echo "$((5 - failures)) passed, $failures failed"
[ "$failures" = 0 ]
