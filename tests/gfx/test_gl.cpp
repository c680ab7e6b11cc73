// Real-window tests: a 640 x 480 OpenGL window in the X display, pixels read back.
#include "affichage.h"
#include "effets.h"
#include "pixelmaps.h"
#include "packformat.h"
#include "textures.h"

#include <GL/gl.h>
#include "glecran.h"
#include "imagepng.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Fenetre : ::testing::Test {
  static void SetUpTestSuite() {
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ASSERT_NE(ecranouvrir(0), nullptr) << SDL_GetError();
  }
  static void TearDownTestSuite() { SDL_Quit(); }
  void SetUp() override {
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  static std::vector<uint32_t> lire() { return ecranlire(); }
};

// A pattern that differs at every pixel of a 640 x 480 picture.
uint32_t motif(int x, int y) { return ((x & 255) << 16) | ((y & 255) << 8) | ((x >> 8) << 6) | ((y >> 8) << 4) | 5; }

// Opaque pixels with an alpha channel, as the packs' keyed sheets have.
SDL_Surface *surface(int w, int h, uint32_t (*couleur)(int, int)) {
  SDL_Surface *s = SDL_CreateRGBSurface(0, w, h, 32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) pixelecrire(s, x, y, 0xFF000000 | couleur(x, y));
  return s;
}

} // namespace

// Nothing is drawn with a depth or stencil test; without those buffers the
// software renderer takes its fast path for small quads.
TEST_F(Fenetre, WindowHasNoDepthOrStencilBuffer) {
  GLint profondeur = -1, pochoir = -1;
  glGetIntegerv(GL_DEPTH_BITS, &profondeur);
  glGetIntegerv(GL_STENCIL_BITS, &pochoir);
  EXPECT_EQ(profondeur, 0);
  EXPECT_EQ(pochoir, 0);
}

TEST_F(Fenetre, FullQuadCoversTheWindowExactly) {
  SDL_Surface *blanc = surface(2, 2, [](int, int) -> uint32_t { return 0xFFFFFF; });
  uint32_t t = glimagecharger(blanc);
  ASSERT_NE(t, 0u);
  uint32_t lien = 0;
  texturedessiner(t, &lien, 0, 0, 2, 2, 0, 0, 640, 480, 0);
  auto p = lire();
  int blancs = 0;
  for (uint32_t c : p) blancs += c == 0xFFFFFF;
  EXPECT_EQ(blancs, 640 * 480);
  // One row at y = 0 lies on the top edge.
  glClear(GL_COLOR_BUFFER_BIT);
  texturedessiner(t, &lien, 0, 0, 2, 2, 0, 0, 640, 1, 0);
  p = lire();
  EXPECT_EQ(p[0], 0xFFFFFFu);
  EXPECT_EQ(p[639], 0xFFFFFFu);
  EXPECT_EQ(p[640], 0u);
  glDeleteTextures(1, &t);
  SDL_FreeSurface(blanc);
}

// An error someone else left pending (as SDL 1.2 on top of SDL 2 leaves
// after a swap) does not make the next upload or a re-initialisation fail.
TEST_F(Fenetre, UploadIgnoresAnErrorLeftByOthers) {
  SDL_Surface *blanc = surface(2, 2, [](int, int) -> uint32_t { return 0xFFFFFF; });
  glEnable(0x7FFF);  // GL_INVALID_ENUM, left pending
  uint32_t t = glimagecharger(blanc);
  EXPECT_NE(t, 0u);
  glDeleteTextures(1, &t);
  glEnable(0x7FFF);
  EXPECT_EQ(gl2dinitialiser(640, 480), 1);
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  SDL_FreeSurface(blanc);
}

TEST_F(Fenetre, ImageFromPaddedTextureShowsExactly) {
  SDL_Surface *image = surface(640, 480, motif);
  const char *chemin = "motif.bmp";
  ASSERT_EQ(SDL_SaveBMP(image, chemin), 0);
  SDL_FreeSurface(image);
  int l = 0, h = 0;
  uint32_t t = glimagecharger2(chemin, &l, &h);
  std::remove(chemin);
  ASSERT_NE(t, 0u);
  EXPECT_EQ(l, 640);
  EXPECT_EQ(h, 480);
  GLint tl = 0, th = 0;
  glBindTexture(GL_TEXTURE_2D, t);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &tl);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &th);
  EXPECT_EQ(tl, 1024);
  EXPECT_EQ(th, 512);
  uint32_t lien = 0;
  texturedessiner(t, &lien, 0, 0, 1024, 512, 0, 0, 640, 480, 0);
  auto p = lire();
  int faux = 0;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) faux += p[y * 640 + x] != motif(x, y);
  EXPECT_EQ(faux, 0);
  glDeleteTextures(1, &t);
}

TEST_F(Fenetre, TextureUploadRefusesOtherSizes) {
  SDL_Surface *s = SDL_CreateRGBSurface(0, 100, 64, 32, 0xFF0000, 0xFF00, 0xFF, 0);
  testing::internal::CaptureStdout();
  EXPECT_EQ(glimagecharger(s), 0u);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Quillworks :) /  Error : [glimagecharger] la largeur de l'image n'est pas une puissance de 2. \n"
            "Quillworks :) /  Error : 100 \n");
  SDL_FreeSurface(s);
  s = SDL_CreateRGBSurface(0, 64, 48, 32, 0xFF0000, 0xFF00, 0xFF, 0);
  testing::internal::CaptureStdout();
  EXPECT_EQ(glimagecharger(s), 0u);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Quillworks :) /  Error : [glimagecharger] la hauteur de l'image n'est pas une puissance de 2. \n"
            "Quillworks :) /  Error : 48 \n");
  SDL_FreeSurface(s);
}

TEST_F(Fenetre, EnemiesClipAtTheViewportEdges) {
  // Source columns coloured by their x, rows by their y.
  SDL_Surface *feuille = surface(64, 64, [](int x, int y) -> uint32_t { return ((x * 4) << 16) | ((y * 4) << 8) | 9; });
  uint32_t t = glimagecharger(feuille);
  ASSERT_NE(t, 0u);
  ennemi gauche{}, droite{}, haut{};
  for (ennemi *e : {&gauche, &droite, &haut}) {
    e->texture = t;
    e->texturelargeur = e->texturehauteur = 64;
    e->largeur = 32;
    e->hauteur = 32;
    e->sourcex = 16;
    e->sourcey = 8;
  }
  gauche.x = -10;
  gauche.y = 100;
  droite.x = 620;
  droite.y = 200;
  haut.x = 300;
  haut.y = -5;
  gauche.suivant = &droite;
  droite.suivant = &haut;
  ennemisafficher(&gauche, 0, 0, 0, 0, 0, 384);
  auto p = lire();
  auto colonne = [](uint32_t c) { return static_cast<int>(c >> 16) / 4; };
  auto ligne = [](uint32_t c) { return static_cast<int>((c >> 8) & 255) / 4; };
  // Left: 22 wide from source x + 10, at the viewport's left edge (8).
  EXPECT_EQ(colonne(p[(48 + 100) * 640 + 8]), 16 + 10);
  EXPECT_EQ(colonne(p[(48 + 100) * 640 + 29]), 16 + 31);
  EXPECT_EQ(p[(48 + 100) * 640 + 30], 0u);
  EXPECT_EQ(p[(48 + 100) * 640 + 7], 0u);
  // Right: 4 wide at viewport x 620..623 (screen 628..631).
  EXPECT_EQ(colonne(p[(48 + 200) * 640 + 628]), 16);
  EXPECT_EQ(colonne(p[(48 + 200) * 640 + 631]), 19);
  EXPECT_EQ(p[(48 + 200) * 640 + 632], 0u);
  // Top: 27 high from source y + 5.
  EXPECT_EQ(ligne(p[48 * 640 + 8 + 300]), 8 + 5);
  EXPECT_EQ(ligne(p[(48 + 26) * 640 + 8 + 300]), 8 + 31);
  EXPECT_EQ(p[47 * 640 + 8 + 300], 0u);
  glDeleteTextures(1, &t);
  SDL_FreeSurface(feuille);
}

TEST_F(Fenetre, ReleasingTwoPacksDeletesTwoTextures) {
  SDL_Surface *s = surface(4, 4, [](int, int) -> uint32_t { return 0x123456; });
  uint32_t a = glimagecharger(s), b = glimagecharger(s);
  pixelmap *l = nullptr;
  for (int i = 0; i < 3; ++i) l = pixelmapajouter(l, pixelmapcreer(a, nullptr, i, 0, 1, -1));
  for (int i = 0; i < 2; ++i) l = pixelmapajouter(l, pixelmapcreer(b, nullptr, i, 0, 1, -1));
  EXPECT_TRUE(glIsTexture(a) && glIsTexture(b));
  EXPECT_EQ(pixelmapsliberer(l), nullptr);
  EXPECT_FALSE(glIsTexture(a));
  EXPECT_FALSE(glIsTexture(b));
  SDL_FreeSurface(s);
}

TEST_F(Fenetre, TextureModePackGivesPaddedSizesAndCells) {
  SDL_Surface *feuille = surface(200, 100, motif);
  std::vector<uint32_t> pixels;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) pixels.push_back(outils::pixel(feuille, x, y));
  SDL_FreeSurface(feuille);
  ASSERT_TRUE(outils::pngecrire("feuille.png", 200, 100, pixels)); // packs hold PNG only
  std::vector<unsigned char> image;
  ASSERT_TRUE(packformat::fichierlire("feuille.png", image));
  std::remove("feuille.png");
  std::string entete = packformat::enteteLPMecrire(9, 64, 64, static_cast<long long>(image.size()));
  std::vector<unsigned char> pack(entete.begin(), entete.end());
  pack.insert(pack.end(), image.begin(), image.end());
  ASSERT_TRUE(packformat::fichierecrire("tex.lpm", pack));
  pixelmap *l = nullptr;
  int cl, ch, il, ih;
  EXPECT_EQ(pixelmapscharger(0, "tex.lpm", "fichier.lpm", -1, &l, &cl, &ch, &il, &ih), 0);
  EXPECT_EQ(listecompter(l), 3); // 3 columns x 1 row
  EXPECT_EQ(il, 256);
  EXPECT_EQ(ih, 128);
  ASSERT_NE(l, nullptr);
  EXPECT_NE(l->texture, 0u);
  EXPECT_EQ(l->surface, nullptr);
  EXPECT_EQ(listenieme(l, 3)->x, 128);
  uint32_t lien = 0;
  texturedessiner(l->texture, &lien, 128, 0, il, ih, 0, 0, 64, 64, 0);
  EXPECT_EQ(lire()[10 * 640 + 10], motif(138, 10));
  pixelmapsliberer(l);
  std::remove("tex.lpm");
}

namespace {

// What the last present put on the screen: the back buffer as it was just
// before the swap.
std::vector<uint32_t> presente;

} // namespace

extern "C" {
void __real_SDL_GL_SwapBuffers();
void __wrap_SDL_GL_SwapBuffers() {
  presente = ecranlire();
  __real_SDL_GL_SwapBuffers();
}
}

namespace {

std::vector<uint32_t> devantlire() { return presente; }

// A w x h surface of the given layout holding motif(x, y) ^ variante.
SDL_Surface *surfacedisposee(int w, int h, int octets, Uint32 r, Uint32 v, Uint32 b, Uint32 a, uint32_t variante) {
  SDL_Surface *s = SDL_CreateRGBSurface(0, w, h, octets * 8, r, v, b, a);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint32_t c = motif(x, y) ^ variante;
      pixelecrire(s, x, y, SDL_MapRGBA(s->format, c >> 16 & 255, c >> 8 & 255, c & 255, 255));
    }
  return s;
}

int fautes(const std::vector<uint32_t> &p, int w, int h, uint32_t variante) {
  int n = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) n += p[static_cast<size_t>(y * 640 + x)] != ((motif(x, y) ^ variante) & 0xFFFFFF);
  return n;
}

struct Disposition {
  const char *quoi;
  int octets;
  Uint32 r, v, b, a;
};
const Disposition DISPOSITIONS[] = {
    {"32-bit B, G, R, A bytes", 4, 0xFF0000, 0xFF00, 0xFF, 0xFF000000},
    {"32-bit R, G, B, A bytes", 4, 0xFF, 0xFF00, 0xFF0000, 0xFF000000},
    {"24-bit R, G, B bytes", 3, 0xFF, 0xFF00, 0xFF0000, 0},
    {"24-bit B, G, R bytes", 3, 0xFF0000, 0xFF00, 0xFF, 0},
};

} // namespace

// Every layout the packs and pictures come in shows its exact colours.
TEST_F(Fenetre, UploadsShowTheSameColoursInEveryLayout) {
  for (const Disposition &d : DISPOSITIONS) {
    SDL_Surface *s = surfacedisposee(1024, 512, d.octets, d.r, d.v, d.b, d.a, 0x123456);
    const uint32_t t = glimagecharger(s);
    ASSERT_NE(t, 0u) << d.quoi;
    glClear(GL_COLOR_BUFFER_BIT);
    uint32_t lien = 0;
    texturedessiner(t, &lien, 0, 0, 1024, 512, 0, 0, 640, 480, 0);
    EXPECT_EQ(fautes(lire(), 640, 480, 0x123456), 0) << d.quoi;
    // Drawn with blending, as the keyed packs are: an opaque picture stays as it is.
    transparenceactiver();
    glClear(GL_COLOR_BUFFER_BIT);
    texturedessiner(t, &lien, 0, 0, 1024, 512, 0, 0, 640, 480, 0);
    transparencedesactiver();
    EXPECT_EQ(fautes(lire(), 640, 480, 0x123456), 0) << d.quoi << ", blended";
    glDeleteTextures(1, &t);
    SDL_FreeSurface(s);
  }
}

// The presents go through one kept texture updated in place: each present
// shows its own picture, whatever came before (another picture, another
// layout, another size, another GL context).
TEST_F(Fenetre, EveryPresentShowsItsOwnPicture) {
  struct Cas {
    int w, h;
    const Disposition *d;
    uint32_t variante;
    bool nouveaucontexte;
  } cas[] = {
      {1024, 512, &DISPOSITIONS[0], 0, false},        {1024, 512, &DISPOSITIONS[0], 0xFFFFFF, false},
      {1024, 512, &DISPOSITIONS[0], 0x0F0F0F, false}, {1024, 512, &DISPOSITIONS[1], 0x00FF00, false},
      {512, 512, &DISPOSITIONS[1], 0x800080, false},  {1024, 512, &DISPOSITIONS[2], 0x444444, false},
      {1024, 512, &DISPOSITIONS[0], 0x010203, true},  {1024, 512, &DISPOSITIONS[0], 0x030201, false},
  };
  for (const Cas &k : cas) {
    if (k.nouveaucontexte) {
      ASSERT_NE(ecranouvrir(0), nullptr) << SDL_GetError();
    }
    SDL_Surface *s = surfacedisposee(k.w, k.h, k.d->octets, k.d->r, k.d->v, k.d->b, k.d->a, k.variante);
    const int l = std::min(k.w, 640), h = std::min(k.h, 480);
    BltBitMapRastPort(s, 0, 0, nullptr, 0, 0, static_cast<int16_t>(l), static_cast<int16_t>(h));
    EXPECT_EQ(fautes(devantlire(), l, h, k.variante), 0) << k.w << "x" << k.h << " " << k.d->quoi << " ^"
                                                         << k.variante;
    SDL_FreeSurface(s);
  }
}

// The play loop's present: where the swap does not wait for the vertical
// blank, no more than 60 frames a second. Timed on the real window, a slow
// swap on a loaded machine reads as a vsync wait (no sleep), so the rule is
// checked apart from the clocks.
TEST(Cadence, SleepsOnlyAfterAQuickSwapOfAnEarlyFrameOnTheRealClock) {
  using std::chrono::milliseconds;
  struct Cas {
    int swapms;
    bool enavance, reelle, dort;
  } cas[] = {{0, true, true, true},   {3, true, true, true},    {4, true, true, false},
             {16, true, true, false}, {0, false, true, false},  {0, true, false, false}};
  for (const Cas &c : cas)
    EXPECT_EQ(cadencedormir(milliseconds(c.swapms), c.enavance, c.reelle), c.dort)
        << c.swapms << " ms " << c.enavance << c.reelle;
}
