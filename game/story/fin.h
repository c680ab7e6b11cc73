// The end of the game, after the last level: closing texts over the
// background, then a show of the four end pictures.
#pragma once

#include "contexte.h"

// The tops of the end screen's lines 2 to 5 for a display of height H:
// with g = (H - 200) / 5, line 2 at g + 80 and each next one g + 30 lower.
int finligney(int hauteur, int ligne);

// The four pictures of the show, in order.
extern const char *const FINIMAGES[4];

void fin(ecrancontexte &c);
