#!/usr/bin/env bash
# Builds and tests everything against Debian's sdl12-compat (the SDL 1.2 on
# top of SDL 2 that newer distributions ship) instead of classic SDL 1.2:
# swaps the packages, runs ./test from a fresh configuration, and swaps back
# whatever happens. It changes the machine's packages while it runs: use a
# machine (or a root made by tools/debian-root.sh) where nothing else builds
# meanwhile. Run by hand, as root; extra arguments go to ./test.
set -uo pipefail
cd "$(dirname "$0")/.."
[ "$(id -u)" = 0 ] || { echo "sdl12compat: run as root (it swaps packages)" >&2; exit 1; }
. tools/deps.sh
verbolix_install_packages || exit 1
export DEBIAN_FRONTEND=noninteractive
back() {
  echo "== back to classic SDL 1.2"
  apt-get install -y -qq libsdl1.2-dev libsdl1.2debian >/dev/null
  rm -f build-test/CMakeCache.txt
  dpkg-query -W libsdl1.2debian libsdl1.2-dev
}
trap back EXIT
echo "== swapping in sdl12-compat"
apt-get install -y -qq libsdl1.2-compat-dev libsdl1.2-compat-shim >/dev/null || exit 1
dpkg-query -W libsdl1.2-compat libsdl1.2-compat-shim libsdl1.2-compat-dev
# A configuration made with the other SDL must not be reused.
rm -f build-test/CMakeCache.txt
./test "$@"
status=$?
echo "== the SDL 1.2 the programs ran with:"
for p in build-test/data/Game build-test/data/Prefs; do
  lib=$(ldd "$p" 2>/dev/null | grep -o '/[^ ]*libSDL-1\.2[^ ]*' | head -1)
  [ -n "$lib" ] && echo "$p: $lib, from $(dpkg -S "$(readlink -f "$lib")" 2>/dev/null | cut -d: -f1)"
done
echo "== ./test with sdl12-compat: exit status $status"
exit $status
