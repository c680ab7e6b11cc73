// The player's movement, wall sliding, the camera and the walk animation.
#include "deplacement.h"
#include "jeutest.h"

using namespace jeutest;

namespace {

using Deplacement = Jeu;

struct Position {
  int colonne, ligne, x, y;
};
::testing::AssertionResult a(const Position &p) {
  if (etatjeu.colonne == p.colonne && etatjeu.ligne == p.ligne && etatjeu.x == p.x && etatjeu.y == p.y)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "player at cell (" << etatjeu.colonne << ", " << etatjeu.ligne << ") x "
                                       << etatjeu.x << " y " << etatjeu.y << ", expected (" << p.colonne << ", "
                                       << p.ligne << ") x " << p.x << " y " << p.y;
}

TEST_F(Deplacement, CellChangesAtTheBoundaryAndTurningBackReturnsToTheCellLeft) {
  charger(salle(8, 6), 2, 2);
  tenir(DIR_DROITE);
  pas(1);
  EXPECT_TRUE(a({3, 2, 49, 48})); // the cell entered is the player's at once
  EXPECT_EQ(j.cellule, decorcellule(j.grille, 3, 2));
  pas(47);
  EXPECT_TRUE(a({3, 2, 96, 48}));
  pas(10);
  tenir(DIR_GAUCHE);
  pas(1); // half-way to column 4, turning back
  EXPECT_TRUE(a({3, 2, 105, 48}));
  EXPECT_EQ(j.cellule, decorcellule(j.grille, 3, 2));
  EXPECT_EQ(etatjeu.direction, DIR_GAUCHE);
  tenir(DIR_DROITE);
  pas(1);
  EXPECT_TRUE(a({4, 2, 106, 48}));
  tenir(DIR_BAS);
  pas(1); // half-way between columns the player may still go down when both cells below are open
  EXPECT_TRUE(a({4, 3, 106, 49}));
}

// Holding right against the wall of column 4: the player slides along it in
// its last vertical direction until the wall opens, or stays when that way
// is walled too.
TEST_F(Deplacement, HoldingAgainstAWallSlidesAlongIt) {
  const std::vector<std::string> carte = {
      // clang-format off
      "#######",
      "#..#..#",
      "#..#..#",
      "#.....#",
      "#######",
      // clang-format on
  };
  struct Cas {
    int derniervertical;
    int pas;
    Position attendue;
    int direction;
  } cas[] = {
      {DIR_BAS, 1, {3, 3, 96, 49}, DIR_BAS},       // slides down at once
      {DIR_BAS, 96, {3, 4, 96, 144}, DIR_BAS},     // down two rows: column 4 is open there
      {DIR_BAS, 97, {4, 4, 97, 144}, DIR_DROITE},  // then right
      {DIR_AUCUNE, 5, {3, 2, 96, 48}, DIR_DROITE}, // up is walled too: no move at all
      {DIR_HAUT, 5, {3, 2, 96, 48}, DIR_DROITE},
  };
  for (const Cas &c : cas) {
    charger(carte, 3, 2);
    etatjeu.derniervertical = c.derniervertical;
    tenir(DIR_DROITE);
    pas(c.pas);
    EXPECT_TRUE(a(c.attendue)) << "last vertical " << c.derniervertical << ", " << c.pas << " steps";
    EXPECT_EQ(etatjeu.direction, c.direction);
  }
}

TEST_F(Deplacement, VerticalMovesSlideInTheLastHorizontalDirection) {
  const std::vector<std::string> carte = {
      // clang-format off
      "######",
      "#....#",
      "#.#..#",
      "#.#..#",
      "######",
      // clang-format on
  };
  charger(carte, 3, 2);
  etatjeu.dernierhorizontal = DIR_GAUCHE;
  tenir(DIR_BAS);
  pas(48);
  EXPECT_TRUE(a({2, 2, 48, 48}));
  pas(1);
  EXPECT_TRUE(a({2, 3, 48, 49}));
  charger(carte, 3, 2);
  etatjeu.dernierhorizontal = DIR_DROITE;
  tenir(DIR_BAS);
  pas(49);
  EXPECT_TRUE(a({4, 3, 144, 49}));
}

// Half-way between two rows, a move right looks at the cell diagonally
// behind: a wall there makes the player finish its vertical move first.
TEST_F(Deplacement, DiagonalWallMakesThePlayerFinishItsVerticalMove) {
  struct Cas {
    std::vector<std::string> carte;
    Position apresunpas;
    int pas;
    Position ensuite;
  } cas[] = {
      // (3, 2) is a wall: down to the row first, then right.
      {{"#####", "#.#.#", "#...#", "#####"}, {2, 3, 48, 59}, 85, {3, 3, 96, 96}},
      // Open: right at once, still between the two rows.
      {{"#####", "#...#", "#...#", "#####"}, {3, 3, 49, 58}, 47, {3, 3, 96, 58}},
  };
  for (const Cas &c : cas) {
    charger(c.carte, 2, 2);
    tenir(DIR_BAS);
    pas(10);
    ASSERT_TRUE(a({2, 3, 48, 58}));
    tenir(DIR_DROITE);
    pas(1);
    EXPECT_TRUE(a(c.apresunpas));
    pas(c.pas);
    EXPECT_TRUE(a(c.ensuite));
  }
}

TEST_F(Deplacement, PushBackIsOneStepAgainstTheDirection) {
  charger(salle(8, 6), 3, 3);
  tenir(DIR_HAUT);
  pas(5);
  tenir(DIR_AUCUNE);
  j.cellule = joueurrepousser(j.cellule, &j.premiere);
  EXPECT_TRUE(a({3, 3, 96, 92}));
  EXPECT_EQ(etatjeu.direction, DIR_BAS);
  etatjeu.direction = DIR_AUCUNE;
  j.cellule = joueurrepousser(j.cellule, &j.premiere);
  EXPECT_TRUE(a({3, 3, 96, 92})) << "no direction, no push";
}

// First visible column and row at the level set-up, for a 40 x 20 grid:
// V = 13, H = 6, L = 34; VR = 8, H' = 5, L' = 18.
TEST_F(Deplacement, SetUpPlacesTheViewByZone) {
  struct Cas {
    int depart, premiere;
  };
  const Cas colonnes[] = {{2, 1}, {5, 1}, {6, 1}, {7, 2}, {33, 28}, {34, 28}, {39, 28}};
  const Cas lignes[] = {{2, 1}, {4, 1}, {5, 1}, {6, 2}, {17, 13}, {18, 13}, {19, 13}};
  for (const Cas &c : colonnes) {
    charger(salle(40, 20), c.depart, 10);
    EXPECT_EQ(etatjeu.premierecolonne, c.premiere) << "start column " << c.depart;
    EXPECT_EQ(j.premiere, decorcellule(j.grille, c.premiere, etatjeu.premiereligne));
  }
  for (const Cas &c : lignes) {
    charger(salle(40, 20), 10, c.depart);
    EXPECT_EQ(etatjeu.premiereligne, c.premiere) << "start row " << c.depart;
  }
  EXPECT_EQ(etatjeu.colonnesvisibles, 13);
  EXPECT_EQ(etatjeu.lignesvisibles, 8);
  EXPECT_EQ(etatjeu.demicolonnes, 6);
  EXPECT_EQ(etatjeu.limitecolonne, 34);
  EXPECT_EQ(etatjeu.demilignes, 5);
  EXPECT_EQ(etatjeu.limiteligne, 18);
  charger(salle(8, 6), 7, 5); // smaller than the view: it starts at the first cell
  EXPECT_EQ(etatjeu.premierecolonne, 1);
  EXPECT_EQ(etatjeu.premiereligne, 1);
}

// Walking the whole width and height of a grid and back: whenever the player
// stands aligned in a cell, the camera is where the level set-up would put
// it for that cell, the offsets stay within a tile, and inside the zone the
// player keeps its screen position.
TEST_F(Deplacement, CameraFollowsThePlayerOnlyInsideTheZone) {
  charger(salle(40, 20), 2, 2);
  auto attendue = [](int depart, int demi, int limite, int nombre, int visibles) {
    return depart < demi ? 1 : depart < limite ? depart - demi + 1 : nombre + 1 - visibles;
  };
  struct Trajet {
    int direction, pas;
  } trajets[] = {{DIR_DROITE, 37 * 48}, {DIR_BAS, 17 * 48}, {DIR_GAUCHE, 37 * 48}, {DIR_HAUT, 17 * 48}};
  int ecartsmax = 0;
  for (const Trajet &t : trajets) {
    tenir(t.direction);
    for (int i = 0; i < t.pas; ++i) {
      const int ecranx = etatjeu.ecranx, ecrany = etatjeu.ecrany;
      pas(1);
      ASSERT_GE(etatjeu.decalagex, 0);
      ASSERT_LT(etatjeu.decalagex, 48);
      ASSERT_GE(etatjeu.decalagey, 0);
      ASSERT_LT(etatjeu.decalagey, 48);
      ASSERT_EQ(etatjeu.ecranx, etatjeu.x - (etatjeu.premierecolonne - 1) * 48 - etatjeu.decalagex);
      ASSERT_EQ(j.premiere, decorcellule(j.grille, etatjeu.premierecolonne, etatjeu.premiereligne));
      if (etatjeu.defilementx || etatjeu.defilementy) {
        ASSERT_EQ(etatjeu.ecranx, ecranx);
        ASSERT_EQ(etatjeu.ecrany, ecrany);
        ++ecartsmax;
      }
      if (etatjeu.x % 48 == 0 && etatjeu.y % 48 == 0) {
        ASSERT_EQ(etatjeu.premierecolonne, attendue(etatjeu.colonne, 6, 34, 40, 13)) << "column " << etatjeu.colonne;
        ASSERT_EQ(etatjeu.premiereligne, attendue(etatjeu.ligne, 5, 18, 20, 8)) << "row " << etatjeu.ligne;
        ASSERT_EQ(etatjeu.decalagex, 0);
        ASSERT_EQ(etatjeu.decalagey, 0);
      }
    }
  }
  // The camera moved for (34 - 6 - 1) columns and (18 - 5 - 1) rows each way.
  EXPECT_EQ(ecartsmax, 2 * 48 * (27 + 12));
}

TEST(AnimationJoueur, FrameStepCyclesTheFourFramesOfTheDirection) {
  etatjeu = etatjeu_t{};
  for (int i = 0; i < 4; ++i) etatjeu.imagejoueur[i] = 17 + 4 * i; // down 17, up 21, right 25, left 29
  struct Cas {
    int direction, courante, suivante;
  } cas[] = {
      {DIR_BAS, 17, 18},    {DIR_BAS, 19, 20},    {DIR_BAS, 20, 17},    {DIR_BAS, 25, 17},
      {DIR_HAUT, 24, 21},   {DIR_HAUT, 23, 24},   {DIR_DROITE, 17, 25}, {DIR_DROITE, 27, 28},
      {DIR_GAUCHE, 28, 29}, {DIR_GAUCHE, 32, 29}, {DIR_AUCUNE, 22, 22},
  };
  for (const Cas &c : cas)
    EXPECT_EQ(imagesuivante(c.direction, c.courante), c.suivante) << c.direction << ", " << c.courante;
}

// In the logic step: a new frame at once on a turn, then every 16 steps.
TEST_F(Deplacement, WalkAnimationChangesFrameEverySixteenSteps) {
  charger(salle(12, 6), 2, 2);
  EXPECT_EQ(etatjeu.imagecourante, 17);
  tenir(DIR_DROITE);
  std::vector<int> images;
  for (int i = 0; i < 50; ++i) {
    pas(1);
    images.push_back(etatjeu.imagecourante);
  }
  EXPECT_EQ(images[0], 25);
  EXPECT_EQ(images[15], 25);
  EXPECT_EQ(images[16], 26);
  EXPECT_EQ(images[32], 27);
  EXPECT_EQ(images[48], 28);
  tenir(DIR_AUCUNE);
  pas(20);
  EXPECT_EQ(etatjeu.imagecourante, 28) << "no direction held: the frame stays";
  tenir(DIR_BAS);
  pas(1);
  EXPECT_EQ(etatjeu.imagecourante, 17);
}

} // namespace
