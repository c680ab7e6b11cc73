#include "deplacement.h"

#include "etatjeu.h"
#include "jeuniveau.h"

#include <algorithm>

namespace {

// The camera follows one pixel of the player's move from `avant` to `apres`
// along the axis of d when the boundary crossed lies inside the zone.
void cameradeplacer(int d, int avant, int apres, decor **premiere) {
  const bool h = horizontale(d);
  const int taille = h ? etatjeu.blocs.cellulelargeur : etatjeu.blocs.cellulehauteur;
  const int k = std::min(avant, apres) / taille + 1; // crossing between k and k + 1
  const int bas = h ? etatjeu.demicolonnes : etatjeu.demilignes;
  const int haut = h ? etatjeu.limitecolonne : etatjeu.limiteligne;
  if (!(bas < k + 1 && k + 1 < haut)) return;
  int &decalage = h ? etatjeu.decalagex : etatjeu.decalagey;
  int &premier = h ? etatjeu.premierecolonne : etatjeu.premiereligne;
  decalage += apres - avant;
  if (decalage >= taille) {
    decor *p = voisine(*premiere, h ? DIR_DROITE : DIR_BAS);
    if (p == nullptr) { // the zone keeps the view inside the grid; never past it
      decalage = taille - 1;
      return;
    }
    *premiere = p;
    decalage -= taille;
    ++premier;
  } else if (decalage < 0) {
    decor *p = voisine(*premiere, h ? DIR_GAUCHE : DIR_HAUT);
    if (p == nullptr) {
      decalage = 0;
      return;
    }
    *premiere = p;
    decalage += taille;
    --premier;
  }
  (h ? etatjeu.defilementx : etatjeu.defilementy) = 1;
}

decor *deplacer(decor *cellule, decor **premiere, int d) {
  const bool h = horizontale(d);
  const int taille = h ? etatjeu.blocs.cellulelargeur : etatjeu.blocs.cellulehauteur;
  const int autretaille = h ? etatjeu.blocs.cellulehauteur : etatjeu.blocs.cellulelargeur;
  if (cellule == nullptr || taille <= 0 || autretaille <= 0) return cellule;
  int &position = h ? etatjeu.x : etatjeu.y;
  const int autreposition = h ? etatjeu.y : etatjeu.x;
  int &dernier = h ? etatjeu.dernierhorizontal : etatjeu.derniervertical;
  const int dernierautre = h ? etatjeu.derniervertical : etatjeu.dernierhorizontal;
  // The move along the other axis that a refused move turns into: down
  // (right) when the last vertical (horizontal) move was down (right), up
  // (left) otherwise.
  const int glisse =
      h ? (dernierautre == DIR_BAS ? DIR_BAS : DIR_HAUT) : (dernierautre == DIR_DROITE ? DIR_DROITE : DIR_GAUCHE);

  if (position % taille == 0) {
    decor *suivante = voisine(cellule, d);
    if (decormur(suivante, etatjeu.seuilmur)) {
      if (etatjeu.bloque) return cellule;
      etatjeu.bloque = 1;
      etatjeu.direction = d;
      return deplacer(cellule, premiere, glisse);
    }
    if (autreposition % autretaille != 0) {
      // Half-way between two cells on the other axis: the cell diagonally
      // ahead on the side the player comes from must be open too, or the
      // player finishes its move on the other axis first.
      if (decormur(voisine(suivante, opposee(glisse)), etatjeu.seuilmur)) {
        etatjeu.direction = d;
        return deplacer(cellule, premiere, glisse);
      }
    }
    cellule = suivante;
    (h ? etatjeu.colonne : etatjeu.ligne) += signe(d);
  } else if (dernier == opposee(d)) {
    // Turning back between two cells: the player belongs to the cell it came
    // from again.
    decor *retour = voisine(cellule, d);
    if (retour != nullptr) {
      cellule = retour;
      (h ? etatjeu.colonne : etatjeu.ligne) += signe(d);
    }
  }
  const int avant = position;
  position += signe(d) * etatjeu.pasjoueur;
  (h ? etatjeu.cumulx : etatjeu.cumuly) += signe(d) * etatjeu.pasjoueur;
  etatjeu.direction = d;
  dernier = d;
  cameradeplacer(d, avant, position, premiere);
  return cellule;
}

int visibles(int ecran, int taille) { return taille > 0 ? ecran / taille : 0; }

} // namespace

decor *vuepreparer(decor *grille, int colonne, int ligne) {
  const int tl = etatjeu.blocs.cellulelargeur, th = etatjeu.blocs.cellulehauteur;
  const int ecranl = etatjeu.ecranlargeur > 0 ? etatjeu.ecranlargeur : 640;
  const int ecranh = etatjeu.ecranhauteur > 0 ? etatjeu.ecranhauteur : 480;
  etatjeu.colonnes = decorcolonnes(grille);
  etatjeu.lignes = decorlignes(grille);
  etatjeu.colonnesvisibles = visibles(ecranl, tl);
  etatjeu.lignesvisibles = visibles(ecranh - 96, th);
  etatjeu.demicolonnes = etatjeu.colonnesvisibles / 2;
  etatjeu.limitecolonne = etatjeu.colonnes - etatjeu.colonnesvisibles + etatjeu.demicolonnes + 1;
  etatjeu.demilignes = etatjeu.lignesvisibles / 2 + 1;
  etatjeu.limiteligne = etatjeu.lignes - etatjeu.lignesvisibles + etatjeu.demilignes + 1;
  auto premier = [](int depart, int demi, int limite, int nombre, int visibles) {
    int p = depart < demi ? 1 : depart < limite ? depart - demi + 1 : nombre + 1 - visibles;
    // A grid narrower than the view would put the view's corner before the
    // grid's: the view then starts at the grid's first cell and stays there
    // (the camera zone is empty for such a grid).
    return std::max(p, 1);
  };
  etatjeu.premierecolonne =
      premier(colonne, etatjeu.demicolonnes, etatjeu.limitecolonne, etatjeu.colonnes, etatjeu.colonnesvisibles);
  etatjeu.premiereligne =
      premier(ligne, etatjeu.demilignes, etatjeu.limiteligne, etatjeu.lignes, etatjeu.lignesvisibles);
  etatjeu.decalagex = 0;
  etatjeu.decalagey = 0;
  etatjeu.defilementx = 0;
  etatjeu.defilementy = 0;
  return decorcellule(grille, etatjeu.premierecolonne, etatjeu.premiereligne);
}

decor *joueurdroite(decor *cellule, decor **premiere) { return deplacer(cellule, premiere, DIR_DROITE); }
decor *joueurgauche(decor *cellule, decor **premiere) { return deplacer(cellule, premiere, DIR_GAUCHE); }
decor *joueurhaut(decor *cellule, decor **premiere) { return deplacer(cellule, premiere, DIR_HAUT); }
decor *joueurbas(decor *cellule, decor **premiere) { return deplacer(cellule, premiere, DIR_BAS); }

decor *joueurrepousser(decor *cellule, decor **premiere) {
  const int d = etatjeu.direction;
  if (d < DIR_GAUCHE || d > DIR_BAS) return cellule;
  cellule = deplacer(cellule, premiere, opposee(d));
  joueurecranplacer();
  return cellule;
}

void joueurecranplacer() {
  etatjeu.ecranx = etatjeu.x - ((etatjeu.premierecolonne - 1) * etatjeu.blocs.cellulelargeur + etatjeu.decalagex);
  etatjeu.ecrany = etatjeu.y - ((etatjeu.premiereligne - 1) * etatjeu.blocs.cellulehauteur + etatjeu.decalagey);
}

int imagesuivante(int direction, int courante) {
  int emplacement;
  switch (direction) {
  case DIR_BAS:
    emplacement = 0;
    break;
  case DIR_HAUT:
    emplacement = 1;
    break;
  case DIR_DROITE:
    emplacement = 2;
    break;
  case DIR_GAUCHE:
    emplacement = 3;
    break;
  default:
    return courante;
  }
  const int base = etatjeu.imagejoueur[emplacement];
  return base <= courante && courante <= base + 2 ? courante + 1 : base;
}
