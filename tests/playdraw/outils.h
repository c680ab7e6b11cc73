// Fixtures of the play-screen drawing tests: small image sheets whose every
// pixel tells which cell and which pixel of the cell it is, packs made from
// them, a decor grid (and, from imagepng.h, the PNG writer of the screenshots).
#pragma once

#include "decor.h"
#include "imagepng.h"
#include "effets.h"
#include "records.h"
#include "textures.h"

#include <SDL/SDL.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace outils {

// 0xRRGGBB of pixel (u, v) of cell k in a sheet of kind `sorte`: red tells
// the sheet and the cell, green and blue the pixel inside the cell.
inline uint32_t couleur(int sorte, int k, int u, int v) {
  return (static_cast<uint32_t>(sorte * 40 + k * 3) & 0xFF) << 16 | static_cast<uint32_t>(u * 4 & 0xFF) << 8 |
         static_cast<uint32_t>(v * 4 & 0xFF);
}

// A sheet of `n` cells of l x h in one row, padded to powers of two, opaque,
// 32 bits with alpha (as keyed packs are). Cell k (0-based) at (k * l, 0).
inline SDL_Surface *feuille(int sorte, int n, int l, int h) {
  SDL_Surface *s = SDL_CreateRGBSurface(0, puissance2(n * l), puissance2(h), 32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000);
  for (int k = 0; k < n; ++k)
    for (int v = 0; v < h; ++v)
      for (int u = 0; u < l; ++u) pixelecrire(s, k * l + u, v, 0xFF000000 | couleur(sorte, k, u, v));
  return s;
}

// The sheet's cells as a pack list: sharing one texture (texture mode) or
// the surface itself.
inline pixelmap *pack(SDL_Surface *f, int n, int l, bool texture) {
  uint32_t t = texture ? glimagecharger(f) : 0;
  pixelmap *liste = nullptr;
  for (int k = 0; k < n; ++k) liste = pixelmapajouter(liste, pixelmapcreer(t, texture ? nullptr : f, k * l, 0, 1, -1));
  if (texture) SDL_FreeSurface(f);
  return liste;
}

// A grid of c x r cells; cell (i, j) gets tile 1 + (i + j) % ntuiles.
inline decor *grille(int c, int r, int ntuiles) {
  decor *g = nullptr;
  decoragrandir(&g, c, r);
  for (int j = 1; j <= r; ++j)
    for (int i = 1; i <= c; ++i) decorecrire(g, i, j, 1 + (i + j) % ntuiles, 0, 0, 0, DECOR_TUILE);
  return g;
}

} // namespace outils
