# Sourced: verbolix_start_xvfb WxHxD [Xvfb options] starts a virtual X server
# on a free display between :120 and :499, waits until it accepts clients, exports DISPLAY and VERBOLIX_XVFB_PID, and
# kills the server when the shell exits. -noreset: a server that resets when
# its last client leaves refuses the connections that arrive meanwhile.
verbolix_start_xvfb() {
  local n numero
  numero=$(mktemp)
  # A random start keeps a server that is still shutting down from being
  # followed at once by a new one on the same number.
  local debut=$((120 + RANDOM % 300))
  for n in $(seq "$debut" 499) $(seq 120 "$debut"); do
    [ -e "/tmp/.X$n-lock" ] && continue
    : >"$numero"
    Xvfb ":$n" -displayfd 3 -noreset -screen 0 "$1" -nolisten tcp +extension GLX "${@:2}" 3>"$numero" >/dev/null 2>&1 &
    VERBOLIX_XVFB_PID=$!
    for _ in $(seq 100); do
      # Ready once it has written its number and a client gets through.
      if [ -s "$numero" ] && DISPLAY=":$n" xdotool getdisplaygeometry >/dev/null 2>&1; then
        export DISPLAY=":$n"
        rm -f "$numero"
        # Keep what the caller already does on exit (removing its work
        # folder, say) after stopping the server.
        local avant
        avant=$(trap -p EXIT | sed -E "s/^trap -- '(.*)' EXIT$/\1/")
        trap "kill \$VERBOLIX_XVFB_PID 2>/dev/null; $avant" EXIT
        return 0
      fi
      kill -0 "$VERBOLIX_XVFB_PID" 2>/dev/null || break # display taken: try the next
      sleep 0.1
    done
    kill "$VERBOLIX_XVFB_PID" 2>/dev/null
  done
  rm -f "$numero"
  echo "cannot start Xvfb" >&2
  return 1
}
