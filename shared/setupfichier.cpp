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
  while (lecteurligne(&l, tampon, sizeof tampon)) {
    size_t lg = std::strlen(tampon);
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
