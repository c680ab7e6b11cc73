// The play logic: one step of 4 ms of a level, with no drawing and no event
// reading, so that it runs the same in the game, in the tests and in the
// replay tool.
//
// The play loop, per frame: remembers the score, lives and keys; runs
// `logiquepas` for every 4 ms the clock is ahead (unless paused, and not
// once `etatjeu.redemarrer` is set); calls `popupdemarrer` with the values
// remembered, then draws; leaves when `niveaufini` says so.
#pragma once

#include "jeuniveau.h"

// Level set-up once the decor is loaded into j.grille (and its enemies into
// j.ennemis): the player's cell at (colonne, ligne), the view (visible
// columns and rows, zones, first visible cell) and the start values of
// every play value: position from the cell, move step 1, no direction,
// nothing held, flags clear, collected word empty and built at the end,
// freeze, invincibility, steal cooldown and darkness 0, darkness radius 20,
// walls to drill 0, chase sign 1, the loop cadences, the player's frame at
// the character's first image, no pop-up. Also builds the visible-object
// list. False when the grid has no cell there (j.cellule is then none and
// the level cannot be played).
bool niveaujeupreparer(jeuniveau &j, int colonne, int ligne);

// One logic step: movement, walk animation, missiles (every second step),
// enemies and explosions (every third), the one-second tick with the
// countdown sound, the pop-up animation, pick-up, contacts, trap, blinking,
// and the rebuilt visible-object list.
void logiquepas(jeuniveau &j);

// The play loop ends: quit, time out, word complete, no life left, or the
// level must restart.
bool niveaufini();

// Pop-up indicator beside the player. At the start of a frame's drawing:
// starts the animation for each of score, lives, keys (in this order, a later
// one replacing an earlier one) that changed since the values given; lives
// and keys start none while the level restarts, and a value that fell to 0
// starts none. Points etatjeu.popup at the animation's first record.
void popupdemarrer(pixelmap *packanim, int scoreavant, int viesavant, int clesavant);
// Every logic step: each of the four images shows for 61 steps.
void popupanimer(pixelmap *packanim);
// Record of the animation pack shown for the running pop-up (0 when idle).
int popupenregistrement();

// Rebuilds j.objets, the objects on the cells the camera shows now (the
// list held before is released).
void objetsreconstruire(jeuniveau &j);

// End of a level (or before a restart): releases the visible objects, the
// enemies, missiles and explosions and the grid.
void jeuliberer(jeuniveau &j);
