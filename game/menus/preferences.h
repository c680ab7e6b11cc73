// The preferences screen, opened from the main menu: levels and codes (the
// world screen), the language and the sound level (changed in place) and
// the players (the users screen). The choices are written back into the
// context; the main loop saves them on its next return to the menu.
#pragma once

#include "contexte.h"

constexpr int LANGUES = 11;
constexpr int NIVEAUXSON = 3; // 0 silence, 1 effects, 2 effects and music

void preferences(ecrancontexte &c);

// Language and sound level one step forwards (pas = +1) or backwards,
// wrapping at both ends. A value outside the range starts from English, or
// from silence.
int languecycler(int langue, int pas);
int soncycler(int niveau, int pas);

// The character-set number the preferences screen stores with a language:
// 186 Polish, 238 Hungarian, 204 Russian, 0 otherwise.
int charsetpreferences(int langue);
