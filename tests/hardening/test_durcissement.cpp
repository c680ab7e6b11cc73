// Saves and pack loads never write through a link planted at a name they
// use; two programs saving one file at once store one whole version; saved
// values out of range are brought in where they are read and never written
// back; a save that cannot be read whole is kept aside once; a pack with
// fewer cells than it declares counts as not loaded.
#include "brouillage.h"
#include "joueurs.h"
#include "niveau.h"
#include "packformat.h"
#include "packspartages.h"
#include "pixelmaps.h"
#include "portraits.h"
#include "prefs.h"
#include "scores.h"
#include "setupfichier.h"
#include "sons.h"
#include "textures.h"

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string lire(const fs::path &p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}
void ecrire(const fs::path &p, const std::string &o) { std::ofstream(p, std::ios::binary) << o; }
std::string transformer(std::string s, const char *cle) {
  size_t i = 0;
  brouiller(reinterpret_cast<unsigned char *>(&s[0]), s.size(), cle, &i);
  return s;
}
fs::path corpus(const char *entree, const char *nom) {
  return fs::path(std::getenv("VERBOLIX_SOURCE_DIR")) / "fuzz" / "corpus" / entree / nom;
}

std::string joueurslignes(const char *nom, int niveau, int caractere = 1) {
  std::string t;
  for (int k = 0; k < PREFS_JOUEURS; ++k) {
    char l[40];
    std::snprintf(l, sizeof l, "%-7s%-7s            %02d%d\n", nom, "", niveau, caractere);
    t += l;
  }
  return t;
}

// A private data folder, the working directory while a test runs.
struct Durcissement : ::testing::Test {
  fs::path avant, d;
  void SetUp() override {
    avant = fs::current_path();
    char modele[] = "/tmp/verbolix-durcissement-XXXXXX";
    ASSERT_NE(mkdtemp(modele), nullptr);
    d = modele;
    fs::create_directories(d / "texte");
    fs::create_directories(d / "public");
    fs::create_directories(d / "blocs");
    fs::create_directories(d / "sons");
    fs::current_path(d);
  }
  void TearDown() override {
    fs::current_path(avant);
    fs::remove_all(d);
  }
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_NE(SDL_SetVideoMode(640, 480, 32, SDL_SWSURFACE), nullptr);
  }
  static void TearDownTestSuite() { SDL_Quit(); }
};

} // namespace

// Every name a save or a pack load writes, or once wrote: its temporaries
// of old, the copies of damaged saves, the pack loader's temporaries, and the
// stored files themselves. A link there to a file of the player's is never
// written through: the target keeps its bytes.
TEST_F(Durcissement, LinksPlantedAtEveryNameLeaveTheirTargetsUntouched) {
  const std::string intact = "the player's own file\n";
  ecrire("cible", intact);
  const std::vector<std::string> noms = {
      "texte/Verbolix.prefs.tmp",   "public/Verbolix.setup.tmp",   "texte/scores_niveaux.txt.tmp",
      "texte/scores_temps.txt.tmp", "texte/Verbolix.prefs.damaged", "public/Verbolix.setup.damaged",
      "texte/scores_niveaux.txt.damaged", "texte/scores_temps.txt.damaged", "texte/prefs.txt",
      "public/setup.txt",           "fichier.lpm",                 "image.png",
      "fichier.lsn",                "son.wav",                     "demele.bin",
      "texte/scores_temps.txt",     "texte/ficTmp.html",           "public/player1.png"};
  for (const std::string &n : noms) fs::create_symlink(d / "cible", n);
  // Damaged saves, so that their copies are made too.
  ecrire("texte/Verbolix.prefs", transformer("1 2 1 0\nPLAY", cleprefs));
  ecrire("public/Verbolix.setup", transformer("STP1 000", clesetup));
  ecrire("texte/scores_niveaux.txt", transformer("PLAYER  100\nPLA", clescores));
  fs::copy_file(corpus("paquet_images", "png_melange.lpm"), "blocs/melange.lpm");
  fs::copy_file(corpus("paquet_sons", "melange.lsn"), "sons/melange.lsn");

  setupvaleurs v;
  setupcharger("public/Verbolix.setup", &v);
  EXPECT_EQ(setupsauve("public/Verbolix.setup", &v), 1);
  char nom[8], code[8];
  int niveaumax, langue, son, courant, caractere, charset;
  joueur *joueurs = nullptr;
  prefscharger("texte/Verbolix.prefs", nom, code, &niveaumax, &joueurs, &langue, &son, &courant, &caractere,
               &charset);
  EXPECT_EQ(prefssauve("texte/Verbolix.prefs", langue, son, courant, charset, joueurs), 1);
  listeliberer(joueurs);
  score *s = scorescharge("texte/scores_niveaux.txt");
  EXPECT_EQ(scoressauve("texte/scores_niveaux.txt", s), 1);
  listeliberer(s);
  scoretemps *t = scorestempscharge("texte/scores_temps.txt"); // read through the link: reading is harmless
  EXPECT_EQ(scorestempssauve("texte/scores_temps.txt", t), 1);
  listeliberer(t);
  EXPECT_EQ(fichierdemeler("blocs/melange.lpm", "demele.bin"), 1);
  // The work files of the screens: a level's introduction, a character's
  // description (the same name, one after the other) and a player's picture.
  ecrire("texte/intro.html", "@niv1\nla premiere\n");
  EXPECT_TRUE(introextraire("texte/intro.html", "1", "texte/ficTmp.html"));
  EXPECT_EQ(lire("texte/ficTmp.html"), "la premiere\n");
  ecrire("texte/perso.html", "@per01\nle premier\n");
  EXPECT_EQ(sectionextraire("texte/perso.html", "01", "texte/ficTmp.html"), 1);
  EXPECT_EQ(lire("texte/ficTmp.html"), "le premier\n");
  ecrire("public/avatar.png", "not really a picture");
  EXPECT_EQ(fichiercopier("public/avatar.png", "public/player1.png"), 1);
  EXPECT_EQ(lire("public/player1.png"), "not really a picture");

  pixelmap *liste = nullptr;
  int cl, ch, il, ih;
  EXPECT_EQ(pixelmapscharger(1, "blocs/melange.lpm", "fichier.lpm", -1, &liste, &cl, &ch, &il, &ih), 0);
  EXPECT_EQ(listecompter(liste), 2) << "the shuffled pack decodes from memory";
  pixelmapsliberer(liste);
  ASSERT_EQ(Mix_OpenAudio(SONS_FREQUENCE, SONS_FORMAT, SONS_CANAUX, SONS_TAMPON), 0) << Mix_GetError();
  EXPECT_EQ(sonscharger("sons/melange.lsn", ""), 0);
  EXPECT_NE(tableeffets[0], nullptr);
  EXPECT_NE(tableeffets[1], nullptr);
  effetsliberer();
  Mix_CloseAudio();

  EXPECT_EQ(lire("cible"), intact);
  for (const std::string &n : noms) {
    // A link is either left as it was or replaced whole by the file written.
    if (fs::is_symlink(n)) EXPECT_EQ(fs::read_symlink(n), d / "cible") << n;
    else EXPECT_TRUE(fs::is_regular_file(n)) << n;
  }
  EXPECT_TRUE(fs::is_regular_file("texte/scores_temps.txt"));
  EXPECT_TRUE(fs::is_regular_file("texte/Verbolix.prefs.damaged"));
  for (const auto &f : fs::recursive_directory_iterator(d)) {
    const std::string n = f.path().lexically_relative(d).string();
    if (std::find(noms.begin(), noms.end(), n) == noms.end())
      EXPECT_NE(f.path().extension(), ".tmp") << "temporary left behind: " << n;
  }
}

// Two processes saving one file 200 times each, at once: whenever it is read,
// and at the end, the stored file is one whole version, never a mix.
TEST_F(Durcissement, TwoProcessesSavingAtOnceStoreOneWholeVersion) {
  const char *chemin = "texte/Verbolix.prefs";
  auto version = [](const char *nom, int niveau, int langue) {
    joueur *j = joueursdefaut(nullptr);
    for (int k = 1; k <= PREFS_JOUEURS; ++k) joueurmettreajour(j, k, nom, "CODE", niveau, 3);
    std::string t = prefstexte(langue, 2, 1, 0, j);
    listeliberer(j);
    return t;
  };
  // Of different lengths, so a mix of the two shows in the size too.
  const std::string a = version("ANNA", 11, 0), b = version("BERTRAND", 22, 10) + "";
  ASSERT_EQ(brouilleenregistrer(chemin, a, cleprefs), 1);
  pid_t enfants[2];
  for (int e = 0; e < 2; ++e) {
    enfants[e] = fork();
    ASSERT_GE(enfants[e], 0);
    if (enfants[e] == 0) {
      const std::string &t = e == 0 ? a : b;
      int echecs = 0;
      for (int k = 0; k < 200; ++k) echecs += brouilleenregistrer(chemin, t, cleprefs) == 1 ? 0 : 1;
      _exit(echecs == 0 ? 0 : 1);
    }
  }
  int lectures = 0, autres = 0;
  for (;;) {
    int etat;
    bool finis = waitpid(enfants[0], &etat, WNOHANG) != 0;
    const std::string vu = transformer(lire(chemin), cleprefs);
    ++lectures;
    if (vu != a && vu != b) ++autres;
    if (finis && waitpid(enfants[1], &etat, 0) > 0) break;
  }
  for (pid_t p : enfants) {
    int etat = 0;
    waitpid(p, &etat, 0);
  }
  const std::string fin = transformer(lire(chemin), cleprefs);
  EXPECT_TRUE(fin == a || fin == b);
  EXPECT_EQ(autres, 0) << "of " << lectures << " reads";
  for (const auto &f : fs::directory_iterator("texte")) EXPECT_NE(f.path().extension(), ".tmp") << f.path();
}

TEST(FenetreBornee, APositionOffTheDesktopIsCentred) {
  struct {
    int x, y, bl, bh, ax, ay;
  } cas[] = {
      {192, 144, 1024, 768, 192, 144},   {1900, 144, 1024, 768, 192, 144}, {-999, 144, 1024, 768, 192, 144},
      {9999, 9999, 1024, 768, 192, 144}, {192, -99, 1024, 768, 192, 144},  {382, 262, 1024, 768, 382, 262},
      {383, 144, 1024, 768, 192, 144},   {0, 0, 1024, 768, 0, 0},          {1900, 144, 0, 0, 1900, 144},
      {1900, 500, 1920, 1080, 640, 300},
  };
  for (const auto &c : cas) {
    setupvaleurs v;
    setupdefaut(&v);
    v.fenetrex = c.x;
    v.fenetrey = c.y;
    setupfenetreborner(&v, c.bl, c.bh, SETUP_FENETRELARGEUR, SETUP_FENETREHAUTEUR);
    EXPECT_EQ(v.fenetrex, c.ax) << c.x << "," << c.y << " on " << c.bl << "x" << c.bh;
    EXPECT_EQ(v.fenetrey, c.ay) << c.x << "," << c.y << " on " << c.bl << "x" << c.bh;
  }
}

// Languages, current players and characters out of range, as saved: brought
// in at the load, and what is saved back is in range.
TEST_F(Durcissement, PreferenceValuesOutOfRangeAreBroughtInAndNeverWrittenBack) {
  struct {
    const char *premiere;
    int caractere;
    int langue, courant, caract;
  } cas[] = {
      {"-1 2 1 0", 1, 1, 1, 1},         {"99 2 1 0", 1, 1, 1, 1},      {"2147483647 2 1 0", 1, 1, 1, 1},
      {"-2147483648 2 1 0", 1, 1, 1, 1}, {"11 2 1 0", 1, 1, 1, 1},     {"10 2 1 0", 1, 10, 1, 1},
      {"0 2 40 0", 1, 0, 12, 1},        {"3 2 -5 0", 1, 3, 1, 1},      {"3 2 12 0", 9, 3, 12, 8},
      {"3 2 2 0", 0, 3, 2, 1},
  };
  for (const auto &c : cas) {
    SCOPED_TRACE(c.premiere);
    ecrire("texte/Verbolix.prefs",
           transformer(std::string(c.premiere) + "\n" + joueurslignes("ZOE", 5, c.caractere), cleprefs));
    char nom[8], code[8];
    int niveaumax, langue, son, courant, caractere, charset;
    joueur *joueurs = nullptr;
    prefscharger("texte/Verbolix.prefs", nom, code, &niveaumax, &joueurs, &langue, &son, &courant, &caractere,
                 &charset);
    EXPECT_EQ(langue, c.langue);
    EXPECT_EQ(courant, c.courant);
    EXPECT_EQ(caractere, c.caract);
    EXPECT_STREQ(nom, "ZOE");
    ASSERT_EQ(prefssauve("texte/Verbolix.prefs", langue, son, courant, charset, joueurs), 1);
    listeliberer(joueurs);
    const std::string relu = transformer(lire("texte/Verbolix.prefs"), cleprefs);
    char attendu[64];
    std::snprintf(attendu, sizeof attendu, "%d 2 %d 0\n", c.langue, c.courant);
    EXPECT_EQ(relu.substr(0, relu.find('\n') + 1), attendu);
    EXPECT_EQ(relu.substr(relu.find('\n') + 1), joueurslignes("ZOE", 5, c.caract));
    EXPECT_FALSE(fs::exists("texte/Verbolix.prefs.damaged")) << "a whole file is not damaged";
  }
}

// A save that exists but cannot be read whole is copied, as it stands, to
// "<file>.damaged" with one line saying so, before the next save replaces
// it; the same damage met again is not copied or reported again.
TEST_F(Durcissement, ADamagedSaveIsKeptOnceBesideIt) {
  struct {
    const char *chemin;
    const char *cle;
    std::string texte;
  } cas[] = {
      {"texte/Verbolix.prefs", cleprefs, ("1 2 3 0\n" + joueurslignes("ANNA", 7)).substr(0, 100)},
      {"texte/Verbolix.prefs", cleprefs, "1 2 3 0\n" + joueurslignes("ANNA", 7) + joueurslignes("ANNA", 7)},
      {"texte/Verbolix.prefs", cleprefs, "1 2 3 0\n" + std::string(100000, '\n')},
      {"public/Verbolix.setup", clesetup, "STP1 000  0000000000000000 0800000000000000000192 14"},
      {"public/Verbolix.setup", clesetup, ""},
      {"texte/scores_niveaux.txt", clescores, "PLAYER  100\nPLAYER  090\n"},
      {"texte/scores_temps.txt", clescorestemps, std::string("PLAYER  010\n") + '\0' + "LAYER  010\n"},
  };
  for (const auto &c : cas) {
    SCOPED_TRACE(std::string(c.chemin) + ": " + std::to_string(c.texte.size()) + " bytes");
    const std::string stocke = transformer(c.texte, c.cle);
    ecrire(c.chemin, stocke);
    const std::string copie = std::string(c.chemin) + ".damaged";
    fs::remove(copie);
    for (int fois = 0; fois < 2; ++fois) {
      ::testing::internal::CaptureStdout();
      const std::string chemin = c.chemin;
      if (chemin == "public/Verbolix.setup") {
        setupvaleurs v;
        setupcharger(c.chemin, &v);
        setupsauve(c.chemin, &v);
      } else if (chemin == "texte/Verbolix.prefs") {
        char nom[8], code[8];
        int niveaumax, langue, son, courant, caractere, charset;
        joueur *joueurs = nullptr;
        prefscharger(c.chemin, nom, code, &niveaumax, &joueurs, &langue, &son, &courant, &caractere, &charset);
        EXPECT_EQ(listecompter(joueurs), PREFS_JOUEURS);
        if (c.texte.size() < 1000) EXPECT_STREQ(nom, "ANNA");
        prefssauve(c.chemin, langue, son, courant, charset, joueurs);
        listeliberer(joueurs);
      } else if (chemin == "texte/scores_niveaux.txt") {
        score *s = scorescharge(c.chemin);
        scoressauve(c.chemin, s);
        listeliberer(s);
      } else {
        scoretemps *s = scorestempscharge(c.chemin);
        scorestempssauve(c.chemin, s);
        listeliberer(s);
      }
      const std::string sortie = ::testing::internal::GetCapturedStdout();
      EXPECT_EQ(lire(copie), stocke) << "the copy holds the damaged file as it was";
      if (fois == 0) {
        EXPECT_NE(sortie.find(copie), std::string::npos) << sortie;
        EXPECT_EQ(std::count(sortie.begin(), sortie.end(), '\n'), 1) << sortie;
        // The next load meets the damaged file again, as a launcher reading
        // the preferences twice would.
        ecrire(c.chemin, stocke);
      } else {
        EXPECT_EQ(sortie.find(".damaged"), std::string::npos) << sortie;
      }
    }
  }
}

// A cut image pack yields fewer cells than its header declares: whatever
// needs those cells must not play with holes, so the pack counts as not
// loaded, sizes and all, with one line naming it.
TEST_F(Durcissement, APackWithFewerCellsThanDeclaredIsNotLoaded) {
  fs::copy_file(corpus("paquet_images", "moins_de_cellules.lpm"), "blocs/moins.lpm");
  fs::copy_file(corpus("paquet_images", "entier.lpm"), "blocs/entier.lpm");
  pack k;
  ::testing::internal::CaptureStdout();
  EXPECT_FALSE(packcharger(k, MODESURFACE, "blocs/moins.lpm", "fichier.lpm", SANSCLE));
  std::string sortie = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(k.liste, nullptr);
  EXPECT_EQ(k.m.cellulelargeur, 0);
  EXPECT_EQ(k.m.feuillelargeur, 0);
  EXPECT_NE(sortie.find("blocs/moins.lpm"), std::string::npos) << sortie;
  EXPECT_NE(sortie.find("2 of the 4 cells"), std::string::npos) << sortie;

  ::testing::internal::CaptureStdout();
  EXPECT_TRUE(packcharger(k, MODESURFACE, "blocs/entier.lpm", "fichier.lpm", SANSCLE));
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(listecompter(k.liste), 2);
  EXPECT_EQ(k.m.cellulelargeur, 32);
  packliberer(k);

  ::testing::internal::CaptureStdout();
  EXPECT_FALSE(packcharger(k, MODESURFACE, "blocs/absent.lpm", "fichier.lpm", SANSCLE));
  sortie = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(sortie.find("blocs/absent.lpm"), std::string::npos) << sortie;
}

// Packs of every picture format but PNG, PNG sheets beyond the pack's own
// sizes, sounds that are not the plain PCM WAV: refused before any decoder
// sees them, as packs that cannot be loaded.
TEST_F(Durcissement, OnlyCheckedPngAndPcmWavReachTheDecoders) {
  for (const char *nom : {"bmp_dans_le_paquet.lpm", "xpm_dans_le_paquet.lpm", "gif_sans_fin.lpm", "webp_enorme.lpm",
                          "png_16000.lpm", "png_plus_grand_que_ses_cellules.lpm", "png_coupe.lpm"}) {
    SCOPED_TRACE(nom);
    pixelmap *liste = nullptr;
    int cl, ch, il, ih;
    ::testing::internal::CaptureStdout();
    pixelmapscharger(1, corpus("paquet_images", nom).c_str(), "fichier.lpm", 0, &liste, &cl, &ch, &il, &ih);
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(liste, nullptr);
  }
  ASSERT_EQ(Mix_OpenAudio(SONS_FREQUENCE, SONS_FORMAT, SONS_CANAUX, SONS_TAMPON), 0) << Mix_GetError();
  for (const char *nom : {"wav_morceau_4_go.lsn", "wav_riff_4_go.lsn", "wav_40_hz.lsn", "wav_96000_hz.lsn",
                          "wav_adpcm.lsn", "wav_24_bits.lsn", "wav_6_canaux.lsn"}) {
    SCOPED_TRACE(nom);
    EXPECT_EQ(sonscharger(corpus("paquet_sons", nom).c_str(), ""), 0);
    EXPECT_EQ(tableeffets[0], nullptr);
    effetsliberer();
  }
  // The same WAV with its rate in range does reach the mixer.
  EXPECT_EQ(sonscharger(corpus("paquet_sons", "melange.lsn").c_str(), ""), 0);
  EXPECT_NE(tableeffets[0], nullptr);
  effetsliberer();
  Mix_CloseAudio();
}
