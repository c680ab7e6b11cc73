// The level checker on small maps: what it proves, what it refuses, what it
// reports.
#include "levelcheck.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Wall threshold 10: "#" tile 1, everything else stands on tile 20.
// "@" start, A-Z letters, symbols as in the map legend, "1" a wanderer,
// "5" a still enemy, "9" a wanderer standing in a wall, "8" a C on a wall,
// "p" a horizontal patrol.
struct fixture {
  // The grid, one decorcase per cell in row-major order. niveau is value-initialised, so any field
  // carte does not set stays zero.
  decorfichier decor;
  niveauinfo niveau{};
};

// Builds a level from text rows. Every row must be as long as the first, because colonnes comes
// from row 0 alone and cells are pushed row by row.
fixture carte(const std::vector<std::string> &lignes, const char *mot) {
  fixture f;
  f.niveau.seuilmur = 10;
  f.niveau.temps = 300;
  // At most size − 1 bytes are copied into a zero-initialised buffer. A word that is too long is
  // cut but still ends with a terminator.
  std::strncpy(f.niveau.mot, mot, sizeof f.niveau.mot - 1);
  f.decor.lignes = static_cast<int>(lignes.size());
  f.decor.colonnes = static_cast<int>(lignes[0].size());
  const std::string objets = "~()[]<>?$+*!^xs-&e_nhkdb/:z";
  // Paired with objets by position: the n-th symbol gets the n-th number. The two lists must keep
  // the same length (27) and order. Note that 's' takes 42 and '-' takes 41.
  const int numeros[] = {27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40,
                         42, 41, 43, 44, 45, 46, 47, 48, 49, 50, 51, 54, 55};
  for (int r = 0; r < f.decor.lignes; ++r)
    for (int c = 0; c < f.decor.colonnes; ++c) {
      char s = lignes[r][c];
      // Every cell starts as tile 20 with nombre and type zero. The braced forms below list tuile,
      // nombre, then type: '8' as {1, 3, 0} is letter C (nombre 3) on wall tile 1.
      decorcase k{20, 0, 0};
      if (s == '#') k.tuile = 1;
      else if (s == '@') {
        // The start is stored one-based and its own cell stays plain floor. In a couloir, '@' at
        // index 1 of row 1 gives colonne 2, ligne 2.
        f.niveau.colonne = c + 1;
        f.niveau.ligne = r + 1;
      } else if (s >= 'A' && s <= 'Z') k.nombre = s - 'A' + 1;
      else if (s == '1') k = {20, 17, 1};
      else if (s == '5') k = {20, 17, 5};
      else if (s == '9') k = {1, 17, 1};
      else if (s == '8') k = {1, 3, 0};
      else if (s == 'p') k = {20, 17, 14};
      else if (objets.find(s) != std::string::npos) k.nombre = numeros[objets.find(s)];
      // Push order puts cell (r, c) at index r * colonnes + c. UnreachableObjectsAndBadEnemies
      // relies on this to edit cells in place.
      f.decor.cases.push_back(k);
    }
  return f;
}

// Checks with a value-initialised verifpacks. UnreachableObjectsAndBadEnemies calls niveauverifier
// itself with its own values.
verification verifier(const fixture &f) { return niveauverifier(f.decor, f.niveau, verifpacks{}); }

// Wraps one row between two all-wall rows of the same length. For example, "#@.A#" becomes a
// three-row map with the start at colonne 2, ligne 2.
std::vector<std::string> couloir(const std::string &milieu) {
  std::string bord(milieu.size(), '#');
  return {bord, milieu, bord};
}

TEST(Levelcheck, WinningPlans) {
  struct cas {
    const char *quoi;
    std::string couloir;
    const char *mot;
    bool gagnable;
    int chemin; // -1: not checked
  } table[] = {
      {"letters in a row", "#@.A.B#", "AB", true, 4},
      {"wrong order only", "#@B.A#", "AB", false, -1},
      {"letters in front", "#@B<A#", "AB", true, 3},
      {"swap fixes the order", "#@BA~#", "AB", true, 3},
      {"hint makes the second S", "#@S.O.?#", "SOS", true, 5},
      {"one S, no hint", "#@S.O..#", "SOS", false, -1},
      {"repeat the last letter", "#@A)#", "AA", true, 2},
      {"decoy in the only way", "#@X.A#", "A", false, -1},
      {"decoy then remove last", "#@X].A#", "A", true, 4},
      {"key before the door", "#@k.d.A#", "A", true, 5},
      {"key behind the door", "#@.d.Ak#", "A", false, -1},
      {"drill breaks two walls", "#@e#.#A##", "A", true, 5},
      {"three walls are one too many", "#@e###A.#", "A", false, -1},
      {"exit wins whatever the word", "#@./#", "XYZ", true, 2},
      {"still enemy blocks", "#@5A#", "A", false, -1},
      {"moving enemy does not", "#@1A#", "A", true, 2},
      {"barrier blocks", "#@bA#", "A", false, -1},
      {"surprise is never counted on", "#@&A#", "A", false, -1},
      {"restart is never walked onto", "#@zA#", "A", false, -1},
      {"random swap of one letter is harmless", "#@AsB#", "AB", true, 3},
      {"random removal of the only letter", "#@AxB#", "AB", false, -1},
      {"score and time objects are walked over", "#@$+*!_A#", "A", true, 6},
  };
  for (const cas &c : table) {
    verification v = verifier(carte(couloir(c.couloir), c.mot));
    EXPECT_EQ(v.gagnable, c.gagnable) << c.quoi;
    // No case may hit the search budget, so no verdict in this table rests on a cut-off search.
    EXPECT_FALSE(v.budgetdepasse) << c.quoi;
    if (c.chemin >= 0) {
      // chemin counts moves. In "#@.A.B#", going from index 1 to A at 3 and then to B at 5 takes 4
      // steps.
      EXPECT_EQ(v.chemin, c.chemin) << c.quoi;
    }
    // A winnable map must report no errors and an unwinnable one at least one, so the error list
    // agrees with the verdict.
    EXPECT_EQ(v.erreurs.empty(), c.gagnable) << c.quoi;
  }
}

TEST(Levelcheck, TheShortestPlanAndItsSteps) {
  // Two B: the nearer one to the start is the farther one from the A.
  fixture f = carte({"##############",
                     "#B...@A......#",
                     "#............#",
                     "#...........B#",
                     "##############"},
                    "AB");
  verification v = verifier(f);
  ASSERT_TRUE(v.gagnable);
  // One step east onto A at colonne 7, then five steps west to the B at colonne 2. The other B, at
  // colonne 13 two rows down, would cost 6 + 2 = 8 from the A.
  EXPECT_EQ(v.chemin, 1 + 5);
  ASSERT_EQ(v.plan.size(), 2u);
  EXPECT_EQ(v.plan[0].colonne, 7);
  EXPECT_EQ(v.plan[1].colonne, 2);
  EXPECT_EQ(v.plan[1].mot, "AB");
  // Counts both B cells, not only the one the plan uses.
  EXPECT_EQ(v.lettresdisponibles['B'], 2);
  // Letters are also counted under their nombre: B is nombre 2, so the two B cells give 2.
  EXPECT_EQ(v.objetsparnumero[2], 2);
}

TEST(Levelcheck, ReportsWhatMustNotShip) {
  struct cas {
    const char *quoi;
    std::vector<std::string> lignes;
    // A substring searched for in the joined messages. In "start in a wall" there is no '@', so
    // colonne and ligne stay 0 and the start falls outside the grid.
    const char *attendu;
  } table[] = {
      {"enemy in a wall", {"#####", "#@A.9", "#####"}, "stands in a wall"},
      {"open border", {"#####", "#@A..", "#####"}, "border is open"},
      {"start in a wall", {"#####", "#.A.#", "#####"}, "outside the grid"},
      {"object in a wall", {"##8##", "#@A.#", "#####"}, "lies in a wall"},
      {"enemy beside the start", {"#####", "#@1A#", "#####"}, "next to the start"},
      {"boxed-in patrol", {"#####", "#@A.#", "##p##", "#####"}, "nowhere to go"},
  };
  for (const cas &c : table) {
    verification v = verifier(carte(c.lignes, "A"));
    std::string tout;
    // Errors and warnings are joined, so a case passes whichever list carries its message.
    for (const std::string &e : v.erreurs) tout += e + "\n";
    for (const std::string &a : v.avertissements) tout += a + "\n";
    EXPECT_NE(tout.find(c.attendu), std::string::npos) << c.quoi << ":\n" << tout;
  }
}

TEST(Levelcheck, UnreachableObjectsAndBadEnemies) {
  fixture f = carte({"#########",
                     "#@A.#.C.#",
                     "#...#.1.#",
                     "#########"},
                    "A");
  // Enemy images past the pack, and a four-set enemy that would be a thief
  // facing some ways and hurt facing others.
  f.decor.cases[2 * 9 + 6].nombre = 81; // type 1 needs 81-84
  // Row 1, index 3 is the floor between A and the wall, on the start's side. It receives nombre 9,
  // type 10.
  f.decor.cases[1 * 9 + 3] = {20, 9, 10};
  verification v = niveauverifier(f.decor, f.niveau, verifpacks{-1, 83, -1});
  ASSERT_EQ(v.objetsinaccessibles.size(), 1u);
  // C lies at index 6 of row 1, beyond the wall at index 4 that splits the map. It is reported
  // one-based as (7, 2).
  EXPECT_EQ(v.objetsinaccessibles[0], std::make_pair(7, 2));
  // Only the wanderer at row 2, index 6 is behind the wall. The enemy placed at index 3 of row 1
  // is reachable.
  EXPECT_EQ(v.ennemisinaccessibles.size(), 1u);
  std::string tout;
  for (const std::string &e : v.erreurs) tout += e + "\n";
  EXPECT_NE(tout.find("needs images 81-84, the pack has 83"), std::string::npos) << tout;
  EXPECT_NE(tout.find("images 9-24 mix"), std::string::npos) << tout;
  // Counted by type whether reachable or not: one enemy of type 1 and one of type 10.
  EXPECT_EQ(v.ennemisparttype[1], 1);
  EXPECT_EQ(v.ennemisparttype[10], 1);
}

TEST(Levelcheck, TheMapMustBeDrawnForTheRecordsStart) {
  fixture f = carte(couloir("#@.A#"), "A");
  // The header start (entetea, enteteb) is compared with the '@' position (2, 2). Column 3 gives
  // exactly one error naming (3,2).
  f.decor.entetea = 3;
  f.decor.enteteb = 2;
  verification v = verifier(f);
  ASSERT_EQ(v.erreurs.size(), 1u);
  EXPECT_NE(v.erreurs[0].find("drawn for start (3,2)"), std::string::npos);
  f.decor.entetea = 2;
  // With the header column set to 2 the error is gone, and "#@.A#" is winnable.
  EXPECT_TRUE(verifier(f).gagnable);
}

} // namespace
