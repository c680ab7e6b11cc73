// The eight real levels as the game loads them: each record's decor file from
// the data directory, with its own enemy pack, through decorcharger.
#include "decor.h"
#include "niveaux.h"
#include "packformat.h"
#include "pixelmaps.h"
#include "textures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

int hauteurcellule(const std::string &pack) {
  std::vector<unsigned char> octets;
  if (!packformat::fichierlire(pack, octets) || octets.size() < 27) return 0;
  // Reads the tile height from the LPM header starting 3 bytes into the pack. It returns 0 when
  // the file can't be read or has fewer than 27 bytes, and 0 makes the test skip.
  return packformat::enteteLPMlire(reinterpret_cast<const char *>(octets.data()) + 3).hauteur;
}

TEST(NiveauxReels, TheGameLoadsEveryLevelWithItsEnemyPack) {
  const char *donnees = std::getenv("VERBOLIX_DATA_DIR");
  ASSERT_NE(donnees, nullptr);
  for (int i = 0; i < NIVEAUX; ++i) {
    niveauinfo n;
    niveauanalyser(niveaux[i], &n);
    SCOPED_TRACE(n.decor);
    const std::string blocs = std::string(donnees) + "/blocs/";
    const int tuile = hauteurcellule(blocs + n.blocs);
    if (tuile == 0) GTEST_SKIP() << "the level packs are not built";
    pixelmap *pack = nullptr;
    int cl = 0, ch = 0, il = 0, ih = 0;
    pixelmapscharger(1, (blocs + n.ennemis).c_str(), "fichier.lpm", 0, &pack, &cl, &ch, &il, &ih);
    ASSERT_NE(pack, nullptr);

    const std::string chemin = std::string(donnees) + "/decors/" + n.decor;
    decor *grille = nullptr;
    ennemi *ennemis = nullptr;
    int a = 0, b = 0;
    // Output is captured only around decorcharger, so any text printed while placing enemies is
    // charged to the level named by SCOPED_TRACE.
    testing::internal::CaptureStdout();
    // Passes the enemy image height minus the tile height. The y check below expects each enemy on
    // a tile row at (ligne − 1) × tuile.
    int r = decorcharger(chemin.c_str(), pack, cl, ch, il, ih, ch - tuile, &grille, &a, &b, &ennemis, 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "an enemy was left out";
    ASSERT_EQ(r, DECOR_CHARGE);

    decorfichier f;
    ASSERT_EQ(decorlire(chemin.c_str(), &f), DECOR_CHARGE);
    EXPECT_EQ(decorcolonnes(grille), f.colonnes);
    EXPECT_EQ(decorlignes(grille), f.lignes);
    EXPECT_EQ(a, n.colonne);
    EXPECT_EQ(b, n.ligne);
    EXPECT_FALSE(decormur(decorcellule(grille, n.colonne, n.ligne), n.seuilmur));
    int attendus = 0;
    // Expected enemies are counted independently from the file read by decorlire: cells with type
    // above 0 and nombre at least 1.
    for (const decorcase &k : f.cases) attendus += k.type > 0 && k.nombre >= 1;
    EXPECT_EQ(listecompter(ennemis), attendus);
    for (ennemi *e = ennemis; e != nullptr; e = e->suivant) {
      EXPECT_EQ(e->cellule, decorcellule(grille, e->colonne, e->ligne));
      // An enemy at colonne 3, ligne 2 must sit at x = 2 × cl, y = tuile. Columns use the enemy
      // image width, rows the tile height.
      EXPECT_EQ(e->x, (e->colonne - 1) * cl);
      EXPECT_EQ(e->y, (e->ligne - 1) * tuile);
      EXPECT_NE(e->surface, nullptr);
      EXPECT_FALSE(decormur(e->cellule, n.seuilmur));
    }
    // Freed on every pass, because each level loads its own decor and enemy pack.
    listeliberer(ennemis);
    decorliberer(grille);
    pixelmapsliberer(pack);
  }
}

} // namespace
