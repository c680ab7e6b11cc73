#!/usr/bin/env bash
# Runs a command as root inside a Debian 12 root folder, made with
# debootstrap (minbase) when it does not exist yet: a clean machine for the
# package check, or a throw-away one for checks that swap system packages
# without touching this machine's. Needs root, debootstrap and the network
# to Debian's mirror. Run by hand; not part of ./test.
# Usage: tools/debian-root.sh ROOT COMMAND [ARGS...]
set -euo pipefail
root=$1
shift
[ "$(id -u)" = 0 ] || { echo "debian-root: run as root" >&2; exit 1; }
if [ ! -x "$root/bin/sh" ]; then
  command -v debootstrap >/dev/null || { echo "debian-root: apt-get install debootstrap" >&2; exit 1; }
  debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian
  echo "deb http://deb.debian.org/debian bookworm main" >"$root/etc/apt/sources.list"
  echo "deb http://deb.debian.org/debian-security bookworm-security main" >>"$root/etc/apt/sources.list"
fi
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
mounts=(proc sys dev dev/pts dev/shm)
for m in "${mounts[@]}"; do
  mkdir -p "$root/$m"
  mount --bind "/$m" "$root/$m"
done
undo() {
  for ((k = ${#mounts[@]} - 1; k >= 0; k--)); do umount -l "$root/${mounts[k]}" 2>/dev/null || true; done
}
trap undo EXIT
chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin TERM=dumb LANG=C.UTF-8 "$@"
