// The play screen in a real OpenGL window: the textured decor draw against
// its software twin, the bands with their indicators and the word panel, the
// darkness, and whole frames of real levels from the built data, compared
// with the software capture and written to build-*/screens/ for review.
#include "affichage.h"
#include "bandeaux.h"
#include "capturejeu.h"
#include "ecranjeu.h"
#include "logique.h"
#include "messages.h"
#include "niveaux.h"
#include "outils.h"
#include "pixelmaps.h"
#include "terrain.h"

#include <GL/gl.h>
#include <SDL/SDL_ttf.h>
#include "glecran.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// One window for the whole program: SDL cannot be brought up again cleanly
// after SDL_Quit in the same process.
struct Affichage : ::testing::Environment {
  static SDL_Surface *ecran;
  void SetUp() override {
    // The third argument 0 keeps any SDL_VIDEODRIVER value already in the environment, so the
    // default applies only when none is set.
    setenv("SDL_VIDEODRIVER", "x11", 0); // never a text-mode fallback
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ecran = ecranouvrir(0);
    ASSERT_NE(ecran, nullptr) << SDL_GetError();
    ASSERT_EQ(TTF_Init(), 0);
    // Every test reads the window back as 640 x 480 pixels, indexing them as y * 640 + x with row
    // 0 at the top, so the game state is told the same size.
    etatjeu.ecranlargeur = 640;
    etatjeu.ecranhauteur = 480;
  }
  void TearDown() override {
    // TTF is shut down before SDL, the reverse of the start-up order in SetUp.
    TTF_Quit();
    SDL_Quit();
  }
};
SDL_Surface *Affichage::ecran = nullptr;
::testing::Environment *const affichage = ::testing::AddGlobalTestEnvironment(new Affichage);

// Base fixture. Every test starts on the one shared window, with its colour buffer cleared to
// black.
struct EcranJeu : ::testing::Test {
  SDL_Surface *ecran = Affichage::ecran;
  void SetUp() override {
    // A black clear makes any pixel a draw leaves untouched read back as 0, which several checks
    // below expect.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  static std::vector<uint32_t> lire() { return ecranlire(); }
};

} // namespace

// ---------------------------------------------------------------- decor

TEST_F(EcranJeu, TexturedDecorDrawMatchesItsSoftwareTwin) {
  // Cell size in pixels, used for both the tile sheets and the cell width and height passed to the
  // draws.
  constexpr int T = 48;
  decor *g = outils::grille(20, 12, 5);
  decorecrire(g, 3, 2, 0, 2, 0, 0, DECOR_OBJET);
  decorecrire(g, 9, 6, 0, 5, 0, 0, DECOR_OBJET);
  // Each sheet is packed twice: with the last argument true for the GL draw, and from kept
  // surfaces with false for the software draw.
  pixelmap *blocst = outils::pack(outils::feuille(1, 5, T, T), 5, T, true);
  pixelmap *objetst = outils::pack(outils::feuille(2, 6, T, T), 6, T, true);
  SDL_Surface *fb = outils::feuille(1, 5, T, T), *fo = outils::feuille(2, 6, T, T);
  pixelmap *blocss = outils::pack(fb, 5, T, false), *objetss = outils::pack(fo, 6, T, false);
  // Each case is a cell (column, row) and a pixel offset. The offsets cover zero, both signs on
  // each axis, and 47, one pixel short of a whole cell.
  for (auto [c, r, dx, dy] : {std::array{1, 1, 0, 0}, {2, 2, 13, 29}, {3, 1, -9, 0}, {4, 3, 0, -40}, {1, 1, 47, 1}}) {
    SCOPED_TRACE(testing::Message() << c << "," << r << " " << dx << "," << dy);
    glClear(GL_COLOR_BUFFER_BIT);
    bonus *gl = nullptr, *logiciel = nullptr;
    // The GL path draws one cell into the window and gathers its bonuses into gl. The software
    // call below does the same into a surface and into logiciel.
    decorafficher(decorcellule(g, c, r), blocst, objetst, T, T, 256, 64, T, T, 512, 64, 384, dx, dy, 1, &gl);
    const auto p = lire();
    // The surface has the window's size and an RGB layout with no alpha mask, so its pixels can be
    // compared word for word with the window read-back.
    SDL_Surface *s = SDL_CreateRGBSurface(0, 640, 480, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    decorsurfaceafficher(s, decorcellule(g, c, r), blocss, objetss, T, T, T, T, 384, dx, dy, &logiciel);
    EXPECT_EQ(p, outils::pixels(s));
    // Both paths must gather the same number of bonus entries from the cell.
    EXPECT_EQ(listecompter(gl), listecompter(logiciel));
    SDL_FreeSurface(s);
    // Each pass builds new lists, so they are freed inside the loop.
    listeliberer(gl);
    listeliberer(logiciel);
  }
  pixelmapsliberer(blocst);
  pixelmapsliberer(objetst);
  pixelmapsliberer(blocss);
  pixelmapsliberer(objetss);
  decorliberer(g);
}

// ---------------------------------------------------------------- bands

namespace {

// Band picture whose pixel (x, y) is 0x80 + y / 256, y % 256, x % 256.
uint32_t bande(int x, int y) { return static_cast<uint32_t>((0x80 | y >> 8) << 16 | (y & 0xFF) << 8 | (x & 0xFF)); }

// Fixture for the HUD bands. The band texture is 1024 x 512 and made with bande(), so every read
// pixel names the texel it came from: bande(300, 85) is 0x80552C (0x80, row 0x55, column 300 &
// 0xFF = 0x2C).
struct Bandes : EcranJeu {
  uint32_t texture = 0;
  pack ind, gain, perte, plc, lettres, mini;
  indicateurs h;
  void SetUp() override {
    EcranJeu::SetUp();
    // The surface has an alpha mask, and each pixel is written with alpha 0xFF so the band is
    // opaque.
    SDL_Surface *s = SDL_CreateRGBSurface(0, 1024, 512, 32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000);
    for (int y = 0; y < 512; ++y)
      for (int x = 0; x < 1024; ++x) pixelecrire(s, x, y, 0xFF000000 | bande(x, y));
    // Only the GL texture is kept; the surface is freed once uploaded.
    texture = glimagecharger(s);
    SDL_FreeSurface(s);
    // Test sheets: indicators 1, gain 2, loss 4, digits 3 (11 records of 16 x 24), letters 0 (28
    // of 32 x 32), small letters 5. These are the sheet numbers outils::couleur takes below.
    ind = {outils::pack(outils::feuille(1, 12, 40, 40), 12, 40, true), {40, 40, 512, 64}};
    gain = {outils::pack(outils::feuille(2, 12, 40, 40), 12, 40, true), {40, 40, 512, 64}};
    perte = {outils::pack(outils::feuille(4, 12, 40, 40), 12, 40, true), {40, 40, 512, 64}};
    plc = {outils::pack(outils::feuille(3, 11, 16, 24), 11, 16, true), {16, 24, 256, 32}};
    lettres = {outils::pack(outils::feuille(0, 28, 32, 32), 28, 32, true), {32, 32, 1024, 32}};
    mini = {outils::pack(outils::feuille(5, 28, 16, 16), 28, 16, true), {16, 16, 512, 16}};
    ASSERT_TRUE(hudcreer(nullptr, &h, ind, gain, perte, plc, 2, 3, 1, 305, 125));
  }
  void TearDown() override {
    spritesliberer(h.liste);
    glDeleteTextures(1, &texture);
    for (pack *p : {&ind, &gain, &perte, &plc, &lettres, &mini}) pixelmapsliberer(p->liste);
  }
};

} // namespace

TEST_F(Bandes, TopBandStripsAndIndicators) {
  glClear(GL_COLOR_BUFFER_BIT);
  pixelmap *curseur = nullptr;
  int index = 0;
  // Lives 3, keys 1, score 305, time 125 seconds. The bands should show these as 3, 1, 0 3 0 5 and
  // 0 2 : 0 5.
  const indicateursvaleurs v{3, 1, 305, 125, 0, 1, 0, 1};
  indicateursafficher(texture, 1024, 512, &curseur, &index, plc.liste, &h, &v, 512, 64, 256, 32);
  const auto p = lire();
  auto at = [&](int x, int y) { return p[static_cast<size_t>(y) * 640 + x]; };
  // Top band: rows 80-127 of the band picture.
  EXPECT_EQ(at(300, 5), bande(300, 85));
  // Screen row 47 samples band row 127, which is 80 + 47: the top band is a 48-row copy of band
  // rows 80 to 127.
  EXPECT_EQ(at(639, 47), bande(639, 127));
  // Right strip: column 50 on; left strip the same column, stretched.
  EXPECT_EQ(at(635, 100), bande(53, 52));
  // Left strip rows 48 + j sample band row (j + 0.5) * 512 / 612, computed in double and
  // truncated. For j = 100 that is 51456 / 612 = 84.08, so row 84; for j = 383 it is row 320.
  for (int j : {0, 100, 383}) EXPECT_EQ(at(3, 48 + j), bande(53, static_cast<int>((j + 0.5) * 512 / 612))) << j;
  // Screen (320, 240) must still hold the black clear.
  EXPECT_EQ(at(320, 240), 0u) << "the play field is left alone";
  // Icons: character 2 (record 6), the key pleased (the keys mark is set),
  // the score and time icons at rest.
  EXPECT_EQ(at(7, 0), outils::couleur(1, 5, 0, 0));
  EXPECT_EQ(at(7 + 39, 39), outils::couleur(1, 5, 39, 39));
  // The key icon comes from the gain sheet (2), which is the pleased state. The score and time
  // icons, at x 311 and 505, come from the plain sheet 1.
  EXPECT_EQ(at(159, 0), outils::couleur(2, 2, 0, 0));
  EXPECT_EQ(at(311, 0), outils::couleur(1, 0, 0, 0));
  EXPECT_EQ(at(505, 0), outils::couleur(1, 1, 0, 0));
  // Digits: lives 3, keys 1, score 0 3 0 5, time 0 2 : 0 5, all at y 14.
  struct Chiffre {
    int x, enregistrement;
  };
  // Digits are 16 pixels apart. Record 10 is the separator between minutes and seconds, and the
  // score's four digits start at x 361.
  for (const Chiffre &c : {Chiffre{57, 3},
                           {209, 1},
                           {361, 0},
                           {377, 3},
                           {393, 0},
                           {409, 5},
                           {555, 0},
                           {571, 2},
                           {587, 10},
                           {603, 0},
                           {619, 5}}) {
    // The first and last pixel of each 16 x 24 digit must come from the right record.
    EXPECT_EQ(at(c.x, 14), outils::couleur(3, c.enregistrement, 0, 0)) << c.x;
    EXPECT_EQ(at(c.x + 15, 14 + 23), outils::couleur(3, c.enregistrement, 15, 23)) << c.x;
  }
  EXPECT_EQ(index, 3);
  // The last time digit covers x 619 to 634, so x 636 shows band row 94, which is 80 + 14.
  EXPECT_EQ(at(636, 14), bande(636, 94)) << "the time ends 5 pixels before the edge";
  // The indicator draw must leave blending switched off.
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
}

TEST_F(Bandes, BottomBandAndWordPanel) {
  glClear(GL_COLOR_BUFFER_BIT);
  // Target word "BREAK", letters collected "BR", with the flag at 1.
  panneauafficher(texture, 1024, 512, lettres.liste, 32, 32, 1024, 32, mini.liste, 16, 16, 512, 16, "BREAK", "BR", 1);
  auto p = lire();
  auto at = [&](int x, int y) { return p[static_cast<size_t>(y) * 640 + x]; };
  // Screen row 470 samples band row 318 and row 432 samples row 280, so the bottom band starts at
  // screen row 432 from band row 280.
  EXPECT_EQ(at(5, 470), bande(5, 318));
  EXPECT_EQ(at(100, 432), bande(100, 280));
  // Collected word from x 190 at y 442: B, R, the next place, two empty places.
  int k = 0;
  // Cell numbers count from 1, so B = 2 and R = 18. Cell 28 is the next place and 27 an empty
  // place; each is drawn from record cell - 1.
  for (int cellule : {2, 18, 28, 27, 27}) {
    EXPECT_EQ(at(190 + 32 * k, 442), outils::couleur(0, cellule - 1, 0, 0)) << k;
    EXPECT_EQ(at(190 + 32 * k + 31, 442 + 31), outils::couleur(0, cellule - 1, 31, 31)) << k;
    ++k;
  }
  // The whole target word small from x 370 at y 448.
  k = 0;
  // Small letters are 16 pixels apart, each drawn from record *c - 'A'.
  for (const char *c = "BREAK"; *c != '\0'; ++c, ++k)
    EXPECT_EQ(at(370 + 16 * k, 448), outils::couleur(5, *c - 'A', 0, 0)) << *c;
  // These pixels lie just left of the collected word and just right of the five small letters (370
  // + 5 * 16 = 450), so both show the band. Rows 442 and 448 map to band rows 290 and 296, again
  // 152 rows up.
  EXPECT_EQ(at(189, 442), bande(189, 290));
  EXPECT_EQ(at(450, 448), bande(450, 296));
  // Letters added in front: the empty places come first, the next place last.
  glClear(GL_COLOR_BUFFER_BIT);
  // The same target with "AK" and the flag at 0. Now the collected letters come last, in the
  // fourth and fifth places.
  panneauafficher(texture, 1024, 512, lettres.liste, 32, 32, 1024, 32, mini.liste, 16, 16, 512, 16, "BREAK", "AK", 0);
  p = lire();
  k = 0;
  for (int cellule : {27, 27, 28, 1, 11}) EXPECT_EQ(at(190 + 32 * k++, 442), outils::couleur(0, cellule - 1, 0, 0));
}

// ---------------------------------------------------------------- darkness

TEST_F(EcranJeu, DarknessLeavesARoundedWindowRoundThePlayer) {
  // A uniform dark picture; the screen cleared white beforehand.
  SDL_Surface *n = SDL_CreateRGBSurface(0, 1024, 512, 32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000);
  // The opaque dark colour is read back later as 0x202040. The read-back words carry no alpha
  // byte, which is also why the white clear reads as 0xFFFFFF.
  SDL_FillRect(n, nullptr, 0xFF202040);
  // Only the night texture and its size are set in the scene. The packs give only the player and
  // block metrics that place the window.
  scenejeu sc;
  sc.nuit = glimagecharger(n);
  sc.nuitl = 1024;
  sc.nuith = 512;
  SDL_FreeSurface(n);
  packsjeu pk;
  // The player sprite is 48 x 64. In the first case it sits at (248, 176), and the clear window is
  // that box grown by r on every side: (248 - 20, 176 - 20) with size 48 + 40 by 64 + 40 gives
  // (228, 156), 88 x 104.
  pk.joueur.m = {48, 64, 512, 512};
  pk.blocs.m = {48, 48, 256, 256};
  struct Cas {
    int ecranx, ecrany, rayon;
    std::vector<std::pair<int, int>> clairs, sombres;
  };
  // Player sprite at (ecranx + 8, ecrany + 48 - 16), 48 x 64.
  for (const Cas &c : {
           // Window (228, 156) 88 x 104 with r = 20.
           Cas{240,
               144,
               20,
               {{270, 200}, {247, 156}, {228, 165}, {315, 200}, {300, 259}, {100, 20}, {3, 200}, {100, 460}},
               {{227, 200},
                {316, 200},
                {270, 155},
                {270, 260},
                {228, 156},
                {246, 156},
                {315, 259},
                {8, 48},
                {631, 431}}},
           // r grows: the window widens.
           Cas{240, 144, 30, {{218, 200}, {325, 200}, {270, 146}}, {{217, 200}, {326, 200}}},
           // Near the top: the corners stay inside the viewport.
           Cas{0, 0, 20, {{10, 20}, {30, 20}, {8, 48}, {20, 60}}, {{100, 60}, {8, 120}}},
       }) {
    SCOPED_TRACE(testing::Message() << c.ecranx << "," << c.ecrany << " r " << c.rayon);
    // Clearing to white makes any pixel the darkness does not cover read 0xFFFFFF.
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // The window follows the view position kept in the game state.
    etatjeu.ecranx = c.ecranx;
    etatjeu.ecrany = c.ecrany;
    obscuriteafficher(&sc, &pk, c.rayon);
    const auto p = lire();
    for (auto [x, y] : c.clairs) EXPECT_EQ(p[y * 640 + x], 0xFFFFFFu) << x << "," << y;
    for (auto [x, y] : c.sombres) EXPECT_EQ(p[y * 640 + x], 0x202040u) << x << "," << y;
  }
  // The darkness draw must leave the scissor test switched off.
  EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
  scenetexturesliberer(&sc);
  // Freeing the scene's textures resets the night texture handle to 0.
  EXPECT_EQ(sc.nuit, 0u);
}

// ---------------------------------------------------------------- real levels

namespace {

// One level of the built data, set up as the level cycle does, drawn as the
// play loop draws it.
struct Niveau {
  // ancien is the working directory before preparer and is restored by the destructor. temporaire
  // is the scratch file passed to pixelmapscharger.
  std::string ancien, temporaire;
  packsjeu pk;
  pack fonds;
  pixelmap *fondcurseur = nullptr;
  int fondindex = 1;
  police *p = nullptr;
  cellule *textes = nullptr;
  niveauinfo info{};
  // Word buffers for the target, the current word and the previous word. They start zeroed, that
  // is empty, and j points at all three.
  char cible[MOTTAILLE] = {}, mot[MOTTAILLE] = {}, motprecedent[MOTTAILLE] = {};
  jeuniveau j;
  scenejeu sc;
  pack missiles, explosion, elephants;

  // Loads one sheet into pj. When m is given, the sheet's metrics are also copied into that
  // game-state field.
  void charger(pack &pj, packmetrique *m, const std::string &chemin, int cle, int mode = 0) {
    pixelmapscharger(mode, chemin.c_str(), temporaire.c_str(), cle, &pj.liste, &pj.m.cellulelargeur,
                     &pj.m.cellulehauteur, &pj.m.feuillelargeur, &pj.m.feuillehauteur);
    ASSERT_NE(pj.liste, nullptr) << chemin;
    if (m != nullptr) *m = pj.m;
  }

  // False (test skipped) when the data lacks this level's decor.
  bool preparer(SDL_Surface *ecran, int n, int caractere) {
    // The directory is saved before the chdir below so the destructor can return to it.
    char tampon[4096];
    if (getcwd(tampon, sizeof tampon) == nullptr) return false;
    ancien = tampon;
    temporaire = ancien + "/fichier.lpm"; // our own temporary files, not the data's
    // Levels are numbered from 1, and niveaux is indexed from 0.
    niveaupreparer(niveaux[n - 1], &info, cible);
    const std::string donnees = std::getenv("VERBOLIX_DATA_DIR");
    struct stat st;
    // The decor is checked before any chdir or loading, so a missing level returns false with
    // nothing loaded.
    if (stat((donnees + "/decors/" + info.decor).c_str(), &st) != 0) return false;
    // All paths below are relative to the data directory.
    if (chdir(donnees.c_str()) != 0) return false;

    charger(pk.blocs, &etatjeu.blocs, std::string("blocs/") + info.blocs, -1);
    charger(pk.objets, &etatjeu.objets, std::string("blocs/") + info.objets, -1);
    charger(pk.ennemis, &etatjeu.ennemis, std::string("blocs/") + info.ennemis, 0);
    charger(pk.joueur, &etatjeu.joueur, "blocs/vblx_joueur.lpm", 0);
    charger(pk.lettres, &etatjeu.lettres, "blocs/vblx_lettres.lpm", -1);
    charger(pk.lettresmini, nullptr, "blocs/vblx_lettres_mini.lpm", -1);
    charger(pk.indicateur, &etatjeu.indicateur, "blocs/vblx_indicateur.lpm", 0);
    charger(pk.gain, nullptr, "blocs/vblx_indicateurs_gain.lpm", 0);
    charger(pk.perte, nullptr, "blocs/vblx_indicateurs_perte.lpm", 0);
    charger(pk.anim, &etatjeu.anim, "blocs/vblx_indicateurs_anim.lpm", 0);
    charger(pk.plc, &etatjeu.plc, "blocs/vblx_plc.lpm", 0);
    charger(missiles, &etatjeu.missiles, "blocs/vblx_missiles.lpm", 0);
    charger(explosion, &etatjeu.explosion, "blocs/vblx_explosion.lpm", 0);
    charger(elephants, &etatjeu.elephants, "blocs/vblx_elephants.lpm", 0);
    // The backgrounds are the only sheet loaded with mode 1. The cursor below starts at the head
    // of their list.
    charger(fonds, nullptr, "blocs/vblx_640x480.lpm", -1, 1);
    fondcurseur = fonds.liste;
    p = OpenDiskFont(&tablepolices[3]);
    textes = messagescharger("texte/mots.msg", 1);
    // When the message file yields nothing, eight level titles are built here so the bands still
    // have text.
    if (textes == nullptr)
      for (const char *t : {"Garden", "Sunny path", "Maze", "Orchard", "Castle", "Towers", "Ice cave", "Factory"})
        textes = listeajouter(textes, cellulecreer(strdup(t)));

    int a, b;
    // The enemy sheet height minus the block height is passed along, so enemies taller than a
    // block can be placed from the block grid.
    decorcharger(("decors/" + std::string(info.decor)).c_str(), pk.ennemis.liste, pk.ennemis.m.cellulelargeur,
                 pk.ennemis.m.cellulehauteur, pk.ennemis.m.feuillelargeur, pk.ennemis.m.feuillehauteur,
                 pk.ennemis.m.cellulehauteur - pk.blocs.m.cellulehauteur, &j.grille, &a, &b, &j.ennemis, 1);
    // A decor that fails to load counts as a skipped level, like a missing one.
    if (j.grille == nullptr) return false;
    j.ennemis = ennemistrier(j.ennemis);
    pk.explosion = explosion;
    pk.missiles = missiles;
    pk.elephants = elephants;
    j.packennemis = pk.ennemis.liste;
    j.packobjets = pk.objets.liste;
    j.packmissiles = missiles.liste;
    j.packexplosion = explosion.liste;
    j.packelephants = elephants.liste;
    j.packjoueur = pk.joueur.liste;
    j.packanim = pk.anim.liste;
    j.motcible = cible;
    j.mot = mot;
    j.motprecedent = motprecedent;
    // f = 16 * caractere - 15 picks the character's first frame, and the four frames are 4 apart.
    // Character 5 gives 65, 69, 73, 77.
    const int f = 16 * caractere - 15;
    for (int k = 0; k < 4; ++k) etatjeu.imagejoueur[k] = f + 4 * k;
    // Fixed lives, keys and score so the bands have digits to draw.
    etatjeu.vies = 4;
    etatjeu.cles = 1;
    etatjeu.score = 120;

    // Order matters here: scenesprites fills sc.joueur, which is copied into j on the next line.
    scenebandeaux(&sc, ecran, textes, p, n, &fondcurseur, &fondindex, fonds.m.cellulelargeur, fonds.m.cellulehauteur);
    niveaujeupreparer(j, info.colonne, info.ligne);
    scenesprites(&sc, ecran, &pk, caractere, f);
    j.spritejoueur = sc.joueur;
    return true;
  }

  // Holds a direction for a number of logic steps.
  void marcher(int32_t etatjeu_t::*direction, int pas) {
    // The direction field is chosen through a pointer to member. It is set to 1 for the steps,
    // then back to 0 so later logic steps do not keep moving.
    etatjeu.*direction = 1;
    for (int k = 0; k < pas; ++k) logiquepas(j);
    etatjeu.*direction = 0;
  }

  void dessiner() {
    glClear(GL_COLOR_BUFFER_BIT);
    // The frame description is built from the level state and the words, then drawn as the play
    // loop draws it.
    imagejeu im = imagejeude(j, cible, mot);
    frameafficher(&sc, &pk, &im);
  }

  // Rebuilds the same frame in software from the same state, with the band cursor and index shared
  // with the live scene.
  SDL_Surface *capturer(SDL_Surface *ecran, int n) {
    return ecranjeucapturer(ecran, textes, p, n, cible, mot, etatjeu.imagecourante, etatjeu.vies, etatjeu.cles,
                            etatjeu.score, etatjeu.temps, pk, j.premiere, etatjeu.decalagex, etatjeu.decalagey,
                            etatjeu.ennemidevant, etatjeu.visible, j.ennemis, j.missiles, j.explosions,
                            etatjeu.obscuriterayon, &fondcurseur, &fondindex);
  }

  // Scene and level are freed before the sheets they point into. Each list pointer is replaced
  // with the return value of pixelmapsliberer.
  ~Niveau() {
    scenefermer(&sc);
    scenetexturesliberer(&sc);
    jeuliberer(j);
    for (pack *q : {&pk.blocs, &pk.objets, &pk.ennemis, &pk.joueur, &pk.lettres, &pk.lettresmini, &pk.indicateur,
                       &pk.gain, &pk.perte, &pk.anim, &pk.plc, &missiles, &explosion, &elephants, &fonds})
      q->liste = pixelmapsliberer(q->liste);
    policefermer(p);
    listeliberer(textes);
    // The chdir back runs only if preparer got as far as saving the directory.
    if (!ancien.empty() && chdir(ancien.c_str()) != 0) ADD_FAILURE() << "cannot go back to " << ancien;
  }
};

std::string ecrans() {
  const std::string d = std::string(std::getenv("VERBOLIX_BINARY_DIR")) + "/screens";
  // The result of mkdir is ignored, so a directory that already exists is reused.
  mkdir(d.c_str(), 0755);
  return d;
}

// Pixels whose channels differ by more than 2 between two pictures.
int differences(const std::vector<uint32_t> &a, const std::vector<uint32_t> &b) {
  int n = 0;
  // Only the three low bytes are compared, so alpha is ignored. Each pixel counts once, through
  // the break, however many channels differ by more than 2.
  for (size_t i = 0; i < a.size(); ++i)
    for (int d = 0; d < 24; d += 8)
      if (std::abs(static_cast<int>(a[i] >> d & 0xFF) - static_cast<int>(b[i] >> d & 0xFF)) > 2) {
        ++n;
        break;
      }
  return n;
}

} // namespace

TEST_F(EcranJeu, RealLevelsLiveFrameAndCaptureAgree) {
  struct Cas {
    int niveau, caractere;
    const char *nom;
    int droite, bas; // logic steps walked before the picture
    int obscurite;   // darkness seconds left (0: none)
  };
  // Level 1 appears twice, once plain and once in darkness with another character after a walk.
  // Levels 7 and 8 are drawn after walks of their own.
  for (const Cas &c : {Cas{1, 1, "niveau1", 0, 0, 0}, Cas{1, 6, "niveau1_nuit", 150, 60, 4},
                       Cas{7, 5, "niveau7", 40, 0, 0}, Cas{8, 2, "niveau8", 200, 120, 0}}) {
    SCOPED_TRACE(c.nom);
    Niveau n;
    // A level missing from the data is reported and skipped, not failed.
    if (!n.preparer(ecran, c.niveau, c.caractere)) {
      std::printf("level %d is not in the built data yet: %s skipped\n", c.niveau, c.nom);
      continue;
    }
    if (c.droite > 0) n.marcher(&etatjeu_t::droite, c.droite);
    if (c.bas > 0) n.marcher(&etatjeu_t::bas, c.bas);
    etatjeu.obscurite = c.obscurite;
    // With no darkness the radius is 20. With darkness it grows as the seconds left fall: 4
    // seconds left gives 20 + 6 = 26.
    etatjeu.obscuriterayon = 20 + (c.obscurite > 0 ? 10 - c.obscurite : 0);
    n.dessiner();
    const auto live = lire();
    SDL_Surface *s = n.capturer(ecran, c.niveau);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 640);
    EXPECT_EQ(s->h, 480);
    const auto capture = outils::pixels(s);
    SDL_FreeSurface(s);
    const std::string d = ecrans();
    // Both the live frame and the capture are written out for review before they are compared.
    EXPECT_TRUE(outils::pngecrire(d + "/" + c.nom + ".png", 640, 480, live));
    EXPECT_TRUE(outils::pngecrire(d + "/" + c.nom + "_capture.png", 640, 480, capture));
    EXPECT_EQ(differences(live, capture), 0);
    // Something of every part is on the screen: not a blank band or field.
    int noirs = 0;
    // Fewer than a tenth of the pixels may be pure black.
    for (uint32_t v : live) noirs += v == 0;
    EXPECT_LT(noirs, 640 * 480 / 10);

    // The score goes up: the pop-up shows at the player's top-right corner
    // and the score icon turns pleased; nothing else changes.
    popupdemarrer(n.pk.anim.liste, etatjeu.score - 10, etatjeu.vies, etatjeu.cles);
    n.dessiner();
    const auto pop = lire();
    EXPECT_TRUE(outils::pngecrire(d + "/" + c.nom + "_popup.png", 640, 480, pop));
    float px, py;
    joueurposition(&n.pk, &px, &py);
    // The pop-up box starts 10 pixels left of the player sprite's right edge and 10 pixels above
    // its top. It has the size of one anim cell.
    const int ax = static_cast<int>(px) + n.pk.joueur.m.cellulelargeur - 10, ay = static_cast<int>(py) - 10;
    const int al = n.pk.anim.m.cellulelargeur, ah = n.pk.anim.m.cellulehauteur;
    // The score icon's x comes from the same HUD plan the bands use. The icon occupies the top
    // rows, one indicator cell high.
    const int sx = hudplanifier(n.pk.indicateur.m.cellulelargeur, n.pk.plc.m.cellulelargeur, 0).scorex;
    int ailleurs = 0, dansanim = 0, dansicone = 0;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) {
        // Each changed pixel is counted once, as inside the pop-up box, inside the score icon, or
        // elsewhere.
        if (pop[y * 640 + x] == live[y * 640 + x]) continue;
        if (x >= ax && x < ax + al && y >= ay && y < ay + ah)
          ++dansanim;
        else if (x >= sx && x < sx + n.pk.indicateur.m.cellulelargeur && y < n.pk.indicateur.m.cellulehauteur)
          ++dansicone;
        else
          ++ailleurs;
      }
    EXPECT_GT(dansanim, 20);
    EXPECT_GT(dansicone, 20);
    EXPECT_EQ(ailleurs, 0);
  }
}

// ---------------------------------------------------------------- frame order

TEST_F(EcranJeu, FrameDrawsThePlayerBehindAnEnemyInFrontAndBlinks) {
  constexpr int T = 48;
  packsjeu pk;
  pk.blocs = {outils::pack(outils::feuille(1, 5, T, T), 5, T, true), {T, T, 256, 64}};
  pk.objets = {outils::pack(outils::feuille(2, 6, T, T), 6, T, true), {T, T, 512, 64}};
  // The player sheet is 6, with two 48 x 64 records. The sprite uses the second one.
  pk.joueur = {outils::pack(outils::feuille(6, 2, T, 64), 2, T, true), {T, 64, 128, 64}};
  pixelmap *ennemis = outils::pack(outils::feuille(3, 1, T, 64), 1, T, true);
  pixelmap *missiles = outils::pack(outils::feuille(4, 1, T, T), 1, T, true);
  decor *g = outils::grille(20, 12, 5);
  scenejeu sc;
  sc.joueur = spritecellulecreer(nullptr, pk.joueur.liste, 1, 0, 0, 128, 64, T, 64); // record 2
  // Player at level (96, 96), the view at the grid's corner: the sprite at
  // (104, 128). An enemy half a cell to its right, a missile half out of the
  // viewport's left edge.
  etatjeu.ecranx = etatjeu.ecrany = 96;
  etatjeu.decalagex = etatjeu.decalagey = 0;
  etatjeu.obscurite = 0;
  etatjeu.popupactif = 0;
  ennemi *e = new ennemi{};
  e->texture = ennemis->texture;
  e->x = 120;
  e->y = 96;
  e->largeur = T;
  e->hauteur = 64;
  e->texturelargeur = 64;
  e->texturehauteur = 64;
  ennemi *m = new ennemi{};
  m->texture = missiles->texture;
  m->x = -20;
  m->y = 0;
  m->largeur = m->hauteur = T;
  m->texturelargeur = m->texturehauteur = 64;
  m->type = 30;
  bonus *objets = nullptr;
  struct Cas {
    int devant, visible, fin;
    uint32_t recouvrement, joueurseul; // at (140, 150) and (110, 150)
  };
  // The checks keep only the top byte of each colour, the red channel, which tells apart the
  // player sheet, the enemy sheet and the tiles.
  const uint32_t joueur = outils::couleur(6, 1, 0, 0) >> 16, ennemi_ = outils::couleur(3, 0, 0, 0) >> 16;
  const uint32_t tuile = outils::couleur(1, 0, 0, 0) >> 16;
  // Cases are enemy in front, player visible and ending. The enemy covers the overlap when in
  // front or when the player is hidden. The hidden player leaves the tile at (110, 150), and the
  // ending case shows the player even with visible at 0.
  for (const Cas &c : {Cas{1, 1, 0, ennemi_, joueur}, Cas{0, 1, 0, joueur, joueur}, Cas{0, 0, 0, ennemi_, tuile},
                       Cas{1, 0, 0, ennemi_, tuile}, Cas{0, 0, 1, joueur, joueur}}) {
    SCOPED_TRACE(testing::Message() << "front " << c.devant << " visible " << c.visible << " ending " << c.fin);
    glClear(GL_COLOR_BUFFER_BIT);
    imagejeu im;
    im.premiere = g;
    im.ennemis = &e;
    im.missiles = m;
    im.objets = &objets;
    im.ennemidevant = c.devant;
    im.joueurvisible = c.visible;
    im.fin = c.fin;
    frameafficher(&sc, &pk, &im);
    const auto p = lire();
    // Tile colours vary with the cell; compare the red channel, which tells
    // the sheet (player, enemy) or, for tiles, the tile number.
    EXPECT_EQ(p[150 * 640 + 140] >> 16, c.recouvrement);
    const uint32_t seul = p[150 * 640 + 110] >> 16;
    if (c.joueurseul == tuile)
      EXPECT_EQ(seul >> 5, tuile >> 5) << "a tile, not the player";
    else
      EXPECT_EQ(seul, c.joueurseul);
    // The missile is cut at the viewport's edge: from its source column 20.
    EXPECT_EQ(p[60 * 640 + 8], outils::couleur(4, 0, 20, 12));
    EXPECT_EQ(p[60 * 640 + 7], 0u);
  }
  // The frame draw must leave blending switched off.
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  delete e;
  delete m;
  listeliberer(objets);
  // The player sprite is freed here and the scene's pointer is cleared.
  spriteliberer(sc.joueur);
  sc.joueur = nullptr;
  decorliberer(g);
  for (pack *q : {&pk.blocs, &pk.objets, &pk.joueur}) pixelmapsliberer(q->liste);
  pixelmapsliberer(ennemis);
  pixelmapsliberer(missiles);
}
