// The level grid: one `decor` record per cell, linked to its four neighbours,
// and the loader of the "DEC" decor files.
//
// Decor file: "DEC", header A (5 digits), header B (5), columns (5), rows (5),
// then columns x rows cells row by row, 7 characters each: tile (3 digits),
// number N (3), type character T (type = code - 48). T above "0": an enemy of
// that type whose first image is N in the enemy pack; otherwise N is the
// cell's object. Our decor compiler writes the designer's start cell into
// headers A (column) and B (row); the game does not read them.
#pragma once

#include "records.h"

#include <cstdint>
#include <string>
#include <vector>

struct decor {
  int32_t tuile;       // tile pack record drawn there; a wall when <= threshold
  int32_t objet;       // object number, 0 = none
  int32_t imageennemi; // image shown by the enemy standing here, 0 = none
  int32_t typeennemi;  // type of that enemy, 0 = none
  int32_t colonne, ligne; // 1-based
  decor *gauche, *droite, *haut, *bas; // none at the grid's edges
};

decor *decorcreer(int32_t tuile, int32_t objet, int32_t imageennemi, int32_t typeennemi, int32_t colonne,
                  int32_t ligne);

// The cell at (c, r), 1-based, reached by c - 1 steps right and r - 1 steps
// down from the top-left cell; none outside the grid.
decor *decorcellule(decor *grille, int c, int r);

// What decorecrire changes.
enum : int {
  DECOR_TOUT = -1,    // tile, object, enemy image, type and the coordinates
  DECOR_TUILE = 0,
  DECOR_OBJET = 1,
  DECOR_ENNEMI = 2,   // enemy image and type
};
// Writes values into the cell at (c, r); false when there is no such cell.
bool decorecrire(decor *grille, int c, int r, int32_t tuile, int32_t objet, int32_t imageennemi,
                 int32_t typeennemi, int selecteur);

int decorcolonnes(const decor *grille); // steps right from the first cell, plus 1; 0 for none
int decorlignes(const decor *grille);   // steps down, plus 1; 0 for none

// Grows the grid (creating its first cell when *grille is none) to at least
// c columns and r rows; new cells are zero with their coordinates set and
// linked to their neighbours. Returns false when a cell could not be
// allocated; the grid may then have rows of unequal length: release it.
bool decoragrandir(decor **grille, int c, int r);

// Releases every cell; returns none.
decor *decorliberer(decor *grille);

// A wall for movement: a missing neighbour counts as a wall, so a grid whose
// border is not walled (a hand-edited decor) cannot be walked off.
inline bool decormur(const decor *cellule, int seuilmur) {
  return cellule == nullptr || cellule->tuile <= seuilmur;
}

// --- Decor files -----------------------------------------------------------

// Largest grid a decor file may declare; guards memory against a damaged
// header (the eight levels are far below it).
constexpr long DECOR_CELLULES_MAX = 250000;

enum : int {
  DECOR_CHARGE = 0,     // loaded (also a file with 0 rows: nothing built)
  DECOR_MAGIQUE = 1,    // not a decor file: nothing built
  DECOR_ABSENT = 2,     // cannot be opened: nothing built
  DECOR_INUTILISABLE = 3, // cut short, or sizes out of range: nothing built
};

struct decorcase {
  int tuile;
  int nombre; // object number, or the enemy's first image
  int type;   // enemy type, <= 0 for none (then `nombre` is the object)
};

struct decorfichier {
  int entetea = 0, enteteb = 0;
  int colonnes = 0, lignes = 0;
  std::vector<decorcase> cases; // row by row, colonnes x lignes
};

// Reads a decor file without building anything. Number fields read like every
// fixed-column field: leading blanks, then digits up to the first other
// character (none reads 0). `erreur` receives the reason of a failure.
int decorlire(const char *chemin, decorfichier *fichier, std::string *erreur = nullptr);

// Loads a decor file into a grid and its enemy list. The four outputs are set
// to 0 or none first. Enemies are made with `ennemicreer` from the enemy pack
// (cell size largeur x hauteur, sheet feuillelargeur x feuillehauteur); each
// row of cells lies (hauteur - decalage) pixels below the previous one.
// An enemy whose type has no images (28, 29, above 30) or whose images are
// not all in the pack is left out, its cell empty, with one message per file.
// Returns a DECOR_ value; for anything but DECOR_CHARGE, the grid is none and
// a message was printed (except for a missing file).
int decorcharger(const char *chemin, pixelmap *packennemis, int largeur, int hauteur, int feuillelargeur,
                 int feuillehauteur, int decalage, decor **grille, int *entetea, int *enteteb, ennemi **ennemis,
                 int modetexture);
