// The preferences program: what it reads, checks and writes (the rule: only
// what the player changed, everything else byte for byte), and the real
// program on its own X display driven with real keys, alone and started by
// the launcher's preferences button.
#include "setup/ecran.h"
#include "setup/fichiers.h"

#include "reglages.h"

#include <algorithm>

namespace {

// A setup line with every field set apart from the defaults, so a field
// written back wrong shows: theme 2, joystick 9 (none), option 3, reserved
// fields of letters, window at 200,150, slow mode on.
const std::string setupsource = "STP2 931  ABCDEFGHIJKLMNOP 080 qrstuvwxyz012345200 150 2\n";
// Player lines as the game writes them, and one it did not write (letters
// in the blank columns): all must come back as they are.
const std::string joueurs = "ANNA   ZQXWVUT             071\n"
                            "PLAYER                    011\n"
                            "TOM    ABCDEFG  notes here 125\n";
const std::string prefssource = "6 1 3 204\n" + joueurs;

// A data directory of a test: the program's message file and the theme
// list of the build, and the two stored files.
class Dossier {
public:
  std::string d; // ends with "/"

  Dossier() {
    char modele[] = "prefs-XXXXXX";
    if (::mkdtemp(modele) == nullptr) return;
    char *absolu = ::realpath(modele, nullptr);
    d = std::string(absolu) + "/";
    std::free(absolu);
    for (const char *sous : {"texte", "public", "bin"}) ::mkdir((d + sous).c_str(), 0755);
    std::string donnees = env("VERBOLIX_DATA_DIR");
    ecrire(d + "texte/prefs_prog.msg", lire(donnees + "/texte/prefs_prog.msg"));
    ecrire(d + "Verbolix.theme", lire(donnees + "/Verbolix.theme"));
  }
  ~Dossier() {
    std::string cmd = "rm -rf '" + d + "'";
    if (!d.empty()) {
      EXPECT_EQ(std::system(cmd.c_str()), 0);
    }
  }
  std::string setup() const { return d + "public/Verbolix.setup"; }
  std::string prefs() const { return d + "texte/Verbolix.prefs"; }
  void stocker(const std::string &setupclair, const std::string &prefsclair) {
    ::stocker(setup(), setupclair, clesetup);
    ::stocker(prefs(), prefsclair, cleprefs);
  }
  std::string setupclair() const { return clair(setup(), clesetup); }
  std::string prefsclair() const { return clair(prefs(), cleprefs); }
};

std::vector<int> numeros(const std::vector<probleme> &p) {
  std::vector<int> n;
  for (const probleme &x : p) n.push_back(x.message);
  return n;
}

} // namespace

// ---------------------------------------------------------------- the files

TEST(PrefsFiles, OnlyTheChangedValuesAreWrittenAndUntouchedFilesStayAsTheyAre) {
  Dossier f;
  f.stocker(setupsource, prefssource);
  const std::string setupavant = lire(f.setup());

  reglages r;
  reglagescharger(f.setup().c_str(), f.prefs().c_str(), &r);
  EXPECT_EQ(r.setupetat, FICHIER_LU);
  EXPECT_FALSE(r.setupabime);
  EXPECT_FALSE(r.prefsabime);
  EXPECT_EQ(r.langue, 6);
  EXPECT_EQ(r.son, 1);
  EXPECT_TRUE(reglagesverifier(r, 3, 0, 1024, 768).empty());

  // Nothing changed: nothing written.
  EXPECT_TRUE(reglagessauver(f.setup().c_str(), f.prefs().c_str(), r, choixinitial(r)).empty());
  EXPECT_EQ(f.prefsclair(), prefssource);
  EXPECT_EQ(lire(f.setup()), setupavant);

  // The sound level alone: the first line changes, the players stay byte
  // for byte, the setup file is not even rewritten.
  choix c = choixinitial(r);
  c.son = 0;
  EXPECT_TRUE(reglagessauver(f.setup().c_str(), f.prefs().c_str(), r, c).empty());
  EXPECT_EQ(f.prefsclair(), "6 0 3 204\n" + joueurs);
  EXPECT_EQ(lire(f.setup()), setupavant);

  // A new language takes the character set the game's own screen gives it.
  struct Cas {
    int langue;
    int charset;
  } cas[] = {{8, 186}, {9, 238}, {6, 204}, {3, 0}};
  for (const Cas &k : cas) {
    f.stocker(setupsource, prefssource);
    reglagescharger(f.setup().c_str(), f.prefs().c_str(), &r);
    c = choixinitial(r);
    c.langue = k.langue;
    if (k.langue == 6) c.son = 2; // same language: the charset stays as read
    EXPECT_TRUE(reglagessauver(f.setup().c_str(), f.prefs().c_str(), r, c).empty());
    EXPECT_EQ(f.prefsclair(), std::to_string(k.langue) + (k.langue == 6 ? " 2" : " 1") + " 3 " +
                                  std::to_string(k.charset) + "\n" + joueurs)
        << k.langue;
  }

  // Each setup value lands in its own columns, the others as read.
  struct Champ {
    void (*changer)(choix &);
    std::string attendu;
  } champs[] = {
      {[](choix &x) { x.pleinecran = 1; }, "STP2 931  ABCDEFGHIJKLMNOP 180 qrstuvwxyz012345200 150 2\n"},
      {[](choix &x) { x.lent = 1; }, "STP2 931  ABCDEFGHIJKLMNOP 080 qrstuvwxyz012345200 150 1\n"},
      {[](choix &x) { x.joystick = 0; }, "STP2 031  ABCDEFGHIJKLMNOP 080 qrstuvwxyz012345200 150 2\n"},
      {[](choix &x) { x.theme = 3; }, "STP3 931  ABCDEFGHIJKLMNOP 080 qrstuvwxyz012345200 150 2\n"},
      {[](choix &x) {
         x.fenetrex = 190;
         x.fenetrey = 118;
       },
       "STP2 931  ABCDEFGHIJKLMNOP 080 qrstuvwxyz012345190 118 2\n"},
  };
  for (const Champ &k : champs) {
    f.stocker(setupsource, prefssource);
    reglagescharger(f.setup().c_str(), f.prefs().c_str(), &r);
    c = choixinitial(r);
    k.changer(c);
    EXPECT_TRUE(reglagessauver(f.setup().c_str(), f.prefs().c_str(), r, c).empty());
    EXPECT_EQ(f.setupclair(), k.attendu);
    EXPECT_EQ(f.prefsclair(), prefssource);
    EXPECT_FALSE(existe(f.setup() + ".bak")); // nothing to keep aside
  }
  for (const char *plain :
       {"public/setup.txt", "texte/prefs.txt", "public/Verbolix.setup.tmp", "texte/Verbolix.prefs.tmp"})
    EXPECT_FALSE(existe(f.d + plain)) << plain;
}

TEST(PrefsFiles, BadInputIsToldAndNoSaveIsLost) {
  // Values out of range in a sound file: each named, kept unless changed.
  Dossier f;
  f.stocker("STP0 731  ABCDEFGHIJKLMNOP 080 qrstuvwxyz0123459000150 1\n", "12 7 1 0\n" + joueurs);
  reglages r;
  reglagescharger(f.setup().c_str(), f.prefs().c_str(), &r);
  EXPECT_FALSE(r.setupabime);
  EXPECT_EQ(numeros(reglagesverifier(r, 3, 0, 1024, 768)),
            (std::vector<int>{MSG_LANGUE, MSG_SON, MSG_THEMEABSENT, MSG_JOYSTICKABSENT, MSG_POSITION}));
  choix c = choixinitial(r);
  c.pleinecran = 1;
  EXPECT_TRUE(reglagessauver(f.setup().c_str(), f.prefs().c_str(), r, c).empty());
  EXPECT_EQ(f.setupclair(), "STP0 731  ABCDEFGHIJKLMNOP 180 qrstuvwxyz0123459000150 1\n");
  EXPECT_EQ(f.prefsclair(), "12 7 1 0\n" + joueurs);
  // A missing or empty theme list, a joystick that is there.
  EXPECT_EQ(numeros(reglagesverifier(r, 0, 8, 10000, 10000)), (std::vector<int>{MSG_LANGUE, MSG_SON, MSG_THEMESVIDE}));

  // A damaged setup file (a short line of another program) and a damaged
  // first preferences line: told; a change keeps the damaged file aside
  // whole and writes a sound one; the player lines stay as they are.
  const std::string abime = "hello\n";
  f.stocker(abime, "6 x\n" + joueurs);
  const std::string stocke = lire(f.setup());
  reglagescharger(f.setup().c_str(), f.prefs().c_str(), &r);
  EXPECT_TRUE(r.setupabime);
  EXPECT_TRUE(r.prefsabime);
  EXPECT_EQ(r.langue, 6);
  std::vector<int> n = numeros(reglagesverifier(r, 3, 0, 1024, 768));
  EXPECT_EQ(n.front(), MSG_SETUPABIME);
  EXPECT_EQ(n[1], MSG_PREFSABIME);
  // Cancel is the program writing nothing; OK without a change writes
  // nothing either, even to a damaged file.
  EXPECT_TRUE(reglagessauver(f.setup().c_str(), f.prefs().c_str(), r, choixinitial(r)).empty());
  EXPECT_EQ(lire(f.setup()), stocke);
  c = choixinitial(r);
  c.lent = 2;
  c.son = 0;
  EXPECT_TRUE(reglagessauver(f.setup().c_str(), f.prefs().c_str(), r, c).empty());
  EXPECT_EQ(lire(f.setup() + ".bak"), stocke);
  char ligne[58];
  setupvaleurs v;
  setupcharger(f.setup().c_str(), &v);
  setupligne(&v, ligne);
  EXPECT_EQ(f.setupclair(), ligne); // a line the programs read back as written
  EXPECT_EQ(v.lent, 2);
  EXPECT_EQ(f.prefsclair(), "6 0 1 0\n" + joueurs);

  // No files at all: defaults, no complaint; a change creates the files
  // as the launcher would (twelve default players).
  Dossier vide;
  reglagescharger(vide.setup().c_str(), vide.prefs().c_str(), &r);
  EXPECT_EQ(r.setupetat, FICHIER_ABSENT);
  EXPECT_EQ(r.prefsetat, FICHIER_ABSENT);
  EXPECT_TRUE(reglagesverifier(r, 3, 0, 1024, 768).empty());
  c = choixinitial(r);
  c.son = 1;
  c.pleinecran = 1;
  EXPECT_TRUE(reglagessauver(vide.setup().c_str(), vide.prefs().c_str(), r, c).empty());
  EXPECT_EQ(vide.setupclair(), "STP1 000  0000000000000000 180 0000000000000000192 144 1\n");
  std::string p = vide.prefsclair();
  EXPECT_EQ(p.substr(0, p.find('\n')), std::to_string(r.langue) + " 1 1 " + std::to_string(r.charset));
  EXPECT_EQ(std::count(p.begin(), p.end(), '\n'), 13);

  // A stored file that cannot be read is never written over; a file that
  // cannot be replaced keeps its content and is named as failed.
  Dossier g;
  ::mkdir(g.setup().c_str(), 0755); // a folder where the file should be
  ecrire(g.prefs(), brouille(prefssource, cleprefs));
  reglagescharger(g.setup().c_str(), g.prefs().c_str(), &r);
  EXPECT_EQ(r.setupetat, FICHIER_ILLISIBLE);
  EXPECT_EQ(numeros(reglagesverifier(r, 3, 0, 1024, 768)).front(), MSG_SETUPILLISIBLE);
  c = choixinitial(r);
  c.pleinecran = 1;
  c.son = 2;
  std::vector<std::string> echecs = reglagessauver(g.setup().c_str(), g.prefs().c_str(), r, c);
  EXPECT_EQ(echecs, std::vector<std::string>{g.setup()});
  EXPECT_EQ(g.prefsclair(), "6 2 3 204\n" + joueurs); // the other file is saved
  // The preferences file turned into a folder meanwhile: the save fails.
  ::unlink(g.prefs().c_str());
  ::mkdir(g.prefs().c_str(), 0755);
  ::mkdir((g.prefs() + "/x").c_str(), 0755);
  c.pleinecran = r.setup.pleinecran;
  echecs = reglagessauver(g.setup().c_str(), g.prefs().c_str(), r, c);
  EXPECT_EQ(echecs, std::vector<std::string>{g.prefs()});
  EXPECT_TRUE(existe(g.prefs() + "/x"));
}

TEST(PrefsFiles, CentredWindowPosition) {
  int x, y;
  fenetrecentre(1024, 768, &x, &y);
  EXPECT_EQ(x, 190); // the game's window then stands at 192,118: 192 + 640 + 192 = 1024
  EXPECT_EQ(y, 118);
  fenetrecentre(640, 480, &x, &y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  fenetrecentre(100000, 100000, &x, &y);
  EXPECT_EQ(x, 9999); // four columns
}

// ---------------------------------------------------------------- the program

namespace {

// The program's window: found by its class, since a title the C locale
// cannot spell (the en dash, Cyrillic) gets no WM_NAME, only the UTF-8
// _NET_WM_NAME that xprop reads.
std::string fenetreprefs(const Ecran &ecran, Lanceur &programme) {
  auto limite = std::chrono::steady_clock::now() + delaimax;
  while (std::chrono::steady_clock::now() < limite) {
    std::string s = ecran.sortie("xdotool search --onlyvisible --class '^Prefs$'");
    if (!s.empty()) return s.substr(0, s.find('\n'));
    if (programme.termine()) return "";
    pause(100);
  }
  return "";
}

std::string titre(const Ecran &ecran, const std::string &fenetre) {
  std::string s = ecran.sortie("xprop -id " + fenetre + " _NET_WM_NAME");
  size_t a = s.find('"'), b = s.rfind('"');
  return a != std::string::npos && b > a ? s.substr(a + 1, b - a - 1) : s;
}

class PrefsProgram : public ::testing::Test {
protected:
  Dossier f;
  Ecran ecran;
  Lanceur programme;
  std::string donnees = env("VERBOLIX_DATA_DIR");

  void SetUp() override {
    ASSERT_TRUE(existe(donnees + "/Prefs"));
    ASSERT_TRUE(ecran.demarrer());
    f.stocker(setupsource, prefssource);
  }
  void TearDown() override {
    if (HasFailure()) std::printf("output:\n%s\n", lire(f.d + "launcher.out").c_str());
  }

  std::string demarrer() {
    EXPECT_TRUE(programme.demarrer(donnees + "/Prefs", f.d, ecran, f.d + "bin"));
    return fenetreprefs(ecran, programme);
  }
  void touches(const std::string &fenetre, const std::string &cles) {
    ecran.xdotool("windowfocus --sync " + fenetre);
    pause(200);
    ecran.xdotool("key --delay 100 " + cles);
  }
};

} // namespace

// The window opens in the stored language (Russian here) with the focus on
// its first control, the language. Tab reaches the sound level (arrow keys
// choose within a group), then the display mode; Tab again walks through
// the centre box, the two position fields, the joystick, the theme and the
// slow-mode box to Cancel and OK (in the order they show).
const char *const verslemode = "Tab Down Tab Down";
const char *const versok = "Tab Tab Tab Tab Tab Tab Tab Tab";

TEST_F(PrefsProgram, OkWritesExactlyTheChangedModeAndSoundLevel) {
  std::string fenetre = demarrer();
  ASSERT_FALSE(fenetre.empty()) << "no window";
  EXPECT_EQ(titre(ecran, fenetre), "Verbolix – Настройки");
  pause(300);
  ecran.capture(f.d + "../prefs-russian.png");
  touches(fenetre, verslemode);
  pause(300);
  ecran.capture(f.d + "../prefs-changed.png");
  touches(fenetre, std::string(versok) + " Return");
  ASSERT_TRUE(programme.attendrefin()) << "still open";
  EXPECT_TRUE(WIFEXITED(programme.etat) && WEXITSTATUS(programme.etat) == 0);
  // Full screen (column 27) and sound level 2; nothing else.
  EXPECT_EQ(f.setupclair(), "STP2 931  ABCDEFGHIJKLMNOP 180 qrstuvwxyz012345200 150 2\n");
  EXPECT_EQ(f.prefsclair(), "6 2 3 204\n" + joueurs);
}

TEST_F(PrefsProgram, CancelLeavesBothFilesByteIdentical) {
  const std::string setupavant = lire(f.setup()), prefsavant = lire(f.prefs());
  struct stat avant;
  ::stat(f.setup().c_str(), &avant);
  std::string fenetre = demarrer();
  ASSERT_FALSE(fenetre.empty());
  touches(fenetre, verslemode);
  touches(fenetre, "Escape");
  ASSERT_TRUE(programme.attendrefin());
  EXPECT_TRUE(WIFEXITED(programme.etat) && WEXITSTATUS(programme.etat) == 0); // no failure for the launcher
  EXPECT_EQ(lire(f.setup()), setupavant);
  EXPECT_EQ(lire(f.prefs()), prefsavant);
  struct stat apres;
  ::stat(f.setup().c_str(), &apres);
  EXPECT_EQ(apres.st_ino, avant.st_ino); // not even rewritten with the same bytes
}

TEST_F(PrefsProgram, DamagedFilesAreToldInTheWindowAndOnItsOutput) {
  f.stocker("hello\n", "42 7 1 0\n" + joueurs);
  const std::string setupavant = lire(f.setup()), prefsavant = lire(f.prefs());
  std::string fenetre = demarrer();
  ASSERT_FALSE(fenetre.empty());
  // The fallback language for an unknown one.
  EXPECT_EQ(titre(ecran, fenetre), "Verbolix – Preferences");
  pause(300);
  ecran.capture(f.d + "../prefs-damaged.png");
  touches(fenetre, "Escape");
  ASSERT_TRUE(programme.attendrefin());
  std::string sortie = lire(f.d + "launcher.out");
  EXPECT_NE(sortie.find("Prefs: The settings file Verbolix.setup was damaged"), std::string::npos) << sortie;
  EXPECT_NE(sortie.find("Prefs: The saved language (42) does not exist"), std::string::npos) << sortie;
  EXPECT_NE(sortie.find("Prefs: The saved sound level (7) does not exist"), std::string::npos) << sortie;
  EXPECT_EQ(lire(f.setup()), setupavant);
  EXPECT_EQ(lire(f.prefs()), prefsavant);
}

TEST_F(PrefsProgram, TheLaunchersPreferencesButtonStartsIt) {
  ecrire(f.d + "texte/verbx.msg", lire(donnees + "/texte/verbx.msg"));
  ASSERT_EQ(::symlink((donnees + "/Prefs").c_str(), (f.d + "Prefs").c_str()), 0);
  Lanceur lanceur;
  ASSERT_TRUE(lanceur.demarrer(donnees + "/setup", f.d, ecran, f.d + "bin"));
  std::string cadre = attendrefenetre(ecran, lanceur, "^Verbolix 1\\.0$");
  ASSERT_FALSE(cadre.empty());
  // Help, play, preferences: the third button.
  touches(cadre, "Tab Tab Return");
  std::string fenetre = fenetreprefs(ecran, lanceur);
  ASSERT_FALSE(fenetre.empty()) << lire(f.d + "launcher.out");
  EXPECT_EQ(titre(ecran, fenetre), "Verbolix – Настройки");
  pause(300);
  ecran.capture(f.d + "../prefs-from-launcher.png");
  touches(fenetre, std::string(verslemode) + " " + versok + " Return");
  // Back in the launcher once Prefs has ended, no message box on the way.
  auto limite = std::chrono::steady_clock::now() + delaimax;
  auto ouverte = [&] { return !ecran.sortie("xdotool search --onlyvisible --class '^Prefs$'").empty(); };
  while (ouverte() && std::chrono::steady_clock::now() < limite) pause(100);
  EXPECT_FALSE(ouverte());
  EXPECT_EQ(f.setupclair(), "STP2 931  ABCDEFGHIJKLMNOP 180 qrstuvwxyz012345200 150 2\n");
  EXPECT_EQ(f.prefsclair(), "6 2 3 204\n" + joueurs);
  EXPECT_EQ(ecran.fenetres("^Verbolix 1\\.0$").size(), 1u);
  EXPECT_FALSE(lanceur.termine());
}

// The window is fitted to its texts (its sizers grow with them, the problem
// lines wrap at 540 pixels), so what can go wrong in a language of long
// words is a window larger than a small screen. Every language, with the
// problem lines of a bad sound level and an off-screen window position
// shown above the controls, fits an 800 x 600 screen; the Russian, Polish
// and Hungarian windows are kept as pictures (prefs-ru.png, -pl, -hu).
TEST_F(PrefsProgram, TheWindowFitsASmallScreenInEveryLanguage) {
  const char *const codes[] = {"fr", "en", "it", "de", "es", "sv", "ru", "la", "pl", "hu", "pt"};
  for (int langue = 0; langue < 11; ++langue) {
    f.stocker("STP2 931  ABCDEFGHIJKLMNOP 080 qrstuvwxyz012345999 999 2\n",
              std::to_string(langue) + " 7 3 204\n" + joueurs);
    Lanceur p;
    ASSERT_TRUE(p.demarrer(donnees + "/Prefs", f.d, ecran, f.d + "bin"));
    const std::string fenetre = fenetreprefs(ecran, p);
    ASSERT_FALSE(fenetre.empty()) << codes[langue] << ": no window";
    // WIDTH=... and HEIGHT=... lines
    const std::string g = ecran.sortie("xdotool getwindowgeometry --shell " + fenetre);
    auto valeur = [&](const std::string &cle) {
      const size_t i = g.find(cle + "=");
      return i == std::string::npos ? -1 : std::atoi(g.c_str() + i + cle.size() + 1);
    };
    const int largeur = valeur("WIDTH"), hauteur = valeur("HEIGHT");
    std::printf("Prefs %s: %d x %d\n", codes[langue], largeur, hauteur);
    EXPECT_GT(largeur, 0) << g;
    EXPECT_LE(largeur, 800) << codes[langue];
    EXPECT_LE(hauteur, 600) << codes[langue];
    const std::string sortie = lire(f.d + "launcher.out");
    EXPECT_NE(sortie.find("Prefs: "), std::string::npos) << codes[langue] << ": no problem line shown";
    if (langue == 6 || langue == 8 || langue == 9) ecran.capture(f.d + "../prefs-" + codes[langue] + ".png");
    touches(fenetre, "Escape");
    ASSERT_TRUE(p.attendrefin()) << codes[langue] << ": still open";
  }
}
