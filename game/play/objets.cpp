#include "objets.h"

#include "deplacement.h"
#include "ennemis_creer.h"
#include "etatjeu.h"
#include "temps.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// The surprise (43): another object drawn from 27-48, never 43 or 44.
// `hasard` reads the clock, so a draw within the same millisecond gives the
// same number: draw again once the clock has moved. A clock that stands
// still (a test's, never the machine's) gives up after a bounded wait and
// takes 45, what the next millisecond gives in the usual case.
int surprisetirer() {
  int n = hasard(27, 48);
  while (n == 43 || n == 44) {
    const uint32_t t = horlogelire();
    for (long attente = 0; horlogelire() == t && attente < 1000000; ++attente) {
    }
    if (horlogelire() == t) return 45;
    n = hasard(27, 48);
  }
  return n;
}

void directionsrelacher() {
  etatjeu.haut = etatjeu.bas = etatjeu.gauche = etatjeu.droite = 0;
  etatjeu.chapeau = 0;
}

void repousser(jeuniveau &j) { j.cellule = joueurrepousser(j.cellule, &j.premiere); }

} // namespace

void motretirer(char *mot, int position) {
  const int n = static_cast<int>(std::strlen(mot));
  if (position < 1 || position > n) return;
  std::memmove(mot + position - 1, mot + position, static_cast<size_t>(n - position + 1));
}

bool motajouter(char *mot, char lettre, int devant) {
  const size_t n = std::strlen(mot);
  if (n + 1 >= static_cast<size_t>(MOTTAILLE)) return false;
  if (devant) {
    std::memmove(mot + 1, mot, n + 1);
    mot[0] = lettre;
  } else {
    mot[n] = lettre;
    mot[n + 1] = '\0';
  }
  return true;
}

void missiletirer(jeuniveau &j) {
  // The missile flies by the enemies' step and turns at exact cell edges: it
  // starts on a multiple of that step (at most a pixel behind the player) so
  // that it meets them.
  const int pas = etatjeu.pasennemis;
  const int x = pas > 0 ? etatjeu.x - etatjeu.x % pas : etatjeu.x;
  const int y = pas > 0 ? etatjeu.y - etatjeu.y % pas : etatjeu.y;
  const packmetrique &m = etatjeu.missiles;
  ennemi *e =
      ennemicreer(j.packmissiles, 1, 30, etatjeu.colonne, etatjeu.ligne, x, y, m.cellulelargeur, m.cellulehauteur,
                  m.feuillelargeur, m.feuillehauteur, j.cellule, j.packmissiles, etatjeu.direction, 1);
  if (e != nullptr) j.missiles = listeinserer(j.missiles, e);
}

void foreusedemarrer(jeuniveau &j) {
  const packmetrique &m = etatjeu.elephants;
  ennemi *e = ennemicreer(j.packelephants, 1, 7, etatjeu.colonne, etatjeu.ligne,
                          (etatjeu.colonne - 1) * etatjeu.blocs.cellulelargeur,
                          (etatjeu.ligne - 1) * etatjeu.blocs.cellulehauteur, m.cellulelargeur, m.cellulehauteur,
                          m.feuillelargeur, m.feuillehauteur, j.cellule, j.packelephants, DIR_DROITE, 1);
  if (e != nullptr) j.missiles = listeinserer(j.missiles, e);
  etatjeu.mursapercer = 2;
}

int objetappliquer(jeuniveau &j, int numero, decor *cellule) {
  char *mot = j.mot;
  const char *cible = j.motcible != nullptr ? j.motcible : "";
  const int longueur = static_cast<int>(std::strlen(mot));
  const int total = static_cast<int>(std::strlen(cible));
  bool garder = false;   // the object stays in its cell
  bool comparer = false; // the word may now equal the target
  int resultat = 0;

  if (numero == 43) {
    jeuson(j, 19);
    numero = surprisetirer();
  }

  switch (numero) {
  case 27:
    if (2 <= longueur && longueur <= total) {
      std::swap(mot[0], mot[longueur - 1]);
      jeuson(j, 12);
      comparer = true;
    }
    break;
  case 28:
  case 29:
    if (1 <= longueur && longueur < total) {
      if (numero == 28)
        motajouter(mot, mot[0], 1);
      else
        motajouter(mot, mot[longueur - 1], 0);
      jeuson(j, 8);
      comparer = true;
    }
    break;
  case 30:
  case 31:
    if (longueur >= 1) {
      motretirer(mot, numero == 30 ? 1 : longueur);
      jeuson(j, 10);
    }
    break;
  case 32:
  case 33:
    etatjeu.sensmot = numero == 32 ? 0 : 1;
    jeuson(j, 13);
    break;
  case 34:
    if (longueur < total) {
      // The letter the word lacks on its building side.
      const bool devant = etatjeu.sensmot == 0;
      motajouter(mot, devant ? cible[total - longueur - 1] : cible[longueur], devant);
      jeuson(j, 9);
      comparer = true;
    }
    break;
  case 35:
    etatjeu.score += 10;
    jeuson(j, 14);
    break;
  case 36:
    etatjeu.temps += 30;
    etatjeu.tempsbonus += 30;
    jeuson(j, 15);
    break;
  case 37:
    etatjeu.gel = 3;
    jeuson(j, 16);
    break;
  case 38:
    etatjeu.invincibilite = etatjeu.invincibiliteduree;
    jeuson(j, 17);
    break;
  case 39:
    missiletirer(j);
    jeuson(j, 18);
    break;
  case 40:
    if (longueur >= 1) {
      motretirer(mot, hasard(1, longueur));
      jeuson(j, 10);
    }
    break;
  case 41:
    etatjeu.score = std::max(etatjeu.score - 10, 0);
    jeuson(j, 2);
    break;
  case 42:
    if (longueur >= 2) {
      const int p = hasard(1, longueur);
      if (p < longueur) std::swap(mot[p - 1], mot[p]);
      jeuson(j, 12);
      comparer = true;
    }
    break;
  case 44:
    foreusedemarrer(j);
    jeuson(j, 20);
    break;
  case 45:
    etatjeu.temps = std::max(etatjeu.temps - 30, 0);
    etatjeu.tempsbonus -= 30;
    jeuson(j, 2);
    break;
  case 46:
    etatjeu.obscurite = 10;
    etatjeu.obscuriterayon = 20;
    jeuson(j, 11);
    break;
  case 47:
    if (etatjeu.vies <= 8) {
      ++etatjeu.vies;
      jeuson(j, 17);
    }
    break;
  case 48:
    ++etatjeu.cles;
    jeuson(j, 9);
    break;
  case 49:
    if (etatjeu.cles >= 1) {
      --etatjeu.cles;
      jeuson(j, 21);
    } else {
      repousser(j); // a locked door: the player bounces off it
      garder = true;
    }
    break;
  case 50:
    etatjeu.bloque = 1;
    repousser(j);
    directionsrelacher();
    etatjeu.temps = std::max(etatjeu.temps - 5, 0);
    garder = true;
    break;
  case 51:
    resultat = 1; // the exit
    break;
  case 52:
  case 53:
    garder = true;
    break;
  case 54:
    jeuson(j, 12);
    break;
  case 55:
    --etatjeu.vies;
    etatjeu.redemarrer = 1;
    break;
  default: {
    // A letter.
    if (longueur >= total) break; // the word is full: the letter just goes
    const char lettre = static_cast<char>(numero + 64);
    const bool devant = etatjeu.sensmot == 0;
    const char juste = devant ? cible[total - longueur - 1] : cible[longueur];
    motajouter(mot, lettre, devant);
    if (jeuniveauson(j) > 0) jeuson(j, lettre == juste ? 4 : 2);
    comparer = true;
    break;
  }
  }

  if (!garder && cellule != nullptr) cellule->objet = 0;
  if (comparer) return std::strcmp(mot, cible) == 0 ? 1 : 0;
  return resultat;
}

int objetprendre(jeuniveau &j) {
  const int tl = etatjeu.blocs.cellulelargeur, th = etatjeu.blocs.cellulehauteur;
  const int gauche = etatjeu.x + 8, droite = etatjeu.x + tl - 9;
  const int haut = etatjeu.y + 8, bas = etatjeu.y + th - 1;
  const int coins[4][2] = {{gauche, haut}, {droite, haut}, {droite, bas}, {gauche, bas}};
  for (bonus *b = j.objets; b != nullptr; b = b->suivant) {
    for (const auto &c : coins) {
      if (b->x <= c[0] && c[0] <= b->x + b->largeur - 1 && b->y <= c[1] && c[1] <= b->y + b->hauteur - 1)
        return objetappliquer(j, b->objet, b->cellule);
    }
  }
  return 0;
}
