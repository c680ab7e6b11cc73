// Player profiles, playable characters, the name comparison and the section
// extractor of the character pages.
#pragma once

#include "listes.h"

#include <cstdint>

// A player profile (stored in the preferences file).
struct joueur {
  char *nom;         // owned, at most 7 characters
  char *code;        // owned, at most 7 characters: access code of the level reached
  int32_t niveaumax; // highest level reached
  int32_t numero;    // 1-based position in the list (not stored)
  int32_t caractere; // character number, 1-8
  joueur *suivant;
};
void donneesliberer(joueur *j);

// A playable character (read-only character file).
struct caract {
  int32_t vies;               // lives the player starts with
  int32_t valeur2;            // second ability value
  int32_t resistance;         // steal resistance
  int32_t reserve1, reserve2; // always 0
  char *texte;                // owned label, none when the line had none
  caract *suivant;
};
void donneesliberer(caract *c);

// Profile with copies of name and code (each cut to 7 characters).
joueur *joueurcreer(const char *nom, const char *code, int niveaumax, int numero, int caractere);

// Appends one profile per whole 28-character row of texte (name columns 0-6,
// code 7-13, both right-trimmed, highest level 26-27, character 1), numbered
// after the players already in the list. Returns the list.
joueur *joueursconstruire(const char *texte, joueur *liste);
// The twelve default profiles "PLAYER" appended to liste.
joueur *joueursdefaut(joueur *liste);

// 1-based position of the first player whose right-trimmed name equals the
// right-trimmed name, or 0. Trims nom in place, and the names of the players
// it passes.
int joueurchercher(joueur *liste, char *nom);

// Writes the current values into player n (below 2: the first). Name and code
// are copied into new 8-byte buffers (cut to 7 characters). Nothing happens
// when the list has fewer than n players.
void joueurmettreajour(joueur *liste, int n, const char *nom, const char *code, int niveaumax, int caractere);

// 1 when a and b are equal once lower-cased (A-Z) and stripped of leading and
// trailing bytes of value 32 or less, or 128 or more; else 0.
int nomcomparer(const char *a, const char *b);

// Lines the character loader reads at most.
constexpr int CARACT_MAX = 99;

caract *caractcreer(int vies, int valeur2, int resistance, int reserve1, int reserve2, const char *texte);
// Loads "joueurs_caract.txt" from the source directory (a prefix such as
// "texte/"). The file is descrambled in memory, so the temporary directory
// of the older interface is never written; it is kept for the callers.
caract *caractcharger(const char *source, const char *temporaire);

// Copies the lines between the first two lines equal (under nomcomparer) to
// marqueur into sortie. Prints erreurpage (error line) when the page cannot be
// opened, erreursortie when sortie cannot be created. An absent marker gives
// an empty sortie. 1 when sortie was written.
int sectioncopier(const char *page, const char *marqueur, const char *sortie, const char *erreurpage,
                  const char *erreursortie);
// The character description: marker "@per" followed by id (at most 2 characters).
int sectionextraire(const char *page, const char *id, const char *sortie);
