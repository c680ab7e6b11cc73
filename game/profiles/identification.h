// The identification screen: one player profile's name (typed on the
// on-screen keyboard), picture (one of the avatars, copied onto the player's
// picture file) and character.
#pragma once

#include "contexte.h"

// A name a profile may be validated with: not empty, not "PLAYER" (any case,
// blanks around ignored).
bool nomvalable(const char *nom);

// The avatar before and after n, wrapping over 1..AVATARS.
int avatarprecedent(int n);
int avatarsuivant(int n);
// The character before and after n, wrapping over 1..8.
int caractereprecedent(int n);
int caracteresuivant(int n);

// Puts back the picture of player n kept as a backup by a visit of the
// identification screen that never ended (the game stopped on it): the
// picture of before the visit, as cancelling would. True when it did.
bool portraitreparer(const char *prefixe, int n);

// Edits profile j (its picture is c.cheminjoueur + its number + ".png"):
// 0 when the player validated a name, 1 when cancelled (name, character and
// picture as they were). A profile left without a name is named "PLAYER".
int identification(ecrancontexte &c, joueur *j);
