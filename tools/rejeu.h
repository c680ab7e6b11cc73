// Replays a level without a window: loads the level's decor file from a data
// directory, runs the play logic for a fixed input script and prints the
// play state at every checkpoint, so that a change in behaviour shows as a
// difference in text.
//
// Script: words separated by blanks, each a command and a count of 4 ms
// logic steps; the state is printed after each word.
//   R n, L n, U n, D n   hold right, left, up, down for n steps
//   W n                  hold nothing for n steps
// ("R120 D48 W10": right for 120 steps, then down for 48, then wait 10.)
// A run stops early when the level ends (word complete, exit, time out, no
// life left, restart).
//
// Determinism: the clock that `hasard` reads is the logic clock (starting at
// 100000 ms, 4 ms per step); packs are lists of cells without pictures,
// with the game's cell sizes (tiles and objects 48 x 48, enemies, explosion
// and drill 48 x 64, missiles 48 x 48). A frame is drawn every 4 steps: the
// enemies are sorted by y and the pop-up started as the play loop does.
#pragma once

#include <string>

struct rejeuoptions {
  std::string donnees = "."; // data directory holding decors/
  int niveau = 1;            // 1-8, a record of the level table
  int vies = 5;              // the character's lives
  int resistance = 0;        // the character's steal resistance
  int personnage = 1;        // character 1-8 (its first image in the player pack)
  std::string script;
};

// Runs the script; the printed state goes to *sortie. 0 when the run went
// through (whatever the level's outcome), 1 with a message in *erreur when
// the options or the script are wrong or the decor cannot be loaded.
int rejouer(const rejeuoptions &o, std::string *sortie, std::string *erreur);
