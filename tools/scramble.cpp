// Scrambles or descrambles a stored file of the data directory (the transform
// is its own inverse), with the key of the named file kind.
//
// usage: scramble setup|prefs|caract|scores|temps SOURCE DESTINATION
//
// The build uses it for the character file; it also shows a player's saved
// files in the clear: scramble prefs data/texte/Verbolix.prefs -
#include "brouillage.h"

#include <cstdio>
#include <cstring>

int main(int argc, char **argv) {
  static const struct {
    const char *nom;
    const char *const *cle;
  } cles[] = {{"setup", &clesetup},
              {"prefs", &cleprefs},
              {"caract", &clecaract},
              {"scores", &clescores},
              {"temps", &clescorestemps}};
  if (argc == 4) {
    for (const auto &c : cles) {
      if (std::strcmp(argv[1], c.nom) != 0) continue;
      // /dev/stdout cannot be replaced by a rename: stream it instead.
      if (std::strcmp(argv[3], "/dev/stdout") == 0 || std::strcmp(argv[3], "-") == 0) {
        std::FILE *f = std::fopen(argv[2], "rb");
        if (f == nullptr) break;
        unsigned char bloc[4096];
        size_t n, i = 0;
        while ((n = std::fread(bloc, 1, sizeof bloc, f)) > 0) {
          brouiller(bloc, n, *c.cle, &i);
          std::fwrite(bloc, 1, n, stdout);
        }
        std::fclose(f);
        return 0;
      }
      if (fichierbrouiller(argv[2], argv[3], *c.cle) == 1) return 0;
      std::fprintf(stderr, "scramble: cannot copy %s to %s\n", argv[2], argv[3]);
      return 1;
    }
  }
  std::fprintf(stderr, "usage: scramble setup|prefs|caract|scores|temps SOURCE DESTINATION|-\n");
  return 2;
}
