// The world screen: where the current player's next game starts. It shows
// the level the player's code designates; the arrows browse the levels
// reached so far and the on-screen keyboard types a level's code, a correct
// code of a higher level raising the highest level reached.
#pragma once

#include "contexte.h"

// The level (1-8) whose code the text is; 1 when it is not a 7-letter code
// of a level.
int mondeniveau(const char *code);
// The shown level after an arrow: previous down to 1, next up to the highest
// level reached.
int mondeprecedent(int niveau);
int mondesuivant(int niveau, int niveaumax);

// Edits the current player's code and highest level (its entry in c.joueurs;
// an index of 1 or less is the first). Validating, or closing the window,
// keeps the typed code; cancelling puts the code back. The highest level
// reached through a typed code is kept either way.
void monde(ecrancontexte &c);
