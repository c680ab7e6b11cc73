// The decor grid, the decor file loader and the enemy constructor.
#include "decor.h"
#include "ennemis_creer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Only its address is handed round: the records never look inside a surface.
alignas(8) char surfacefactice[64];

// An enemy pack of n cells; cell i (1-based) lies at x = 10 i, y = i.
pixelmap *packfaux(int n) {
  // Every cell shares texture 77 and the same dummy surface address. Cell i has x = 10 i, so an
  // enemy's sourcex divided by 10 names the cell it was taken from.
  pixelmap *liste = nullptr;
  for (int i = 1; i <= n; ++i) {
    pixelmap *p = enregistrementallouer<pixelmap>("[test]");
    p->texture = 77;
    p->surface = reinterpret_cast<SDL_Surface *>(surfacefactice);
    p->x = 10 * i;
    p->y = i;
    p->partage = 1;
    p->cle = -1;
    liste = listeajouter(liste, p);
  }
  return liste;
}

// "DEC" followed by four five-digit fields, 23 characters in all; entete(7, 9, 3, 1) gives
// "DEC00007000090000300001".
std::string entete(int a, int b, int colonnes, int lignes) {
  char h[32];
  std::snprintf(h, sizeof h, "DEC%05d%05d%05d%05d", a, b, colonnes, lignes);
  return h;
}

class Decor : public ::testing::Test {
protected:
  void SetUp() override {
    // Each test writes its own file, named after the test; TearDown frees the grid, enemies and
    // pack and then deletes that file.
    chemin = std::string("decor_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".dec";
    pack = packfaux(83);
  }
  void TearDown() override {
    grille = decorliberer(grille);
    ennemis = listeliberer(ennemis);
    listeliberer(pack);
    std::remove(chemin.c_str());
  }
  void ecrire(const std::string &contenu) {
    FILE *f = std::fopen(chemin.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(contenu.data(), 1, contenu.size(), f);
    std::fclose(f);
  }
  // Loads with 48x64 enemy cells over 48x48 tiles, texture mode.
  int charger() {
    return decorcharger(chemin.c_str(), pack, 48, 64, 256, 512, 16, &grille, &a, &b, &ennemis, 1);
  }
  std::string chemin;
  pixelmap *pack = nullptr;
  decor *grille = nullptr;
  ennemi *ennemis = nullptr;
  int a = -1, b = -1;
};

// Every link of a grid agrees with its neighbour's and with the coordinates.
void grillecontroler(decor *g, int colonnes, int lignes) {
  ASSERT_EQ(decorcolonnes(g), colonnes);
  ASSERT_EQ(decorlignes(g), lignes);
  for (int r = 1; r <= lignes; ++r)
    for (int c = 1; c <= colonnes; ++c) {
      decor *d = decorcellule(g, c, r);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->colonne, c);
      EXPECT_EQ(d->ligne, r);
      // The last three checks show that decorcellule returns nullptr off the grid, so every border
      // link must be null.
      EXPECT_EQ(d->gauche, decorcellule(g, c - 1, r));
      EXPECT_EQ(d->droite, decorcellule(g, c + 1, r));
      EXPECT_EQ(d->haut, decorcellule(g, c, r - 1));
      EXPECT_EQ(d->bas, decorcellule(g, c, r + 1));
    }
  EXPECT_EQ(decorcellule(g, colonnes + 1, 1), nullptr);
  EXPECT_EQ(decorcellule(g, 1, lignes + 1), nullptr);
  EXPECT_EQ(decorcellule(g, 0, 1), nullptr);
}

TEST_F(Decor, TheThreeCellExamples) {
  // Each cell is seven characters: a three-digit tile, a three-digit value, and one type character
  // read as its code minus '0'. With type 0 the value is the object; otherwise it is the enemy's
  // first image. So "0300121" is tile 30, image 12, type 1, and "0300120" is tile 30, object 12.
  ecrire(entete(7, 9, 3, 1) + "0250000" + "0300121" + "0300120");
  ASSERT_EQ(charger(), DECOR_CHARGE);
  EXPECT_EQ(a, 7);
  EXPECT_EQ(b, 9);
  struct cas {
    int tuile, objet, image, type;
  } table[] = {{25, 0, 0, 0}, {30, 0, 12, 1}, {30, 12, 0, 0}};
  for (int c = 1; c <= 3; ++c) {
    decor *d = decorcellule(grille, c, 1);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->tuile, table[c - 1].tuile) << c;
    EXPECT_EQ(d->objet, table[c - 1].objet) << c;
    EXPECT_EQ(d->imageennemi, table[c - 1].image) << c;
    EXPECT_EQ(d->typeennemi, table[c - 1].type) << c;
  }
  ASSERT_EQ(listecompter(ennemis), 1);
  EXPECT_EQ(ennemis->type, 1);
  EXPECT_EQ(ennemis->imagedebut, 12);
  EXPECT_EQ(ennemis->colonne, 2);
  // Column 2 with 48-pixel tiles gives x = (2 - 1) * 48; row 1 gives y = 0.
  EXPECT_EQ(ennemis->x, 48);
  EXPECT_EQ(ennemis->y, 0);
  EXPECT_EQ(ennemis->direction, 0);
  EXPECT_EQ(ennemis->sourcex, 120); // read from pack cell 12
  EXPECT_EQ(ennemis->cellule, decorcellule(grille, 2, 1));
  EXPECT_EQ(ennemis->imagesauvee, 0);
}

TEST_F(Decor, WallThreshold) {
  decor mur{}, sol{};
  mur.tuile = 25;
  sol.tuile = 26;
  // A tile at or below the threshold is a wall, and a missing cell also counts as a wall.
  EXPECT_TRUE(decormur(&mur, 25));
  EXPECT_FALSE(decormur(&sol, 25));
  EXPECT_TRUE(decormur(nullptr, 25)); // off the grid
}

TEST_F(Decor, GridAndEnemiesFollowTheFile) {
  // 4 x 3, enemies on three rows; the pack cursor goes forwards and back.
  std::string cellules;
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 4; ++c) {
      if (c == 3 && r == 1) cellules += "030033;"; // type 11, image 33
      else if (c == 2 && r == 2) cellules += "0300050"; // object 5
      else if (c == 4 && r == 3) cellules += "0300011"; // type 1, image 1
      else if (c == 1 && r == 3) cellules += "030017?"; // type 15, image 17
      else cellules += "0010000";
    }
  ecrire(entete(0, 0, 4, 3) + cellules);
  ASSERT_EQ(charger(), DECOR_CHARGE);
  grillecontroler(grille, 4, 3);
  EXPECT_EQ(decorcellule(grille, 2, 2)->objet, 5);
  // Enemies are listed in file order, row by row: (3,1), then (1,3), then (4,3). Their positions
  // are (column - 1) * 48 and (row - 1) * 48, so (4,3) lands at 144, 96.
  ASSERT_EQ(listecompter(ennemis), 3);
  struct cas {
    int type, colonne, ligne, x, y, direction, courante, sourcex;
  } table[] = {
      {11, 3, 1, 96, 0, 0, 33 + 12, 450}, // four sets, facing left
      {15, 1, 3, 0, 96, 3, 17, 170},      // vertical patrol starts facing down
      {1, 4, 3, 144, 96, 0, 1, 10},
  };
  ennemi *e = ennemis;
  for (const cas &c : table) {
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->type, c.type);
    EXPECT_EQ(e->colonne, c.colonne);
    EXPECT_EQ(e->ligne, c.ligne);
    EXPECT_EQ(e->x, c.x);
    EXPECT_EQ(e->y, c.y);
    EXPECT_EQ(e->direction, c.direction);
    EXPECT_EQ(e->imagecourante, c.courante);
    EXPECT_EQ(e->sourcex, c.sourcex);
    EXPECT_EQ(e->texture, 77u);
    // In texture mode the enemy keeps the pack's texture and no surface, and texturelargeur is the
    // 256 passed to decorcharger.
    EXPECT_EQ(e->surface, nullptr);
    EXPECT_EQ(e->texturelargeur, 256);
    EXPECT_EQ(e->largeur, 48);
    EXPECT_EQ(e->hauteur, 64);
    e = e->suivant;
  }
}

TEST_F(Decor, MissingFileAndWrongMagicBuildNothing) {
  // No file has been written yet, so the load reports DECOR_ABSENT and resets a and b from the
  // fixture's -1 to 0.
  grille = nullptr;
  EXPECT_EQ(charger(), DECOR_ABSENT);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(grille, nullptr);
  EXPECT_EQ(ennemis, nullptr);
  // A wrong magic, an empty file, and a file too short for its magic all give DECOR_MAGIQUE.
  for (const char *contenu : {"DEX0000000000000030000101000000", "", "DE"}) {
    ecrire(contenu);
    EXPECT_EQ(charger(), DECOR_MAGIQUE) << contenu;
    EXPECT_EQ(grille, nullptr);
  }
}

TEST_F(Decor, ZeroRowsLoadsNothingAndSucceeds) {
  // The header is still read, so a is 3, but with no rows nothing is allocated.
  ecrire(entete(3, 4, 20, 0));
  EXPECT_EQ(charger(), DECOR_CHARGE);
  EXPECT_EQ(grille, nullptr);
  EXPECT_EQ(ennemis, nullptr);
  EXPECT_EQ(a, 3);
}

TEST_F(Decor, DamagedFilesAreRejectedWhole) {
  // Two whole cells of tile 26; every case declares or needs more than the file holds, or more
  // than the loader accepts.
  const std::string deux = "0260000" "0260000";
  struct cas {
    const char *quoi;
    std::string contenu;
  } table[] = {
      {"ends before its last cell", entete(0, 0, 2, 2) + deux + "026000"},
      {"ends in the header", "DEC00000000000000"},
      {"no columns", entete(0, 0, 0, 3) + deux},
      {"huge", entete(0, 0, 99999, 99999) + deux},
      {"one row too many", entete(0, 0, 1, 99999) + deux},
  };
  for (const cas &c : table) {
    ecrire(c.contenu);
    // A rejected file builds nothing and leaves a at 0, even when its header was readable.
    EXPECT_EQ(charger(), DECOR_INUTILISABLE) << c.quoi;
    EXPECT_EQ(grille, nullptr) << c.quoi;
    EXPECT_EQ(ennemis, nullptr) << c.quoi;
    EXPECT_EQ(a, 0) << c.quoi;
  }
}

TEST_F(Decor, NonDigitsReadAsFarAsTheDigitsGo) {
  // Header fields with blanks and letters, cells with letters in numbers.
  ecrire(std::string("DEC") + "  12" + "x" + "00a00" + "2zz00" + "00001" + "0a60000" + " 3012x0");
  ASSERT_EQ(charger(), DECOR_CHARGE);
  EXPECT_EQ(a, 12);
  EXPECT_EQ(b, 0);
  grillecontroler(grille, 2, 1);
  EXPECT_EQ(decorcellule(grille, 1, 1)->tuile, 0);
  EXPECT_EQ(decorcellule(grille, 2, 1)->tuile, 30);
  EXPECT_EQ(decorcellule(grille, 2, 1)->objet, 12);
}

TEST_F(Decor, EnemiesTheGameCannotShowAreLeftOut) {
  // 83-cell pack: type 1 needs K..K+3, types 10-25 K..K+15.
  struct cas {
    const char *cellule;
    bool cree;
  } table[] = {
      {"030080" "1", true},   // 80..83
      {"030081" "1", false},  // 81..84
      {"030068" "<", true},   // type 12: 68..83
      {"030069" "<", false},  // 69..84
      {"030001" "L", false},  // type 28: no frames
      {"030001" "O", false},  // type 31
      {"030001" "\xff", false}, // type 207
      {"030000" "O", false},  // type 31 without an image: the cell stays empty too
      {"030000" "3", false},  // type 3 without an image: nothing created
  };
  for (const cas &c : table) {
    grille = decorliberer(grille);
    ennemis = listeliberer(ennemis);
    // One 1 x 1 grid per case. Type characters map by code minus '0': ';' is 11, '<' is 12, 'L' is
    // 28, 'O' is 31, and byte 0xff is 207.
    ecrire(entete(0, 0, 1, 1) + c.cellule);
    ASSERT_EQ(charger(), DECOR_CHARGE) << c.cellule;
    EXPECT_EQ(listecompter(ennemis), c.cree ? 1 : 0) << c.cellule;
    EXPECT_EQ(grille->objet, 0) << c.cellule;
    // A cell whose type is nonzero never holds an object. Its type is kept when an enemy is made,
    // and also in the type-3 case without an image, where no enemy is created.
    EXPECT_EQ(grille->typeennemi, c.cree || c.cellule[6] == '3' ? c.cellule[6] - 48 : 0) << c.cellule;
  }
  // Without a pack no enemy can be made, yet the grid loads.
  listeliberer(pack);
  pack = nullptr;
  grille = decorliberer(grille);
  ecrire(entete(0, 0, 1, 1) + "0300011");
  // With no pack, the grid loads but the enemy is dropped and the cell's type reads 0.
  ASSERT_EQ(charger(), DECOR_CHARGE);
  EXPECT_EQ(ennemis, nullptr);
  EXPECT_EQ(grille->typeennemi, 0);
}

TEST(DecorGrille, GrowWriteAndRelease) {
  decor *g = nullptr;
  // Growing keeps every written cell in place; 2,2 still holds tile 40 after the grid grows to 5 x
  // 4.
  ASSERT_TRUE(decoragrandir(&g, 3, 2));
  grillecontroler(g, 3, 2);
  ASSERT_TRUE(decorecrire(g, 2, 2, 40, 7, 12, 3, DECOR_TOUT));
  ASSERT_TRUE(decoragrandir(&g, 5, 4));
  grillecontroler(g, 5, 4);
  ASSERT_TRUE(decoragrandir(&g, 1, 1)); // never shrinks
  grillecontroler(g, 5, 4);
  decor *d = decorcellule(g, 2, 2);
  EXPECT_EQ(d->tuile, 40);
  EXPECT_EQ(decorcellule(g, 5, 4)->tuile, 0);

  struct cas {
    int selecteur, tuile, objet, image, type;
  } table[] = {
      {DECOR_TUILE, 9, 7, 12, 3},
      {DECOR_OBJET, 9, 1, 12, 3},
      {DECOR_ENNEMI, 9, 1, 2, 20},
      {DECOR_TOUT, 4, 5, 6, 7},
  };
  // The unselected arguments differ from the stored values, so only the selected fields may
  // change. Starting from 40, 7, 12, 3: DECOR_TUILE sets tile 9, DECOR_OBJET sets object 1,
  // DECOR_ENNEMI sets image 2 and type 20 together, and DECOR_TOUT writes 4, 5, 6, 7.
  for (const cas &c : table) {
    EXPECT_TRUE(decorecrire(g, 2, 2, c.selecteur == DECOR_TUILE ? 9 : 4, c.selecteur == DECOR_OBJET ? 1 : 5,
                            c.selecteur == DECOR_ENNEMI ? 2 : 6, c.selecteur == DECOR_ENNEMI ? 20 : 7, c.selecteur));
    EXPECT_EQ(d->tuile, c.tuile);
    EXPECT_EQ(d->objet, c.objet);
    EXPECT_EQ(d->imageennemi, c.image);
    EXPECT_EQ(d->typeennemi, c.type);
  }
  // Column 6 lies outside the 5-column grid, so nothing is written.
  EXPECT_FALSE(decorecrire(g, 6, 1, 1, 1, 1, 1, DECOR_TOUT));
  EXPECT_EQ(decorcolonnes(nullptr), 0);
  EXPECT_EQ(decorliberer(g), nullptr);
}

TEST(Ennemicreer, ImagesAndStartFromTheType) {
  pixelmap *pack = packfaux(83);
  struct cas {
    int type, k, direction;
    int dirattendue, courante, fin, tir, images;
  } table[] = {
      {1, 5, 0, 0, 5, 8, 0, 4},
      {6, 65, 1, 1, 65, 71, 0, 7},
      {8, 72, 2, 2, 72, 83, 0, 12},
      {10, 1, 0, 0, 13, 16, 0, 4},  // left set K + 12
      {13, 1, 2, 2, 5, 8, 0, 4},    // up set K + 4
      {15, 17, 0, 3, 17, 20, 0, 4}, // forced down
      {20, 17, 1, 1, 25, 28, 100, 4},
      {25, 33, 1, 3, 33, 36, 100, 4},
      {26, 49, 0, 0, 49, 52, 100, 4},
      {27, 49, 0, 3, 61, 64, 100, 4}, // the K + 12 set in every direction
      {30, 1, 1, 1, 3, 3, 0, 1},     // right = K + 2
  };
  for (const cas &c : table) {
    SCOPED_TRACE("type " + std::to_string(c.type));
    decor cellule{};
    cellule.objet = 39;
    // Each enemy is placed at column 3, row 4, x 96, y 144, with the cursor on pack cell k;
    // imagesauvee takes the cell's object, 39.
    ennemi *e = ennemicreer(pack, c.k, c.type, 3, 4, 96, 144, 48, 64, 256, 512, &cellule, listenieme(pack, c.k),
                            c.direction, 0);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->direction, c.dirattendue);
    EXPECT_EQ(e->imagecourante, c.courante);
    EXPECT_EQ(e->imagedebut, c.courante);
    EXPECT_EQ(e->imagefin, c.fin);
    EXPECT_EQ(e->tir, c.tir);
    EXPECT_EQ(e->images, c.images);
    EXPECT_EQ(e->curseurimage, listenieme(pack, c.courante));
    EXPECT_EQ(e->sourcex, 10 * c.courante);
    EXPECT_EQ(e->texture, 0u); // surface mode
    EXPECT_EQ(e->surface, reinterpret_cast<SDL_Surface *>(surfacefactice));
    EXPECT_EQ(e->imagesauvee, 39);
    listeliberer(e);
  }
  // The pack must hold every image the type can show.
  EXPECT_EQ(ennemicreer(pack, 70, 10, 1, 1, 0, 0, 48, 64, 256, 512, nullptr, listenieme(pack, 70), 0, 1), nullptr);
  EXPECT_EQ(ennemicreer(pack, 1, 1, 1, 1, 0, 0, 48, 64, 256, 512, nullptr, nullptr, 0, 1), nullptr);
  listeliberer(pack);
}

} // namespace
