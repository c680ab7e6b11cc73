// The logic step as a whole: set-up values, cadences, the one-second tick,
// the trap, the pop-up indicator and the end of the loop.
#include "ennemis.h"
#include "jeutest.h"
#include "objets.h"

using namespace jeutest;

namespace {

using Logique = Jeu;

TEST_F(Logique, SetUpPlacesThePlayerAndResetsThePlayValues) {
  // Each value set here differs from what set-up leaves, so the checks below show a reset and not
  // a default.
  motmettre("OLD");
  etatjeu.sensmot = 0;
  etatjeu.gel = 2;
  etatjeu.obscuriterayon = 31;
  etatjeu.mursapercer = 1;
  etatjeu.redemarrer = 1;
  charger(salle(40, 12), 2, 5);
  EXPECT_EQ(j.cellule, decorcellule(j.grille, 2, 5));
  // Cell (2, 5) with 48-pixel cells gives the level position ((2 - 1) * 48, (5 - 1) * 48) = (48,
  // 192).
  EXPECT_EQ(etatjeu.x, 48);
  EXPECT_EQ(etatjeu.y, 192);
  // On the screen: the player sprite is drawn 8 right and 48 - 16 below its
  // viewport position, at (56, 224) here.
  EXPECT_EQ(etatjeu.ecranx, 48);
  EXPECT_EQ(etatjeu.ecrany, 192);
  EXPECT_STREQ(mot, "");
  EXPECT_EQ(etatjeu.sensmot, 1);
  EXPECT_EQ(etatjeu.direction, DIR_AUCUNE);
  EXPECT_EQ(etatjeu.gel, 0);
  EXPECT_EQ(etatjeu.obscuriterayon, 20);
  EXPECT_EQ(etatjeu.mursapercer, 0);
  EXPECT_EQ(etatjeu.redemarrer, 0);
  EXPECT_EQ(etatjeu.imagecourante, 17);
  EXPECT_FALSE(niveaufini());
  jeuliberer(j);
  // A bare 6 x 6 grid: column 9 lies past its last column, so preparing the level must fail.
  j.grille = grillefaire(salle(6, 6));
  EXPECT_FALSE(niveaujeupreparer(j, 9, 2)) << "a start cell outside the grid";
}

// Missiles move every second step, enemies every third; while frozen neither
// moves, and explosions go on.
TEST_F(Logique, MissilesAndEnemiesMoveOnTheirCadences) {
  charger(salle(30, 6), 2, 3);
  ennemi *e = ennemiposer(1, 17, 25, 4);
  etatjeu.direction = DIR_DROITE;
  missiletirer(j);
  std::vector<int> pasennemi, pasmissile;
  // Positions are read before each single step, so each index recorded is the step on which that
  // mover changed x.
  for (int i = 1; i <= 12; ++i) {
    const int ex = e->x, mx = j.missiles->x;
    pas(1);
    if (e->x != ex) pasennemi.push_back(i);
    if (j.missiles->x != mx) pasmissile.push_back(i);
  }
  EXPECT_EQ(pasennemi, (std::vector<int>{3, 6, 9, 12}));
  EXPECT_EQ(pasmissile, (std::vector<int>{2, 4, 6, 8, 10, 12}));

  // Object 37 sets the freeze to 3 seconds; the explosion made next must be gone within the six
  // steps that follow.
  objetappliquer(j, 37, nullptr);
  j.explosions =
      ennemicreer(j.packexplosion, 1, 9, 5, 5, 192, 192, 48, 64, 256, 64, nullptr, j.packexplosion, DIR_DROITE, 1);
  const int ex = e->x, mx = j.missiles->x;
  pas(6);
  EXPECT_EQ(j.explosions, nullptr) << "explosions go on while frozen";
  // With the six steps above, this makes 3 * 251 - 12 steps in all: the freeze count is back to 0,
  // yet neither mover has moved, and both do within the next six steps.
  pas(3 * 251 - 18);
  EXPECT_EQ(e->x, ex);
  EXPECT_EQ(j.missiles->x, mx);
  EXPECT_EQ(etatjeu.gel, 0);
  pas(6);
  EXPECT_NE(e->x, ex);
  EXPECT_NE(j.missiles->x, mx);
}

TEST_F(Logique, CountdownSoundsAtOddSecondsBelowEleven) {
  charger(salle(6, 6), 2, 2);
  etatjeu.temps = 12;
  etatjeu.obscurite = 2;
  etatjeu.delaivol = 3;
  std::vector<int> tics, secondes;
  // Thirteen seconds of 251 steps each, one more than the 12 seconds the time needs to reach 0.
  for (int i = 1; i <= 13 * 251; ++i) {
    const size_t n = sons.size();
    const int avant = etatjeu.temps;
    pas(1);
    // A tick is a step that adds sound 3; the time kept is the value after that step.
    if (sons.size() > n && sons.back() == 3) tics.push_back(etatjeu.temps);
    if (etatjeu.temps != avant && secondes.size() < 3) secondes.push_back(i);
  }
  EXPECT_EQ(tics, (std::vector<int>{9, 7, 5, 3, 1}));
  EXPECT_EQ(secondes, (std::vector<int>{251, 502, 753})) << "a second is 251 steps";
  EXPECT_EQ(etatjeu.temps, 0);
  EXPECT_TRUE(niveaufini());
  EXPECT_EQ(etatjeu.obscurite, 0);
  EXPECT_EQ(etatjeu.obscuriterayon, 22) << "the darkness window widens by one each second";
  EXPECT_EQ(etatjeu.delaivol, 0);
}

TEST_F(Logique, TrapCostsOneLifeThenBouncesTheInvinciblePlayer) {
  // The player starts in cell (2, 2), with the trap in the cell to its right.
  charger({"#####", "#.^.#", "#####"}, 2, 2);
  tenir(DIR_DROITE);
  pas(1);
  EXPECT_EQ(etatjeu.vies, 2);
  EXPECT_EQ(etatjeu.invincibilite, 5);
  // An x of 48 is the start position of column 2, so the move into the trap is undone.
  EXPECT_EQ(etatjeu.x, 48) << "pushed back";
  EXPECT_EQ(j.cellule, decorcellule(j.grille, 2, 2));
  pas(20);
  EXPECT_EQ(etatjeu.vies, 2);
  // Sound 23 is heard on each of the 21 steps, yet only the first step costs a life.
  EXPECT_EQ(std::count(sons.begin(), sons.end(), 23), 21);
}

TEST_F(Logique, WordCompleteLivesAndRestartEndTheLoop) {
  charger(salle(6, 6), 2, 2);
  EXPECT_FALSE(niveaufini());
  etatjeu.vies = 1;
  // Object 55 takes the last life and sets the restart flag, so the loop ends here.
  objetappliquer(j, 55, nullptr);
  EXPECT_TRUE(niveaufini());
  // A fresh load clears the restart flag, so the next two checks test lives at 0 and the quit flag
  // on their own.
  charger(salle(6, 6), 2, 2);
  etatjeu.vies = 0;
  EXPECT_TRUE(niveaufini());
  etatjeu.vies = 3;
  etatjeu.quitter = 1;
  EXPECT_TRUE(niveaufini());
}

// The pop-up runs four records of the animation pack, 61 steps each.
TEST_F(Logique, PopUpSequences) {
  struct Cas {
    const char *nom;
    int score, vies, cles; // before; the values are then changed to the after ones
    int score2, vies2, cles2;
    int redemarrer;
    std::vector<int> images;
  } cas[] = {
      {"score up", 10, 3, 0, 20, 3, 0, 0, {4, 3, 2, 1}},
      {"score down", 20, 3, 0, 10, 3, 0, 0, {1, 2, 3, 4}},
      {"score down to 0", 10, 3, 0, 0, 3, 0, 0, {}},
      {"life up", 0, 3, 0, 0, 4, 0, 0, {20, 19, 18, 17}},
      {"life down", 0, 3, 0, 0, 2, 0, 0, {17, 18, 19, 20}},
      {"last life", 0, 1, 0, 0, 0, 0, 0, {}},
      {"key up", 0, 3, 0, 0, 3, 1, 0, {12, 11, 10, 9}},
      {"key down", 0, 3, 2, 0, 3, 1, 0, {9, 10, 11, 12}},
      {"life while restarting", 0, 3, 0, 0, 2, 0, 1, {}},
      {"score while restarting", 0, 3, 0, 10, 2, 0, 1, {4, 3, 2, 1}},
      {"lives replace score", 10, 3, 0, 20, 2, 0, 0, {17, 18, 19, 20}},
  };
  // One pop-up sprite serves every case; its record and the active flag are reset before each
  // case.
  sprite *popup = spritecreer(0, nullptr, 0, 0, 0, -1, 0, 0, 0, 24, 24, 3, 0);
  for (const Cas &c : cas) {
    etatjeu.popup = popup;
    popup->sourcex = 0;
    etatjeu.popupactif = 0;
    etatjeu.score = c.score2;
    etatjeu.vies = c.vies2;
    etatjeu.cles = c.cles2;
    etatjeu.redemarrer = c.redemarrer;
    // The game state already holds the after values while the before ones are passed, so the start
    // compares the two to choose a sequence.
    popupdemarrer(j.packanim, c.score, c.vies, c.cles);
    std::vector<int> images;
    std::vector<int> durees;
    // The loop is bounded at 300 steps: four records of 61 steps take 244, and a return of 0 ends
    // it sooner.
    for (int i = 0; i < 300; ++i) {
      const int r = popupenregistrement();
      if (r == 0) break;
      EXPECT_EQ(popup->sourcex, r) << c.nom;
      // A new run begins each time the record changes, so durees counts the steps each record
      // lasts.
      if (images.empty() || images.back() != r) {
        images.push_back(r);
        durees.push_back(0);
      }
      ++durees.back();
      popupanimer(j.packanim);
    }
    EXPECT_EQ(images, c.images) << c.nom;
    for (int d : durees) EXPECT_EQ(d, 61) << c.nom;
    EXPECT_EQ(etatjeu.marquescore + etatjeu.marquevies + etatjeu.marquecles, 0) << c.nom << ": marks cleared";
  }
  etatjeu.popup = nullptr;
  listeliberer(popup);
}

TEST_F(Logique, PopUpMarksTellTheHudWhatChanged) {
  charger(salle(6, 6), 2, 2);
  etatjeu.cles = 2;
  // Keys go from 3 before to 2 after, which marks the keys with direction 0.
  popupdemarrer(j.packanim, 0, 3, 3);
  EXPECT_EQ(etatjeu.popupactif, 1);
  EXPECT_EQ(etatjeu.marquecles, 1);
  EXPECT_EQ(etatjeu.marquesens, 0);
  EXPECT_EQ(etatjeu.marquescore + etatjeu.marquevies, 0);
  // Four records of 61 steps each, 244 in all, run the whole pop-up.
  pas(4 * 61);
  EXPECT_EQ(etatjeu.popupactif, 0) << "the logic step runs the animation";
}

} // namespace
