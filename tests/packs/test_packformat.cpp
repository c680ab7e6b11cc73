/*
 * Tests the pack format helpers: fixed-width decimal header fields, the byte shuffle and its
 * inverse, the LPM header writer, and the file-level unshuffle with its success and failure codes.
 */
#include "packformat.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using Octets = std::vector<unsigned char>;

TEST(PackFormat, FieldsReadAsFixedWidthDecimals) {
  struct Cas {
    const char *champ;
    int largeur;
    long long attendu;
  } cas[] = {{"026", 3, 26}, {"  7", 3, 7}, {"   ", 3, 0}, {"12x", 3, 12}, {"x12", 3, 0},
             {"000000000004096", 15, 4096}, {"0321", 3, 32}};
  // Reading skips leading blanks, stops at the first non-digit and never looks past the width:
  // 0321 with width 3 reads 032 as 32, and x12 reads 0.
  for (const auto &c : cas) EXPECT_EQ(packformat::champlire(c.champ, c.largeur), c.attendu) << c.champ;
}

TEST(PackFormat, ShuffleRoundTripsEverySizeAndHidesTheMagic) {
  for (size_t n = 0; n < 40; ++n) {
    Octets clair(n);
    for (size_t i = 0; i < n; ++i) clair[i] = static_cast<unsigned char>(i * 7 + 1);
    Octets m = packformat::melanger(clair);
    ASSERT_EQ(m.size(), n);
    EXPECT_EQ(packformat::demeler(m), clair) << n;
  }
  std::string entete = packformat::enteteLPMecrire(26, 32, 32, 4096);
  // Magic LPM, then a 3-digit count, width and height, then a 15-digit length: 27 characters.
  EXPECT_EQ(entete, "LPM026032032000000000004096");
  Octets pack(entete.begin(), entete.end());
  pack.resize(200, 0x55);
  Octets m = packformat::melanger(pack);
  EXPECT_NE(std::string(m.begin(), m.begin() + 3), "LPM");
}

TEST(PackFormat, FichierdemelerRestoresFilesIncludingTinyOnes) {
  for (size_t n : {1u, 2u, 3u, 5u, 11u, 12u, 1001u}) {
    Octets clair(n);
    for (size_t i = 0; i < n; ++i) clair[i] = static_cast<unsigned char>(i * 13 + 5);
    ASSERT_TRUE(packformat::fichierecrire("melange.bin", packformat::melanger(clair)));
    // fichierdemeler returns 1 on success and 0 when the input is missing or the output cannot be
    // created.
    ASSERT_EQ(fichierdemeler("melange.bin", "clair.bin"), 1);
    Octets relu;
    ASSERT_TRUE(packformat::fichierlire("clair.bin", relu));
    EXPECT_EQ(relu, clair) << n;
  }
  EXPECT_EQ(fichierdemeler("absent.bin", "clair.bin"), 0);
  EXPECT_EQ(fichierdemeler("melange.bin", "no/such/dir/out.bin"), 0);
  std::remove("melange.bin");
  std::remove("clair.bin");
}
