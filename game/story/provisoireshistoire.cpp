/*
 * Each screen routine shows nothing and returns at once the answer that continues into play.
 */
#include "provisoireshistoire.h"

int bienvenue(ecrancontexte &) { return 1; }

int niveau(ecrancontexte &, const char *, int) { return 0; }

int finniveau(ecrancontexte &, SDL_Surface *, int, int, int, joueur *) { return 0; }

int tutoriel(ecrancontexte &, SDL_Surface *) { return 0; }

void fin(ecrancontexte &) {}
