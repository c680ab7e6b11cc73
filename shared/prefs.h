// The preferences file "texte/Verbolix.prefs": language, sound level, current
// player, character set and the player profiles. Stored scrambled.
#pragma once

#include "joueurs.h"

#include <string>

// The game's player profiles, and the characters a player can be.
constexpr int PREFS_JOUEURS = 12, PREFS_CARACTERES = 8;

// Loads the file. nom and code are caller buffers of 8 bytes; they receive
// the current player's name and code, with niveaumax and caractere. Without a
// readable file every value is its default and the list is the twelve
// default players. Reads at most twelve players; values out of range are
// brought in (language outside 0-10: 1; current player and characters: the
// nearest end). A file that is not whole is kept as "<file>.damaged".
void prefscharger(const char *chemin, char *nom, char *code, int *niveaumax, joueur **joueurs, int *langue, int *son,
                  int *joueurcourant, int *caractere, int *charset);

// Writes the file from the values and the list; prints a message and keeps
// the old file when it cannot. Returns 1 on success.
int prefssauve(const char *chemin, int langue, int son, int joueurcourant, int charset, const joueur *joueurs);

// The numbers of the first line as the loader reads them: up to max decimal
// numbers separated by white space, stopping at the first thing that is not
// one, clamped to the int range. Returns how many were read.
int prefsnombres(const char *ligne, int *valeurs, int max);

// The plain text prefssauve stores.
std::string prefstexte(int langue, int son, int joueurcourant, int charset, const joueur *joueurs);
