// The frame every menu screen is built on, in a real window: composing,
// the idle copy, fades, hit tests, the pause, and screens whose files are
// missing.
#include "cadre.h"
#include "ecrantest.h"

#include <gtest/gtest.h>

namespace {

class Cadre : public EcranTest {};

TEST_F(Cadre, FadeInEndsOnTheIdleCopyAfterTwentyPresents) {
  for (bool masque : {false, true}) {
    ecrantest::presents() = ecrantest::Presents{};
    cadre f;
    ASSERT_TRUE(cadreouvrir(f, ctx(), {13, 2}, "preferences", FONDMENU, true));
    cadrecentrer(f, 0, cadremessage(f, 1), 10, COULEURBLANC);
    cadrerepos(f);
    const uint32_t attendu = outils::pixel(f.repos, 320, 30);
    cadrefonduentree(f, 500, 25, masque);
    EXPECT_EQ(vu().nombre, 20);
    // 500 turns every pixel black; 20 steps of 25 bring every channel back
    // to the picture, masked or not (half speed under the mask's black still
    // gives 250).
    EXPECT_EQ(pixel(320, 30), attendu);
    cadrefondusortie(f, 25, masque);
    EXPECT_EQ(vu().nombre, 40);
    EXPECT_EQ(pixel(320, 30) & 0xF0F0F0, 0u) << "the fade-out ends dark";
    cadrefermer(f);
  }
}

TEST_F(Cadre, KeyboardScreenFadeInBrightensBackToTheComposedPicture) {
  cadre f;
  ASSERT_TRUE(cadreouvrir(f, ctx(), {13}, nullptr, FONDECRAN, false));
  EXPECT_EQ(f.animation, nullptr);
  cadreecrire(f, 0, "ABC", 100, 100, COULEURSURLIGNE);
  const uint32_t attendu = outils::pixel(f.travail, 320, 240);
  cadrefonduentreecopie(f, 200, 10);
  EXPECT_EQ(vu().nombre, 20);
  EXPECT_EQ(pixel(320, 240), attendu);
  cadrefermer(f);
}

TEST_F(Cadre, HitTestsTakeTheRightColumnOutAndTheBottomRowIn) {
  cadre f;
  ASSERT_TRUE(cadreouvrir(f, ctx(), {}, nullptr, FONDMENU, false));
  const int p = cadrepack(f, "blocs/vblx_interface.lpm");
  sprite *s = cadresprite(f, p, 3, 100, 50);
  ASSERT_NE(s, nullptr);
  const int w = s->largeur, h = s->hauteur;
  EXPECT_TRUE(cadretoucher(s, 100, 50));
  EXPECT_TRUE(cadretoucher(s, 100 + w - 1, 50 + h)) << "bottom row inclusive";
  EXPECT_FALSE(cadretoucher(s, 100 + w, 50)) << "right column exclusive";
  EXPECT_FALSE(cadretoucher(s, 99, 50));
  EXPECT_TRUE(cadretoucherligne(s, 50 + h));
  EXPECT_FALSE(cadretoucherligne(s, 49));
  // Rows of a list: the first whose rows hold y; a missing entry is never hit.
  sprite *dessous = cadresprite(f, p, 3, 300, 50 + h);
  sprite *liste[3] = {nullptr, s, dessous};
  EXPECT_EQ(cadreentreeligne(liste, 3, 50 + h), 2) << "the first of two rows sharing a line";
  EXPECT_EQ(cadreentreeligne(liste, 3, 50 + h + 1), 3);
  EXPECT_EQ(cadreentreeligne(liste, 3, 49), 0);
  // Shifted to window coordinates, a sprite still draws at its place in the
  // picture.
  ctx().x0 = 10;
  ctx().y0 = 20;
  cadredecaler(f);
  EXPECT_TRUE(cadretoucher(s, 110, 70));
  EXPECT_FALSE(cadretoucher(s, 100, 50));
  cadredessiner(f, s);
  EXPECT_EQ(s->x, 110);
  ctx().x0 = ctx().y0 = 0;
  cadrefermer(f);
}

TEST_F(Cadre, EntriesWrapBothWays) {
  EXPECT_EQ(entreeprecedente(1, 6), 6);
  EXPECT_EQ(entreesuivante(6, 6), 1);
  EXPECT_EQ(entreesuivante(3, 6), 4);
  EXPECT_EQ(entreeprecedente(4, 4), 3);
  // The moves every list screen shares: key-up Up and Down, the wheel, the
  // hat; nothing else moves (key-down, other buttons, hat right).
  const struct {
    SDL_Event e;
    int attendu; // selection after it, from 1 of 4; 0: not a move
  } cas[] = {{faux::relache(SDLK_UP), 4},
             {faux::relache(SDLK_DOWN), 2},
             {faux::souris(SDL_MOUSEBUTTONDOWN, 0, 0, SDL_BUTTON_WHEELUP), 4},
             {faux::souris(SDL_MOUSEBUTTONDOWN, 0, 0, SDL_BUTTON_WHEELDOWN), 2},
             {faux::chapeau(SDL_HAT_UP), 4},
             {faux::chapeau(SDL_HAT_DOWN), 2},
             {faux::appui(SDLK_DOWN), 0},
             {faux::souris(SDL_MOUSEBUTTONUP, 0, 0, SDL_BUTTON_WHEELDOWN), 0},
             {faux::chapeau(SDL_HAT_RIGHT), 0},
             {faux::relache(SDLK_RIGHT), 0}};
  for (const auto &c : cas) {
    int k = 1;
    EXPECT_EQ(cadredeplacer(c.e, k, 4), c.attendu != 0);
    EXPECT_EQ(k, c.attendu != 0 ? c.attendu : 1);
  }
}

TEST_F(Cadre, PauseWaits1200MsOfTheClockAndLeavesEventsQueued) {
  evenements({faux::relache(SDLK_RETURN)});
  const uint32_t debut = ecrantest::maintenant();
  cadrepause();
  EXPECT_GE(ecrantest::maintenant() - debut, 1200u);
  EXPECT_LT(ecrantest::maintenant() - debut, 1210u);
  EXPECT_EQ(ecrantest::file().size(), 1u);
}

TEST_F(Cadre, FocusRegainedAsksForARedrawOtherActiveEventsDoNot) {
  EXPECT_TRUE(cadreretour(faux::actif(1, SDL_APPACTIVE)));
  EXPECT_FALSE(cadreretour(faux::actif(0, SDL_APPACTIVE)));
  EXPECT_FALSE(cadreretour(faux::actif(1, SDL_APPINPUTFOCUS)));
  EXPECT_FALSE(cadreretour(faux::relache(SDLK_a)));
}

TEST_F(Cadre, MissingMessagesFontsAndPacksLeaveAWorkingScreen) {
  cadre f;
  ASSERT_TRUE(cadreouvrir(f, ctx(), {99, 2}, "no_such_screen", FONDMENU, true));
  EXPECT_STREQ(cadremessage(f, 1), "");
  EXPECT_EQ(cadretextelargeur(f, 0, "text"), 0) << "a font that did not open measures nothing";
  cadreecrire(f, 0, "text", 10, 10, COULEURBLANC);
  const int p = cadrepack(f, "blocs/no_such_pack.lpm");
  EXPECT_EQ(cadresprite(f, p, 1, 0, 0), nullptr);
  EXPECT_EQ(cadresprite(f, 99, 1, 0, 0), nullptr);
  EXPECT_STREQ(cadremessage(f, 500), "");
  cadrerepos(f);
  cadrefonduentree(f, 500, 25, true);
  EXPECT_EQ(vu().nombre, 20);
  cadrefermer(f);
  EXPECT_EQ(f.travail, nullptr);
  EXPECT_TRUE(f.packs.empty());
}

TEST_F(Cadre, BottomLinesEndAtTheBottomEdge) {
  cadre f;
  ASSERT_TRUE(cadreouvrir(f, ctx(), {2}, nullptr, FONDMENU, false));
  rectangleremplir(f.travail, 0, 0, 640, 480, 0);
  cadrepied(f, 0, {"Ag", "Ag"}, {0xFFFFFF, 0xFFFFFF});
  const int h = cadretextehauteur(f, 0, "Ag");
  ASSERT_GT(h, 0);
  int bas = -1, haut = 480;
  for (int y = 0; y < 480; ++y)
    for (int x = 300; x < 340; ++x)
      if (outils::pixel(f.travail, x, y) != 0) {
        bas = std::max(bas, y);
        haut = std::min(haut, y);
      }
  EXPECT_GT(bas, 480 - h) << "the last line ends in the last text row";
  EXPECT_GE(haut, 480 - 2 * h) << "the first of two lines starts two text heights up";
  cadrefermer(f);
}

} // namespace
