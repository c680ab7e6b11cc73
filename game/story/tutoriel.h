// The tutorial at the start of level 1: nine pages over the capture of the
// level's first view, each lighting one part of the play screen with a
// spotlight that fades in, a magnifier over it and a few lines of text.
#pragma once

#include "contexte.h"

constexpr int TUTORIELPAGES = 9;

// What an event asks of a page.
enum tutorielaction { TUTORIELRIEN, TUTORIELSUIVANTE, TUTORIELPRECEDENTE, TUTORIELQUITTER };
tutorielaction tutorielevenement(const SDL_Event &e);

// The page after an action on page p (1-9); TUTORIELFINI past the last page,
// TUTORIELQUITTE when the player left (Left on page 1 leaves too).
constexpr int TUTORIELFINI = 0, TUTORIELQUITTE = -1;
int tutorielpagesuivante(int page, tutorielaction a);

// One step of the spotlight: every pixel of the l x h area of `image` whose
// mask pixel is not pure black loses 10 of red, green and blue (not below
// 0); pixels under pure black stay as they are.
void tutorielprojecteur(SDL_Surface *image, SDL_Surface *masque, int largeur, int hauteur);

// 0 when the player went past the last page, 1 when they left early.
int tutoriel(ecrancontexte &c, SDL_Surface *capture);
