/*
 * Reads and writes the packs' containers: fixed-width decimal header fields, the quarter shuffle
 * and its inverse, whole-file reads and writes, and checks of the embedded PNG and WAV data. A
 * loader calls packlire, which reads the file whole within a size bound and restores it with
 * demeler when the magic is not at the start. The loader then parses the header and passes the
 * embedded image or sound through pngverifier or wavverifier before any decoder sees it.
 * fichierdemeler builds on the same helpers to restore a shuffled file on disk.
 */
#include "packformat.h"

#include "brouillage.h"

#include <cstdint>
#include <cstring>
#include <memory>

namespace packformat {

// Blanks are skipped first, then digits accumulate until a non-digit or the width ends. For
// example, " 12x" with width 4 gives 12, and an all-blank field gives 0. Fifteen digits reach at
// most 999999999999999, well inside long long.
long long champlire(const char *champ, int largeur) {
  int i = 0;
  while (i < largeur && champ[i] == ' ') ++i;
  long long v = 0;
  for (; i < largeur && champ[i] >= '0' && champ[i] <= '9'; ++i) v = v * 10 + (champ[i] - '0');
  return v;
}

// The fields sit at offsets 0, 3, 6 and 9 of the 24 bytes after "LPM". For example,
// "002032032000000000001234" gives a count of 2, 32 x 32 cells and an image length of 1234.
EnteteLPM enteteLPMlire(const char champs[24]) {
  EnteteLPM e;
  e.nombre = static_cast<int>(champlire(champs, 3));
  e.largeur = static_cast<int>(champlire(champs + 3, 3));
  e.hauteur = static_cast<int>(champlire(champs + 6, 3));
  e.longueur = champlire(champs + 9, 15);
  return e;
}

std::string enteteLPMecrire(int nombre, int largeur, int hauteur, long long longueur) {
  char tampon[64];
  // Zero-padded widths 3, 3, 3 and 15 give the same offsets that enteteLPMlire reads back.
  std::snprintf(tampon, sizeof tampon, "LPM%03d%03d%03d%015lld", nombre, largeur, hauteur, longueur);
  return tampon;
}

// For a 10-byte file, q = 2 and the tail is 2 bytes. Stored blocks are the quarters 2, 0, 3, 1, so
// "AABBCCDDEF" becomes "CCAADDBBEF".
std::vector<unsigned char> melanger(const std::vector<unsigned char> &clair) {
  const size_t q = clair.size() / 4;
  std::vector<unsigned char> sortie;
  sortie.reserve(clair.size());
  for (int i = 0; i < 4; ++i) {
    auto debut = clair.begin() + static_cast<long>(ORDRE[i] * q);
    sortie.insert(sortie.end(), debut, debut + static_cast<long>(q));
  }
  sortie.insert(sortie.end(), clair.begin() + static_cast<long>(4 * q), clair.end());
  return sortie;
}

// Stored block i goes back to place ORDRE[i] * q. Below 4 bytes, q is 0 and only the tail is
// copied.
std::vector<unsigned char> demeler(const std::vector<unsigned char> &melange) {
  const size_t q = melange.size() / 4;
  std::vector<unsigned char> sortie(melange.size());
  // An empty vector's data() may be null, and memcpy with a null pointer is undefined even for 0
  // bytes.
  if (melange.empty()) return sortie;
  for (int i = 0; i < 4; ++i)
    std::memcpy(sortie.data() + ORDRE[i] * q, melange.data() + i * q, q);
  std::memcpy(sortie.data() + 4 * q, melange.data() + 4 * q, melange.size() - 4 * q);
  return sortie;
}

bool fichierlire(const std::string &chemin, std::vector<unsigned char> &octets) {
  std::FILE *f = std::fopen(chemin.c_str(), "rb");
  if (f == nullptr) return false;
  octets.clear();
  unsigned char tampon[65536];
  size_t n;
  while ((n = std::fread(tampon, 1, sizeof tampon, f)) > 0) octets.insert(octets.end(), tampon, tampon + n);
  bool ok = !std::ferror(f);
  std::fclose(f);
  return ok;
}

bool fichierecrire(const std::string &chemin, const std::vector<unsigned char> &octets) {
  std::FILE *f = std::fopen(chemin.c_str(), "wb");
  if (f == nullptr) return false;
  // An empty vector skips fwrite but still leaves an empty file.
  bool ok = octets.empty() || std::fwrite(octets.data(), 1, octets.size(), f) == octets.size();
  // Buffered data may fail only when flushed, so a failing fclose also makes the write fail.
  ok = (std::fclose(f) == 0) && ok;
  return ok;
}

namespace {

// PNG stores its integers big-endian, while RIFF uses the little-endian readers below.
uint32_t be32(const unsigned char *p) {
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}
uint32_t le32(const unsigned char *p) {
  return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
uint16_t le16(const unsigned char *p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

} // namespace

int packlire(const char *chemin, const char magie[3], std::vector<unsigned char> &octets) {
  octets.clear();
  std::FILE *f = std::fopen(chemin, "rb");
  if (f == nullptr) return 2;
  // The size first, so a file too large to be a pack is never read in.
  long taille = -1;
  // If fseek or ftell fails, taille stays -1 and the file is refused with 1.
  if (std::fseek(f, 0, SEEK_END) == 0) taille = std::ftell(f);
  std::rewind(f);
  if (taille < 0 || taille > PACK_OCTETS_MAX) {
    std::fclose(f);
    return 1;
  }
  octets.resize(static_cast<size_t>(taille));
  const size_t lus = taille > 0 ? std::fread(octets.data(), 1, octets.size(), f) : 0;
  std::fclose(f);
  // A short read shrinks octets to the bytes actually read.
  octets.resize(lus);
  auto debut = [&] { return octets.size() >= 3 && std::memcmp(octets.data(), magie, 3) == 0; };
  if (debut()) return 0;
  // In a shuffled file the magic lies at the start of quarter 0, which is stored as the second
  // block, so it only appears once the bytes are restored.
  octets = demeler(octets);
  return debut() ? 0 : 1;
}

bool pngverifier(const unsigned char *o, size_t n, const EnteteLPM &e, int *largeur, int *hauteur) {
  static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  *largeur = *hauteur = 0;
  // Signature, then IHDR: length 13, type, 13 bytes, CRC.
  if (n < 8 + 8 + 13 + 4 || std::memcmp(o, signature, 8) != 0) return false;
  if (be32(o + 8) != 13 || std::memcmp(o + 12, "IHDR", 4) != 0) return false;
  const uint32_t l = be32(o + 16), h = be32(o + 20);
  if (l < 1 || h < 1 || l > PACK_COTE_MAX || h > PACK_COTE_MAX) return false;
  // A count of 0 or less counts as 1, so the bound is never below one cell. For example, count 3
  // with 32 x 32 cells allows up to 96 per side. The products are taken in long long so they
  // cannot overflow int.
  const long long nombre = e.nombre > 0 ? e.nombre : 1;
  if (static_cast<long long>(l) > nombre * e.largeur || static_cast<long long>(h) > nombre * e.hauteur) return false;
  *largeur = static_cast<int>(l);
  *hauteur = static_cast<int>(h);
  return true;
}

bool wavverifier(const unsigned char *o, size_t n) {
  if (n < 12 || std::memcmp(o, "RIFF", 4) != 0 || std::memcmp(o + 8, "WAVE", 4) != 0) return false;
  // The RIFF size counts the bytes after its first 8. It is widened to 64 bits so a size near 2^32
  // cannot wrap.
  const uint64_t fin = uint64_t(le32(o + 4)) + 8;
  if (fin > n || fin < 12) return false;
  bool format = false, donnees = false;
  uint64_t pos = 12;
  while (pos < fin) {
    if (pos + 8 > fin) return false;
    const unsigned char *c = o + pos;
    const uint64_t taille = le32(c + 4);
    if (pos + 8 + taille > fin) return false; // every chunk inside the file
    if (std::memcmp(c, "fmt ", 4) == 0) {
      if (format || taille < 16) return false;
      const unsigned char *f = c + 8;
      // The format chunk's offsets are: tag 0, channels 2, rate 4, byte rate 8, block align 12,
      // bits 14.
      const unsigned canaux = le16(f + 2), bits = le16(f + 14), bloc = le16(f + 12);
      const uint32_t frequence = le32(f + 4), debit = le32(f + 8);
      if (le16(f) != 1 || canaux < 1 || canaux > 2 || (bits != 8 && bits != 16)) return false;
      if (frequence < 8000 || frequence > 48000) return false;
      // For stereo 16-bit at 44100 Hz, bloc must be 4 and debit 176400. At most 48000 x 4, so the
      // product fits in 32 bits.
      if (bloc != canaux * bits / 8 || debit != frequence * bloc) return false;
      format = true;
    } else if (std::memcmp(c, "data", 4) == 0) {
      if (!format) return false;
      donnees = true;
    } else if (!format && std::memcmp(c, "LIST", 4) != 0 && std::memcmp(c, "fact", 4) != 0 &&
               std::memcmp(c, "JUNK", 4) != 0 && std::memcmp(c, "bext", 4) != 0) {
      return false; // the mixer expects the format chunk first
    }
    // Chunks are padded to an even size: a chunk of size 5 advances pos by 14.
    pos += 8 + taille + (taille & 1);
  }
  return format && donnees;
}

} // namespace packformat

int fichierdemeler(const char *source, const char *destination) {
  std::vector<unsigned char> octets;
  if (!packformat::fichierlire(source, octets)) return 0;
  const std::vector<unsigned char> clair = packformat::demeler(octets);
  // The string is built from an iterator range, so zero bytes inside the data are kept.
  return fichierremplacer(destination, std::string(clair.begin(), clair.end()));
}
