// `partie`: the state the game keeps from start-up to shutdown, owned by the
// main loop. Filled by the start-up from the setup and preferences files.
#pragma once

#include "cellule.h"
#include "contexte.h"
#include "etatjeu.h"
#include "niveaux.h"
#include "polices.h"
#include "records.h"

#include <SDL/SDL.h>

// The screens' context (display, packs, language, sound, players, paths)
// is the part of the run state every screen is handed.
struct partie_t : ecrancontexte {
  // Fixed paths, relative to the data directory.
  char cheminprefs[CHEMINTAILLE];
  char cheminsetup[CHEMINTAILLE];
  char cheminscores[CHEMINTAILLE];
  char cheminscorestemps[CHEMINTAILLE];

  // Small buffers.
  char nom[8];  // current player's name
  char code[8]; // access code of the level the current player has reached
  char mot[10]; // collected word
  char motprecedent[10];
  char motcible[10];
  char titre[128];         // window caption
  char environnement[256]; // "SDL_VIDEO_WINDOW_POS=..." (must outlive putenv)

  // The current player's values (the rest of the preferences is in the
  // context; the sound level is son.niveau).
  int niveaumax, caractere;

  police *policeprincipale; // font table entry 3

  int premierevisite; // 1 until the main menu has been shown once
  int lent;           // slow mode in force (setup slow-machine setting 2)

  // --- Loaded by the start-up for the whole run, released at shutdown ---
  // (the shared packs, the sound state, the score tables and the characters
  // are in the context)

  // The run's level history and the level texts.
  scorehisto *histo;
  cellule *mots;

  // The five 256-byte work strings.
  static constexpr int TRAVAILTAILLE = 256;
  char *chemindecor;
  char *cheminpack1, *cheminpack2, *cheminpack3; // the level's three packs
  char *niveaucopie;                             // copy of the level record

  SDL_Joystick *joystick; // none when absent

  // --- The main loop's own state follows ---

  // The run: level number (1-based, for display and the history), index into
  // `niveaux` (0-based, -1 between runs), the level the run started at, and
  // the go-on flag (the next level follows without the menu).
  int niveau;
  int niveauindex;
  int niveaudepart;
  int continuer;
  niveauinfo info;                   // the current level record, parsed
  char codeniveau[CODELONGUEUR + 1]; // code the player resumes at after this level

  // The chosen character: the number of its first image in the player pack
  // (16 images each) and its record (none when the list is too short).
  int premiereimage;
  caract *caractchoisi;

  // What the last screen or level said: the screen-return value (1 = back to
  // the menu), the level's result (0 won, 1 lost or abandoned, 2 time out,
  // 3 restarted).
  int retourecran;
  int resultat;

  // The level's own packs (tiles, enemies, objects), loaded by the level
  // cycle and released by the main loop after it.
  pack blocsniveau, ennemisniveau, objets;

  // Restored when a level restarts.
  int departcolonne, departligne, departcles, departscore;
};

// Start-up and shutdown of the game; returns the exit status.
int jeu();
// Prints the error line "[Verbolix] <message>" when given one, closes the
// font engine and SDL; returns 9 with a message, 0 without.
int quitter(const char *message);
// Desktop size and depth, left untouched when SDL knows nothing.
void ecraninfo(int16_t *largeur, int16_t *hauteur, int32_t *profondeur);
