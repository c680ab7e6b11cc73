// The main menu: the hub between games. Play, preferences, scores, manual,
// about and quit, with the current player's picture and two arrows that
// switch between the registered players. It rebuilds itself after each
// sub-screen with the same entry selected, so a language, sound or player
// change made there shows at once.
#pragma once

#include "cellule.h"
#include "contexte.h"
#include "joueurs.h"

constexpr int MENUENTREES = 6;

// 0 play, 1 quit. May change the current player, the language, the
// character set and the sound level in the context.
int menuprincipal(ecrancontexte &c);

// The player after (pas = +1) or before (pas = -1) `courant` among slots
// 1-8, skipping the empty slots (named "PLAYER"); `courant` itself when no
// other slot holds a name.
int joueurvoisin(const joueur *joueurs, int courant, int pas);

// The theme line the menu shows for the setup's theme number: line 1 for a
// number of 1 or less, none past the last line or without a theme file.
const char *themechoisi(cellule *themes, int numero);

// The maker notice under the title.
extern const char *const MENUNOTICE;
