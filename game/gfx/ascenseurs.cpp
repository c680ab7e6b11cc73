#include "ascenseurs.h"

#include "messages.h"
#include "textures.h"

#include <algorithm>
#include <cmath>

namespace {

void piecedessiner(SDL_Surface *destination, sprite *s, int x, int y, float tl, float th) {
  spriteafficher(destination, s, static_cast<float>(x), static_cast<float>(y), tl, th);
}

// The thumb's three pieces end to end over the rows [debut, debut + l): the
// top piece at debut, middle pieces after it while a whole one fits above the
// bottom piece, the rows left over covered by the middle piece's upper rows
// (surfaces only: a textured piece has nothing to copy them from), the bottom
// piece last at debut + l - piece. A thumb is never drawn shorter than its
// two end pieces.
void pouceposer(SDL_Surface *destination, sprite *haut, sprite *milieu, sprite *bas, int x, int debut, int l, int piece,
                float tl, float th) {
  if (piece <= 0) return; // no pieces loaded: nothing to lay end to end
  l = std::max(l, 2 * piece);
  const int fin = debut + l - piece; // where the bottom piece starts
  piecedessiner(destination, haut, x, debut, tl, th);
  int y = debut + piece;
  for (; y + piece <= fin; y += piece) piecedessiner(destination, milieu, x, y, tl, th);
  const int reste = fin - y;
  if (reste > 0 && milieu != nullptr && milieu->texture == 0 && milieu->surface != nullptr && destination != nullptr) {
    SDL_Rect src{static_cast<Sint16>(milieu->sourcex), static_cast<Sint16>(milieu->sourcey),
                 static_cast<Uint16>(milieu->largeur), static_cast<Uint16>(reste)};
    SDL_Rect dst{static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
    SDL_UpperBlit(milieu->surface, &src, destination, &dst);
  }
  piecedessiner(destination, bas, x, fin, tl, th);
}

} // namespace

void ascenseurafficher(SDL_Surface *destination, sprite *haut, sprite *milieu, sprite *bas, double position,
                       double total, int longueur, double fraction, int ecranl, int ecranh, int marge, int piece,
                       int alafin, float tl, float th, int k) {
  const int piste = ecranh - k * piece;
  // A page without a known total is shown at its top.
  const double p = alafin ? 1.0 : total > 0 ? position / total : 0.0;
  // The thumb runs from the track's top (p = fraction: the first view) to
  // its bottom (p = 1: the end of the page): (p - fraction) x track, as long
  // as the thumb is its own length. A thumb drawn longer than its length
  // (its two end pieces) travels the shorter way left, so that it stays in
  // the track.
  const int l = std::max(longueur, 2 * piece);
  const double course = fraction < 1 ? (p - fraction) / (1 - fraction) : alafin ? 1.0 : 0.0;
  const int debut = piece + 48 + static_cast<int>(std::lround(std::clamp(course, 0.0, 1.0) * (piste - l)));
  pouceposer(destination, haut, milieu, bas, ecranl - marge, debut, l, piece, tl, th);
}

void ascenseurpageafficher(SDL_Surface *destination, sprite *pistehaut, sprite *pistemilieu, sprite *pistebas,
                           sprite *poucehaut, sprite *poucemilieu, sprite *poucebas, float *decalage, float *longueur,
                           int ecranl, int ecranh, int marge, int piece, float tl, float th, int lignes,
                           int lignesparpage, int premiere) {
  const int piste = ecranh - 3 * piece;
  *longueur = static_cast<float>(piste / 8);
  if (premiere == 1)
    *decalage = 0;
  else if (premiere >= lignes - lignesparpage)
    *decalage = static_cast<float>(piste) - *longueur;
  else
    *decalage = static_cast<float>(premiere * piste / 64);

  if (piece <= 0) return; // no pieces loaded: no track to draw
  const int x = ecranl - marge;
  const int finpiste = ecranh - 3 * piece - 1;
  piecedessiner(destination, pistehaut, x, piece, tl, th);
  // Middle pieces while they start above the track's end, so that no gap is
  // left above the bottom piece.
  for (int y = 2 * piece; y < finpiste; y += piece) piecedessiner(destination, pistemilieu, x, y, tl, th);
  piecedessiner(destination, pistebas, x, finpiste, tl, th);

  // The thumb in the track (its two end pieces may make it longer than its
  // length: it then stops at the track's end).
  const int l = std::max(static_cast<int>(*longueur), 2 * piece);
  const int debut = piece + std::min(static_cast<int>(std::lround(*decalage)), piste - l);
  pouceposer(destination, poucehaut, poucemilieu, poucebas, x, debut, l, piece, tl, th);
}

void optionafficher(SDL_Surface *destination, police *p, cellule *messages, int k, sprite *icone, pixelmap **curseur,
                    int *index, int valeur, int h, int t, float dx, float dy, float tl, float th) {
  if ((k == 1 || k == 2) && icone != nullptr && *curseur != nullptr)
    *curseur = spritecelluleafficher(destination, *curseur, valeur, index, icone, tl, th, dx, dy);
  static const int aide[4] = {2, 3, 5, 6};
  if (k < 1 || k > 4 || p == nullptr) return;
  const char *texte = messagelire(messages, aide[k - 1]);
  if (texte == nullptr) return;
  p->x = 10;
  p->y = static_cast<int16_t>(t + k * h + 40 + 90 * (k - 1));
  Text(destination, texte, p);
}
