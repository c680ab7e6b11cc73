// What every screen takes: the display, the shared packs, the language, the
// sound state, the players and the paths. The main loop's run state extends
// it, so a screen is handed the run state as its context; a test builds a
// context of its own. A screen writes the lasting choices (language, sound
// level, current player, a profile) back into it and nothing else outlives
// the screen.
#pragma once

#include "joueurs.h"
#include "packspartages.h"
#include "scores.h"
#include "setupfichier.h"
#include "sons.h"

#include <SDL/SDL.h>
#include <cstdint>

constexpr int CHEMINTAILLE = 2048;

struct ecrancontexte {
  // The display surface: the pixel-format reference of every surface a
  // screen makes. The composed picture stands at (x0, y0) in the window.
  SDL_Surface *ecran = nullptr;
  int16_t x0 = 0, y0 = 0;
  int16_t largeur = 640, hauteur = 480; // display size
  int32_t profondeur = 32;

  // The packs start-up loaded: the backgrounds (vblx_640x480) among them,
  // with the cursor the masked fades move through its animation cells.
  packspartages packs;
  pixelmap *fondcurseur = nullptr;
  int fondnumero = 0; // 1-based cell number of the cursor

  // Preferences.
  int langue = 1, charset = 0, joueurcourant = 1;
  etatson son; // sound level, mixer and music
  joueur *joueurs = nullptr;

  // Machine settings (theme line, joystick index) from the setup file.
  setupvaleurs setup{};

  // Characters and score tables loaded by start-up.
  caract *caracts = nullptr;
  score *scores = nullptr;
  scoretemps *scorestemps = nullptr;

  // Fixed paths, relative to the data directory.
  char cheminpack[CHEMINTAILLE] = "fichier.lpm";       // the pack loader's temporary
  char cheminpage[CHEMINTAILLE] = "texte/ficTmp.html"; // a page section's temporary
  char cheminjoueur[CHEMINTAILLE] = "public/player";   // player picture N: this + N + ".png"
};
