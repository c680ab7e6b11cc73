#include "colonnes.h"

#include "utf8.h"

#include <cstdlib>
#include <cstring>

int colonnenombre(const char *ligne, size_t lg, size_t debut, size_t largeur) {
  if (ligne == nullptr || debut >= lg) return 0;
  size_t fin = debut + largeur < lg ? debut + largeur : lg;
  size_t i = debut;
  while (i < fin && (ligne[i] == ' ' || ligne[i] == '\t')) ++i;
  bool negatif = false;
  if (i < fin && (ligne[i] == '-' || ligne[i] == '+')) {
    negatif = ligne[i] == '-';
    ++i;
  }
  long v = 0;
  // Fields are at most a few columns wide; the bound keeps any width safe.
  while (i < fin && ligne[i] >= '0' && ligne[i] <= '9' && v < 100000000L) v = v * 10 + (ligne[i++] - '0');
  return static_cast<int>(negatif ? -v : v);
}

size_t longueurrognee(const char *s, size_t lg) {
  // The texts are UTF-8: a letter outside ASCII at the end of a name stays,
  // and only a character that a column cut has left incomplete goes, with
  // the blanks and control bytes.
  auto blancs = [&] {
    while (lg > 0 && static_cast<unsigned char>(s[lg - 1]) <= 32) --lg;
  };
  blancs();
  const size_t coupe = utf8coupure(s, lg);
  if (coupe != lg) {
    lg = coupe;
    blancs();
  }
  return lg;
}

char *chainerogner(char *s) {
  if (s == nullptr) return s;
  s[longueurrognee(s, std::strlen(s))] = '\0';
  return s;
}

char *chainedupliquer(const char *s, size_t lg) {
  char *c = static_cast<char *>(std::malloc(lg + 1));
  if (c == nullptr) return nullptr;
  if (lg > 0) std::memcpy(c, s, lg);
  c[lg] = '\0';
  return c;
}

void colonneecrire(std::string &ligne, size_t debut, size_t largeur, long v) {
  std::string chiffres = std::to_string(v);
  for (size_t k = 0; k < chiffres.size() && k < largeur && debut + k < ligne.size(); ++k)
    ligne[debut + k] = chiffres[k];
}

void colonnetexte(std::string &ligne, size_t debut, size_t largeur, const char *texte) {
  if (texte == nullptr) return;
  for (size_t k = 0; k < largeur && texte[k] != '\0' && debut + k < ligne.size(); ++k) {
    unsigned char c = static_cast<unsigned char>(texte[k]);
    ligne[debut + k] = c < 32 ? ' ' : static_cast<char>(c);
  }
}
