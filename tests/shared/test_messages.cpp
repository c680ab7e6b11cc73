#include "aide.h"
#include "messages.h"
#include "prefs.h"

#include <clocale>
#include <unistd.h>
#include <vector>

namespace {

// The texts of a message list, "<none>" for a cell without text.
std::vector<std::string> textes(cellule *liste) {
  std::vector<std::string> v;
  for (cellule *c = liste; c != nullptr; c = c->suivant) v.push_back(c->donnee != nullptr ? c->donnee : "<none>");
  return v;
}

using V = std::vector<std::string>;

} // namespace

using Messages = Dossier;

TEST_F(Messages, OnlyTheRequestedLanguageInFileOrderWithDeclaredLengths) {
  ecrire(p("m.msg"),
         "000001006Bonjour\n" // language 0
         "010001005Hello\n"   // language 1, exact
         "030001005Hallo\n"
         " 10002005Bonjour\n" // blank then 1: language 1; declared 5 of 7 -> Bonjo
         "010003009Short\n"   // declared longer than present -> rest with its line feed
         "010004-05Minus\n"   // negative length -> rest of the line
         "010005999Huge\n"    // huge length -> rest of the line
         "010006\n"           // 7 characters: no text
         "010007000\n"        // 10 characters, length 0 -> empty text
         "01000\n"            // header cut short: no text
         "010008004Last");    // final line without line feed, exact length
  cellule *l = messagescharger(p("m.msg").c_str(), 1);
  EXPECT_EQ(textes(l), (V{"Hello", "Bonjo", "Short\n", "Minus\n", "Huge\n", "<none>", "", "<none>", "Last"}));
  EXPECT_STREQ(messagelire(l, 1), "Hello");
  EXPECT_STREQ(messagelire(l, 0), "Hello");
  EXPECT_STREQ(messagelire(l, -3), "Hello");
  EXPECT_STREQ(messagelire(l, 2), "Bonjo");
  EXPECT_EQ(messagelire(l, 10), nullptr);
  listeliberer(l);

  cellule *trois = messagescharger(p("m.msg").c_str(), 3);
  EXPECT_EQ(textes(trois), (V{"Hallo"}));
  listeliberer(trois);
  EXPECT_EQ(messagescharger(p("m.msg").c_str(), 7), nullptr); // no lines for it, no message
  EXPECT_EQ(messagelire(nullptr, 1), nullptr);
}

TEST_F(Messages, MissingFileLongLinesAndGarbageLoadSafely) {
  testing::internal::CaptureStdout();
  EXPECT_EQ(messagescharger(p("absent.msg").c_str(), 1), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "<messagescharger> impossible d'ouvrir le fichier.\n");

  // A 10 000-character line is read 511 bytes at a time; each piece is a line.
  std::string longue = "010001999" + std::string(9991, 'x') + "\n";
  std::string garbage;
  for (int k = 0; k < 5000; ++k) garbage += static_cast<char>((k * 131 + 7) & 0xff);
  ecrire(p("m.msg"), longue + garbage + "\n010002002ok\n");
  cellule *l = messagescharger(p("m.msg").c_str(), 1);
  V t = textes(l);
  ASSERT_FALSE(t.empty());
  EXPECT_EQ(t[0], std::string(502, 'x')); // the first 511 bytes, header included
  EXPECT_EQ(t.back(), "ok");
  for (const auto &s : t) EXPECT_LE(s.size(), 502u);
  listeliberer(l);
}

TEST(Langue, LocaleNamesGiveLanguageAndCharset) {
  struct Cas {
    const char *nom;
    int langue, charset;
  } cas[] = {{"English_United States.1252", 1, 0},
             {"RUSSIAN_Russia", 6, 2104},
             {"Brazil-Portuguese_x", 10, 0},
             {"French_France", 0, 0},
             {"german_Germany", 3, 0},
             {"Spanish_Spain", 4, 0},
             {"Swedish_Sweden", 5, 0},
             {"Polish_Poland", 8, 5},
             {"Hungarian_Hungary", 9, 5},
             {"Portuguese_Portugal", 10, 0},
             {"Italian_Italy", 1, 0},
             // Where the table finds nothing, two-letter codes.
             {"fr_FR.UTF-8", 0, 0},
             {"de_DE", 3, 0},
             {"pt_BR", 10, 0},
             {"es_MX", 7, 0},
             {"es_ES.UTF-8", 4, 0},
             {"ru_RU.UTF-8", 6, 2104},
             {"hu_HU", 9, 5},
             {"it_IT", 2, 0},
             {"nl_NL", 1, 0},
             {"_German", 1, 0},
             {"POSIX", 1, 0},
             {"C", 1, 0},
             {"germanx_DE", 1, 0},
             {"", 1, 0},
             {nullptr, 1, 0}};
  for (const auto &c : cas) {
    int charset = -1;
    EXPECT_EQ(languedepuislocale(c.nom, &charset), c.langue) << (c.nom ? c.nom : "(none)");
    EXPECT_EQ(charset, c.charset) << (c.nom ? c.nom : "(none)");
  }
}

TEST_F(Messages, Utf8TextsAreNeverCutInsideACharacter) {
  // "Привет" is 12 bytes; "Łódź" 7 bytes.
  ecrire(p("m"), "010001012Привет\n"     // exact
                 "010002007Łódź\n"        // exact
                 "010003005Привет\n"     // 5 ends inside the third letter: two letters
                 "010004006Łódź\n"        // 6 ends inside ź: "Łód"
                 "010005099Łódź\n"        // too long: the rest of the line
                 "01" "0006" "501" + std::string(500, 'a') + "ж\n"); // the read buffer ends inside ж
  cellule *l = messagescharger(p("m").c_str(), 1);
  EXPECT_EQ(textes(l), (V{"Привет", "Łódź", "Пр", "Łód", "Łódź\n", std::string(500, 'a')}));
  listeliberer(l);
}

TEST(Langue, TheProcessLocaleDecidesAndIsLeftAsItWas) {
  // A real locale named the way the table expects, built for this test.
  char modele[] = "locale-XXXXXX";
  ASSERT_NE(::mkdtemp(modele), nullptr);
  std::string dir = modele;
  std::string cmd = "localedef -i de_DE -f ISO-8859-1 " + dir + "/German_Germany >/dev/null 2>&1";
  if (std::system(cmd.c_str()) != 0) GTEST_SKIP() << "localedef or de_DE sources unavailable";
  char *abs = ::realpath(dir.c_str(), nullptr);
  ::setenv("LOCPATH", abs, 1);
  std::free(abs);
  ::setenv("LC_ALL", "German_Germany", 1);
  std::setlocale(LC_ALL, "C");
  int charset = -1;
  EXPECT_EQ(languetrouver(&charset), 3);
  EXPECT_EQ(charset, 0);
  EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
  // A first start without preferences file takes the same language.
  char nom[8], code[8];
  int niveau, langue, son, courant, perso;
  joueur *l = nullptr;
  prefscharger((dir + "/absent.prefs").c_str(), nom, code, &niveau, &l, &langue, &son, &courant, &perso, &charset);
  EXPECT_EQ(langue, 3);
  EXPECT_EQ(son, 2);
  EXPECT_EQ(courant, 1);
  EXPECT_EQ(charset, 0);
  EXPECT_EQ(listecompter(l), 12);
  EXPECT_STREQ(nom, "PLAYER");
  listeliberer(l);

  ::setenv("LC_ALL", "fr_FR.UTF-8", 1); // not installed here, or not in the table: the fallback
  EXPECT_EQ(languetrouver(&charset), 1);
  ::unsetenv("LC_ALL");
  ::unsetenv("LOCPATH");
  EXPECT_EQ(std::system(("rm -rf " + dir).c_str()), 0);
}

TEST_F(Messages, LinesAreRightTrimmedAndTheLastNeedsNoLineFeed) {
  std::string octets = "abc  \t\n\n  lead\n" + std::string("caf\xe9\n") + std::string(300, 'y') + "\nend";
  ecrire(p("theme"), octets);
  cellule *l = lignescharger(p("theme").c_str());
  EXPECT_EQ(textes(l), (V{"abc", "", "  lead", "caf", std::string(254, 'y'), std::string(46, 'y'), "end"}));
  listeliberer(l);
  EXPECT_EQ(lignescharger(p("absent").c_str()), nullptr);
}
