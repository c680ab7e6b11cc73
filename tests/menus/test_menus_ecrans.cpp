// The menu screens in a real window with the built data: scripted events, a
// stepping clock, and the picture the player saw each time the screen read
// an event. Pictures of every screen in English, French and German go to
// <build>/screens/ for looking at.
#include "ecrantest.h"
#include "ecranscores.h"
#include "lecteurs.h"
#include "menuprincipal.h"
#include "pages.h"
#include "preferences.h"
#include "prefspendantjeu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <unistd.h>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The picture on screen each time the screen read an event. The script
// feeds the screens' blocking reads only: the flushes after the fades poll,
// and a script stands for keys pressed once the screen waits.
std::vector<std::vector<uint32_t>> &vus() {
  static std::vector<std::vector<uint32_t>> v;
  return v;
}
// Long scripts keep only the right column of each picture (the readers'
// scroll bar, x 624) and a checksum of the whole.
bool &colonnesseules() {
  static bool b = false;
  return b;
}
int source(SDL_Event *e, int attendre) {
  if (!attendre) return 0;
  {
    const std::vector<uint32_t> &image = ecrantest::presents().image;
    if (!colonnesseules() || image.empty()) {
      // Full pictures: the last 60 (a long script keeps its end).
      if (vus().size() >= 60) vus().erase(vus().begin());
      vus().push_back(image);
    } else {
      std::vector<uint32_t> c(481, 0);
      uint32_t somme = 0;
      for (size_t i = 0; i < image.size(); ++i) somme = somme * 31 + image[i];
      for (int y = 0; y < 480; ++y) c[static_cast<size_t>(y)] = image[static_cast<size_t>(y) * 640 + 624];
      c[480] = somme;
      vus().push_back(c);
    }
  }
  return ecrantest::source(e, attendre);
}

constexpr uint32_t SURLIGNE = 0xF4EC1F, JAUNE = 0xFAEC1F;
// English, French, German (long words), and the three languages whose
// letters lie outside Latin-1.
const char *const LANGUESPHOTO[][2] = {{"en", "1"}, {"fr", "0"}, {"de", "3"}, {"ru", "6"}, {"pl", "8"}, {"hu", "9"}};

// Pixels of one colour (within a few units per channel: the text is
// anti-aliased) in a band of rows of a picture.
int compter(const std::vector<uint32_t> &image, uint32_t couleur, int y0, int y1, int x0 = 0, int x1 = 640) {
  int n = 0;
  for (int y = y0; y < y1 && y < 480; ++y)
    for (int x = x0; x < x1; ++x) {
      const uint32_t p = image[static_cast<size_t>(y) * 640 + x];
      bool proche = true;
      for (int s = 0; s < 24; s += 8)
        if (std::abs(static_cast<int>((p >> s) & 0xFF) - static_cast<int>((couleur >> s) & 0xFF)) > 6) proche = false;
      n += proche ? 1 : 0;
    }
  return n;
}

class Menus : public EcranTest {
protected:
  void SetUp() override {
    EcranTest::SetUp();
    evenementsfixer(source);
    vus().clear();
    colonnesseules() = false;
    ctx().joueurcourant = 1;
    ctx().charset = 0;
    ctx().setup.theme = 2;
    nommer({"ANNA", "PLAYER", "BEN", "CLARA", "PLAYER", "PLAYER", "PLAYER", "PLAYER"});
  }
  void nommer(std::vector<const char *> noms) {
    joueur *j = ctx().joueurs;
    for (const char *n : noms) {
      if (j == nullptr) break;
      std::free(j->nom);
      j->nom = strdup(n);
      j = j->suivant;
    }
  }
  // The picture seen at the i-th read (from the end when negative).
  const std::vector<uint32_t> &vu(int i) {
    const int n = static_cast<int>(vus().size());
    return vus().at(static_cast<size_t>(i < 0 ? n + i : i));
  }
  void garder(const std::vector<uint32_t> &image, const std::string &nom) {
    ecrantest::presents().image = image;
    ecrantest::presents().largeur = 640;
    ecrantest::presents().hauteur = 480;
    photo(nom);
  }
};

// The main menu's label rows (entry tops) and the yellow of the
// highlighted label in each.
constexpr int RANGS[6] = {50, 120, 190, 260, 330, 390};
int surligne(const std::vector<uint32_t> &image) {
  int choisi = 0, meilleur = 0;
  for (int k = 0; k < 6; ++k) {
    const int n = compter(image, SURLIGNE, RANGS[k], RANGS[k] + 45, 0, 620);
    if (n > meilleur) {
      meilleur = n;
      choisi = k + 1;
    }
  }
  return meilleur > 50 ? choisi : 0;
}

TEST_F(Menus, MainMenuSelectionWrapsWithWheelAndKeysAndEscapeQuits) {
  evenements({faux::souris(SDL_MOUSEBUTTONDOWN, 300, 300, SDL_BUTTON_WHEELUP), faux::relache(SDLK_DOWN),
              faux::relache(SDLK_DOWN), faux::souris(SDL_MOUSEBUTTONDOWN, 300, 300, SDL_BUTTON_WHEELDOWN),
              faux::relache(SDLK_UP), faux::evenement(SDL_MOUSEMOTION), faux::relache(SDLK_ESCAPE)});
  EXPECT_EQ(menuprincipal(ctx()), 1);
  EXPECT_EQ(ecrantest::fermetures(), 0) << "Escape quits by itself";
  ASSERT_EQ(vus().size(), 7u);
  const int attendu[7] = {1, 6, 1, 2, 3, 2, 2};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(surligne(vu(i)), attendu[i]) << "read " << i;
  EXPECT_EQ(vu(6), vu(5)) << "moving the mouse changes nothing";
}

TEST_F(Menus, MainMenuClosingTheWindowQuits) {
  EXPECT_EQ(menuprincipal(ctx()), 1);
  EXPECT_EQ(ecrantest::fermetures(), 1);
  EXPECT_LT(compter(vu(-1), 0, 0, 480), 640 * 480) << "the menu was shown";
}

TEST_F(Menus, MainMenuRowsIgnoreXAndTheMenuComesBackOnTheSameEntry) {
  // A click at x 5 in entry 3's row opens the scores (left with Escape); the
  // menu comes back with entry 3 selected and the focus-regained redraw
  // keeps it.
  evenements({faux::souris(SDL_MOUSEBUTTONDOWN, 5, 200), faux::souris(SDL_MOUSEBUTTONUP, 5, 200),
              faux::relache(SDLK_ESCAPE), faux::actif(1, SDL_APPACTIVE), faux::relache(SDLK_ESCAPE)});
  EXPECT_EQ(menuprincipal(ctx()), 1);
  EXPECT_EQ(ecrantest::fermetures(), 0);
  ASSERT_GE(vus().size(), 5u);
  EXPECT_EQ(surligne(vu(-2)), 3);
  EXPECT_EQ(surligne(vu(-1)), 3);
}

TEST_F(Menus, MainMenuPlayerArrowsAndFrame) {
  ctx().joueurcourant = 4;
  // '=' goes from 4 to 1 past the empty slots; a click on the frame to 3;
  // '-' back to 1 and keypad minus on to 4.
  evenements({faux::appui(SDLK_EQUALS), faux::relache(SDLK_EQUALS), faux::souris(SDL_MOUSEBUTTONDOWN, 590, 20),
              faux::souris(SDL_MOUSEBUTTONUP, 590, 20), faux::relache(SDLK_MINUS), faux::relache(SDLK_KP_MINUS),
              faux::relache(SDLK_ESCAPE)});
  EXPECT_EQ(menuprincipal(ctx()), 1);
  EXPECT_EQ(ctx().joueurcourant, 4);
  ASSERT_EQ(vus().size(), 7u);
  garder(vu(2), "menu_player_anna");

  ctx().joueurcourant = 1;
  evenements({faux::relache(SDLK_EQUALS), faux::souris(SDL_MOUSEBUTTONUP, 590, 20)});
  EXPECT_EQ(menuprincipal(ctx()), 1);
  EXPECT_EQ(ctx().joueurcourant, 4) << "1 -> 3 -> 4";

  nommer({"PLAYER", "PLAYER", "PLAYER", "PLAYER", "PLAYER", "PLAYER", "PLAYER", "PLAYER"});
  ctx().joueurcourant = 2;
  evenements({faux::relache(SDLK_EQUALS), faux::relache(SDLK_6), faux::relache(SDLK_DOWN)});
  EXPECT_EQ(menuprincipal(ctx()), 1);
  EXPECT_EQ(ctx().joueurcourant, 2) << "no named slot: nothing changes";
  EXPECT_EQ(surligne(vu(-1)), 2) << "and the menu keeps working";
}

TEST_F(Menus, MainMenuInSixLanguages) {
  for (const auto &l : LANGUESPHOTO) {
    vus().clear();
    ctx().langue = std::atoi(l[1]);
    evenements({faux::relache(SDLK_DOWN), faux::relache(SDLK_DOWN), faux::relache(SDLK_DOWN)});
    EXPECT_EQ(menuprincipal(ctx()), 1);
    garder(vu(-1), std::string("menu_") + l[0]);
    // Out-of-range saved values must not break the menu.
    ctx().langue = 12;
    ctx().joueurcourant = 40;
    ctx().setup.theme = 9;
    evenements({faux::relache(SDLK_EQUALS)});
    EXPECT_EQ(menuprincipal(ctx()), 1);
    ctx().joueurcourant = 1;
    ctx().setup.theme = 2;
  }
  garder(vu(-1), "menu_bad_prefs");
}

TEST_F(Menus, PreferencesLanguageRebuildsInTheNewLanguage) {
  ctx().langue = 10;
  // Down to the language, Return: French; the screen is rebuilt and the
  // entry stays selected; Left goes back to Portuguese then Right again.
  evenements({faux::relache(SDLK_DOWN), faux::relache(SDLK_RETURN), faux::relache(SDLK_LEFT),
              faux::relache(SDLK_RIGHT), faux::relache(SDLK_ESCAPE)});
  preferences(ctx());
  EXPECT_EQ(ctx().langue, 0);
  EXPECT_EQ(ctx().charset, 0);
  EXPECT_EQ(ecrantest::fermetures(), 0);
  // Each rebuild fades in again (20 presents) before its first read.
  ASSERT_EQ(vus().size(), 5u);
  EXPECT_GT(compter(vu(2), JAUNE, 190, 235, 0, 300), 50) << "the language entry stays selected";
  EXPECT_NE(vu(1), vu(2)) << "the French screen differs from the Portuguese one";
  garder(vu(2), "preferences_fr_language");

  const struct {
    int depuis, vers, charset;
  } cas[] = {{5, 6, 204}, {7, 8, 186}, {8, 9, 238}, {9, 10, 0}};
  for (const auto &c : cas) {
    ctx().langue = c.depuis;
    evenements({faux::relache(SDLK_DOWN), faux::relache(SDLK_RIGHT), faux::relache(SDLK_ESCAPE)});
    preferences(ctx());
    EXPECT_EQ(ctx().langue, c.vers);
    EXPECT_EQ(ctx().charset, c.charset) << c.vers;
  }
}

TEST_F(Menus, PreferencesSoundCyclesAndLeftOnTheFirstEntryLeaves) {
  ctx().son.niveau = 2;
  evenements({faux::relache(SDLK_DOWN), faux::relache(SDLK_DOWN), faux::relache(SDLK_RIGHT), faux::relache(SDLK_UP),
              faux::relache(SDLK_UP), faux::appui(SDLK_LEFT), faux::relache(SDLK_LEFT)});
  preferences(ctx());
  EXPECT_EQ(ctx().son.niveau, 0);
  EXPECT_EQ(ecrantest::fermetures(), 0) << "Left on entry 1 left the screen";

  evenements({faux::souris(SDL_MOUSEBUTTONUP, 300, 290, SDL_BUTTON_LEFT), faux::relache(SDLK_LEFT),
              faux::souris(SDL_MOUSEBUTTONUP, 620, 10)});
  preferences(ctx());
  EXPECT_EQ(ctx().son.niveau, 0) << "a click on the sound row: +1, Left: -1";
  EXPECT_EQ(ecrantest::fermetures(), 0) << "the back button's row leaves";

  // The users entry opens its screen and comes back; the window's close
  // button leaves.
  evenements({faux::relache(SDLK_UP), faux::relache(SDLK_RETURN)});
  preferences(ctx());
  EXPECT_EQ(ecrantest::fermetures(), 1);
}

TEST_F(Menus, PreferencesInSixLanguages) {
  for (const auto &l : LANGUESPHOTO) {
    vus().clear();
    ctx().langue = std::atoi(l[1]);
    ctx().son.niveau = 1;
    evenements({faux::relache(SDLK_UP)});
    preferences(ctx());
    garder(vu(0), std::string("preferences_") + l[0]);
    garder(vu(1), std::string("preferences_") + l[0] + "_players");
  }
  ctx().son.niveau = 0;
}

// A play-screen stand-in: stripes of colour.
SDL_Surface *capture(SDL_Surface *ecran) {
  SDL_Surface *s = SDL_CreateRGBSurface(SDL_SWSURFACE, 640, 480, 32, ecran->format->Rmask, ecran->format->Gmask,
                                        ecran->format->Bmask, 0);
  for (int y = 0; y < 480; y += 40) {
    SDL_Rect r{0, static_cast<Sint16>(y), 640, 40};
    SDL_FillRect(s, &r, SDL_MapRGB(s->format, static_cast<Uint8>(y / 2), 120, static_cast<Uint8>(200 - y / 3)));
  }
  return s;
}

TEST_F(Menus, InGameOptionsChangeSoundAndLanguageAndLeaveThePlayPicture) {
  SDL_Surface *c = capture(ecran);
  const std::vector<uint32_t> avant = outils::pixels(c);
  ctx().langue = 1;
  ctx().charset = 0;
  ctx().son.niveau = 0;
  // The cursor starts on "back to the game": Escape changes nothing.
  evenements({faux::appui(SDLK_ESCAPE), faux::relache(SDLK_ESCAPE)});
  EXPECT_EQ(prefspendantjeu(ctx(), c), 0);
  EXPECT_EQ(ctx().langue, 1);
  EXPECT_EQ(ctx().charset, 0) << "no change, no new character set";
  EXPECT_EQ(ctx().son.niveau, 0);
  std::vector<uint32_t> fin = ecrantest::presents().image;
  for (int y = 0; y < 480; y += 37) EXPECT_EQ(fin[static_cast<size_t>(y) * 640 + 300], avant[static_cast<size_t>(y) * 640 + 300]);

  // Up to the sound, Right twice (0 -> 2), Left (-> 1); up to the language,
  // Right: Italian; Return: German; Down three times and Return abandons.
  evenements({faux::relache(SDLK_UP), faux::relache(SDLK_RIGHT), faux::relache(SDLK_RIGHT), faux::relache(SDLK_LEFT),
              faux::relache(SDLK_UP), faux::relache(SDLK_RIGHT), faux::relache(SDLK_RETURN), faux::relache(SDLK_DOWN),
              faux::relache(SDLK_DOWN), faux::relache(SDLK_DOWN), faux::relache(SDLK_RETURN)});
  EXPECT_EQ(prefspendantjeu(ctx(), c), 1);
  EXPECT_EQ(ctx().son.niveau, 1);
  EXPECT_EQ(ctx().langue, 3);
  EXPECT_EQ(ctx().charset, 111);
  EXPECT_EQ(ecrantest::fermetures(), 0);
  garder(vu(7), "options_de_after_change");

  ctx().langue = 5;
  evenements({faux::relache(SDLK_UP), faux::relache(SDLK_UP), faux::relache(SDLK_LEFT), faux::relache(SDLK_RIGHT),
              faux::relache(SDLK_RIGHT)});
  EXPECT_EQ(prefspendantjeu(ctx(), c), 0) << "closing the window goes back to the game";
  EXPECT_EQ(ctx().langue, 6);
  EXPECT_EQ(ctx().charset, 2104);
  ctx().son.niveau = 0;
  SDL_FreeSurface(c);
}

TEST_F(Menus, InGameOptionsInSixLanguages) {
  SDL_Surface *c = capture(ecran);
  for (const auto &l : LANGUESPHOTO) {
    vus().clear();
    ctx().langue = std::atoi(l[1]);
    evenements({faux::relache(SDLK_UP), faux::relache(SDLK_UP), faux::relache(SDLK_ESCAPE)});
    prefspendantjeu(ctx(), c);
    garder(vu(0), std::string("options_") + l[0]);
    garder(vu(2), std::string("options_") + l[0] + "_language");
  }
  // Without a capture the options stand on the background.
  evenements({faux::relache(SDLK_ESCAPE)});
  EXPECT_EQ(prefspendantjeu(ctx(), nullptr), 0);
  SDL_FreeSurface(c);
}

class Scores : public Menus {
protected:
  void SetUp() override {
    Menus::SetUp();
    const char *noms[10] = {"ANNA", "BEN", "CLARA", "DORA", "EVA", "FINN", "GABRIEL", "PLAYER", "PLAYER", "PLAYER"};
    for (int i = 0; i < 10; ++i)
      ctx().scores = listeajouter(ctx().scores, scorecreer(noms[i], i < 7 ? 8 - i : 0, i == 0 || i == 4));
    for (int i = 0; i < 64; ++i)
      ctx().scorestemps = listeajouter(ctx().scorestemps,
                                       scoretempscreer(i < 8 ? noms[i] : "PLAYER", i < 8 ? 60 + 37 * i : 999, i == 2));
  }
  void TearDown() override {
    ctx().scores = listeliberer(ctx().scores);
    ctx().scorestemps = listeliberer(ctx().scorestemps);
    Menus::TearDown();
  }
};

TEST_F(Scores, PodiumHighlightsNewRowsOnceAndPagesGoThroughTheTimes) {
  evenements({faux::appui(SDLK_RETURN), faux::relache(SDLK_RETURN), faux::relache(SDLK_DOWN),
              faux::relache(SDLK_PAGEDOWN), faux::relache(SDLK_UP), faux::relache(SDLK_UP), faux::relache(SDLK_UP),
              faux::relache(SDLK_ESCAPE), faux::relache(SDLK_ESCAPE)});
  ecranscores(ctx());
  EXPECT_EQ(ecrantest::fermetures(), 0);
  ASSERT_EQ(vus().size(), 9u);
  for (const score *s = ctx().scores; s != nullptr; s = s->suivant) EXPECT_EQ(s->nouveau, 0);
  EXPECT_EQ(ctx().scorestemps->suivant->suivant->nouveau, 0);
  EXPECT_NE(vu(3), vu(2)) << "page down";
  EXPECT_NE(vu(4), vu(3)) << "page down again";
  EXPECT_EQ(vu(5), vu(3)) << "page up: the second page again";
  EXPECT_EQ(vu(7), vu(6)) << "page up on the first page changes nothing";
  // The yellow of the new rows (the podium's gold medal is yellow too):
  // once on the first pictures, gone when the pages come back.
  const int podiumneuf = compter(vu(0), SURLIGNE, 100, 480), podium = compter(vu(8), SURLIGNE, 100, 480);
  const int tempsneuf = compter(vu(2), SURLIGNE, 100, 480), temps = compter(vu(6), SURLIGNE, 100, 480);
  EXPECT_GT(podiumneuf, podium + 100);
  EXPECT_GT(tempsneuf, temps + 50);
  EXPECT_EQ(temps, 0);

  // Reopened: nothing new.
  vus().clear();
  evenements({faux::relache(SDLK_ESCAPE)});
  ecranscores(ctx());
  EXPECT_EQ(compter(vu(0), SURLIGNE, 100, 480), podium);
}

TEST_F(Scores, InSixLanguages) {
  for (const auto &l : LANGUESPHOTO) {
    vus().clear();
    ctx().langue = std::atoi(l[1]);
    ctx().scores->nouveau = 1;
    evenements({faux::relache(SDLK_RIGHT), faux::relache(SDLK_PAGEDOWN), faux::relache(SDLK_LEFT)});
    ecranscores(ctx());
    garder(vu(0), std::string("scores_") + l[0]);
    garder(vu(1), std::string("scores_") + l[0] + "_times");
    garder(vu(2), std::string("scores_") + l[0] + "_times2");
  }
  // Empty tables: headings only.
  ctx().scores = listeliberer(ctx().scores);
  ctx().scorestemps = listeliberer(ctx().scorestemps);
  evenements({faux::relache(SDLK_RIGHT), faux::relache(SDLK_PAGEDOWN)});
  ecranscores(ctx());
  garder(vu(0), "scores_empty");
}

// The thumb's pixels in the right column of a reader's picture: the rows
// where the column's middle shows the thumb's blue.
std::pair<int, int> pouce(const std::vector<uint32_t> &colonne) {
  int haut = -1, bas = -1;
  for (int y = 0; y < 480; ++y) {
    const uint32_t p = colonne[static_cast<size_t>(y)];
    const int r = (p >> 16) & 0xFF, b = p & 0xFF;
    if (b > r + 60) {
      if (haut < 0) haut = y;
      bas = y;
    }
  }
  return {haut, bas};
}

// More line-down steps than the English document has line starts (no line
// is lower than 20 pixels): the measured total less the page surface.
int lignes(bool manuel) {
  return (documenttotal(LECTEURSTOTAUX, manuel ? "vblx_manual1.html" : "vblx_apropos1.html") - 1024) / 20;
}

TEST_F(Menus, ReadersScrollToTheEndWithTheThumbAtTheBottom) {
  // The about pages line by line (the manual, about four times longer, is
  // paged to its end below).
  for (bool manuel : {false}) {
    SCOPED_TRACE(manuel ? "manual" : "about");
    // Line up at the top changes nothing; then Down key-ups to the end,
    // and some more that change nothing; one Up leaves the end.
    std::vector<SDL_Event> e{faux::relache(SDLK_UP)};
    for (int i = 0; i < lignes(manuel) + 20; ++i) e.push_back(faux::relache(SDLK_DOWN));
    e.push_back(faux::relache(SDLK_UP));
    e.push_back(faux::relache(SDLK_ESCAPE));
    ecrantest::file().assign(e.begin(), e.end());
    colonnesseules() = true;
    if (manuel)
      manuelafficher(ctx());
    else
      aproposafficher(ctx());
    EXPECT_EQ(ecrantest::fermetures(), 0);
    ASSERT_EQ(vus().size(), e.size());
    EXPECT_EQ(vu(1), vu(0)) << "line up on the first line";
    // The end: the last pictures repeat; the thumb stands at its lowest.
    const auto &finale = vu(-2);
    int premierefin = static_cast<int>(vus().size()) - 2;
    while (premierefin > 0 && vu(premierefin - 1) == finale) --premierefin;
    ASSERT_LT(premierefin, static_cast<int>(vus().size()) - 10) << "the end was reached";
    const auto [haut, bas] = pouce(finale);
    const auto [haut0, bas0] = pouce(vu(0));
    EXPECT_GT(haut, haut0);
    // The thumb moves down steadily and never past its place at the end.
    int precedent = haut0;
    for (int i = 1; i < premierefin; ++i) {
      const int h = pouce(vu(i)).first;
      EXPECT_GE(h, precedent - 1) << i;
      EXPECT_LE(pouce(vu(i)).second, bas) << i;
      precedent = h;
    }
    EXPECT_LE(bas - pouce(vu(premierefin - 1)).second, 8) << "the step before the end is next to it";
    EXPECT_NE(vu(-1), finale) << "one line up leaves the end";
    vus().clear();
  }
}

TEST_F(Menus, ManualPagesAndOtherLanguages) {
  for (const auto &l : LANGUESPHOTO) {
    vus().clear();
    ctx().langue = std::atoi(l[1]);
    evenements({faux::appui(SDLK_PAGEDOWN), faux::relache(SDLK_PAGEDOWN), faux::appui(SDLK_PAGEDOWN),
                faux::appui(SDLK_PAGEUP), faux::relache(SDLK_ESCAPE)});
    manuelafficher(ctx());
    ASSERT_EQ(vus().size(), 5u);
    EXPECT_NE(vu(1), vu(0));
    garder(vu(0), std::string("manual_") + l[0]);
    garder(vu(1), std::string("manual_") + l[0] + "_page2");
    vus().clear();
    evenements({faux::appui(SDLK_PAGEDOWN), faux::relache(SDLK_DOWN), faux::relache(SDLK_ESCAPE)});
    aproposafficher(ctx());
    EXPECT_EQ(vu(1), vu(0)) << "the about pages ignore Page Down";
    garder(vu(0), std::string("about_") + l[0]);
    garder(vu(2), std::string("about_") + l[0] + "_line");
    vus().clear();
  }
  // Language 12 reads the English documents.
  ctx().langue = 1;
  evenements({faux::relache(SDLK_ESCAPE)});
  manuelafficher(ctx());
  const auto anglais = vu(0);
  vus().clear();
  ctx().langue = 12;
  evenements({faux::relache(SDLK_ESCAPE)});
  manuelafficher(ctx());
  EXPECT_EQ(vu(0), anglais);
  ctx().langue = 1;
}

TEST_F(Menus, ManualEndPicture) {
  // Page Down to the end of the manual: the thumb at the bottom of its
  // track there too.
  std::vector<SDL_Event> e;
  for (int i = 0; i < 40; ++i) e.push_back(faux::appui(SDLK_PAGEDOWN));
  e.push_back(faux::relache(SDLK_ESCAPE));
  ecrantest::file().assign(e.begin(), e.end());
  manuelafficher(ctx());
  garder(vu(-1), "manual_en_end");
  EXPECT_EQ(vu(-1), vu(-2)) << "the end reached";
  std::vector<uint32_t> colonne(480);
  for (int y = 0; y < 480; ++y) colonne[static_cast<size_t>(y)] = vu(-1)[static_cast<size_t>(y) * 640 + 624];
  // The manual's track ends at 480 - 4 x 32 (four buttons below it): the
  // thumb's rounded end stands just above.
  const int bas = pouce(colonne).second;
  EXPECT_LE(bas, 480 - 4 * 32 - 1);
  EXPECT_GE(bas, 480 - 4 * 32 - 8);
}

// A data directory that lacks the screens' files: first the texts (message
// files, documents, totals, theme), then also the packs and the fonts. Every
// screen still shows and can be left with its usual key or the window's
// close button.
TEST_F(Menus, ScreensWithoutTheirFilesStayLeavable) {
  char ici[4096];
  ASSERT_NE(getcwd(ici, sizeof ici), nullptr);
  const std::string vide = std::string(std::getenv("VERBOLIX_BINARY_DIR")) + "/menus-sans-fichiers";
  for (bool sanspacks : {false, true}) {
    SCOPED_TRACE(sanspacks ? "no texts, packs or fonts" : "no texts");
    std::system(("rm -rf " + vide + " && mkdir -p " + vide).c_str());
    for (const char *d : {"blocs", "polices", "images", "public"})
      if (!sanspacks || std::string(d) == "images" || std::string(d) == "public") {
        ASSERT_EQ(symlink((std::string(ici) + "/" + d).c_str(), (vide + "/" + d).c_str()), 0);
      }
    ASSERT_EQ(chdir(vide.c_str()), 0);
    ctx().langue = 3;
    evenements({faux::relache(SDLK_DOWN), faux::relache(SDLK_ESCAPE)});
    EXPECT_EQ(menuprincipal(ctx()), 1);
    evenements({faux::relache(SDLK_DOWN), faux::relache(SDLK_RIGHT), faux::relache(SDLK_ESCAPE)});
    preferences(ctx());
    EXPECT_EQ(ctx().langue, 4);
    evenements({faux::relache(SDLK_RETURN), faux::relache(SDLK_PAGEDOWN), faux::relache(SDLK_ESCAPE),
                faux::relache(SDLK_ESCAPE)});
    ecranscores(ctx());
    evenements({faux::relache(SDLK_DOWN), faux::relache(SDLK_PAGEDOWN), faux::relache(SDLK_ESCAPE)});
    manuelafficher(ctx());
    evenements({faux::relache(SDLK_DOWN), faux::relache(SDLK_UP)});
    aproposafficher(ctx());
    evenements({faux::relache(SDLK_UP), faux::relache(SDLK_RIGHT), faux::relache(SDLK_ESCAPE)});
    EXPECT_EQ(prefspendantjeu(ctx(), nullptr), 0);
    EXPECT_EQ(ctx().langue, 5);
    EXPECT_EQ(ecrantest::fermetures(), 1) << "only the about pages were left with the close button";
    ecrantest::fermetures() = 0;
    garder(vu(-1), sanspacks ? "options_without_packs" : "options_without_texts");
    ASSERT_EQ(chdir(ici), 0);
  }
  std::system(("rm -rf " + vide).c_str());
  ctx().langue = 1;
}

TEST_F(Menus, TotalsFileMatchesTheDocuments) {
  // The built totals are those of the documents as they are now.
  police *p[4];
  const int rangs[4] = {12, 10, 9, 8};
  for (int i = 0; i < 4; ++i) p[i] = OpenDiskFont(&tablepolices[rangs[i]]);
  SDL_Surface *cadre = surfacecreer(640, 480, 32, ecran);
  SDL_Surface *page = surfacecreer(1024, 1024, 32, ecran);
  for (bool manuel : {true, false})
    for (int langue = 0; langue < 11; langue += 5) {
      char chemin[256];
      documentchemin(chemin, sizeof chemin, manuel, langue);
      const int total = documenttotal(LECTEURSTOTAUX, std::strrchr(chemin, '/') + 1);
      EXPECT_GT(total, 1024) << chemin;
      EXPECT_EQ(total, htmltotal(cadre, page, chemin, p[0], p[1], p[2], p[3], 32)) << chemin;
    }
  SDL_FreeSurface(cadre);
  SDL_FreeSurface(page);
  for (police *q : p) policefermer(q);
}

} // namespace
