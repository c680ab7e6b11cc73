// The level introduction: the level's number and target word, and its
// section of the introduction page.
#pragma once

#include "contexte.h"

// Copies the section of level `niveautexte` ("1" ... "8") of a page file to
// `temporaire`: every line after the line "@niv<n>" (case, leading and
// trailing blanks and control characters ignored) up to the next such line
// or the end of the file. Without that line the temporary is made empty.
// False, after the error line, when the page file cannot be read or the
// temporary cannot be made.
bool introextraire(const char *page, const char *niveautexte, const char *temporaire);

// The target word is left out of the level line on levels 24, 44, 64 ...
bool niveaumotmontre(int numero);

// 0 play the level, 1 back to the menu.
int niveau(ecrancontexte &c, const char *mot, int numero);
