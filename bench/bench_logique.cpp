// Play-logic speed: each level played without a window for its whole time
// (the player waits, enemies move and fire), steps per second printed. The
// game needs 250 steps per second.
//   build/bench/bench_logique [datadir]
#include "rejeu.h"

#include <chrono>
#include <cstdio>
#include <string>

int main(int argc, char **argv) {
  const std::string donnees = argc > 1 ? argv[1] : ".";
  std::printf("%-6s %10s %10s %14s\n", "level", "steps", "ms", "steps/second");
  for (int niveau = 1; niveau <= 8; ++niveau) {
    rejeuoptions o;
    o.donnees = donnees;
    o.niveau = niveau;
    o.vies = 999999; // hits do not end the run: the time does
    o.script = "W80000";
    std::string sortie, erreur;
    const auto debut = std::chrono::steady_clock::now();
    if (rejouer(o, &sortie, &erreur) != 0) {
      std::printf("%-6d %s\n", niveau, erreur.c_str());
      continue;
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count();
    const size_t p = sortie.rfind("-> step ");
    const long pas = p != std::string::npos ? std::stol(sortie.substr(p + 8)) : 0;
    std::printf("%-6d %10ld %10.1f %14.0f\n", niveau, pas, ms, ms > 0 ? pas / ms * 1000.0 : 0.0);
  }
  return 0;
}
