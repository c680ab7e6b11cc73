// The table of the screens and the level cycle that the main loop and the
// level cycle call, each through one pointer, so that a test can play a run
// from scripted answers, with or without a window. The defaults hand the run
// state to the game's screen routines.
#pragma once

#include "partie.h"

struct ecransboucle {
  int (*bienvenue)(partie_t &);     // 0 quit, 2 choose a player first, else go on
  int (*utilisateurs)(partie_t &);  // 1 when a player was chosen (p.joueurcourant)
  int (*menuprincipal)(partie_t &); // non-zero: quit
  int (*choixjoueur)(partie_t &);   // first image of the character; p.retourecran 1 = back
  int (*niveau)(partie_t &);        // level introduction: 1 back to the menu, else play
  void (*niveaujouer)(partie_t &);  // the level cycle
  void (*scores)(partie_t &);
  void (*fin)(partie_t &);
  // Called by the level cycle over a capture of the play screen.
  int (*tutoriel)(partie_t &, SDL_Surface *capture);        // 1: left early
  int (*prefspendantjeu)(partie_t &, SDL_Surface *capture); // 1: abandon the level
  int (*finniveau)(partie_t &, SDL_Surface *capture);       // p.resultat shown; 1: back to the menu
};
extern ecransboucle ecransjeu;
// The game's own screens (what ecransjeu holds at start).
ecransboucle ecransdefaut();
