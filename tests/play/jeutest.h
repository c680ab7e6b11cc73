// Fixture of the play-logic tests: a small grid drawn as text, packs of
// image cells without pictures, a steerable clock and a sound journal.
#pragma once

#include "ennemis_creer.h"
#include "etatjeu.h"
#include "logique.h"
#include "sansfenetre.h"
#include "temps.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace jeutest {

constexpr int MUR = 10;   // a wall tile (threshold 25)
constexpr int SOL = 30;   // a floor tile
constexpr int PIEGE = 40; // a floor tile used as the trap

inline uint32_t &horloge() {
  static uint32_t t = 1000;
  return t;
}
inline uint32_t horlogetest() { return horloge(); }

// A clock value at which hasard(lo, hi) gives `voulu` (the first from 1000).
inline uint32_t horlogepour(int lo, int hi, int voulu) {
  const uint32_t garde = horloge();
  for (uint32_t t = 1000; t < 2000; ++t) {
    horloge() = t;
    if (hasard(lo, hi) == voulu) {
      horloge() = garde;
      return t;
    }
  }
  horloge() = garde;
  ADD_FAILURE() << "no clock gives hasard(" << lo << ", " << hi << ") = " << voulu;
  return 1000;
}

// A grid from rows of text: '#' wall, '.' floor, '^' trap floor.
inline decor *grillefaire(const std::vector<std::string> &lignes) {
  decor *g = nullptr;
  const int colonnes = static_cast<int>(lignes.empty() ? 0 : lignes[0].size());
  decoragrandir(&g, colonnes, static_cast<int>(lignes.size()));
  for (size_t r = 0; r < lignes.size(); ++r)
    for (size_t c = 0; c < lignes[r].size(); ++c) {
      const char k = lignes[r][c];
      decorcellule(g, static_cast<int>(c) + 1, static_cast<int>(r) + 1)->tuile = k == '#'   ? MUR
                                                                                 : k == '^' ? PIEGE
                                                                                            : SOL;
    }
  return g;
}

// An open room of the given size with walls all round.
inline std::vector<std::string> salle(int colonnes, int lignes) {
  std::vector<std::string> r(static_cast<size_t>(lignes), std::string(static_cast<size_t>(colonnes), '.'));
  for (auto &l : r) l.front() = l.back() = '#';
  r.front() = r.back() = std::string(static_cast<size_t>(colonnes), '#');
  return r;
}

class Jeu : public ::testing::Test {
protected:
  void SetUp() override {
    etatjeu = etatjeu_t{};
    metriquessansfenetre();
    etatjeu.seuilmur = 25;
    etatjeu.piege = PIEGE;
    etatjeu.invincibiliteduree = 5;
    etatjeu.delaitir = 500;
    for (int i = 0; i < 4; ++i) etatjeu.imagejoueur[i] = 17 + 4 * i; // the second character
    horloge() = 1000;
    horlogefixer(horlogetest);
    packssansfenetre(j);
    j.mot = mot;
    j.motprecedent = motprecedent;
    j.motcible = cible;
    j.journalsons = &sons;
  }
  void TearDown() override {
    jeusansfenetreliberer(j);
    horlogefixer(nullptr);
  }

  // Loads a grid and sets the level up with the player at (colonne, ligne).
  void charger(const std::vector<std::string> &lignes, int colonne, int ligne) {
    jeuliberer(j);
    etatjeu.score = 0;
    etatjeu.vies = 3;
    etatjeu.cles = 0;
    etatjeu.temps = 300;
    etatjeu.tempsbonus = 0;
    j.grille = grillefaire(lignes);
    ASSERT_TRUE(niveaujeupreparer(j, colonne, ligne));
  }
  void ciblemettre(const char *c) { std::snprintf(cible, sizeof cible, "%s", c); }
  void motmettre(const char *m) { std::snprintf(mot, sizeof mot, "%s", m); }
  void objetposer(int colonne, int ligne, int numero) {
    decorcellule(j.grille, colonne, ligne)->objet = numero;
    objetsreconstruire(j);
  }

  // An enemy of the decor at (colonne, ligne), appended to the enemies.
  ennemi *ennemiposer(int type, int image, int colonne, int ligne, int direction = DIR_GAUCHE) {
    decor *d = decorcellule(j.grille, colonne, ligne);
    ennemi *e = ennemicreer(j.packennemis, image, type, colonne, ligne, (colonne - 1) * 48, (ligne - 1) * 48, 48, 64,
                            512, 1024, d, listenieme(j.packennemis, image), direction, 1);
    EXPECT_NE(e, nullptr);
    d->imageennemi = image;
    d->typeennemi = type;
    j.ennemis = listeajouter(j.ennemis, e);
    return e;
  }
  void pas(int n) {
    for (int i = 0; i < n; ++i) logiquepas(j);
  }
  void tenir(int direction) {
    etatjeu.haut = direction == DIR_HAUT;
    etatjeu.bas = direction == DIR_BAS;
    etatjeu.gauche = direction == DIR_GAUCHE;
    etatjeu.droite = direction == DIR_DROITE;
  }

  jeuniveau j;
  char mot[MOTTAILLE] = "";
  char motprecedent[MOTTAILLE] = "";
  char cible[MOTTAILLE] = "GOLD";
  std::vector<int> sons;
};

} // namespace jeutest
