#!/usr/bin/env bash
# Checks the Debian package on a clean Debian 12 root: installs it with
# apt-get (which must find every dependency by itself), then, on a virtual
# screen, runs `verbolix` as a user who is not root with a fresh HOME: the
# launcher's language question, English, the launcher, Play, and the game's
# first screen, the welcome (its software OpenGL included). Screenshots in /tmp.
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
export DISPLAY=:77
# The game's first window stands at (194, 170) (no window manager).
wait_window() {
  for _ in $(seq 600); do
    w=$(xdotool search --name "$1" 2>/dev/null | head -1)
    [ -n "$w" ] && { echo "$w"; return 0; }
    kill -0 $v 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
ok=1
if w=$(wait_window '^Verbolix$'); then
  echo "language question: yes"
  import -window root /tmp/deb-check-question.png
  xdotool windowfocus --sync "$w"; sleep 0.3; xdotool key --delay 100 Down Return
  if f=$(wait_window '^Verbolix 1\.0$'); then
    echo "launcher window: yes"
    sleep 0.5
    import -window root /tmp/deb-check-launcher.png
    xdotool windowfocus --sync "$f"; sleep 0.3; xdotool key --delay 100 Tab Return
    if wait_window '^Verbolix - Quillworks$' >/dev/null; then
      echo "game window: yes"
      # A first start opens on the welcome screen: a still picture on the
      # menus' deep blue background (the logo before it is not still blue).
      for _ in $(seq 900); do
        import -window root -crop 640x480+194+170 +repage /tmp/deb-check-welcome.png
        sleep 0.5
        import -window root -crop 640x480+194+170 +repage /tmp/deb-check-b.png
        [ "$(convert /tmp/deb-check-welcome.png -format '%[fx:mean.b - mean.g > 0.15 ? 1 : 0]' info:)" = 1 ] &&
          [ "$(compare -metric AE /tmp/deb-check-welcome.png /tmp/deb-check-b.png null: 2>&1)" = 0 ] &&
          { ok=0; break; }
      done
    fi
    echo "welcome screen: $([ $ok = 0 ] && echo yes || echo NO)"
  fi
fi
ls -la /tmp/home/.local/share/verbolix /tmp/home/.local/share/verbolix/texte | grep -v -- '->' 
which verbolix; readlink /tmp/home/.local/share/verbolix/setup
kill $v $x 2>/dev/null
cat /tmp/verbolix.out
exit $ok
IN
chmod +x "$root/tmp/start.sh"
echo "== verbolix as nobody with a fresh HOME"
inroot /tmp/start.sh
for f in question launcher welcome; do
  cp "$root/tmp/deb-check-$f.png" "/tmp/verbolix-deb-check-$f.png" 2>/dev/null && echo "screenshot: /tmp/verbolix-deb-check-$f.png"
done
