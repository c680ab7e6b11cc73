// The objects lying on the visible cells: the part of the decor draw that the
// play logic needs at every step, without drawing anything.
#pragma once

#include "decor.h"
#include "records.h"

// Moves along a pack list by the difference between the wanted record and the
// current one, so that walking near records costs few steps.
struct curseurpack {
  pixelmap *p = nullptr; // the record the cursor stands on
  int numero = 1;        // its number, from 1
};
// Record n (from 1) of the pack, reached from the cursor; none when the pack
// has no such record (the cursor then stays where it was).
pixelmap *curseuramener(curseurpack &c, int n);

// The visible cells, row by row from the first visible one: 624 / tile width
// columns, plus one when the horizontal offset is not negative (rows: the
// viewport height over the tile height, plus one likewise); cells past the
// grid's edge are skipped. For each cell f(cellule, column index, row index)
// with indexes from 1.
template <class F>
void cellulesvisibles(decor *premiere, int tuilel, int tuileh, int vuehauteur, int decalagex, int decalagey, F f) {
  if (tuilel <= 0 || tuileh <= 0) return;
  const int colonnes = 624 / tuilel + (decalagex >= 0 ? 1 : 0);
  const int lignes = vuehauteur / tuileh + (decalagey >= 0 ? 1 : 0);
  decor *debut = premiere;
  for (int r = 1; r <= lignes && debut != nullptr; ++r, debut = debut->bas) {
    decor *d = debut;
    for (int c = 1; c <= colonnes && d != nullptr; ++c, d = d->droite) f(d, c, r);
  }
}

// Builds the list of the objects on the visible cells: one `bonus` per cell
// whose object number is not 0 and is a record of the object pack, at the
// level position ((column - 1) x object width, (row - 1) x object height)
// with the object pack's cell size and its record's picture.
bonus *objetsvisibles(decor *premiere, pixelmap *packobjets, int tuilel, int tuileh, int objetl, int objeth,
                      int vuehauteur, int decalagex, int decalagey);
