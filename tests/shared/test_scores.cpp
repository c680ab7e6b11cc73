/*
 * Tests the level table (ten rows of name and value) and the time table (64 rows, one per level):
 * creation, column parsing, updates and saving. Helpers build lists with listeajouter, and table
 * renders a level table as one string with a star on rows marked nouveau. Each update returns 1
 * when a table changed and 0 otherwise; scoresenregistrer applies one game to both tables.
 */
#include "aide.h"
#include "scores.h"

#include <vector>

namespace {

// Each row becomes name:value, with a star when nouveau is set, followed by a blank, so whole
// tables compare as strings.
std::string table(const score *l) {
  std::string s;
  for (; l != nullptr; l = l->suivant)
    s += std::string(l->nom) + ":" + std::to_string(l->valeur) + (l->nouveau ? "*" : "") + " ";
  return s;
}

// Appends one row per pair, in the given order.
score *lignes(std::vector<std::pair<const char *, int>> v) {
  score *l = nullptr;
  for (auto &e : v) l = listeajouter(l, scorecreer(e.first, e.second, 0));
  return l;
}

// History entries are numbered from 1 in order, so the k-th time belongs to level k.
scorehisto *histo(std::vector<int> temps) {
  scorehisto *h = nullptr;
  int n = 0;
  for (int t : temps) h = listeajouter(h, scorehistocreer(++n, t));
  return h;
}

// A stored row PLAYER 1000 splits into the eight-character name PLAYER 1 and the value 000, that
// is 0.
const std::string defaut10 = "PLAYER 1:0 PLAYER 1:0 PLAYER 1:0 PLAYER 1:0 PLAYER 1:0 PLAYER 1:0 PLAYER 1:0 PLAYER 1:0 "
                             "PLAYER 1:0 PLAYER 1:0 ";

} // namespace

using Scores = Dossier;

TEST_F(Scores, FirstStartCreatesBothTablesAndNeverOverwritesThem) {
  std::string niveaux = p("texte/scores_niveaux.txt"), temps = p("texte/scores_temps.txt");
  // Creates ten level rows and 64 time rows, each stored scrambled with its own key.
  scorescreer(niveaux.c_str(), temps.c_str());
  std::string dix, soixantequatre;
  for (int k = 0; k < 10; ++k) dix += "PLAYER 1000\n";
  for (int k = 0; k < 64; ++k) soixantequatre += "PLAYER 1999\n";
  EXPECT_EQ(clair(niveaux, clescores), dix);
  EXPECT_EQ(clair(temps, clescorestemps), soixantequatre);
  EXPECT_FALSE(existe(p("texte/scores.txt")));
  EXPECT_FALSE(existe("scores.txt"));

  score *l = scorescharge(niveaux.c_str());
  EXPECT_EQ(table(l), defaut10);
  scoretemps *t = scorestempscharge(temps.c_str());
  ASSERT_EQ(listecompter(t), 64);
  // Time rows split the same way: PLAYER 1999 gives the name PLAYER 1 and the value 999.
  EXPECT_STREQ(t->nom, "PLAYER 1");
  EXPECT_EQ(listenieme(t, 64)->valeur, 999);

  // An existing table is left alone.
  ASSERT_EQ(scoresmettreajour(&l, "ANNA", 3), 1);
  ASSERT_EQ(scoressauve(niveaux.c_str(), l), 1);
  std::string avant = lire(niveaux);
  // Called again on existing files, scorescreer must leave their bytes unchanged.
  scorescreer(niveaux.c_str(), temps.c_str());
  EXPECT_EQ(lire(niveaux), avant);
  // A saved row is eight name columns, the value left-aligned over three and a line feed, 12
  // bytes, so 24 bytes hold the first two rows.
  EXPECT_EQ(clair(niveaux, clescores).substr(0, 24), "ANNA    3  \nPLAYER 10  \n");
  listeliberer(l);
  listeliberer(t);
}

TEST_F(Scores, LevelTableUpdates) {
  score *l = lignes({{"PLAYER 1", 0},
                     {"PLAYER 1", 0},
                     {"PLAYER 1", 0},
                     {"PLAYER 1", 0},
                     {"PLAYER 1", 0},
                     {"PLAYER 1", 0},
                     {"PLAYER 1", 0},
                     {"PLAYER 1", 0},
                     {"PLAYER 1", 0},
                     {"PLAYER 1", 0}});
  // A listed player changes the table only with a higher level, which moves their one row up; a
  // new player with an equal level goes above the existing one, and names are trimmed, as ZOE
  // shows.
  struct Etape {
    const char *nom;
    int niveau, change;
    const char *table;
  } etapes[] = {
      {"ANNA", 3, 1,
       "ANNA:3* PLAYER 1:0 PLAYER 1:0 PLAYER 1:0 PLAYER 1:0 PLAYER 1:0 PLAYER 1:0 PLAYER 1:0 PLAYER 1:0 PLAYER 1:0 "},
      {"ANNA", 3, 0, nullptr},
      {"ANNA", 2, 0, nullptr},
      {"BOB", 3, 1,
       "BOB:3* ANNA:3* PLAYER 1:0 PLAYER 1:0 PLAYER 1:0 PLAYER 1:0 PLAYER 1:0 PLAYER 1:0 PLAYER 1:0 PLAYER 1:0 "},
      {"ANNA", 5, 1,
       "ANNA:5* BOB:3* PLAYER 1:0 PLAYER 1:0 PLAYER 1:0 PLAYER 1:0 PLAYER 1:0 PLAYER 1:0 PLAYER 1:0 PLAYER:0 "},
      {"ZOE  ", 4, 1,
       "ANNA:5* ZOE:4* BOB:3* PLAYER 1:0 PLAYER 1:0 PLAYER 1:0 PLAYER 1:0 PLAYER 1:0 PLAYER 1:0 PLAYER 1:0 "},
  };
  // Steps with no expected table must leave it exactly as it was before the call.
  for (const auto &e : etapes) {
    std::string avant = table(l);
    EXPECT_EQ(scoresmettreajour(&l, e.nom, e.niveau), e.change) << e.nom << e.niveau;
    EXPECT_EQ(table(l), e.table != nullptr ? e.table : avant) << e.nom << e.niveau;
  }
  // A full table of better players keeps the newcomer out.
  score *haut =
      lignes({{"A", 9}, {"B", 9}, {"C", 9}, {"D", 9}, {"E", 9}, {"F", 9}, {"G", 9}, {"H", 9}, {"I", 9}, {"J", 9}});
  EXPECT_EQ(scoresmettreajour(&haut, "ANNA", 8), 0);
  listeliberer(haut);
  listeliberer(l);
}

TEST_F(Scores, ShortAndLongTablesStayUsable) {
  // Three rows: completed to ten, the player enters.
  score *l = lignes({{"A", 7}, {"B", 6}, {"C", 5}});
  // ANNA's 2 ranks below C's 5, so she enters fourth, ahead of the padding rows of value 0.
  EXPECT_EQ(scoresmettreajour(&l, "ANNA", 2), 1);
  EXPECT_EQ(table(l), "A:7 B:6 C:5 ANNA:2* PLAYER:0 PLAYER:0 PLAYER:0 PLAYER:0 PLAYER:0 PLAYER:0 ");
  listeliberer(l);
  score *vide = nullptr;
  // An empty list becomes a full ten-row table.
  EXPECT_EQ(scoresmettreajour(&vide, "ANNA", 1), 1);
  EXPECT_EQ(listecompter(vide), 10);
  listeliberer(vide);

  // Of 300 rows the table's ten are read (the rest is a damaged file's, kept
  // aside as "<file>.damaged"); the update and the save keep ten.
  std::string texte;
  for (int k = 0; k < 300; ++k) texte += "ROW     " + std::to_string(k % 10) + "  \n";
  stocker(p("n"), texte, clescores);
  testing::internal::CaptureStdout();
  score *grand = scorescharge(p("n").c_str());
  // The captured output is dropped; only the row count is checked.
  testing::internal::GetCapturedStdout();
  ASSERT_EQ(listecompter(grand), 10);
  EXPECT_EQ(scoresmettreajour(&grand, "ANNA", 5), 1);
  ASSERT_EQ(scoressauve(p("n").c_str(), grand), 1);
  // Ten rows of 12 bytes each make 120 bytes.
  EXPECT_EQ(clair(p("n"), clescores).size(), 10u * 12);
  listeliberer(grand);
}

TEST_F(Scores, RowsAreReadAndWrittenByColumns) {
  stocker(p("n"),
          "ANNA    12 \n"   // value left-aligned
          "BOB     7\n"     // short value
          "SHORT\n"         // no value: name keeps its line feed, value 0
          "NAMEISLONG999\n" // 8 characters of name
          "EIGHTCHR\n"      // 9 characters: value 0
          "X       -5 \n"   // negative: kept in its columns
          "LAST    4",      // no line feed
          clescores);
  score *l = scorescharge(p("n").c_str());
  // The name is the first eight characters and the value is read from what follows; a line shorter
  // than nine characters is all name, so SHORT keeps its line feed, and NAMEISLONG999 gives
  // NAMEISLO with NG999 read as 0.
  EXPECT_EQ(table(l), "ANNA    :12 BOB     :7 SHORT\n:0 NAMEISLO:0 EIGHTCHR:0 X       :-5 LAST    :4 ");
  ASSERT_EQ(scoressauve(p("n").c_str(), l), 1);
  EXPECT_EQ(clair(p("n"), clescores),
            "ANNA    12 \nBOB     7  \nSHORT   0  \nNAMEISLO0  \nEIGHTCHR0  \nX       0  \nLAST    4  \n");
  listeliberer(l);

  testing::internal::CaptureStdout();
  EXPECT_EQ(scorescharge(p("absent").c_str()), nullptr);
  EXPECT_EQ(scorestempscharge(p("absent").c_str()), nullptr);
  EXPECT_EQ(
      testing::internal::GetCapturedStdout(),
      "<scorescharge> impossible de charger le fichier.\n<scorestempscharge> impossible de charger le fichier.\n");
}

TEST(ScoresTemps, NewBestAndTimeUpdate) {
  scoretemps *t = nullptr;
  for (int k = 0; k < 64; ++k) t = listeajouter(t, scoretempscreer("PLAYER 1", 999, 0));
  scorehisto *h = histo({120, 999, 80});
  // Level 1's 120 and level 3's 80 both beat 999, and the result is 1.
  EXPECT_EQ(scorerecord(h, t), 1);
  EXPECT_EQ(scorestempsmettreajour(t, h, "ANNA", 1), 1);
  EXPECT_EQ(listenieme(t, 1)->valeur, 120);
  EXPECT_STREQ(listenieme(t, 1)->nom, "ANNA");
  EXPECT_EQ(listenieme(t, 1)->nouveau, 1);
  // Level 2's 999 is no better, so its row keeps PLAYER 1.
  EXPECT_EQ(listenieme(t, 2)->valeur, 999);
  EXPECT_STREQ(listenieme(t, 2)->nom, "PLAYER 1");
  EXPECT_EQ(listenieme(t, 3)->valeur, 80);

  // Another game: level 1 slower, level 3 faster. The record is level 3; the
  // update from level 3 leaves level 1 alone.
  scorehisto *h2 = histo({150, 999, 60});
  EXPECT_EQ(scorerecord(h2, t), 3);
  EXPECT_EQ(scorestempsmettreajour(t, h2, "BOB", 3), 1);
  EXPECT_EQ(listenieme(t, 1)->valeur, 120);
  EXPECT_STREQ(listenieme(t, 3)->nom, "BOB");
  EXPECT_EQ(listenieme(t, 3)->valeur, 60);
  // Once stored, the same times are no longer records, so 0.
  EXPECT_EQ(scorerecord(h2, t), 0);
  EXPECT_EQ(scorerecord(nullptr, t), 0);
  EXPECT_EQ(scorestempsmettreajour(t, h2, "BOB", 9), 0);  // no history entry of level 9
  // Level 70 is past the 64 rows.
  EXPECT_EQ(scorestempsmettreajour(t, h2, "BOB", 70), 0); // beyond the table
  listeliberer(h);
  listeliberer(h2);
  listeliberer(t);
}

TEST(ScoresTemps, EndOfGameRecordsBothTables) {
  score *n = lignes({{"PLAYER 1", 0},
                     {"PLAYER 1", 0},
                     {"PLAYER 1", 0},
                     {"PLAYER 1", 0},
                     {"PLAYER 1", 0},
                     {"PLAYER 1", 0},
                     {"PLAYER 1", 0},
                     {"PLAYER 1", 0},
                     {"PLAYER 1", 0},
                     {"PLAYER 1", 0}});
  scoretemps *t = nullptr;
  for (int k = 0; k < 64; ++k) t = listeajouter(t, scoretempscreer("PLAYER 1", 999, 0));
  scorehisto *h = histo({999, 999, 200});
  // Level 3 puts ANNA at the top of the level table, and level 3's 200 beats 999 in the time
  // table; the result is 3.
  EXPECT_EQ(scoresenregistrer(&n, t, h, "ANNA", 3), 3);
  EXPECT_STREQ(n->nom, "ANNA");
  EXPECT_EQ(listenieme(t, 3)->valeur, 200);
  EXPECT_EQ(listenieme(t, 1)->valeur, 999);
  // The same game again changes nothing.
  EXPECT_EQ(scoresenregistrer(&n, t, h, "ANNA", 3), 0);
  // Level 0 reached and no better time: nothing.
  scorehisto *lent = histo({999});
  EXPECT_EQ(scoresenregistrer(&n, t, lent, "BOB", 0), 0);
  listeliberer(lent);
  listeliberer(h);
  listeliberer(n);
  listeliberer(t);
}
