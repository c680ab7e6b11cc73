#include "temps.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Milliseconds since the first reading: what the game's clock counts when
// no other clock is installed.
uint32_t horlogemonotone() {
  using namespace std::chrono;
  static const steady_clock::time_point debut = steady_clock::now();
  return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now() - debut).count());
}

HorlogeFonction horloge = horlogemonotone;

} // namespace

void horlogefixer(HorlogeFonction f) { horloge = f != nullptr ? f : horlogemonotone; }

uint32_t horlogelire() { return horloge(); }

void attendre(int n) {
  // Single precision, as the target has always been computed.
  const float cible = static_cast<float>(n) / 50.0f * 1000.0f + static_cast<float>(horlogelire());
  while (static_cast<float>(horlogelire()) < cible) {
  }
}

int hasard(int lo, int hi) {
  char chiffres[16];
  std::snprintf(chiffres, sizeof chiffres, "%u", horlogelire());
  const int n = static_cast<int>(std::strlen(chiffres));
  if (n <= 2) return lo;
  int d = std::abs((chiffres[n - 1] - '0') - (chiffres[n - 3] - '0'));
  const int r = hi - lo + 1;
  if (r < 1) return lo; // callers always give hi >= lo
  while (d < lo) d += r;
  while (d > hi) d -= r;
  return d;
}
