// The image layer: SDL surfaces in memory, OpenGL textures with power-of-two
// sides, and the two drawing paths (textured quads straight to the back
// buffer, or a composed work surface presented as one texture).
#pragma once

#include "records.h"

#include <SDL/SDL.h>
#include <cstdint>

// Rounds a size up to a power of two; powers of two (and 0, 1) are unchanged.
int puissance2(int taille);

// Uploads a surface (power-of-two sides) to a new texture; 0 on failure.
uint32_t glimagecharger(SDL_Surface *surface);
// Loads an image file into a padded texture; the out-values get the image's own size.
uint32_t glimagecharger2(const char *chemin, int *largeur, int *hauteur);
// Loads an image file converted to the display format; none on failure.
SDL_Surface *imagecharger(const char *chemin, int *largeur, int *hauteur);
// Copies a surface into a new one with power-of-two sides and frees the source.
SDL_Surface *surfaceagrandir(SDL_Surface *source);
SDL_Surface *surfacecreer(int largeur, int hauteur, int profondeur, const SDL_Surface *reference);
// Colour-keys a surface into a new 32-bit RGBA one and frees the source. A key
// of 0 takes the top-left pixel's raw value (stored back into *cle).
SDL_Surface *transparentrendre(SDL_Surface *surface, int32_t *cle);
SDL_Surface *transparentrendreecran(SDL_Surface *surface, int32_t *cle);

// Draws the rectangle (sx, sy, l, h) of a texture, unscaled, at (dx, dy).
void texturedessiner(uint32_t texture, uint32_t *dernierlien, float sx, float sy, float tl, float th, float dx,
                     float dy, float l, float h, int presenter);
// Uploads a whole surface into the kept present texture, draws part of it
// and presents.
void BltBitMapRastPort(SDL_Surface *surface, int16_t sx, int16_t sy, void *rastport, int16_t dx, int16_t dy,
                       int16_t l, int16_t h);
// Forgets the kept present texture without deleting it: its GL context is gone.
void texturepresentoublier();
void bitmapcopier(SDL_Surface *source, int16_t sx, int16_t sy, SDL_Surface *destination, int16_t dx, int16_t dy,
                  int16_t l, int16_t h);
void rectangleremplir(SDL_Surface *surface, int16_t x, int16_t y, int16_t l, int16_t h, uint32_t pixel);

void spriteafficher(SDL_Surface *destination, sprite *s, float x, float y, float tl, float th);
pixelmap *spritecelluleafficher(SDL_Surface *destination, pixelmap *curseur, int index, int *curseurindex,
                                sprite *s, float tl, float th, float dx, float dy);

// The play-field viewport: 624 wide, at (8, 48) on the screen.
constexpr int VUELARGEUR = 624;
constexpr int VUEX = 8;
constexpr int VUEY = 48;
void ennemisafficher(ennemi *premier, int defilementx, int defilementy, int decalagex, int decalagey1,
                     int decalagey2, int vuehauteur);

void pixelmapliberer(pixelmap *p);
pixelmap *pixelmapsliberer(pixelmap *premier);
void spriteliberer(sprite *s);
sprite *spritesliberer(sprite *premier);

// Appends a record; the first copy returns the list unchanged for none.
pixelmap *pixelmapajouter(pixelmap *premier, pixelmap *p);

// Surface attribute: 0 height, 4 bits per pixel, 8 width, -1 otherwise.
int surfaceattribut(const SDL_Surface *s, int selecteur);
