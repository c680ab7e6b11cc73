/*
 * Tests that the setup file survives load and save: setupcharger fills a setupvaleurs from the one
 * line of a file stored under clesetup, and setupsauve writes the values back as a single 57-byte
 * line. The cases cover a missing file (defaults), fixed columns per field, short, repeated or
 * damaged lines, and binary garbage.
 */
#include "aide.h"
#include "setupfichier.h"

#include <cstring>

using FichierSetup = Dossier;

namespace {
// The saved line when every field holds its default; the first test checks it against a real save.
const std::string frais = "STP1 000  0000000000000000 080 0000000000000000192 144 1\n";
}

TEST_F(FichierSetup, NoFileGivesTheDefaultsAndSavingThemGivesThe57Bytes) {
  setupvaleurs v;
  // The 0x5a filler makes any field the loader leaves unset show up as a wrong value instead of a
  // lucky zero.
  std::memset(&v, 0x5a, sizeof v);
  setupcharger(p("public/Verbolix.setup").c_str(), &v);
  EXPECT_EQ(v.theme, 1);
  EXPECT_EQ(v.joystick, 0);
  EXPECT_EQ(v.option, 0);
  EXPECT_EQ(v.languechoisie, 0);
  EXPECT_EQ(v.pleinecran, 0);
  EXPECT_EQ(v.reservenombre, 80);
  EXPECT_EQ(v.fenetrex, 192);
  EXPECT_EQ(v.fenetrey, 144);
  EXPECT_EQ(v.lent, 1);
  ASSERT_EQ(setupsauve(p("public/Verbolix.setup").c_str(), &v), 1);
  std::string s = clair(p("public/Verbolix.setup"), clesetup);
  EXPECT_EQ(s.size(), 57u);
  EXPECT_EQ(s, frais);
  // Saving leaves no other file behind, neither another name nor the temporary.
  EXPECT_FALSE(existe(p("public/setup.txt")));
  EXPECT_FALSE(existe(p("public/Verbolix.setup.tmp")));
}

TEST_F(FichierSetup, EveryFieldIsReadFromItsColumnsAndWrittenBack) {
  // Columns from 0: theme 3-4, joystick 5, option 6, language 7, reserveA 10-25, full screen 27,
  // reservenombre 28-30, reserveB 31-46, window x 47-50, y 51-54, lent 55.
  const std::string ligne = "STP12934  ABCDEFGHIJKLMNOP 1999abcdefghijklmnop123456789\n";
  stocker(p("s"), ligne, clesetup);
  setupvaleurs v;
  setupcharger(p("s").c_str(), &v);
  EXPECT_EQ(v.theme, 12);
  EXPECT_EQ(v.joystick, 9);
  EXPECT_EQ(v.option, 3);
  EXPECT_EQ(v.languechoisie, 4);
  EXPECT_STREQ(v.reserveA, "ABCDEFGHIJKLMNOP");
  EXPECT_EQ(v.pleinecran, 1);
  EXPECT_EQ(v.reservenombre, 999);
  EXPECT_STREQ(v.reserveB, "abcdefghijklmnop");
  EXPECT_EQ(v.fenetrex, 1234);
  EXPECT_EQ(v.fenetrey, 5678);
  EXPECT_EQ(v.lent, 9);
  ASSERT_EQ(setupsauve(p("s").c_str(), &v), 1);
  EXPECT_EQ(clair(p("s"), clesetup), ligne);
}

TEST_F(FichierSetup, ShortDamagedAndRepeatedLines) {
  struct Cas {
    const char *nom;
    std::string texte;
    int theme, reservenombre, fenetrex, fenetrey;
    const char *reserveB;
  } cas[] = {
      // A line ending after column 30: field B empty, window at 0,0.
      {"cut after 30", "STP1 001  0000000000000000 080 \n", 1, 80, 0, 0, ""},
      {"last line wins", frais + "STP7 001  0000000000000000 0123\n", 7, 123, 0, 0, ""},
      {"empty file", "", 1, 80, 192, 144, "0000000000000000"},
      {"no line feed", frais.substr(0, 56), 1, 80, 192, 144, "0000000000000000"},
      {"blanks in numbers", "STP 9001  0000000000000000 0 5 xxxxxxxxxxxxxxxx  12  -32\n", 9, 5, 12, -3,
       "xxxxxxxxxxxxxxxx"},
  };
  // Fields past the end of a short line read as empty or zero, a file with no line feed keeps the
  // defaults, and blanks inside a number are skipped, so "  -3" at 51-54 gives -3.
  for (const auto &c : cas) {
    stocker(p("s"), c.texte, clesetup);
    setupvaleurs v;
    setupcharger(p("s").c_str(), &v);
    EXPECT_EQ(v.theme, c.theme) << c.nom;
    EXPECT_EQ(v.reservenombre, c.reservenombre) << c.nom;
    EXPECT_EQ(v.fenetrex, c.fenetrex) << c.nom;
    EXPECT_EQ(v.fenetrey, c.fenetrey) << c.nom;
    EXPECT_STREQ(v.reserveB, c.reserveB) << c.nom;
  }
}

TEST_F(FichierSetup, GarbageAndOverlongLinesNeverOverflow) {
  std::string g;
  // A repeating pattern that runs through every byte value.
  for (int k = 0; k < 20000; ++k) g += static_cast<char>((k * 97 + 3) & 0xff);
  for (const std::string &t : {g, std::string(10000, '7'), std::string(10000, '\n'), std::string(3, '\0')}) {
    stocker(p("s"), t, clesetup);
    setupvaleurs v;
    setupcharger(p("s").c_str(), &v);
    EXPECT_LE(std::strlen(v.reserveA), 16u);
    EXPECT_LE(std::strlen(v.reserveB), 16u);
    ASSERT_EQ(setupsauve(p("s").c_str(), &v), 1);
    std::string s = clair(p("s"), clesetup);
    EXPECT_EQ(s.size(), 57u);
    EXPECT_EQ(s.substr(0, 3), "STP");
    // Whatever was loaded, saving still writes exactly one line.
    EXPECT_EQ(s.find('\n'), 56u); // still one line
  }
}
