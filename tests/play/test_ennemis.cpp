// Enemy behaviours, firing, missiles, the drill, explosions, rectangles and
// contacts.
#include "ennemis.h"
#include "jeutest.h"
#include "objets.h"

using namespace jeutest;

namespace {

using Ennemis = Jeu;

constexpr int G = DIR_GAUCHE, D = DIR_DROITE, H = DIR_HAUT, B = DIR_BAS;

// A 5 x 5 grid open only in its middle cell and the listed neighbours.
std::vector<std::string> croix(bool gauche, bool droite, bool haut, bool bas) {
  return {"#####", std::string("##") + (haut ? '.' : '#') + "##",
          std::string("#") + (gauche ? '.' : '#') + '.' + (droite ? '.' : '#') + '#',
          std::string("##") + (bas ? '.' : '#') + "##", "#####"};
}

// The step a record makes from (96, 96) in direction d.
void attendredeplace(const ennemi *e, int d, const char *cas) {
  const int dx = d == D ? 2 : d == G ? -2 : 0, dy = d == B ? 2 : d == H ? -2 : 0;
  EXPECT_EQ(e->direction, d) << cas;
  EXPECT_EQ(e->x, 96 + dx) << cas;
  EXPECT_EQ(e->y, 96 + dy) << cas;
  EXPECT_EQ(e->colonne, 3 + (dx > 0) - (dx < 0)) << cas;
  EXPECT_EQ(e->ligne, 3 + (dy > 0) - (dy < 0)) << cas;
  EXPECT_EQ(e->cellule->colonne, e->colonne) << cas;
}

// Facing a wall at a cell, a wandering record takes the first open
// neighbour in its order (right: down, left, up; left: up, right, down;
// up: right, down, left; down: left, up, right), or stays.
TEST_F(Ennemis, WanderTakesTheFirstOpenNeighbourInOrder) {
  struct Cas {
    const char *nom;
    int face;
    bool g, d, h, b; // open neighbours
    int attendue;    // -1: stays
  } cas[] = {
      {"right, open ahead", D, 1, 1, 1, 1, D},
      {"right, dead end", D, 1, 0, 1, 1, B},
      {"right, no down", D, 1, 0, 1, 0, G},
      {"right, only up", D, 0, 0, 1, 0, H},
      {"right, closed", D, 0, 0, 0, 0, -1},
      {"left", G, 0, 1, 1, 1, H},
      {"left, no up", G, 0, 1, 0, 1, D},
      {"left, only down", G, 0, 0, 0, 1, B},
      {"up", H, 1, 1, 0, 1, D},
      {"up, no right", H, 1, 0, 0, 1, B},
      {"up, only left", H, 1, 0, 0, 0, G},
      {"down", B, 1, 1, 1, 0, G},
      {"down, no left", B, 0, 1, 1, 0, H},
      {"down, only right", B, 0, 1, 0, 0, D},
  };
  for (const Cas &c : cas) {
    charger(croix(c.g, c.d, c.h, c.b), 3, 3);
    ennemi *e = ennemiposer(10, 17, 3, 3, c.face);
    ennemierrer(e, 2);
    if (c.attendue < 0) {
      EXPECT_EQ(e->x, 96) << c.nom;
      EXPECT_EQ(e->y, 96) << c.nom;
      EXPECT_EQ(e->direction, c.face) << c.nom;
      continue;
    }
    attendredeplace(e, c.attendue, c.nom);
    // The four-set type shows the new direction's pictures, and the cells
    // know who stands where.
    EXPECT_EQ(e->imagedebut, 17 + 4 * (3 - c.attendue)) << c.nom;
    EXPECT_EQ(e->cellule->typeennemi, 10) << c.nom;
    EXPECT_EQ(decorcellule(j.grille, 3, 3)->typeennemi, 0) << c.nom;
  }
}

TEST_F(Ennemis, WanderBetweenRowsTurnsAlongTheOtherAxis) {
  charger(salle(6, 6), 3, 3);
  ennemi *e = ennemiposer(1, 17, 5, 3, D); // against the border, then put half-way between rows
  e->y = 100;
  ennemierrer(e, 2);
  EXPECT_EQ(e->direction, B);
  EXPECT_EQ(e->x, 192);
  EXPECT_EQ(e->y, 102);
}

// Chase, at a cell: the shared sign flips, then negative decides
// horizontally first, positive vertically first.
TEST_F(Ennemis, ChaseDecidesByTheSharedSign) {
  struct Cas {
    int signe;          // before the decision
    int colonne, ligne; // the player's cell; the chaser stands at (4, 4)
    int attendue;
  } cas[] = {
      {1, 6, 6, D},  {1, 2, 6, G},  {1, 4, 6, B},  {1, 4, 2, H},  {1, 4, 4, B},
      {-1, 6, 6, B}, {-1, 6, 2, H}, {-1, 6, 4, D}, {-1, 2, 4, G}, {-1, 4, 4, D},
  };
  for (const Cas &c : cas) {
    charger(salle(8, 8), 2, 2);
    etatjeu.colonne = c.colonne;
    etatjeu.ligne = c.ligne;
    etatjeu.signepoursuite = c.signe;
    ennemi *e = ennemiposer(3, 17, 4, 4);
    ennemipoursuivre(e, 2);
    EXPECT_EQ(e->direction, c.attendue) << "sign " << c.signe << ", player at " << c.colonne << ", " << c.ligne;
    EXPECT_EQ(etatjeu.signepoursuite, -c.signe);
  }
}

TEST_F(Ennemis, TwoChasersAtACellTakeOppositePreferences) {
  charger(salle(10, 10), 5, 5);
  ennemi *a = ennemiposer(12, 17, 3, 3); // up-left of the player
  ennemi *b = ennemiposer(12, 17, 7, 7); // down-right
  ennemisbouger(j);
  EXPECT_EQ(a->direction, D) << "horizontal first";
  EXPECT_EQ(b->direction, H) << "vertical first";
}

TEST_F(Ennemis, CopyAndRandomTurnChooseAtACellOnly) {
  charger(salle(8, 8), 2, 2);
  ennemi *copieur = ennemiposer(4, 17, 4, 4);
  etatjeu.direction = H;
  ennemicopier(copieur, 2);
  EXPECT_EQ(copieur->direction, H);
  etatjeu.direction = D; // half-way up: keeps going
  ennemicopier(copieur, 2);
  EXPECT_EQ(copieur->direction, H);
  EXPECT_EQ(copieur->y, 3 * 48 - 4);
  etatjeu.direction = DIR_AUCUNE;

  for (int voulu = 1; voulu <= 4; ++voulu) {
    ennemi *t = ennemiposer(2, 17, 5, 5);
    horloge() = horlogepour(1, 4, voulu);
    ennemitourner(t, 2);
    EXPECT_EQ(t->direction, voulu - 1);
  }
}

// Patrols go on while the way is open, turn back at a wall, stay when boxed
// in, and ignore a direction across their axis.
TEST_F(Ennemis, PatrolsTurnBackAtWalls) {
  struct Cas {
    const char *nom;
    int type, face;
    bool g, d, h, b;
    int attendue; // -1: stays
  } cas[] = {
      {"horizontal, open", 14, G, 1, 1, 1, 1, G},     {"horizontal, wall ahead", 14, G, 0, 1, 1, 1, D},
      {"horizontal, boxed", 14, D, 0, 0, 1, 1, -1},   {"horizontal, facing up", 14, H, 1, 1, 1, 1, -1},
      {"vertical, wall below", 15, B, 1, 1, 1, 0, H}, {"vertical, open", 25, B, 1, 1, 1, 1, B},
  };
  for (const Cas &c : cas) {
    charger(croix(c.g, c.d, c.h, c.b), 3, 3);
    ennemi *e = ennemiposer(c.type, 17, 3, 3);
    e->direction = c.face;
    ennemipatrouiller(e, 2, c.type == 14);
    if (c.attendue < 0) {
      EXPECT_EQ(e->x, 96) << c.nom;
      EXPECT_EQ(e->y, 96) << c.nom;
    } else {
      attendredeplace(e, c.attendue, c.nom);
    }
  }
}

TEST_F(Ennemis, FramesAdvanceEverySixthUpdateAndThePictureFollows) {
  charger(salle(6, 6), 2, 2);
  ennemi *e = ennemiposer(5, 17, 4, 4);
  std::vector<int> images;
  for (int i = 0; i < 24; ++i) {
    ennemisbouger(j);
    images.push_back(e->imagecourante);
    EXPECT_EQ(e->sourcex, e->imagecourante) << "the picture of the current record";
  }
  EXPECT_EQ(images[3], 17);
  EXPECT_EQ(images[4], 18);
  EXPECT_EQ(images[10], 19);
  EXPECT_EQ(images[16], 20);
  EXPECT_EQ(images[22], 17);
}

// First shot after 100 moves, then one every fire delay (500); the missile
// depends on the shooter's pictures and type.
TEST_F(Ennemis, FiringEnemiesShootOnTheirCadence) {
  struct Cas {
    int type, image, face;
    int missile, premiere, direction;
  } cas[] = {
      {22, 17, G, 6, 65, -1},
      {20, 33, G, 8, 72, -1},
      {26, 17, G, 6, 65, B},
      {27, 49, B, 8, 72, G},
  };
  for (const Cas &c : cas) {
    charger(salle(12, 12), 2, 2);
    ennemi *e = ennemiposer(c.type, c.image, 6, 6, c.face);
    std::vector<int> tirs;
    for (int i = 1; i <= 1200; ++i) {
      const int avant = listecompter(j.missiles);
      ennemisbouger(j);
      if (listecompter(j.missiles) > avant) {
        tirs.push_back(i);
        const ennemi *m = j.missiles; // the new one is first
        EXPECT_EQ(m->type, c.missile);
        EXPECT_EQ(m->imagedebut, c.premiere);
        EXPECT_EQ(m->direction, c.direction < 0 ? e->direction : c.direction);
        EXPECT_EQ(m->x, (e->colonne - 1) * 48);
        EXPECT_EQ(m->y, (e->ligne - 1) * 48);
      }
    }
    EXPECT_EQ(tirs, (std::vector<int>{100, 600, 1100})) << "type " << c.type;
  }
}

TEST_F(Ennemis, DrillBreaksTwoWallsThenStops) {
  struct Cas {
    const char *ligne;
    const char *apres; // '#' still a wall
    int murs;          // walls left
  } cas[] = {
      {"#..#.#..#..#", "#.......#..#", 0}, // the third wall stays
      {"#..........#", "#..........#", 2}, // gone at the last column, its border intact
  };
  for (const Cas &c : cas) {
    const std::string bord(12, '#');
    charger({bord, c.ligne, bord}, 2, 2);
    foreusedemarrer(j);
    ASSERT_EQ(listecompter(j.missiles), 1);
    EXPECT_EQ(j.missiles->type, 7);
    EXPECT_EQ(etatjeu.mursapercer, 2);
    for (int i = 0; i < 1000 && j.missiles != nullptr; ++i) missilesbouger(j);
    EXPECT_EQ(j.missiles, nullptr) << c.ligne;
    std::string apres;
    for (int col = 1; col <= 12; ++col) apres += decormur(decorcellule(j.grille, col, 2), 25) ? '#' : '.';
    EXPECT_EQ(apres, c.apres);
    EXPECT_EQ(etatjeu.mursapercer, c.murs);
    EXPECT_EQ(decorcellule(j.grille, 4, 2)->tuile == 26, c.murs == 0) << "a broken wall is the first floor tile";
  }
}

TEST_F(Ennemis, PlayerMissileDestroysTheFirstEnemyItMeets) {
  struct Cas {
    int ligneennemi;
    bool touche;
  } cas[] = {{3, true}, {4, false}};
  for (const Cas &c : cas) {
    charger(salle(10, 6), 2, 3);
    ennemiposer(5, 17, 6, c.ligneennemi);
    etatjeu.direction = D;
    missiletirer(j);
    ASSERT_NE(j.missiles, nullptr);
    EXPECT_EQ(j.missiles->type, 30);
    EXPECT_EQ(j.missiles->imagedebut, 3) << "facing right";
    for (int i = 0; i < 500 && j.missiles != nullptr; ++i) missilesbouger(j);
    EXPECT_EQ(j.missiles, nullptr);
    EXPECT_EQ(j.ennemis == nullptr, c.touche);
    EXPECT_EQ(etatjeu.score, c.touche ? 50 : 0);
    EXPECT_EQ(sons, c.touche ? std::vector<int>{14} : std::vector<int>{});
    sons.clear();
    if (!c.touche) {
      EXPECT_EQ(decorcellule(j.grille, 9, 3)->typeennemi, 0) << "the missile gave its last cell back";
      continue;
    }
    ASSERT_EQ(listecompter(j.explosions), 1);
    EXPECT_EQ(j.explosions->type, 9);
    EXPECT_EQ(j.explosions->x, 5 * 48);
    EXPECT_EQ(decorcellule(j.grille, 6, 3)->typeennemi, 0);
    for (int i = 0; i < 3; ++i) explosionsavancer(&j.explosions);
    EXPECT_EQ(j.explosions->imagecourante, 4);
    explosionsavancer(&j.explosions);
    EXPECT_EQ(j.explosions, nullptr);
  }
}

// Inner rectangles of the player (20 px in from each side against enemies,
// 23 against missiles) and of the player's missile (23) against a record at
// (100, 100) that is solid over 48 x 48.
TEST(Rectangles, CornersAgainstTheSolidPartOfARecord) {
  etatjeu = etatjeu_t{};
  etatjeu.blocs = {48, 48, 512, 512};
  ennemi e{};
  e.x = 100;
  e.y = 100;
  e.largeur = 48;
  e.hauteur = 64;
  enum { ENNEMI, MISSILE, TIR };
  struct Cas {
    int genre, x, y;
    bool touche;
  } cas[] = {
      {ENNEMI, 73, 100, true},   {ENNEMI, 72, 100, false},   {ENNEMI, 126, 100, true}, {ENNEMI, 127, 100, false},
      {ENNEMI, 100, 126, true},  {ENNEMI, 100, 127, false},  {ENNEMI, 100, 73, true},  {ENNEMI, 100, 72, false},
      {MISSILE, 124, 100, true}, {MISSILE, 125, 100, false}, {MISSILE, 76, 100, true}, {MISSILE, 75, 100, false},
      {MISSILE, 100, 124, true}, {TIR, 123, 100, true},      {TIR, 124, 100, false},   {TIR, 76, 100, true},
      {TIR, 75, 100, false},
  };
  for (const Cas &c : cas) {
    bool t;
    if (c.genre == ENNEMI) {
      t = joueurtoucheennemi(c.x, c.y, &e);
    } else if (c.genre == MISSILE) {
      t = joueurtouchemissile(c.x, c.y, &e);
    } else {
      ennemi m{};
      m.x = c.x;
      m.y = c.y;
      m.largeur = 48;
      m.hauteur = 48;
      t = missiletoucheennemi(&m, &e);
    }
    EXPECT_EQ(t, c.touche) << "kind " << c.genre << " at " << c.x << ", " << c.y;
  }
}

// What touching costs: a life for a hurting enemy (first frame above 16),
// maybe a letter for a thief.
TEST_F(Ennemis, ContactCostsALifeOrALetter) {
  struct Cas {
    const char *nom;
    int image, sens, resistance, tirage, delai;
    const char *mot;
    int vies;
    const char *apres;
    int delaiapres, invincible;
    std::vector<int> sons;
  } cas[] = {
      {"hurting", 17, 1, 0, 1, 0, "GO", 2, "GO", 0, 5, {24}},
      {"thief takes the last", 1, 1, 2, 3, 0, "GO", 3, "G", 5, 0, {10}},
      {"thief takes the first", 1, 0, 2, 3, 0, "GO", 3, "O", 5, 0, {10}},
      {"thief, empty word", 1, 1, 0, 1, 0, "", 3, "", 0, 0, {10}},
      {"thief resisted", 1, 1, 2, 2, 0, "GO", 3, "GO", 3, 0, {}},
      {"resistance 5", 1, 1, 5, 5, 0, "GO", 3, "GO", 3, 0, {}},
      {"thief cooling down", 1, 1, 0, 5, 2, "GO", 3, "GO", 2, 0, {}},
  };
  for (const Cas &c : cas) {
    charger(salle(8, 8), 4, 4);
    ennemiposer(5, c.image, 4, 4);
    etatjeu.sensmot = c.sens;
    etatjeu.resistancevol = c.resistance;
    etatjeu.delaivol = c.delai;
    motmettre(c.mot);
    horloge() = horlogepour(1, 5, c.tirage);
    sons.clear();
    contacttester(j);
    EXPECT_EQ(etatjeu.vies, c.vies) << c.nom;
    EXPECT_STREQ(mot, c.apres) << c.nom;
    EXPECT_EQ(etatjeu.delaivol, c.delaiapres) << c.nom;
    EXPECT_EQ(etatjeu.invincibilite, c.invincible) << c.nom;
    EXPECT_EQ(sons, c.sons) << c.nom;
  }
}

TEST_F(Ennemis, EnemyMissileHurtsAndAnEnemyJustBelowIsInFront) {
  charger(salle(10, 10), 4, 4);
  j.missiles = ennemicreer(j.packennemis, 65, 6, 4, 4, etatjeu.x + 20, etatjeu.y, 48, 64, 512, 1024, j.cellule,
                           listenieme(j.packennemis, 65), DIR_GAUCHE, 1);
  contacttester(j);
  EXPECT_EQ(etatjeu.vies, 2);
  EXPECT_EQ(sons, std::vector<int>{24});

  struct Cas {
    int colonne, ligne;
  } cas[] = {{4, 5}, {5, 5}, {6, 5}, {4, 3}, {4, 7}};
  const bool attendus[] = {true, true, false, false, false};
  for (size_t i = 0; i < std::size(cas); ++i) {
    charger(salle(10, 10), 4, 4);
    ennemiposer(5, 17, cas[i].colonne, cas[i].ligne);
    contacttester(j);
    EXPECT_EQ(etatjeu.ennemidevant == 1, attendus[i]) << cas[i].colonne << ", " << cas[i].ligne;
    EXPECT_EQ(etatjeu.vies, 3);
  }
}

// While invincible no contact is tested; the player blinks every 15 steps
// and is visible again when the invincibility ends.
TEST_F(Ennemis, InvincibilityAfterAHitLastsTheLevelsDuration) {
  charger(salle(8, 8), 4, 4);
  ennemiposer(5, 17, 4, 4);
  pas(1);
  ASSERT_EQ(etatjeu.vies, 2);
  ASSERT_EQ(etatjeu.invincibilite, 5);
  int changements = 0, derniervisible = etatjeu.visible, pasjusquaucoup = 0;
  for (int i = 1; i <= 2000 && etatjeu.vies == 2; ++i) {
    pas(1);
    if (etatjeu.visible != derniervisible) ++changements;
    derniervisible = etatjeu.visible;
    pasjusquaucoup = i;
  }
  EXPECT_EQ(etatjeu.vies, 1);
  // The one-second tick comes every 251 steps; the first came 250 steps in.
  EXPECT_GE(pasjusquaucoup, 4 * 251);
  EXPECT_LE(pasjusquaucoup, 5 * 251 + 1);
  EXPECT_GE(changements, pasjusquaucoup / 15 - 2);
  EXPECT_EQ(etatjeu.invincibilite, 5) << "hit again at once";
}

} // namespace
