// UTF-8 texts cut by a length and cleaned for drawing.
#include "utf8.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

TEST(Utf8, CutsFallBeforeTheCharacterTheyWouldSplit) {
  struct Cas {
    const char *texte;
    size_t n, attendu;
  } cas[] = {
      {"abc", 2, 2},
      {"Привет", 12, 12},
      {"Привет", 11, 10},
      {"Привет", 1, 0},
      {"Łódź", 7, 7},
      {"Łódź", 6, 5},
      {"Łódź", 1, 0},
      {"a\xe2\x82\xac", 3, 1},     // € cut after two of its three bytes
      {"\xf0\x9f\x98\x80!", 4, 4}, // a four-byte character kept whole
      {"x\xff"
       "y",
       3, 3}, // a stray byte is not a cut: it stays
      {"", 0, 0},
  };
  for (const auto &c : cas) EXPECT_EQ(utf8coupure(c.texte, c.n), c.attendu) << c.texte << " / " << c.n;
}

TEST(Utf8, DrawingShowsTheReplacementMarkForWhatIsNotUtf8) {
  const std::string fffd = "\xEF\xBF\xBD";
  struct Cas {
    const char *texte;
    std::string attendu;
  } cas[] = {
      {"Жизнь ő ű", "Жизнь ő ű"},
      {"caf\xe9 ok", "caf" + fffd + " ok"}, // a Latin-1 byte in the middle
      {"ab\xd0", "ab"},                     // cut short at the end: left out
      {"\x80x", fffd + "x"},                // a stray continuation byte
      {"\xc0\xaf", fffd + fffd},            // overlong form
      {"\xed\xa0\x80", fffd + fffd + fffd}, // a surrogate
      {"\xe2\x82"
       "x",
       fffd + fffd + "x"}, // cut short in the middle
  };
  for (const auto &c : cas) EXPECT_EQ(utf8nettoyer(c.texte), c.attendu) << c.texte;
  EXPECT_EQ(utf8nettoyer(nullptr), "");
}

TEST(Utf8, CodePointsOfAText) { EXPECT_EQ(utf8points("Aő Ж"), (std::u32string{U'A', U'ő', U' ', U'Ж'})); }
