// The built-in level table, code lookup and record parsing.
#include "etatjeu.h"
#include "niveaux.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <set>
#include <string>

namespace {

struct attendu {
  const char *decor, *blocs, *ennemis;
  int seuil, temps, reserve, invinc, tir, colonne, ligne, musique;
  const char *mot;
};

// Row i holds what niveauanalyser must read from niveaux[i]. Fields equal in every record (objets,
// piege, reserve2, reserve3) are checked as constants instead of columns.
const attendu TABLE[NIVEAUX] = {
    {"vblx_tu01.dec", "vblx_tuto_blc.lpm", "vblx_sp00_enm.lpm", 25, 300, 30, 5, 500, 2, 5, 1, "HI"},
    {"vblx_tu02.dec", "vblx_tuto_blc.lpm", "vblx_sp00_enm.lpm", 25, 300, 30, 5, 500, 2, 2, 1, "SOS"},
    {"vblx_tu03.dec", "vblx_tuto_blc.lpm", "vblx_sp00_enm.lpm", 25, 300, 30, 5, 500, 2, 3, 1, "DVD"},
    {"vblx_tu04.dec", "vblx_tuto_blc.lpm", "vblx_sp00_enm.lpm", 25, 300, 30, 5, 500, 3, 2, 1, "CD"},
    {"vblx_sp01.dec", "vblx_sp00_blc.lpm", "vblx_sp00_enm.lpm", 116, 300, 30, 5, 500, 5, 7, 1, "GO"},
    {"vblx_sp03.dec", "vblx_sp00_blc.lpm", "vblx_sp00_enm.lpm", 116, 300, 30, 5, 500, 3, 6, 1, "GOLD"},
    {"vblx_sp12.dec", "vblx_sp02_blc.lpm", "vblx_sp02_enm.lpm", 84, 250, 40, 5, 450, 2, 2, 2, "BREAK"},
    {"vblx_sp14.dec", "vblx_sp03_blc.lpm", "vblx_sp03_enm.lpm", 23, 240, 40, 5, 450, 2, 2, 2, "CORNER"},
};

TEST(Niveaux, EveryRecordParsesToItsLevel) {
  for (int i = 0; i < NIVEAUX; ++i) {
    SCOPED_TRACE("level " + std::to_string(i + 1));
    niveauinfo n;
    niveauanalyser(niveaux[i], &n);
    const attendu &a = TABLE[i];
    EXPECT_STREQ(n.decor, a.decor);
    EXPECT_STREQ(n.blocs, a.blocs);
    EXPECT_STREQ(n.ennemis, a.ennemis);
    EXPECT_STREQ(n.objets, "vblx_obj.lpm");
    EXPECT_EQ(n.seuilmur, a.seuil);
    EXPECT_EQ(n.temps, a.temps);
    EXPECT_EQ(n.reserve, a.reserve);
    EXPECT_EQ(n.invincibilite, a.invinc);
    EXPECT_EQ(n.delaitir, a.tir);
    EXPECT_EQ(n.colonne, a.colonne);
    EXPECT_EQ(n.ligne, a.ligne);
    EXPECT_EQ(n.piege, 0);
    EXPECT_EQ(n.reserve2, 0);
    EXPECT_EQ(n.reserve3, 0);
    EXPECT_EQ(n.musique, a.musique);
    EXPECT_STREQ(n.mot, a.mot);
    // The code is the first seven characters of the record, copied as they are.
    EXPECT_EQ(std::string(niveaux[i], 7), n.code);
  }
}

TEST(Niveaux, CodesAreDistinctSevenCapitalsSharedWithTheWorldTable) {
  std::set<std::string> codes;
  for (int i = 0; i < NIVEAUX; ++i) {
    std::string code(niveaux[i], 7);
    for (char c : code) EXPECT_TRUE(c >= 'A' && c <= 'Z') << code;
    codes.insert(code);
    // Same code, file names and word; 25 digits instead of 26.
    std::string r = niveaux[i], m = niveauxmonde[i];
    // The two tables share the first 66 characters. The world record is one character shorter, and
    // its word starts at 91 instead of 92.
    EXPECT_EQ(r.substr(0, 66), m.substr(0, 66));
    EXPECT_EQ(m.size() + 1, r.size());
    EXPECT_EQ(r.substr(92), m.substr(91));
  }
  // Seven capitals each and a set as large as NIVEAUX: no two levels share a code.
  EXPECT_EQ(codes.size(), static_cast<size_t>(NIVEAUX));
  // The digit part of the first record, as the format table writes it.
  EXPECT_EQ(std::string(niveaux[0]).substr(66, 26), "02530000300510002050000001");
  // Pins the digit block byte for byte in both tables, so a format change to either shows up here.
  EXPECT_EQ(std::string(niveauxmonde[0]).substr(66, 25), "2530000300510002059900001");
}

TEST(Niveaux, ChercherComparesOnlySevenLetterCodes) {
  // niveaux[4] is level 5; levels are numbered from 1.
  std::string cinq(niveaux[4], 7);
  std::string minuscule = cinq;
  for (char &c : minuscule) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  struct cas {
    std::string code;
    int niveau;
  } table[] = {
      {cinq, 5},
      {cinq.substr(0, 6), 1},   // 6 letters: not compared
      {cinq + "S", 1},          // 8 letters: not compared
      {minuscule, 1},
      {"ZZZZZZZ", 1},
      {"", 1},
  };
  // Anything other than an exact seven-letter known code gives level 1. This includes lower case,
  // six or eight letters and the empty string.
  for (const cas &c : table) EXPECT_EQ(niveauchercher(c.code.c_str()), c.niveau) << c.code;
  for (int i = 0; i < NIVEAUX; ++i) EXPECT_EQ(niveauchercher(std::string(niveaux[i], 7).c_str()), i + 1);
  // A null code also falls back to level 1.
  EXPECT_EQ(niveauchercher(nullptr), 1);
}

TEST(Niveaux, TheWordRunsToTheEndWithoutTrailingBlanks) {
  // The word starts at offset 92. Appending a tail to the first 92 characters of a real record
  // tests only the word's parsing.
  const std::string tete = std::string(niveaux[7]).substr(0, 92);
  struct cas {
    std::string queue;
    const char *mot;
  } table[] = {
      {"CORNER", "CORNER"},
      {"GO   ", "GO"},
      {"GO\t\r\n", "GO"},
      {"ABCDEFGHIJ", "ABCDEFGHI"}, // 9 letters fit the buffer
      {"", ""},
  };
  for (const cas &c : table) {
    niveauinfo n;
    niveauanalyser((tete + c.queue).c_str(), &n);
    EXPECT_STREQ(n.mot, c.mot) << '"' << c.queue << '"';
  }
}

TEST(Niveaux, ARecordCutShortReadsEmptyFields) {
  niveauinfo n;
  // Ends inside the time field: "30" of "300".
  std::string court = std::string(niveaux[0]).substr(0, 71);
  niveauanalyser(court.c_str(), &n);
  EXPECT_STREQ(n.objets, "vblx_obj.lpm");
  EXPECT_EQ(n.seuilmur, 25);
  // The 71st character ends the record inside the time field, so temps reads "30". Every field
  // after it is empty or zero.
  EXPECT_EQ(n.temps, 30);
  EXPECT_EQ(n.colonne, 0);
  EXPECT_STREQ(n.mot, "");
  niveauanalyser("ABC", &n);
  // A record shorter than its code keeps what there is, "ABC", and every later string field is
  // empty.
  EXPECT_STREQ(n.code, "ABC");
  EXPECT_STREQ(n.decor, "");
}

TEST(Niveaux, PreparerFillsThePlayState) {
  // etatjeu is global. It is reset here and again at the end so no other test sees this level's
  // values.
  etatjeu = etatjeu_t{};
  niveauinfo n;
  char mot[MOTTAILLE];
  // Filled with 'x' so the comparison passes only if niveaupreparer writes the terminator.
  std::memset(mot, 'x', sizeof mot);
  niveaupreparer(niveaux[6], &n, mot);
  EXPECT_EQ(etatjeu.seuilmur, 84);
  EXPECT_EQ(etatjeu.temps, 250);
  EXPECT_EQ(etatjeu.invincibiliteduree, 5);
  EXPECT_EQ(etatjeu.delaitir, 450);
  EXPECT_EQ(etatjeu.colonne, 2);
  EXPECT_EQ(etatjeu.ligne, 2);
  EXPECT_EQ(etatjeu.piege, 0);
  EXPECT_STREQ(mot, "BREAK");
  etatjeu = etatjeu_t{};
}

} // namespace
