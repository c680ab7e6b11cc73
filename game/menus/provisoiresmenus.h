// Stand-ins for the menu screens that are not built yet. Each has the name
// and the parameters of the real routine and gives the answer that leads
// straight into play. A real screen replaces its stand-in here.
#pragma once

#include "contexte.h"

// Main menu: 0 play, 1 quit; may change the current player, the language,
// the character set and the sound level in the context.
// Stand-in: play on its first call, quit on every later one.
int menuprincipal(ecrancontexte &c);

// In-game options over a capture of the play screen: 1 when the player
// abandons the level, else 0; may change the sound level, the language and
// the character set in the context. Stand-in: 0, nothing changed.
int prefspendantjeu(ecrancontexte &c, SDL_Surface *capture);

// Scores screen. Stand-in: nothing.
void ecranscores(ecrancontexte &c);
