// Stand-ins for the keyboard and profile screens that are not built yet.
// Each has the name and the parameters of the real routine and gives the
// answer that leads straight into play. A real screen replaces its stand-in
// here.
#pragma once

#include "contexte.h"

// Users: 1 when a profile was chosen (c.joueurcourant set to it), 0 back.
// Stand-in: 1, the current player unchanged.
int ecranutilisateurs(ecrancontexte &c);

// World and level codes of the current player (its entry in c.joueurs):
// may change the player's code and highest level. Stand-in: nothing.
void monde(ecrancontexte &c);

// Player choice, starting on character `caractere`: the first player-pack
// image of the chosen character (16 x character - 15); *retour = 1 when the
// player went back to the menu.
// Stand-in: the given character (1 when it is not 1-8), *retour = 0.
int choixjoueur(ecrancontexte &c, int caractere, int *retour);
