// The scores screen: the podium of the best players by level reached, then
// the best time of every level on pages with a scroll bar. Rows set by the
// last update are highlighted once (their new flag is cleared when drawn).
#pragma once

#include "contexte.h"

void ecranscores(ecrancontexte &c);

// "MM:SS" of a time in seconds (999 gives "16:39"); at least 6 bytes.
void tempsformater(int secondes, char *texte);
// The time pages: how many rows fit between the top of the first row and
// the bottom edge, the first row of the next page (the same one when this
// page is the last) and of the previous one (row 1 at the most).
int lignesparpage(int haut, int bas, int hauteurligne);
int pagesuivante(int premiere, int parpage, int total);
int pageprecedente(int premiere, int parpage);
