// The manual and the about readers: one long page document in the player's
// language over the menu background, a column of buttons and a scroll bar at
// the right edge, scrolled line by line (both) or frame by frame (the
// manual) until the player goes back to the menu.
#pragma once

#include "contexte.h"

void manuelafficher(ecrancontexte &c);
void aproposafficher(ecrancontexte &c);

// The scroll totals measured from the documents at build time, one line per
// document: its file name and its total.
constexpr const char *LECTEURSTOTAUX = "texte/vblx_ascenseurs.txt";

// "texte/vblx_manual<L>.html" or "texte/vblx_apropos<L>.html"; a language
// outside 0-10 reads the English document.
void documentchemin(char *chemin, int taille, bool manuel, int langue);
// The total of a document in a totals file ("vblx_manual1.html 1685" lines),
// 0 when the file or its line is missing or damaged.
int documenttotal(const char *fichiertotaux, const char *document);
// The thumb: the part of the track it fills (the view's position over the
// total) and its length on a track of the display height less k pieces,
// never shorter than 7 pixels.
double poucefraction(int position, int total);
double poucelongueur(int hauteur, int k, int piece, double fraction);
