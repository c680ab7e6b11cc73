// The level cycle: one level from the loading of its packs to its end, with
// the play loop inside (4 ms logic steps against the clock, input, drawing).
#pragma once

#include "partie.h"

// Results of a level (partie.resultat).
enum : int { NIVEAU_GAGNE = 0, NIVEAU_PERDU = 1, NIVEAU_TEMPS = 2, NIVEAU_RECOMMENCE = 3 };

// Plays the level of p.info (parsed by the main loop) at number p.niveau:
// music, sound, packs, then set-up, target word, tutorial (level 1), play
// loop, classification and the end-of-level screen, again while the level
// restarts. Leaves p.resultat and p.retourecran (1 = back to the menu, no
// end-of-level screen), the go-on flag and the next level number as the main
// loop expects them. The level's packs stay loaded: the main loop releases
// them (niveaupacksliberer).
void niveaujouer(partie_t &p);

// Releases the level's tile, enemy and object packs.
void niveaupacksliberer(partie_t &p);

// The bookkeeping of a finished level, shared with the main loop's tests.
// Before the end-of-level screen: a won level adds (level, time used) to the
// run's history and sets the go-on flag; a restart restores the start cell,
// keys, score and time. Sets p.resultat.
void niveauclasser(partie_t &p, int resultat);
// After it, with what it returned: the level number moves on after a win;
// going back to the menu after a win makes the next level the one the
// player resumes at.
void niveauconclure(partie_t &p, int retourfin);

// The level's tile, enemy and object packs ("blocs/" + the record's names).
void niveaupackscharger(partie_t &p);
