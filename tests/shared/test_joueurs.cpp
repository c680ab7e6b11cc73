/*
 * Tests the player profile lists and the helpers beside them: name comparison, lookup and update
 * by number, profiles built from fixed-width rows, character lines loaded from a scrambled file,
 * and copying one marked section of a page. Lists are walked through suivant and freed with
 * listeliberer. The file tests work in the Dossier fixture's private folder.
 */
#include "aide.h"
#include "joueurs.h"

#include <cstring>
#include <vector>

using Fichiers = Dossier;

// Only case and leading or trailing blanks are ignored; the \xe9 case shows such bytes at the ends
// are dropped too, while inner spaces must match exactly.
TEST(Noms, ComparisonIgnoresCaseAndOuterBlanksOnly) {
  struct Cas {
    const char *a, *b;
    int egal;
  } cas[] = {{"Anna", " ANNA\t", 1},
             {"Anna", "anna", 1},
             {"Anna", "ANNA B", 0},
             {"Anna", "Ann", 0},
             {"@per3\n", "@PER3", 1},
             {"  @per3  \r\n", "@per3", 1},
             {"@per3", "@per33", 0},
             {"", "  \n", 1},
             {"\xe9"
              "Anna\xe9",
              "anna", 1},
             {"A B", "a  b", 0}};
  for (const auto &c : cas) EXPECT_EQ(nomcomparer(c.a, c.b), c.egal) << c.a << "|" << c.b;
}

TEST(Joueurs, FindByNameAndUpdate) {
  joueur *l = joueursdefaut(nullptr);
  joueurmettreajour(l, 3, "ANNA", "ABCDEFG", 5, 4);
  joueurmettreajour(l, 0, "ZOE  ", "", 2, 2);   // below 2: the first
  joueurmettreajour(l, 13, "NOBODY", "", 9, 9); // past the end: nothing
  // Name and code are cut to seven characters each, as read back below.
  joueurmettreajour(l, 5, "TOOLONGNAME", "TOOLONGCODE", 1, 1);
  // joueurchercher trims the buffer it is given in place, so the name must be writable; the blank
  // and tab are gone afterwards.
  char anna[] = "ANNA \t";
  EXPECT_EQ(joueurchercher(l, anna), 3);
  EXPECT_STREQ(anna, "ANNA");
  char zoe[] = "ZOE";
  EXPECT_EQ(joueurchercher(l, zoe), 1);
  char player[] = "PLAYER";
  // Number 1 is now ZOE, so the first profile still named PLAYER is 2.
  EXPECT_EQ(joueurchercher(l, player), 2);
  char personne[] = "NOBODY";
  EXPECT_EQ(joueurchercher(l, personne), 0);
  joueur *a = listenieme(l, 3);
  EXPECT_STREQ(a->code, "ABCDEFG");
  EXPECT_EQ(a->niveaumax, 5);
  EXPECT_EQ(a->caractere, 4);
  EXPECT_EQ(a->numero, 3);
  EXPECT_STREQ(listenieme(l, 5)->nom, "TOOLONG");
  EXPECT_STREQ(listenieme(l, 5)->code, "TOOLONG");
  // The update at 13 added nothing: still twelve profiles.
  EXPECT_EQ(listecompter(l), 12);
  listeliberer(l);
}

TEST(Joueurs, DefaultRowsBuildOneProfileEach) {
  // Each row is 28 characters: seven of name, seven of code, twelve blanks and a two-digit level;
  // the shorter trailing fragment builds no profile.
  joueur *l = joueursconstruire("ANNA   ABCDEFG            07"
                                "BOB                       12"
                                "partial row",
                                nullptr);
  ASSERT_EQ(listecompter(l), 2);
  EXPECT_STREQ(l->nom, "ANNA");
  EXPECT_STREQ(l->code, "ABCDEFG");
  EXPECT_EQ(l->niveaumax, 7);
  // These rows have no character column, and caractere reads 1.
  EXPECT_EQ(l->caractere, 1);
  EXPECT_EQ(l->suivant->niveaumax, 12);
  EXPECT_EQ(l->suivant->numero, 2);
  // Twelve defaults are added after the two built profiles, numbered on from 3 to 14.
  l = joueursdefaut(l);
  EXPECT_EQ(listecompter(l), 14);
  EXPECT_EQ(listenieme(l, 14)->numero, 14);
  listeliberer(l);
}

namespace {
// The fields of one loaded character line, copied out so a whole list compares as a vector.
struct Perso {
  int vies, valeur2, resistance;
  const char *texte; // none: no label
};
std::vector<Perso> persos(caract *l) {
  std::vector<Perso> v;
  for (caract *c = l; c != nullptr; c = c->suivant) v.push_back({c->vies, c->valeur2, c->resistance, c->texte});
  return v;
}
} // namespace

TEST_F(Fichiers, CharacterLines) {
  // Each line is three value digits then a label: a non-digit reads as 0, a line of digits only
  // has no label, and trailing blanks are cut but leading ones kept.
  stocker(p("texte/joueurs_caract.txt"),
          "315Robin\n"
          "422  Lila  \t\n"
          "9\n"
          "x7yName\n"
          "123\n" +
              std::string(300, '5') +
              "\n"
              "456",
          clecaract);
  caract *l = caractcharger(p("texte/").c_str(), "");
  std::vector<Perso> v = persos(l);
  ASSERT_EQ(v.size(), 8u);
  struct Attendu {
    int vies, valeur2, resistance;
    const char *texte;
  } attendu[] = {{3, 1, 5, "Robin"}, {4, 2, 2, "  Lila"}, {9, 0, 0, nullptr}, {0, 7, 0, "Name"},
                 {1, 2, 3, ""},      {5, 5, 5, "*"},      {5, 5, 5, "*"},     {4, 5, 6, nullptr}};
  for (size_t k = 0; k < 8; ++k) {
    EXPECT_EQ(v[k].vies, attendu[k].vies) << k;
    EXPECT_EQ(v[k].valeur2, attendu[k].valeur2) << k;
    EXPECT_EQ(v[k].resistance, attendu[k].resistance) << k;
    // A star marks the two pieces of the 300-digit line; their labels are checked by length below.
    if (attendu[k].texte == nullptr) {
      EXPECT_EQ(v[k].texte, nullptr) << k;
    } else if (std::strcmp(attendu[k].texte, "*") != 0) {
      ASSERT_NE(v[k].texte, nullptr) << k;
      EXPECT_STREQ(v[k].texte, attendu[k].texte) << k;
    }
  }
  // The 300-digit line comes in 254-byte pieces; both carry the rest as label.
  EXPECT_EQ(std::strlen(v[5].texte), 251u);
  // 300 - 254 = 46 digits remain for the second piece; three are read as values, leaving 43.
  EXPECT_EQ(std::strlen(v[6].texte), 43u);
  listeliberer(l);
  // An absent folder gives no list.
  EXPECT_EQ(caractcharger(p("absent/").c_str(), ""), nullptr);
  EXPECT_FALSE(existe("joueurs_caract.txt")); // nothing plain left in the working directory
}

TEST_F(Fichiers, SectionExtractorCopiesOneSection) {
  // A section runs from its @per<id> marker line to the next one; the marker may differ in case
  // and carry blanks, but the id must match whole, so 31 finds nothing.
  ecrire(p("page.html"), "<H1>Characters\n"
                         "@per1\n<P>One\n@per1\n"
                         "  @PER3 \t\n<P>Three\n<P>more\n@per3\n<P>after\n@per3\n<P>second section\n@per3\n");
  struct Cas {
    const char *id, *attendu;
  } cas[] = {{"3", "<P>Three\n<P>more\n"}, {"1", "<P>One\n"}, {"7", ""}, {"31", ""}};
  // An id without a section still returns 1 and writes an empty file.
  for (const auto &c : cas) {
    ASSERT_EQ(sectionextraire(p("page.html").c_str(), c.id, p("ficTmp.html").c_str()), 1);
    bool la = false;
    EXPECT_EQ(lire(p("ficTmp.html"), &la), c.attendu) << c.id;
    EXPECT_TRUE(la);
  }
  ecrire(p("open.html"), "@per2\n<P>to the end\n");
  // A section with no closing marker runs to the end of the file.
  ASSERT_EQ(sectionextraire(p("open.html").c_str(), "2", p("ficTmp.html").c_str()), 1);
  EXPECT_EQ(lire(p("ficTmp.html")), "<P>to the end\n");

  testing::internal::CaptureStdout();
  // The output is removed first, so the final check shows that the failed calls create none.
  std::remove(p("ficTmp.html").c_str());
  EXPECT_EQ(sectionextraire(p("absent.html").c_str(), "1", p("ficTmp.html").c_str()), 0);
  EXPECT_EQ(sectionextraire(p("page.html").c_str(), "1", p("no/dir/ficTmp.html").c_str()), 0);
  EXPECT_EQ(
      testing::internal::GetCapturedStdout(),
      "Quillworks :) /  Error : [choixjoueur] Erreur lors de l'ouverture du fichier du personnage\n \n"
      "Quillworks :) /  Error : [choixjoueur] Erreur lors de l'ouverture du fichier de travail du personnage\n \n");
  EXPECT_FALSE(existe(p("ficTmp.html")));
}
