#include "setupfichier.h"

#include "brouillage.h"
#include "colonnes.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The two opaque fields have no meaning to either program; any fixed text
// works as long as what is read is written back.
const char reservedefautA[] = "0000000000000000";
const char reservedefautB[] = "0000000000000000";

void reservelire(const char *ligne, size_t lg, size_t debut, char champ[17]) {
  size_t n = 0;
  while (n < 16 && debut + n < lg) {
    champ[n] = ligne[debut + n];
    ++n;
  }
  champ[n] = '\0';
}

} // namespace

void setupdefaut(setupvaleurs *v) {
  v->theme = 1;
  v->joystick = 0;
  v->option = 0;
  v->languechoisie = 0;
  std::memcpy(v->reserveA, reservedefautA, sizeof v->reserveA);
  v->pleinecran = 0;
  v->reservenombre = 80;
  std::memcpy(v->reserveB, reservedefautB, sizeof v->reserveB);
  v->fenetrex = 192;
  v->fenetrey = 144;
  v->lent = 1;
}

void setupcharger(const char *chemin, setupvaleurs *v) {
  setupdefaut(v);
  lecteurbrouille l;
  if (!lecteurouvrir(&l, chemin, clesetup)) return;
  char tampon[255];
  // The file is one line of 56 characters, "STP" first, and a line feed;
  // anything else is kept aside before a save replaces it.
  int lignes = 0;
  bool entier = true;
  size_t lu;
  while ((lu = lecteurligne(&l, tampon, sizeof tampon)) > 0) {
    size_t lg = std::strlen(tampon);
    if (++lignes > 1 || lg != lu || tampon[lg - 1] != '\n' || lg < 57 || std::strncmp(tampon, "STP", 3) != 0)
      entier = false;
    // The line feed ends the line; it is no part of a field.
    if (lg > 0 && tampon[lg - 1] == '\n') --lg;
    v->theme = colonnenombre(tampon, lg, 3, 2);
    v->joystick = colonnenombre(tampon, lg, 5, 1);
    v->option = colonnenombre(tampon, lg, 6, 1);
    v->languechoisie = colonnenombre(tampon, lg, 7, 1);
    reservelire(tampon, lg, 10, v->reserveA);
    v->pleinecran = colonnenombre(tampon, lg, 27, 1);
    v->reservenombre = colonnenombre(tampon, lg, 28, 3);
    reservelire(tampon, lg, 31, v->reserveB);
    v->fenetrex = colonnenombre(tampon, lg, 47, 4);
    v->fenetrey = colonnenombre(tampon, lg, 51, 4);
    v->lent = colonnenombre(tampon, lg, 55, 1);
  }
  lecteurfermer(&l);
  if (lignes == 0 || !entier) fichierendommage(chemin);
}

void setupfenetreborner(setupvaleurs *v, int bureaulargeur, int bureauhauteur, int largeur, int hauteur) {
  if (bureaulargeur <= 0 || bureauhauteur <= 0) return; // desktop unknown: nothing to judge by
  // The window is placed at (x + 2, y + 26); it must lie whole on the
  // desktop, or it could get no keys and never be left. Centred, with the
  // defaults' rule: on a 1024 x 768 desktop that is 192, 144.
  const long x = static_cast<long>(v->fenetrex) + 2, y = static_cast<long>(v->fenetrey) + 26;
  if (x >= 0 && y >= 0 && x + largeur <= bureaulargeur && y + hauteur <= bureauhauteur) return;
  v->fenetrex = bureaulargeur > largeur ? (bureaulargeur - largeur) / 2 : 0;
  v->fenetrey = bureauhauteur > hauteur ? (bureauhauteur - hauteur) / 2 : 0;
}

void setupligne(const setupvaleurs *v, char ligne[58]) {
  std::string s = "STP" + std::string(53, ' ');
  colonneecrire(s, 3, 2, v->theme);
  colonneecrire(s, 5, 1, v->joystick);
  colonneecrire(s, 6, 1, v->option);
  colonneecrire(s, 7, 1, v->languechoisie);
  colonnetexte(s, 10, 16, v->reserveA);
  colonneecrire(s, 27, 1, v->pleinecran);
  colonneecrire(s, 28, 3, v->reservenombre);
  colonnetexte(s, 31, 16, v->reserveB);
  colonneecrire(s, 47, 4, v->fenetrex);
  colonneecrire(s, 51, 4, v->fenetrey);
  colonneecrire(s, 55, 1, v->lent);
  s += '\n';
  std::memcpy(ligne, s.c_str(), s.size() + 1);
}

int setupsauve(const char *chemin, const setupvaleurs *v) {
  char ligne[58];
  setupligne(v, ligne);
  if (!brouilleenregistrer(chemin, ligne, clesetup)) {
    std::printf("\n [setupsauve] Can't save setup.");
    return 0;
  }
  return 1;
}
