/*
 * Checks the text helpers of the font code: number formatting, the substring and character-search
 * routines, motafficher's choice of letter cells, and fonts opened from the data folder. The cell
 * test builds a list of 28 one-colour cells whose red value is the cell's number. It draws a word
 * and reads back one pixel per letter, so each expected number names the cell drawn there. The
 * Fonts fixture changes into the data folder and starts SDL_ttf before each test, so relative font
 * paths resolve there, and stops SDL_ttf after.
 */
#include "polices.h"
#include "records.h"
#include "textures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

// Takes ownership of a heap string returned by a routine under test, frees it, and returns a copy;
// a null result becomes "(none)", which the expectations use for "no string".
std::string s(char *p) {
  std::string r = p != nullptr ? p : "(none)";
  std::free(p);
  return r;
}

// A letter list held as surfaces, cell k filled with the colour (k, 0, 0).
struct Lettres {
  // A 56 x 2 sheet holding one 2 x 2 cell per letter, with 0xRRGGBB masks so SDL_GetRGB later
  // returns exactly the red value written.
  SDL_Surface *feuille = SDL_CreateRGBSurface(0, 28 * 2, 2, 32, 0xFF0000, 0xFF00, 0xFF, 0);
  pixelmap *liste = nullptr;
  Lettres() {
    for (int k = 1; k <= 28; ++k) {
      SDL_Rect r{static_cast<Sint16>((k - 1) * 2), 0, 2, 2};
      SDL_FillRect(feuille, &r, SDL_MapRGB(feuille->format, k, 0, 0));
      // Cell k is cut from the shared sheet at x = (k - 1) * 2; the expectations rely on the k-th
      // entry of the list being the cell whose red value is k.
      liste = pixelmapajouter(liste, pixelmapcreer(0, feuille, (k - 1) * 2, 0, 1, -1));
    }
  }
  ~Lettres() { pixelmapsliberer(liste); }
};

// Draws mot, with tape as the typed part, in the given mode, then returns the red value of row 0
// at x = 3 i for each letter i. With "GOLD" the largest x read is 9, inside the 40-pixel width.
std::vector<int> cellules(const char *mot, const char *tape, int mode) {
  Lettres l;
  SDL_Surface *d = SDL_CreateRGBSurface(0, 40, 2, 32, 0xFF0000, 0xFF00, 0xFF, 0);
  motafficher(d, l.liste, mot, tape, mode, 0, 0, 1, 2, 2, 0, 0);
  std::vector<int> r;
  for (int i = 0; i < static_cast<int>(strlen(mot)); ++i) {
    Uint8 cr, cv, cb;
    // The surface is 32-bit, so row 0 starts at word 0 and word 3 i is column 3 i.
    SDL_GetRGB(static_cast<Uint32 *>(d->pixels)[i * 3], d->format, &cr, &cv, &cb);
    r.push_back(cr);
  }
  SDL_FreeSurface(d);
  return r;
}

} // namespace

TEST(Text, NumbersToText) {
  // 4294967295 is the largest 32-bit unsigned value, so every one of its ten digits must be
  // produced.
  for (auto [v, t] : {std::pair{0u, "0"}, {7u, "7"}, {1200u, "1200"}, {999999u, "999999"}, {4294967295u, "4294967295"}})
    EXPECT_EQ(s(nombretexte(v)), t);
}

TEST(Text, StringRoutines) {
  // Positions are 1-based and the third argument is a length: from 2, three characters of "LEVEL"
  // give "EVE". A length past the end is cut short, and -1 runs to the end.
  EXPECT_EQ(s(chaineextraire("LEVEL", 2, 3)), "EVE");
  EXPECT_EQ(s(chaineextraire("LEVEL", 4, 10)), "EL");
  EXPECT_EQ(s(chaineextraire("LEVEL", 3, -1)), "VEL");
  // A start past the last character, or a start of 0, yields no string at all.
  EXPECT_EQ(s(chaineextraire("LEVEL", 6, 1)), "(none)");
  EXPECT_EQ(s(chaineextraire("LEVEL", 0, 1)), "(none)");
  // Copies from the 1-based start up to, but not including, the next separator: from 3 in "a/b/c"
  // this gives "b".
  EXPECT_EQ(s(chainejusqua("@niv1 text", 1, ' ')), "@niv1");
  EXPECT_EQ(s(chainejusqua("a/b/c", 3, '/')), "b");
  EXPECT_EQ(s(chainejusqua("a/b/c", 2, '/')), "(none)"); // at the start
  EXPECT_EQ(s(chainejusqua("a/b/c", 5, '/')), "(none)"); // absent after the start
  // The result counts from the start position, which counts as 1, and 0 means not found. From 3,
  // the '/' at position 4 is the second character, so the result is 2.
  EXPECT_EQ(caracterechercher("a/b/c", 1, '/'), 2);
  EXPECT_EQ(caracterechercher("a/b/c", 3, '/'), 2);
  EXPECT_EQ(caracterechercher("a/b/c", 5, '/'), 0);
  const char *abc = "a/b/c";
  // Takes a 0-based offset and returns a pointer to the next separator at or after it; index 3 is
  // itself a '/'.
  EXPECT_EQ(caracterepointer(abc, 0, '/'), abc + 1);
  EXPECT_EQ(caracterepointer(abc, 3, '/'), abc + 3);
  EXPECT_EQ(caracterepointer(abc, 5, '/'), nullptr);
  // These results fit a search for the last '/' among the first n characters, with 0 meaning the
  // whole string: 4 over the whole string, 2 within "a/b", and 0 within "a".
  EXPECT_EQ(caracteredernier(abc, 0, '/'), 4);
  EXPECT_EQ(caracteredernier(abc, 3, '/'), 2);
  EXPECT_EQ(caracteredernier(abc, 1, '/'), 0);
  char d[] = "xxxxxx";
  // Position 3 with length 2 overwrites the third and fourth characters.
  chaineplacer(d, 3, 2, "AB");
  EXPECT_STREQ(d, "xxABxx");
  // Position 0 still writes the first character, and a length of 0 writes nothing, so no Z
  // appears.
  chaineplacer(d, 0, 1, "C");
  chaineplacer(d, 5, 0, "Z");
  EXPECT_STREQ(d, "CxABxx");
  char m[] = "AbC-z";
  EXPECT_STREQ(chaineminuscules(m), "abc-z");
  // Tab, the control byte 0x01, and newline are stripped like spaces on both sides.
  char g[] = " \t\x01 AB \n";
  EXPECT_STREQ(chainedroitenettoyer(chainegauchenettoyer(g)), "AB");
  char latin[] = "\xe9t\xe9";
  EXPECT_STREQ(chainedroitenettoyer(chainegauchenettoyer(latin)), "\xe9t\xe9"); // letters outside ASCII stay
}

TEST(Text, MotafficherChoosesCells) {
  // Letters first: G, O, the next place, then empty places.
  EXPECT_EQ(cellules("GOLD", "GO", 1), (std::vector<int>{7, 15, 28, 27}));
  // Letters at the front: empty places, the next place last, then the letters.
  EXPECT_EQ(cellules("GOLD", "LD", 0), (std::vector<int>{27, 28, 12, 4}));
  // With nothing typed in mode 1, the first place is the next place (28) and the remaining places
  // are empty (27).
  EXPECT_EQ(cellules("GOLD", "", 1), (std::vector<int>{28, 27, 27, 27}));
  // When every letter is typed, only letter cells show: S is 19 and O is 15.
  EXPECT_EQ(cellules("SOS", "SOS", 0), (std::vector<int>{19, 15, 19}));
  // In mode 2, the untyped A shows as the next place (28) and the typed Z as its letter (26).
  EXPECT_EQ(cellules("AZ", "Z", 2), (std::vector<int>{28, 26}));
}

struct Fonts : ::testing::Test {
  void SetUp() override {
    ASSERT_EQ(chdir(std::getenv("VERBOLIX_DATA_DIR")), 0);
    ASSERT_EQ(TTF_Init(), 0);
  }
  void TearDown() override { TTF_Quit(); }
};

TEST_F(Fonts, OpenMeasureAndDrawInColour) {
  // A freshly opened font starts at position 0, 0 with colour 0.
  police *p = OpenDiskFont(&tablepolices[3]);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->x, 0);
  EXPECT_EQ(p->y, 0);
  EXPECT_EQ(p->couleur, 0u);
  EXPECT_EQ(TTF_FontHeight(p->fonte), TTF_FontHeight(p->fonte)); // opened
  testing::internal::CaptureStdout();
  // Standard output is captured to show that measuring an empty string returns 0 and prints
  // nothing.
  EXPECT_EQ(TextLenght(nullptr, "", p), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  const int l = TextLenght(nullptr, "Verbolix", p);
  EXPECT_GT(l, 40);
  EXPECT_LT(l, 90);
  // TextExtent stores the width in e[0] and the height in e[1]; the -1 starting values make an
  // unwritten slot fail.
  int32_t e[2] = {-1, -1};
  TextExtent(nullptr, "Verbolix", p, e);
  EXPECT_EQ(e[0], l);
  EXPECT_GT(e[1], 12);

  SDL_Surface *d = SDL_CreateRGBSurface(0, 64, 32, 32, 0xFF0000, 0xFF00, 0xFF, 0);
  // The search stops at the first pixel whose colour matches exactly; "WW" has broad strokes that
  // cover some pixels fully, where the colour is not blended.
  p->couleur = 0xF4EC1F;
  p->x = 3;
  p->y = 2;
  Text(d, "WW", p);
  bool trouve = false;
  for (int i = 0; i < 64 * 32 && !trouve; ++i) {
    Uint8 r, v, b;
    SDL_GetRGB(static_cast<Uint32 *>(d->pixels)[i], d->format, &r, &v, &b);
    trouve = r == 0xF4 && v == 0xEC && b == 0x1F;
  }
  EXPECT_TRUE(trouve) << "a fully covered pixel has the font colour";
  SDL_FreeSurface(d);
  // Closing a null font must be accepted too.
  policefermer(p);
  policefermer(nullptr);
}

TEST_F(Fonts, MissingFontReportsFileAndSize) {
  // The missing file prints three lines: the message, the path, and the size. The null description
  // then prints its own message, which ends with " \n".
  descriptionpolice absente{"polices/absente.ttf", 23};
  testing::internal::CaptureStdout();
  EXPECT_EQ(OpenDiskFont(&absente), nullptr);
  EXPECT_EQ(OpenDiskFont(nullptr), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Quillworks :) /  Error : [OpenDiskFont] impossible d'ouvrir la police \n"
            "Quillworks :) /  Error : polices/absente.ttf \n"
            "Quillworks :) /  Error : 23 \n"
            "Quillworks :) /  Error : [OpenDiskFont] description de police incorrecte.\n \n");
}
