// The two high-score tables (best level reached, best time per level) and the
// level history of one game. Both tables are stored scrambled.
#pragma once

#include "listes.h"

#include <cstdint>
#include <string>

// Rows of the level table and of the time table (one per level).
constexpr int SCORES_NIVEAUX = 10, SCORES_TEMPS = 64;

// A row of the level table; the one record whose next link comes first.
struct score {
  char *nom;       // owned, up to 8 characters as stored
  int32_t valeur;  // level reached, 0-999
  int32_t nouveau; // 1 when set by the last update (highlighted once)
  score *suivant;
  score *precedent;
};
void donneesliberer(score *s);

// A row of the time table: row k is level k.
struct scoretemps {
  char *nom;
  int32_t valeur; // best time in seconds, 0-999
  int32_t nouveau;
  scoretemps *suivant;
};
void donneesliberer(scoretemps *s);

// One level of the game being played: its number and time (999 = skipped).
struct scorehisto {
  int32_t niveau;
  int32_t temps;
  scorehisto *suivant;
};

score *scorecreer(const char *nom, int valeur, int nouveau);
scoretemps *scoretempscreer(const char *nom, int valeur, int nouveau);
scorehisto *scorehistocreer(int niveau, int temps);

// Creates each table that cannot be opened, with its default rows.
void scorescreer(const char *cheminniveaux, const char *chemintemps);

// The rows of a table, or none (with a message) when it cannot be read; at
// most the table's rows. A table that is not its rows, each a whole line, is
// kept as "<file>.damaged".
score *scorescharge(const char *chemin);
scoretemps *scorestempscharge(const char *chemin);

// Writes a table; prints a message and keeps the old file when it cannot.
// Return 1 on success.
int scoressauve(const char *chemin, const score *lignes);
int scorestempssauve(const char *chemin, const scoretemps *lignes);

// The plain lines the writers store.
std::string scorestexte(const score *lignes);
std::string scorestempstexte(const scoretemps *lignes);

// Level table: enters the player with the level reached. Works on the first
// ten rows; a table with fewer rows is first completed to ten with "PLAYER"
// rows at 0. Returns 1 when the table changed.
int scoresmettreajour(score **lignes, const char *nom, int niveau);

// The level number of the first history entry whose time beats the time row
// at the same position, or 0.
int scorerecord(const scorehisto *histo, const scoretemps *temps);

// Time table: from row `depuis` and the history entry of level `depuis` on,
// every better time takes its row with the name and the new flag. Returns 1
// when a row changed.
int scorestempsmettreajour(scoretemps *temps, const scorehisto *histo, const char *nom, int depuis);

// End of a game: records the results of a game whose last finished level is
// dernier. Returns 0 when nothing changed, else bit 1 when the level table
// changed and bit 2 when the time table changed.
int scoresenregistrer(score **niveaux, scoretemps *temps, const scorehisto *histo, const char *nom, int dernier);
