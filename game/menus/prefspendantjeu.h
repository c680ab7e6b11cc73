// The in-game options: a small screen over a still picture of the play
// screen, to change the language and the sound level or to abandon the
// level. The play loop redoes what a change needs afterwards (sound, fonts,
// level texts, the band).
#pragma once

#include "contexte.h"

// 1 when the player abandons the level, else 0. Writes the language, its
// character set and the sound level back into the context.
int prefspendantjeu(ecrancontexte &c, SDL_Surface *capture);

// The character-set number stored with a language chosen during play: 2104
// Russian, 5 Polish and Hungarian, 111 otherwise.
int charsetpendantjeu(int langue);
