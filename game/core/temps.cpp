#include "temps.h"

#include <chrono>
#include <cmath>
#include <thread>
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
bool horlogereelle = true;

} // namespace

void horlogefixer(HorlogeFonction f, bool reelle) {
  horloge = f != nullptr ? f : horlogemonotone;
  horlogereelle = f == nullptr || reelle;
}

bool horlogeestreelle() { return horlogereelle; }

void sommeiller(uint32_t ms) {
  if (horlogereelle && ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

uint32_t horlogelire() { return horloge(); }

void attendre(int n) {
  // Single precision, as the target has always been computed.
  const float cible = static_cast<float>(n) / 50.0f * 1000.0f + static_cast<float>(horlogelire());
  // The clock counts whole milliseconds: sleeping until the target's
  // millisecond ends the wait at the same reading a busy wait would.
  for (float t = static_cast<float>(horlogelire()); t < cible; t = static_cast<float>(horlogelire()))
    sommeiller(static_cast<uint32_t>(std::ceil(cible - t)));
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
