// The built packs of start-up and play, read by the game's own loader with the
// key and mode the game uses: at least the cells it needs, of the drawn size,
// and keyed sheets transparent where the key colour stood.
#include "effets.h"
#include "pixelmaps.h"
#include "textures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

struct Pack {
  const char *nom;
  int cle; // -1 none, 0 top-left pixel
  int cellules, largeur, hauteur;
};

// Minimum cell counts and the cell sizes the screens are laid out for.
const Pack PACKS[] = {
    {"vblx_progression", 0, 2, 0, 0},     {"vblx_logo", -1, 32, 0, 0},
    {"vblx_lettres_mini", -1, 28, 16, 16}, {"vblx_640x480", -1, 14, 640, 480},
    {"vblx_explosion", 0, 4, 48, 64},      {"vblx_sc", -1, 8, 0, 0},
    {"vblx_elephants", 0, 4, 48, 0},       {"vblx_joueur", 0, 128, 48, 64},
    {"vblx_lettres", -1, 28, 32, 32},      {"vblx_indicateur", 0, 12, 40, 40},
    {"vblx_indicateurs_anim", 0, 20, 0, 0}, {"vblx_indicateurs_gain", 0, 12, 40, 40},
    {"vblx_indicateurs_perte", 0, 12, 40, 40}, {"vblx_clavier", 0, 65, 32, 32},
    {"vblx_plc", 0, 11, 16, 24},           {"vblx_missiles", 0, 4, 48, 48},
    {"vblx_obj", -1, 55, 48, 48},          {"vblx_tuto_blc", -1, 26, 48, 48},
    {"vblx_sp00_blc", -1, 117, 48, 48},    {"vblx_sp02_blc", -1, 85, 48, 48},
    {"vblx_sp03_blc", -1, 24, 48, 48},     {"vblx_sp00_enm", 0, 83, 48, 64},
    {"vblx_sp02_enm", 0, 83, 48, 64},      {"vblx_sp03_enm", 0, 83, 48, 64},
};

int alpha(SDL_Surface *s, int x, int y) {
  Uint8 r, v, b, a;
  SDL_GetRGBA(pixellire(s, x, y), s->format, &r, &v, &b, &a);
  return a;
}

} // namespace

TEST(ArtLoader, EveryPackLoadsWithItsCellsAndKey) {
  ASSERT_EQ(chdir(std::getenv("VERBOLIX_DATA_DIR")), 0);
  for (const Pack &p : PACKS) {
    const std::string chemin = std::string("blocs/") + p.nom + ".lpm";
    pixelmap *liste = nullptr;
    int cl, ch, il, ih;
    EXPECT_EQ(pixelmapscharger(1, chemin.c_str(), "fichier.lpm", p.cle, &liste, &cl, &ch, &il, &ih), 0) << p.nom;
    EXPECT_GE(listecompter(liste), p.cellules) << p.nom;
    if (p.largeur) {
      EXPECT_EQ(cl, p.largeur) << p.nom;
    }
    if (p.hauteur) {
      EXPECT_EQ(ch, p.hauteur) << p.nom;
    }
    if (liste == nullptr) continue;
    SDL_Surface *s = liste->surface;
    if (p.cle == 0) {
      // The key colour sits in every cell's corner; the middle of a drawn
      // figure stays opaque somewhere in the first cell.
      EXPECT_EQ(alpha(s, 0, 0), 0) << p.nom;
      int opaques = 0;
      for (int y = 0; y < ch; ++y)
        for (int x = 0; x < cl; ++x) opaques += alpha(s, x, y) == 255;
      EXPECT_GT(opaques, cl * ch / 10) << p.nom << ": first cell nearly empty";
      EXPECT_NE(liste->cle, -1) << p.nom;
    } else {
      EXPECT_EQ(liste->cle, -1) << p.nom;
    }
    pixelmapsliberer(liste);
  }
  EXPECT_NE(access("fichier.lpm", F_OK), 0);
  EXPECT_NE(access("image.png", F_OK), 0);
}
