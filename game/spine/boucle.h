// The main loop: the sequence of screens and runs of levels between the
// start-up and the shutdown.
#pragma once

#include "ecrans.h"
#include "partie.h"

// Runs the screens until the player asks to quit; the shutdown follows.
void boucleprincipale(partie_t &p);

// The starting level of a run from the player's code: the index (0-based)
// of the first record whose code equals it, with one history entry (level,
// 999) for every record passed over; index 0 and an empty history when the
// code is not 7 characters long or matches no record. *histo is released
// first.
int niveaudepart(const char *code, scorehisto **histo);

// Records a run whose last finished level is `dernier` in both score
// tables. Returns the score routine's flags (1 level table, 2 time table).
int resultatsenregistrer(partie_t &p, int dernier);
