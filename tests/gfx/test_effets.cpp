/*
 * Tests of the image effects on software surfaces, with no window: rounding up to powers of two,
 * darkening, brightening and greying, on both 32-bit and 24-bit pixels, and the corner spans that
 * rounding cuts. Each test builds its own surfaces, writes pixels through pixelecrire and reads
 * them back through pixellire, so those accessors are checked along with the effects. Every
 * surface is held by a unique_ptr and freed by SDL_FreeSurface.
 */
#include "effets.h"
#include "textures.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Alpha sits in the top byte, then red, green and blue.
Surface rgba(int w, int h) {
  return Surface(SDL_CreateRGBSurface(0, w, h, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000), SDL_FreeSurface);
}

// Alpha defaults to opaque.
void poser(SDL_Surface *s, int x, int y, int r, int v, int b, int a = 255) {
  pixelecrire(s, x, y, SDL_MapRGBA(s->format, r, v, b, a));
}

std::array<int, 4> lire(SDL_Surface *s, int x, int y) {
  Uint8 r, v, b, a;
  SDL_GetRGBA(pixellire(s, x, y), s->format, &r, &v, &b, &a);
  return {r, v, b, a};
}

} // namespace

TEST(PowerOfTwo, Rounding) {
  struct Cas {
    int n, p;
  } cas[] = {{0, 0}, {1, 1}, {2, 2}, {3, 4}, {5, 8}, {64, 64}, {100, 128}, {480, 512}, {640, 1024}, {1025, 2048}};
  // Zero and exact powers stay as they are; any other value rounds up, e.g. 100 to 128 and 640 to
  // 1024.
  for (auto c : cas) EXPECT_EQ(puissance2(c.n), c.p) << c.n;
}

TEST(Effects, DarkenBrightenGreyArithmetic) {
  auto s = rgba(2, 3);
  auto masque = rgba(2, 2);
  // The mask is filled with a non-black colour so that only the one black pixel slows the effect.
  SDL_FillRect(masque.get(), nullptr, SDL_MapRGB(masque->format, 1, 0, 0));
  poser(masque.get(), 1, 0, 0, 0, 0); // black: half speed at column 1 of the effect's first row
  poser(s.get(), 0, 1, 30, 20, 200, 77);
  poser(s.get(), 1, 1, 30, 20, 200);
  poser(s.get(), 0, 0, 30, 20, 200); // above the first row: untouched
  // Step 25 on row 1: 30, 20, 200 becomes 5, 0, 175, with green clamped at 0; under the black mask
  // pixel half the step (12) applies, giving 18, 8, 188.
  assombrir(1, s.get(), masque.get(), 2, 1, 25);
  EXPECT_EQ(lire(s.get(), 0, 1), (std::array<int, 4>{5, 0, 175, 77})); // alpha unchanged
  EXPECT_EQ(lire(s.get(), 1, 1), (std::array<int, 4>{18, 8, 188, 255}));
  EXPECT_EQ(lire(s.get(), 0, 0), (std::array<int, 4>{30, 20, 200, 255}));
  // A step of 500 exceeds every channel, so all three rows clamp to black.
  assombrir(0, s.get(), nullptr, 2, 3, 500);
  EXPECT_EQ(lire(s.get(), 1, 1), (std::array<int, 4>{0, 0, 0, 255}));

  auto reference = rgba(2, 3);
  poser(reference.get(), 0, 1, 5, 100, 255);
  poser(reference.get(), 1, 1, 150, 150, 150);
  poser(s.get(), 1, 1, 200, 0, 145);
  // Each channel rises by 10 but stops at the reference: red at (0,1) stops at 5, and blue at
  // (1,1) goes from 145 to 150.
  eclaircir(1, s.get(), reference.get(), nullptr, 2, 1, 10);
  EXPECT_EQ(lire(s.get(), 0, 1), (std::array<int, 4>{5, 10, 10, 77}));
  EXPECT_EQ(lire(s.get(), 1, 1), (std::array<int, 4>{150, 10, 150, 255})); // above the reference: set down
  eclaircir(1, s.get(), nullptr, masque.get(), 2, 1, 10); // towards white, half speed on the black mask pixel
  EXPECT_EQ(lire(s.get(), 1, 1), (std::array<int, 4>{155, 15, 155, 255}));

  poser(s.get(), 0, 2, 10, 200, 50);
  grisrendre(0, 2, s.get(), 1, 1);
  EXPECT_EQ(lire(s.get(), 0, 2), (std::array<int, 4>{50, 50, 50, 255}));
}

TEST(Effects, EffectsWorkOn24BitSurfaces) {
  // Red sits in the low byte of a 3-byte pixel; the arithmetic matches the 32-bit case.
  Surface s(SDL_CreateRGBSurface(0, 4, 1, 24, 0x0000FF, 0x00FF00, 0xFF0000, 0), SDL_FreeSurface);
  poser(s.get(), 3, 0, 30, 20, 200);
  assombrir(0, s.get(), nullptr, 4, 1, 25);
  auto c = lire(s.get(), 3, 0);
  EXPECT_EQ(c[0], 5);
  EXPECT_EQ(c[1], 0);
  EXPECT_EQ(c[2], 175);
}

TEST(Effects, CornerSpans) {
  auto s = rgba(120, 60);
  const Uint32 blanc = SDL_MapRGBA(s->format, 255, 255, 255, 255);
  // Counts the non-white pixels of row y, from x = 0 rightwards or from x = 99 leftwards.
  auto compter = [&](int y, bool gauche) {
    int n = 0;
    if (gauche)
      while (n < 120 && pixellire(s.get(), n, y) != blanc) ++n;
    else
      while (n < 120 && pixellire(s.get(), 99 - n, y) != blanc) ++n;
    return n;
  };
  SDL_FillRect(s.get(), nullptr, blanc);
  coinsarrondir(s.get(), 4, 0, 0, 100, 50);
  const int hautgauche[9] = {19, 14, 10, 10, 6, 4, 3, 2, 1};
  const int autres[9] = {19, 14, 10, 7, 6, 4, 3, 2, 1};
  for (int k = 0; k < 9; ++k) {
    EXPECT_EQ(compter(k, true), hautgauche[k]) << "top-left row " << k;
    EXPECT_EQ(compter(k, false), autres[k]) << "top-right row " << k;
    EXPECT_EQ(compter(50 - k, true), autres[k]) << "bottom-left row " << 50 - k;
    EXPECT_EQ(compter(50 - k, false), autres[k]) << "bottom-right row " << 50 - k;
  }
  EXPECT_EQ(compter(9, true), 0);
  EXPECT_EQ(pixellire(s.get(), 100, 0), blanc); // the top-right span ends at x + width
  SDL_FillRect(s.get(), nullptr, blanc);
  // With 1 instead of 4, only the top-right corner of those checked is cut.
  coinsarrondir(s.get(), 1, 0, 0, 100, 50);
  EXPECT_EQ(compter(0, true), 0);
  EXPECT_EQ(compter(0, false), 19);
  EXPECT_EQ(compter(50, false), 0);
}
