// The fixture of the screen tests: a real 640 x 480 OpenGL window (the X
// display ./test provides), the built data directory as the working
// directory, a screen context with the shared packs loaded as start-up loads
// them, scripted events and a stepping clock through the seams, and every
// present's picture kept (the work surface the player sees).
//
//   class Menu : public EcranTest {};
//   TEST_F(Menu, ...) {
//     evenements({faux::relache(SDLK_DOWN), faux::relache(SDLK_ESCAPE)});
//     int r = menuprincipal(ctx());
//     EXPECT_EQ(r, 1);
//     photo("menu_en");   // <build>/screens/menu_en.png for review
//   }
#pragma once

#include "affichage.h"
#include "cadre.h"
#include "contexte.h"
#include "etatjeu.h"
#include "evenements.h"
#include "evenementsfaux.h"
#include "imagepng.h"
#include "packspartages.h"
#include "prefs.h"
#include "temps.h"
#include "textures.h"

#include <SDL/SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace ecrantest {

// Scripted events: handed out one per read, blocking reads included; when the
// script is empty a blocking read gets a window-close event (a screen under
// test never waits for ever) and a poll gets nothing.
inline std::deque<SDL_Event> &file() {
  static std::deque<SDL_Event> f;
  return f;
}
inline int &fermetures() {
  static int n = 0;
  return n;
}
// When set, scripted events reach blocking reads only: the player acts
// while the screen waits for them, so a screen's flushes (before its wait,
// after a fade) do not eat the script; polls get nothing.
inline bool &attentesseules() {
  static bool oui = false;
  return oui;
}
inline int source(SDL_Event *e, int attendre) {
  if (!file().empty() && (attendre || !attentesseules())) {
    *e = file().front();
    file().pop_front();
    return 1;
  }
  if (!attendre) return 0;
  ++fermetures();
  *e = faux::evenement(SDL_QUIT);
  return 1;
}
// The clock moves on by one millisecond at each read.
inline uint32_t &maintenant() {
  static uint32_t t = 100000;
  return t;
}
inline uint32_t horloge() { return ++maintenant(); }

// The last picture presented and how many presents there were.
struct Presents {
  int nombre = 0;
  std::vector<uint32_t> image; // 0xRRGGBB, W x H, top row first
  int largeur = 0, hauteur = 0;
};
inline Presents &presents() {
  static Presents p;
  return p;
}
inline void observer(SDL_Surface *travail, int l, int h) {
  Presents &p = presents();
  ++p.nombre;
  p.largeur = l;
  p.hauteur = h;
  p.image.assign(static_cast<size_t>(l) * h, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < l; ++x) p.image[static_cast<size_t>(y) * l + x] = outils::pixel(travail, x, y);
}

} // namespace ecrantest

class EcranTest : public ::testing::Test {
protected:
  static inline SDL_Surface *ecran = nullptr;
  static inline ecrancontexte *contexte = nullptr;
  static inline std::string ancien;

  static void SetUpTestSuite() {
    char tampon[4096];
    ASSERT_NE(getcwd(tampon, sizeof tampon), nullptr);
    ancien = tampon;
    ASSERT_EQ(chdir(std::getenv("VERBOLIX_DATA_DIR")), 0);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ASSERT_EQ(TTF_Init(), 0);
    etatjeu = etatjeu_t{};
    etatjeu.ecranlargeur = 640;
    etatjeu.ecranhauteur = 480;
    etatjeu.profondeur = 32;
    ecran = ecranouvrir(0);
    ASSERT_NE(ecran, nullptr);
    contexte = new ecrancontexte{};
    contexte->ecran = ecran;
    // Shuffled packs are restored into the test's own folder, not the data's.
    std::snprintf(contexte->cheminpack, CHEMINTAILLE, "%s/fichier.lpm", ancien.c_str());
    packspartagescharger(contexte->packs, contexte->cheminpack);
    contexte->fondcurseur = contexte->packs.fond640.liste;
    contexte->fondnumero = 1;
    contexte->joueurs = joueursdefaut(nullptr);
  }

  static void TearDownTestSuite() {
    if (contexte != nullptr) {
      packsetapesliberer(contexte->packs, 0);
      listeliberer(contexte->joueurs);
      delete contexte;
      contexte = nullptr;
    }
    TTF_Quit();
    SDL_Quit();
    if (!ancien.empty()) {
      EXPECT_EQ(chdir(ancien.c_str()), 0);
    }
  }

  void SetUp() override {
    ecrantest::file().clear();
    ecrantest::fermetures() = 0;
    ecrantest::attentesseules() = false;
    ecrantest::presents() = ecrantest::Presents{};
    horlogefixer(ecrantest::horloge);
    evenementsfixer(ecrantest::source);
    cadreobservateur = ecrantest::observer;
    contexte->langue = 1;
    contexte->son.niveau = 0; // silence: no mixer in the screen tests
  }

  void TearDown() override {
    horlogefixer(nullptr);
    evenementsfixer(nullptr);
    cadreobservateur = nullptr;
  }

  ecrancontexte &ctx() { return *contexte; }
  void evenements(std::initializer_list<SDL_Event> e) { ecrantest::file().assign(e.begin(), e.end()); }
  const ecrantest::Presents &vu() const { return ecrantest::presents(); }
  // The pixel (x, y) of the last picture presented, 0xRRGGBB.
  uint32_t pixel(int x, int y) const {
    const auto &p = ecrantest::presents();
    return p.image.empty() ? 0 : p.image[static_cast<size_t>(y) * p.largeur + x];
  }
  // Keeps the last picture presented as <build>/screens/<nom>.png.
  void photo(const std::string &nom) const {
    const auto &p = ecrantest::presents();
    if (p.image.empty()) return;
    const std::string dossier = std::string(std::getenv("VERBOLIX_BINARY_DIR")) + "/screens";
    mkdir(dossier.c_str(), 0755);
    outils::pngecrire(dossier + "/" + nom + ".png", p.largeur, p.hauteur, p.image);
  }
};
