#!/usr/bin/env bash
# The installed game as a user meets it. `cmake --install` into a temporary
# prefix; the desktop file and the AppStream metainfo pass their validators;
# the prefix is then made read-only and the installed `verbolix` command is
# run by a user who is not root (nobody, when the test runs as root), with a
# fresh HOME, on its own virtual screen: it makes the user's game folder,
# the launcher asks for the language and saves there, the play button
# starts the game, level 1 starts, Escape leaves it and the game ends and
# saves its score tables there. The prefix must be exactly as before. Then
# the bad cases: a new installed data version reaches the folder without
# touching a save, an older install's leftovers are kept aside, an
# unwritable home and a folder of a newer layout are told in one line.
# Usage: install_test.sh BUILD_DIR SOURCE_DIR SCRAMBLE OUTPUT_DIR
set -u
build=$1
source=$2
scramble=$3
sortie=$4
failures=0
# The waits and the screen answers the game tests share.
. "$source/tests/e2e.sh"
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

work=$(mktemp -d)
chmod 755 "$work"
cleanup() {
  [ -n "${upid:-}" ] && stop
  chmod -R u+w "$work" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
prefix=$work/prefix
mkdir -p "$sortie"
rm -f "$sortie"/*.png

# ---------------------------------------------------------------- install
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || {
  cat "$work/install.log"
  echo "1 failed"
  exit 1
}
id=$(basename "$prefix"/share/applications/*.desktop .desktop)
desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop file"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" || fail "metainfo"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$prefix/share/metainfo/$id.metainfo.xml" ||
  fail "metainfo does not launch $id.desktop"
for s in 16 24 32 48 64 128 256; do
  f="$prefix/share/icons/hicolor/${s}x${s}/apps/$id.png"
  [ "$(identify -format '%wx%h' "$f" 2>/dev/null)" = "${s}x${s}" ] || fail "icon $f"
done
[ -x "$prefix/bin/verbolix" ] || fail "no bin/verbolix"
for p in Game setup Prefs; do [ -x "$prefix/lib/verbolix/$p" ] || fail "no lib/verbolix/$p"; done
data=$prefix/share/verbolix
for f in texte/vblx_accueil1.html texte/prefs_prog.msg texte/verbx.msg Verbolix.theme images/setup.png; do
  [ -f "$data/$f" ] || fail "data file $f not installed"
done
# No save and no program in the installed data.
left=$(cd "$data" && find . -name 'Verbolix.setup*' -o -name 'Verbolix.prefs' -o -name 'scores_*.txt' \
  -o -name 'player*.png' -o -name '*.tmp' -o -name Game -o -name setup -o -name Prefs)
[ -z "$left" ] || fail "installed data holds $left"

# ---------------------------------------------------------------- a user
if [ "$(id -u)" = 0 ]; then
  runas() { setpriv --reuid=65534 --regid=65534 --clear-groups -- "$@"; }
  owner=65534:65534
  uid=65534
else
  runas() { "$@"; }
  owner=""
  uid=$(id -u)
fi
home=$work/home
mkdir -p "$home"
[ -n "$owner" ] && chown "$owner" "$home"
game=$home/.local/share/verbolix

chmod -R a-w "$prefix"
inventaire() { (cd "$prefix" && find . -printf '%p %y %s %m %T@ %l\n' | LC_ALL=C sort); }
inventaire >"$work/before"

. "$source/tools/xvfb.sh"
verbolix_start_xvfb 1024x768x24 || exit 1
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0
user() {
  runas env -i HOME="$home" DISPLAY="$DISPLAY" PATH=/usr/bin:/bin LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy \
    ASAN_OPTIONS=detect_leaks=0 "$@"
}
# Waits poll for a state; they give up only after LIMITE seconds, a bound for
# a program that hangs, far above what a loaded machine needs.
LIMITE=300
window() { # title regexp, seconds: the window id once it shows
  local debut=$SECONDS w
  while [ $((SECONDS - debut)) -lt "$2" ]; do
    w=$(xdotool search --name "$1" 2>/dev/null | head -1)
    [ -n "$w" ] && {
      echo "$w"
      return 0
    }
    kill -0 "$upid" 2>/dev/null || return 1
    sleep 0.2
  done
  return 1
}
keys() { # window, keys
  xdotool windowfocus --sync "$1" 2>/dev/null
  sleep 0.2
  xdotool key --delay 100 ${@:2}
}
shot() { import -window root "$sortie/$1.png" 2>/dev/null; }
# The processes the user's verbolix started (the launcher is verbolix itself,
# which execs it), and among them the game.
kids() {
  local p
  for p in $(ps -o pid= --ppid "$1" 2>/dev/null); do
    echo "$p"
    kids "$p"
  done
}
gamepid() {
  local p
  for p in $(kids "$upid"); do [ "$(ps -o comm= -p "$p" 2>/dev/null)" = Game ] && echo "$p"; done
}
stop() { # ends the user's verbolix and what it started, and waits for all
  local k p debut=$SECONDS
  k=$(kids "$upid")
  kill "$upid" $k 2>/dev/null
  wait "$upid" 2>/dev/null
  for p in $k; do
    while kill -0 "$p" 2>/dev/null && [ $((SECONDS - debut)) -lt 60 ]; do sleep 0.2; done
  done
  upid=""
}

# The game's first window stands at (194, 170) (no window manager).
WX=194
WY=170
xdotool mousemove $((WX + 106)) $((WY + 130))

user "$prefix/bin/verbolix" >"$work/user.out" 2>&1 &
upid=$!
if question=$(window '^Verbolix$' "$LIMITE"); then
  shot install-language
  keys "$question" Down Return # English
  if frame=$(window '^Verbolix 1\.0$' "$LIMITE"); then
    sleep 0.5
    shot install-launcher
    [ -f "$game/public/Verbolix.setup" ] && [ -f "$game/texte/Verbolix.prefs" ] ||
      fail "the launcher did not save into $game"
    [ "$("$scramble" prefs "$game/texte/Verbolix.prefs" - | head -1 | cut -d' ' -f1)" = 1 ] ||
      fail "language 1 not saved"
    keys "$frame" Tab Return # play
    # The launcher's window holds the keyboard focus; without it (and without
    # a window manager) the keys go to the window under the pointer, the
    # game's.
    xdotool windowunmap --sync "$frame" 2>/dev/null
    debut=$SECONDS
    gpid=""
    while [ -z "$gpid" ] && [ $((SECONDS - debut)) -lt "$LIMITE" ]; do
      gpid=$(gamepid)
      sleep 0.2
    done
    # A first start: the welcome, the identification (a name typed), the
    # users screen, then the main menu, whose Escape ends the game.
    e2e_debut=$SECONDS
    if [ -n "$gpid" ] && e2e_vers_menu; then
      echo "main menu after $((SECONDS - debut)) s"
      shot install-menu
      xdotool key Escape
      debut=$SECONDS
      while [ -n "$(gamepid)" ]; do
        [ $((SECONDS - debut)) -lt "$LIMITE" ] || {
          fail "the game did not end"
          shot install-game-left
          break
        }
        sleep 0.5
      done
      for f in texte/scores_niveaux.txt texte/scores_temps.txt; do
        [ -f "$game/$f" ] && [ ! -L "$game/$f" ] || fail "the game did not save $f in $game"
      done
    else
      fail "the game's main menu not reached"
    fi
  else
    fail "no launcher window"
  fi
else
  fail "no language question"
fi
stop
if grep -q "Error" "$work/user.out"; then
  fail "error lines:"
  cat "$work/user.out"
fi

# The folder: the programs and the data linked from the prefix, the saves
# real files of the user's.
for f in Game setup Prefs blocs sons texte/verbx.msg public/avatars; do
  case "$(readlink "$game/$f")" in
  "$prefix"/*) ;;
  *) fail "$f is not a link into the prefix: $(ls -ld "$game/$f" 2>&1)" ;;
  esac
done
[ -d "$game/texte" ] && [ ! -L "$game/texte" ] || fail "texte/ is not a folder of the user's"
inventaire >"$work/after"
cmp -s "$work/before" "$work/after" || {
  fail "the prefix changed:"
  diff "$work/before" "$work/after" | head
}

# ---------------------------------------------------------------- bad cases
# Runs verbolix until the launcher's window shows (then closes it), or until
# it ends by itself; prints its status ("window" for the former).
once() {
  user "$@" >"$work/once.out" 2>&1 &
  upid=$!
  if window '^Verbolix 1\.0$' "$LIMITE" >/dev/null; then
    stop
    echo window
  else
    wait "$upid"
    echo $?
    upid=""
  fi
}
sommes() { (cd "$game" && find . -type f ! -name .installed -exec md5sum {} + | LC_ALL=C sort); }

# A new installed data version: a file added, one removed; an older
# install's copy of a data file and a link into a prefix that is gone.
chmod -R u+w "$prefix"
echo "new" >"$data/texte/nouveau.msg"
rm "$data/texte/vblx_intro5.html"
chmod -R a-w "$prefix"
runas cp "$data/texte/verbx.msg" "$game/texte/verbx.msg.copy"
rm -f "$game/texte/menu_principal.msg"
runas cp "$data/texte/menu_principal.msg" "$game/texte/menu_principal.msg"
echo "mine" | runas tee "$game/texte/notes.txt" >/dev/null
rm -f "$game/decors"
runas ln -s /gone/share/verbolix/decors "$game/decors"
sommes >"$work/saves-before"
[ "$(once "$prefix/bin/verbolix")" = window ] || fail "no launcher after a data update: $(cat "$work/once.out")"
[ "$(readlink "$game/texte/nouveau.msg")" = "$data/texte/nouveau.msg" ] || fail "new data file not linked"
[ ! -e "$game/texte/vblx_intro5.html" ] && [ ! -L "$game/texte/vblx_intro5.html" ] || fail "removed data file still linked"
[ "$(readlink "$game/decors")" = "$data/decors" ] || fail "link into a gone prefix not remade"
[ "$(readlink "$game/texte/menu_principal.msg")" = "$data/texte/menu_principal.msg" ] || fail "old copy not replaced by a link"
ls "$game/.previous/texte/menu_principal.msg."* >/dev/null 2>&1 || fail "old copy not kept in .previous/"
sommes | grep -v '\.previous/' >"$work/saves-after"
grep -v 'menu_principal.msg$' "$work/saves-before" | cmp -s - "$work/saves-after" || {
  fail "a file of the user's changed:"
  diff "$work/saves-before" "$work/saves-after"
}

# A home where nothing can be made, and a folder of a newer layout: one line
# each, no window, nothing written.
ro=$work/readonly-home
mkdir -p "$ro"
chmod 555 "$ro"
msg=$(HOME=$ro runas env -i HOME="$ro" PATH=/usr/bin:/bin "$prefix/bin/verbolix" 2>&1)
st=$?
[ "$st" = 1 ] && [ "$(wc -l <<<"$msg")" = 1 ] && grep -q "^verbolix: cannot create the game folder $ro/.local/share/verbolix" <<<"$msg" ||
  fail "unwritable home: status $st, '$msg'"
chmod u+w "$game/.installed"
sed -i 1s/.*/99/ "$game/.installed"
sommes >"$work/saves-before"
[ "$(once "$prefix/bin/verbolix")" = 1 ] || fail "a newer folder was used"
grep -q "^verbolix: the game folder $game was made by a newer Verbolix" "$work/once.out" || fail "newer layout: $(cat "$work/once.out")"
sommes | cmp -s - "$work/saves-before" || fail "the newer folder was touched"

failures=$((failures + e2e_echecs))
echo "$failures failed"
[ "$failures" = 0 ]
