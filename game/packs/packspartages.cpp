/*
 * Walks the shared-pack table to load and release its packs, by loading step, all at once or only
 * those held as textures, and counts the packs that fail. Every load goes through packcharger,
 * which counts a pack that yields fewer cells than its header declares as failed and empties it.
 * chargerun then copies the pack's sizes into the play state when the row names a field there.
 * Both release routines walk the table backwards, the reverse of start-up order.
 */
#include "packspartages.h"

#include "erreur.h"
#include "pixelmaps.h"
#include "textures.h"

#include <string>

// The rows are sorted by step (0, 0, 5, … 11), so walking them in order also loads the steps in
// order.
const packdescription PACKSPARTAGES[] = {
    {&packspartages::progression, "blocs/vblx_progression.lpm", MODESURFACE, CLECOIN, 0, nullptr},
    {&packspartages::logo, "blocs/vblx_logo.lpm", MODESURFACE, SANSCLE, 0, nullptr},
    {&packspartages::lettresmini, "blocs/vblx_lettres_mini.lpm", MODETEXTURE, SANSCLE, 5, nullptr},
    {&packspartages::fond640, "blocs/vblx_640x480.lpm", MODESURFACE, SANSCLE, 5, nullptr},
    {&packspartages::explosion, "blocs/vblx_explosion.lpm", MODETEXTURE, CLECOIN, 5, &etatjeu_t::explosion},
    {&packspartages::sc, "blocs/vblx_sc.lpm", MODESURFACE, SANSCLE, 6, nullptr},
    {&packspartages::elephants, "blocs/vblx_elephants.lpm", MODETEXTURE, CLECOIN, 7, &etatjeu_t::elephants},
    {&packspartages::joueurimages, "blocs/vblx_joueur.lpm", MODETEXTURE, CLECOIN, 8, &etatjeu_t::joueur},
    {&packspartages::lettres, "blocs/vblx_lettres.lpm", MODETEXTURE, SANSCLE, 9, &etatjeu_t::lettres},
    {&packspartages::indicateur, "blocs/vblx_indicateur.lpm", MODETEXTURE, CLECOIN, 9, &etatjeu_t::indicateur},
    {&packspartages::indicateursanim, "blocs/vblx_indicateurs_anim.lpm", MODETEXTURE, CLECOIN, 9, &etatjeu_t::anim},
    {&packspartages::gain, "blocs/vblx_indicateurs_gain.lpm", MODETEXTURE, CLECOIN, 9, nullptr},
    {&packspartages::perte, "blocs/vblx_indicateurs_perte.lpm", MODETEXTURE, CLECOIN, 9, nullptr},
    {&packspartages::clavier, "blocs/vblx_clavier.lpm", MODESURFACE, CLECOIN, 10, nullptr},
    {&packspartages::plc, "blocs/vblx_plc.lpm", MODETEXTURE, CLECOIN, 10, &etatjeu_t::plc},
    {&packspartages::missiles, "blocs/vblx_missiles.lpm", MODETEXTURE, CLECOIN, 11, &etatjeu_t::missiles},
};
// Derived from the array's size, so a new row needs no other change.
const int PACKSPARTAGESNOMBRE = static_cast<int>(sizeof PACKSPARTAGES / sizeof PACKSPARTAGES[0]);

// Releasing first means a failed reload leaves no cells from an earlier load behind.
bool packcharger(pack &k, int mode, const char *chemin, const char *temporaire, int32_t cle) {
  packliberer(k);
  int declares = 0;
  pixelmapschargercompter(mode, chemin, temporaire, cle, &k.liste, &k.m.cellulelargeur, &k.m.cellulehauteur,
                          &k.m.feuillelargeur, &k.m.feuillehauteur, &declares);
  // The loader's own result tells apart why; what matters to every caller is
  // whether the cells came out. A pack cut short yields fewer cells than its
  // header declares: whatever needs those cells would draw nothing and hit
  // invisible walls, so it counts as not loaded, its sizes with it.
  const int obtenues = listecompter(k.liste);
  // For example, 12 cells declared over a sheet that cuts only 8 gives 8 < 12: the pack fails and
  // is emptied.
  if (k.liste != nullptr && obtenues >= declares) return true;
  std::string ligne = std::string("[packcharger] ") + chemin + " could not be loaded";
  // A null list means nothing was read or decoded, so the cell counts are added only when some
  // cells came out.
  if (k.liste != nullptr)
    ligne += " (" + std::to_string(obtenues) + " of the " + std::to_string(declares) + " cells it declares)";
  erreurafficher((ligne + "\n").c_str());
  packliberer(k);
  return false;
}

void packliberer(pack &k) {
  k.liste = pixelmapsliberer(k.liste);
  k.m = packmetrique{};
}

namespace {

bool chargerun(packspartages &p, const packdescription &d, const char *temporaire) {
  const bool ok = packcharger(p.*d.membre, d.mode, d.chemin, temporaire, d.cle);
  // Copied even on failure, so the play state holds zero sizes rather than those of an earlier
  // load.
  if (d.metrique != nullptr) etatjeu.*d.metrique = (p.*d.membre).m;
  return ok;
}

} // namespace

// Rows are picked by an exact step match; a step with no rows returns 0.
int packsetapecharger(packspartages &p, int etape, const char *temporaire) {
  int echecs = 0;
  for (const packdescription &d : PACKSPARTAGES)
    if (d.etape == etape && !chargerun(p, d, temporaire)) ++echecs;
  return echecs;
}

int packspartagescharger(packspartages &p, const char *temporaire) {
  int echecs = 0;
  for (const packdescription &d : PACKSPARTAGES)
    if (!chargerun(p, d, temporaire)) ++echecs;
  return echecs;
}

// With depuis 9, the eight rows of steps 9 to 11 are released, from missiles back to lettres, and
// their play-state sizes are set to zero.
void packsetapesliberer(packspartages &p, int depuis) {
  for (int i = PACKSPARTAGESNOMBRE - 1; i >= 0; --i) {
    if (PACKSPARTAGES[i].etape < depuis) continue;
    packliberer(p.*PACKSPARTAGES[i].membre);
    if (PACKSPARTAGES[i].metrique != nullptr) etatjeu.*PACKSPARTAGES[i].metrique = packmetrique{};
  }
}

// Only the rows in MODETEXTURE are freed. Their play-state sizes are kept, and
// packstexturescharger overwrites them on reload.
void packstexturesliberer(packspartages &p) {
  for (int i = PACKSPARTAGESNOMBRE - 1; i >= 0; --i)
    if (PACKSPARTAGES[i].mode == MODETEXTURE) packliberer(p.*PACKSPARTAGES[i].membre);
}

int packstexturescharger(packspartages &p, const char *temporaire) {
  int echecs = 0;
  for (const packdescription &d : PACKSPARTAGES)
    if (d.mode == MODETEXTURE && !chargerun(p, d, temporaire)) ++echecs;
  return echecs;
}
