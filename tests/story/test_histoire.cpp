// The screens between levels: the welcome, the level introduction and its
// page section, the end of level, the tutorial and the end of the game. Their
// rules are tested on their own; each screen runs in a real window with
// scripted events, and its last picture is kept in <build>/screens/.
#include "bienvenue.h"
#include "ecrantest.h"
#include "fin.h"
#include "finniveau.h"
#include "niveau.h"
#include "tutoriel.h"

#include "listes.h"
#include "portraits.h"
#include "textures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string lire(const std::string &chemin) {
  std::ifstream f(chemin, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

void ecrirefichier(const std::string &chemin, const std::string &texte) {
  std::ofstream f(chemin, std::ios::binary);
  f << texte;
}

// A scratch folder for one test, outside the data directory.
std::string dossiertest(const std::string &nom) {
  const fs::path d = fs::path(std::getenv("VERBOLIX_BINARY_DIR")) / "story_work" / nom;
  fs::remove_all(d);
  fs::create_directories(d);
  return d.string();
}

// ---------------------------------------------------------------- the rules

struct Extrait {
  const char *page;
  const char *niveau;
  const char *attendu;
};

TEST(IntroExtraire, CopiesTheLevelsSectionOnly) {
  const std::string d = dossiertest("introextraire");
  const Extrait cas[] = {
      // present: from after the marker to the next marker
      {"@niv1\nun\n@niv1\n@niv2\ndeux\nb\n@niv2\n@niv3\ntrois\n@niv3\n", "2", "deux\nb\n"},
      // absent: nothing
      {"@niv1\nun\n@niv1\n", "4", ""},
      // in mixed case with blanks and a carriage return around it
      {"@niv1\nun\n@niv1\n  @NiV3 \t\r\nla trois\n\t@nIV3\r\nautre\n", "3", "la trois\n"},
      // the level's marker is the file's last line: an empty section
      {"@niv1\nun\n@niv1\n@niv8", "8", ""},
      // a section that runs to the end of the file without a closing marker
      {"@niv1\nun\n@niv1\n@niv8\nhuit\nfin", "8", "huit\nfin"},
      // level 1 does not take level 12's marker
      {"@niv12\ndouze\n@niv12\n@niv1\nun\n@niv1\n", "1", "un\n"},
  };
  for (const Extrait &c : cas) {
    ecrirefichier(d + "/page.html", c.page);
    EXPECT_TRUE(introextraire((d + "/page.html").c_str(), c.niveau, (d + "/tmp.html").c_str()));
    EXPECT_EQ(lire(d + "/tmp.html"), c.attendu) << c.page;
  }
  // A line far longer than any line buffer is copied whole.
  const std::string longue(10000, 'x');
  ecrirefichier(d + "/page.html", "@niv5\n" + longue + "\n<p>suite\n@niv5\n");
  EXPECT_TRUE(introextraire((d + "/page.html").c_str(), "5", (d + "/tmp.html").c_str()));
  EXPECT_EQ(lire(d + "/tmp.html"), longue + "\n<p>suite\n");
  // No page file: the error line, no temporary; no folder for the temporary.
  testing::internal::CaptureStdout();
  fs::remove(d + "/tmp.html");
  EXPECT_FALSE(introextraire((d + "/absente.html").c_str(), "1", (d + "/tmp.html").c_str()));
  EXPECT_FALSE(fs::exists(d + "/tmp.html"));
  EXPECT_FALSE(introextraire((d + "/page.html").c_str(), "5", (d + "/non/tmp.html").c_str()));
  const std::string sortie = testing::internal::GetCapturedStdout();
  EXPECT_NE(sortie.find("[niveau] Erreur lors de l'ouverture du fichier d'intro"), std::string::npos) << sortie;
  EXPECT_NE(sortie.find("[niveau] Erreur lors de l'ouverture du fichier de travail d'intro"), std::string::npos)
      << sortie;
}

TEST(NiveauLigne, TheWordIsLeftOutOnlyEveryTwentyLevelsFrom24) {
  for (int n : {1, 4, 5, 8, 23, 25, 43}) EXPECT_TRUE(niveaumotmontre(n)) << n;
  for (int n : {24, 44, 64}) EXPECT_FALSE(niveaumotmontre(n)) << n;
}

// A time table of n rows: row k holds `valeurs[k - 1]`.
scoretemps *tabletemps(std::initializer_list<int> valeurs) {
  scoretemps *t = nullptr;
  for (int v : valeurs) {
    auto *s = new scoretemps{};
    s->nom = nullptr;
    s->valeur = v;
    t = listeajouter(t, s);
  }
  return t;
}
void tableliberer(scoretemps *t) {
  while (t != nullptr) {
    scoretemps *s = t->suivant;
    delete t;
    t = s;
  }
}

TEST(FinNiveauRegles, NewBestOnlyForAWonLevelThatBeatsItsStoredTime) {
  scoretemps *t = tabletemps({90, 60, 999});
  struct {
    int niveau, resultat, temps;
    bool record;
  } cas[] = {
      {1, 0, 75, true},  // 75 s against a best of 90
      {2, 0, 75, false}, // against a best of 60
      {2, 0, 60, false}, // a tie is no new best
      {1, 1, 75, false}, // lost
      {1, 2, 75, false}, // time out
      {1, 3, 0, false},  // restarted
      {3, 0, 998, true}, // against the default 999
      {4, 0, 1, false},  // the table has no row for level 4
      {0, 0, 1, false},
  };
  for (const auto &c : cas)
    EXPECT_EQ(finniveaurecord(t, c.niveau, c.resultat, c.temps), c.record) << c.niveau << " " << c.temps;
  EXPECT_FALSE(finniveaurecord(nullptr, 1, 0, 1));
  tableliberer(t);
  // The title stands 70 pixels higher with the trophy line under it.
  EXPECT_EQ(finniveautitrey(480, 96, 46, false), (480 - 96 - 46) / 2);
  EXPECT_EQ(finniveautitrey(480, 96, 46, false) - finniveautitrey(480, 96, 46, true), 70);
  EXPECT_EQ(finniveautemps(75), "1:15");
  EXPECT_EQ(finniveautemps(5), "0:05");
  EXPECT_EQ(finniveautemps(600), "10:00");
  // Pictures: 2-13 when won, 14-20 otherwise.
  for (int r = 0; r <= 3; ++r) {
    int a = 0, b = 0;
    finniveauimages(r, &a, &b);
    EXPECT_EQ(a, r == 0 ? 2 : 14);
    EXPECT_EQ(b, r == 0 ? 13 : 20);
  }
}

TEST(TutorielRegles, PageMoves) {
  EXPECT_EQ(tutorielpagesuivante(9, TUTORIELSUIVANTE), TUTORIELFINI);
  EXPECT_EQ(tutorielpagesuivante(1, TUTORIELPRECEDENTE), TUTORIELQUITTE);
  EXPECT_EQ(tutorielpagesuivante(4, TUTORIELQUITTER), TUTORIELQUITTE);
  EXPECT_EQ(tutorielpagesuivante(3, TUTORIELPRECEDENTE), 2);
  EXPECT_EQ(tutorielpagesuivante(5, TUTORIELSUIVANTE), 6);
  EXPECT_EQ(tutorielpagesuivante(5, TUTORIELRIEN), 5);
  struct {
    SDL_Event e;
    tutorielaction a;
  } cas[] = {
      {faux::relache(SDLK_RIGHT), TUTORIELSUIVANTE},
      {faux::relache(SDLK_SPACE), TUTORIELSUIVANTE},
      {faux::relache(SDLK_RETURN), TUTORIELSUIVANTE},
      {faux::souris(SDL_MOUSEBUTTONUP, 5, 5, SDL_BUTTON_RIGHT), TUTORIELSUIVANTE},
      {faux::chapeau(SDL_HAT_RIGHT), TUTORIELSUIVANTE},
      {faux::manette(SDL_JOYBUTTONUP, 0), TUTORIELSUIVANTE},
      {faux::relache(SDLK_LEFT), TUTORIELPRECEDENTE},
      {faux::chapeau(SDL_HAT_LEFT), TUTORIELPRECEDENTE},
      {faux::relache(SDLK_ESCAPE), TUTORIELQUITTER},
      {faux::relache(SDLK_BACKSPACE), TUTORIELQUITTER},
      {faux::manette(SDL_JOYBUTTONUP, 4), TUTORIELQUITTER},
      {faux::evenement(SDL_QUIT), TUTORIELQUITTER},
      // presses, other keys and diagonals do nothing
      {faux::appui(SDLK_RIGHT), TUTORIELRIEN},
      {faux::relache(SDLK_a), TUTORIELRIEN},
      {faux::souris(SDL_MOUSEBUTTONDOWN, 5, 5), TUTORIELRIEN},
      {faux::chapeau(SDL_HAT_RIGHTUP), TUTORIELRIEN},
      {faux::manette(SDL_JOYBUTTONDOWN, 4), TUTORIELRIEN},
  };
  for (const auto &c : cas) EXPECT_EQ(tutorielevenement(c.e), c.a) << int(c.e.type);
}

SDL_Surface *surface32(int l, int h, uint32_t couleur) {
  SDL_Surface *s = SDL_CreateRGBSurface(SDL_SWSURFACE, l, h, 32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, (couleur >> 16) & 0xFF, (couleur >> 8) & 0xFF, couleur & 0xFF, 0xC8));
  return s;
}

TEST(TutorielRegles, SpotlightDimsByTenAStepOutsideThePureBlack) {
  struct {
    uint32_t masque, avant, apres;
  } cas[] = {
      {0x000000, 0xC86420, 0xC86420}, // all black: lit, undimmed
      {0xFFFFFF, 0xC86420, 0x320000}, // no black: 150 off each channel, floored at 0
      {0x010000, 0xFFFFFF, 0x696969}, // almost black is not black
  };
  for (const auto &c : cas) {
    SDL_Surface *image = surface32(8, 4, c.avant);
    SDL_Surface *masque = surface32(8, 4, c.masque);
    for (int i = 0; i < 15; ++i) tutorielprojecteur(image, masque, 8, 4);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 8; ++x) EXPECT_EQ(outils::pixel(image, x, y), c.apres) << std::hex << c.masque;
    Uint8 r, g, b, a;
    SDL_GetRGBA(*static_cast<Uint32 *>(image->pixels), image->format, &r, &g, &b, &a);
    EXPECT_EQ(a, 0xC8) << "alpha kept";
    SDL_FreeSurface(image);
    SDL_FreeSurface(masque);
  }
}

TEST(FinRegles, LinePositionsForH480) {
  EXPECT_EQ(finligney(480, 2), 136);
  EXPECT_EQ(finligney(480, 3), 222);
  EXPECT_EQ(finligney(480, 4), 308);
  EXPECT_EQ(finligney(480, 5), 394);
}

} // namespace

// ---------------------------------------------------------------- the screens

namespace {

class Histoire : public EcranTest {
protected:
  void SetUp() override {
    EcranTest::SetUp();
    ecrantest::attentesseules() = true;
    ctx().joueurcourant = 1;
    joueurmettreajour(ctx().joueurs, 1, "PLAYER", "", 1, 1);
    std::snprintf(ctx().cheminjoueur, CHEMINTAILLE, "%s", "public/player");
    std::snprintf(ctx().cheminpage, CHEMINTAILLE, "%s/ficTmp.html", dossiertest("page").c_str());
  }
  void TearDown() override {
    joueurmettreajour(ctx().joueurs, 1, "PLAYER", "", 1, 1);
    ctx().joueurcourant = 1;
    EcranTest::TearDown();
  }
  // Keeps the n-th picture presented from now on (the composed screen
  // before its fade-out); photo() and pixel() then read it.
  static inline int garde = 0, presentes = 0;
  static inline std::vector<uint32_t> gardee;
  void garder(int n) {
    garde = n;
    presentes = 0;
    gardee.clear();
    cadreobservateur = [](SDL_Surface *t, int l, int h) {
      ecrantest::observer(t, l, h);
      if (++presentes == garde) gardee = ecrantest::presents().image;
    };
  }
  // The kept picture becomes the last one seen.
  void gardeevoir() { ecrantest::presents().image = gardee; }
  // A named player whose portrait is an avatar copied into the test's own
  // folder (the data directory has no player pictures).
  void nomme() {
    joueurmettreajour(ctx().joueurs, 1, "LILA", "", 1, 1);
    const std::string d = dossiertest("portrait");
    fs::copy_file("public/avatars/" + std::string(avatarnom(3)), d + "/player1.png");
    std::snprintf(ctx().cheminjoueur, CHEMINTAILLE, "%s/player", d.c_str());
  }
  // A capture standing in for the play screen: the background with a band.
  SDL_Surface *capture() {
    SDL_Surface *s = surfacecreer(640, 480, 32, ctx().ecran);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 40, 150, 60));
    SDL_Rect r{0, 0, 640, 48};
    SDL_FillRect(s, &r, SDL_MapRGB(s->format, 200, 180, 40));
    return s;
  }
};

// The welcome screen's corner buttons and portrait, in window coordinates.
constexpr int GAUCHEX = 640 - 64 + 10, DROITEX = 640 - 32 + 10, BOUTONY = 10;

TEST_F(Histoire, WelcomeAnswersForTheDefaultAndANamedPlayer) {
  using namespace faux;
  struct Cas {
    bool nomme;
    std::vector<SDL_Event> e;
    int attendu;
    const char *quoi;
  };
  const Cas cas[] = {
      {false, {appui(SDLK_RETURN), relache(SDLK_RETURN)}, 2, "Return: PLAYER chooses a player"},
      {false, {appui(SDLK_ESCAPE), relache(SDLK_ESCAPE)}, 0, "Escape leaves"},
      {false,
       {souris(SDL_MOUSEBUTTONDOWN, DROITEX, BOUTONY), souris(SDL_MOUSEBUTTONUP, DROITEX, BOUTONY)},
       2,
       "right button"},
      {false, {chapeau(SDL_HAT_RIGHT)}, 2, "hat right"},
      {false, {}, 0, "window closed"},
      {true, {appui(SDLK_RETURN), relache(SDLK_RETURN)}, 1, "Return: a named player goes on"},
      {true, {relache(SDLK_SPACE)}, 2, "Space: change player"},
      {true, {souris(SDL_MOUSEBUTTONDOWN, 320, 60), souris(SDL_MOUSEBUTTONUP, 320, 60)}, 2, "portrait"},
      {true, {souris(SDL_MOUSEBUTTONUP, DROITEX, BOUTONY)}, 1, "right button"},
      {true,
       {souris(SDL_MOUSEBUTTONUP, 320, 300), souris(SDL_MOUSEBUTTONUP, GAUCHEX, BOUTONY)},
       0,
       "a click on nothing, then the left button"},
      {true, {chapeau(SDL_HAT_LEFT)}, 0, "hat left"},
      {true, {manette(SDL_JOYBUTTONDOWN, 5), manette(SDL_JOYBUTTONUP, 5)}, 1, "joystick button 5"},
      {true, {manette(SDL_JOYBUTTONUP, 4)}, 0, "joystick button 4"},
      {true, {manette(SDL_JOYBUTTONUP, 0)}, 2, "joystick button 0"},
  };
  for (const Cas &c : cas) {
    if (c.nomme) nomme();
    ecrantest::file().assign(c.e.begin(), c.e.end());
    EXPECT_EQ(bienvenue(ctx()), c.attendu) << c.quoi;
    joueurmettreajour(ctx().joueurs, 1, "PLAYER", "", 1, 1);
  }
}

TEST_F(Histoire, WelcomeShowsThePortraitOfANamedPlayerOnly) {
  // The picture after the fade-in.
  garder(20);
  evenements({faux::relache(SDLK_RETURN)});
  EXPECT_EQ(bienvenue(ctx()), 2);
  gardeevoir();
  photo("welcome_player");
  const uint32_t vide = pixel(320, 90);

  nomme();
  garder(20);
  evenements({faux::relache(SDLK_RETURN)});
  EXPECT_EQ(bienvenue(ctx()), 1);
  gardeevoir();
  photo("welcome_named");
  EXPECT_NE(pixel(320, 90), vide) << "the portrait in its frame";
  // No portrait file for this player: the frame stays empty, no crash.
  std::snprintf(ctx().cheminjoueur, CHEMINTAILLE, "%s", "absent/player");
  evenements({faux::relache(SDLK_RETURN)});
  EXPECT_EQ(bienvenue(ctx()), 1);
  // A current player past the end of the list greets no one by name.
  ctx().joueurcourant = 40;
  evenements({faux::relache(SDLK_RETURN)});
  EXPECT_EQ(bienvenue(ctx()), 2);
}

TEST_F(Histoire, LevelIntroductionAnswersAndLeavesNoPageFile) {
  using namespace faux;
  struct Cas {
    std::vector<SDL_Event> e;
    int attendu;
  } cas[] = {
      {{appui(SDLK_RETURN), relache(SDLK_RETURN)}, 0},
      {{relache(SDLK_SPACE)}, 0},
      {{relache(SDLK_ESCAPE)}, 1},
      {{relache(SDLK_LEFT)}, 1},
      {{souris(SDL_MOUSEBUTTONDOWN, DROITEX, BOUTONY), souris(SDL_MOUSEBUTTONUP, DROITEX, BOUTONY)}, 0},
      {{souris(SDL_MOUSEBUTTONUP, 300, 300), souris(SDL_MOUSEBUTTONUP, GAUCHEX, BOUTONY)}, 1},
      {{chapeau(SDL_HAT_RIGHT)}, 0},
      {{chapeau(SDL_HAT_LEFT)}, 1},
      {{manette(SDL_JOYBUTTONUP, 0)}, 0},
      {{manette(SDL_JOYBUTTONUP, 4)}, 1},
      {{}, 1}, // window closed
  };
  for (const Cas &c : cas) {
    ecrantest::file().assign(c.e.begin(), c.e.end());
    EXPECT_EQ(niveau(ctx(), "HI", 1), c.attendu);
    EXPECT_FALSE(fs::exists(ctx().cheminpage)) << "the page file outlived the screen";
  }
  // The introduction's text stands under the level line.
  for (int n : {1, 5}) {
    garder(20);
    evenements({relache(SDLK_RETURN)});
    niveau(ctx(), n == 1 ? "HI" : "GO", n);
    gardeevoir();
    photo("level" + std::to_string(n) + "_intro");
  }
}

TEST_F(Histoire, LevelIntroductionWithABrokenOrMissingPage) {
  // A data folder of our own: the packs, fonts and messages of the real
  // one, with our own introduction pages for language 1.
  const std::string d = dossiertest("donnees");
  const fs::path reel = fs::current_path();
  for (const char *x : {"blocs", "polices", "images"}) fs::create_directory_symlink(reel / x, fs::path(d) / x);
  fs::create_directory(fs::path(d) / "texte");
  for (const auto &f : fs::directory_iterator(reel / "texte"))
    if (f.path().filename().string().rfind("vblx_introniveau", 0) != 0)
      fs::create_symlink(f.path(), fs::path(d) / "texte" / f.path().filename());
  fs::current_path(d);
  std::snprintf(ctx().cheminpage, CHEMINTAILLE, "%s", "texte/ficTmp.html");

  // No introduction page at all: the screen shows without page text.
  testing::internal::CaptureStdout();
  garder(20);
  evenements({faux::relache(SDLK_RETURN)});
  EXPECT_EQ(niveau(ctx(), "SOS", 2), 0);
  const std::string sortie = testing::internal::GetCapturedStdout();
  EXPECT_NE(sortie.find("fichier d'intro"), std::string::npos);
  const std::vector<uint32_t> sanspage = gardee;

  // A page without this level's marker: the same picture.
  ecrirefichier("texte/vblx_introniveau1.html", "@niv1\n<h2>Un\n@niv1\n");
  garder(20);
  evenements({faux::relache(SDLK_RETURN)});
  EXPECT_EQ(niveau(ctx(), "SOS", 2), 0);
  EXPECT_TRUE(gardee == sanspage);

  // A line far longer than the renderer's buffer, and the marker in a
  // different case: shown, cut, no crash.
  std::string longue;
  while (longue.size() < 6000) longue += "mot" + std::to_string(longue.size()) + " ";
  ecrirefichier("texte/vblx_introniveau1.html", " @NIV2\n<P>" + longue + "</P>\n<P>Deux</P>\n@niv2\n");
  garder(20);
  evenements({faux::relache(SDLK_RETURN)});
  EXPECT_EQ(niveau(ctx(), "SOS", 2), 0);
  EXPECT_FALSE(gardee == sanspage);
  EXPECT_FALSE(fs::exists("texte/ficTmp.html"));
  gardeevoir();
  photo("level2_intro_long_line");

  // The temporary cannot be made (its folder is a file): no page, no crash.
  std::snprintf(ctx().cheminpage, CHEMINTAILLE, "%s", "texte/vblx_introniveau1.html/ficTmp.html");
  testing::internal::CaptureStdout();
  evenements({faux::relache(SDLK_RETURN)});
  EXPECT_EQ(niveau(ctx(), "SOS", 2), 0);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("fichier de travail d'intro"), std::string::npos);
  fs::current_path(reel);
}

TEST_F(Histoire, EndOfLevelAnswersAndShowsTheTrophyForANewBest) {
  using namespace faux;
  SDL_Surface *cap = capture();
  scoretemps *table = tabletemps({90, 60});
  scoretemps *avant = ctx().scorestemps;
  ctx().scorestemps = table;
  joueur *j = listenieme(ctx().joueurs, 1);
  joueurmettreajour(ctx().joueurs, 1, "LILA", "", 1, 1);

  struct Cas {
    std::vector<SDL_Event> e;
    int attendu;
  } cas[] = {
      {{appui(SDLK_RETURN), relache(SDLK_RETURN)}, 0},
      {{relache(SDLK_ESCAPE)}, 1},
      {{souris(SDL_MOUSEBUTTONUP, GAUCHEX, BOUTONY)}, 1},
      {{chapeau(SDL_HAT_RIGHT)}, 0},
      {{manette(SDL_JOYBUTTONUP, 4)}, 1},
      {{}, 0}, // window closed: go on
  };
  for (const Cas &c : cas) {
    ecrantest::file().assign(c.e.begin(), c.e.end());
    EXPECT_EQ(finniveau(ctx(), cap, 0, 2, 75, j), c.attendu);
  }

  // 75 s against 90: the trophy line. Against 60: none, the title lower.
  // The picture after the ten darkening steps.
  for (int numero : {1, 2}) {
    garder(11);
    evenements({relache(SDLK_RETURN)});
    EXPECT_EQ(finniveau(ctx(), cap, 0, numero, 75, j), 0);
    gardeevoir();
    photo(numero == 1 ? "end_of_level_won_best" : "end_of_level_won");
  }
  for (int r : {1, 2, 3}) {
    garder(11);
    evenements({relache(SDLK_RETURN)});
    EXPECT_EQ(finniveau(ctx(), cap, r, 1, 75, j), 0);
    gardeevoir();
    photo("end_of_level_result" + std::to_string(r));
  }
  // Level 8 with a table of two rows and no player: no best, no name.
  evenements({faux::relache(SDLK_RETURN)});
  EXPECT_EQ(finniveau(ctx(), cap, 0, 8, 75, nullptr), 0);
  ctx().scorestemps = avant;
  tableliberer(table);
  SDL_FreeSurface(cap);
}

// The story screens with the most text in the three languages whose letters
// lie outside Latin-1: level 1's introduction and the tutorial's first page.
TEST_F(Histoire, IntroductionAndTutorialInRussianPolishAndHungarian) {
  using namespace faux;
  SDL_Surface *cap = capture();
  const std::pair<const char *, int> langues[] = {{"ru", 6}, {"pl", 8}, {"hu", 9}};
  for (const auto &[code, langue] : langues) {
    ctx().langue = langue;
    garder(20);
    evenements({relache(SDLK_RETURN)});
    EXPECT_EQ(niveau(ctx(), "HI", 1), 0);
    gardeevoir();
    photo(std::string("level1_intro_") + code);
    // Page 1 composed: its 15 spotlight steps, then the texts.
    garder(16);
    evenements({relache(SDLK_ESCAPE)});
    EXPECT_EQ(tutoriel(ctx(), cap), 1);
    gardeevoir();
    photo(std::string("tutorial1_") + code);
  }
  ctx().langue = 1;
  SDL_FreeSurface(cap);
}

TEST_F(Histoire, TutorialGoesThroughItsNinePages) {
  using namespace faux;
  SDL_Surface *cap = capture();
  // Nine pages: 16 presents each (15 spotlight steps, then the texts).
  std::vector<SDL_Event> neuf(9, relache(SDLK_RIGHT));
  ecrantest::file().assign(neuf.begin(), neuf.end());
  EXPECT_EQ(tutoriel(ctx(), cap), 0);
  EXPECT_EQ(vu().nombre, 9 * 16);
  EXPECT_EQ(ecrantest::fermetures(), 0);

  evenements({relache(SDLK_LEFT)});
  EXPECT_EQ(tutoriel(ctx(), cap), 1);
  EXPECT_EQ(vu().nombre, 9 * 16 + 16);

  ecrantest::presents() = {};
  evenements({relache(SDLK_RETURN), relache(SDLK_SPACE), souris(SDL_MOUSEBUTTONUP, 1, 1), relache(SDLK_ESCAPE)});
  EXPECT_EQ(tutoriel(ctx(), cap), 1);
  EXPECT_EQ(vu().nombre, 4 * 16) << "Escape on page 4";

  // Back from page 3 to page 2: its spotlight fades in again from the
  // undimmed capture, ending on the same picture as the first visit.
  ecrantest::presents() = {};
  evenements({relache(SDLK_RIGHT)});
  EXPECT_EQ(tutoriel(ctx(), cap), 1);
  const std::vector<uint32_t> page2 = vu().image;
  ecrantest::presents() = {};
  evenements({relache(SDLK_RIGHT), relache(SDLK_RIGHT), relache(SDLK_LEFT)});
  EXPECT_EQ(tutoriel(ctx(), cap), 1);
  EXPECT_EQ(vu().nombre, 4 * 16);
  EXPECT_TRUE(vu().image == page2);

  // Keys held down and other keys do not turn pages; a player past the end
  // of the list is greeted without a name.
  ctx().joueurcourant = 30;
  ecrantest::presents() = {};
  evenements({appui(SDLK_RIGHT), relache(SDLK_a), chapeau(SDL_HAT_LEFTUP)});
  EXPECT_EQ(tutoriel(ctx(), cap), 1);
  EXPECT_EQ(vu().nombre, 16);
  SDL_FreeSurface(cap);
}

TEST_F(Histoire, EndScreenWaitsForAReleaseThenShowsThePictures) {
  using namespace faux;
  // A press alone does not leave: the screen waits on until the window closes.
  evenements({appui(SDLK_a)});
  fin(ctx());
  EXPECT_EQ(ecrantest::fermetures(), 1);
  ecrantest::fermetures() = 0;
  garder(20);
  evenements({appui(SDLK_a), relache(SDLK_a)});
  fin(ctx());
  EXPECT_EQ(ecrantest::fermetures(), 0) << "the release goes on";
  gardeevoir();
  photo("end_of_game");
  // The hat goes on at once.
  evenements({chapeau(SDL_HAT_LEFT)});
  fin(ctx());
  EXPECT_EQ(ecrantest::fermetures(), 0);

  // Without the end pictures: their error lines, and the screen still ends.
  const std::string d = dossiertest("sansimages");
  const fs::path reel = fs::current_path();
  for (const char *x : {"blocs", "polices", "texte"}) fs::create_directory_symlink(reel / x, fs::path(d) / x);
  fs::current_path(d);
  testing::internal::CaptureStdout();
  evenements({relache(SDLK_RETURN)});
  fin(ctx());
  fs::current_path(reel);
  const std::string sortie = testing::internal::GetCapturedStdout();
  size_t k = 0;
  int lignes = 0;
  while ((k = sortie.find("[Imageaffichedanspixelmap]", k)) != std::string::npos) ++lignes, ++k;
  EXPECT_EQ(lignes, 4) << sortie;
}

} // namespace
