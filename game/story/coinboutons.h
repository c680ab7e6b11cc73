// The pair of buttons in the top-right corner of the welcome, level
// introduction and end-of-level screens: back or leave on the left, go on on
// the right (cells 3 and 4 of the interface pack, 11 and 12 pressed). The
// picture under them is kept, so a pressed button is drawn on a clean place
// whatever the screen composed there.
#pragma once

#include "cadre.h"

constexpr int BOUTONGAUCHE = 3, BOUTONGAUCHEAPPUYE = 11;
constexpr int BOUTONDROIT = 4, BOUTONDROITAPPUYE = 12;

struct coinboutons {
  int pack = -1;
  sprite *gauche = nullptr, *droite = nullptr;
  SDL_Surface *dessous = nullptr; // the picture under both buttons
  int x = 0, largeur = 0, hauteur = 0;
  bool gaucheappuye = false, droiteappuye = false;
};

// Loads the interface pack into the frame, keeps the picture under the
// corner (W - 2 cw, 0) to (W, ch) and draws both buttons at rest.
void coinboutonsposer(cadre &f, coinboutons &b);
// Shows the left or right button pressed or at rest on the work surface.
void coinboutonsmontrer(cadre &f, coinboutons &b, bool gaucheappuye, bool droiteappuye);
// Frees the kept picture (the sprites and the pack go with the frame).
void coinboutonsfermer(coinboutons &b);

// The vertical slack of a display higher than 480: (H - 480) / 4.
inline int ecartvertical(int hauteur) { return (hauteur - 480) / 4; }

// The event loop of the level introduction and the end of level: Return,
// Space, Right, the right button, joystick buttons 0, 5, 9 and the hat right
// give 0 (go on); Escape, Left, the left button, joystick button 4 and the
// hat left give 1 (back to the menu). A hat press shows the button pressed
// for `chapeau` fiftieths of a second. Closing the window gives `fermeture`.
int coinattendre(cadre &f, coinboutons &b, int chapeau, int fermeture);
