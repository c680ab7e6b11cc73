// The player choice before a game: the eight characters as a carousel of
// portraits (the selection in the middle, its neighbours beside it), the
// selection's three abilities as rows of icons, its description and the
// attributes page on request.
#pragma once

#include "contexte.h"

constexpr int PERSONNAGES = 8;

// Neighbours in the carousel: 8 before 1 and 1 after 8.
int personnageprecedent(int n);
int personnagesuivant(int n);
// How many icons an ability row shows (0-9).
int iconesnombre(int valeur);

// Player choice starting on character `caractere` (1 when it is not 1-8):
// the first player-pack image of the chosen character (16 x character - 15);
// *retour = 1 when the player went back to the menu (or closed the window).
int choixjoueur(ecrancontexte &c, int caractere, int *retour);
