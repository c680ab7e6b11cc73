/*
 * Software pixel effects on SDL surfaces. It offers raw pixel reads and writes by byte width,
 * darkening or brightening of a band of rows (halved under black mask pixels), greying by the
 * median channel, and rounded corners drawn as horizontal spans. The two fades lock every surface
 * they touch through Verrou, then pick a channel codec at compile time: CanauxXRGB for the 32-bit
 * 0xFF0000/0xFF00/0xFF layout, Canaux for any other. Both codecs feed parcourir, which walks the
 * rows and writes back whatever the lambda returns. Mask pixels are read at row j counted from
 * premiereligne, while reference pixels are read at the absolute row.
 */
#include "effets.h"

#include "textures.h"

#include <algorithm>

// Addresses the pixel as pitch bytes per row plus BytesPerPixel per column, with no bounds check,
// so (x, y) must lie inside the surface. A 3-byte pixel is assembled low byte first: bytes 0x11,
// 0x22, 0x33 give 0x332211. Any other width reads as 0.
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

// Mirror of pixellire with the same addressing. The value is truncated to the pixel width, 3-byte
// pixels are stored low byte first, and any other width writes nothing.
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
  bool palette;
  // Channel masks; am marks the alpha bits that ecrire carries over unchanged.
  uint32_t rm, vm, bm, am;
  // Shift moves a channel down to bit 0 and loss scales it back to 8 bits. For a 565 surface red
  // has shift 11 and loss 3, so pixel 0xF800 reads r = 31 << 3 = 248.
  uint8_t rs, vs, bs, rl, vl, bl;
  explicit Canaux(SDL_Surface *s)
      : f(s->format), palette(f->palette != nullptr), rm(f->Rmask), vm(f->Gmask), bm(f->Bmask), am(f->Amask),
        rs(f->Rshift), vs(f->Gshift), bs(f->Bshift), rl(f->Rloss), vl(f->Gloss), bl(f->Bloss) {}
  // Returns only the colour channels; a palettised pixel is looked up through SDL, since its value
  // is an index, not a colour.
  void lire(uint32_t pixel, int &r, int &v, int &b) const {
    if (palette) {
      Uint8 cr, cv, cb;
      SDL_GetRGB(pixel, f, &cr, &cv, &cb);
      r = cr;
      v = cv;
      b = cb;
      return;
    }
    r = static_cast<int>(((pixel & rm) >> rs) << rl);
    v = static_cast<int>(((pixel & vm) >> vs) << vl);
    b = static_cast<int>(((pixel & bm) >> bs) << bl);
  }
  // Keeps the pixel's alpha bits as they were.
  uint32_t ecrire(uint32_t pixel, int r, int v, int b) const {
    // A palettised surface gets the palette entry SDL maps the new colour to, with the pixel's own
    // alpha passed through.
    if (palette) {
      Uint8 cr, cv, cb, ca;
      SDL_GetRGBA(pixel, f, &cr, &cv, &cb, &ca);
      return SDL_MapRGBA(f, static_cast<Uint8>(r), static_cast<Uint8>(v), static_cast<Uint8>(b), ca);
    }
    // Inverse of lire: each 8-bit value drops its loss bits before shifting into place, so r = 255
    // on a 565 surface becomes 31 << 11 = 0xF800. The & with each mask keeps a channel from
    // spilling into its neighbour.
    return (pixel & am) | (((static_cast<uint32_t>(r) >> rl) << rs) & rm) |
           (((static_cast<uint32_t>(v) >> vl) << vs) & vm) | (((static_cast<uint32_t>(b) >> bl) << bs) & bm);
  }
};

// The display format of the work surfaces (32-bit, red in bits 16-23): the
// same arithmetic with constant shifts, which the compiler vectorises.
struct CanauxXRGB {
  // Any Amask is accepted, because ecrire keeps the top byte as it was.
  static bool convient(const SDL_Surface *s) {
    const SDL_PixelFormat *f = s->format;
    return f->palette == nullptr && f->BytesPerPixel == 4 && f->Rmask == 0xFF0000 && f->Gmask == 0xFF00 &&
           f->Bmask == 0xFF;
  }
  // Takes a surface only so the templates can construct either codec the same way.
  explicit CanauxXRGB(SDL_Surface *) {}
  static void lire(uint32_t pixel, int &r, int &v, int &b) {
    r = static_cast<int>((pixel >> 16) & 0xFF);
    v = static_cast<int>((pixel >> 8) & 0xFF);
    b = static_cast<int>(pixel & 0xFF);
  }
  static uint32_t ecrire(uint32_t pixel, int r, int v, int b) {
    return (pixel & 0xFF000000u) | (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(v) << 8) |
           static_cast<uint32_t>(b);
  }
};

// Holds an SDL lock on a surface from construction to scope exit, and only when SDL_MUSTLOCK asks
// for one. Null surfaces are ignored, so an optional mask or reference can be passed as it is.
struct Verrou {
  SDL_Surface *s;
  explicit Verrou(SDL_Surface *surface) : s(surface) {
    if (s != nullptr && SDL_MUSTLOCK(s)) SDL_LockSurface(s);
  }
  ~Verrou() {
    if (s != nullptr && SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  }
};

// For packed formats the colour bits are tested directly and alpha is ignored. Palettised pixels
// go through the palette, since index 0 need not be black.
bool noir(const Canaux &c, uint32_t pixel) {
  if (!c.palette) return (pixel & (c.rm | c.vm | c.bm)) == 0;
  int r, v, b;
  c.lire(pixel, r, v, b);
  return r == 0 && v == 0 && b == 0;
}

// A 32-bit surface is read by indexing its row as Uint32; other widths go through pixellire.
inline uint32_t lireref(SDL_Surface *s, int x, int y) {
  if (s->format->BytesPerPixel == 4)
    return reinterpret_cast<const Uint32 *>(static_cast<const Uint8 *>(s->pixels) + y * s->pitch)[x];
  return pixellire(s, x, y);
}

// Visits rows [premiereligne, premiereligne + hauteur) x columns [0, largeur)
// of a surface, calling f(pixel, x, j) where j counts rows from the first one;
// f returns the new pixel. 32-bit surfaces are walked through row pointers,
// the other sizes through pixellire and pixelecrire.
template <class F> void parcourir(SDL_Surface *s, int premiereligne, int largeur, int hauteur, F f) {
  // The row pointer is computed once per row; the 32-bit path is the one the fades normally take.
  if (s->format->BytesPerPixel == 4) {
    for (int j = 0; j < hauteur; ++j) {
      Uint32 *ligne = reinterpret_cast<Uint32 *>(static_cast<Uint8 *>(s->pixels) + (premiereligne + j) * s->pitch);
      for (int x = 0; x < largeur; ++x) ligne[x] = f(ligne[x], x, j);
    }
    return;
  }
  for (int j = 0; j < hauteur; ++j)
    for (int x = 0; x < largeur; ++x) pixelecrire(s, x, premiereligne + j, f(pixellire(s, x, premiereligne + j), x, j));
}

} // namespace

namespace {
template <class C>
void assombrirformat(int premiereligne, SDL_Surface *surface, SDL_Surface *masque, int largeur, int hauteur,
                     int quantite) {
  const C cs(surface);
  const Canaux cm(masque != nullptr ? masque : surface);
  // Subtraction floored at 0: c = 10 with q = 20 gives 0 rather than a negative channel.
  auto moins = [](int c, int q) { return c <= q ? 0 : c - q; };
  parcourir(surface, premiereligne, largeur, hauteur, [&](uint32_t pixel, int x, int j) {
    int q = quantite;
    // Where the mask is black the amount is halved by integer division, so 20 becomes 10 and 7
    // becomes 3. The mask is read at (x, j), aligned with the band's first row rather than with
    // the surface's top.
    if (masque != nullptr && noir(cm, pixellire(masque, x, j))) q /= 2;
    int r, v, b;
    cs.lire(pixel, r, v, b);
    return cs.ecrire(pixel, moins(r, q), moins(v, q), moins(b, q));
  });
}

} // namespace

void assombrir(int premiereligne, SDL_Surface *surface, SDL_Surface *masque, int largeur, int hauteur, int quantite) {
  if (surface == nullptr) return;
  // Both locks last until the function returns, covering whichever branch runs.
  Verrou vs(surface), vm(masque);
  // The constant-shift codec runs only when the surface has the XRGB layout; any other layout
  // takes the general codec.
  if (CanauxXRGB::convient(surface))
    assombrirformat<CanauxXRGB>(premiereligne, surface, masque, largeur, hauteur, quantite);
  else
    assombrirformat<Canaux>(premiereligne, surface, masque, largeur, hauteur, quantite);
}

namespace {
template <class C>
void eclaircirformat(int premiereligne, SDL_Surface *surface, SDL_Surface *reference, SDL_Surface *masque,
                     int largeur, int hauteur, int quantite) {
  const C cs(surface);
  // The reference uses the same codec type C as the surface, which is why eclaircir needs both to
  // fit CanauxXRGB before choosing it.
  const C cr(reference != nullptr ? reference : surface);
  const Canaux cm(masque != nullptr ? masque : surface);
  // Steps c towards the target by q without passing it: c = 200, target 210, q = 20 gives 210. A
  // channel already above the target is set straight to it, so c = 230 with target 210 also gives
  // 210.
  auto vers = [](int c, int cible, int q) { return c + q < cible ? c + q : cible; };
  parcourir(surface, premiereligne, largeur, hauteur, [&](uint32_t pixel, int x, int j) {
    int q = quantite;
    if (masque != nullptr && noir(cm, pixellire(masque, x, j))) q /= 2;
    // With no reference the target is white, so every channel climbs towards 255.
    int rr = 255, rv = 255, rb = 255;
    // Read at the absolute row premiereligne + j, unlike the mask, which is read at j.
    if (reference != nullptr) cr.lire(lireref(reference, x, premiereligne + j), rr, rv, rb);
    int r, v, b;
    cs.lire(pixel, r, v, b);
    return cs.ecrire(pixel, vers(r, rr, q), vers(v, rv, q), vers(b, rb, q));
  });
}

} // namespace

void eclaircir(int premiereligne, SDL_Surface *surface, SDL_Surface *reference, SDL_Surface *masque, int largeur,
               int hauteur, int quantite) {
  if (surface == nullptr) return;
  Verrou vs(surface), vr(reference), vm(masque);
  if (CanauxXRGB::convient(surface) && (reference == nullptr || CanauxXRGB::convient(reference)))
    eclaircirformat<CanauxXRGB>(premiereligne, surface, reference, masque, largeur, hauteur, quantite);
  else
    eclaircirformat<Canaux>(premiereligne, surface, reference, masque, largeur, hauteur, quantite);
}

// Works on a rectangle at absolute coordinates, unlike the fades, and reads every pixel through
// pixellire and pixelecrire whatever the width.
void grisrendre(int x, int y, SDL_Surface *surface, int largeur, int hauteur) {
  if (surface == nullptr) return;
  Verrou vs(surface);
  const Canaux cs(surface);
  for (int j = y; j < y + hauteur; ++j) {
    for (int i = x; i < x + largeur; ++i) {
      const uint32_t pixel = pixellire(surface, i, j);
      int r, v, b;
      cs.lire(pixel, r, v, b);
      // Median of three: r = 10, v = 200, b = 50 gives min(r, v) = 10 and min(max(r, v), b) =
      // min(200, 50) = 50, so m = max(10, 50) = 50.
      const int m = std::max(std::min(r, v), std::min(std::max(r, v), b));
      pixelecrire(surface, i, j, cs.ecrire(pixel, m, m, m));
    }
  }
}

namespace {

// Width of each of the nine spans, row k counted from the corner's edge. The top-left profile
// differs from PROFIL only at k = 3 (10 against 7).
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

// Each span is filled as a one-pixel-high rectangle with raw pixel value 0.
void coinsarrondir(SDL_Surface *surface, int coin, int x, int y, int largeur, int hauteur) {
  coinsparcourir(coin, x, y, largeur, hauteur, [&](int sx, int sy, int l) {
    rectangleremplir(surface, static_cast<int16_t>(sx), static_cast<int16_t>(sy), static_cast<int16_t>(l), 1, 0);
  });
}

// Each span is drawn as an l x 1 quad taken from the texture's top-left corner. Because dernier
// starts at 0, the first span binds the texture and later spans skip the bind.
void coinsarrondirgl(uint32_t texture, float tl, float th, int coin, int x, int y, int largeur, int hauteur) {
  uint32_t dernier = 0;
  coinsparcourir(coin, x, y, largeur, hauteur, [&](int sx, int sy, int l) {
    texturedessiner(texture, &dernier, 0, 0, tl, th, static_cast<float>(sx), static_cast<float>(sy),
                    static_cast<float>(l), 1.0f, 0);
  });
}
