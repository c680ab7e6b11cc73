#include "boucle.h"

// Hand-over point from the start-up to the screens. The screen sequence
// (welcome, menus, runs of levels) is not written yet: returning at once
// takes the game straight to its shutdown.
void boucleprincipale(partie_t &) {}
