// `partie`: the state the game keeps from start-up to shutdown, owned by the
// main loop. Filled by the start-up from the setup and preferences files.
#pragma once

#include "joueurs.h"
#include "polices.h"
#include "setupfichier.h"

#include <SDL/SDL.h>

constexpr int CHEMINTAILLE = 2048;

struct partie_t {
  // Fixed paths, relative to the data directory.
  char cheminprefs[CHEMINTAILLE];
  char cheminsetup[CHEMINTAILLE];
  char cheminscores[CHEMINTAILLE];
  char cheminscorestemps[CHEMINTAILLE];
  char cheminjoueur[CHEMINTAILLE];
  char cheminpage[CHEMINTAILLE];
  char cheminpack[CHEMINTAILLE];

  // Small buffers.
  char nom[8];    // current player's name
  char code[8];   // access code of the level the current player has reached
  char mot[10];   // collected word
  char motprecedent[10];
  char motcible[10];
  char titre[128];         // window caption
  char environnement[256]; // "SDL_VIDEO_WINDOW_POS=..." (must outlive putenv)

  // Setup file values, carried through to the final save.
  setupvaleurs setup;

  // Preferences file values.
  int langue, charset, son, joueurcourant;
  int niveaumax, caractere;
  joueur *joueurs;

  SDL_Surface *ecran;
  police *policeprincipale; // font table entry 3

  int audio;            // 1 once the mixer is open
  int premierevisite;   // 1 until the main menu has been shown once
  int lent;             // slow mode in force
};

// Start-up and shutdown of the game; returns the exit status.
int jeu();
// Prints the error line "[Verbolix] <message>" when given one, closes the
// font engine and SDL; returns 9 with a message, 0 without.
int quitter(const char *message);
// Desktop size and depth, left untouched when SDL knows nothing.
void ecraninfo(int16_t *largeur, int16_t *hauteur, int32_t *profondeur);
