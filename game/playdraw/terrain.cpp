/*
 * Draws the play field and the HUD's digit rows from pack records. decorparcourir walks the
 * visible cells, and decorconstruire uses that walk to rebuild the object list and pass each
 * clipped picture to a draw callback. That callback draws with textures in decorafficher or blits
 * surfaces in decorsurfaceafficher. decorcouvre reuses the walk to test whether the cells fill the
 * viewport. Single-cell sprites and digit rows are made through packcellule, so a missing record
 * yields an empty sprite.
 */
#include "terrain.h"

#include "bandeaux.h"
#include "textures.h"

// Example: x = -10, l = 32, sx = 64 becomes x = 0, l = 22, sx = 74; with x = 610 and l = 32, l is
// cut to 624 - 610 = 14.
bool terraindecouper(int *x, int *y, int *sx, int *sy, int *l, int *h, int vuehauteur) {
  if (*x + *l <= 0 || *x >= TERRAINLARGEUR || *y + *h <= 0 || *y >= vuehauteur) return false;
  if (*x < 0) {
    *sx -= *x;
    *l += *x;
    *x = 0;
  }
  if (*y < 0) {
    *sy -= *y;
    *h += *y;
    *y = 0;
  }
  if (*x + *l > TERRAINLARGEUR) *l = TERRAINLARGEUR - *x;
  if (*y + *h > vuehauteur) *h = vuehauteur - *y;
  return *l >= 1 && *h >= 1;
}

pixelmap *packcellule(pixelmap *premier, int n) {
  // Rejects negative steps before walking, as when a 1-based record 0 is asked for.
  if (n < 0) return nullptr;
  return listepas(premier, n);
}

namespace {

// Builds the object list while `dessin(image, objet, sx, sy, x, y, l, h)`
// draws each visible cell's picture, already clipped (x, y in the viewport).
template <class D>
void decorconstruire(decor *premiere, pixelmap *blocs, pixelmap *objets, int tuilel, int tuileh, int objetl, int objeth,
                     int vuehauteur, int decalagex, int decalagey, bonus **liste, D dessin) {
  bonus *aucune = nullptr; // a caller that keeps no list still gets its draw
  if (liste == nullptr) liste = &aucune;
  *liste = listeliberer(*liste);
  bonus *dernier = nullptr;
  decorparcourir(premiere, blocs, objets, tuilel, tuileh, objetl, objeth, vuehauteur, decalagex, decalagey,
                 [&](const casevisible &v) {
                   const int l = v.objet ? objetl : tuilel, h = v.objet ? objeth : tuileh;
                   // The bonus is made before clipping, so an object whose picture is clipped away
                   // still enters the list; its position is in level pixels, not viewport ones.
                   if (v.objet && v.image != nullptr) {
                     const decor *d = v.cellule;
                     bonus *b =
                         bonuscreer(v.image->texture, v.image->x, v.image->y, v.image->partage, d->objet,
                                    (d->colonne - 1) * objetl, (d->ligne - 1) * objeth, objetl, objeth, v.cellule);
                     if (b != nullptr) {
                       // Appended after the last one without walking the list.
                       if (dernier == nullptr)
                         *liste = b;
                       else
                         listeajouter(dernier, b);
                       dernier = b;
                     }
                   }
                   // A cell whose record lies outside the pack has nothing to draw.
                   if (v.image == nullptr) return;
                   int x = v.x, y = v.y, sx = v.image->x, sy = v.image->y, cl = l, ch = h;
                   if (terraindecouper(&x, &y, &sx, &sy, &cl, &ch, vuehauteur))
                     dessin(v.image, v.objet, sx, sy, x, y, cl, ch);
                 });
  // Frees the list built when the caller kept none.
  listeliberer(aucune);
}

} // namespace

void decorafficher(decor *premiere, pixelmap *blocs, pixelmap *objets, int tuilel, int tuileh, int blocsl, int blocsh,
                   int objetl, int objeth, int objetsl, int objetsh, int vuehauteur, int decalagex, int decalagey,
                   int dessiner, bonus **liste) {
  uint32_t lien = 0;
  decorconstruire(premiere, blocs, objets, tuilel, tuileh, objetl, objeth, vuehauteur, decalagex, decalagey, liste,
                  [&](const pixelmap *image, bool objet, int sx, int sy, int x, int y, int l, int h) {
                    // Any value but 1 only rebuilds the object list.
                    if (dessiner != 1) return;
                    const float tl = static_cast<float>(objet ? objetsl : blocsl);
                    const float th = static_cast<float>(objet ? objetsh : blocsh);
                    texturedessiner(image->texture, &lien, sx, sy, tl, th, TERRAINX + x, TERRAINY + y, l, h, 0);
                  });
}

// Example: with 32x32 cells, no offsets and a 624x384 viewport, each row gives 19 full cells plus
// one clipped to 16 (624 pixels), and 12 rows give 239616, equal to 624 * 384; one cell without a
// picture leaves the sum short.
bool decorcouvre(decor *premiere, pixelmap *blocs, pixelmap *objets, int tuilel, int tuileh, int objetl, int objeth,
                 int vuehauteur, int decalagex, int decalagey) {
  // Cells of one size on one grid never overlap: their clipped areas add up
  // to the viewport's only when no part of it is left bare.
  if (tuilel != objetl || tuileh != objeth || tuilel < 1 || tuileh < 1) return false;
  long aire = 0;
  decorparcourir(premiere, blocs, objets, tuilel, tuileh, objetl, objeth, vuehauteur, decalagex, decalagey,
                 [&](const casevisible &v) {
                   if (v.image == nullptr) return;
                   int x = v.x, y = v.y, sx = 0, sy = 0, l = tuilel, h = tuileh;
                   if (terraindecouper(&x, &y, &sx, &sy, &l, &h, vuehauteur)) aire += static_cast<long>(l) * h;
                 });
  return aire == static_cast<long>(TERRAINLARGEUR) * vuehauteur;
}

void decorsurfaceafficher(SDL_Surface *destination, decor *premiere, pixelmap *blocs, pixelmap *objets, int tuilel,
                          int tuileh, int objetl, int objeth, int vuehauteur, int decalagex, int decalagey,
                          bonus **liste) {
  decorconstruire(premiere, blocs, objets, tuilel, tuileh, objetl, objeth, vuehauteur, decalagex, decalagey, liste,
                  [&](const pixelmap *image, bool, int sx, int sy, int x, int y, int l, int h) {
                    // Records without a surface are not blitted, but their objects are still
                    // listed.
                    if (destination == nullptr || image->surface == nullptr) return;
                    bitmapcopier(image->surface, static_cast<int16_t>(sx), static_cast<int16_t>(sy), destination,
                                 static_cast<int16_t>(TERRAINX + x), static_cast<int16_t>(TERRAINY + y),
                                 static_cast<int16_t>(l), static_cast<int16_t>(h));
                  });
}

// When the record is missing, a sprite with no texture or surface is made, so a digit row keeps
// its length and spacing; null comes only from a failed spritecreer.
sprite *spritecellulecreer(SDL_Surface *ecran, pixelmap *pack, int n, float x, float y, float tl, float th, int largeur,
                           int hauteur) {
  const pixelmap *p = packcellule(pack, n);
  sprite *s = p != nullptr
                  ? spritecreer(p->texture, p->surface, p->x, p->y, p->partage, p->cle, 0, x, y, largeur, hauteur, 3, 0)
                  : spritecreer(0, nullptr, 0, 0, 1, -1, 0, x, y, largeur, hauteur, 3, 0);
  if (s == nullptr) return nullptr;
  spriteafficher(ecran, s, x, y, tl, th);
  return s;
}

namespace {

sprite *rangeecreer(SDL_Surface *ecran, pixelmap *chiffres, const int *enregistrements, int n, int x, int y,
                    int chiffrel, int chiffreh, float tl, float th) {
  sprite *premier = nullptr, *dernier = nullptr;
  for (int k = 0; k < n; ++k) {
    sprite *s = spritecellulecreer(ecran, chiffres, enregistrements[k], static_cast<float>(x + k * chiffrel),
                                   static_cast<float>(y), tl, th, chiffrel, chiffreh);
    // A failed sprite is dropped, so the row comes out short; hudcreer detects this by counting.
    if (s == nullptr) continue;
    if (dernier == nullptr)
      premier = s;
    else
      listeajouter(dernier, s);
    dernier = s;
  }
  return premier;
}

} // namespace

sprite *chiffrescreer(SDL_Surface *ecran, pixelmap *chiffres, int valeur, int x, int y, int chiffrel, int chiffreh,
                      float tl, float th) {
  int d[4];
  chiffresdecomposer(valeur, d);
  return rangeecreer(ecran, chiffres, d, 4, x, y, chiffrel, chiffreh, tl, th);
}

sprite *tempscreer(SDL_Surface *ecran, pixelmap *chiffres, int secondes, int x, int y, int chiffrel, int chiffreh,
                   float tl, float th) {
  int e[5];
  tempsdecomposer(secondes, e);
  return rangeecreer(ecran, chiffres, e, 5, x, y, chiffrel, chiffreh, tl, th);
}
