// The keyboard and profile screens in a real window: the on-screen keyboard,
// the world screen, the identification screen, the users screen and the
// player choice, driven by scripted events. Player pictures are written in a
// folder of the test's own, never in the data directory.
#include "choixjoueur.h"
#include "clavier.h"
#include "ecrantest.h"
#include "identification.h"
#include "monde.h"
#include "niveaux.h"
#include "portraits.h"
#include "utilisateurs.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using faux::appui;
using faux::relache;

// A key pressed and released.
std::vector<SDL_Event> frappe(SDLKey k) { return {appui(k), relache(k)}; }
std::vector<SDL_Event> taper(const std::string &lettres) {
  std::vector<SDL_Event> v;
  for (char c : lettres) {
    const SDLKey k = static_cast<SDLKey>(SDLK_a + (std::tolower(static_cast<unsigned char>(c)) - 'a'));
    v.push_back(appui(k));
    v.push_back(relache(k));
  }
  return v;
}
std::vector<SDL_Event> clic(int x, int y) {
  return {faux::souris(SDL_MOUSEBUTTONDOWN, x, y), faux::souris(SDL_MOUSEBUTTONUP, x, y)};
}
std::vector<SDL_Event> operator+(std::vector<SDL_Event> a, const std::vector<SDL_Event> &b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The screens empty the queue after their fade-in: scripted events are the
// player's input after it, so polls get nothing and only waits read the
// script (a window-close event once it is empty).
int sourceattente(SDL_Event *e, int attendre) { return attendre ? ecrantest::source(e, 1) : 0; }

std::string lire(const std::string &chemin) {
  std::ifstream f(chemin, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}
void ecrire(const std::string &chemin, const std::string &texte) { std::ofstream(chemin, std::ios::binary) << texte; }
bool existe(const std::string &chemin) {
  struct stat s;
  return stat(chemin.c_str(), &s) == 0;
}

std::string code(int niveau) { return std::string(niveauxmonde[niveau - 1], CODELONGUEUR); }

class Profils : public EcranTest {
protected:
  std::string dossier; // the players' pictures: dossier + "/player" + N + ".png"
  joueur *anciens = nullptr;
  char ancienchemin[CHEMINTAILLE] = {}, anciennepage[CHEMINTAILLE] = {};

  void SetUp() override {
    EcranTest::SetUp();
    evenementsfixer(sourceattente);
    // Counting only: the tests that look at a picture keep theirs (garder).
    cadreobservateur = [](SDL_Surface *, int, int) { ++ecrantest::presents().nombre; };
    char modele[] = "/tmp/profilsXXXXXX";
    ASSERT_NE(mkdtemp(modele), nullptr);
    dossier = modele;
    std::memcpy(ancienchemin, ctx().cheminjoueur, CHEMINTAILLE);
    std::memcpy(anciennepage, ctx().cheminpage, CHEMINTAILLE);
    std::snprintf(ctx().cheminjoueur, CHEMINTAILLE, "%s/player", dossier.c_str());
    std::snprintf(ctx().cheminpage, CHEMINTAILLE, "%s/ficTmp.html", dossier.c_str());
    anciens = ctx().joueurs;
    ctx().joueurs = joueursdefaut(nullptr);
    ctx().joueurcourant = 1;
    if (ctx().caracts == nullptr) ctx().caracts = caractcharger("texte/", "");
  }
  void TearDown() override {
    listeliberer(ctx().joueurs);
    ctx().joueurs = anciens;
    std::memcpy(ctx().cheminjoueur, ancienchemin, CHEMINTAILLE);
    std::memcpy(ctx().cheminpage, anciennepage, CHEMINTAILLE);
    std::system(("rm -rf " + dossier).c_str());
    EcranTest::TearDown();
  }
  static void TearDownTestSuite() {
    if (contexte != nullptr) contexte->caracts = listeliberer(contexte->caracts);
    EcranTest::TearDownTestSuite();
  }

  void script(const std::vector<SDL_Event> &e) { ecrantest::file().assign(e.begin(), e.end()); }
  joueur *profil(int n) { return listenieme(ctx().joueurs, n); }
  void nommer(int n, const char *nom, const char *code = "", int max = 1, int caractere = 1) {
    joueurmettreajour(ctx().joueurs, n, nom, code, max, caractere);
  }
  std::string image(int n) const { return dossier + "/player" + std::to_string(n) + ".png"; }
  // Keeps the pictures of the first n presents only (the fade-out's are
  // counted, not kept): the photo is then the picture before leaving.
  static int &limite() {
    static int n = 0;
    return n;
  }
  static void avant(SDL_Surface *t, int l, int h) {
    auto &p = ecrantest::presents();
    if (p.nombre < limite())
      ecrantest::observer(t, l, h);
    else
      ++p.nombre;
  }
  void garder(int n) {
    limite() = n;
    cadreobservateur = avant;
  }
  // The events left unread by the screen (it left before them).
  size_t restants() const { return ecrantest::file().size(); }
};

// --- The keyboard on its own -------------------------------------------------

// A screen that only holds the keyboard and counts what it is told.
struct Hote : clavierhote {
  int valide = 0, annule = 0, ferme = 0, changements = 0;
  bool accepter = true;
  void textechange() override { ++changements; }
  bool valider() override {
    ++valide;
    return accepter;
  }
  bool annuler() override {
    ++annule;
    return true;
  }
  void fermer() override { ++ferme; }
};

class Clavier : public Profils {
protected:
  cadre f;
  clavier k;
  Hote h;
  char texte[TEXTEMAX + 1] = {};
  static constexpr int KX = 100, KY = 200;

  void ouvrir() {
    ASSERT_TRUE(cadreouvrir(f, ctx(), {2}, nullptr, FONDECRAN, false));
    k.texte = texte;
    k.hote = &h;
    clavierpacks(k, f);
    claviercomposer(k, KX - 15, KY - 75, KX, KY - 67, KX, KY);
    cadrerepos(f);
    cadredecaler(f);
  }
  void TearDown() override {
    clavierliberer(k);
    cadrefermer(f);
    Profils::TearDown();
  }
  // The middle of key n in the window.
  int x(int n) const { return KX + ((n - 1) % 7) * k.tl + k.tl / 2; }
  int y(int n) const { return KY + ((n - 1) / 7) * k.th + k.th / 2; }
};

TEST(ClavierLogique, EveryLetterKeyTypesItsOwnLetter) {
  // The older per-language table typed Q for 'a' in English and Z for 'y'
  // in German; SDL already reports the player's layout.
  for (int i = 0; i < 26; ++i) EXPECT_EQ(clavierlettre(static_cast<SDLKey>(SDLK_a + i)), i + 1);
  for (SDLKey k : {SDLK_COMMA, SDLK_SEMICOLON, SDLK_0, SDLK_SPACE, SDLK_RETURN, SDLK_UP})
    EXPECT_EQ(clavierlettre(k), 0);
}

TEST(ClavierLogique, FocusStopsAtTheEdges) {
  struct Cas {
    int focus, direction, attendu;
  };
  for (const Cas &c : {Cas{1, HAUT, 1}, Cas{7, HAUT, 7}, Cas{8, HAUT, 1}, Cas{7, DROITE, 7}, Cas{6, DROITE, 7},
                       Cas{8, GAUCHE, 8}, Cas{22, GAUCHE, 22}, Cas{9, GAUCHE, 8}, Cas{22, BAS, 22}, Cas{28, BAS, 28},
                       Cas{21, BAS, 28}, Cas{28, DROITE, 28}, Cas{27, DROITE, 28}, Cas{1, GAUCHE, 1}})
    EXPECT_EQ(clavierfocusdeplacer(c.focus, c.direction), c.attendu) << c.focus << " dir " << c.direction;
}

TEST(ClavierLogique, SevenLettersAtMost) {
  char t[TEXTEMAX + 1] = {};
  for (int k = 1; k <= 8; ++k) claviertexteajouter(t, k);
  EXPECT_STREQ(t, "ABCDEFG");
  EXPECT_FALSE(claviertexteajouter(t, 26));
  char vide[TEXTEMAX + 1] = {};
  EXPECT_FALSE(claviertexteeffacer(vide));
  EXPECT_STREQ(vide, "");
}

TEST_F(Clavier, EightLettersLeaveSevenAndTheEighthTakesTheFocus) {
  ouvrir();
  script(taper("ABCDEFGH"));
  claviermener(k);
  EXPECT_STREQ(texte, "ABCDEFG");
  EXPECT_EQ(k.focus, 8);
  EXPECT_EQ(h.changements, 8) << "the eighth key still counts as a press";
  EXPECT_EQ(h.ferme, 1);
  photo("clavier_sept_lettres");
}

TEST_F(Clavier, BackspaceOnEmptyOnlyMovesTheFocus) {
  ouvrir();
  script(frappe(SDLK_BACKSPACE));
  claviermener(k);
  EXPECT_STREQ(texte, "");
  EXPECT_EQ(k.focus, TOUCHEEFFACER);
}

TEST_F(Clavier, ArrowsStopAtTheEdgesAndSpacePressesTheFocusedKey) {
  ouvrir();
  k.focus = 1;
  // Up on the first row and Left on A stay; Right six times reaches G and
  // stops there; Down three times reaches the OK row's column 7 (OK).
  script(frappe(SDLK_UP) + frappe(SDLK_LEFT) + frappe(SDLK_SPACE) + frappe(SDLK_RIGHT) + frappe(SDLK_RIGHT) +
         frappe(SDLK_RIGHT) + frappe(SDLK_RIGHT) + frappe(SDLK_RIGHT) + frappe(SDLK_RIGHT) + frappe(SDLK_RIGHT) +
         frappe(SDLK_SPACE) + frappe(SDLK_DOWN) + frappe(SDLK_DOWN) + frappe(SDLK_DOWN) + frappe(SDLK_DOWN) +
         frappe(SDLK_SPACE));
  claviermener(k);
  EXPECT_STREQ(texte, "AG");
  EXPECT_EQ(k.focus, TOUCHEOK);
  EXPECT_EQ(h.valide, 1);
}

TEST_F(Clavier, AKeyHeldWhileAnotherIsPressedTypesOnlyTheFirst) {
  ouvrir();
  script({appui(SDLK_a), appui(SDLK_b), relache(SDLK_b), relache(SDLK_a), appui(SDLK_c), relache(SDLK_c)});
  claviermener(k);
  EXPECT_STREQ(texte, "AC");
}

TEST_F(Clavier, MouseOnTheKeysTypesAndReleasingOverOkValidatesAsReturnDoes) {
  ouvrir();
  // A press on B released over C types C (the key under the pointer at
  // release); then OK.
  script(std::vector<SDL_Event>{faux::souris(SDL_MOUSEBUTTONDOWN, x(2), y(2)),
                                faux::souris(SDL_MOUSEBUTTONUP, x(3), y(3))} +
         clic(x(TOUCHEEFFACER), y(TOUCHEEFFACER)) + clic(x(4), y(4)) + clic(x(TOUCHEOK), y(TOUCHEOK)));
  claviermener(k);
  EXPECT_STREQ(texte, "D");
  EXPECT_EQ(h.valide, 1);
  EXPECT_EQ(h.ferme, 0);
  EXPECT_EQ(k.focus, TOUCHEOK);

  // Return does the same.
  texte[0] = '\0';
  h = Hote{};
  script(taper("d") + frappe(SDLK_RETURN));
  claviermener(k);
  EXPECT_STREQ(texte, "D");
  EXPECT_EQ(h.valide, 1);
  EXPECT_EQ(k.focus, TOUCHEOK);
}

TEST_F(Clavier, HatMovesTheFocusAndJoystickButtonZeroPressesIt) {
  ouvrir();
  k.focus = 1;
  script({faux::chapeau(SDL_HAT_RIGHT), faux::chapeau(SDL_HAT_DOWN), faux::chapeau(SDL_HAT_LEFT),
          faux::chapeau(SDL_HAT_LEFT), faux::manette(SDL_JOYBUTTONDOWN, 0), faux::manette(SDL_JOYBUTTONUP, 0)});
  claviermener(k);
  EXPECT_EQ(k.focus, 8);
  EXPECT_STREQ(texte, "H");
}

// --- World screen ----------------------------------------------------------------

class Monde : public Profils {
protected:
  // Where the level picture's middle and the OK key stand (the layout of the
  // screen with the built packs).
  int px = 0, py = 100, pw = 0, ph = 0;
  void SetUp() override {
    Profils::SetUp();
    pw = ctx().packs.sc.m.cellulelargeur;
    ph = ctx().packs.sc.m.cellulehauteur;
    pack contour;
    packcharger(contour, MODESURFACE, "blocs/vblx_clavier_contour.lpm", ctx().cheminpack, CLECOIN);
    px = (640 - 30 - contour.m.cellulelargeur - pw) / 2 + 10;
    packliberer(contour);
  }
  // The level picture shown is level n's: its middle pixel matches the cell.
  bool montre(int n) {
    const pixelmap *m = listenieme(ctx().packs.sc.liste, n);
    return m != nullptr && pixel(px + pw / 2, py + ph / 2) == outils::pixel(m->surface, m->x + pw / 2, m->y + ph / 2);
  }
};

TEST_F(Monde, EmptyCodeOpensOnLevelOneAndThePreviousArrowDoesNothing) {
  script(frappe(SDLK_PAGEUP));
  monde(ctx());
  EXPECT_STREQ(profil(1)->code, "") << "window closed: the (unchanged) code is kept";
  EXPECT_EQ(profil(1)->niveaumax, 1);
}

TEST_F(Monde, ArrowsBrowseOnlyTheLevelsReached) {
  nommer(1, "ANNA", code(3).c_str(), 3);
  script(frappe(SDLK_PAGEDOWN));
  monde(ctx());
  EXPECT_EQ(profil(1)->code, code(3)) << "next does nothing on the highest level";
  script(frappe(SDLK_PAGEUP) + frappe(SDLK_RETURN));
  monde(ctx());
  EXPECT_EQ(profil(1)->code, code(2));
  EXPECT_EQ(profil(1)->niveaumax, 3);
  EXPECT_EQ(restants(), 0u);
}

TEST_F(Monde, TypingLevelSixsCodeRaisesTheHighestLevelEvenWhenCancelled) {
  nommer(1, "ANNA", code(2).c_str(), 2);
  // Rub out the code, type level 6's: six letters still show level 1, the
  // seventh shows level 6 at once.
  std::vector<SDL_Event> e;
  for (int i = 0; i < 7; ++i) e = e + frappe(SDLK_BACKSPACE);
  e = e + taper(code(6).substr(0, 6));
  script(e);
  // The background, the fade-in, a present at each key down and up.
  garder(21 + 26);
  monde(ctx());
  EXPECT_TRUE(montre(1)) << "six letters show level 1";
  photo("monde_six_lettres");
  EXPECT_EQ(profil(1)->code, code(6).substr(0, 6));
  EXPECT_EQ(profil(1)->niveaumax, 2);

  script(taper(code(6).substr(6)));
  ecrantest::presents() = ecrantest::Presents{};
  garder(21 + 2);
  monde(ctx());
  EXPECT_TRUE(montre(6));
  photo("monde_niveau6_en");
  EXPECT_EQ(profil(1)->code, code(6)) << "closing the window keeps the code";
  EXPECT_EQ(profil(1)->niveaumax, 6);

  nommer(1, "ANNA", code(2).c_str(), 2);
  e.clear();
  for (int i = 0; i < 7; ++i) e = e + frappe(SDLK_BACKSPACE);
  script(e + taper(code(6)) + frappe(SDLK_ESCAPE));
  monde(ctx());
  EXPECT_EQ(profil(1)->code, code(2)) << "cancelling puts the code back";
  EXPECT_EQ(profil(1)->niveaumax, 6) << "the level shown stays reached";
  EXPECT_EQ(restants(), 0u);
}

TEST_F(Monde, LettersOfThePlayersOwnLayoutInEveryLanguage) {
  // With the older table these typed QZ... in English and ZY... in German.
  for (int langue : {0, 1, 3}) {
    ctx().langue = langue;
    nommer(1, "ANNA", "", 1);
    script(taper("aqzywm") + frappe(SDLK_SEMICOLON) + frappe(SDLK_COMMA) + frappe(SDLK_RETURN));
    monde(ctx());
    EXPECT_STREQ(profil(1)->code, "AQZYWM") << "language " << langue;
  }
}

TEST_F(Monde, MouseOnTheArrowsAndOnTheOkButton) {
  nommer(1, "ANNA", code(1).c_str(), 4);
  const int kx = px + 30 + pw;
  const int ic = 32;
  // Next-level arrow twice, previous once, then the OK button top right.
  const int sx = kx + 3 + 7 * ctx().packs.clavier.m.cellulelargeur - ic + 4, sy = py + 5 + 4;
  script(clic(sx, sy) + clic(sx, sy) + clic(kx + 4, sy) + clic(640 - ic / 2, ic / 2));
  monde(ctx());
  EXPECT_EQ(profil(1)->code, code(2));
  EXPECT_EQ(restants(), 0u);
}

TEST_F(Monde, ScreenshotsInEnglishAndGerman) {
  nommer(1, "ANNA", code(7).c_str(), 8);
  for (int langue : {1, 3}) {
    ctx().langue = langue;
    ecrantest::presents() = ecrantest::Presents{};
    garder(21);
    script({});
    monde(ctx());
    EXPECT_TRUE(montre(7));
    photo(langue == 1 ? "monde_en" : "monde_de");
  }
}

// --- Identification screen ----------------------------------------------------------

class Identification : public Profils {};

TEST_F(Identification, PlayerInAnyCaseOpensEmptyWithTheFocusOnA) {
  for (const char *nom : {"PLAYER", " pLaYer ", "player\t"}) {
    nommer(1, nom);
    // Space presses the focused key: A.
    script(frappe(SDLK_SPACE) + frappe(SDLK_RETURN));
    EXPECT_EQ(identification(ctx(), profil(1)), 0) << nom;
    EXPECT_STREQ(profil(1)->nom, "A") << nom;
    EXPECT_EQ(restants(), 0u);
  }
  // A named profile opens with its name and the focus on OK.
  script(frappe(SDLK_SPACE));
  EXPECT_EQ(identification(ctx(), profil(1)), 0);
  EXPECT_STREQ(profil(1)->nom, "A");
}

TEST_F(Identification, EmptyOrPlayerNameIsRefusedAndEscapeGivesPlayerBack) {
  EXPECT_FALSE(nomvalable(""));
  EXPECT_FALSE(nomvalable("  "));
  EXPECT_FALSE(nomvalable("Player"));
  EXPECT_TRUE(nomvalable("PLAYERS"));
  EXPECT_TRUE(nomvalable("ANNA"));
  // PLAYER typed on the keyboard is refused too.
  script(frappe(SDLK_RETURN) + taper("player") + frappe(SDLK_RETURN) + frappe(SDLK_ESCAPE));
  EXPECT_EQ(identification(ctx(), profil(1)), 1);
  EXPECT_STREQ(profil(1)->nom, "PLAYER");
  EXPECT_EQ(restants(), 0u);
}

TEST_F(Identification, NextPictureThreeTimesThenCancelKeepsTheOldPicture) {
  ecrire(image(1), "the old picture");
  nommer(1, "ANNA");
  script(frappe(SDLK_PAGEDOWN) + frappe(SDLK_PAGEDOWN) + frappe(SDLK_PAGEDOWN) + frappe(SDLK_ESCAPE));
  EXPECT_EQ(identification(ctx(), profil(1)), 1);
  EXPECT_EQ(lire(image(1)), "the old picture");
  EXPECT_FALSE(existe(image(1) + "_bak"));
  EXPECT_FALSE(existe(image(1) + ".tmp"));
}

TEST_F(Identification, NextPictureThenValidateKeepsAvatarTwo) {
  nommer(2, "BOB");
  ecrire(image(2), "the old picture");
  script(frappe(SDLK_PAGEDOWN) + frappe(SDLK_RETURN));
  EXPECT_EQ(identification(ctx(), profil(2)), 0);
  EXPECT_EQ(lire(image(2)), lire("public/avatars/" + std::string(avatarnom(2))));
  EXPECT_FALSE(existe(image(2) + "_bak"));
}

TEST_F(Identification, WithoutAPictureCancelLeavesNone) {
  nommer(3, "CLEO");
  script(frappe(SDLK_PAGEUP) + frappe(SDLK_ESCAPE));
  EXPECT_EQ(identification(ctx(), profil(3)), 1);
  EXPECT_FALSE(existe(image(3)));
  EXPECT_FALSE(existe(image(3) + "_bak"));
  // Closing the window cancels as Escape does.
  script(frappe(SDLK_PAGEUP));
  EXPECT_EQ(identification(ctx(), profil(3)), 1);
  EXPECT_FALSE(existe(image(3)));
}

TEST_F(Identification, AClickOnTheFrameIsTheNextPictureAndOtherClicksLeaveItShown) {
  nommer(1, "ANNA");
  // The frame of the picture, centred in the profile box.
  const int x = 28 + 160, y = 135 + 10 + 28;
  garder(20 + 2);
  script(clic(x, y));
  EXPECT_EQ(identification(ctx(), profil(1)), 1);
  const uint32_t montre = pixel(x, y);
  ecrantest::presents() = ecrantest::Presents{};
  garder(20 + 2 + 2);
  script(clic(x, y) + clic(10, 470) + frappe(SDLK_RETURN));
  EXPECT_EQ(identification(ctx(), profil(1)), 0);
  EXPECT_EQ(pixel(x, y), montre) << "the picture stays in its frame after a click beside it";
  EXPECT_EQ(lire(image(1)), lire("public/avatars/" + std::string(avatarnom(2))));
}

TEST_F(Identification, APictureFolderThatCannotBeWrittenLosesNothing) {
  std::snprintf(ctx().cheminjoueur, CHEMINTAILLE, "%s/missing/player", dossier.c_str());
  nommer(1, "ANNA");
  testing::internal::CaptureStdout();
  script(frappe(SDLK_PAGEDOWN) + frappe(SDLK_RETURN));
  EXPECT_EQ(identification(ctx(), profil(1)), 0);
  testing::internal::GetCapturedStdout();
  EXPECT_STREQ(profil(1)->nom, "ANNA");

  // A read-only folder with a picture in it: the picture stays as it was.
  std::snprintf(ctx().cheminjoueur, CHEMINTAILLE, "%s/ro/player", dossier.c_str());
  mkdir((dossier + "/ro").c_str(), 0755);
  ecrire(dossier + "/ro/player1.png", "kept");
  chmod((dossier + "/ro").c_str(), 0555);
  testing::internal::CaptureStdout();
  script(frappe(SDLK_PAGEDOWN) + frappe(SDLK_RETURN));
  EXPECT_EQ(identification(ctx(), profil(1)), 0);
  testing::internal::GetCapturedStdout();
  chmod((dossier + "/ro").c_str(), 0755);
  // (as root the folder is still writable: then the avatar is the picture)
  const std::string l = lire(dossier + "/ro/player1.png");
  EXPECT_TRUE(l == "kept" || l == lire("public/avatars/" + std::string(avatarnom(2))));
  EXPECT_FALSE(existe(dossier + "/ro/player1.png_bak"));
}

TEST_F(Identification, ABackupLeftByAGameStoppedOnTheScreenIsPutBack) {
  // The game stopped while the screen held the old picture aside: the next
  // visit (and the next start) puts it back before anything else.
  ecrire(image(4), lire("public/avatars/" + std::string(avatarnom(9))));
  ecrire(image(4) + "_bak", "the old picture");
  EXPECT_TRUE(portraitreparer(ctx().cheminjoueur, 4));
  EXPECT_EQ(lire(image(4)), "the old picture");
  EXPECT_FALSE(existe(image(4) + "_bak"));
  EXPECT_FALSE(portraitreparer(ctx().cheminjoueur, 4));

  ecrire(image(4) + "_bak", "the old picture");
  nommer(4, "DAN");
  script(frappe(SDLK_PAGEDOWN) + frappe(SDLK_ESCAPE));
  EXPECT_EQ(identification(ctx(), profil(4)), 1);
  EXPECT_EQ(lire(image(4)), "the old picture");
  EXPECT_FALSE(existe(image(4) + "_bak"));
}

TEST_F(Identification, PreviousCharacterFromOneIsEightAndCancelPutsItBack) {
  EXPECT_EQ(caractereprecedent(1), 8);
  EXPECT_EQ(caracteresuivant(8), 1);
  EXPECT_EQ(avatarprecedent(1), AVATARS);
  EXPECT_EQ(avatarsuivant(AVATARS), 1);
  nommer(1, "ANNA");
  garder(22);
  script(frappe(SDLK_KP_MINUS));
  EXPECT_EQ(identification(ctx(), profil(1)), 1);
  photo("identification_caractere8_en");
  EXPECT_EQ(profil(1)->caractere, 1) << "closing the window cancels";
  script(frappe(SDLK_MINUS) + frappe(SDLK_RETURN));
  EXPECT_EQ(identification(ctx(), profil(1)), 0);
  EXPECT_EQ(profil(1)->caractere, 8);
  script(frappe(SDLK_EQUALS) + frappe(SDLK_EQUALS) + frappe(SDLK_RETURN));
  EXPECT_EQ(identification(ctx(), profil(1)), 0);
  EXPECT_EQ(profil(1)->caractere, 2);
}

TEST_F(Identification, TypingChangesOnlyTheFieldAndAnEighthLetterIsDropped) {
  nommer(1, "ANNA", code(3).c_str(), 5, 3);
  garder(40);
  script(frappe(SDLK_BACKSPACE) + taper("ELISABETH") + frappe(SDLK_RETURN));
  EXPECT_EQ(identification(ctx(), profil(1)), 0);
  EXPECT_STREQ(profil(1)->nom, "ANNELIS");
  photo("identification_en");
}

TEST_F(Identification, ScreenshotsWithAPictureInGerman) {
  ctx().langue = 3;
  nommer(1, "GRETE", code(4).c_str(), 6, 5);
  garder(24);
  script(frappe(SDLK_PAGEDOWN) + frappe(SDLK_PAGEDOWN));
  EXPECT_EQ(identification(ctx(), profil(1)), 1);
  photo("identification_de");
}

// --- Users screen --------------------------------------------------------------------

TEST(UtilisateursLogique, ProfilesInUseEndAtTheFirstPlayer) {
  joueur *l = joueursdefaut(nullptr);
  EXPECT_EQ(profilsenusage(l), 0);
  joueurmettreajour(l, 1, "ANNA", "", 1, 1);
  joueurmettreajour(l, 2, "BOB", "", 1, 1);
  joueurmettreajour(l, 4, "DAN", "", 1, 1);
  EXPECT_EQ(profilsenusage(l), 2) << "PLAYER in the middle ends the count";
  joueurmettreajour(l, 3, " player", "", 1, 1);
  EXPECT_EQ(profilsenusage(l), 2);
  for (int n = 1; n <= 12; ++n) joueurmettreajour(l, n, "X", "", 1, 1);
  EXPECT_EQ(profilsenusage(l), 12);
  listeliberer(l);
  int c = 0, r = 0;
  profilplace(6, 6, &c, &r);
  EXPECT_EQ(c * 10 + r, 50);
  profilplace(7, 12, &c, &r);
  EXPECT_EQ(c * 10 + r, 1);
}

class Utilisateurs : public Profils {};

TEST_F(Utilisateurs, TwelveDefaultsAskForProfileOneFirst) {
  ctx().joueurcourant = 5;
  // Identification of profile 1: a name, Return; then the users screen with
  // one profile: Return chooses it.
  script(taper("anna") + frappe(SDLK_RETURN) + frappe(SDLK_RETURN));
  EXPECT_EQ(ecranutilisateurs(ctx()), 1);
  EXPECT_STREQ(profil(1)->nom, "ANNA");
  EXPECT_EQ(ctx().joueurcourant, 1);
  EXPECT_EQ(restants(), 0u);

  // Cancelled, nobody is named: back, the current player unchanged.
  nommer(1, "PLAYER");
  ctx().joueurcourant = 5;
  script(frappe(SDLK_ESCAPE));
  EXPECT_EQ(ecranutilisateurs(ctx()), 0);
  EXPECT_EQ(ctx().joueurcourant, 5);
}

TEST_F(Utilisateurs, NewProfileFourFromThreeIsSelected) {
  nommer(1, "ANNA");
  nommer(2, "BOB");
  nommer(3, "CLEO");
  ctx().joueurcourant = 2;
  ecrire(image(4), "not a picture at all");
  script(frappe(SDLK_SPACE) + taper("dan") + frappe(SDLK_PAGEDOWN) + frappe(SDLK_RETURN) + frappe(SDLK_RETURN));
  EXPECT_EQ(ecranutilisateurs(ctx()), 1);
  EXPECT_EQ(ctx().joueurcourant, 4);
  EXPECT_STREQ(profil(4)->nom, "DAN");
  EXPECT_EQ(lire(image(4)), lire("public/avatars/" + std::string(avatarnom(2))));
  EXPECT_EQ(restants(), 0u);

  // A new profile cancelled: still four, the selection where it was.
  script(frappe(SDLK_SPACE) + frappe(SDLK_ESCAPE) + frappe(SDLK_UP) + frappe(SDLK_RETURN));
  EXPECT_EQ(ecranutilisateurs(ctx()), 1);
  EXPECT_EQ(ctx().joueurcourant, 3);
  EXPECT_STREQ(profil(5)->nom, "PLAYER");
}

TEST_F(Utilisateurs, TwelveNamedSpaceDoesNothing) {
  const char *noms[] = {"ANNA", "BOB", "CLEO", "DAN", "EVA", "FRED", "GUS", "HUGO", "IDA", "JO", "KIM", "LEA"};
  for (int n = 1; n <= 12; ++n) nommer(n, noms[n - 1]);
  ctx().joueurcourant = 12;
  garder(20);
  script(frappe(SDLK_SPACE) + frappe(SDLK_DOWN) + frappe(SDLK_DOWN));
  EXPECT_EQ(ecranutilisateurs(ctx()), 0) << "window closed: back";
  EXPECT_EQ(ctx().joueurcourant, 12);
  // Fade-in, Space down and up, two moves, fade-out: no identification.
  EXPECT_EQ(vu().nombre, 20 + 2 + 2 + 20);
  photo("utilisateurs_douze_en");
  script(frappe(SDLK_DOWN) + frappe(SDLK_DOWN) + frappe(SDLK_RETURN));
  EXPECT_EQ(ecranutilisateurs(ctx()), 1);
  EXPECT_EQ(ctx().joueurcourant, 2) << "12 wraps to 1";
}

TEST_F(Utilisateurs, EscapeLeavesTheCurrentPlayerAndRenameRenames) {
  nommer(1, "ANNA");
  nommer(2, "BOB");
  ctx().joueurcourant = 1;
  script(frappe(SDLK_DOWN) + frappe(SDLK_ESCAPE));
  EXPECT_EQ(ecranutilisateurs(ctx()), 0);
  EXPECT_EQ(ctx().joueurcourant, 1);
  script(frappe(SDLK_DOWN) + frappe(SDLK_LALT) + frappe(SDLK_BACKSPACE) + taper("o") + frappe(SDLK_RETURN) +
         frappe(SDLK_RETURN));
  EXPECT_EQ(ecranutilisateurs(ctx()), 1);
  EXPECT_STREQ(profil(2)->nom, "BOO");
  EXPECT_EQ(ctx().joueurcourant, 2);
}

TEST_F(Utilisateurs, ClickAPictureThenChoose) {
  for (int n = 1; n <= 8; ++n) nommer(n, n == 3 ? "MMMMMMM" : "ZOE");
  ctx().joueurcourant = 1;
  garder(21);
  // Profile 3 on the first row of six: the grid is centred, 100 px a cell.
  const int x = (640 - 600) / 2 + 2 * 100 + 50, y = 85 + 20;
  script(clic(x, y) + frappe(SDLK_RETURN));
  EXPECT_EQ(ecranutilisateurs(ctx()), 1);
  EXPECT_EQ(ctx().joueurcourant, 3);
  photo("utilisateurs_en");
  ctx().langue = 3;
  ecrantest::presents() = ecrantest::Presents{};
  script(clic(x, y));
  ecranutilisateurs(ctx());
  photo("utilisateurs_de");
}

// --- Player choice -------------------------------------------------------------------

TEST(ChoixJoueur, NeighboursWrap) {
  EXPECT_EQ(personnageprecedent(8), 7);
  EXPECT_EQ(personnagesuivant(8), 1);
  EXPECT_EQ(personnageprecedent(1), 8);
  EXPECT_EQ(iconesnombre(0), 0);
  EXPECT_EQ(iconesnombre(12), 9);
}

// Fade-in 20, slide 19 and the redraw: the picture the player sees.
class Choix : public Profils {};
constexpr int CHOIXVU = 40;

TEST_F(Choix, ReturnAtOnceEscapeAndWraps) {
  int retour = -1;
  script(frappe(SDLK_RETURN));
  EXPECT_EQ(choixjoueur(ctx(), 5, &retour), 16 * 5 - 15);
  EXPECT_EQ(retour, 0);
  script(frappe(SDLK_ESCAPE));
  EXPECT_EQ(choixjoueur(ctx(), 5, &retour), 16 * 5 - 15);
  EXPECT_EQ(retour, 1);
  script(frappe(SDLK_DOWN) + frappe(SDLK_RETURN));
  EXPECT_EQ(choixjoueur(ctx(), 8, &retour), 1);
  EXPECT_EQ(retour, 0);
  script(frappe(SDLK_UP) + frappe(SDLK_SPACE));
  EXPECT_EQ(choixjoueur(ctx(), 1, &retour), 16 * 8 - 15);
  script({});
  choixjoueur(ctx(), 3, &retour);
  EXPECT_EQ(retour, 1) << "closing the window goes back";
  script(frappe(SDLK_RIGHT) + frappe(SDLK_RETURN));
  EXPECT_EQ(choixjoueur(ctx(), 12, &retour), 1) << "out of range starts on 1; Right does nothing";
  EXPECT_EQ(restants(), 0u);
}

TEST_F(Choix, HatWheelAndClosingTheWindowOnThePage) {
  int retour = -1;
  script({faux::chapeau(SDL_HAT_DOWN), faux::chapeau(SDL_HAT_RIGHT)});
  EXPECT_EQ(choixjoueur(ctx(), 3, &retour), 16 * 4 - 15);
  EXPECT_EQ(retour, 0);
  script(std::vector<SDL_Event>{faux::souris(SDL_MOUSEBUTTONDOWN, 320, 200, SDL_BUTTON_WHEELUP)} +
         frappe(SDLK_RETURN));
  EXPECT_EQ(choixjoueur(ctx(), 3, &retour), 16 * 2 - 15);
  // The window closed on the description: back, without a second page.
  script(frappe(SDLK_F1));
  EXPECT_EQ(choixjoueur(ctx(), 3, &retour), 16 * 3 - 15);
  EXPECT_EQ(retour, 1);
  EXPECT_EQ(ecrantest::fermetures(), 1);
}

TEST_F(Choix, NeighboursOfEightAreSevenAndOne) {
  garder(CHOIXVU);
  int retour = 0;
  script({});
  choixjoueur(ctx(), 8, &retour);
  photo("choixjoueur_8_en");
  // The left neighbour shows portrait 7 and the right one portrait 1: their
  // outer edges, past the middle portrait, match the cells.
  pack g, d;
  packcharger(g, MODESURFACE, "blocs/vblx_joueur_portraits_nonsel_gauche.lpm", ctx().cheminpack, CLECOIN);
  packcharger(d, MODESURFACE, "blocs/vblx_joueur_portraits_nonsel_droite.lpm", ctx().cheminpack, CLECOIN);
  const int nl = g.m.cellulelargeur, nh = g.m.cellulehauteur;
  const int vx = 320 - nl / 2, vy = 70 + (220 - nh) / 2;
  auto egal = [&](const pack &p, int cellule, int ecart, int cx) {
    const pixelmap *m = listenieme(p.liste, cellule);
    int memes = 0;
    for (int y = 10; y < nh - 10; y += 7) {
      const uint32_t a = outils::pixel(m->surface, m->x + cx, m->y + y);
      memes += pixel(vx + ecart + cx, vy + y) == a ? 1 : 0;
    }
    return memes;
  };
  EXPECT_GE(egal(g, 7, -76, 20), 15);
  EXPECT_GE(egal(d, 1, 76, nl - 20), 15);
  EXPECT_LT(egal(g, 8, -76, 20), 15);
  packliberer(g);
  packliberer(d);
}

TEST_F(Choix, ALivesValueOfZeroShowsNoIcon) {
  caract *vrais = ctx().caracts;
  ctx().caracts = caractcreer(0, 3, 9, 0, 0, "Zero");
  garder(CHOIXVU);
  int retour = 0;
  script({});
  choixjoueur(ctx(), 1, &retour);
  photo("choixjoueur_zero");
  // The rows beyond the labels: nothing drawn on the first, icons on the others.
  auto dessine = [&](int y0) {
    int n = 0;
    for (int y = y0; y < y0 + 32; ++y)
      for (int x = 308; x < 600; ++x) n += pixel(x, y) != pixel(307, y0 + 31) ? 1 : 0;
    return n;
  };
  const int vide = dessine(300), trois = dessine(336), neuf = dessine(372);
  EXPECT_LT(vide, 50) << "no icon for 0 lives";
  EXPECT_GT(trois, 300);
  EXPECT_GT(neuf, trois);
  // A character file shorter than eight: the others show no icon and can
  // still be chosen.
  script(frappe(SDLK_DOWN) + frappe(SDLK_RETURN));
  EXPECT_EQ(choixjoueur(ctx(), 1, &retour), 17);
  listeliberer(ctx().caracts);
  ctx().caracts = vrais;
}

TEST_F(Choix, DescriptionAndAttributesPagesThenMouseConfirm) {
  garder(CHOIXVU);
  int retour = -1;
  // F1: description (dismissed by Return), attributes (dismissed by a
  // click); then the confirm button at the top right.
  script(frappe(SDLK_F1) + frappe(SDLK_RETURN) + clic(10, 10) + clic(640 - 16, 16));
  EXPECT_EQ(choixjoueur(ctx(), 2, &retour), 17);
  EXPECT_EQ(retour, 0);
  EXPECT_FALSE(existe(ctx().cheminpage)) << "the page's temporary is deleted";
  EXPECT_EQ(restants(), 0u);
  // The description in German, for the photo.
  ctx().langue = 3;
  ecrantest::presents() = ecrantest::Presents{};
  garder(CHOIXVU + 2); // F1 pressed, then the page
  script(frappe(SDLK_F1));
  choixjoueur(ctx(), 2, &retour);
  photo("choixjoueur_description_de");
  EXPECT_FALSE(existe(ctx().cheminpage));
}

TEST_F(Choix, ScreenshotsInEnglishAndGerman) {
  garder(CHOIXVU);
  int retour = 0;
  for (int langue : {1, 3}) {
    ctx().langue = langue;
    ecrantest::presents() = ecrantest::Presents{};
    script({});
    choixjoueur(ctx(), 4, &retour);
    photo(langue == 1 ? "choixjoueur_en" : "choixjoueur_de");
  }
}

} // namespace
