// The setup file "public/Verbolix.setup": machine settings shared by the game
// and the launcher, one fixed-column line, stored scrambled.
#pragma once

struct setupvaleurs {
  int theme;         // columns 3-4: line of the theme file, 1-based
  int joystick;      // column 5: SDL joystick index
  int option;        // column 6: carried through unchanged
  int languechoisie; // column 7: 1 once the launcher has asked for the language
  char reserveA[17]; // columns 10-25: opaque, preserved
  int pleinecran;    // column 27: 1 = full screen
  int reservenombre; // columns 28-30: opaque, preserved
  char reserveB[17]; // columns 31-46: opaque, preserved
  int fenetrex;      // columns 47-50
  int fenetrey;      // columns 51-54
  int lent;          // column 55: 2 = slow mode on, anything else off
};

// Default values of a machine that has no setup file yet.
void setupdefaut(setupvaleurs *v);

// Fills v with the defaults, then with what the file holds. Never fails. A
// file that is not the one whole line is kept as "<file>.damaged".
void setupcharger(const char *chemin, setupvaleurs *v);

// Brings the window position inside the desktop: a window of the given size
// placed as the game places it that would not lie whole on a desktop of the
// given size is centred instead. A desktop size of 0 leaves it as it is.
void setupfenetreborner(setupvaleurs *v, int bureaulargeur, int bureauhauteur, int largeur, int hauteur);

// The game's window size, which the launcher checks the position against.
constexpr int SETUP_FENETRELARGEUR = 640, SETUP_FENETREHAUTEUR = 480;

// Writes the file; prints a message and keeps the old file when it cannot.
// Returns 1 on success.
int setupsauve(const char *chemin, const setupvaleurs *v);

// The plain line setupsauve stores (56 characters and a line feed).
void setupligne(const setupvaleurs *v, char ligne[58]);
