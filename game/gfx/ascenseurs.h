// Scroll bars of the text pages and of the score pages, and the help line of
// an entry of the in-game options.
#pragma once

#include "cellule.h"
#include "polices.h"
#include "records.h"

#include <SDL/SDL.h>

// Piece heights taken off the display height by the track: one button above
// and two below on the about pages, one above and four below in the manual.
constexpr int ASCENSEURAPROPOS = 3;
constexpr int ASCENSEURMANUEL = 5;

// Draws the thumb of a text page's scroll bar: three pieces of one size
// (sprites holding a texture or a surface), at `position` of `total`
// (fraction of the page shown: `fraction`, thumb length `longueur`), at the
// bottom when `alafin` is set. k: ASCENSEURAPROPOS or ASCENSEURMANUEL. The
// thumb stays inside the track, 48 rows down the destination (the readers'
// work surface): at its top on the first view, at its bottom at the end.
void ascenseurafficher(SDL_Surface *destination, sprite *haut, sprite *milieu, sprite *bas, double position,
                       double total, int longueur, double fraction, int ecranl, int ecranh, int marge, int piece,
                       int alafin, float tl, float th, int k);

// The whole scroll bar of the time pages of the scores screen: the track and
// the thumb placed from the first row shown (the thumb's offset and length
// are written back), inside the track.
void ascenseurpageafficher(SDL_Surface *destination, sprite *pistehaut, sprite *pistemilieu, sprite *pistebas,
                           sprite *poucehaut, sprite *poucemilieu, sprite *poucebas, float *decalage, float *longueur,
                           int ecranl, int ecranh, int marge, int piece, float tl, float th, int lignes,
                           int lignesparpage, int premiere);

// Redraws entry k (1-4) of the in-game options: for entries 1 and 2 the
// option picture of record `valeur` (reached from the caller's cursor) at
// the entry sprite's place less (dx, dy); for every entry its help message
// (2, 3, 5, 6 of `messages`) at (10, t + k x h + 40 + 90 x (k - 1)) in the
// font's colour.
void optionafficher(SDL_Surface *destination, police *p, cellule *messages, int k, sprite *icone, pixelmap **curseur,
                    int *index, int valeur, int h, int t, float dx, float dy, float tl, float th);
