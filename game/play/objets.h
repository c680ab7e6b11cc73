// The objects lying on the decor and the word the player builds with them.
//
// Object numbers are the records of the object pack: 1-26 the letters A-Z
// (any number outside 27-55 counts as the letter number + 64), 27-55 the
// objects that change the word, the score, the time, the lives, the keys,
// the enemies or the player (see objetappliquer). A taken object leaves its
// cell (object number 0) unless it is one that stays: the door without a
// key (49), the barrier (50) and the decorations (52, 53).
#pragma once

#include "jeuniveau.h"

// Takes the first object of the visible-object list under the player's
// pick-up rectangle and applies it. 1 when the word is now complete (or the
// exit was taken), else 0.
int objetprendre(jeuniveau &j);

// Applies object `numero` as if taken from `cellule` (none: no cell to empty).
// The surprise (43) draws another object first. Same result as objetprendre.
int objetappliquer(jeuniveau &j, int numero, decor *cellule);

// The player's missile (type 30, in the player's direction) and the drill
// (type 7, facing right, two walls to break), put at the front of the missile
// list. They start in the player's cell.
void missiletirer(jeuniveau &j);
void foreusedemarrer(jeuniveau &j);

// Word helpers on a MOTTAILLE buffer. Positions count from 1.
void motretirer(char *mot, int position);            // nothing outside 1..length
bool motajouter(char *mot, char lettre, int devant); // false when the buffer is full
