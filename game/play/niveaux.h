// The built-in level table, the lookup of a level by its access code and the
// parsing of a level record.
//
// A level record is one string of fixed-width fields (positions from 1):
//   1 code(7) 8 decor(13) 21 tiles(17) 38 enemies(17) 55 objects(12)
//   67 wall threshold(3) 70 time(3) 73 reserved(4) 77 invincibility(2)
//   79 fire delay(3) 82 start column(2) 84 start row(2) 86 trap tile(2)
//   88 reserved(2) 90 reserved(1) 91 music(2) 93 target word (up to 10)
#pragma once

constexpr int NIVEAUX = 8;      // levels built in
constexpr int CODELONGUEUR = 7; // access codes are 7 capitals
constexpr int MOTTAILLE = 10;   // target-word buffer, terminator included

// The levels played, in order.
extern const char *const niveaux[NIVEAUX];
// Same codes, names and words; only the code (first 7 characters) is read.
extern const char *const niveauxmonde[NIVEAUX];

struct niveauinfo {
  char code[CODELONGUEUR + 1];
  char decor[14];   // file in "decors/"
  char blocs[18];   // tile pack in "blocs/"
  char ennemis[18]; // enemy pack
  char objets[13];  // object pack
  int seuilmur;     // tiles up to this number are walls
  int temps;        // time limit in seconds
  int reserve;      // parsed, no effect
  int invincibilite; // seconds
  int delaitir;     // enemy moves between two shots (record value x 5)
  int colonne, ligne; // start cell, 1-based
  int piege;        // trap tile number
  int reserve2, reserve3; // passed to the level introduction, ignored there
  int musique;      // index into the music table
  char mot[MOTTAILLE]; // target word
};

// Level number 1-8 of the record whose code equals `code`; 1 when the code
// is not exactly 7 characters long or matches no record.
int niveauchercher(const char *code);

// Extracts every field of `record` into `info`. Fields cut short by the end
// of the string read as empty (0 for numbers). Never fails.
void niveauanalyser(const char *record, niveauinfo *info);

// Level start: parses the record, then stores the wall threshold, the time
// left, the invincibility duration, the fire delay, the trap tile and the
// player's start cell into `etatjeu`, and copies the target word into `mot`
// (a buffer of MOTTAILLE bytes) when it is given.
void niveaupreparer(const char *record, niveauinfo *info, char *mot);
