// Stand-ins for the screens between levels that are not built yet. Each has
// the name and the parameters of the real routine and gives the answer that
// leads straight into play. A real screen replaces its stand-in here.
#pragma once

#include "contexte.h"

// Welcome: 0 leave the game, 2 choose a player first, 1 go on.
// Stand-in: 1.
int bienvenue(ecrancontexte &c);

// Level introduction of level `numero` with its target word: 0 play, 1 back
// to the menu. Stand-in: 0.
int niveau(ecrancontexte &c, const char *mot, int numero);

// End of level over a capture of the play screen: 0 go on, 1 back to the
// menu. `resultat`: 0 won, 1 lost, 2 time out, 3 restarted.
// Stand-in: 0.
int finniveau(ecrancontexte &c, SDL_Surface *capture, int resultat, int numero, int tempsutilise, joueur *j);

// Tutorial over a capture of level 1's first view: 0 read to the end, 1 left
// early. Stand-in: 0.
int tutoriel(ecrancontexte &c, SDL_Surface *capture);

// End screen after the last level. Stand-in: nothing.
void fin(ecrancontexte &c);
