// The main loop: the sequence of screens and runs of levels between the
// start-up and the shutdown.
#pragma once

#include "partie.h"

// Runs the screens until the player asks to quit; the shutdown follows.
void boucleprincipale(partie_t &p);

// The screens and the level cycle the main loop calls, each through one
// pointer so that a test can play a run from scripted answers without a
// window. The defaults hand the game's state to the screen routines.
struct ecransboucle {
  int (*bienvenue)(partie_t &);     // 0 quit, 2 choose a player first, else go on
  int (*utilisateurs)(partie_t &);  // 1 when a player was chosen (p.joueurcourant)
  int (*menuprincipal)(partie_t &); // non-zero: quit
  int (*choixjoueur)(partie_t &);   // first image of the character; p.retourecran 1 = back
  int (*niveau)(partie_t &);        // level introduction: 1 back to the menu, else play
  void (*niveaujouer)(partie_t &);  // the level cycle
  void (*scores)(partie_t &);
  void (*fin)(partie_t &);
};
extern ecransboucle ecransjeu;
// The game's own screens (what ecransjeu holds at start).
ecransboucle ecransdefaut();

// The starting level of a run from the player's code: the index (0-based)
// of the first record whose code equals it, with one history entry (level,
// 999) for every record passed over; index 0 and an empty history when the
// code is not 7 characters long or matches no record. *histo is released
// first.
int niveaudepart(const char *code, scorehisto **histo);

// Records a run whose last finished level is `dernier` in both score
// tables. Returns the score routine's flags (1 level table, 2 time table).
int resultatsenregistrer(partie_t &p, int dernier);
