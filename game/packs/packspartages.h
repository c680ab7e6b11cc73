// The image packs that start-up loads for the whole run, in one table: where
// each comes from, how it is loaded, which loading step of the progress bar
// brings it and where the play state keeps its sizes. Start-up, shutdown,
// the fullscreen reload, the benchmarks and the pack tests all walk this
// table, so a pack is named in one place only.
#pragma once

#include "etatjeu.h"
#include "records.h"

constexpr int MODETEXTURE = 0, MODESURFACE = 1;
constexpr int32_t SANSCLE = -1, CLECOIN = 0;

struct packspartages {
  pack progression; // 1 empty bar segment, 2 filled segment
  pack logo;        // maker-logo frames
  pack lettresmini, fond640, explosion, sc, elephants, joueurimages, lettres, indicateur, indicateursanim, gain, perte,
      clavier, plc, missiles;
};

struct packdescription {
  pack packspartages::*membre;
  const char *chemin;
  int mode; // MODETEXTURE or MODESURFACE
  int32_t cle;
  int etape;                         // 0: before the progress bar (it needs them); 1-11: the bar's loading steps
  packmetrique etatjeu_t::*metrique; // the play state's copy of its sizes, none when it keeps none
};

// Start-up order; shutdown releases in the reverse order.
extern const packdescription PACKSPARTAGES[];
extern const int PACKSPARTAGESNOMBRE;

// Loads one pack (released first when it holds one); false, with one line
// naming the pack, when it cannot be loaded or yields fewer cells than its
// header declares: the pack is then empty, its sizes 0.
bool packcharger(pack &k, int mode, const char *chemin, const char *temporaire, int32_t cle);
void packliberer(pack &k);

// Loads the table's packs of one step (and copies their sizes into the play
// state); returns how many could not be loaded.
int packsetapecharger(packspartages &p, int etape, const char *temporaire);
// Every pack of the table (the steps in order); returns how many could not
// be loaded.
int packspartagescharger(packspartages &p, const char *temporaire);
// The table's packs loaded at step `depuis` or later, in reverse order of
// loading (0: all of them).
void packsetapesliberer(packspartages &p, int depuis);
// The packs held as textures: a display-mode change takes their textures
// with it, so the fullscreen toggle releases and reloads just these.
void packstexturesliberer(packspartages &p);
int packstexturescharger(packspartages &p, const char *temporaire);
