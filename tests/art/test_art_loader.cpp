// The built packs of start-up and play, read by the game's own loader with the
// key and mode the game uses: at least the cells it needs, of the drawn size,
// and keyed sheets transparent where the key colour stood.
#include "effets.h"
#include "niveaux.h"
#include "packspartages.h"
#include "pixelmaps.h"
#include "textures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Minimum cell counts and the cell sizes the screens and the play field are
// laid out for (0: any), by pack path.
struct Taille {
  int cellules, largeur, hauteur;
};
const std::map<std::string, Taille> TAILLES = {
    {"blocs/vblx_progression.lpm", {2, 0, 0}},
    {"blocs/vblx_logo.lpm", {32, 0, 0}},
    {"blocs/vblx_lettres_mini.lpm", {28, 16, 16}},
    {"blocs/vblx_640x480.lpm", {14, 640, 480}},
    {"blocs/vblx_explosion.lpm", {4, 48, 64}},
    {"blocs/vblx_sc.lpm", {8, 0, 0}},
    {"blocs/vblx_elephants.lpm", {4, 48, 0}},
    {"blocs/vblx_joueur.lpm", {128, 48, 64}},
    {"blocs/vblx_lettres.lpm", {28, 32, 32}},
    {"blocs/vblx_indicateur.lpm", {12, 40, 40}},
    {"blocs/vblx_indicateurs_anim.lpm", {20, 0, 0}},
    {"blocs/vblx_indicateurs_gain.lpm", {12, 40, 40}},
    {"blocs/vblx_indicateurs_perte.lpm", {12, 40, 40}},
    {"blocs/vblx_clavier.lpm", {65, 32, 32}},
    {"blocs/vblx_plc.lpm", {11, 16, 24}},
    {"blocs/vblx_missiles.lpm", {4, 48, 48}},
    {"blocs/vblx_obj.lpm", {55, 48, 48}},
    {"blocs/vblx_tuto_blc.lpm", {26, 48, 48}},
    {"blocs/vblx_sp00_blc.lpm", {117, 48, 48}},
    {"blocs/vblx_sp02_blc.lpm", {85, 48, 48}},
    {"blocs/vblx_sp03_blc.lpm", {24, 48, 48}},
    {"blocs/vblx_sp00_enm.lpm", {83, 48, 64}},
    {"blocs/vblx_sp02_enm.lpm", {83, 48, 64}},
    {"blocs/vblx_sp03_enm.lpm", {83, 48, 64}},
};

struct Pack {
  std::string chemin;
  int cle; // -1 none, 0 top-left pixel
};

// What the game loads: the shared packs of start-up's table with their keys,
// and the three packs of every level record (tiles and objects without key,
// enemies with the corner key, as the level cycle loads them).
std::vector<Pack> packsdujeu() {
  std::vector<Pack> v;
  for (int i = 0; i < PACKSPARTAGESNOMBRE; ++i) v.push_back({PACKSPARTAGES[i].chemin, PACKSPARTAGES[i].cle});
  for (int n = 0; n < NIVEAUX; ++n) {
    niveauinfo info;
    niveauanalyser(niveaux[n], &info);
    for (const Pack &p :
         {Pack{std::string("blocs/") + info.blocs, SANSCLE}, Pack{std::string("blocs/") + info.objets, SANSCLE},
          Pack{std::string("blocs/") + info.ennemis, CLECOIN}}) {
      bool deja = false;
      for (const Pack &q : v) deja = deja || q.chemin == p.chemin;
      if (!deja) v.push_back(p);
    }
  }
  return v;
}

int alpha(SDL_Surface *s, int x, int y) {
  Uint8 r, v, b, a;
  SDL_GetRGBA(pixellire(s, x, y), s->format, &r, &v, &b, &a);
  return a;
}

} // namespace

TEST(ArtLoader, EveryPackLoadsWithItsCellsAndKey) {
  ASSERT_EQ(chdir(std::getenv("VERBOLIX_DATA_DIR")), 0);
  const std::vector<Pack> packs = packsdujeu();
  EXPECT_EQ(packs.size(), TAILLES.size()) << "a pack the game loads has no sizes here, or one here is no longer loaded";
  for (const Pack &p : packs) {
    const char *nom = p.chemin.c_str();
    ASSERT_EQ(TAILLES.count(p.chemin), 1u) << nom;
    const Taille &t = TAILLES.at(p.chemin);
    pixelmap *liste = nullptr;
    int cl, ch, il, ih;
    EXPECT_EQ(pixelmapscharger(1, nom, "fichier.lpm", p.cle, &liste, &cl, &ch, &il, &ih), 0) << nom;
    EXPECT_GE(listecompter(liste), t.cellules) << nom;
    if (t.largeur) {
      EXPECT_EQ(cl, t.largeur) << nom;
    }
    if (t.hauteur) {
      EXPECT_EQ(ch, t.hauteur) << nom;
    }
    if (liste == nullptr) continue;
    SDL_Surface *s = liste->surface;
    if (p.cle == 0) {
      // The key colour sits in every cell's corner; the middle of a drawn
      // figure stays opaque somewhere in the first cell.
      EXPECT_EQ(alpha(s, 0, 0), 0) << nom;
      int opaques = 0;
      for (int y = 0; y < ch; ++y)
        for (int x = 0; x < cl; ++x) opaques += alpha(s, x, y) == 255;
      EXPECT_GT(opaques, cl * ch / 10) << nom << ": first cell nearly empty";
      EXPECT_NE(liste->cle, -1) << nom;
    } else {
      EXPECT_EQ(liste->cle, -1) << nom;
    }
    pixelmapsliberer(liste);
  }
  EXPECT_NE(access("fichier.lpm", F_OK), 0);
  EXPECT_NE(access("image.png", F_OK), 0);
}
