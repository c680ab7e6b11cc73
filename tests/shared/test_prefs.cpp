/*
 * Tests the scrambled preferences file: a first line of four numbers (language, sound, current
 * player, charset), then one 30-byte line per player. Prefs loads a file through prefscharger into
 * its fields, and prefssauve or prefstexte turns them back into text, so round trips are compared
 * through clair. Damaged files must still give at least twelve players, a current player in range
 * and names and codes of at most seven characters.
 */
#include "aide.h"
#include "messages.h"
#include "prefs.h"

#include <cstring>

namespace {

// Fields start as 'Z' bytes or -1 so that anything prefscharger leaves unset shows up in the
// checks; the destructor frees the loaded list.
struct Prefs {
  char nom[8], code[8];
  int niveaumax = -1, langue = -1, son = -1, courant = -1, caractere = -1, charset = -1;
  joueur *joueurs = nullptr;
  explicit Prefs(const std::string &chemin) {
    std::memset(nom, 'Z', sizeof nom);
    std::memset(code, 'Z', sizeof code);
    prefscharger(chemin.c_str(), nom, code, &niveaumax, &joueurs, &langue, &son, &courant, &caractere, &charset);
  }
  ~Prefs() { listeliberer(joueurs); }
};

// One stored player line: name and code padded with blanks to seven characters each, twelve
// blanks, the level text and the character digit. Callers pass name and code of at most seven
// characters.
std::string ligne(const std::string &nom, const std::string &code, const char *niveau, char perso) {
  std::string l = nom + std::string(7 - nom.size(), ' ') + code + std::string(7 - code.size(), ' ');
  return l + std::string(12, ' ') + niveau + perso + "\n";
}

// 7 + 7 + 12 + 2 level digits + 1 character digit + line feed = 30 bytes, as checked below.
std::string defaut() { return ligne("PLAYER", "", "01", '1'); }

} // namespace

using Preferences = Dossier;

TEST_F(Preferences, NoFileGivesTwelveDefaultPlayersAndSavesThem) {
  Prefs f(p("texte/Verbolix.prefs"));
  int charset = -1;
  // With no file the language comes from the process locale, the same one languetrouver returns.
  EXPECT_EQ(f.langue, languetrouver(&charset));
  EXPECT_EQ(f.charset, charset);
  EXPECT_EQ(f.son, 2);
  EXPECT_EQ(f.courant, 1);
  EXPECT_STREQ(f.nom, "PLAYER");
  EXPECT_STREQ(f.code, "");
  EXPECT_EQ(f.niveaumax, 1);
  EXPECT_EQ(f.caractere, 1);
  ASSERT_EQ(listecompter(f.joueurs), 12);
  int n = 1;
  // Default players are numbered 1 to 12 in list order.
  for (joueur *j = f.joueurs; j != nullptr; j = j->suivant, ++n) EXPECT_EQ(j->numero, n);

  // Saving when no stored file exists yet must create it.
  ASSERT_EQ(prefssauve(p("texte/Verbolix.prefs").c_str(), 3, 2, 1, 0, f.joueurs), 1);
  std::string attendu = "3 2 1 0\n";
  for (int k = 0; k < 12; ++k) attendu += defaut();
  EXPECT_EQ(clair(p("texte/Verbolix.prefs"), cleprefs), attendu);
  EXPECT_EQ(defaut().size(), 30u);
  // No plain copy is left beside the stored file.
  EXPECT_FALSE(existe(p("texte/prefs.txt")));
}

TEST_F(Preferences, TheCurrentPlayerComesFromItsLine) {
  // Current player 3 is the third player line, ANNA, whose fields fill nom, code, niveaumax and
  // caractere.
  std::string texte =
      "6 1 3 2104\n" + defaut() + ligne("BOB", "KLMNOPQ", "05", '2') + ligne("ANNA", "ABCDEFG", "07", '4');
  for (int k = 0; k < 9; ++k) texte += defaut();
  stocker(p("prefs"), texte, cleprefs);
  Prefs f(p("prefs"));
  EXPECT_EQ(f.langue, 6);
  EXPECT_EQ(f.son, 1);
  EXPECT_EQ(f.courant, 3);
  EXPECT_EQ(f.charset, 2104);
  EXPECT_STREQ(f.nom, "ANNA");
  EXPECT_STREQ(f.code, "ABCDEFG");
  EXPECT_EQ(f.niveaumax, 7);
  EXPECT_EQ(f.caractere, 4);
  // A player without code reads back seven blanks.
  EXPECT_STREQ(f.joueurs->code, "       ");
  // Written back byte for byte.
  ASSERT_EQ(prefssauve(p("prefs").c_str(), f.langue, f.son, f.courant, f.charset, f.joueurs), 1);
  // Byte-for-byte equality shows the blanks read into an empty code are written back as they were.
  EXPECT_EQ(clair(p("prefs"), cleprefs), texte);
}

TEST_F(Preferences, PlayerLineColumns) {
  struct Cas {
    int niveau, perso;
    const char *nom, *code, *colonnes;
  } cas[] = {{7, 3, "ANNA", "", "ANNA                      073"},
             {12, 8, "MAXIMUS", "ZYXWVUT", "MAXIMUSZYXWVUT            128"},
             {0, 1, "", "AB", "       AB                 001"},
             {99, 9, "LONGNAMEX", "LONGCODEX", "LONGNAMLONGCOD            999"}};
  // The level is printed as two digits, so 7 gives 07 and 0 gives 00; a name or code past seven
  // characters is cut, as LONGNAMEX shows.
  for (const auto &c : cas) {
    joueur *j = joueurcreer(c.nom, c.code, c.niveau, 1, c.perso);
    EXPECT_EQ(prefstexte(1, 2, 1, 0, j), std::string("1 2 1 0\n") + c.colonnes + "\n") << c.nom;
    listeliberer(j);
  }
}

TEST_F(Preferences, DamagedFilesLoadWithUsableDefaults) {
  std::string g;
  // 53 is odd, so this pattern also runs through every byte value.
  for (int k = 0; k < 3000; ++k) g += static_cast<char>((k * 53 + 11) & 0xff);
  struct Cas {
    const char *nom;
    std::string texte;
    int joueurs, courant;
    const char *nomcourant;
  } cas[] = {
      {"first line only", "4 0 2 0\n", 12, 2, "PLAYER"},
      // Beyond the twelve players: the last one, the nearest end.
      {"current beyond the list", "1 2 40 0\n" + ligne("ANNA", "", "03", '2') + ligne("BOB", "", "02", '1'), 12, 12,
       "PLAYER"},
      {"current zero", "1 2 0 0\n" + ligne("ANNA", "", "03", '2'), 12, 1, "ANNA"},
      {"three players kept, nine added",
       "1 2 3 0\n" + ligne("A", "", "01", '1') + ligne("B", "", "01", '1') + ligne("C", "", "01", '1'), 12, 3, "C"},
      {"empty file", "", 12, 1, "PLAYER"},
      {"binary garbage", g, -1, -1, nullptr},
      {"huge numbers", "99999999999999 -99999999999 7 x\n", 12, 7, "PLAYER"},
      {"overlong first line",
       "1 2 2 0" + std::string(10000, ' ') + "\n" + ligne("ANNA", "", "03", '2') + ligne("BOB", "", "02", '1'), 12, 2,
       "BOB"},
  };
  for (const auto &c : cas) {
    stocker(p("prefs"), c.texte, cleprefs);
    Prefs f(p("prefs"));
    // Binary garbage has no set player count or current player, so only the rules below apply to
    // it.
    if (c.joueurs >= 0) {
      EXPECT_EQ(listecompter(f.joueurs), c.joueurs) << c.nom;
      EXPECT_EQ(f.courant, c.courant) << c.nom;
      EXPECT_STREQ(f.nom, c.nomcourant) << c.nom;
    }
    // Whatever the input: at least twelve players, a current player inside the list, and no name
    // or code longer than seven characters.
    EXPECT_GE(listecompter(f.joueurs), 12) << c.nom;
    EXPECT_GE(f.courant, 1) << c.nom;
    EXPECT_LE(f.courant, listecompter(f.joueurs)) << c.nom;
    EXPECT_LE(std::strlen(f.nom), 7u) << c.nom;
    EXPECT_LE(std::strlen(f.code), 7u) << c.nom;
    for (joueur *j = f.joueurs; j != nullptr; j = j->suivant) {
      EXPECT_LE(std::strlen(j->nom), 7u);
      EXPECT_LE(std::strlen(j->code), 7u);
    }
    // What was loaded saves as one line per player.
    ASSERT_EQ(prefssauve(p("prefs").c_str(), f.langue, f.son, f.courant, f.charset, f.joueurs), 1);
    std::string s = clair(p("prefs"), cleprefs);
    size_t lignes = 0;
    for (char ch : s) lignes += ch == '\n';
    // One line per player plus the first line.
    EXPECT_EQ(lignes, static_cast<size_t>(listecompter(f.joueurs)) + 1) << c.nom;
  }
  // "huge numbers": clamped, not wrapped; a missing charset reads as 0.
  stocker(p("prefs"), "99999999999999 -99999999999 7\n", cleprefs);
  Prefs h(p("prefs"));
  EXPECT_EQ(h.langue, 1); // clamped, then out of range: the fallback language
  // -99999999999 is below the int range and reads as its lowest value rather than wrapping.
  EXPECT_EQ(h.son, -2147483647 - 1);
  EXPECT_EQ(h.charset, 0);
}

TEST_F(Preferences, ALongPlayerLineIsReadInPiecesWithoutOverflow) {
  std::string texte = "1 2 1 0\n" + std::string(1000, 'Q') + "\n";
  stocker(p("prefs"), texte, cleprefs);
  Prefs f(p("prefs"));
  // 254-byte pieces: 1001 bytes make 4 players, then 8 default ones.
  EXPECT_EQ(listecompter(f.joueurs), 12);
  // Current player 1 is the first 254-byte piece; name and code take its first seven Q's each.
  EXPECT_STREQ(f.nom, "QQQQQQQ");
  EXPECT_STREQ(f.code, "QQQQQQQ");
}
