// One libFuzzer target: the entry point named by VERBOLIX_CIBLE.
#include "entrees.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *octets, size_t n) {
  static const ciblefuzz *c = [] {
    const ciblefuzz *t = ciblefuzztrouver(VERBOLIX_CIBLE);
    if (t == nullptr) {
      std::fprintf(stderr, "no fuzz entry named %s\n", VERBOLIX_CIBLE);
      std::abort();
    }
    return t;
  }();
  c->entree(octets, n);
  return 0;
}
