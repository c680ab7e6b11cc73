// `cellule`: one list cell holding an owned string (message lists, line lists).
#pragma once

#include "listes.h"

struct cellule {
  char *donnee;      // owned, allocated with malloc (may be none)
  cellule *suivant;
};

void donneesliberer(cellule *c);

// A cell holding the given pointer (ownership passes to the cell).
cellule *cellulecreer(char *donnee);
// Data of the n-th cell (1-based; n below 2 gives the first), none past the end.
char *cellulelire(cellule *premier, int n);
// Removes and frees the n-th cell with its data; the list is unchanged when n
// is beyond its end.
cellule *celluleretirer(cellule *premier, int n);
