// The launcher as a player meets it: the real program on its own X display,
// driven with real key presses, and what it leaves on disk.
#include "ecran.h"
#include "fichiers.h"
#include "lanceur.h"

#include "brouillage.h"
#include "prefs.h"
#include "setupfichier.h"

namespace {

const std::string setupfrais = "STP1 000  0000000000000000 080 0000000000000000192 144 1\n";
const std::string setupchoisi = "STP1 001  0000000000000000 080 0000000000000000192 144 1\n";

std::string prefs(int langue) {
  std::string t = std::to_string(langue) + " 2 1 0\n";
  for (int k = 0; k < 12; ++k) t += "PLAYER                    011\n";
  return t;
}

// A data directory as the build makes it, without any save: the message
// file, the launcher's pictures when the art exists, a fake game, a fake
// preferences program and a fake xdg-open that write down how they ran.
class Launcher : public ::testing::Test {
protected:
  std::string d, programme;
  Ecran ecran;
  Lanceur lanceur;

  void SetUp() override {
    std::string donnees = env("VERBOLIX_DATA_DIR");
    programme = donnees + "/setup";
    ASSERT_TRUE(existe(programme)) << programme;
    char modele[] = "lanceur-XXXXXX";
    ASSERT_NE(::mkdtemp(modele), nullptr);
    char *absolu = ::realpath(modele, nullptr);
    d = std::string(absolu) + "/";
    std::free(absolu);
    for (const char *sous : {"texte", "public", "images", "bin"}) ::mkdir((d + sous).c_str(), 0755);
    ecrire(d + "texte/verbx.msg", lire(donnees + "/texte/verbx.msg"));
    for (const char *image : {"images/setup.png", "images/verbx_enn1.png", "images/verbx_enn3.png"})
      if (existe(donnees + "/" + image)) ecrire(d + image, lire(donnees + "/" + image));
    ecrire(d + "Game", "#!/bin/sh\npwd > ran-game\n", 0755);
    ecrire(d + "Prefs", "#!/bin/sh\npwd > ran-prefs\n", 0755);
    ecrire(d + "bin/xdg-open", "#!/bin/sh\necho \"$*\" >> \"$PWD/ran-xdg-open\"\n", 0755);
    ASSERT_TRUE(ecran.demarrer());
  }

  void TearDown() override {
    // The launcher must have run for real, whatever the test expected of it.
    EXPECT_EQ(lire(d + "launcher.out").find("Error"), std::string::npos);
    if (HasFailure()) std::printf("launcher output:\n%s\n", lire(d + "launcher.out").c_str());
    std::string cmd = "rm -rf '" + d + "'";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
  }

  void lancer() { ASSERT_TRUE(lanceur.demarrer(programme, d, ecran, d + "bin")); }

  // Focuses a window and types keys into it.
  void touches(const std::string &fenetre, const std::string &cles) {
    ecran.xdotool("windowfocus --sync " + fenetre);
    pause(200);
    ecran.xdotool("key --delay 80 " + cles);
  }

  // Waits until the fake commands have left a file.
  bool attendrefichier(const std::string &nom) {
    auto limite = std::chrono::steady_clock::now() + delaimax;
    while (!existe(d + nom) && std::chrono::steady_clock::now() < limite) pause(100);
    return existe(d + nom);
  }
};

} // namespace

TEST(LauncherCommands, HelpAndWebCommandsByLanguage) {
  EXPECT_EQ(commandeaide(10), "xdg-open texte/vblx_intro10.html");
  EXPECT_EQ(commandeaide(0), "xdg-open texte/vblx_intro0.html");
  EXPECT_EQ(commandeaide(-1), "xdg-open texte/vblx_intro-1.html");
  // The web button opens the home page shipped with the game (English for a
  // language that has none).
  for (int langue : {0, 3, 10})
    EXPECT_EQ(commandeweb(langue), "xdg-open texte/vblx_accueil" + std::to_string(langue) + ".html");
  EXPECT_EQ(commandeweb(-1), "xdg-open texte/vblx_accueil1.html");
  EXPECT_EQ(commandeweb(11), "xdg-open texte/vblx_accueil1.html");
}

TEST_F(Launcher, FirstUseChoosingDeutschWritesBothFilesAndShowsGermanLabels) {
  lancer();
  std::string dialogue = attendrefenetre(ecran, lanceur, "^Verbolix$");
  ASSERT_FALSE(dialogue.empty()) << "no language question";
  EXPECT_FALSE(existe(d + "texte/Verbolix.prefs")); // nothing written before the answer
  ecran.capture(d + "../launcher-question.png");
  touches(dialogue, "Down Down Down Return");

  std::string cadre = attendrefenetre(ecran, lanceur, "^Verbolix 1\\.0$");
  ASSERT_FALSE(cadre.empty()) << "no launcher window";
  pause(500);
  ecran.capture(d + "../launcher-deutsch.png");

  EXPECT_EQ(clair(d + "public/Verbolix.setup", clesetup), setupchoisi);
  char nom[8], code[8];
  int niveau, langue, son, courant, perso, charset;
  joueur *l = nullptr;
  prefscharger((d + "texte/Verbolix.prefs").c_str(), nom, code, &niveau, &l, &langue, &son, &courant, &perso, &charset);
  EXPECT_EQ(langue, 3);
  EXPECT_EQ(son, 2);
  EXPECT_EQ(courant, 1);
  EXPECT_EQ(listecompter(l), 12);
  listeliberer(l);
  // Byte for byte: the locale's charset (0 here) and twelve default players.
  EXPECT_EQ(clair(d + "texte/Verbolix.prefs", cleprefs), prefs(3));
  for (const char *plain :
       {"public/setup.txt", "texte/prefs.txt", "public/Verbolix.setup.tmp", "texte/Verbolix.prefs.tmp"})
    EXPECT_FALSE(existe(d + plain)) << plain;
}

TEST_F(Launcher, CancellingWritesNothingAndEndsWithoutAWindow) {
  lancer();
  std::string dialogue = attendrefenetre(ecran, lanceur, "^Verbolix$");
  ASSERT_FALSE(dialogue.empty());
  touches(dialogue, "Escape");
  ASSERT_TRUE(lanceur.attendrefin());
  EXPECT_TRUE(ecran.fenetres("Verbolix").empty());
  EXPECT_FALSE(existe(d + "public/Verbolix.setup"));
  EXPECT_FALSE(existe(d + "texte/Verbolix.prefs"));
}

TEST_F(Launcher, LanguageAlreadyChosenOpensTheWindowDirectlyAndButtonsRunTheirCommands) {
  stocker(d + "public/Verbolix.setup", setupchoisi, clesetup);
  stocker(d + "texte/Verbolix.prefs", prefs(6), cleprefs);
  const std::string avantsetup = lire(d + "public/Verbolix.setup"), avantprefs = lire(d + "texte/Verbolix.prefs");
  lancer();
  std::string cadre = attendrefenetre(ecran, lanceur, "^Verbolix");
  ASSERT_FALSE(cadre.empty());
  EXPECT_EQ(ecran.sortie("xdotool getwindowname " + cadre), "Verbolix 1.0\n"); // no question first
  pause(500);
  ecran.capture(d + "../launcher-russian.png");

  // The first button has the focus; Tab walks to the next ones.
  touches(cadre, "Return");
  ASSERT_TRUE(attendrefichier("ran-xdg-open"));
  touches(cadre, "Tab Return");
  ASSERT_TRUE(attendrefichier("ran-game"));
  touches(cadre, "Tab Return");
  ASSERT_TRUE(attendrefichier("ran-prefs"));
  ::unlink((d + "ran-xdg-open").c_str());
  touches(cadre, "Tab Return");
  ASSERT_TRUE(attendrefichier("ran-xdg-open"));

  EXPECT_EQ(lire(d + "ran-game"), d.substr(0, d.size() - 1) + "\n"); // run from the data directory
  EXPECT_EQ(lire(d + "ran-prefs"), d.substr(0, d.size() - 1) + "\n");
  EXPECT_EQ(lire(d + "ran-xdg-open"), "texte/vblx_accueil6.html\n");
  // Nothing is saved when the language was already chosen.
  EXPECT_EQ(lire(d + "public/Verbolix.setup"), avantsetup);
  EXPECT_EQ(lire(d + "texte/Verbolix.prefs"), avantprefs);
  EXPECT_FALSE(lanceur.termine());
}

TEST_F(Launcher, HelpOpensThePageOfTheStoredLanguage) {
  stocker(d + "public/Verbolix.setup", setupchoisi, clesetup);
  stocker(d + "texte/Verbolix.prefs", prefs(10), cleprefs);
  lancer();
  std::string cadre = attendrefenetre(ecran, lanceur, "^Verbolix 1\\.0$");
  ASSERT_FALSE(cadre.empty());
  touches(cadre, "Return");
  ASSERT_TRUE(attendrefichier("ran-xdg-open"));
  EXPECT_EQ(lire(d + "ran-xdg-open"), "texte/vblx_intro10.html\n");
}

TEST_F(Launcher, StoredLanguageMinusOneEndsWithoutAWindow) {
  stocker(d + "public/Verbolix.setup", setupchoisi, clesetup);
  stocker(d + "texte/Verbolix.prefs", prefs(-1), cleprefs);
  lancer();
  ASSERT_TRUE(lanceur.attendrefin());
  EXPECT_TRUE(ecran.fenetres("Verbolix").empty());
}

TEST_F(Launcher, TheWebLinkOpensTheHomePageOfTheStoredLanguage) {
  stocker(d + "public/Verbolix.setup", setupchoisi, clesetup);
  stocker(d + "texte/Verbolix.prefs", prefs(9), cleprefs);
  lancer();
  std::string cadre = attendrefenetre(ecran, lanceur, "^Verbolix 1\\.0$");
  ASSERT_FALSE(cadre.empty());
  // After the four buttons.
  touches(cadre, "Tab Tab Tab Tab Return");
  ASSERT_TRUE(attendrefichier("ran-xdg-open"));
  EXPECT_EQ(lire(d + "ran-xdg-open"), "texte/vblx_accueil9.html\n");
  EXPECT_TRUE(existe(env("VERBOLIX_DATA_DIR") + "/texte/vblx_accueil9.html"));
}

TEST_F(Launcher, AFailingCommandIsToldInAMessageBox) {
  stocker(d + "public/Verbolix.setup", setupchoisi, clesetup);
  stocker(d + "texte/Verbolix.prefs", prefs(1), cleprefs);
  ::unlink((d + "Game").c_str());
  ecrire(d + "Prefs", "#!/bin/sh\necho starting\necho 'cannot open the display'\nexit 3\n", 0755);
  lancer();
  std::string cadre = attendrefenetre(ecran, lanceur, "^Verbolix 1\\.0$");
  ASSERT_FALSE(cadre.empty());
  // The box has the launcher's title: two windows of that name while it shows.
  auto boite = [&](size_t n) {
    auto limite = std::chrono::steady_clock::now() + delaimax;
    while (ecran.fenetres("^Verbolix 1\\.0$").size() != n && std::chrono::steady_clock::now() < limite) pause(100);
    return ecran.fenetres("^Verbolix 1\\.0$").size() == n;
  };
  touches(cadre, "Tab Return"); // play: no game there
  ASSERT_TRUE(boite(2)) << "no message box";
  pause(300);
  ecran.capture(d + "../launcher-failed-game.png");
  std::string f = ecran.fenetres("^Verbolix 1\\.0$").back();
  touches(f, "Return");
  ASSERT_TRUE(boite(1));
  touches(cadre, "Tab Return"); // preferences, next to play: fails with status 3
  ASSERT_TRUE(boite(2)) << "no message box";
  pause(300);
  ecran.capture(d + "../launcher-failed-prefs.png");
  touches(ecran.fenetres("^Verbolix 1\\.0$").back(), "Return");
  ASSERT_TRUE(boite(1));
  EXPECT_FALSE(lanceur.termine());

  std::string sortie = lire(d + "launcher.out");
  EXPECT_NE(sortie.find("setup: The game could not start or stopped with an error.\n\nProgram not found: ./Game\n"),
            std::string::npos)
      << sortie;
  EXPECT_NE(sortie.find("setup: The preferences program could not start or stopped with an error.\n\n./Prefs ended with "
                        "error code 3.\nIts last message: cannot open the display\n"),
            std::string::npos)
      << sortie;
  // The command's own output still reaches the launcher's output.
  EXPECT_NE(sortie.find("starting\ncannot open the display\n"), std::string::npos) << sortie;
}
