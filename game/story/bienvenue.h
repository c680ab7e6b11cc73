// The welcome screen, shown once after start-up: greets the current player
// (with their portrait when they have a name of their own) and says what the
// game is.
#pragma once

#include "contexte.h"

// The three answers of the welcome screen.
constexpr int BIENVENUEQUITTER = 0; // leave the game
constexpr int BIENVENUESUITE = 1;   // go on with the current player
constexpr int BIENVENUECHOISIR = 2; // choose a player first

// True when the player has a name of their own: not the default "PLAYER"
// (and not missing, as for a player number past the end of the list).
bool bienvenuenomme(const joueur *j);

int bienvenue(ecrancontexte &c);
