// The main loop: the sequence of screens and runs of levels between the
// start-up and the shutdown.
#pragma once

#include "partie.h"

// Runs the screens until the player asks to quit; the shutdown follows.
void boucleprincipale(partie_t &p);
