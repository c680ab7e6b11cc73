// The live data of the level being played, handed to the play logic.
//
// The scalar values the logic shares with the play loop and the drawing
// (player position, camera, score, timers, flags) live in `etatjeu`; this
// record holds the grid, the lists and the packs the logic walks. None of the
// logic draws: the packs are only walked for their records (pictures are
// copied into records, never drawn), so a run without a window can give lists
// of image cells without textures.
#pragma once

#include "decor.h"
#include "niveaux.h"
#include "records.h"

#include <vector>

// Directions of the player and of every moving record.
enum : int { DIR_GAUCHE = 0, DIR_DROITE = 1, DIR_HAUT = 2, DIR_BAS = 3, DIR_AUCUNE = 5 };

inline bool horizontale(int d) { return d == DIR_GAUCHE || d == DIR_DROITE; }
// +1 for the directions that grow x or y.
inline int signe(int d) { return d == DIR_DROITE || d == DIR_BAS ? 1 : -1; }
// The opposite direction; no direction stays none.
inline int opposee(int d) {
  switch (d) {
  case DIR_GAUCHE: return DIR_DROITE;
  case DIR_DROITE: return DIR_GAUCHE;
  case DIR_HAUT: return DIR_BAS;
  case DIR_BAS: return DIR_HAUT;
  default: return d;
  }
}
// The neighbour of a cell in a direction (none past the grid's edge).
inline decor *voisine(const decor *c, int d) {
  if (c == nullptr) return nullptr;
  switch (d) {
  case DIR_GAUCHE: return c->gauche;
  case DIR_DROITE: return c->droite;
  case DIR_HAUT: return c->haut;
  case DIR_BAS: return c->bas;
  default: return nullptr;
  }
}

struct jeuniveau {
  decor *grille = nullptr;   // top-left cell of the level grid
  decor *cellule = nullptr;  // the cell the player stands in or moves into
  decor *premiere = nullptr; // first visible cell (top-left of the view)

  ennemi *ennemis = nullptr;  // the decor's enemies
  ennemi *missiles = nullptr; // enemy missiles, the player's missile, the drill
  ennemi *explosions = nullptr;
  bonus *objets = nullptr; // objects on the visible cells, rebuilt every step

  // Packs (their sizes are in etatjeu: ennemis, objets, elephants, joueur,
  // missiles, explosion, anim).
  pixelmap *packennemis = nullptr;
  pixelmap *packobjets = nullptr;
  pixelmap *packmissiles = nullptr;
  pixelmap *packexplosion = nullptr;
  pixelmap *packelephants = nullptr;
  pixelmap *packjoueur = nullptr;
  pixelmap *packanim = nullptr;
  sprite *spritejoueur = nullptr; // pointed at the player's current frame

  const char *motcible = nullptr; // target word
  char *mot = nullptr;            // collected word, a MOTTAILLE buffer
  char *motprecedent = nullptr;   // the word at the start of the step (MOTTAILLE), or none

  // Sound: the logic plays no sound itself; it hands each effect to
  // `effet` when the level cycle gives one (the sound manager), and notes it
  // in `journalsons` when given (tests, replays). The sound level decides
  // whether a letter makes a sound: `niveausonlire` when given, else
  // `niveauson`.
  void (*effet)(int n, void *contexte) = nullptr;
  int (*niveausonlire)(void *contexte) = nullptr;
  void *soncontexte = nullptr;
  int niveauson = 1;
  std::vector<int> *journalsons = nullptr;
};

// Plays effect n (from 1).
void jeuson(jeuniveau &j, int n);
int jeuniveauson(const jeuniveau &j);

// Points a sprite at record n (from 1) of a pack: texture, surface, source
// corner, shared flag and colour key. Nothing happens when the sprite is none
// or the pack has no such record.
void spritepointer(sprite *s, pixelmap *pack, int n);
