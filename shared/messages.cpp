#include "messages.h"

#include "colonnes.h"
#include "utf8.h"

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Appends a cell holding texte (ownership passes to the list); a failed
// allocation drops the line.
void celluleajouter(listeenfile<cellule> &liste, char *texte) {
  cellule *c = cellulecreer(texte);
  if (c == nullptr) {
    std::free(texte);
    return;
  }
  liste.ajouter(c);
}

} // namespace

cellule *messagescharger(const char *chemin, int langue) {
  std::FILE *f = std::fopen(chemin, "r");
  if (f == nullptr) {
    std::printf("<messagescharger> impossible d'ouvrir le fichier.\n");
    return nullptr;
  }
  // A line is read 511 bytes at a time: the rest of a longer line counts as a
  // further line, exactly as the files have always been read.
  char *tampon = static_cast<char *>(std::malloc(512));
  if (tampon == nullptr) {
    std::printf("<messagescharger> allocation de mémoire impossible\n");
    std::fclose(f);
    return nullptr;
  }
  listeenfile<cellule> liste;
  while (liste.nombre < MESSAGES_MAX && std::fgets(tampon, 512, f) != nullptr) {
    size_t lg = std::strlen(tampon);
    if (colonnenombre(tampon, lg, 0, 2) != langue) continue;
    int n = colonnenombre(tampon, lg, 6, 3);
    char *texte = nullptr;
    if (lg > 9) {
      size_t prendre = (n >= 0 && lg >= static_cast<size_t>(n) + 10) ? static_cast<size_t>(n) : lg - 9;
      // A declared length (or the read buffer) that ends inside a character
      // leaves that character out rather than half of it.
      prendre = utf8coupure(tampon + 9, prendre);
      texte = chainedupliquer(tampon + 9, prendre);
      if (texte == nullptr) continue;
    }
    celluleajouter(liste, texte);
  }
  std::free(tampon);
  std::fclose(f);
  return liste.premier;
}

char *messagelire(cellule *messages, int k) { return cellulelire(messages, k); }

int languedepuislocale(const char *nom, int *charset) {
  if (charset != nullptr) *charset = 0;
  if (nom == nullptr) return 1;
  const char *souligne = std::strchr(nom, '_');
  if (souligne == nullptr || souligne == nom) return 1;
  std::string partie(nom, static_cast<size_t>(souligne - nom));
  for (char &c : partie)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  static const struct {
    const char *nom;
    int langue, charset;
  } table[] = {{"french", 0, 0},      {"english", 1, 0},           {"german", 3, 0}, {"spanish", 4, 0},
               {"swedish", 5, 0},     {"russian", 6, 2104},        {"polish", 8, 5}, {"hungarian", 9, 5},
               {"portuguese", 10, 0}, {"brazil-portuguese", 10, 0}};
  for (const auto &t : table) {
    if (partie == t.nom) {
      if (charset != nullptr) *charset = t.charset;
      return t.langue;
    }
  }
  // Locale names here look like "fr_FR.UTF-8": the usual two-letter language
  // codes are recognised too, so a French or German desktop starts in its
  // own language. Spanish with a Latin-American country is language 7.
  static const struct {
    const char *code;
    int langue, charset;
  } codes[] = {{"fr", 0, 0}, {"en", 1, 0}, {"it", 2, 0}, {"de", 3, 0},    {"es", 4, 0}, {"sv", 5, 0},
               {"ru", 6, 2104}, {"pl", 8, 5}, {"hu", 9, 5}, {"pt", 10, 0}};
  for (const auto &c : codes) {
    if (partie != c.code) continue;
    if (charset != nullptr) *charset = c.charset;
    if (c.langue == 4) {
      static const char *const amerique[] = {"AR", "BO", "CL", "CO", "CR", "CU", "DO", "EC", "GT", "HN",
                                             "MX", "NI", "PA", "PE", "PR", "PY", "SV", "US", "UY", "VE"};
      const std::string pays(souligne + 1, std::min<size_t>(2, std::strlen(souligne + 1)));
      for (const char *a : amerique)
        if (pays == a) return 7;
    }
    return c.langue;
  }
  return 1;
}

int languetrouver(int *charset) {
  // The locale is taken from the environment only to read its name; the
  // previous one is put back so that number formatting stays as it was.
  const char *avant = std::setlocale(LC_ALL, nullptr);
  std::string ancien = avant != nullptr ? avant : "";
  std::setlocale(LC_ALL, "");
  const char *s = std::setlocale(LC_ALL, nullptr);
  std::string nom = s != nullptr ? s : "";
  if (avant != nullptr) std::setlocale(LC_ALL, ancien.c_str());
  return languedepuislocale(s != nullptr ? nom.c_str() : nullptr, charset);
}

cellule *lignescharger(const char *chemin) {
  std::FILE *f = std::fopen(chemin, "r");
  if (f == nullptr) return nullptr;
  listeenfile<cellule> liste;
  char tampon[255];
  while (liste.nombre < MESSAGES_MAX && std::fgets(tampon, sizeof tampon, f) != nullptr) {
    char *texte = chainedupliquer(tampon, longueurrognee(tampon, std::strlen(tampon)));
    if (texte == nullptr) {
      std::printf("<cellulecreer> allocation de mémoire impossible.\n");
      continue;
    }
    celluleajouter(liste, texte);
  }
  std::fclose(f);
  return liste.premier;
}
