// levelcheck: checks the levels of the built-in table against the decor files
// and packs of a data directory, and prints a report for each.
//
// usage: levelcheck DATA_DIR [--strict] [LEVEL ...]
//        levelcheck --table
//   --strict  warnings fail too (unreachable objects, enemies beside the
//             start, a plan that walks for more than half the time limit)
//   --table   prints one line per level: number, decor, tile, enemy and
//             object packs, start column and row, threshold, word
// Exit status 0 when every level checked passes, 1 otherwise.
#include "levelcheck.h"
#include "packformat.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Cell count of a pack (plain or shuffled), -1 when it cannot be read.
int packcompter(const std::string &chemin) {
  std::vector<unsigned char> octets;
  if (!packformat::fichierlire(chemin, octets)) return -1;
  if (octets.size() < 3 || std::memcmp(octets.data(), "LPM", 3) != 0) octets = packformat::demeler(octets);
  if (octets.size() < static_cast<size_t>(packformat::LPM_ENTETE) || std::memcmp(octets.data(), "LPM", 3) != 0)
    return -1;
  return packformat::enteteLPMlire(reinterpret_cast<const char *>(octets.data()) + 3).nombre;
}

} // namespace

int main(int argc, char **argv) {
  if (argc == 2 && std::strcmp(argv[1], "--table") == 0) {
    for (int n = 1; n <= NIVEAUX; ++n) {
      niveauinfo i;
      niveauanalyser(niveaux[n - 1], &i);
      std::printf("%d %s %s %s %s %d %d %d %s\n", n, i.decor, i.blocs, i.ennemis, i.objets, i.colonne, i.ligne,
                  i.seuilmur, i.mot);
    }
    return 0;
  }
  if (argc < 2) {
    std::fprintf(stderr, "usage: levelcheck DATA_DIR [--strict] [LEVEL ...]\n");
    return 2;
  }
  std::string donnees = argv[1];
  bool strict = false;
  std::vector<int> choisis;
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], "--strict") == 0) strict = true;
    else choisis.push_back(std::atoi(argv[i]));
  }
  if (choisis.empty())
    for (int n = 1; n <= NIVEAUX; ++n) choisis.push_back(n);

  int echecs = 0;
  for (int numero : choisis) {
    if (numero < 1 || numero > NIVEAUX) {
      std::printf("Level %d: no such level\n", numero);
      ++echecs;
      continue;
    }
    niveauinfo niveau;
    niveauanalyser(niveaux[numero - 1], &niveau);
    std::string chemin = donnees + "/decors/" + niveau.decor;
    decorfichier decor;
    std::string raison;
    if (decorlire(chemin.c_str(), &decor, &raison) != DECOR_CHARGE) {
      std::printf("Level %d (%s): ERROR: %s: %s\n\n", numero, niveau.decor, chemin.c_str(), raison.c_str());
      ++echecs;
      continue;
    }
    verifpacks packs;
    packs.tuiles = packcompter(donnees + "/blocs/" + niveau.blocs);
    packs.ennemis = packcompter(donnees + "/blocs/" + niveau.ennemis);
    packs.objets = packcompter(donnees + "/blocs/" + niveau.objets);
    verification v = niveauverifier(decor, niveau, packs);
    std::printf("%s", rapportecrire(numero, niveau, decor, v).c_str());
    const char *absents[] = {packs.tuiles < 0 ? niveau.blocs : nullptr, packs.ennemis < 0 ? niveau.ennemis : nullptr,
                             packs.objets < 0 ? niveau.objets : nullptr};
    for (const char *a : absents)
      if (a != nullptr) std::printf("  note: blocs/%s not built yet, its least cell count assumed\n", a);
    std::printf("\n");
    if (!v.erreurs.empty() || (strict && !v.avertissements.empty())) ++echecs;
  }
  std::printf("%d of %zu levels pass\n", static_cast<int>(choisis.size()) - echecs, choisis.size());
  return echecs == 0 ? 0 : 1;
}
