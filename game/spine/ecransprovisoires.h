// Stand-ins for the screens that are not built yet.
//
// Each has the name and the parameters of the real screen routine and gives
// the answer that leads straight into play, so that the game can be started,
// a level played and won, and the run ended through the normal shutdown.
// When a real screen is written, its stand-in is deleted from
// ecransprovisoires.cpp and its declaration moves to the screen's own header.
#pragma once

#include "contexte.h"

// Welcome: 0 leave the game, 2 choose a player first, 1 go on.
// Stand-in: 1.
int bienvenue(ecrancontexte &c);

// Users: 1 when a profile was chosen (c.joueurcourant set to it), 0 back.
// Stand-in: 1, the current player unchanged.
int ecranutilisateurs(ecrancontexte &c);

// Main menu: 0 play, 1 quit; may change the current player, the language,
// the character set and the sound level in the context.
// Stand-in: play on its first call, quit on every later one.
int menuprincipal(ecrancontexte &c);

// Player choice, starting on character `caractere`: the first player-pack
// image of the chosen character (16 x character - 15); *retour = 1 when the
// player went back to the menu.
// Stand-in: the given character (1 when it is not 1-8), *retour = 0.
int choixjoueur(ecrancontexte &c, int caractere, int *retour);

// Level introduction of level `numero` with its target word: 0 play, 1 back
// to the menu. Stand-in: 0.
int niveau(ecrancontexte &c, const char *mot, int numero);

// End of level over a capture of the play screen: 0 go on, 1 back to the
// menu. `resultat`: 0 won, 1 lost, 2 time out, 3 restarted.
// Stand-in: 0.
int finniveau(ecrancontexte &c, SDL_Surface *capture, int resultat, int numero, int tempsutilise, joueur *j);

// Tutorial over a capture of level 1's first view: 0 read to the end, 1 left
// early. Stand-in: 0.
int tutoriel(ecrancontexte &c, SDL_Surface *capture);

// In-game options over a capture of the play screen: 1 when the player
// abandons the level, else 0; may change the sound level, the language and
// the character set in the context. Stand-in: 0, nothing changed.
int prefspendantjeu(ecrancontexte &c, SDL_Surface *capture);

// Scores screen. Stand-in: nothing.
void ecranscores(ecrancontexte &c);

// End screen after the last level. Stand-in: nothing.
void fin(ecrancontexte &c);
