# Sourced: verbolix_start_xvfb WxHxD starts a virtual X server on a display
# the server picks itself (no race with other servers), waits until it
# accepts clients, exports DISPLAY and VERBOLIX_XVFB_PID, and kills the
# server when the shell exits.
verbolix_start_xvfb() {
  local numero
  numero=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp +extension GLX 3>"$numero" >/dev/null 2>&1 &
  VERBOLIX_XVFB_PID=$!
  for _ in $(seq 100); do
    if [ -s "$numero" ]; then
      export DISPLAY=":$(head -n1 "$numero")"
      rm -f "$numero"
      trap 'kill $VERBOLIX_XVFB_PID 2>/dev/null' EXIT
      return 0
    fi
    kill -0 "$VERBOLIX_XVFB_PID" 2>/dev/null || break
    sleep 0.1
  done
  rm -f "$numero"
  kill "$VERBOLIX_XVFB_PID" 2>/dev/null
  echo "cannot start Xvfb" >&2
  return 1
}
