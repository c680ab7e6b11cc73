#!/usr/bin/env bash
# Checks the Debian package on a clean Debian 12 root: installs it with
# apt-get (which must find every dependency by itself), then, on a virtual
# screen, runs `verbolix` as a user who is not root with a fresh HOME and
# waits for the launcher's language question, and shows its screenshot.
# Run by hand, as root: tools/deb-check.sh BUILD_DIR/verbolix_*.deb [ROOT]
# (ROOT: where the clean root is made, /var/tmp/verbolix-deb-root by
# default; removed first).
set -euo pipefail
deb=$(readlink -f "$1")
root=${2:-/var/tmp/verbolix-deb-root}
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$root"
"$here/debian-root.sh" "$root" true
cp "$deb" "$root/tmp/"
name=$(basename "$deb")
inroot() { "$here/debian-root.sh" "$root" "$@"; }
echo "== apt-get install ./$name on a clean root"
inroot apt-get update -qq
inroot env DEBIAN_FRONTEND=noninteractive apt-get install -y "/tmp/$name" | tail -3
inroot dpkg -s verbolix | grep -E '^(Status|Depends)'
echo "== tools for the check only (after the package): Xvfb, xdotool, ImageMagick"
inroot env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq xvfb xauth xdotool imagemagick >/dev/null
cat >"$root/tmp/start.sh" <<'IN'
#!/bin/bash
set -u
Xvfb :77 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
x=$!
for _ in $(seq 100); do DISPLAY=:77 xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
mkdir -p /tmp/home && chown 65534:65534 /tmp/home
setpriv --reuid=65534 --regid=65534 --clear-groups -- env -i HOME=/tmp/home DISPLAY=:77 PATH=/usr/bin:/bin \
  LIBGL_ALWAYS_SOFTWARE=1 verbolix >/tmp/verbolix.out 2>&1 &
v=$!
ok=1
for _ in $(seq 600); do
  w=$(DISPLAY=:77 xdotool search --name '^Verbolix$' 2>/dev/null | head -1)
  [ -n "$w" ] && { ok=0; break; }
  kill -0 $v 2>/dev/null || break
  sleep 0.1
done
sleep 1
DISPLAY=:77 import -window root /tmp/deb-check.png
echo "launcher window: $([ $ok = 0 ] && echo yes || echo NO)"
ls -la /tmp/home/.local/share/verbolix | head -8
which verbolix; readlink /tmp/home/.local/share/verbolix/setup
kill $v $x 2>/dev/null
cat /tmp/verbolix.out
exit $ok
IN
chmod +x "$root/tmp/start.sh"
echo "== verbolix as nobody with a fresh HOME"
inroot /tmp/start.sh
cp "$root/tmp/deb-check.png" /tmp/verbolix-deb-check.png && echo "screenshot: /tmp/verbolix-deb-check.png"
