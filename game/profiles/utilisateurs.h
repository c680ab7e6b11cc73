// The users screen: the player profiles in use, each as its picture with
// its name, to choose the current player, name a new profile or rename one
// (through the identification screen).
#pragma once

#include "contexte.h"

constexpr int PROFILS = 12;

// The profiles in use: from the first, every profile not named "PLAYER"
// (any case, blanks around ignored) up to the first that is; at most 12.
int profilsenusage(const joueur *liste);
// Where profile i (1-based) of n stands, as a cell of the grid: its column
// and its row (one row up to six profiles, two rows of up to six beyond).
void profilplace(int i, int n, int *colonne, int *ligne);

// 1 when a profile was chosen (c.joueurcourant set to it), 0 when the player
// went back (c.joueurcourant unchanged). With no profile in use it first asks
// for the name of profile 1 and goes back when none is given.
int ecranutilisateurs(ecrancontexte &c);
