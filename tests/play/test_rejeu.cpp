// Golden replays: levels played from their decor files by a fixed input
// script; the printed play state must match the recorded text.
//
// After a deliberate change of the play logic or of a level map, look at the
// difference, then record the new text:
//   build-test/tools/replay -d build-test/data <options and script below> > tests/play/golden/<file>
#include "rejeu.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

std::string env(const char *nom) {
  const char *v = std::getenv(nom);
  return v != nullptr ? v : "";
}

std::string lire(const std::string &chemin) {
  std::ifstream f(chemin, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

struct Rejeu {
  const char *fichier;
  int niveau;
  const char *script;
};

void PrintTo(const Rejeu &r, std::ostream *os) { *os << "level " << r.niveau; }

// Level 1: H, the score object behind it, round the hedge to the I.
// Level 5: the key in the north-east tower (a bee stings on the way), the
// treasury door, the G, the O in the moss chapel.
const Rejeu REJEUX[] = {
    {"niveau1.txt", 1, "R105 R327 D200 W10"},
    {"niveau5.txt", 5, "U144 R1440 L816 D336 L240 D384 R240 U192 D192 D144 R480 U48 R288 D60"},
};

class Dore : public ::testing::TestWithParam<Rejeu> {};

TEST_P(Dore, ReplayPrintsTheRecordedState) {
  const Rejeu &r = GetParam();
  rejeuoptions o;
  o.donnees = env("VERBOLIX_DATA_DIR");
  o.niveau = r.niveau;
  o.script = r.script;
  std::string sortie, erreur;
  ASSERT_EQ(rejouer(o, &sortie, &erreur), 0) << erreur << " (is the data directory built?)";
  const std::string attendu = lire(env("VERBOLIX_SOURCE_DIR") + "/tests/play/golden/" + r.fichier);
  if (sortie != attendu) {
    const std::string obtenu = std::string(r.fichier) + ".obtenu";
    std::ofstream(obtenu, std::ios::binary) << sortie;
    ADD_FAILURE() << "replay of level " << r.niveau << " differs from tests/play/golden/" << r.fichier
                  << "; the new text is in " << obtenu << " (working directory of the test): diff them, and copy it"
                  << " over the golden file when the change is meant.";
  }
  EXPECT_NE(sortie.find("== end: won"), std::string::npos) << "the script wins the level";
}

INSTANTIATE_TEST_SUITE_P(Niveaux, Dore, ::testing::ValuesIn(REJEUX), [](const ::testing::TestParamInfo<Rejeu> &i) {
  return "niveau" + std::to_string(i.param.niveau);
});

TEST(Rejeu, BadScriptsAndMissingDecorsAreReported) {
  rejeuoptions o;
  o.donnees = "/nonexistent";
  std::string sortie, erreur;
  o.script = "R10";
  EXPECT_EQ(rejouer(o, &sortie, &erreur), 1);
  EXPECT_NE(erreur.find("vblx_tu01.dec"), std::string::npos) << erreur;
  for (const char *script : {"X10", "R", "R-1", "R1x"}) {
    o.script = script;
    erreur.clear();
    EXPECT_EQ(rejouer(o, &sortie, &erreur), 1) << script;
    EXPECT_NE(erreur.find("bad script"), std::string::npos) << script;
  }
}

} // namespace
