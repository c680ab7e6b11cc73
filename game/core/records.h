// Records of the game program and their list operations.
//
// The generic list family lives in shared/listes.h; this file declares the
// game's own record types (image cells, drawable elements, objects on the
// play field, enemies) with their constructors and helpers. Field order
// follows the data first, links last rule.
#pragma once

#include "listes.h"

#include <cstdint>

// Surfaces are only pointed at here: the records build without SDL.
struct SDL_Surface;

struct decor; // a cell of the level grid (play/decor.h)

// One cell of an image sheet (image packs).
struct pixelmap {
  uint32_t texture;     // GL texture name, 0 when the cell is held as a surface
  SDL_Surface *surface; // none when the cell is held as a texture
  int32_t x, y;         // cell position inside the sheet
  uint32_t partage;     // 1: texture/surface belongs to the whole list
  int32_t cle;          // colour key (raw pixel value), -1 for none
  pixelmap *precedent;
  pixelmap *suivant;
};

// A drawable interface element (indicator, digit, frame piece, the player).
struct sprite {
  uint32_t texture;
  SDL_Surface *surface;
  int32_t sourcex, sourcey;
  uint32_t partage;
  int32_t cle;
  int32_t reserve0; // set to 0, not read
  float x, y;
  int32_t largeur, hauteur;
  int32_t reserve3; // set to 3, not read
  int32_t proprietaire; // 1: the sprite owns its texture and surface
  sprite *precedent;
  sprite *suivant;
};

// An object lying on a visible cell of the play field.
struct bonus {
  uint32_t texture;
  int32_t sourcex, sourcey;
  uint32_t partage;
  int32_t objet;      // object number (1-based record of the object pack)
  int32_t x, y;       // level pixels
  int32_t largeur, hauteur;
  decor *cellule;
  bonus *precedent;
  bonus *suivant;
};

// An enemy, missile, drill or explosion of the play field.
struct ennemi {
  int32_t image[4];     // first image facing down, up, right, left
  int32_t images;       // frames per direction
  int32_t type;
  int32_t colonne, ligne;
  int32_t x, y;         // level pixels
  int32_t direction;    // 0 left, 1 right, 2 up, 3 down
  int32_t imagesauvee;  // enemy-image value of the cell before this record entered it
  int32_t imagecourante, imagedebut, imagefin;
  int32_t tir;          // moves left before the next shot
  uint32_t texture;
  SDL_Surface *surface;
  int32_t sourcex, sourcey;
  int32_t texturelargeur, texturehauteur;
  uint32_t partage;
  int32_t cle;
  pixelmap *curseur[4];  // pack record of the first image per direction
  pixelmap *curseurdebut; // first frame of the current direction
  pixelmap *curseurimage; // current frame
  decor *cellule;
  int32_t largeur, hauteur;
  ennemi *precedent;
  ennemi *suivant;
};

// The sizes an image pack was loaded with.
struct packmetrique {
  int cellulelargeur, cellulehauteur; // cell size
  int feuillelargeur, feuillehauteur; // sheet (texture) size
};

// A loaded image pack: its cells and their sizes.
struct pack {
  pixelmap *liste = nullptr;
  packmetrique m{};
};

pixelmap *pixelmapcreer(uint32_t texture, SDL_Surface *surface, int32_t x, int32_t y, uint32_t partage, int32_t cle);
sprite *spritecreer(uint32_t texture, SDL_Surface *surface, int32_t sourcex, int32_t sourcey, uint32_t partage,
                    int32_t cle, int32_t reserve0, float x, float y, int32_t largeur, int32_t hauteur,
                    int32_t reserve3, int32_t proprietaire);
bonus *bonuscreer(uint32_t texture, int32_t sourcex, int32_t sourcey, uint32_t partage, int32_t objet, int32_t x,
                  int32_t y, int32_t largeur, int32_t hauteur, decor *cellule);

// Sprite helpers: size and position (both 0 for none), point hit tests.
void spritetaillelire(const sprite *s, int *largeur, int *hauteur);
void spritepositionlire(const sprite *s, float *x, float *y);
// First sprite of the list with left <= x <= left + w - 1 and top <= y <= top + h.
sprite *spritetoucher(sprite *premier, int x, int y);
bool spritetoucherhauteur(const sprite *s, int y); // vertical range only
bool spritetoucherpoint(const sprite *s, int x, int y);

// Enemy helpers.
void ennemitaillelire(const ennemi *e, int *largeur, int *hauteur);
// Swaps the places of two records of a list (adjacent or not).
ennemi *ennemisechanger(ennemi *premier, ennemi *a, ennemi *b);
// Sorts by ascending y, in place, in the order a selection sort with swaps
// gives (n log n); returns the new first record.
ennemi *ennemistrier(ennemi *premier);

// String helpers.
char *chaineinverser(char *s);  // reverses in place
char *chaineelaguer(char *s);   // removes leading and trailing codes below 33
