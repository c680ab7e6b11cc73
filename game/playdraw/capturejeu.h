// The play-screen capture: the current play screen drawn in software into a
// surface, for the transitions, the leave effect, the in-game options and the
// end-of-level screen.
#pragma once

#include "cellule.h"
#include "decor.h"
#include "ecranjeu.h"
#include "polices.h"
#include "records.h"

#include <SDL/SDL.h>

// Returns a new surface of the display size (in the display's format) that
// holds the play screen as the play loop draws it now, or none when the
// surface cannot be made. It draws with the packs the level already holds
// (their pictures read back from their textures, or their surfaces), so no
// pack is loaded again; the caller frees the surface.
//
// imagejoueur: the player pack record shown (1-based; it also gives the
// character, 16 records each); curseurfond and indexfond: the caller's
// cursor into the 640x480 pack (left on cell 2). The player's screen
// position, the word-building direction and the darkness seconds are read
// from etatjeu.
SDL_Surface *ecranjeucapturer(SDL_Surface *ecran, cellule *textes, police *p, int niveau, const char *cible,
                              const char *mot, int imagejoueur, int vies, int cles, int score, int temps,
                              const packsjeu &packs, decor *premiere, int decalagex, int decalagey, int ennemidevant,
                              int joueurvisible, ennemi *ennemis, ennemi *missiles, ennemi *explosions, int rayon,
                              pixelmap **curseurfond, int *indexfond);
