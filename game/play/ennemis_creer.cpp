#include "ennemis_creer.h"

#include "decor.h"
#include "erreur.h"

#include <cstdio>

namespace {

// Offsets of the first image facing down, up, right, left from K.
struct jeuimages {
  int decalage[4];
  int images;
};

jeuimages jeupourtype(int type) {
  switch (type) {
  case 1: case 2: case 3: case 4: case 5: case 7: case 9: case 26:
    return {{0, 0, 0, 0}, 4}; // one set for every direction
  case 6:
    return {{0, 0, 0, 0}, 7};
  case 8:
    return {{0, 0, 0, 0}, 12};
  case 27:
    return {{12, 12, 12, 12}, 4}; // the left-facing set for every direction
  case 30:
    return {{0, 1, 2, 3}, 1}; // the player's missile: one image per direction
  default:
    if (type >= 10 && type <= 25) return {{0, 4, 8, 12}, 4};
    return {{0, 0, 0, 0}, 0}; // 28, 29, above 30: no frames
  }
}

// Image slot (down, up, right, left) of a direction (0 left, 1 right, 2 up,
// 3 down). A direction outside 0-3 (the player's "none") uses the down slot
// so the record still has valid images.
int emplacement(int direction) { return direction >= 0 && direction <= 3 ? 3 - direction : 0; }

} // namespace

int ennemiimages(int type) { return jeupourtype(type).images; }

int ennemietendue(int type) {
  jeuimages j = jeupourtype(type);
  if (j.images == 0) return 0;
  int plus = 0;
  for (int d : j.decalage)
    if (d > plus) plus = d;
  return plus + j.images;
}

ennemi *ennemicreer(pixelmap * /*pack*/, int32_t k, int32_t type, int32_t colonne, int32_t ligne, int32_t x,
                    int32_t y, int32_t largeur, int32_t hauteur, int32_t feuillelargeur, int32_t feuillehauteur,
                    decor *cellule, pixelmap *curseur, int32_t direction, int modetexture) {
  jeuimages j = jeupourtype(type);
  // Every image the record can show must exist, or animating it would walk
  // off the end of the pack.
  int etendue = ennemietendue(type);
  if (curseur == nullptr || listepas(curseur, (etendue > 0 ? etendue : 1) - 1) == nullptr) {
    char texte[96];
    std::snprintf(texte, sizeof texte, "[ennemicreer] image %d absente du pack (type %d).", k, type);
    erreurafficher(texte);
    return nullptr;
  }
  ennemi *e = enregistrementallouer<ennemi>("[ennemicreer]");
  if (e == nullptr) return nullptr;
  if (type == 15 || type == 25 || type == 27) direction = 3;
  for (int i = 0; i < 4; ++i) {
    e->image[i] = k + j.decalage[i];
    e->curseur[i] = listepas(curseur, j.decalage[i]);
  }
  e->images = j.images;
  e->type = type;
  e->colonne = colonne;
  e->ligne = ligne;
  e->x = x;
  e->y = y;
  e->direction = direction;
  e->imagesauvee = cellule != nullptr ? cellule->objet : 0;
  int s = emplacement(direction);
  e->imagecourante = e->image[s];
  e->imagedebut = e->image[s];
  e->imagefin = e->image[s] + j.images - 1;
  e->tir = type >= 20 && type <= 27 ? 100 : 0;
  e->curseurdebut = e->curseur[s];
  e->curseurimage = e->curseur[s];
  const pixelmap *p = e->curseurimage;
  e->texture = modetexture == 1 ? p->texture : 0;
  e->surface = modetexture == 1 ? nullptr : p->surface;
  e->sourcex = p->x;
  e->sourcey = p->y;
  e->texturelargeur = feuillelargeur;
  e->texturehauteur = feuillehauteur;
  e->partage = p->partage;
  e->cle = p->cle;
  e->cellule = cellule;
  e->largeur = largeur;
  e->hauteur = hauteur;
  return e;
}
