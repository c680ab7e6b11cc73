// The menu screens' rules that need no window.
#include "ecranscores.h"
#include "lecteurs.h"
#include "menuprincipal.h"
#include "preferences.h"
#include "prefspendantjeu.h"

#include "joueurs.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A player list from names, numbered from 1.
joueur *liste(std::vector<const char *> noms) {
  joueur *premier = nullptr;
  int n = 0;
  for (const char *nom : noms) {
    // ++n before the call numbers the first player 1, so list positions line up with the slot
    // indexes that joueurvoisin takes.
    joueur *j = joueurcreer(nom, "", 1, ++n, 1);
    premier = listeajouter(premier, j);
  }
  return premier;
}

TEST(MenuPrincipal, PlayerArrowsSkipEmptySlotsAndWrap) {
  // Players 1, 3 and 4 named; 2 and 5-8 empty; 9 holds a name the arrows
  // never reach (slots 1-8 only); "PLAYERS" is a name.
  joueur *j = liste({"ANNA", "PLAYER", "BEN", "CLARA", "PLAYER", "PLAYER", "PLAYER", "PLAYER", "DORA"});
  // From slot 4 forward, slots 5 to 8 hold only PLAYER and are skipped, so the step wraps round to
  // slot 1; DORA in slot 9 is never reached.
  EXPECT_EQ(joueurvoisin(j, 4, 1), 1);
  // Backward from 1 wraps to 8 and passes down over 8, 7, 6 and 5 to reach 4.
  EXPECT_EQ(joueurvoisin(j, 1, -1), 4);
  // Slot 2 is empty, so forward from 1 lands on 3.
  EXPECT_EQ(joueurvoisin(j, 1, 1), 3);
  EXPECT_EQ(joueurvoisin(j, 3, -1), 1);
  listeliberer(j);

  joueur *vides = liste({"PLAYER", "PLAYER", "PLAYER", "PLAYER", "PLAYER", "PLAYER", "PLAYER", "PLAYER"});
  EXPECT_EQ(joueurvoisin(vides, 3, 1), 3) << "all slots empty: the index stays";
  EXPECT_EQ(joueurvoisin(vides, 3, -1), 3);
  EXPECT_EQ(joueurvoisin(nullptr, 2, 1), 2) << "no list at all";
  listeliberer(vides);

  joueur *long_ = liste({"PLAYERS", "PLAYER", "EVA"});
  // Only three slots exist here; from slot 3 forward, the absent slots 4 to 8 are passed over like
  // empty ones and the step wraps to slot 1.
  EXPECT_EQ(joueurvoisin(long_, 3, 1), 1) << "a longer name that starts with PLAYER counts";
  // A saved index out of range steps from the nearest slot.
  EXPECT_EQ(joueurvoisin(long_, 40, 1), 1);
  // Worked: 40 is treated as slot 8 and steps forward, wrapping to 1; -3 is treated as slot 1 and
  // steps backward over the absent slots 8 to 4 to EVA in slot 3.
  EXPECT_EQ(joueurvoisin(long_, -3, -1), 3);
  listeliberer(long_);
}

TEST(MenuPrincipal, ThemeLineRules) {
  cellule *deux = nullptr;
  for (const char *t : {"Classic", "Meadow"}) deux = listeajouter(deux, cellulecreer(strdup(t)));
  struct Cas {
    int numero;
    const char *attendu;
  } cas[] = {{0, "Classic"}, {-5, "Classic"}, {1, "Classic"}, {2, "Meadow"}, {3, nullptr}, {99, nullptr}};
  for (const Cas &c : cas) {
    const char *t = themechoisi(deux, c.numero);
    if (c.attendu == nullptr)
      EXPECT_EQ(t, nullptr) << c.numero;
    else
      EXPECT_STREQ(t, c.attendu) << c.numero;
  }
  EXPECT_EQ(themechoisi(nullptr, 1), nullptr) << "no theme file";
  listeliberer(deux);
}

TEST(Preferences, LanguageAndSoundCycleBothWays) {
  // Languages run 0 to 10 and sounds 0 to 2, both wrapping at each end.
  EXPECT_EQ(languecycler(10, 1), 0);
  EXPECT_EQ(languecycler(0, -1), 10);
  EXPECT_EQ(languecycler(3, 1), 4);
  EXPECT_EQ(languecycler(3, -1), 2);
  // Worked: 12 is taken as 1 and stepped forward to 2; likewise sound 7 below is taken as 0 and
  // stepped to 1.
  EXPECT_EQ(languecycler(12, 1), 2) << "out of range starts from English";
  EXPECT_EQ(soncycler(2, 1), 0);
  EXPECT_EQ(soncycler(0, -1), 2);
  EXPECT_EQ(soncycler(1, 1), 2);
  EXPECT_EQ(soncycler(7, 1), 1) << "out of range starts from silence";
}

TEST(Preferences, CharacterSetsOfTheTwoScreens) {
  // language: preferences screen, in-game options
  const int cas[11][3] = {{0, 0, 111},   {1, 0, 111}, {2, 0, 111},   {3, 0, 111}, {4, 0, 111}, {5, 0, 111},
                          {6, 204, 2104}, {7, 0, 111}, {8, 186, 5}, {9, 238, 5}, {10, 0, 111}};
  // Each row is the language, the preferences screen value and the in-game value; only languages
  // 6, 8 and 9 differ from the common pair 0 and 111.
  for (const auto &c : cas) {
    EXPECT_EQ(charsetpreferences(c[0]), c[1]) << c[0];
    EXPECT_EQ(charsetpendantjeu(c[0]), c[2]) << c[0];
  }
}

TEST(Scores, TimeFormat) {
  const struct {
    int secondes;
    const char *texte;
  } cas[] = {{999, "16:39"}, {65, "01:05"}, {59, "00:59"}, {0, "00:00"}, {600, "10:00"}, {-4, "00:00"}};
  // 999 seconds is 16 minutes 39 seconds; negative times show as 00:00. The 8-byte buffer holds
  // the five characters and the terminator.
  for (const auto &c : cas) {
    char t[8];
    tempsformater(c.secondes, t);
    EXPECT_STREQ(t, c.texte) << c.secondes;
  }
}

TEST(Scores, PagingThroughSixtyFourRows) {
  for (int n : {1, 7, 13, 64, 100}) {
    SCOPED_TRACE(n);
    std::vector<int> debuts{1};
    // Collects page starts: pagesuivante returns the current start when no further page exists,
    // which ends the loop.
    while (true) {
      const int suivant = pagesuivante(debuts.back(), n, 64);
      if (suivant == debuts.back()) break;
      debuts.push_back(suivant);
    }
    // Worked for 13 rows: starts 1, 14, 27, 40 and 53, and 53 + 12 = 65 covers row 64; with 64 or
    // 100 rows per page a single page starts at 1.
    for (size_t i = 0; i < debuts.size(); ++i) EXPECT_EQ(debuts[i], 1 + static_cast<int>(i) * n);
    // The last page holds the remaining rows, and every row is on a page.
    EXPECT_LE(debuts.back(), 64);
    EXPECT_GE(debuts.back() + n - 1, 64);
    if (debuts.size() > 1) {
      EXPECT_EQ(pageprecedente(debuts[1], n), 1) << "page up from the second page";
    }
    EXPECT_EQ(pageprecedente(1, n), 1);
  }
  EXPECT_EQ(pagesuivante(1, 13, 0), 1) << "empty table";
  // 476 - 150 = 326 pixels hold 12 rows of 27; at 470 only 6 pixels remain, yet one row is still
  // given.
  EXPECT_EQ(lignesparpage(150, 476, 27), 12);
  EXPECT_EQ(lignesparpage(470, 476, 27), 1) << "at least one row";
}

TEST(Lecteurs, ScrollValuesOfTheExample) {
  // H 480, ch 32, total 1685, position 1024: f ~ 0.608, manual thumb ~ 194.5.
  const double f = poucefraction(1024, 1685);
  EXPECT_NEAR(f, 0.608, 0.001);
  EXPECT_NEAR(poucelongueur(480, 5, 32, f), 194.5, 0.1);
  // With 3 as the second argument the length is 384 times the fraction, about 233.4 here, unlike
  // the value given for 5.
  EXPECT_NEAR(poucelongueur(480, 3, 32, f), 384 * f, 0.01);
  EXPECT_EQ(poucelongueur(480, 5, 32, 0.001), 7.0) << "never shorter than 7";
  // The fraction is capped at 1, and a zero total gives 1 instead of a division.
  EXPECT_EQ(poucefraction(3000, 1685), 1.0) << "never past the end";
  EXPECT_EQ(poucefraction(1024, 0), 1.0) << "no total: the thumb fills the track";
}

TEST(Lecteurs, DocumentPathsFallBackToEnglish) {
  char c[256];
  // true selects the manual and false the about page, with the language number appended to the
  // name.
  documentchemin(c, sizeof c, true, 3);
  EXPECT_STREQ(c, "texte/vblx_manual3.html");
  documentchemin(c, sizeof c, false, 10);
  EXPECT_STREQ(c, "texte/vblx_apropos10.html");
  // Numbers 11, 12 and -1 all fall back to language 1.
  for (int l : {12, -1, 11}) {
    documentchemin(c, sizeof c, true, l);
    EXPECT_STREQ(c, "texte/vblx_manual1.html") << l;
  }
}

TEST(Lecteurs, TotalsFileLines) {
  // The totals file goes into the build folder named by VERBOLIX_BINARY_DIR and is removed at the
  // end.
  const std::string chemin = std::string(std::getenv("VERBOLIX_BINARY_DIR")) + "/totaux_essai.txt";
  FILE *f = std::fopen(chemin.c_str(), "w");
  ASSERT_NE(f, nullptr);
  // Each line is a document name, a space and a count. The manual10 line checks that manual1 does
  // not match a longer name; the garbage line has no count, and the negative count reads as 0.
  std::fputs("vblx_manual1.html 2345\nvblx_manual10.html 4444\ngarbage\nvblx_apropos2.html -5\n", f);
  std::fclose(f);
  EXPECT_EQ(documenttotal(chemin.c_str(), "vblx_manual1.html"), 2345);
  EXPECT_EQ(documenttotal(chemin.c_str(), "vblx_manual10.html"), 4444);
  EXPECT_EQ(documenttotal(chemin.c_str(), "vblx_apropos2.html"), 0) << "a damaged value";
  EXPECT_EQ(documenttotal(chemin.c_str(), "vblx_apropos3.html"), 0) << "a missing line";
  EXPECT_EQ(documenttotal((chemin + ".absent").c_str(), "vblx_manual1.html"), 0) << "no file";
  std::remove(chemin.c_str());
}

} // namespace
