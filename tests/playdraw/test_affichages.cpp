// The play screen's drawing in software: number displays, the HUD layout,
// the decor draw and its object list, the band picture.
#include "ascenseurs.h"
#include "bandeaux.h"
#include "ecranjeu.h"
#include "objetsvisibles.h"
#include "outils.h"
#include "terrain.h"

#include <SDL/SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct Logiciel : ::testing::Test {
  static SDL_Surface *ecran;
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ecran = SDL_SetVideoMode(640, 480, 32, SDL_SWSURFACE);
    ASSERT_NE(ecran, nullptr);
    ASSERT_EQ(TTF_Init(), 0);
  }
  static void TearDownTestSuite() {
    TTF_Quit();
    SDL_Quit();
  }
  // A 640 x 480 picture filled with one colour.
  static SDL_Surface *toile(uint32_t fond = 0x102030) {
    SDL_Surface *s = SDL_CreateRGBSurface(0, 640, 480, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    SDL_FillRect(s, nullptr, fond);
    return s;
  }
};
SDL_Surface *Logiciel::ecran = nullptr;

} // namespace

// ---------------------------------------------------------------- digits

TEST_F(Logiciel, NumberDisplaysShowTheDigitRecords) {
  constexpr int DL = 16, DH = 24;
  pixelmap *plc = outils::pack(outils::feuille(3, 11, DL, DH), 11, DL, false);
  SDL_Surface *s = toile();
  sprite *score = chiffrescreer(s, plc, 0, 100, 10, DL, DH, 256, 32);
  sprite *temps = tempscreer(s, plc, 0, 300, 10, DL, DH, 256, 32);
  ASSERT_EQ(listecompter(score), 4);
  ASSERT_EQ(listecompter(temps), 5);
  // The records each sprite shows, read from the drawn pixels: the red
  // channel of the sheet tells the record.
  auto montres = [&](sprite *premier, int x) {
    std::vector<int> r;
    int k = 0;
    for (sprite *t = premier; t != nullptr; t = t->suivant, ++k) {
      EXPECT_EQ(t->x, static_cast<float>(x + k * DL));
      EXPECT_EQ(t->sourcex % DL, 0);
      const uint32_t c = outils::pixel(s, x + k * DL + 5, 10 + 7);
      EXPECT_EQ(c & 0xFFFF, outils::couleur(3, 0, 5, 7) & 0xFFFF) << "pixel inside the cell";
      r.push_back(static_cast<int>((c >> 16) - 120) / 3);
    }
    return r;
  };
  struct Cas {
    int valeur;
    std::vector<int> chiffres;
  };
  // A score of 10000 or more shows 9999: the display is full.
  for (const Cas &c : {Cas{305, {0, 3, 0, 5}}, Cas{0, {0, 0, 0, 0}}, Cas{9999, {9, 9, 9, 9}}, Cas{10000, {9, 9, 9, 9}},
                       Cas{123456, {9, 9, 9, 9}}, Cas{70, {0, 0, 7, 0}}}) {
    chiffresafficher(s, score, plc, c.valeur, 256, 32);
    EXPECT_EQ(montres(score, 100), c.chiffres) << c.valeur;
  }
  for (const Cas &c : {Cas{125, {0, 2, 10, 0, 5}}, Cas{600, {1, 0, 10, 0, 0}}, Cas{59, {0, 0, 10, 5, 9}},
                       Cas{0, {0, 0, 10, 0, 0}}, Cas{5999, {9, 9, 10, 5, 9}}, Cas{7200, {9, 9, 10, 5, 9}}}) {
    tempsafficher(s, temps, plc, c.valeur, 256, 32);
    EXPECT_EQ(montres(temps, 300), c.chiffres) << c.valeur;
  }
  // Made directly with a value, the rows show it at once.
  sprite *autre = chiffrescreer(s, plc, 305, 400, 10, DL, DH, 256, 32);
  EXPECT_EQ(montres(autre, 400), (std::vector<int>{0, 3, 0, 5}));
  spritesliberer(autre);
  spritesliberer(score);
  spritesliberer(temps);
  SDL_FreeSurface(s);
  pixelmapsliberer(plc);
}

// ---------------------------------------------------------------- HUD

TEST(HudPlan, GroupsStandWhereTheTopBandPutsThem) {
  struct Cas {
    int iw, dw, dh, g, clex, scorex, tempsiconex;
  };
  for (const Cas &c : {Cas{40, 16, 24, 81, 159, 311, 505}, Cas{32, 20, 30, 77, 151, 295, 493}}) {
    const hudplan p = hudplanifier(c.iw, c.dw, c.dh);
    EXPECT_EQ(p.g, c.g);
    EXPECT_EQ(p.caracterex, 7);
    EXPECT_EQ(p.viesx, c.iw + 17);
    EXPECT_EQ(p.clex, c.clex);
    EXPECT_EQ(p.clesx, c.clex + c.iw + 10);
    EXPECT_EQ(p.scorex, c.scorex);
    EXPECT_EQ(p.chiffresx, c.scorex + c.iw + 10);
    EXPECT_EQ(p.tempsiconex, c.tempsiconex);
    // The five time sprites end 5 pixels before the right edge.
    EXPECT_EQ(p.tempsx + 5 * c.dw, 635);
    EXPECT_EQ(p.viesy, 26 - c.dh / 2);
    EXPECT_EQ(p.cley, 0);
  }
}

TEST_F(Logiciel, HudSpritesTakeTheCharacterAndValues) {
  const pack ind{outils::pack(outils::feuille(1, 12, 40, 40), 12, 40, false), {40, 40, 512, 64}};
  const pack gain{outils::pack(outils::feuille(2, 12, 40, 40), 12, 40, false), {40, 40, 512, 64}};
  const pack perte{outils::pack(outils::feuille(4, 12, 40, 40), 12, 40, false), {40, 40, 512, 64}};
  const pack plc{outils::pack(outils::feuille(3, 11, 16, 24), 11, 16, false), {16, 24, 256, 32}};
  SDL_Surface *s = toile();
  indicateurs h;
  ASSERT_TRUE(hudcreer(s, &h, ind, gain, perte, plc, 3, 4, 2, 305, 125));
  EXPECT_EQ(listecompter(h.liste), 15);
  EXPECT_EQ(h.liste, h.caractere.s);
  // Character 3: record 7 of the indicator packs; key record 3; score record 1.
  EXPECT_EQ(h.caractere.s->sourcex, 6 * 40);
  EXPECT_EQ(h.caractere.hausse, listenieme(gain.liste, 7));
  EXPECT_EQ(h.caractere.baisse, listenieme(perte.liste, 7));
  EXPECT_EQ(h.cle.s->sourcex, 2 * 40);
  EXPECT_EQ(h.score.s->sourcex, 0);
  EXPECT_EQ(h.iconetemps->sourcex, 40);
  EXPECT_EQ(h.vies->sourcex, 4 * 16);
  EXPECT_EQ(h.cles->sourcex, 2 * 16);
  EXPECT_EQ(h.vies->x, 57.f);
  EXPECT_EQ(h.cles->x, 209.f);
  EXPECT_EQ(h.chiffres->x, 361.f);
  EXPECT_EQ(h.temps->x, 555.f);
  EXPECT_EQ(h.vies->y, 14.f);
  // Drawn at creation: the key icon's corner pixel is record 3's.
  EXPECT_EQ(outils::pixel(s, 159, 0), outils::couleur(1, 2, 0, 0));

  // While a pop-up caused by the lives runs, the face is pleased after a gain
  // and hurt after a loss; the others stay normal.
  indicateursvaleurs v{4, 2, 305, 125, 1, 0, 0, 1};
  pixelmap *curseur = nullptr;
  int index = 0;
  indicateursdessiner(s, &curseur, &index, plc.liste, &h, &v, 512, 64, 256, 32);
  EXPECT_EQ(outils::pixel(s, 7, 0), outils::couleur(2, 6, 0, 0));
  EXPECT_EQ(outils::pixel(s, 159, 0), outils::couleur(1, 2, 0, 0));
  v.sens = 0;
  v.marquecles = 1;
  v.vies = 12; // one digit: shows 9
  indicateursdessiner(s, &curseur, &index, plc.liste, &h, &v, 512, 64, 256, 32);
  EXPECT_EQ(outils::pixel(s, 7, 0), outils::couleur(4, 6, 0, 0));
  EXPECT_EQ(outils::pixel(s, 159, 0), outils::couleur(4, 2, 0, 0));
  EXPECT_EQ(outils::pixel(s, 311, 0), outils::couleur(1, 0, 0, 0));
  EXPECT_EQ(outils::pixel(s, 57, 14), outils::couleur(3, 9, 0, 0));
  EXPECT_EQ(index, 9);
  // A sprite made and drawn in one call does not own the pack's picture.
  const pixelmap *r5 = listenieme(ind.liste, 5);
  sprite *seul = spritecreerafficher(s, 0, r5->surface, r5->x, r5->y, 1, -1, 600, 400, 40, 40, 512, 64);
  ASSERT_NE(seul, nullptr);
  EXPECT_EQ(seul->proprietaire, 0);
  EXPECT_EQ(seul->reserve0, 0);
  EXPECT_EQ(seul->reserve3, 3);
  EXPECT_EQ(outils::pixel(s, 600, 400), outils::couleur(1, 4, 0, 0));
  EXPECT_EQ(outils::pixel(s, 639, 439), outils::couleur(1, 4, 39, 39));
  spriteliberer(seul);
  spritesliberer(h.liste);
  SDL_FreeSurface(s);
  for (const pack *p : {&ind, &gain, &perte, &plc}) pixelmapsliberer(p->liste);
}

// ---------------------------------------------------------------- decor

namespace {

struct Terrain : Logiciel {
  static constexpr int T = 48;
  pixelmap *blocs = nullptr, *objets = nullptr;
  decor *g = nullptr;
  void SetUp() override {
    blocs = outils::pack(outils::feuille(1, 5, T, T), 5, T, false);
    objets = outils::pack(outils::feuille(2, 6, T, T), 6, T, false);
    g = outils::grille(20, 12, 5);
    decorecrire(g, 3, 2, 0, 2, 0, 0, DECOR_OBJET);  // object 2 on cell (3, 2)
    decorecrire(g, 16, 9, 0, 6, 0, 0, DECOR_OBJET); // outside the first view
  }
  void TearDown() override {
    decorliberer(g);
    pixelmapsliberer(blocs);
    pixelmapsliberer(objets);
  }
  // Expected colour at viewport pixel (x, y) seen from first visible cell
  // (c0, r0) with the offsets.
  uint32_t attendu(int c0, int r0, int dx, int dy, int x, int y) {
    const int c = c0 + (x + dx) / T, r = r0 + (y + dy) / T;
    const decor *d = decorcellule(g, c, r);
    const int u = (x + dx) % T, v = (y + dy) % T;
    return d->objet != 0 ? outils::couleur(2, d->objet - 1, u, v) : outils::couleur(1, d->tuile - 1, u, v);
  }
};

} // namespace

TEST_F(Terrain, DecorDrawCoversTheVisibleCellsClippedToTheViewport) {
  struct Cas {
    int c0, r0, dx, dy, colonnes, lignes;
  };
  // 624 / 48 + 1 columns and 384 / 48 + 1 rows with offsets that are not
  // negative; one column (row) fewer with a negative offset.
  for (const Cas &c : {Cas{1, 1, 0, 0, 14, 9}, Cas{1, 1, 10, 20, 14, 9}, Cas{2, 1, -10, 0, 13, 9},
                       Cas{1, 2, 0, -7, 14, 8}, Cas{5, 3, 47, 47, 14, 9}}) {
    SCOPED_TRACE(testing::Message() << "first " << c.c0 << "," << c.r0 << " offsets " << c.dx << "," << c.dy);
    decor *premiere = decorcellule(g, c.c0, c.r0);
    int vues = 0;
    decorparcourir(premiere, blocs, objets, T, T, T, T, 384, c.dx, c.dy, [&](const casevisible &) { ++vues; });
    EXPECT_EQ(vues, c.colonnes * c.lignes);

    SDL_Surface *s = toile();
    bonus *liste = nullptr;
    decorsurfaceafficher(s, premiere, blocs, objets, T, T, T, T, 384, c.dx, c.dy, &liste);
    int faux = 0;
    for (int y = 0; y < 384; ++y)
      for (int x = 0; x < 624; ++x) {
        const bool dessine = x >= -c.dx && y >= -c.dy;
        const uint32_t voulu = dessine ? attendu(c.c0, c.r0, c.dx, c.dy, x, y) : 0x102030;
        faux += outils::pixel(s, 8 + x, 48 + y) != voulu;
      }
    EXPECT_EQ(faux, 0);
    // Nothing outside the viewport.
    for (int x = 0; x < 640; x += 7) {
      EXPECT_EQ(outils::pixel(s, x, 47), 0x102030u);
      EXPECT_EQ(outils::pixel(s, x, 432), 0x102030u);
    }
    for (int y = 48; y < 432; y += 7) {
      EXPECT_EQ(outils::pixel(s, 7, y), 0x102030u);
      EXPECT_EQ(outils::pixel(s, 632, y), 0x102030u);
    }
    liste = listeliberer(liste);
    SDL_FreeSurface(s);
  }
}

TEST_F(Terrain, ObjectCellsAreListedWithTheirLevelPosition) {
  // Seen from (2, 1): the object cell (3, 2) lies at viewport (48, 48) but
  // its level position stays (96, 48).
  decor *premiere = decorcellule(g, 2, 1);
  bonus *liste = nullptr;
  decorafficher(premiere, blocs, objets, T, T, 256, 64, T, T, 512, 64, 384, 0, 0, 0, &liste);
  ASSERT_EQ(listecompter(liste), 1);
  EXPECT_EQ(liste->objet, 2);
  EXPECT_EQ(liste->x, 96);
  EXPECT_EQ(liste->y, 48);
  EXPECT_EQ(liste->largeur, T);
  EXPECT_EQ(liste->hauteur, T);
  EXPECT_EQ(liste->cellule, decorcellule(g, 3, 2));
  EXPECT_EQ(liste->sourcex, T); // record 2 of the object pack
  // Rebuilding releases the previous list; moving the view changes it.
  decorafficher(decorcellule(g, 7, 4), blocs, objets, T, T, 256, 64, T, T, 512, 64, 384, 0, 0, 0, &liste);
  ASSERT_EQ(listecompter(liste), 1);
  EXPECT_EQ(liste->objet, 6);
  EXPECT_EQ(liste->x, 15 * T);
  decorafficher(decorcellule(g, 18, 1), blocs, objets, T, T, 256, 64, T, T, 512, 64, 384, 0, 0, 0, &liste);
  EXPECT_EQ(liste, nullptr);
  // The same list as the play logic's own walk, whatever the view.
  for (auto [c, r, dx, dy] : {std::array{1, 1, 0, 0}, {2, 1, 0, 0}, {7, 4, 30, 5}, {4, 2, -5, -20}}) {
    decorafficher(decorcellule(g, c, r), blocs, objets, T, T, 256, 64, T, T, 512, 64, 384, dx, dy, 0, &liste);
    bonus *logique = objetsvisibles(decorcellule(g, c, r), objets, T, T, T, T, 384, dx, dy);
    ASSERT_EQ(listecompter(liste), listecompter(logique));
    for (bonus *a = liste, *b = logique; a != nullptr; a = a->suivant, b = b->suivant) {
      EXPECT_EQ(a->cellule, b->cellule);
      EXPECT_EQ(a->objet, b->objet);
      EXPECT_EQ(a->x, b->x);
      EXPECT_EQ(a->y, b->y);
      EXPECT_EQ(a->sourcex, b->sourcex);
    }
    listeliberer(logique);
  }
  // The picture drawn is the object's, not the tile's.
  SDL_Surface *s = toile();
  decorsurfaceafficher(s, premiere, blocs, objets, T, T, T, T, 384, 0, 0, &liste);
  EXPECT_EQ(outils::pixel(s, 8 + 48 + 3, 48 + 48 + 4), outils::couleur(2, 1, 3, 4));
  listeliberer(liste);
  SDL_FreeSurface(s);
}

TEST_F(Terrain, NumbersOutsideThePackDrawNothingAndKeepTheCursor) {
  decorecrire(g, 2, 1, 99, 0, 0, 0, DECOR_TUILE); // no such tile
  decorecrire(g, 4, 1, 0, 0, 0, 0, DECOR_TUILE);  // tile 0 does not exist either
  SDL_Surface *s = toile();
  bonus *liste = nullptr;
  decorsurfaceafficher(s, g, blocs, objets, T, T, T, T, 384, 0, 0, &liste);
  EXPECT_EQ(outils::pixel(s, 8 + 48 + 1, 48 + 1), 0x102030u);
  EXPECT_EQ(outils::pixel(s, 8 + 144 + 1, 48 + 1), 0x102030u);
  // The cells after them still show their own tiles.
  EXPECT_EQ(outils::pixel(s, 8 + 96 + 1, 48 + 1), attendu(1, 1, 0, 0, 97, 1));
  EXPECT_EQ(outils::pixel(s, 8 + 192 + 1, 48 + 1), attendu(1, 1, 0, 0, 193, 1));
  listeliberer(liste);
  SDL_FreeSurface(s);
}

// ---------------------------------------------------------------- word panel

TEST(Panneau, WordsStandSideBySideCentred) {
  struct Cas {
    int longueur, lettre, mini, xmot, xcible;
  };
  for (const Cas &c : {Cas{5, 32, 16, 190, 370}, Cas{2, 32, 16, 262, 346}, Cas{6, 32, 16, 166, 378}}) {
    int xm, xc;
    panneaupositions(c.longueur, c.lettre, c.mini, &xm, &xc);
    EXPECT_EQ(xm, c.xmot);
    EXPECT_EQ(xc, c.xcible);
    // The pair is centred: as much room on the left as on the right.
    EXPECT_NEAR(xm, 640 - (xc + c.mini * c.longueur), 1);
  }
}

// ---------------------------------------------------------------- band picture

namespace {

struct Bandeau : Logiciel {
  police *p = nullptr;
  cellule *textes = nullptr;
  pixelmap *fonds = nullptr;
  SDL_Surface *feuilles = nullptr;
  void SetUp() override {
    static descriptionpolice sans{nullptr, 15};
    static std::string fichier = std::string(std::getenv("VERBOLIX_DATA_DIR")) + "/polices/DejaVuSans.ttf";
    sans.fichier = fichier.c_str();
    p = OpenDiskFont(&sans);
    ASSERT_NE(p, nullptr);
    for (const char *t : {"Premier", "Deuxieme niveau bien long", "Sol", "Quatre"})
      textes = listeajouter(textes, cellulecreer(strdup(t)));
    // Three 640 x 480 pictures one above the other; the second is the band's.
    feuilles = SDL_CreateRGBSurface(0, 1024, 2048, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    SDL_Rect r{0, 480, 640, 480};
    SDL_FillRect(feuilles, &r, 0x3366AA);
    for (int k = 0; k < 3; ++k) fonds = pixelmapajouter(fonds, pixelmapcreer(0, feuilles, 0, k * 480, 1, -1));
  }
  void TearDown() override {
    policefermer(p);
    listeliberer(textes);
    pixelmapsliberer(fonds);
  }
  // Leftmost and rightmost columns in [x0, x1) of rows 305-324 where the text
  // (white) was written over the blue.
  static std::pair<int, int> texte(SDL_Surface *s, int x0, int x1) {
    int gauche = -1, droite = -1;
    for (int x = x0; x < x1; ++x)
      for (int y = 305; y < 325; ++y)
        if ((outils::pixel(s, x, y) >> 16) > 0x80) {
          if (gauche < 0) gauche = x;
          droite = x;
        }
    return {gauche, droite};
  }
};

} // namespace

TEST_F(Bandeau, LevelNumberLeftAndLevelNameRightAligned) {
  struct Cas {
    int niveau;
    const char *numero, *nom;
  };
  for (const Cas &c : {Cas{3, "3/8", "(Sol)"}, Cas{1, "1/8", "(Premier)"}, Cas{0, "0/8", "(Premier)"},
                       Cas{2, "2/8", "(Deuxieme niveau bien long)"}}) {
    SCOPED_TRACE(c.niveau);
    pixelmap *curseur = fonds;
    int index = 1;
    SDL_Surface *s = bandeausurfacecreer(ecran, textes, p, c.niveau, &curseur, &index, 640, 480);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 1024);
    EXPECT_EQ(s->h, 512);
    EXPECT_EQ(curseur, fonds->suivant);
    EXPECT_EQ(index, 2);
    const int lnum = TextLenght(s, c.numero, p), lnom = TextLenght(s, c.nom, p);
    const auto g = texte(s, 0, 320), d = texte(s, 320, 640);
    // Glyphs sit a pixel or two inside their advance box.
    EXPECT_GE(g.first, 5);
    EXPECT_LE(g.first, 7);
    EXPECT_LE(g.second, 5 + lnum);
    EXPECT_LE(d.second, 634);
    EXPECT_GE(d.second, 631);
    EXPECT_GE(d.first, 635 - lnom);
    EXPECT_LE(d.first, 635 - lnom + 2);
    SDL_FreeSurface(s);
  }
}

TEST_F(Bandeau, CornersOfBothBandsAreRoundedAndTheCursorComesBack) {
  pixelmap *curseur = listenieme(fonds, 3);
  int index = 3;
  SDL_Surface *s = bandeausurfacecreer(ecran, textes, p, 9, &curseur, &index, 640, 480);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(curseur, fonds->suivant);
  EXPECT_EQ(index, 2);
  // Top band (rows 80-127): its top corners; bottom band (rows 280-327): its
  // bottom corners, the first span on row 328 just below it.
  for (auto [x, y] : {std::pair{0, 80},
                      {18, 80},
                      {639, 80},
                      {621, 80},
                      {0, 88},
                      {639, 88},
                      {0, 328},
                      {639, 328},
                      {13, 327},
                      {626, 327},
                      {0, 320},
                      {639, 320}})
    EXPECT_EQ(outils::pixel(s, x, y), 0u) << x << "," << y;
  for (auto [x, y] : {std::pair{19, 80}, {620, 80}, {1, 88}, {14, 327}, {625, 327}, {1, 320}, {0, 89}, {0, 319}})
    EXPECT_EQ(outils::pixel(s, x, y), 0x3366AAu) << x << "," << y;
  // A level the texts do not name gets no name (nothing right of the middle).
  EXPECT_EQ(texte(s, 320, 640).first, -1);
  SDL_FreeSurface(s);
}

// ---------------------------------------------------------------- scroll bars

namespace {

struct Ascenseur : Logiciel {
  SDL_Surface *pieces = nullptr;
  sprite morceaux[6] = {};
  void SetUp() override {
    // Six 32 x 32 pieces of colours 1 to 6 (track top, middle, bottom, then
    // thumb top, middle, bottom).
    pieces = SDL_CreateRGBSurface(0, 256, 32, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    for (int k = 0; k < 6; ++k) {
      SDL_Rect r{static_cast<Sint16>(32 * k), 0, 32, 32};
      SDL_FillRect(pieces, &r, static_cast<Uint32>(k + 1));
      morceaux[k].surface = pieces;
      morceaux[k].sourcex = 32 * k;
      morceaux[k].largeur = morceaux[k].hauteur = 32;
    }
  }
  void TearDown() override { SDL_FreeSurface(pieces); }
  // The colour of each row of column 620 from y0 to y1, as runs "c:first-last".
  static std::string colonne(SDL_Surface *s, int y0, int y1) {
    std::string r;
    int debut = y0;
    for (int y = y0; y <= y1; ++y)
      if (y == y1 || outils::pixel(s, 620, y + 1) != outils::pixel(s, 620, y)) {
        const uint32_t c = outils::pixel(s, 620, y);
        if (c != 0x102030) r += std::to_string(c) + ":" + std::to_string(debut) + "-" + std::to_string(y) + " ";
        debut = y + 1;
      }
    return r;
  }
};

} // namespace

TEST_F(Ascenseur, ThumbOfTheTextPages) {
  struct Cas {
    double position, total, fraction;
    int longueur, alafin, k;
    const char *lignes;
  };
  for (const Cas &c : {
           // About pages on the first view: at the track's top (32, drawn 48
           // down the work surface), the pieces end to end over its length,
           // the rows short of a whole middle piece filled with its top rows.
           Cas{256, 1024, 0.25, 100, 0, ASCENSEURAPROPOS, "4:80-111 5:112-147 6:148-179 "},
           // Half-way between the first view and the end: half of the 384 - 100
           // rows the thumb travels.
           Cas{640, 1024, 0.25, 100, 0, ASCENSEURAPROPOS, "4:222-253 5:254-289 6:290-321 "},
           // Manual at the end with the shortest thumb: drawn as its two end
           // pieces, ending at the track's end (32 + 320, 48 down).
           Cas{10, 1024, 0.5, 7, 1, ASCENSEURMANUEL, "4:336-367 6:368-399 "},
           // No known total: shown at the top.
           Cas{10, 0, 0.0, 7, 0, ASCENSEURAPROPOS, "4:80-111 6:112-143 "},
       }) {
    SDL_Surface *s = toile();
    ascenseurafficher(s, &morceaux[3], &morceaux[4], &morceaux[5], c.position, c.total, c.longueur, c.fraction, 640,
                      480, 32, 32, c.alafin, 0, 0, c.k);
    EXPECT_EQ(colonne(s, 0, 479), c.lignes);
    SDL_FreeSurface(s);
  }
}

TEST_F(Ascenseur, TrackAndThumbOfTheTimePages) {
  struct Cas {
    int premiere;
    float decalage;
  };
  // Track 480 - 96 = 384, thumb 48: first row 1 at the top, 30 (of 40 rows,
  // 10 a page) and beyond at the bottom, others first x 384 / 64.
  for (const Cas &c : {Cas{1, 0}, Cas{9, 54}, Cas{29, 174}, Cas{30, 336}, Cas{35, 336}}) {
    SDL_Surface *s = toile();
    float decalage = -1, longueur = -1;
    ascenseurpageafficher(s, &morceaux[0], &morceaux[1], &morceaux[2], &morceaux[3], &morceaux[4], &morceaux[5],
                          &decalage, &longueur, 640, 480, 32, 32, 0, 0, 40, 10, c.premiere);
    EXPECT_EQ(longueur, 48);
    EXPECT_EQ(decalage, c.decalage) << c.premiere;
    // The thumb from 32 + offset, drawn as its two end pieces (64 rows), so
    // at most 384 - 64 down: it ends at the track's end, never past it.
    const int haut = 32 + std::min(static_cast<int>(c.decalage), 320);
    EXPECT_EQ(colonne(s, haut, haut + 63), "4:" + std::to_string(haut) + "-" + std::to_string(haut + 31) + " 6:" +
                                               std::to_string(haut + 32) + "-" + std::to_string(haut + 63) + " ")
        << c.premiere;
    SDL_FreeSurface(s);
  }
  // The track alone (thumb drawn elsewhere): top piece at 32, middle pieces
  // with no gap, bottom piece at 383.
  SDL_Surface *s = toile();
  float decalage, longueur;
  ascenseurpageafficher(s, &morceaux[0], &morceaux[1], &morceaux[2], nullptr, nullptr, nullptr, &decalage, &longueur,
                        640, 480, 32, 32, 0, 0, 40, 10, 1);
  EXPECT_EQ(colonne(s, 0, 479), "1:32-63 2:64-382 3:383-414 ");
  SDL_FreeSurface(s);
}

TEST_F(Bandeau, OptionEntryShowsItsPictureAndHelpLine) {
  cellule *messages = nullptr;
  for (const char *t : {"Titre", "Aide langue", "Aide son", "-", "Aide retour", "Aide abandon"})
    messages = listeajouter(messages, cellulecreer(strdup(t)));
  // The option pack: three 10 x 10 pictures of colours 1, 2, 3.
  SDL_Surface *f = SDL_CreateRGBSurface(0, 32, 16, 32, 0xFF0000, 0xFF00, 0xFF, 0);
  pixelmap *pack = nullptr;
  for (int k = 0; k < 3; ++k) {
    SDL_Rect r{static_cast<Sint16>(10 * k), 0, 10, 10};
    SDL_FillRect(f, &r, static_cast<Uint32>(k + 1));
    pack = pixelmapajouter(pack, pixelmapcreer(0, f, 10 * k, 0, 1, -1));
  }
  sprite icone{};
  icone.surface = f;
  icone.x = 500;
  icone.y = 200;
  icone.largeur = icone.hauteur = 10;
  struct Cas {
    int k, valeur, ytexte;
    bool image;
  };
  // Rows of 90 from the top t = 70: y = t + k x h + 40 + 90 (k - 1), h = 20.
  for (const Cas &c : {Cas{1, 2, 130, true}, Cas{2, 1, 240, true}, Cas{3, 0, 350, false}, Cas{4, 0, 460, false}}) {
    SCOPED_TRACE(c.k);
    SDL_Surface *s = SDL_CreateRGBSurface(0, 640, 512, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    pixelmap *curseur = pack;
    int index = 0;
    p->couleur = 0xFFFFFF;
    optionafficher(s, p, messages, c.k, &icone, &curseur, &index, c.valeur, 20, 70, 100, 50, 0, 0);
    if (c.image) {
      EXPECT_EQ(index, c.valeur);
      EXPECT_EQ(icone.sourcex, 10 * c.valeur);
      EXPECT_EQ(outils::pixel(s, 405, 155), static_cast<uint32_t>(c.valeur + 1));
      EXPECT_EQ(icone.x, 500.f) << "the sprite keeps its place";
    } else {
      EXPECT_EQ(outils::pixel(s, 405, 155), 0u);
    }
    // The help line: white text starting at x 10 near y.
    int haut = -1;
    for (int y = 0; y < 512 && haut < 0; ++y)
      for (int x = 0; x < 200; ++x)
        if (outils::pixel(s, x, y) > 0x808080) {
          haut = y;
          break;
        }
    EXPECT_GE(haut, c.ytexte);
    EXPECT_LE(haut, c.ytexte + 6);
    SDL_FreeSurface(s);
  }
  pixelmapsliberer(pack);
  listeliberer(messages);
}

// The play frame skips its clear only when the bands and the viewport's cells
// leave nothing of the back buffer showing.
TEST_F(Logiciel, DecorCoversTheViewportOnlyWithEveryCellDrawn) {
  const int vh = 480 - 96;
  SDL_Surface *f = outils::feuille(0, 3, 40, 40);
  pixelmap *blocs = outils::pack(f, 3, 40, false);
  decor *g = outils::grille(40, 30, 3);
  struct Cas {
    const char *quoi;
    int c, r, dx, dy, objetl;
    bool trou; // one visible cell's tile lies beyond the pack
    bool attendu;
  } cas[] = {
      {"inside the grid", 1, 1, 0, 0, 40, false, true},
      {"scrolled by a few pixels", 3, 2, 12, 9, 40, false, true},
      {"at the grid's right edge", 30, 1, 0, 0, 40, false, false},
      {"at the grid's bottom edge", 1, 22, 0, 0, 40, false, false},
      {"left of the first column", 1, 1, -5, 0, 40, false, false},
      {"objects of another size", 1, 1, 0, 0, 32, false, false},
      {"a tile with no picture", 1, 1, 0, 0, 40, true, false},
  };
  for (const Cas &k : cas) {
    if (k.trou) decorecrire(g, k.c + 2, k.r + 2, 50, 0, 0, 0, DECOR_TUILE);
    EXPECT_EQ(decorcouvre(decorcellule(g, k.c, k.r), blocs, blocs, 40, 40, k.objetl, 40, vh, k.dx, k.dy), k.attendu)
        << k.quoi;
    if (k.trou) decorecrire(g, k.c + 2, k.r + 2, 1, 0, 0, 0, DECOR_TUILE);
  }
  decorliberer(g);
  pixelmapsliberer(blocs);
}
