// The level checker: proves that a level can be won and reports what a level
// holds. Shared by the `levelcheck` tool and its tests.
//
// The proof walks the grid as the player does: one cell at a time through
// floors (tile above the wall threshold); walking onto an object takes it.
// Objects that cannot change the word or the way (score, time, freeze,
// invincibility, missile, darkness, life, the no-effect 54, decorations 52
// and 53) are walked over freely. Barriers (50), the restart object (55),
// the surprise (43) and enemies that never move are never walked onto.
// Everything else is a step of the plan: letters and the word objects
// 27-34, keys, doors (only with a key), the drill (breaks the next two walls
// to its right), the exit, and 40 and 42 only where their random choice
// cannot change the result. The search finds the plan with the fewest cells
// walked, first among plans that take each letter in its place in the word,
// then among plans that take no decoy (a letter foreign to the word) and
// feed no letter to a full word, and only when there is none among all
// plans. It never counts on luck, on enemies or on keys from earlier levels.
#pragma once

#include "decor.h"
#include "niveaux.h"

#include <map>
#include <string>
#include <vector>

struct verifpacks {
  int tuiles = -1;  // cells of the tile pack, -1 when unknown
  int ennemis = -1; // of the enemy pack
  int objets = -1;  // of the object pack
};

struct verifetape {
  int colonne, ligne;
  int objet; // object number taken there
  std::string mot; // the word after it
};

struct verification {
  bool gagnable = false;
  bool budgetdepasse = false; // the search gave up: not proven either way
  bool sobre = false;         // the plan takes no decoy letter
  int chemin = 0;             // cells walked by the shortest plan
  int etats = 0;              // states examined
  std::vector<verifetape> plan;
  std::vector<std::string> erreurs;        // the level must not ship like this
  std::vector<std::string> avertissements; // worth a look
  std::map<int, int> ennemisparttype;
  std::map<int, int> objetsparnumero;
  std::map<char, int> lettresdisponibles; // letter objects on the map
  std::vector<std::pair<int, int>> objetsinaccessibles;
  std::vector<std::pair<int, int>> ennemisinaccessibles;
};

verification niveauverifier(const decorfichier &decor, const niveauinfo &niveau, const verifpacks &packs,
                            long budget = 400000);

// Human-readable report of one level.
std::string rapportecrire(int numero, const niveauinfo &niveau, const decorfichier &decor,
                          const verification &v);

// Short name of an object number for reports ("A", "key", "door", ...).
std::string objetnom(int numero);
