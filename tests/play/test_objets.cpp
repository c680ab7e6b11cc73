// Objects: the word objects and letters, every other object's condition and
// effect, the pick-up rectangle, the surprise, and the visible-object list.
#include "jeutest.h"
#include "objets.h"
#include "objetsvisibles.h"

using namespace jeutest;

namespace {

using Objets = Jeu;

struct CasMot {
  const char *cible;
  int sens;
  const char *mot;
  int objet;
  int tirage; // what hasard(1, length) gives (40, 42); 0: not drawn
  const char *apres;
  std::vector<int> sons;
  int resultat;
};

void PrintTo(const CasMot &c, std::ostream *os) {
  *os << c.cible << " sens " << c.sens << " \"" << c.mot << "\" + " << c.objet;
}

TEST_F(Objets, WordObjectsAndLetters) {
  const CasMot cas[] = {
      // Letters: the correct one for its place sounds 4, any other 2.
      {"GOLD", 1, "GO", 12, 0, "GOL", {4}, 0},
      {"GOLD", 1, "GO", 1, 0, "GOA", {2}, 0},
      {"GOLD", 0, "LD", 15, 0, "OLD", {4}, 0},
      {"GOLD", 0, "OLD", 7, 0, "GOLD", {4}, 1},
      {"GOLD", 0, "OLD", 4, 0, "DOLD", {2}, 0},
      {"GO", 1, "GA", 12, 0, "GA", {}, 0}, // the word is full: the letter just goes
      // 34 gives the letter the word lacks on its building side.
      {"GOLD", 0, "LD", 34, 0, "OLD", {9}, 0},
      {"GOLD", 0, "OLD", 34, 0, "GOLD", {9}, 1},
      {"GOLD", 1, "GO", 34, 0, "GOL", {9}, 0},
      {"GOLD", 1, "GOLA", 34, 0, "GOLA", {}, 0},
      // 27 swaps the first and last letters.
      {"GOD", 1, "DOG", 27, 0, "GOD", {12}, 1},
      {"GOLD", 1, "G", 27, 0, "G", {}, 0},
      // 28 and 29 repeat a letter while the word is short of the target.
      {"GOLD", 1, "GO", 28, 0, "GGO", {8}, 0},
      {"GOLD", 1, "GO", 29, 0, "GOO", {8}, 0},
      {"GOO", 1, "GO", 29, 0, "GOO", {8}, 1},
      {"GOLD", 1, "", 28, 0, "", {}, 0},
      {"GOLD", 1, "GOLA", 29, 0, "GOLA", {}, 0},
      // 30, 31, 40 remove a letter.
      {"GOLD", 1, "GOL", 30, 0, "OL", {10}, 0},
      {"GOLD", 1, "GOL", 31, 0, "GO", {10}, 0},
      {"GOLD", 1, "", 31, 0, "", {}, 0},
      {"GOLD", 1, "GOLD", 40, 2, "GLD", {10}, 0},
      {"GOLD", 1, "A", 40, 1, "", {10}, 0},
      {"GOLD", 1, "", 40, 0, "", {}, 0},
      // 42 swaps letters p and p + 1 (nothing at the last position).
      {"GOLD", 1, "GLOD", 42, 2, "GOLD", {12}, 1},
      {"GOLD", 1, "GOLA", 42, 4, "GOLA", {12}, 0},
      {"GOLD", 1, "G", 42, 0, "G", {}, 0},
  };
  for (const CasMot &c : cas) {
    charger(salle(6, 6), 2, 2);
    ciblemettre(c.cible);
    motmettre(c.mot);
    etatjeu.sensmot = c.sens;
    if (c.tirage > 0) horloge() = horlogepour(1, static_cast<int>(std::strlen(c.mot)), c.tirage);
    objetposer(4, 4, c.objet);
    sons.clear();
    const int r = objetappliquer(j, c.objet, decorcellule(j.grille, 4, 4));
    SCOPED_TRACE(::testing::PrintToString(c));
    EXPECT_STREQ(mot, c.apres);
    EXPECT_EQ(sons, c.sons);
    EXPECT_EQ(r, c.resultat);
    EXPECT_EQ(decorcellule(j.grille, 4, 4)->objet, 0) << "taken or not, it leaves its cell";
  }
}

TEST_F(Objets, BuildingSideAndQuietLetters) {
  charger(salle(6, 6), 2, 2);
  objetappliquer(j, 32, nullptr);
  EXPECT_EQ(etatjeu.sensmot, 0);
  objetappliquer(j, 33, nullptr);
  EXPECT_EQ(etatjeu.sensmot, 1);
  EXPECT_EQ(sons, (std::vector<int>{13, 13}));
  sons.clear();
  j.niveauson = 0;
  objetappliquer(j, 7, nullptr);
  EXPECT_STREQ(mot, "G");
  EXPECT_TRUE(sons.empty()) << "letters are silent at sound level 0";
}

// Objects on the player's way right into column 4: what each changes, its
// sound and whether it stays in its cell.
TEST_F(Objets, EveryOtherObjectsConditionAndEffect) {
  struct Cas {
    int objet;
    int32_t *champ;
    int avant, apres;
    std::vector<int> sons;
    bool garde;
  } cas[] = {
      {35, &etatjeu.score, 0, 10, {14}, false},
      {41, &etatjeu.score, 30, 20, {2}, false},
      {41, &etatjeu.score, 5, 0, {2}, false},
      {36, &etatjeu.temps, 100, 130, {15}, false},
      {45, &etatjeu.temps, 20, 0, {2}, false},
      {50, &etatjeu.temps, 100, 95, {}, true},
      {50, &etatjeu.temps, 3, 0, {}, true},
      {37, &etatjeu.gel, 0, 3, {16}, false},
      {38, &etatjeu.invincibilite, -1, 5, {17}, false},
      {46, &etatjeu.obscurite, 0, 10, {11}, false},
      {47, &etatjeu.vies, 8, 9, {17}, false},
      {47, &etatjeu.vies, 9, 9, {}, false},
      {48, &etatjeu.cles, 0, 1, {9}, false},
      {49, &etatjeu.cles, 1, 0, {21}, false},
      {49, &etatjeu.cles, 0, 0, {}, true},
      {52, &etatjeu.score, 0, 0, {}, true},
      {53, &etatjeu.score, 0, 0, {}, true},
      {54, &etatjeu.score, 0, 0, {12}, false},
      {55, &etatjeu.vies, 3, 2, {}, false},
  };
  for (const Cas &c : cas) {
    charger(salle(8, 6), 3, 3);
    tenir(DIR_DROITE);
    pas(10); // x 106, moving into column 4
    ASSERT_EQ(etatjeu.colonne, 4);
    *c.champ = c.avant;
    etatjeu.obscuriterayon = 33;
    objetposer(4, 3, c.objet);
    sons.clear();
    EXPECT_EQ(objetappliquer(j, c.objet, decorcellule(j.grille, 4, 3)), 0);
    SCOPED_TRACE(::testing::Message() << "object " << c.objet << " from " << c.avant);
    EXPECT_EQ(*c.champ, c.apres);
    EXPECT_EQ(sons, c.sons);
    EXPECT_EQ(decorcellule(j.grille, 4, 3)->objet, c.garde ? c.objet : 0);
    const bool repousse = c.garde && c.objet <= 50;
    EXPECT_EQ(etatjeu.x, repousse ? 105 : 106) << "doors and barriers push the player back";
    EXPECT_EQ(etatjeu.colonne, repousse ? 3 : 4);
    if (c.objet == 36 || c.objet == 45) {
      EXPECT_EQ(etatjeu.tempsbonus, c.objet == 36 ? 30 : -30);
    }
    if (c.objet == 46) {
      EXPECT_EQ(etatjeu.obscuriterayon, 20);
    }
    if (c.objet == 50) {
      EXPECT_EQ(etatjeu.droite, 0) << "the barrier releases the controls";
      EXPECT_EQ(etatjeu.bloque, 1);
    }
    EXPECT_EQ(etatjeu.redemarrer, c.objet == 55 ? 1 : 0);
  }
  charger(salle(8, 6), 3, 3);
  EXPECT_EQ(objetappliquer(j, 51, nullptr), 1) << "the exit wins";
}

TEST_F(Objets, MissileAndDrillStartInThePlayersCell) {
  charger(salle(8, 6), 3, 3);
  tenir(DIR_DROITE);
  pas(9); // x 105: odd
  objetposer(4, 3, 39);
  objetappliquer(j, 39, decorcellule(j.grille, 4, 3));
  ASSERT_NE(j.missiles, nullptr);
  EXPECT_EQ(j.missiles->type, 30);
  EXPECT_EQ(j.missiles->direction, DIR_DROITE);
  EXPECT_EQ(j.missiles->x, 104) << "on the missiles' 2-pixel grid, or it would never meet a cell edge";
  EXPECT_EQ(j.missiles->colonne, 4);
  objetposer(4, 3, 44);
  objetappliquer(j, 44, decorcellule(j.grille, 4, 3));
  EXPECT_EQ(j.missiles->type, 7) << "the newest is first";
  EXPECT_EQ(j.missiles->x, 144);
  EXPECT_EQ(j.missiles->direction, DIR_DROITE);
  EXPECT_EQ(etatjeu.mursapercer, 2);
  EXPECT_EQ(sons, (std::vector<int>{18, 20}));
}

// The surprise draws another object (hasard(27, 48) only ever gives 27-31
// and 44-48); a clock that stands on a draw of 44 (the drill is never
// drawn) ends with 45.
TEST_F(Objets, SurpriseAppliesTheObjectDrawn) {
  struct Cas {
    int tirage;
    std::vector<int> sons;
    int vies, cles, temps;
  } cas[] = {{47, {19, 17}, 4, 0, 300}, {48, {19, 9}, 3, 1, 300}, {44, {19, 2}, 3, 0, 270}};
  for (const Cas &c : cas) {
    charger(salle(6, 6), 2, 2);
    horloge() = horlogepour(27, 48, c.tirage);
    objetposer(3, 3, 43);
    objetappliquer(j, 43, decorcellule(j.grille, 3, 3));
    SCOPED_TRACE(c.tirage);
    EXPECT_EQ(sons, c.sons);
    EXPECT_EQ(etatjeu.vies, c.vies);
    EXPECT_EQ(etatjeu.cles, c.cles);
    EXPECT_EQ(etatjeu.temps, c.temps);
    EXPECT_EQ(decorcellule(j.grille, 3, 3)->objet, 0);
    sons.clear();
  }
}

// The pick-up rectangle is inset by 8 pixels except at the bottom: walking
// towards an object, the player takes it after 9 steps, or at once going
// down.
TEST_F(Objets, PickUpRectangle) {
  struct Cas {
    int direction, colonne, ligne, pas;
  } cas[] = {{DIR_DROITE, 4, 3, 9}, {DIR_GAUCHE, 2, 3, 9}, {DIR_HAUT, 3, 2, 9}, {DIR_BAS, 3, 4, 1}};
  for (const Cas &c : cas) {
    charger(salle(6, 6), 3, 3);
    objetposer(c.colonne, c.ligne, 35);
    tenir(c.direction);
    int n = 0;
    while (etatjeu.score == 0 && n < 40) {
      pas(1);
      ++n;
    }
    EXPECT_EQ(n, c.pas) << "direction " << c.direction;
  }
  // Taken by the logic step: the level is won once the word is complete.
  charger(salle(6, 6), 3, 3);
  ciblemettre("HI");
  motmettre("H");
  objetposer(4, 3, 9);
  tenir(DIR_DROITE);
  pas(9);
  EXPECT_STREQ(mot, "HI");
  EXPECT_EQ(etatjeu.motcomplet, 1);
  EXPECT_TRUE(niveaufini());
}

TEST_F(Objets, VisibleObjectListCoversTheViewOnly) {
  charger(salle(30, 20), 10, 10); // view from column 5, row 6: 14 x 9 cells
  ASSERT_EQ(etatjeu.premierecolonne, 5);
  ASSERT_EQ(etatjeu.premiereligne, 6);
  struct Cas {
    int colonne, ligne, objet;
    bool visible;
  } cas[] = {{5, 6, 1, true},    {18, 14, 55, true}, {19, 10, 2, false}, {4, 10, 3, false},
             {10, 15, 4, false}, {10, 5, 5, false},  {12, 12, 56, false}};
  for (const Cas &c : cas) objetposer(c.colonne, c.ligne, c.objet);
  pas(1);
  std::vector<std::pair<int, int>> vus;
  for (bonus *b = j.objets; b != nullptr; b = b->suivant) {
    vus.emplace_back(b->cellule->colonne, b->cellule->ligne);
    EXPECT_EQ(b->x, (b->cellule->colonne - 1) * 48);
    EXPECT_EQ(b->y, (b->cellule->ligne - 1) * 48);
    EXPECT_EQ(b->sourcex, b->objet) << "the picture of its pack record";
    EXPECT_EQ(b->largeur, 48);
  }
  EXPECT_EQ(vus, (std::vector<std::pair<int, int>>{{5, 6}, {18, 14}}));
}

TEST(CurseurPack, MovesByTheDifferenceAndStaysOnAMissingRecord) {
  pixelmap *pack = packsansimages(10);
  curseurpack c{pack, 1};
  struct Cas {
    int voulu;
    int x; // 0: none
    int numeroapres;
  } cas[] = {{4, 4, 4}, {4, 4, 4}, {2, 2, 2}, {11, 0, 2}, {0, 0, 2}, {10, 10, 10}, {1, 1, 1}};
  for (const Cas &k : cas) {
    pixelmap *p = curseuramener(c, k.voulu);
    EXPECT_EQ(p != nullptr ? p->x : 0, k.x) << k.voulu;
    EXPECT_EQ(c.numero, k.numeroapres) << k.voulu;
  }
  listeliberer(pack);
}

} // namespace
