#!/usr/bin/env bash
# Builds the libFuzzer programs of every parser with clang (ASan + UBSan) and
# runs each for N seconds, seeded from our own data files and the kept
# corpus. Reports per parser the runs, the coverage and what was found; a
# crash, a hang (over 10 s on one input) or an allocation over 256 MB leaves
# its input in build-fuzz/artifacts/ and makes the script fail.
#
# usage: tools/fuzz.sh [SECONDS] [PARSER...]     (default 60 s, every parser)
#   VERBOLIX_FUZZ_DATA  the built data directory to seed from (default: the
#                       first of build-test/data, build/data that exists)
#   VERBOLIX_FUZZ_JOBS  parsers run at once (default 1)
# An input worth keeping (it found a fault, now fixed) goes into
# fuzz/corpus/<parser>/, which ./test runs through the parsers every time.
set -uo pipefail
cd "$(dirname "$0")/.."
racine=$PWD
secondes=${1:-60}
shift || true
cibles=("$@")
[ ${#cibles[@]} -eq 0 ] && cibles=(paquet_images paquet_sons decor niveau messages setup prefs caract scores pages)
b=$racine/build-fuzz

CC=clang CXX=clang++ cmake -S . -B "$b" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVERBOLIX_FUZZ=ON -DVERBOLIX_TESTS=OFF \
  >"$b.configure.log" 2>&1 || { cat "$b.configure.log"; exit 2; }
cmake --build "$b" -j2 --target fuzz_all scramble >"$b.build.log" 2>&1 || { tail -40 "$b.build.log"; exit 2; }

donnees=${VERBOLIX_FUZZ_DATA:-}
if [ -z "$donnees" ]; then
  for d in build-test/data build/data; do [ -d "$d/blocs" ] && { donnees=$racine/$d; break; }; done
fi
[ -n "$donnees" ] || echo "no built data directory: seeding from the kept corpus only" >&2

# Seeds: the files of the data directory each parser reads, small packs
# only (libFuzzer works best on small inputs); the saves in the clear, since
# the entry points scramble what they are given.
graines() {
  local c=$1 g=$b/graines/$1
  rm -rf "$g"; mkdir -p "$g"
  cp "$racine/fuzz/corpus/$c/"* "$g/" 2>/dev/null
  [ -n "$donnees" ] || return 0
  case $c in
    paquet_images)
      # Small sheets only: a large one takes seconds to cut and key even
      # when nothing is wrong with it, and would read as a hang.
      for f in "$donnees/blocs/"*.lpm; do
        python3 - "$f" <<'PY' && cp "$f" "$g/"
import struct, sys
o = open(sys.argv[1], "rb").read()
sys.exit(0 if o[:3] == b"LPM" and len(o) > 51 and struct.unpack(">II", o[43:51])[0] * struct.unpack(">II", o[43:51])[1] <= 512 * 512 else 1)
PY
      done ;;
    paquet_sons) cp "$donnees/sons/"*.lsn "$g/" 2>/dev/null ;;
    decor) cp "$donnees/decors/"* "$g/" 2>/dev/null ;;
    messages) cp "$donnees/texte/"*.msg "$g/" 2>/dev/null ;;
    pages) find "$donnees/texte" -name '*1.html' -exec cp {} "$g/" \; ;;
    caract) "$b/tools/scramble" caract "$donnees/texte/joueurs_caract.txt" "$g/joueurs_caract.txt" ;;
    setup) [ -f "$donnees/public/Verbolix.setup" ] && "$b/tools/scramble" setup "$donnees/public/Verbolix.setup" "$g/setup" ;;
    prefs) [ -f "$donnees/texte/Verbolix.prefs" ] && "$b/tools/scramble" prefs "$donnees/texte/Verbolix.prefs" "$g/prefs" ;;
    scores)
      [ -f "$donnees/texte/scores_niveaux.txt" ] && "$b/tools/scramble" scores "$donnees/texte/scores_niveaux.txt" "$g/niveaux"
      [ -f "$donnees/texte/scores_temps.txt" ] && "$b/tools/scramble" temps "$donnees/texte/scores_temps.txt" "$g/temps" ;;
  esac
  return 0
}

lancer() {
  local c=$1 travail=$b/travail/$1 art=$b/artifacts/$1
  mkdir -p "$travail" "$art"
  graines "$c"
  local max=65536
  [ "$c" = paquet_sons ] && max=$(( $(find "$b/graines/$c" -type f -printf '%s\n' | sort -n | tail -1) + 1024 ))
  # A page or message file is laid out line by line: small inputs keep the
  # runs many; the kept corpus still holds the long ones.
  case $c in pages | messages) max=8192 ;; esac
  local tmp=/tmp
  [ -d /dev/shm ] && [ -w /dev/shm ] && tmp=/dev/shm
  # The resident-memory limit is meant for the parser: ASan's quarantine of
  # freed blocks (256 MB by default) would reach it on its own in a long run
  # of big sound packs, so it is kept small.
  TMPDIR=$tmp SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  ASAN_OPTIONS="detect_leaks=0:allocator_may_return_null=1:quarantine_size_mb=16" \
  UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
    "$b/fuzz/${c}_fuzz" "$travail" "$b/graines/$c" -max_total_time="$secondes" -rss_limit_mb=256 \
    -malloc_limit_mb=256 -timeout=10 -max_len="$max" -artifact_prefix="$art/" -print_final_stats=1 -close_fd_mask=1 \
    >"$b/$c.log" 2>&1
  local rc=$? runs cov trouves
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$b/$c.log" | tail -1)
  cov=$(grep -o 'cov: [0-9]*' "$b/$c.log" | tail -1)
  trouves=$(find "$art" -type f | wc -l)
  printf '%-14s %4ss  runs %-9s %-10s exit %-3s found %s\n' "$c" "$secondes" "${runs:-?}" "${cov:-cov: ?}" "$rc" "$trouves"
  [ "$rc" -eq 0 ] && [ "$trouves" -eq 0 ]
}

jobs=${VERBOLIX_FUZZ_JOBS:-1}
echec=0
for c in "${cibles[@]}"; do
  if [ "$jobs" -gt 1 ]; then
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || echec=1; done
    lancer "$c" &
  else
    lancer "$c" || echec=1
  fi
done
while [ "$(jobs -rp | wc -l)" -gt 0 ]; do wait -n || echec=1; done
[ "$echec" -eq 0 ] && echo "no crash, hang or allocation over 256 MB" || echo "found: see $b/artifacts/ and $b/<parser>.log"
exit "$echec"
