#include "packformat.h"

#include <cstring>
#include <memory>

namespace packformat {

long long champlire(const char *champ, int largeur) {
  int i = 0;
  while (i < largeur && champ[i] == ' ') ++i;
  long long v = 0;
  for (; i < largeur && champ[i] >= '0' && champ[i] <= '9'; ++i) v = v * 10 + (champ[i] - '0');
  return v;
}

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
  std::snprintf(tampon, sizeof tampon, "LPM%03d%03d%03d%015lld", nombre, largeur, hauteur, longueur);
  return tampon;
}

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

std::vector<unsigned char> demeler(const std::vector<unsigned char> &melange) {
  const size_t q = melange.size() / 4;
  std::vector<unsigned char> sortie(melange.size());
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
  bool ok = octets.empty() || std::fwrite(octets.data(), 1, octets.size(), f) == octets.size();
  ok = (std::fclose(f) == 0) && ok;
  return ok;
}

} // namespace packformat

int fichierdemeler(const char *source, const char *destination) {
  std::FILE *src = std::fopen(source, "rb");
  if (src == nullptr) return 0;
  std::FILE *dst = std::fopen(destination, "wb");
  if (dst == nullptr) {
    std::fclose(src);
    return 0;
  }
  std::fseek(src, 0, SEEK_END);
  long taille = std::ftell(src);
  if (taille < 0) taille = 0;
  const long q = taille / 4;
  // q + 1 bytes hold a quarter; a file under 12 bytes has a tail longer than
  // its quarters, so never less than the longest tail.
  const size_t capacite = static_cast<size_t>(q < 3 ? 3 : q) + 1;
  std::unique_ptr<unsigned char[]> tampon(new unsigned char[capacite]);
  // Original quarter j sits in stored block i where ORDRE[i] == j.
  for (int j = 0; j < 4; ++j) {
    int i = 0;
    while (packformat::ORDRE[i] != j) ++i;
    std::fseek(src, i * q, SEEK_SET);
    size_t lu = std::fread(tampon.get(), 1, static_cast<size_t>(q), src);
    std::fwrite(tampon.get(), 1, lu, dst);
  }
  std::fseek(src, 4 * q, SEEK_SET);
  size_t lu = std::fread(tampon.get(), 1, static_cast<size_t>(taille - 4 * q), src);
  std::fwrite(tampon.get(), 1, lu, dst);
  std::fclose(src);
  std::fclose(dst);
  return 1;
}
