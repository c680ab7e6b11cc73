# Sourced by ./run and ./test: installs the Debian packages the build needs.
# xdg-utils: the launcher opens its pages with xdg-open; desktop-file-utils
# and appstream: the install test validates the desktop and metainfo files;
# x11-utils: xprop reads the UTF-8 window titles in the tests.
VERBOLIX_PACKAGES="cmake g++ pkg-config libsdl1.2-dev libsdl-image1.2-dev libsdl-ttf2.0-dev
libsdl-mixer1.2-dev libgl-dev libwxgtk3.2-dev libgtest-dev xvfb xauth libgl1-mesa-dri
fonts-dejavu-core python3 python3-pil python3-numpy vorbis-tools xdotool imagemagick
xdg-utils desktop-file-utils appstream procps x11-utils"

verbolix_missing_packages() {
  local p missing="" provided
  # A package that an installed one provides counts as there (sdl12-compat's
  # development package provides libsdl1.2-dev).
  provided=$(dpkg-query -W -f='${Status}|${Provides}\n' 2>/dev/null | sed -n 's/^install ok installed|//p' |
    tr ',' '\n' | sed -E 's/^ *//; s/ .*//')
  for p in $VERBOLIX_PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" && continue
    grep -qxF "$p" <<<"$provided" && continue
    missing="$missing $p"
  done
  echo "$missing"
}

verbolix_install_packages() {
  local missing
  missing=$(verbolix_missing_packages)
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" != 0 ]; then
    echo "Missing Debian packages. Install them with:" >&2
    echo "  sudo apt-get update && sudo apt-get install -y$missing" >&2
    return 1
  fi
  echo "Installing:$missing"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing
}
