/*
 * Bridges SDL surfaces to an OpenGL immediate-mode renderer. It uploads power-of-two surfaces as
 * textures, draws textured quads, presents whole frames, and supplies SDL-side helpers for
 * loading, colour keys, blits and fills. Uploads go through envoyer, which repacks byte-aligned
 * 24- and 32-bit surfaces into B, G, R, A words and passes other layouts unchanged.
 * BltBitMapRastPort keeps one texture in the file-level present record: it refills it when size
 * and masks match and recreates it otherwise, and texturepresentoublier drops it for a new
 * context. pixelmap and sprite records own their texture/surface pair unless marked shared, which
 * decides what the release functions free.
 */
#include "textures.h"

#include "affichage.h"
#include "erreur.h"

#include <GL/gl.h>
#include <SDL/SDL_image.h>
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#ifndef GL_BGRA
// Defined by value for GL headers that lack these enums; the values are the standard OpenGL ones.
#define GL_BGRA 0x80E1
#endif
#ifndef GL_UNPACK_ROW_LENGTH
#define GL_UNPACK_ROW_LENGTH 0x0CF2
#endif
#ifndef GL_BGR
#define GL_BGR 0x80E0
#endif

namespace {

// Logs an integer as its own error line.
void nombreafficher(int valeur) {
  char texte[16];
  std::snprintf(texte, sizeof texte, "%d", valeur);
  erreurafficher(texte);
}

// Either member may be absent: a 0 texture or a null surface is skipped.
void paireliberer(uint32_t texture, SDL_Surface *surface) {
  if (texture != 0) glDeleteTextures(1, &texture);
  if (surface != nullptr) SDL_FreeSurface(surface);
}

} // namespace

// Value-initialisation zeroes the list links; every other field is stored as given.
pixelmap *pixelmapcreer(uint32_t texture, SDL_Surface *surface, int32_t x, int32_t y, uint32_t partage, int32_t cle) {
  pixelmap *p = new (std::nothrow) pixelmap{};
  if (p == nullptr) {
    erreurafficher("[pixelmapcreer] allocation de mémoire impossible.\n");
    return nullptr;
  }
  p->texture = texture;
  p->surface = surface;
  p->x = x;
  p->y = y;
  p->partage = partage;
  p->cle = cle;
  return p;
}

pixelmap *pixelmapajouter(pixelmap *premier, pixelmap *p) {
  // A null record leaves the list as it was; otherwise the head returned by listeajouter is passed
  // back.
  if (p == nullptr) return premier;
  return listeajouter(premier, p);
}

// Smallest power of two not below taille, at least 2 for non-powers: 3 gives 4, 5 gives 8, 64
// stays 64. 0 and 1 pass the bit test and come back unchanged.
int puissance2(int taille) {
  if ((taille & (taille - 1)) == 0) return taille; // 0, 1, 2, 4, ...
  if (taille <= 2) return 2;
  int p = 2;
  while (p < taille) p *= 2;
  return p;
}

namespace {

// How a surface goes up to OpenGL. Every texture is stored as 32-bit B, G, R,
// A bytes, the byte order of the framebuffer: the software renderer then
// samples without converting, and draws an opaque quad as a plain copy.
// Surfaces in another byte order, or without an alpha byte, are converted on
// the way (an added alpha byte is opaque, as the renderer reads a missing
// one); the colours are the same.
struct envoi {
  GLint interne = GL_RGBA8;
  GLenum format = GL_BGRA;
  // Points either at the surface's pixels or into converti, so converti must stay alive until the
  // upload call, which it does inside envoyer.
  const void *pixels = nullptr;
  std::vector<uint32_t> converti;
  int ligne = 0; // source row length in pixels, for GL_UNPACK_ROW_LENGTH
};

// A surface whose channels are whole bytes (see octetsalignes), 3 or 4 of them.
void envoipreparer(SDL_Surface *surface, envoi &e) {
  const SDL_PixelFormat *f = surface->format;
  const int octets = f->BytesPerPixel;
  const int l = surface->w, h = surface->h;
  // Already the target layout: the pixels are uploaded in place, with the row length taken from
  // the pitch so padded rows need no copy.
  if (octets == 4 && f->Rmask == 0x00FF0000 && f->Gmask == 0x0000FF00 && f->Bmask == 0x000000FF) {
    e.pixels = surface->pixels; // already B, G, R, A (or X read as alpha, as always)
    e.ligne = surface->pitch / 4;
    return;
  }
  // One 32-bit word per pixel with tightly packed rows, hence ligne = l below.
  e.converti.resize(static_cast<std::size_t>(l) * static_cast<std::size_t>(h));
  const Uint8 *source = static_cast<const Uint8 *>(surface->pixels);
  uint32_t *d = e.converti.data();
  for (int y = 0; y < h; ++y) {
    const Uint8 *p = source + static_cast<std::ptrdiff_t>(y) * surface->pitch;
    for (int x = 0; x < l; ++x, p += octets) {
      Uint32 v;
      if (octets == 4) {
        // memcpy reads the pixel without assuming 4-byte alignment.
        std::memcpy(&v, p, 4);
      } else {
        v = static_cast<Uint32>(p[0]) | static_cast<Uint32>(p[1]) << 8 | static_cast<Uint32>(p[2]) << 16;
      }
      // Each channel is masked and shifted down to 0-255. With red in the low byte (Rmask 0xFF,
      // Bmask 0xFF0000), red and blue trade places in the output word.
      const uint32_t r = (v & f->Rmask) >> f->Rshift, g = (v & f->Gmask) >> f->Gshift,
                     b = (v & f->Bmask) >> f->Bshift;
      // Three bytes carry no alpha: opaque, as the renderer reads a missing one.
      const uint32_t a = octets == 4 ? (v & 0xFFFFFFFFu & ~(f->Rmask | f->Gmask | f->Bmask)) >> 24 : 0xFF;
      *d++ = a << 24 | r << 16 | g << 8 | b;
    }
  }
  e.pixels = e.converti.data();
  e.ligne = l;
}

// The byte arithmetic above holds for 8-bit channels at byte boundaries, the
// only 24- and 32-bit layouts SDL gives; others upload as they are.
bool octetsalignes(const SDL_PixelFormat *f) {
  if (f->BytesPerPixel == 4 && f->Rmask == 0x00FF0000 && f->Gmask == 0x0000FF00 && f->Bmask == 0x000000FF) return true;
  // Each colour mask must cover exactly one whole byte.
  auto octet = [](Uint32 m) { return m == 0xFF || m == 0xFF00 || m == 0xFF0000 || m == 0xFF000000u; };
  if (!octet(f->Rmask) || !octet(f->Gmask) || !octet(f->Bmask)) return false;
  if (f->BytesPerPixel == 4) {
    const Uint32 reste = ~(f->Rmask | f->Gmask | f->Bmask);
    return reste == 0xFF000000u; // the alpha (or unused) byte must be the high one
  }
  // Three bytes need no alpha byte; any other width is refused.
  return f->BytesPerPixel == 3;
}

// nouvelle picks glTexImage2D, which allocates storage, or glTexSubImage2D, which refills existing
// storage of the same size. The caller binds the texture and locks the surface beforehand.
void envoyer(SDL_Surface *surface, bool nouvelle) {
  envoi e;
  if (octetsalignes(surface->format)) {
    envoipreparer(surface, e);
  } else { // as it always went up
    // Other layouts: 4 bytes go up as BGRA when red is in the high byte and as RGBA otherwise.
    // Narrower surfaces pass their byte count as the legacy component-count internal format.
    const int octets = surface->format->BytesPerPixel;
    const bool rougehaut = surface->format->Rmask == 0x00FF0000;
    e.interne = octets == 4 ? (rougehaut ? GL_RGBA8 : GL_RGBA) : octets;
    e.format = octets == 4 ? (rougehaut ? GL_BGRA : GL_RGBA) : (rougehaut ? GL_BGR : GL_RGB);
    e.pixels = surface->pixels;
  }
  // The row length is set only for padded source rows and reset to 0 afterwards, so later uploads
  // are not affected.
  if (e.ligne != 0 && e.ligne != surface->w) glPixelStorei(GL_UNPACK_ROW_LENGTH, e.ligne);
  if (nouvelle)
    glTexImage2D(GL_TEXTURE_2D, 0, e.interne, surface->w, surface->h, 0, e.format, GL_UNSIGNED_BYTE, e.pixels);
  else
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, surface->w, surface->h, e.format, GL_UNSIGNED_BYTE, e.pixels);
  if (e.ligne != 0 && e.ligne != surface->w) glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

// Both sides must be powers of two, and a side of 0 passes the bit test. A failure logs the
// caller's name qui and the offending value.
bool puissancesdedeux(const SDL_Surface *surface, const char *qui) {
  if ((surface->w & (surface->w - 1)) != 0) {
    erreurafficher((std::string("[") + qui + "] la largeur de l'image n'est pas une puissance de 2.").c_str());
    nombreafficher(surface->w);
    return false;
  }
  if ((surface->h & (surface->h - 1)) != 0) {
    erreurafficher((std::string("[") + qui + "] la hauteur de l'image n'est pas une puissance de 2.").c_str());
    nombreafficher(surface->h);
    return false;
  }
  return true;
}

// The texture the presents upload into: kept from one present to the next
// and updated in place, rather than created and deleted each time (which
// hands its buffer back to the system and faults it in again). A change of
// size or pixel layout makes a new one; a new GL context forgets it.
struct texturepresent {
  // Id 0 means no present texture; the other fields record the shape it was created for.
  GLuint id = 0;
  int largeur = 0, hauteur = 0;
  Uint32 masques[4] = {};
  int octets = 0;
} present;

} // namespace

// Creates a texture with nearest filtering and leaves it bound. Errors pending before the call are
// cleared, so only this upload's errors count; on failure the texture is deleted and 0 returned.
uint32_t glimagecharger(SDL_Surface *surface) {
  if (surface == nullptr) return 0;
  if (!puissancesdedeux(surface, "glimagecharger")) return 0;
  glerreursoublier();
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  envoyer(surface, true);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  if (glGetError() != GL_NO_ERROR) {
    erreurafficher("[glimagecharger] Erreur lors du chargement de l'image vers la carte 3D.\n");
    glDeleteTextures(1, &texture);
    return 0;
  }
  return texture;
}

// Drops the record without glDeleteTextures; the texture belonged to a context that is being
// forgotten.
void texturepresentoublier() { present = texturepresent{}; }

// Copies into a power-of-two surface of the same format, pixels at the top-left: 100 x 60 becomes
// 128 x 64. The source is freed in every case, so the caller must not use it afterwards.
SDL_Surface *surfaceagrandir(SDL_Surface *source) {
  if (source == nullptr) return nullptr;
  const SDL_PixelFormat *f = source->format;
  SDL_Surface *grande = SDL_CreateRGBSurface(0, puissance2(source->w), puissance2(source->h), f->BitsPerPixel,
                                             f->Rmask, f->Gmask, f->Bmask, f->Amask);
  if (grande != nullptr) {
    // Copy the pixels as they are: no blending of an alpha channel or key.
    SDL_SetAlpha(source, 0, SDL_ALPHA_OPAQUE);
    // The palette is copied so indices keep their colours in the larger surface.
    if (f->palette != nullptr && grande->format->palette != nullptr)
      SDL_SetPalette(grande, SDL_LOGPAL, f->palette->colors, 0, f->palette->ncolors);
    SDL_UpperBlit(source, nullptr, grande, nullptr);
  }
  SDL_FreeSurface(source);
  return grande;
}

// Reports the image's original size, not the padded texture size; both sizes stay 0 when loading
// fails.
uint32_t glimagecharger2(const char *chemin, int *largeur, int *hauteur) {
  *largeur = 0;
  *hauteur = 0;
  SDL_Surface *image = IMG_Load(chemin);
  if (image == nullptr) {
    erreurafficher("[glimagecharger2] impossible de charger l'image dans un bitmap.\n");
    return 0;
  }
  *largeur = image->w;
  *hauteur = image->h;
  SDL_Surface *grande = surfaceagrandir(image);
  // On this failure surfaceagrandir has already freed image.
  if (grande == nullptr) {
    erreurafficher("[glimagecharger2] impossible de charger l'image dans un bitmap.\n");
    return 0;
  }
  uint32_t texture = glimagecharger(grande);
  SDL_FreeSurface(grande);
  return texture;
}

// Both sizes stay 0 unless the display-format conversion succeeds; the loaded image is freed
// either way.
SDL_Surface *imagecharger(const char *chemin, int *largeur, int *hauteur) {
  *largeur = 0;
  *hauteur = 0;
  SDL_Surface *image = IMG_Load(chemin);
  if (image == nullptr) return nullptr;
  SDL_Surface *convertie = SDL_DisplayFormat(image);
  SDL_FreeSurface(image);
  if (convertie != nullptr) {
    *largeur = convertie->w;
    *hauteur = convertie->h;
  }
  return convertie;
}

// reference must not be null: its masks give the new surface its layout.
SDL_Surface *surfacecreer(int largeur, int hauteur, int profondeur, const SDL_Surface *reference) {
  const SDL_PixelFormat *f = reference->format;
  return SDL_CreateRGBSurface(SDL_HWSURFACE, largeur, hauteur, profondeur, f->Rmask, f->Gmask, f->Bmask, f->Amask);
}

// Only when *cle is 0 is it replaced by the raw value of the top-left pixel; any other value is
// used as the key as it stands.
static void clelire(SDL_Surface *surface, int32_t *cle) {
  if (*cle != 0) return;
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  const Uint8 *p = static_cast<const Uint8 *>(surface->pixels);
  switch (surface->format->BytesPerPixel) {
  case 1: *cle = p[0]; break;
  case 2: *cle = *reinterpret_cast<const Uint16 *>(p); break;
  case 3: *cle = p[0] + p[1] * 256 + p[2] * 65536; break;
  case 4: *cle = static_cast<int32_t>(*reinterpret_cast<const Uint32 *>(p)); break;
  default: break;
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
}

// Turns a colour-keyed surface into a 32-bit surface with an alpha mask. It is cleared to 0 and
// the keyed blit leaves key pixels at that fill. The input surface is freed and the new one
// returned, null when its creation fails.
SDL_Surface *transparentrendre(SDL_Surface *surface, int32_t *cle) {
  if (surface == nullptr) return nullptr;
  clelire(surface, cle);
  SDL_SetColorKey(surface, SDL_SRCCOLORKEY, static_cast<Uint32>(*cle));
  SDL_Surface *sortie =
      SDL_CreateRGBSurface(0, surface->w, surface->h, 32, 0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000);
  if (sortie != nullptr) {
    // A per-surface alpha on the source would blend; only the key matters here.
    SDL_SetAlpha(surface, 0, SDL_ALPHA_OPAQUE);
    SDL_FillRect(sortie, nullptr, 0); // fully transparent where the key leaves pixels untouched
    SDL_UpperBlit(surface, nullptr, sortie, nullptr);
  }
  SDL_FreeSurface(surface);
  return sortie;
}

// Keeps the key, with RLE acceleration, and converts to the display format; the input surface is
// freed either way.
SDL_Surface *transparentrendreecran(SDL_Surface *surface, int32_t *cle) {
  if (surface == nullptr) return nullptr;
  clelire(surface, cle);
  SDL_SetColorKey(surface, SDL_SRCCOLORKEY | SDL_RLEACCEL, static_cast<Uint32>(*cle));
  SDL_Surface *sortie = SDL_DisplayFormat(surface);
  SDL_FreeSurface(surface);
  return sortie;
}

// Texture coordinates are source pixels divided by texture size: sx 32 with l 16 on a 64-wide
// texture spans 0.5 to 0.75. The bind is skipped when the texture matches *dernierlien, so a
// caller drawing many quads passes the same variable each time.
void texturedessiner(uint32_t texture, uint32_t *dernierlien, float sx, float sy, float tl, float th, float dx,
                     float dy, float l, float h, int presenter) {
  if (*dernierlien != texture) {
    glBindTexture(GL_TEXTURE_2D, texture);
    *dernierlien = texture;
  }
  glBegin(GL_QUADS);
  glTexCoord2f(sx / tl, sy / th);
  glVertex3f(dx, dy, 0.0f);
  glTexCoord2f((sx + l) / tl, sy / th);
  glVertex3f(dx + l, dy, 0.0f);
  glTexCoord2f((sx + l) / tl, (sy + h) / th);
  glVertex3f(dx + l, dy + h, 0.0f);
  glTexCoord2f(sx / tl, (sy + h) / th);
  glVertex3f(dx, dy + h, 0.0f);
  glEnd();
  if (presenter) SDL_GL_SwapBuffers();
}

void BltBitMapRastPort(SDL_Surface *surface, int16_t sx, int16_t sy, void *, int16_t dx, int16_t dy, int16_t l,
                       int16_t h) {
  if (surface == nullptr) return;
  const SDL_PixelFormat *f = surface->format;
  const Uint32 masques[4] = {f->Rmask, f->Gmask, f->Bmask, f->Amask};
  // Reuse needs a texture, the same width and height, the same byte width and all four masks
  // equal.
  const bool memeforme = present.id != 0 && present.largeur == surface->w && present.hauteur == surface->h &&
                         present.octets == f->BytesPerPixel && std::equal(masques, masques + 4, present.masques);
  if (memeforme) {
    glBindTexture(GL_TEXTURE_2D, present.id);
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    envoyer(surface, false);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  } else {
    // present is cleared before creating, so a failed creation leaves no texture recorded.
    if (present.id != 0) glDeleteTextures(1, &present.id);
    present = texturepresent{};
    const uint32_t texture = glimagecharger(surface);
    if (texture == 0) {
      erreurafficher("[BltBitMapRastPort]  Erreur lors du chargement de l'image dans la texture");
      return;
    }
    present.id = texture;
    present.largeur = surface->w;
    present.hauteur = surface->h;
    present.octets = f->BytesPerPixel;
    std::copy(masques, masques + 4, present.masques);
  }
  uint32_t dernier = 0;
  // The whole surface is the texture, so its size is the texture size; glimagecharger has already
  // refused non-power-of-two surfaces.
  texturedessiner(present.id, &dernier, sx, sy, static_cast<float>(surface->w), static_cast<float>(surface->h), dx, dy,
                  l, h, 1);
}

void bitmapcopier(SDL_Surface *source, int16_t sx, int16_t sy, SDL_Surface *destination, int16_t dx, int16_t dy,
                  int16_t l, int16_t h) {
  // SDL takes only the source rectangle's size; the destination's width and height are ignored and
  // the blit is clipped by SDL.
  SDL_Rect src{sx, sy, static_cast<Uint16>(l), static_cast<Uint16>(h)};
  SDL_Rect dst{dx, dy, 0, 0};
  SDL_UpperBlit(source, &src, destination, &dst);
}

void rectangleremplir(SDL_Surface *surface, int16_t x, int16_t y, int16_t l, int16_t h, uint32_t pixel) {
  SDL_Rect r{x, y, static_cast<Uint16>(l), static_cast<Uint16>(h)};
  SDL_FillRect(surface, &r, pixel);
}

void spriteafficher(SDL_Surface *destination, sprite *s, float x, float y, float tl, float th) {
  if (s == nullptr) return;
  // The drawn position is stored on the sprite.
  s->x = x;
  s->y = y;
  if (s->texture != 0) {
    uint32_t dernier = 0;
    texturedessiner(s->texture, &dernier, s->sourcex, s->sourcey, tl, th, x, y, s->largeur, s->hauteur, 0);
  } else if (s->surface != nullptr && destination != nullptr) {
    SDL_Rect src{static_cast<Sint16>(s->sourcex), static_cast<Sint16>(s->sourcey), static_cast<Uint16>(s->largeur),
                 static_cast<Uint16>(s->hauteur)};
    // Rounds to the nearest pixel, halves away from zero: -2.5 gives -3 and 2.4 gives 2.
    SDL_Rect dst{static_cast<Sint16>(x + (x >= 0 ? 0.5f : -0.5f)), static_cast<Sint16>(y + (y >= 0 ? 0.5f : -0.5f)),
                 0, 0};
    SDL_UpperBlit(s->surface, &src, destination, &dst);
  }
}

// Walks from the cursor, whose index is *curseurindex, towards index one link at a time, forward
// or backward: from 5 to 3 takes two precedent steps. The record reached becomes the caller's new
// cursor.
pixelmap *spritecelluleafficher(SDL_Surface *destination, pixelmap *curseur, int index, int *curseurindex,
                                sprite *s, float tl, float th, float dx, float dy) {
  int i = *curseurindex;
  pixelmap *p = curseur;
  while (p != nullptr && i != index) {
    pixelmap *voisin = i < index ? p->suivant : p->precedent;
    if (voisin == nullptr) break;
    p = voisin;
    i += i < index ? 1 : -1;
  }
  *curseurindex = i;
  // Asked beyond the list: stay on the last record reached, draw nothing.
  if (p == nullptr || i != index) return p;
  if (s != nullptr) {
    s->surface = p->surface;
    s->sourcex = p->x;
    s->sourcey = p->y;
    s->cle = p->cle;
    // spriteafficher stores the shifted position, so the unshifted one is saved here and restored
    // afterwards.
    const float x = s->x, y = s->y;
    spriteafficher(destination, s, x - dx, y - dy, tl, th);
    s->x = x;
    s->y = y;
  }
  return p;
}

void ennemisafficher(ennemi *premier, int defilementx, int defilementy, int decalagex, int decalagey1,
                     int decalagey2, int vuehauteur) {
  transparenceactiver();
  uint32_t dernier = 0;
  for (ennemi *e = premier; e != nullptr; e = e->suivant) {
    int x = e->x - defilementx - decalagex;
    int y = e->y - defilementy - decalagey1 - decalagey2;
    int l = e->largeur, h = e->hauteur;
    // Enemies entirely outside the view are skipped. One ending exactly at column 0 passes this
    // test but clips to width 0 and is not drawn.
    if (x + l < 0 || x >= VUELARGEUR || y + h < 0 || y >= vuehauteur) continue;
    int sx = e->sourcex, sy = e->sourcey;
    // Clips the left edge into the source: x = -5 with l = 20 becomes sx + 5, l = 15 and x = 0.
    // The top edge works the same way below.
    if (x < 0) {
      sx -= x;
      l += x;
      x = 0;
    }
    if (y < 0) {
      sy -= y;
      h += y;
      y = 0;
    }
    if (x + l > VUELARGEUR) l = VUELARGEUR - x;
    if (y + h > vuehauteur) h = vuehauteur - y;
    if (l >= 1 && h >= 1)
      texturedessiner(e->texture, &dernier, sx, sy, e->texturelargeur, e->texturehauteur, VUEX + x, VUEY + y, l, h, 0);
  }
  transparencedesactiver();
}

void pixelmapliberer(pixelmap *p) {
  if (p == nullptr) return;
  // A shared record frees only itself; its pair is freed elsewhere.
  if (!p->partage) paireliberer(p->texture, p->surface);
  delete p;
}

// Shared pairs are freed once per run of consecutive records holding the same pair: for shared A,
// A, B, A is freed when B is met and B at the end. Unshared records free their own pair. Null is
// returned for the caller to store as its head.
pixelmap *pixelmapsliberer(pixelmap *premier) {
  bool retenue = false;
  uint32_t texture = 0;
  SDL_Surface *surface = nullptr;
  while (premier != nullptr) {
    pixelmap *suivant = premier->suivant;
    if (!premier->partage) {
      paireliberer(premier->texture, premier->surface);
    } else if (!retenue) {
      retenue = true;
      texture = premier->texture;
      surface = premier->surface;
    } else if (premier->texture != texture || premier->surface != surface) {
      paireliberer(texture, surface);
      texture = premier->texture;
      surface = premier->surface;
    }
    delete premier;
    premier = suivant;
  }
  if (retenue) paireliberer(texture, surface);
  return nullptr;
}

void spriteliberer(sprite *s) {
  if (s == nullptr) return;
  // The pair is freed only when the sprite is unshared and its proprietaire field is 1.
  if (!s->partage && s->proprietaire == 1) paireliberer(s->texture, s->surface);
  delete s;
}

sprite *spritesliberer(sprite *premier) {
  while (premier != nullptr) {
    sprite *suivant = premier->suivant;
    spriteliberer(premier);
    premier = suivant;
  }
  return nullptr;
}

// Selector 0 gives the height, 4 the bits per pixel and 8 the width; any other selector gives -1.
int surfaceattribut(const SDL_Surface *s, int selecteur) {
  switch (selecteur) {
  case 0: return s->h;
  case 4: return s->format->BitsPerPixel;
  case 8: return s->w;
  default: return -1;
  }
}
