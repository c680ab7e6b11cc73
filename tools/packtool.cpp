// packtool: builds and inspects the game's LPM image packs and LSN sound packs.
//
//   packtool lpm OUT.lpm IMAGE.png CELLW CELLH [COUNT] [--shuffle]
//   packtool lsn OUT.lsn A.wav B.wav ... [--shuffle]
//   packtool list PACK
//   packtool shuffle IN OUT | unshuffle IN OUT
//
// COUNT defaults to every whole cell of the image (columns x rows).
#include "packformat.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using packformat::fichierecrire;
using packformat::fichierlire;
using Octets = std::vector<unsigned char>;

namespace {

// Status 2 marks a usage error; 1 marks a failed read, write or check.
int usage() {
  std::fprintf(stderr,
               "usage: packtool lpm OUT IMAGE CELLW CELLH [COUNT] [--shuffle]\n"
               "       packtool lsn OUT WAV... [--shuffle]\n"
               "       packtool list PACK\n"
               "       packtool shuffle IN OUT | unshuffle IN OUT\n");
  return 2;
}

// Width and height of a PNG from its IHDR chunk (the only format we pack).
bool pngtaille(const Octets &png, int &l, int &h) {
  // IHDR must be the first chunk: its big-endian width and height sit at bytes 16 and 20.
  static const unsigned char signature[8] = {137, 'P', 'N', 'G', 13, 10, 26, 10};
  if (png.size() < 24 || std::memcmp(png.data(), signature, 8) != 0 || std::memcmp(png.data() + 12, "IHDR", 4) != 0)
    return false;
  auto mot = [&](size_t o) { return (png[o] << 24) | (png[o + 1] << 16) | (png[o + 2] << 8) | png[o + 3]; };
  l = mot(16);
  h = mot(20);
  return l > 0 && h > 0;
}

// octets is taken by value, so shuffling replaces only the local copy.
bool ecrirepack(const std::string &sortie, Octets octets, bool melanger, const char *magie) {
  if (melanger) {
    octets = packformat::melanger(octets);
    // A shuffled pack must not read as a plain one.
    if (octets.size() >= 3 && std::memcmp(octets.data(), magie, 3) == 0) {
      std::fprintf(stderr, "packtool: shuffled form of %s begins with %s; cannot shuffle it\n", sortie.c_str(), magie);
      return false;
    }
  }
  if (!fichierecrire(sortie, octets)) {
    std::fprintf(stderr, "packtool: cannot write %s\n", sortie.c_str());
    return false;
  }
  return true;
}

// argv is main's list without --shuffle: 2 is the output, 3 the image, 4 and 5 the cell size, 6
// the optional count.
int lpm(int argc, char **argv, bool melanger) {
  if (argc < 6) return usage();
  Octets image;
  if (!fichierlire(argv[3], image)) {
    std::fprintf(stderr, "packtool: cannot read %s\n", argv[3]);
    return 1;
  }
  int cl = std::atoi(argv[4]), ch = std::atoi(argv[5]);
  int il = 0, ih = 0;
  if (!pngtaille(image, il, ih)) {
    std::fprintf(stderr, "packtool: %s is not a PNG\n", argv[3]);
    return 1;
  }
  if (cl < 1 || ch < 1 || cl > 999 || ch > 999 || cl > il || ch > ih) {
    std::fprintf(stderr, "packtool: cell %dx%d does not fit the %dx%d image\n", cl, ch, il, ih);
    return 1;
  }
  // Whole cells only. Example: a 480 x 96 image with 48 x 48 cells gives 10 * 2 = 20.
  int grille = (il / cl) * (ih / ch);
  int nombre = argc > 6 ? std::atoi(argv[6]) : grille;
  // A count above 999 is first lowered to 999, then checked against the grid.
  if (nombre > 999) nombre = 999;
  if (nombre < 0 || nombre > grille) {
    std::fprintf(stderr, "packtool: %d cells asked, the grid holds %d\n", nombre, grille);
    return 1;
  }
  // The pack is the header followed by the PNG bytes unchanged.
  std::string entete = packformat::enteteLPMecrire(nombre, cl, ch, static_cast<long long>(image.size()));
  Octets pack(entete.begin(), entete.end());
  pack.insert(pack.end(), image.begin(), image.end());
  return ecrirepack(argv[2], pack, melanger, "LPM") ? 0 : 1;
}

int lsn(int argc, char **argv, bool melanger) {
  if (argc < 3) return usage();
  // Layout: LSN, a 3-digit count, then for each sound a 6-digit decimal size and its bytes.
  // Example: two sounds start with LSN002.
  int nombre = argc - 3;
  if (nombre > 99) {
    std::fprintf(stderr, "packtool: at most 99 sounds\n");
    return 1;
  }
  char tampon[16];
  std::snprintf(tampon, sizeof tampon, "LSN%03d", nombre);
  Octets pack(tampon, tampon + 6);
  for (int i = 3; i < argc; ++i) {
    Octets wav;
    if (!fichierlire(argv[i], wav)) {
      std::fprintf(stderr, "packtool: cannot read %s\n", argv[i]);
      return 1;
    }
    if (wav.size() > 999999) {
      std::fprintf(stderr, "packtool: %s is over 999999 bytes\n", argv[i]);
      return 1;
    }
    std::snprintf(tampon, sizeof tampon, "%06zu", wav.size());
    pack.insert(pack.end(), tampon, tampon + 6);
    pack.insert(pack.end(), wav.begin(), wav.end());
  }
  return ecrirepack(argv[2], pack, melanger, "LSN") ? 0 : 1;
}

int lister(const char *chemin) {
  Octets octets;
  if (!fichierlire(chemin, octets)) {
    std::fprintf(stderr, "packtool: cannot read %s\n", chemin);
    return 1;
  }
  bool melange = false;
  // Anything not beginning with a known magic is taken as shuffled and unshuffled before reading.
  if (octets.size() < 3 || (std::memcmp(octets.data(), "LPM", 3) != 0 && std::memcmp(octets.data(), "LSN", 3) != 0)) {
    octets = packformat::demeler(octets);
    melange = true;
  }
  if (octets.size() >= packformat::LPM_ENTETE && std::memcmp(octets.data(), "LPM", 3) == 0) {
    auto e = packformat::enteteLPMlire(reinterpret_cast<const char *>(octets.data()) + 3);
    std::printf("LPM%s: %d cells of %d x %d, image %lld bytes (file %zu)\n", melange ? " (shuffled)" : "", e.nombre,
                e.largeur, e.hauteur, e.longueur, octets.size());
    Octets image(octets.begin() + packformat::LPM_ENTETE, octets.end());
    int il = 0, ih = 0;
    if (pngtaille(image, il, ih) && e.largeur > 0 && e.hauteur > 0) {
      // Cells are counted row by row: cell c sits at column c % colonnes, row c / colonnes.
      int colonnes = il / e.largeur, lignes = ih / e.hauteur;
      std::printf("image %d x %d: %d columns x %d rows = %d places\n", il, ih, colonnes, lignes, colonnes * lignes);
      int n = e.nombre < colonnes * lignes ? e.nombre : colonnes * lignes;
      for (int c = 0; c < n; ++c)
        std::printf("cell %3d at (%d, %d)\n", c + 1, (c % colonnes) * e.largeur, (c / colonnes) * e.hauteur);
    }
    return 0;
  }
  if (octets.size() >= packformat::LSN_ENTETE && std::memcmp(octets.data(), "LSN", 3) == 0) {
    int n = static_cast<int>(packformat::champlire(reinterpret_cast<const char *>(octets.data()) + 3, 3));
    std::printf("LSN%s: %d sounds (file %zu)\n", melange ? " (shuffled)" : "", n, octets.size());
    size_t o = packformat::LSN_ENTETE;
    // Stops when fewer than 6 bytes remain for a size field, whatever count the header gives.
    for (int i = 0; i < n && o + 6 <= octets.size(); ++i) {
      long long l = packformat::champlire(reinterpret_cast<const char *>(octets.data()) + o, 6);
      std::printf("sound %2d: %lld bytes at %zu\n", i + 1, l, o + 6);
      o += 6 + static_cast<size_t>(l);
    }
    return 0;
  }
  std::fprintf(stderr, "packtool: %s is not a pack\n", chemin);
  return 1;
}

} // namespace

int main(int argc, char **argv) {
  bool melanger = false;
  std::vector<char *> args;
  // --shuffle is accepted anywhere and removed, so positions of the other arguments do not depend
  // on it.
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--shuffle") == 0)
      melanger = true;
    else
      args.push_back(argv[i]);
  }
  int n = static_cast<int>(args.size());
  if (n < 3) return usage();
  std::string verbe = args[1];
  if (verbe == "lpm") return lpm(n, args.data(), melanger);
  if (verbe == "lsn") return lsn(n, args.data(), melanger);
  if (verbe == "list") return lister(args[2]);
  // shuffle and unshuffle need exactly an input and an output.
  if ((verbe == "shuffle" || verbe == "unshuffle") && n == 4) {
    Octets octets;
    if (!fichierlire(args[2], octets)) return 1;
    octets = verbe == "shuffle" ? packformat::melanger(octets) : packformat::demeler(octets);
    return fichierecrire(args[3], octets) ? 0 : 1;
  }
  return usage();
}
