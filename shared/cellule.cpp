/*
 * Builds, reads and removes cells of owned strings on top of the generic list operations,
 * addressing cells by 1-based position.
 */
#include "cellule.h"

#include <cstdlib>

void donneesliberer(cellule *c) {
  std::free(c->donnee);
  c->donnee = nullptr;
}

cellule *cellulecreer(char *donnee) {
  cellule *c = enregistrementallouer<cellule>("<cellulecreer>");
  if (c != nullptr) c->donnee = donnee;
  return c;
}

char *cellulelire(cellule *premier, int n) {
  cellule *c = listenieme(premier, n);
  return c != nullptr ? c->donnee : nullptr;
}

cellule *celluleretirer(cellule *premier, int n) {
  // Position 0 or below still removes the first cell, since listenieme treats it as 1.
  if (n > listecompter(premier)) return premier;
  cellule *c = listenieme(premier, n);
  cellule *suite = nullptr;
  return listeretirer(premier, c, &suite);
}
