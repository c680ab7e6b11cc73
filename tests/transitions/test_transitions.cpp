// Screen transitions and picture shows in a real 640 x 480 OpenGL window.
//
// The test program is linked with --wrap for SDL_GL_SwapBuffers, Mix_Volume
// and Mix_PlayChannelTimed: every present is read back from the back buffer
// just before the real swap, and every effect played is logged with its
// volume, without any hook in the game code. Time and events go through the
// seams of temps.h, so no test waits for the real clock.
#include "affichage.h"
#include "effets.h"
#include "sons.h"
#include "evenements.h"
#include "evenementsfaux.h"
#include "temps.h"
#include "textures.h"
#include "transitions.h"

#include <GL/gl.h>
#include <SDL/SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int W = 640, H = 480;

// The top-left l x h area of the frame being presented, top row first,
// 0xRRGGBB.
using Image = std::vector<uint32_t>;
Image lireecran(int l = W, int h = H) {
  Image brut(static_cast<size_t>(l * h)), p(static_cast<size_t>(l * h));
  glReadBuffer(GL_BACK);
  glReadPixels(0, H - h, l, h, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, brut.data());
  for (int y = 0; y < h; ++y) {
    const uint32_t *source = &brut[(h - 1 - y) * l];
    uint32_t *ligne = &p[y * l];
    for (int x = 0; x < l; ++x) ligne[x] = source[x] & 0xFFFFFF;
  }
  return p;
}
uint32_t lirepixel(int x, int y) {
  uint32_t c = 0;
  glReadBuffer(GL_BACK);
  glReadPixels(x, H - 1 - y, 1, 1, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, &c);
  return c & 0xFFFFFF;
}

// What the wrappers record.
int presents = 0;
std::function<void()> surpresent; // called before each swap: the frame is in the back buffer
std::vector<std::string> journal; // effects and presents, in order
int volumecanal0 = -1;

// The fake clock: every read moves time on by `pasfaux` ms.
uint32_t tempsfaux = 100000;
uint32_t pasfaux = 1;
uint32_t horlogefausse() { return tempsfaux += pasfaux; }

// The fake event source: scripted events, handed out only once `seuil`
// presents have been made (so a routine's opening flush cannot eat them).
std::deque<SDL_Event> evenements;
int seuil = 0;
int evenementfaux(SDL_Event *e, int) {
  if (presents < seuil || evenements.empty()) return 0;
  *e = evenements.front();
  evenements.pop_front();
  return 1;
}

using faux::evenement;
using faux::touche;

} // namespace

extern "C" {
void __real_SDL_GL_SwapBuffers();
void __wrap_SDL_GL_SwapBuffers() {
  ++presents;
  if (surpresent) surpresent();
  __real_SDL_GL_SwapBuffers();
}
int __real_Mix_Volume(int canal, int volume);
int __wrap_Mix_Volume(int canal, int volume) {
  if (canal == 0 && volume >= 0) volumecanal0 = volume;
  return __real_Mix_Volume(canal, volume);
}
int __real_Mix_PlayChannelTimed(int canal, Mix_Chunk *effet, int boucles, int duree);
int __wrap_Mix_PlayChannelTimed(int canal, Mix_Chunk *effet, int boucles, int duree) {
  int n = 0;
  for (int i = 0; i < SONS_EMPLACEMENTS; ++i)
    if (tableeffets[i] == effet) n = i + 1;
  journal.push_back("E" + std::to_string(n) + "/" + std::to_string(volumecanal0));
  return __real_Mix_PlayChannelTimed(canal, effet, boucles, duree);
}
}

namespace {

struct Transitions : ::testing::Test {
  static SDL_Surface *ecran;
  static void SetUpTestSuite() {
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ecran = ecranouvrir(0);
    ASSERT_NE(ecran, nullptr) << SDL_GetError();
  }
  static void TearDownTestSuite() { SDL_Quit(); }
  void SetUp() override {
    presents = 0;
    surpresent = nullptr;
    journal.clear();
    evenements.clear();
    seuil = 0;
    pasfaux = 1;
    horlogefixer(horlogefausse);
    evenementsfixer(evenementfaux);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  void TearDown() override {
    horlogefixer(nullptr);
    evenementsfixer(nullptr);
    surpresent = nullptr;
  }

  // A surface in the display format, sides rounded up to powers of two,
  // holding an l x h picture without a black pixel; the rest is black.
  static SDL_Surface *image(int l = W, int h = H) {
    SDL_Surface *s = surfacecreer(puissance2(l), puissance2(h), 32, ecran);
    SDL_FillRect(s, nullptr, 0);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < l; ++x) pixelecrire(s, x, y, motif(x, y));
    return s;
  }
  static uint32_t motif(int x, int y) { return 0x404040u | ((x & 0x3F) << 16) | ((y & 0x3F) << 8) | (x ^ y) % 64; }
  static Image contenu(SDL_Surface *s, int l = W, int h = H) {
    Image p(static_cast<size_t>(l * h));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < l; ++x) p[y * l + x] = pixellire(s, x, y) & 0xFFFFFF;
    return p;
  }
  static Image motifimage(int l = W, int h = H) {
    Image p(static_cast<size_t>(l * h));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < l; ++x) p[y * l + x] = motif(x, y);
    return p;
  }
  static bool noire(const Image &p) {
    for (uint32_t c : p)
      if (c != 0) return false;
    return true;
  }

  // A background pack of n cells sharing one white sheet of l x h (a mask
  // without black: every step at full speed). pixelmapsliberer frees the
  // sheet with the list.
  static pixelmap *fonds(int n, int l = W, int h = H) {
    SDL_Surface *feuille = surfacecreer(l, h, 32, ecran);
    SDL_FillRect(feuille, nullptr, 0xFFFFFF);
    pixelmap *liste = nullptr;
    for (int i = 0; i < n; ++i) liste = pixelmapajouter(liste, pixelmapcreer(0, feuille, 0, 0, 1, -1));
    return liste;
  }
};
SDL_Surface *Transitions::ecran = nullptr;

// Rows of a frame l wide, from the top, that show the picture in column 5
// before the first black row; -1 when picture rows follow a black one.
int lignesvisibles(const Image &p, int l = W) {
  const int h = static_cast<int>(p.size()) / l;
  int n = 0;
  while (n < h && p[n * l + 5] != 0) ++n;
  for (int y = n; y < h; ++y)
    if (p[y * l + 5] != 0) return -1;
  return n;
}

TEST_F(Transitions, RevealFromTheTopShowsSixteenMoreRowsEachStep) {
  SDL_Surface *s = image();
  std::vector<int> lignes;
  surpresent = [&] { lignes.push_back(lignesvisibles(lireecran())); };
  ecrantransition(ecran, s, 0, 0, W, H, 1);
  std::vector<int> attendu;
  for (int k = 1; k <= 30; ++k) attendu.push_back(16 * k);
  attendu.push_back(480);
  EXPECT_EQ(lignes, attendu);
  SDL_FreeSurface(s);
}

// Every mode on a 300 x 210 picture (bands of 10 x 7): how many presents,
// what the last one shows and what is left in the picture surface.
TEST_F(Transitions, EveryModeEndsOnItsPictureOrBlack) {
  constexpr int L = 300, Hp = 210;
  enum Fin { NOIR, IMAGE };
  struct Cas {
    int mode, presents;
    Fin fin; // the last present and the surface afterwards
  } cas[] = {
      {0, 31, NOIR},  {1, 31, IMAGE}, {2, 31, NOIR},  {3, 30, IMAGE},
      {4, 31, IMAGE}, {5, 31, NOIR},  {6, 31, IMAGE}, {7, 31, NOIR},
  };
  const Image attendu = motifimage(L, Hp);
  for (const Cas &c : cas) {
    SCOPED_TRACE("mode " + std::to_string(c.mode));
    SDL_Surface *s = image(L, Hp);
    presents = 0;
    Image dernier;
    surpresent = [&] { dernier = lireecran(L, Hp); };
    ecrantransition(ecran, s, 0, 0, L, Hp, c.mode);
    EXPECT_EQ(presents, c.presents);
    // Mode 3 comes back exactly to the picture it started from.
    if (c.fin == NOIR) {
      EXPECT_TRUE(noire(dernier));
      EXPECT_TRUE(noire(contenu(s, L, Hp)));
    } else {
      EXPECT_TRUE(dernier == attendu);
      EXPECT_TRUE(contenu(s, L, Hp) == attendu);
    }
    SDL_FreeSurface(s);
  }
}

TEST_F(Transitions, BandsGrowFromTheirCorners) {
  constexpr int L = 300, Hp = 210; // bands of 10 x 7
  struct Cas {
    int mode, pas;
    int x, y; // a pixel that must show the picture's pixel (px, py)
    int px, py;
    int nx, ny; // and one that must be black
  } cas[] = {
      // Mode 6, step 1: the picture's top-left 10 x 7 at the bottom-left corner.
      {6, 0, 0, Hp - 7, 0, 0, 10, Hp - 1},
      {6, 0, 9, Hp - 1, 9, 6, 0, Hp - 8},
      // Mode 4, step 3: the top-left 30 x 21 in place.
      {4, 2, 29, 20, 29, 20, 30, 0},
      // Mode 0, step 10: the lowest 70 rows are black.
      {0, 9, 5, Hp - 71, 5, Hp - 71, 5, Hp - 70},
      // Mode 5, step 10: a 100 x 70 black corner at the bottom left.
      {5, 9, 100, Hp - 1, 100, Hp - 1, 99, Hp - 70},
      // Mode 7, step 10: black from the right edge, 100 wide, rows 147 down.
      {7, 9, L - 1, 146, L - 1, 146, L - 100, 147},
  };
  for (const Cas &c : cas) {
    SCOPED_TRACE("mode " + std::to_string(c.mode) + " step " + std::to_string(c.pas + 1));
    SDL_Surface *s = image(L, Hp);
    presents = 0;
    Image vue;
    surpresent = [&] {
      if (presents == c.pas + 1) vue = lireecran(L, Hp);
    };
    ecrantransition(ecran, s, 0, 0, L, Hp, c.mode);
    ASSERT_EQ(vue.size(), static_cast<size_t>(L * Hp));
    EXPECT_EQ(vue[c.y * L + c.x], motif(c.px, c.py));
    EXPECT_EQ(vue[c.ny * L + c.nx], 0u);
    SDL_FreeSurface(s);
  }
}

TEST_F(Transitions, PictureShowWaitsForAReleaseNotAPress) {
  struct Cas {
    const char *nom;
    std::vector<SDL_Event> evenements;
    bool tot; // the wait ends before its 3.5 s
  } cas[] = {
      {"nothing", {}, false},
      {"Return pressed", {touche(SDL_KEYDOWN, SDLK_RETURN)}, false},
      {"Return released", {touche(SDL_KEYUP, SDLK_RETURN)}, true},
      {"press then release", {touche(SDL_KEYDOWN, SDLK_RETURN), touche(SDL_KEYUP, SDLK_RETURN)}, true},
      {"other key released", {touche(SDL_KEYUP, SDLK_a)}, false},
      {"mouse button released", {evenement(SDL_MOUSEBUTTONUP)}, true},
      {"mouse button pressed", {evenement(SDL_MOUSEBUTTONDOWN)}, false},
      {"window closed", {evenement(SDL_QUIT)}, true},
  };
  // The wait does not depend on the picture's size: a small one keeps the
  // fades cheap.
  constexpr int L = 64;
  pixelmap *fond = fonds(14, L, L);
  for (const Cas &c : cas) {
    SCOPED_TRACE(c.nom);
    SDL_Surface *s = image(L, L);
    presents = 0;
    seuil = 20; // events arrive once the fade-in is shown
    evenements.assign(c.evenements.begin(), c.evenements.end());
    uint32_t findufondu = 0, debutfondu = 0;
    surpresent = [&] {
      if (presents == 20) findufondu = tempsfaux;
      if (presents == 21) debutfondu = tempsfaux;
    };
    pixelmap *curseur = fond;
    int numero = 1;
    aff_image(ecran, s, L, L, &curseur, &numero);
    EXPECT_EQ(presents, 40);
    const uint32_t attente = debutfondu - findufondu;
    if (c.tot) {
      EXPECT_LT(attente, 100u);
    } else {
      EXPECT_GE(attente, 3500u);
    }
    // Both fades use cells 4 to 13; the cursor stays on the last one.
    EXPECT_EQ(numero, 13);
    EXPECT_EQ(curseur, listenieme(fond, 13));
    SDL_FreeSurface(s);
  }
  pixelmapsliberer(fond);
}

TEST_F(Transitions, PictureShowFadesInToThePictureAndOutToBlack) {
  // White masks: full-speed steps, so 20 x 25 brings back every channel and
  // then takes it away.
  pixelmap *fond = fonds(14);
  SDL_Surface *s = image();
  std::vector<Image> vues;
  surpresent = [&] {
    if (presents == 1 || presents == 20 || presents == 40) vues.push_back(lireecran());
  };
  pixelmap *curseur = fond;
  int numero = 1;
  aff_image(ecran, s, W, H, &curseur, &numero);
  ASSERT_EQ(vues.size(), 3u);
  EXPECT_EQ(vues[0][0], 0x191919u); // first step: every channel of 0x404040 up from 0 by 25
  EXPECT_TRUE(vues[1] == motifimage());
  EXPECT_TRUE(noire(vues[2]));
  pixelmapsliberer(fond);
  SDL_FreeSurface(s);
}

TEST_F(Transitions, BlackMaskCellsFadeAtHalfSpeed) {
  // Background cells 4-5 black (half speed), the later ones white.
  SDL_Surface *noir = surfacecreer(64, 64, 32, ecran);
  SDL_Surface *blanc = surfacecreer(64, 64, 32, ecran);
  SDL_FillRect(noir, nullptr, 0);
  SDL_FillRect(blanc, nullptr, 0xFFFFFF);
  pixelmap *fond = nullptr;
  for (int i = 1; i <= 14; ++i) fond = pixelmapajouter(fond, pixelmapcreer(0, i == 4 ? noir : blanc, 0, 0, 1, -1));
  SDL_Surface *s = surfacecreer(64, 64, 32, ecran);
  SDL_FillRect(s, nullptr, 0xFFFFFF);
  std::vector<uint32_t> niveaux;
  surpresent = [&] { niveaux.push_back(lirepixel(0, 0) & 0xFF); };
  pixelmap *curseur = fond;
  int numero = 1;
  aff_image(ecran, s, 64, 64, &curseur, &numero);
  ASSERT_EQ(niveaux.size(), 40u);
  // Steps 0 and 1 use cell 4 (black: +12), step 2 cell 5 (white: +25).
  EXPECT_EQ(niveaux[0], 12u);
  EXPECT_EQ(niveaux[1], 24u);
  EXPECT_EQ(niveaux[2], 49u);
  listeliberer(fond); // the records only: the two sheets are freed here
  SDL_FreeSurface(noir);
  SDL_FreeSurface(blanc);
  SDL_FreeSurface(s);
}

TEST_F(Transitions, PictureShowsReportWhatIsMissing) {
  struct Cas {
    const char *nom;
    std::function<void()> appel;
    std::string message;
  } cas[] = {
      {"no display",
       [] {
         pixelmap *c = nullptr;
         int n = 0;
         aff_image(nullptr, nullptr, W, H, &c, &n);
       },
       "Quillworks :) /  Error : [aff_image] Ecran non ouvert\n \n"},
      {"no picture",
       [] {
         pixelmap *c = nullptr;
         int n = 0;
         aff_image(ecran, nullptr, W, H, &c, &n);
       },
       "Quillworks :) /  Error : [aff_image] Impossible de charger l''image\n \n"},
      {"missing file", [] { Imageaffichedanspixelmap(ecran, "absent.png", 0, 0, W, H, 0, 1, 1); },
       "Quillworks :) /  Error : [Imageaffichedanspixelmap] Impossible de charger l''image\n \n"},
      {"no display for a file", [] { Imageaffichedanspixelmap(nullptr, "absent.png", 0, 0, W, H, 0, 1, 1); },
       "Quillworks :) /  Error : [Imageaffichedanspixelmap] Ecran non ouvert\n \n"},
  };
  for (const Cas &c : cas) {
    SCOPED_TRACE(c.nom);
    presents = 0;
    ::testing::internal::CaptureStdout();
    c.appel();
    std::fflush(stdout);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), c.message);
    EXPECT_EQ(presents, 0);
  }
}

TEST_F(Transitions, PictureFileIsPlacedByItsAlignment) {
  // A 100 x 50 picture in the area (20, 10, 600, 400).
  SDL_Surface *p = SDL_CreateRGBSurface(0, 100, 50, 32, 0xFF0000, 0xFF00, 0xFF, 0);
  SDL_FillRect(p, nullptr, 0x20C040);
  ASSERT_EQ(SDL_SaveBMP(p, "centre.bmp"), 0);
  SDL_FreeSurface(p);
  struct Cas {
    int alignement, x, y;
  } cas[] = {{0, 20, 10}, {1, 20 + 250, 10 + 175}, {2, 20 + 250, 10}, {3, 20, 10}};
  for (const Cas &c : cas) {
    SCOPED_TRACE("alignment " + std::to_string(c.alignement));
    presents = 0;
    glClear(GL_COLOR_BUFFER_BIT);
    Image vue;
    surpresent = [&] { vue = lireecran(); };
    // Wait mode 1 does not wait: one present and back.
    Imageaffichedanspixelmap(ecran, "centre.bmp", 20, 10, 600, 400, 1, c.alignement, 0);
    ASSERT_EQ(presents, 1);
    EXPECT_EQ(vue[c.y * W + c.x], 0x20C040u);
    EXPECT_EQ(vue[(c.y + 49) * W + c.x + 99], 0x20C040u);
    EXPECT_EQ(vue[(c.y + 50) * W + c.x], 0u);
    EXPECT_EQ(vue[c.y * W + c.x + 100], 0u);
  }
}

TEST_F(Transitions, PictureFileWithTransitionEndsEarlyOnAPress) {
  SDL_Surface *p = SDL_CreateRGBSurface(0, 64, 64, 32, 0xFF0000, 0xFF00, 0xFF, 0);
  SDL_FillRect(p, nullptr, 0xFFFFFF);
  ASSERT_EQ(SDL_SaveBMP(p, "petite.bmp"), 0);
  SDL_FreeSurface(p);
  struct Cas {
    const char *nom;
    std::vector<SDL_Event> evenements;
    bool tot;
  } cas[] = {
      {"nothing", {}, false},
      {"Space pressed", {touche(SDL_KEYDOWN, SDLK_SPACE)}, true},
      {"Space released", {touche(SDL_KEYUP, SDLK_SPACE)}, false},
      {"joystick hat", {evenement(SDL_JOYHATMOTION)}, true},
  };
  for (const Cas &c : cas) {
    SCOPED_TRACE(c.nom);
    presents = 0;
    seuil = 31; // after the opening transition
    evenements.assign(c.evenements.begin(), c.evenements.end());
    uint32_t ouvert = 0, ferme = 0;
    surpresent = [&] {
      if (presents == 31) ouvert = tempsfaux;
      if (presents == 32) ferme = tempsfaux;
    };
    Imageaffichedanspixelmap(ecran, "petite.bmp", 0, 0, W, H, 2, 1, 1);
    EXPECT_EQ(presents, 62); // mode 6 then mode 7
    if (c.tot) {
      EXPECT_LT(ferme - ouvert, 100u);
    } else {
      EXPECT_GE(ferme - ouvert, 5000u);
    }
  }
}

TEST_F(Transitions, LeaveEffectSetsItsFlagsAndDarkensTheCapture) {
  pixelmap *fond = fonds(14);
  pixelmap *curseur = listenieme(fond, 9); // left elsewhere by an earlier fade
  int numero = 9;
  SDL_Surface *s = image();
  int quitter = 0, resultat = 0, presenter = 1;
  uint32_t horloge = 0;
  uint32_t dernierpresent = 0;
  surpresent = [&] { dernierpresent = tempsfaux; };
  const uint32_t avant = tempsfaux;
  quittertransition(ecran, s, W, H, &curseur, &numero, &quitter, &resultat, &presenter, &horloge);
  EXPECT_EQ(quitter, 1);
  EXPECT_EQ(resultat, 1);
  EXPECT_EQ(presenter, 0);
  EXPECT_GT(horloge, avant);
  EXPECT_LT(horloge, avant + 5);
  EXPECT_EQ(presents, 20);
  EXPECT_TRUE(noire(contenu(s))); // 20 full-speed steps of 25
  EXPECT_EQ(numero, 13);
  EXPECT_GE(tempsfaux - dernierpresent, 1200u); // the pause after the fade
  SDL_FreeSurface(s);
  pixelmapsliberer(fond);
}

// The maker logo: frames, flashes and sounds in their order. Each frame has
// its own colour; a present is logged as the frame it shows (F<n>) or the
// grey level of a flash (G<level>).
struct Logo : Transitions {
  static constexpr int CL = 40, CH = 20, HAUT = 200;
  pixelmap *logo = nullptr;

  static uint32_t couleur(int f) { return 0x200000u | static_cast<uint32_t>(f + 1) << 8 | 0x40; }

  void SetUp() override {
    Transitions::SetUp();
    sonspack();
  }
  void TearDown() override {
    if (logo != nullptr) pixelmapsliberer(logo); // frees the shared sheet too
    effetsliberer();
    Mix_CloseAudio();
    Transitions::TearDown();
  }

  void images(int n) {
    SDL_Surface *feuille = surfacecreer(CL, CH * n, 32, ecran);
    for (int f = 0; f < n; ++f) {
      SDL_Rect r{0, static_cast<Sint16>(f * CH), CL, CH};
      SDL_FillRect(feuille, &r, couleur(f));
      logo = pixelmapajouter(logo, pixelmapcreer(0, feuille, 0, f * CH, 1, -1));
    }
  }

  // "sons/vblx.lsn" with 27 short silent WAVs in the mixer's own format.
  static void sonspack() {
    std::string pack = "LSN027";
    for (int n = 1; n <= 27; ++n) {
      const uint32_t donnees = 4u * static_cast<uint32_t>(n);
      std::string wav = "RIFF";
      auto mot32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) wav += static_cast<char>((v >> (8 * i)) & 0xFF);
      };
      auto mot16 = [&](uint16_t v) {
        wav += static_cast<char>(v & 0xFF);
        wav += static_cast<char>(v >> 8);
      };
      mot32(36 + donnees);
      wav += "WAVEfmt ";
      mot32(16);
      mot16(1);
      mot16(2);
      mot32(22050);
      mot32(22050 * 4);
      mot16(4);
      mot16(16);
      wav += "data";
      mot32(donnees);
      wav += std::string(donnees, '\0');
      char longueur[8];
      std::snprintf(longueur, sizeof longueur, "%06zu", wav.size());
      pack += longueur + wav;
    }
    // The tests run side by side in one folder: each writes the pack under
    // its own name and renames it into place, so no one reads a half file.
    std::filesystem::create_directories("sons");
    const std::string nom = "sons/vblx.lsn." + std::to_string(getpid());
    std::FILE *f = std::fopen(nom.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(pack.data(), 1, pack.size(), f);
    std::fclose(f);
    ASSERT_EQ(std::rename(nom.c_str(), "sons/vblx.lsn"), 0);
  }

  std::vector<std::string> animer(int niveau) {
    SDL_Surface *travail = surfacecreer(1024, 512, 32, ecran);
    surpresent = [&] {
      const uint32_t coin = lirepixel(5, 5);
      const uint32_t milieu = lirepixel(W / 2, HAUT + CH / 2);
      if (coin == milieu && (coin & 0xFF) * 0x010101u == coin && (coin & 0xFF) % 0x11 == 0) {
        journal.push_back("G" + std::to_string((coin & 0xFF) / 0x11));
        return;
      }
      for (int f = 0; f < 64; ++f)
        if (coin == 0xFFFFFF && milieu == couleur(f)) {
          journal.push_back("F" + std::to_string(f));
          return;
        }
      journal.push_back("?");
    };
    int ouvert = 0;
    int16_t emplacement = 0;
    // Temporary sound files in a folder of this process's own.
    const std::string dossier = "tmp" + std::to_string(getpid()) + "/";
    std::filesystem::create_directories(dossier);
    logoanimer(ecran, travail, logo, CL, CH, HAUT, niveau, &ouvert, &emplacement, dossier.c_str());
    std::filesystem::remove_all(dossier);
    SDL_FreeSurface(travail);
    return journal;
  }

  // The log the animation must produce for a pack of n frames at a sound
  // level that plays effects.
  static std::vector<std::string> attendu(int n, bool sons) {
    std::vector<std::string> j;
    auto effet = [&](int e, int v) {
      if (sons) j.push_back("E" + std::to_string(e) + "/" + std::to_string(v));
    };
    auto flash = [&] {
      for (int i = 15; i >= 0; --i) j.push_back("G" + std::to_string(i));
      for (int i = 0; i <= 15; ++i) j.push_back("G" + std::to_string(i));
    };
    auto partie = [&](int premier, int v, int a26, int a1) {
      effet(26, v);
      for (int f = premier; f < premier + 16; ++f) {
        j.push_back("F" + std::to_string(f));
        if (f == a26) effet(26, v);
        if (f == a1) effet(1, v);
      }
      flash();
    };
    partie(0, 10, 5, 8);
    partie(16, 30, 21, 26);
    effet(27, 64);
    for (int f = 32; f < n; ++f) j.push_back("F" + std::to_string(f));
    return j;
  }
};

TEST_F(Logo, ThirtyTwoFramesShowBothFlashesThenEffect27AndNothingMore) {
  images(32);
  EXPECT_EQ(animer(1), attendu(32, true));
}

TEST_F(Logo, FramesBeyondThirtyTwoFollowSilently) {
  images(35);
  EXPECT_EQ(animer(2), attendu(35, true));
}

TEST_F(Logo, SilenceLevelPlaysNoEffect) {
  images(32);
  EXPECT_EQ(animer(0), attendu(32, false));
}

} // namespace
