// The entry points of the parsers of damaged or hostile data, one per kind
// of file: each takes any bytes, stores them where the game would find such
// a file (scrambled, for the saves) and runs the game's own loader on them.
// The fuzzers (fuzz/<name>_fuzz, built with -DVERBOLIX_FUZZ=ON) and the
// regression test over fuzz/corpus/ share them.
#pragma once

#include <cstddef>
#include <cstdint>

struct ciblefuzz {
  const char *nom; // also the folder of its corpus: fuzz/corpus/<nom>/
  void (*entree)(const uint8_t *octets, size_t n);
};

extern const ciblefuzz CIBLESFUZZ[];
extern const int CIBLESFUZZNOMBRE;

// The entry named nom, or none.
const ciblefuzz *ciblefuzztrouver(const char *nom);
