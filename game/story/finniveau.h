// The end of a level, over a darkened capture of the play screen: the
// outcome as a title, a picture (cheerful when won, gentle when lost) and,
// for a new best time, the trophy and the time.
#pragma once

#include "contexte.h"

#include <string>

// True when a won level (resultat 0) beat the best time stored for level
// `numero` (the table's entry at that position); a table too short for the
// level has no best time to beat.
bool finniveaurecord(const scoretemps *table, int numero, int resultat, int temps);
// The title's top: centred with the picture of height `image` under it, 70
// pixels higher to make room for the trophy line.
int finniveautitrey(int hauteurecran, int image, int titre, bool record);
// The range of the picture cells: 2-13 when won, 14-20 otherwise.
void finniveauimages(int resultat, int *premiere, int *derniere);
// "m:ss".
std::string finniveautemps(int secondes);

// 0 go on, 1 back to the menu. `resultat`: 0 won, 1 lost, 2 time out,
// 3 restarted. `temps`: seconds the level took. `j`: the current player
// (none: no name in the title).
int finniveau(ecrancontexte &c, SDL_Surface *capture, int resultat, int numero, int temps, const joueur *j);
