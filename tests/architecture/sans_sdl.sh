#!/usr/bin/env bash
# Each program given must link no SDL library (ldd lists what it loads).
status=0
for programme in "$@"; do
  if ldd "$programme" | grep -i 'libSDL'; then
    echo "FAIL: $(basename "$programme") links SDL"
    status=1
  else
    echo "$(basename "$programme"): no SDL"
  fi
done
exit $status
