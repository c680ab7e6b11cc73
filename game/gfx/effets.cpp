#include "effets.h"

#include "textures.h"

#include <algorithm>

uint32_t pixellire(SDL_Surface *surface, int x, int y) {
  const int octets = surface->format->BytesPerPixel;
  const Uint8 *p = static_cast<const Uint8 *>(surface->pixels) + y * surface->pitch + x * octets;
  switch (octets) {
  case 1: return *p;
  case 2: return *reinterpret_cast<const Uint16 *>(p);
  case 3: return p[0] | (p[1] << 8) | (p[2] << 16);
  case 4: return *reinterpret_cast<const Uint32 *>(p);
  default: return 0;
  }
}

void pixelecrire(SDL_Surface *surface, int x, int y, uint32_t valeur) {
  const int octets = surface->format->BytesPerPixel;
  Uint8 *p = static_cast<Uint8 *>(surface->pixels) + y * surface->pitch + x * octets;
  switch (octets) {
  case 1: *p = static_cast<Uint8>(valeur); break;
  case 2: *reinterpret_cast<Uint16 *>(p) = static_cast<Uint16>(valeur); break;
  case 3:
    p[0] = valeur & 0xFF;
    p[1] = (valeur >> 8) & 0xFF;
    p[2] = (valeur >> 16) & 0xFF;
    break;
  case 4: *reinterpret_cast<Uint32 *>(p) = valeur; break;
  default: break;
  }
}

namespace {

// Channel access in a surface's own format. Equivalent to SDL_GetRGBA and
// SDL_MapRGBA for packed pixels, inlined because the fades run it on every
// pixel 20 times per fade; palettised surfaces go through SDL itself.
struct Canaux {
  SDL_PixelFormat *f;
  explicit Canaux(SDL_Surface *s) : f(s->format) {}
  void lire(uint32_t pixel, int &r, int &v, int &b) const {
    if (f->palette != nullptr) {
      Uint8 cr, cv, cb;
      SDL_GetRGB(pixel, f, &cr, &cv, &cb);
      r = cr;
      v = cv;
      b = cb;
      return;
    }
    r = static_cast<int>(((pixel & f->Rmask) >> f->Rshift) << f->Rloss);
    v = static_cast<int>(((pixel & f->Gmask) >> f->Gshift) << f->Gloss);
    b = static_cast<int>(((pixel & f->Bmask) >> f->Bshift) << f->Bloss);
  }
  // Keeps the pixel's alpha bits as they were.
  uint32_t ecrire(uint32_t pixel, int r, int v, int b) const {
    if (f->palette != nullptr) {
      Uint8 cr, cv, cb, ca;
      SDL_GetRGBA(pixel, f, &cr, &cv, &cb, &ca);
      return SDL_MapRGBA(f, static_cast<Uint8>(r), static_cast<Uint8>(v), static_cast<Uint8>(b), ca);
    }
    return (pixel & f->Amask) | ((static_cast<uint32_t>(r) >> f->Rloss) << f->Rshift & f->Rmask) |
           ((static_cast<uint32_t>(v) >> f->Gloss) << f->Gshift & f->Gmask) |
           ((static_cast<uint32_t>(b) >> f->Bloss) << f->Bshift & f->Bmask);
  }
};

struct Verrou {
  SDL_Surface *s;
  explicit Verrou(SDL_Surface *surface) : s(surface) {
    if (s != nullptr && SDL_MUSTLOCK(s)) SDL_LockSurface(s);
  }
  ~Verrou() {
    if (s != nullptr && SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  }
};

bool noir(const Canaux &c, uint32_t pixel) {
  int r, v, b;
  c.lire(pixel, r, v, b);
  return r == 0 && v == 0 && b == 0;
}

} // namespace

void assombrir(int premiereligne, SDL_Surface *surface, SDL_Surface *masque, int largeur, int hauteur, int quantite) {
  if (surface == nullptr) return;
  Verrou vs(surface), vm(masque);
  const Canaux cs(surface);
  const Canaux cm(masque != nullptr ? masque : surface);
  for (int j = 0; j < hauteur; ++j) {
    const int y = premiereligne + j;
    for (int x = 0; x < largeur; ++x) {
      int q = quantite;
      if (masque != nullptr && noir(cm, pixellire(masque, x, j))) q /= 2;
      const uint32_t pixel = pixellire(surface, x, y);
      int r, v, b;
      cs.lire(pixel, r, v, b);
      r = r <= q ? 0 : r - q;
      v = v <= q ? 0 : v - q;
      b = b <= q ? 0 : b - q;
      pixelecrire(surface, x, y, cs.ecrire(pixel, r, v, b));
    }
  }
}

void eclaircir(int premiereligne, SDL_Surface *surface, SDL_Surface *reference, SDL_Surface *masque, int largeur,
               int hauteur, int quantite) {
  if (surface == nullptr) return;
  Verrou vs(surface), vr(reference), vm(masque);
  const Canaux cs(surface);
  const Canaux cr(reference != nullptr ? reference : surface);
  const Canaux cm(masque != nullptr ? masque : surface);
  auto vers = [](int c, int cible, int q) { return c + q < cible ? c + q : cible; };
  for (int j = 0; j < hauteur; ++j) {
    const int y = premiereligne + j;
    for (int x = 0; x < largeur; ++x) {
      int q = quantite;
      if (masque != nullptr && noir(cm, pixellire(masque, x, j))) q /= 2;
      int rr = 255, rv = 255, rb = 255;
      if (reference != nullptr) cr.lire(pixellire(reference, x, y), rr, rv, rb);
      const uint32_t pixel = pixellire(surface, x, y);
      int r, v, b;
      cs.lire(pixel, r, v, b);
      pixelecrire(surface, x, y, cs.ecrire(pixel, vers(r, rr, q), vers(v, rv, q), vers(b, rb, q)));
    }
  }
}

void grisrendre(int x, int y, SDL_Surface *surface, int largeur, int hauteur) {
  if (surface == nullptr) return;
  Verrou vs(surface);
  const Canaux cs(surface);
  for (int j = y; j < y + hauteur; ++j) {
    for (int i = x; i < x + largeur; ++i) {
      const uint32_t pixel = pixellire(surface, i, j);
      int r, v, b;
      cs.lire(pixel, r, v, b);
      const int m = std::max(std::min(r, v), std::min(std::max(r, v), b));
      pixelecrire(surface, i, j, cs.ecrire(pixel, m, m, m));
    }
  }
}

namespace {

const int PROFILHAUTGAUCHE[9] = {19, 14, 10, 10, 6, 4, 3, 2, 1};
const int PROFIL[9] = {19, 14, 10, 7, 6, 4, 3, 2, 1};

// Calls trace(x, y, width) for every span of the chosen corners.
template <class F> void coinsparcourir(int coin, int x, int y, int largeur, int hauteur, F trace) {
  for (int k = 0; k < 9; ++k) {
    if (coin == 0 || coin == 4) trace(x, y + k, PROFILHAUTGAUCHE[k]);
    if (coin == 1 || coin == 4) trace(x + largeur - PROFIL[k], y + k, PROFIL[k]);
    // The bottom spans start one row below the rectangle's last row.
    if (coin == 2 || coin == 4) trace(x, y + hauteur - k, PROFIL[k]);
    if (coin == 3 || coin == 4) trace(x + largeur - PROFIL[k], y + hauteur - k, PROFIL[k]);
  }
}

} // namespace

void coinsarrondir(SDL_Surface *surface, int coin, int x, int y, int largeur, int hauteur) {
  coinsparcourir(coin, x, y, largeur, hauteur, [&](int sx, int sy, int l) {
    rectangleremplir(surface, static_cast<int16_t>(sx), static_cast<int16_t>(sy), static_cast<int16_t>(l), 1, 0);
  });
}

void coinsarrondirgl(uint32_t texture, float tl, float th, int coin, int x, int y, int largeur, int hauteur) {
  uint32_t dernier = 0;
  coinsparcourir(coin, x, y, largeur, hauteur, [&](int sx, int sy, int l) {
    texturedessiner(texture, &dernier, 0, 0, tl, th, static_cast<float>(sx), static_cast<float>(sy),
                    static_cast<float>(l), 1.0f, 0);
  });
}
