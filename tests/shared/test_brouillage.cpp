/*
 * Checks the file scrambling routine in the fixture's private folder. It covers round trips
 * through fichierbrouiller with each program key, the exact byte rule on a short input, and the
 * return values for empty, missing and unwritable files.
 */
#include "aide.h"

#include <unistd.h>

using Brouillage = Dossier;

TEST_F(Brouillage, CopyingTwiceRestoresEveryByteForEveryKey) {
  std::string octets;
  // 37 is odd, so k*37 mod 256 over k = 0..255 takes every byte value once, zero and high bytes
  // included.
  for (int k = 0; k < 600; ++k) octets += static_cast<char>((k * 37) & 0xff); // zero bytes included
  octets += "no final line feed";
  // Scrambling with the same key twice must give the input back, so the second call undoes the
  // first; the size never changes.
  for (const char *cle : {clesetup, cleprefs, clecaract, clescores, clescorestemps, ""}) {
    ecrire(p("plain"), octets);
    ASSERT_EQ(fichierbrouiller(p("plain").c_str(), p("stored").c_str(), cle), 1);
    std::string stocke = lire(p("stored"));
    ASSERT_EQ(stocke.size(), octets.size());
    // A stored copy equal to the plain input would mean nothing was scrambled.
    EXPECT_NE(stocke, octets);
    ASSERT_EQ(fichierbrouiller(p("stored").c_str(), p("back").c_str(), cle), 1);
    EXPECT_EQ(lire(p("back")), octets) << cle;
  }
}

TEST_F(Brouillage, EachByteIsTheComplementOfKeyXorPlainWithTheKeyRepeating) {
  // Nine zero bytes with "PAPILLON": byte 1 and byte 9 both meet the P.
  ecrire(p("plain"), std::string(9, '\0'));
  ASSERT_EQ(fichierbrouiller(p("plain").c_str(), p("stored").c_str(), "PAPILLON"), 1);
  std::string s = lire(p("stored"));
  ASSERT_EQ(s.size(), 9u);
  // With zero plain bytes, 0 xor c is c, so each stored byte is just the complement of the key
  // byte at that position.
  const std::string cle = "PAPILLONP";
  for (size_t k = 0; k < 9; ++k) EXPECT_EQ(static_cast<unsigned char>(s[k]), static_cast<unsigned char>(~cle[k])) << k;
  // An empty key complements every byte.
  ecrire(p("plain"), "A");
  ASSERT_EQ(fichierbrouiller(p("plain").c_str(), p("stored").c_str(), ""), 1);
  EXPECT_EQ(lire(p("stored")), std::string(1, static_cast<char>(~'A')));
}

TEST_F(Brouillage, EmptyMissingAndUnwritableCases) {
  ecrire(p("empty"), "");
  ASSERT_EQ(fichierbrouiller(p("empty").c_str(), p("out").c_str(), clescores), 1);
  bool la = false;
  EXPECT_EQ(lire(p("out"), &la), "");
  EXPECT_TRUE(la);

  // A missing source returns 0 and must not create the destination.
  EXPECT_EQ(fichierbrouiller(p("absent").c_str(), p("never").c_str(), clescores), 0);
  EXPECT_FALSE(existe(p("never")));

  // A destination in a folder that does not exist also returns 0.
  EXPECT_EQ(fichierbrouiller(p("empty").c_str(), p("no/such/dir/out").c_str(), clescores), 0);

  // A stored file that cannot be written keeps its content, and no temporary stays.
  ecrire(p("locked"), "old");
  ::chmod(p("locked").c_str(), 0444);
  if (::access(p("locked").c_str(), W_OK) != 0) { // root may write anyway
    ecrire(p("plain"), "new content");
    EXPECT_EQ(fichierbrouiller(p("plain").c_str(), p("locked").c_str(), clescores), 0);
    EXPECT_EQ(lire(p("locked")), "old");
    EXPECT_EQ(brouilleenregistrer(p("locked").c_str(), "new", clescores), 0);
    EXPECT_EQ(lire(p("locked")), "old");
  }
  EXPECT_FALSE(existe(p("locked.tmp")));
}
