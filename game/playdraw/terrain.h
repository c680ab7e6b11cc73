// The play field: the decor draw with the list of the objects in view, the
// clipping to the viewport, single-cell sprites and the digit rows of the HUD.
#pragma once

#include "decor.h"
#include "objetsvisibles.h"
#include "records.h"

#include <SDL/SDL.h>

// The viewport is 624 pixels wide at (8, 48); its height is given (the
// display height less the two 48-pixel bands).
constexpr int TERRAINLARGEUR = 624;
constexpr int TERRAINX = 8;
constexpr int TERRAINY = 48;

// Clips a picture placed at (x, y) in the viewport, with its source corner
// (sx, sy) and size l x h: what lies left of or above the viewport is cut by
// moving the source, what lies beyond its right or bottom edge by shortening.
// False when nothing is left to draw.
bool terraindecouper(int *x, int *y, int *sx, int *sy, int *l, int *h, int vuehauteur);

// Record n of a pack list, counted as n steps from the first; none when the
// list is shorter or n is negative.
pixelmap *packcellule(pixelmap *premier, int n);

// One cell of the visible part of the decor as the decor draw sees it.
struct casevisible {
  decor *cellule;
  int x, y;        // viewport position of its picture (may lie partly outside)
  bool objet;      // the cell holds an object: its picture replaces the tile
  pixelmap *image; // the object's or the tile's pack record; none outside the pack
};

// Walks the visible cells (the walk the play logic's object list uses, so the
// draw lists the same objects) and calls f(const casevisible &) for each.
// The pack cursors move by the difference between the wanted record and the
// current one, so runs of equal or near tiles cost few steps.
template <class F>
void decorparcourir(decor *premiere, pixelmap *blocs, pixelmap *objets, int tuilel, int tuileh, int objetl, int objeth,
                    int vuehauteur, int decalagex, int decalagey, F f) {
  curseurpack curseurbloc{blocs, 1}, curseurobjet{objets, 1};
  cellulesvisibles(premiere, tuilel, tuileh, vuehauteur, decalagex, decalagey, [&](decor *d, int c, int r) {
    casevisible v;
    v.cellule = d;
    v.objet = d->objet != 0;
    if (v.objet) {
      v.x = (c - 1) * objetl - decalagex;
      v.y = (r - 1) * objeth - decalagey;
      v.image = curseuramener(curseurobjet, d->objet);
    } else {
      v.x = (c - 1) * tuilel - decalagex;
      v.y = (r - 1) * tuileh - decalagey;
      v.image = curseuramener(curseurbloc, d->tuile);
    }
    f(static_cast<const casevisible &>(v));
  });
}

// Decor draw: rebuilds the list of the objects on the visible cells into
// *liste (the list it held is released first; a none `liste` keeps no list)
// and, when `dessiner` is 1, draws the visible cells into the viewport with
// the packs' textures.
void decorafficher(decor *premiere, pixelmap *blocs, pixelmap *objets, int tuilel, int tuileh, int blocsl, int blocsh,
                   int objetl, int objeth, int objetsl, int objetsh, int vuehauteur, int decalagex, int decalagey,
                   int dessiner, bonus **liste);
// True when the visible cells' pictures cover the whole viewport: cells of
// one size (tiles and objects alike) on the grid, each with a picture.
bool decorcouvre(decor *premiere, pixelmap *blocs, pixelmap *objets, int tuilel, int tuileh, int objetl, int objeth,
                 int vuehauteur, int decalagex, int decalagey);
// The same with packs held as surfaces, blitted into `destination` (whose
// top-left corner is the screen's).
void decorsurfaceafficher(SDL_Surface *destination, decor *premiere, pixelmap *blocs, pixelmap *objets, int tuilel,
                          int tuileh, int objetl, int objeth, int vuehauteur, int decalagex, int decalagey,
                          bonus **liste);

// A sprite made from record n of a pack (n steps from the first), drawn at
// (x, y) and returned. When the pack has no such record the sprite has no
// picture: it keeps its place in a list and draws nothing.
sprite *spritecellulecreer(SDL_Surface *ecran, pixelmap *pack, int n, float x, float y, float tl, float th, int largeur,
                           int hauteur);

// Number displays: digit sprites drawn left to right, one cell width apart,
// each digit d being record d of the digit pack (record 10 the separator).
// Four digits of a value (see chiffresdecomposer for values above 9999):
sprite *chiffrescreer(SDL_Surface *ecran, pixelmap *chiffres, int valeur, int x, int y, int chiffrel, int chiffreh,
                      float tl, float th);
// Five sprites for a number of seconds: minutes, separator, seconds.
sprite *tempscreer(SDL_Surface *ecran, pixelmap *chiffres, int secondes, int x, int y, int chiffrel, int chiffreh,
                   float tl, float th);
