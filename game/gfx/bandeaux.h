// The two bands of the play screen: the band texture composed once per level,
// the indicators drawn over the top band and the word panel drawn over the
// bottom band, every frame.
#pragma once

#include "cellule.h"
#include "polices.h"
#include "records.h"

#include <SDL/SDL.h>
#include <cstdint>

// Rows of the band picture that the screen shows: the top band, the bottom
// band, and the column where the side strips are taken from.
constexpr int BANDEAUHAUT = 80;
constexpr int BANDEAUBAS = 280;
constexpr int BANDEAUHAUTEUR = 48;
constexpr int BANDELARGEUR = 8;
constexpr int BANDECOLONNE = 50;
// Where the level number and the level name are written in the band picture.
constexpr int BANDEAUTEXTEY = 305;

// One icon of the top band and the pictures it takes: the normal one, the
// one after an increase and the one after a decrease.
struct iconebandeau {
  sprite *s = nullptr;
  pixelmap *normale = nullptr, *hausse = nullptr, *baisse = nullptr;
};

// The sprites of the top band. `liste` owns them all, in creation order; the
// other pointers point into it.
struct indicateurs {
  sprite *liste = nullptr;
  iconebandeau caractere, cle, score;
  sprite *iconetemps = nullptr;
  sprite *vies = nullptr, *cles = nullptr;
  sprite *chiffres = nullptr; // first of the four score digits
  sprite *temps = nullptr;    // first of the five time sprites
};

// Digits shown by the four-digit number: thousands to units. The sprites
// cover 0 to 9999; a score of 10000 or more shows 9999 (the display is full,
// and a frozen 9999 reads better than a wrapped-round low number), a
// negative value shows 0.
void chiffresdecomposer(int valeur, int chiffres[4]);
// Records of the digit pack (0-9, 10 the separator) shown by the time
// display: tens and units of minutes, separator, tens and units of seconds.
// Above 99:59 it shows 99:59 (two minute digits cannot show more).
void tempsdecomposer(int secondes, int enregistrements[5]);

// Builds the band picture into a new surface whose sides are W and H rounded
// up to powers of two: cell 2 of the 640x480 pack (the cursor walks there and
// keeps its place), rounded corners, "n/8" and "(level name)". None when the
// surface cannot be made.
SDL_Surface *bandeausurfacecreer(SDL_Surface *ecran, cellule *textes, police *p, int niveau, pixelmap **curseurfond,
                                 int *indexfond, int W, int H);
// The same picture as a texture in *texture (the old one deleted first).
void bandeaucreer(SDL_Surface *ecran, cellule *textes, police *p, int niveau, uint32_t *texture, pixelmap **curseurfond,
                  int *indexfond, int W, int H);

// What the indicators show this frame.
struct indicateursvaleurs {
  int vies, cles, score, temps;
  int marquevies, marquecles, marquescore; // 1 while a pop-up caused by that value runs
  int sens;                                // 1 after an increase, 0 after a decrease
};

// Top band, side strips, icons and digits. bl, bh: the band texture's sides;
// itl, ith: the icon packs' sheet size; ctl, cth: the digit pack's sheet size.
// The lives cursor and its index are kept by the caller between frames.
void indicateursafficher(uint32_t bandeau, float bl, float bh, pixelmap **curseurvies, int *indexvies,
                         pixelmap *chiffres, const indicateurs *ind, const indicateursvaleurs *v, float itl, float ith,
                         float ctl, float cth);
// The icons and digits alone, into a surface or (for textured sprites) the
// back buffer; the drawing part of indicateursafficher.
void indicateursdessiner(SDL_Surface *destination, pixelmap **curseurvies, int *indexvies, pixelmap *chiffres,
                         const indicateurs *ind, const indicateursvaleurs *v, float itl, float ith, float ctl,
                         float cth);

// Four digit sprites (linked by their next links) show the value.
void chiffresafficher(SDL_Surface *destination, sprite *premier, pixelmap *chiffres, int valeur, float tl, float th);
// Five sprites show minutes and seconds.
void tempsafficher(SDL_Surface *destination, sprite *premier, pixelmap *chiffres, int secondes, float tl, float th);

// Left edges of the collected word and of the small target word.
void panneaupositions(int longueur, int lettrel, int minil, int *xmot, int *xcible);
// The word panel alone (both words), into a surface or the back buffer.
void panneaudessiner(SDL_Surface *destination, pixelmap *lettres, int lettrel, int lettreh, float lettretl,
                     float lettreth, pixelmap *mini, int minil, int minih, float minitl, float minith,
                     const char *cible, const char *mot, int sens);
// Bottom band and the word panel.
void panneauafficher(uint32_t bandeau, float bl, float bh, pixelmap *lettres, int lettrel, int lettreh, float lettretl,
                     float lettreth, pixelmap *mini, int minil, int minih, float minitl, float minith,
                     const char *cible, const char *mot, int sens);

// A sprite from the given picture, drawn once (no present). None after the
// constructor's message when it cannot be allocated.
sprite *spritecreerafficher(SDL_Surface *destination, uint32_t texture, SDL_Surface *surface, int sx, int sy,
                            uint32_t partage, int32_t cle, float x, float y, int largeur, int hauteur, float tl,
                            float th);

// Gives a sprite the picture of a pack cell (texture, surface, source x and
// y, colour key); its place and size stay.
void spriteimagefixer(sprite *s, const pixelmap *p);
