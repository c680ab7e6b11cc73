#!/bin/sh
# verbolix: starts the game for the user who runs it.
#
# The installed game is read-only: its programs in @PROGRAMS@ and its data in
# @DATA@, both found beside this command's own prefix. The programs read and
# write everything relative to their working directory, so each user gets a
# game folder of their own, $XDG_DATA_HOME/verbolix (~/.local/share/verbolix
# by default): real folders where the game writes (the top, texte/, public/)
# holding the user's saves, and symbolic links to the installed programs and
# data for everything else. The links are remade whenever the installed data
# changes (a new version, another prefix); the saves are never touched.
# Nothing is ever written under the prefix. See docs/install.md.
set -u

# Layout of the game folder this command makes; a folder made by a newer
# command (a higher number) is left alone.
LAYOUT=1

say() {
  # One line on the error output, and in a dialog when there is no terminal
  # to read it (the desktop menu starts this command). The dialog stays on
  # its own; this command does not wait for it.
  printf 'verbolix: %s\n' "$1" >&2
  if [ ! -t 2 ] && [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    if command -v zenity >/dev/null 2>&1; then
      zenity --error --title=Verbolix --text="$1" >/dev/null 2>&1 &
    elif command -v kdialog >/dev/null 2>&1; then
      kdialog --title Verbolix --error "$1" >/dev/null 2>&1 &
    elif command -v xmessage >/dev/null 2>&1; then
      xmessage -center "Verbolix: $1" >/dev/null 2>&1 &
    fi
  fi
}

fail() {
  say "$1"
  exit 1
}

self=$(readlink -f -- "$0") || fail "cannot find where this command is installed"
prefix=$(dirname -- "$(dirname -- "$self")")
programs="$prefix/@PROGRAMS@"
data="$prefix/@DATA@"
[ -x "$programs/setup" ] && [ -x "$programs/Game" ] && [ -d "$data/texte" ] ||
  fail "the game is not completely installed (looked for $programs/setup, $programs/Game and $data/texte)"

# XDG: a relative or empty XDG_DATA_HOME is ignored.
base=${XDG_DATA_HOME:-}
case "$base" in
/*) ;;
*)
  [ -n "${HOME:-}" ] || fail "HOME is not set, so there is no place for the game folder"
  base="$HOME/.local/share"
  ;;
esac
folder="$base/verbolix"
stamp="$folder/.installed"

# Where a path lies: under one of the installed folders (ours to remake)?
ours() {
  case "$1" in
  "$data"/* | "$programs"/*) return 0 ;;
  esac
  [ -n "$olddata" ] && case "$1" in "$olddata"/*) return 0 ;; esac
  [ -n "$oldprograms" ] && case "$1" in "$oldprograms"/*) return 0 ;; esac
  return 1
}

# A link from the game folder to an installed file. What stands in its way
# is kept: our own old links are replaced, anything else (a copy left by an
# older install, a file of the user's) is moved into .previous/.
link() { # target, path in the game folder
  if [ -L "$folder/$2" ]; then
    [ "$(readlink -- "$folder/$2")" = "$1" ] && return 0
    rm -f -- "$folder/$2" || return 1
  elif [ -e "$folder/$2" ]; then
    mkdir -p -- "$folder/.previous/$(dirname -- "$2")" &&
      mv -- "$folder/$2" "$folder/.previous/$2.$(date +%Y%m%d%H%M%S)" || return 1
  fi
  ln -s -- "$1" "$folder/$2"
}

refresh() {
  # Links of an older install (another prefix, files since removed) go; the
  # user's own files and links stay.
  for dir in "$folder" "$folder/texte" "$folder/public"; do
    [ -d "$dir" ] || continue
    for entry in "$dir"/* "$dir"/.[!.]*; do
      [ -L "$entry" ] || continue
      target=$(readlink -- "$entry")
      if ours "$target" || [ ! -e "$entry" ]; then
        rm -f -- "$entry" || return 1
      fi
    done
  done
  mkdir -p -- "$folder/texte" "$folder/public" || return 1
  for name in Game setup Prefs; do
    [ -e "$programs/$name" ] || continue
    link "$programs/$name" "$name" || return 1
  done
  for entry in "$data"/* "$data"/.[!.]*; do
    [ -e "$entry" ] || continue
    name=${entry##*/}
    case "$name" in
    texte | public)
      # Written into by the game: real folders, their installed files linked
      # one by one.
      for inner in "$entry"/* "$entry"/.[!.]*; do
        [ -e "$inner" ] || continue
        link "$inner" "$name/${inner##*/}" || return 1
      done
      ;;
    *) link "$entry" "$name" || return 1 ;;
    esac
  done
}

# What the links depend on: the layout, the two installed folders and the
# list of installed data files (their contents are reached through the links).
wanted=$(printf '%s\n%s\n%s\n' "$LAYOUT" "$data" "$programs"
  cd "$data" && find . -print | LC_ALL=C sort | cksum)

if ! [ -d "$folder" ]; then
  err=$(mkdir -p -- "$folder" 2>&1) || fail "cannot create the game folder $folder (${err##*: })"
fi
[ -w "$folder" ] && [ -x "$folder" ] || fail "the game folder $folder is not writable"

olddata=""
oldprograms=""
if [ -f "$stamp" ]; then
  oldlayout=$(sed -n 1p "$stamp")
  olddata=$(sed -n 2p "$stamp")
  oldprograms=$(sed -n 3p "$stamp")
  case "$oldlayout" in
  '' | *[!0-9]*) ;;
  *)
    [ "$oldlayout" -le "$LAYOUT" ] ||
      fail "the game folder $folder was made by a newer Verbolix; start that version, or move the folder away"
    ;;
  esac
fi

if [ "$(cat -- "$stamp" 2>/dev/null)" != "$wanted" ]; then
  refresh || fail "cannot set up the game folder $folder (is the disk full?)"
  printf '%s\n' "$wanted" >"$stamp.tmp" && mv -f -- "$stamp.tmp" "$stamp" ||
    fail "cannot write $stamp (is the disk full?)"
fi

cd -- "$folder" || fail "cannot enter the game folder $folder"
exec ./setup
