#include "prefs.h"

#include "brouillage.h"
#include "colonnes.h"
#include "messages.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void copiecourte(char *dest, const char *src) {
  std::strncpy(dest, src != nullptr ? src : "", 7);
  dest[7] = '\0';
}

} // namespace

int prefsnombres(const char *s, int *valeurs, int max) {
  int n = 0;
  while (n < max) {
    char *fin = nullptr;
    errno = 0;
    long v = std::strtol(s, &fin, 10);
    if (fin == s) break;
    if (v > INT_MAX) v = INT_MAX;
    if (v < INT_MIN) v = INT_MIN;
    valeurs[n++] = static_cast<int>(v);
    s = fin;
  }
  return n;
}

void prefscharger(const char *chemin, char *nom, char *code, int *niveaumax, joueur **joueurs, int *langue, int *son,
                  int *joueurcourant, int *caractere, int *charset) {
  *langue = languetrouver(charset);
  *son = 2;
  *joueurcourant = 1;
  listeenfile<joueur> liste;
  // Whole: a first line of four numbers and the twelve player lines, every
  // line ending with a line feed. Anything else is kept aside before a save
  // replaces it.
  bool entier = true;

  lecteurbrouille l;
  if (lecteurouvrir(&l, chemin, cleprefs)) {
    char tampon[255];
    size_t lu = lecteurligne(&l, tampon, sizeof tampon);
    if (lu > 0) {
      // The first line is the four values; the rest of an overlong first line
      // is skipped so that the player lines keep their columns.
      char reste[255];
      size_t r = lu;
      bool fin = tampon[lu - 1] == '\n';
      if (!fin) entier = false;
      while (!fin && (r = lecteurligne(&l, reste, sizeof reste)) > 0) fin = reste[r - 1] == '\n';
      int v[4];
      int n = prefsnombres(tampon, v, 4);
      if (n < 4) entier = false;
      if (n > 0) *langue = v[0];
      if (n > 1) *son = v[1];
      if (n > 2) *joueurcourant = v[2];
      *charset = n > 3 ? v[3] : 0;
    } else {
      entier = false;
    }
    int numero = 0;
    while ((lu = lecteurligne(&l, tampon, sizeof tampon)) > 0) {
      size_t lg = std::strlen(tampon);
      if (lg != lu || tampon[lu - 1] != '\n') entier = false;
      // The game has twelve players: lines beyond them are not players.
      if (liste.nombre >= PREFS_JOUEURS) {
        entier = false;
        break;
      }
      size_t lgnom = lg < 7 ? lg : 7;
      std::string unnom(tampon, longueurrognee(tampon, lgnom));
      std::string uncode = lg > 7 ? std::string(tampon + 7, lg - 7 < 7 ? lg - 7 : 7) : std::string();
      int niveau = lg >= 27 ? colonnenombre(tampon, lg, 26, 2) : 0;
      int perso = lg > 28 ? colonnenombre(tampon, lg, 28, 1) : 0;
      liste.ajouter(joueurcreer(unnom.c_str(), uncode.c_str(), niveau, ++numero, perso));
    }
    if (liste.nombre != PREFS_JOUEURS) entier = false;
    lecteurfermer(&l);
    if (!entier) fichierendommage(chemin);
  }

  // A file without player lines (or with fewer than the game's twelve) is
  // completed with default players, so every profile slot the screens offer
  // exists; the players that were read are kept as they are.
  if (liste.nombre < PREFS_JOUEURS) {
    joueur *defaut = joueursdefaut(nullptr);
    joueur *d = listenieme(defaut, liste.nombre + 1);
    for (int k = liste.nombre; k < PREFS_JOUEURS && d != nullptr; ++k, d = d->suivant)
      liste.ajouter(joueurcreer(d->nom, d->code, d->niveaumax, k + 1, d->caractere));
    listeliberer(defaut);
  }
  // Values out of range are brought in here, so that no screen meets them
  // and none is written back: a language the game does not have is the
  // fallback language (every label then has its text); a current player or
  // a character beyond the ends is the nearest end.
  if (*langue < 0 || *langue >= LANGUE_NOMBRE) *langue = LANGUE_ANGLAIS;
  const int nombre = liste.nombre;
  if (*joueurcourant < 1) *joueurcourant = 1;
  if (*joueurcourant > nombre) *joueurcourant = nombre;
  for (joueur *j = liste.premier; j != nullptr; j = j->suivant) {
    if (j->caractere < 1) j->caractere = 1;
    if (j->caractere > PREFS_CARACTERES) j->caractere = PREFS_CARACTERES;
  }
  joueur *premier = liste.premier;

  joueur *courant = listenieme(premier, *joueurcourant);
  copiecourte(nom, courant != nullptr ? courant->nom : "");
  copiecourte(code, courant != nullptr ? courant->code : "");
  *niveaumax = courant != nullptr ? courant->niveaumax : 0;
  *caractere = courant != nullptr ? courant->caractere : 0;
  *joueurs = premier;
}

std::string prefstexte(int langue, int son, int joueurcourant, int charset, const joueur *joueurs) {
  char entete[64];
  std::snprintf(entete, sizeof entete, "%d %d %d %d\n", langue, son, joueurcourant, charset);
  std::string texte = entete;
  for (const joueur *j = joueurs; j != nullptr; j = j->suivant) {
    std::string ligne = std::string(26, ' ') + "0  ";
    colonnetexte(ligne, 0, 7, j->nom);
    colonnetexte(ligne, 7, 7, j->code);
    // One digit goes to column 27 alone, so 7 is written 07.
    colonneecrire(ligne, j->niveaumax >= 0 && j->niveaumax <= 9 ? 27 : 26, 2, j->niveaumax);
    colonneecrire(ligne, 28, 1, j->caractere);
    texte += ligne;
    texte += '\n';
  }
  return texte;
}

int prefssauve(const char *chemin, int langue, int son, int joueurcourant, int charset, const joueur *joueurs) {
  if (!brouilleenregistrer(chemin, prefstexte(langue, son, joueurcourant, charset, joueurs), cleprefs)) {
    std::printf("\n [prefssauve] can't save preferences");
    return 0;
  }
  return 1;
}
