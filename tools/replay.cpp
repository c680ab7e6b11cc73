// replay: plays a level without a window from an input script and prints the
// play state after each script word.
//
//   replay [-d datadir] [-n level] [-l lives] [-r resistance] [-c character] SCRIPT...
//
// SCRIPT words: R, L, U, D (hold that direction) or W (hold nothing) followed
// by a number of 4 ms steps, e.g.  replay -d build/data -n 5 R120 D48 W250
#include "rejeu.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void usage() {
  std::fprintf(stderr, "usage: replay [-d datadir] [-n level 1-8] [-l lives] [-r resistance 0-5] [-c character 1-8] "
                       "R|L|U|D|W<steps>...\n");
}

bool entier(const char *texte, int *valeur) {
  char *fin = nullptr;
  const long v = std::strtol(texte, &fin, 10);
  if (fin == texte || *fin != '\0' || v < -1000000 || v > 1000000) return false;
  *valeur = static_cast<int>(v);
  return true;
}

} // namespace

int main(int argc, char **argv) {
  rejeuoptions o;
  for (int i = 1; i < argc; ++i) {
    const char *a = argv[i];
    const bool option = a[0] == '-' && a[1] != '\0' && a[2] == '\0';
    if (option && i + 1 < argc) {
      const char *v = argv[++i];
      bool bon = true;
      switch (a[1]) {
      case 'd':
        o.donnees = v;
        break;
      case 'n':
        bon = entier(v, &o.niveau);
        break;
      case 'l':
        bon = entier(v, &o.vies);
        break;
      case 'r':
        bon = entier(v, &o.resistance);
        break;
      case 'c':
        bon = entier(v, &o.personnage);
        break;
      default:
        bon = false;
      }
      if (!bon) {
        usage();
        return 2;
      }
      continue;
    }
    if (option) {
      usage();
      return 2;
    }
    o.script += std::string(a) + ' ';
  }
  std::string sortie, erreur;
  if (rejouer(o, &sortie, &erreur) != 0) {
    std::fprintf(stderr, "replay: %s\n", erreur.c_str());
    return 1;
  }
  std::fputs(sortie.c_str(), stdout);
  return 0;
}
