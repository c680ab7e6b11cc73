/*
 * Tests the linked-list helpers shared by enemies, cells and sprites, plus the sprite hit test,
 * the enemy sort and swap, and two string routines. Each test builds its own list with `ennemis`
 * or `listeajouter`, checks it, and frees it with `listeliberer`. `ordre` checks the links as it
 * reads the order, so every order check also confirms that each `precedent` pointer matches the
 * record before it.
 */
#include "cellule.h"
#include "records.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// A list of n enemies with the given y positions, linked both ways.
ennemi *ennemis(const std::vector<int> &ys) {
  // `listeajouter` returns the list's first record and adds at the end, so the input order of `ys`
  // is kept.
  ennemi *premier = nullptr;
  for (int y : ys) {
    ennemi *e = new ennemi{};
    e->y = y;
    premier = listeajouter(premier, e);
  }
  return premier;
}

// Reads y values from first to last and checks that each record's `precedent` is the record before
// it, and that the first one's is null.
std::vector<int> ordre(const ennemi *premier) {
  std::vector<int> ys;
  const ennemi *dernier = nullptr;
  for (const ennemi *e = premier; e != nullptr; e = e->suivant) {
    EXPECT_EQ(e->precedent, dernier) << "previous link broken at y " << e->y;
    ys.push_back(e->y);
    dernier = e;
  }
  return ys;
}

// Gives each cell a heap string from `malloc` rather than a string literal.
char *copie(const char *s) {
  char *r = static_cast<char *>(std::malloc(std::strlen(s) + 1));
  std::strcpy(r, s);
  return r;
}

} // namespace

// Positions count from 1, and 0 or a negative position gives the first record. `listepas` moves by
// a signed number of steps and returns null past either end.
TEST(Lists, PositionsCountFromOneAndStepsStopAtTheEnds) {
  ennemi *l = ennemis({10, 20, 30});
  ennemi *deuxieme = l->suivant;
  EXPECT_EQ(listenieme(l, 0), l);
  EXPECT_EQ(listenieme(l, 1), l);
  EXPECT_EQ(listenieme(l, -5), l);
  EXPECT_EQ(listenieme(l, 3)->y, 30);
  EXPECT_EQ(listenieme(l, 4), nullptr);
  EXPECT_EQ(listenieme<ennemi>(nullptr, 2), nullptr);
  EXPECT_EQ(listepas(deuxieme, -2), nullptr);
  EXPECT_EQ(listepas(deuxieme, 0), deuxieme);
  EXPECT_EQ(listepas(deuxieme, -1), l);
  EXPECT_EQ(listepas(l, 2)->y, 30);
  EXPECT_EQ(listepas(l, 3), nullptr);
  EXPECT_EQ(listecompter(l), 3);
  EXPECT_EQ(listecompter<ennemi>(nullptr), 0);
  // `listeinserer` puts the given list in front of `l` and returns the new first record.
  l = listeinserer(l, ennemis({5}));
  EXPECT_EQ(ordre(l), (std::vector<int>{5, 10, 20, 30}));
  listeliberer(l);
}

// `listeretirer` returns the new first record and writes the removed record's successor into
// `suite`, which is null when nothing follows.
TEST(Lists, RemoveFixesNeighboursAndFirst) {
  ennemi *l = ennemis({1, 2, 3});
  ennemi *suite = nullptr;
  l = listeretirer(l, l->suivant, &suite); // middle
  EXPECT_EQ(suite->y, 3);
  EXPECT_EQ(ordre(l), (std::vector<int>{1, 3}));
  l = listeretirer(l, l, &suite); // first: successor becomes first, loses its previous
  EXPECT_EQ(l, suite);
  EXPECT_EQ(l->precedent, nullptr);
  l = listeretirer(l, l, &suite); // only record
  EXPECT_EQ(l, nullptr);
  EXPECT_EQ(suite, nullptr);
}

// Position 0 reads the first string. Removing a position past the end leaves the list as it was.
// After removing 2 from un, deux, trois, "trois" sits at 2.
TEST(Lists, CelluleDataAndRemoveNth) {
  cellule *l = nullptr;
  for (const char *s : {"un", "deux", "trois"}) l = listeajouter(l, cellulecreer(copie(s)));
  EXPECT_STREQ(cellulelire(l, 0), "un");
  EXPECT_STREQ(cellulelire(l, 3), "trois");
  EXPECT_EQ(cellulelire(l, 4), nullptr);
  EXPECT_EQ(celluleretirer(l, 4), l);
  EXPECT_EQ(listecompter(l), 3);
  l = celluleretirer(l, 2);
  EXPECT_STREQ(cellulelire(l, 2), "trois");
  l = celluleretirer(l, 1);
  EXPECT_STREQ(cellulelire(l, 1), "trois");
  EXPECT_EQ(listeliberer(l), nullptr);
}

// The sprite `a` sits at x 10, y 20 and is 30 wide and 40 high, so it takes x 10 to 39 but y 20 to
// 60 inclusive.
TEST(Lists, SpriteHitIncludesRowBelowButNotColumnRight) {
  sprite *a = spritecreer(0, nullptr, 0, 0, 1, -1, 0, 10.0f, 20.0f, 30, 40, 3, 0);
  sprite *b = spritecreer(0, nullptr, 0, 0, 1, -1, 0, 100.0f, 20.0f, 30, 40, 3, 0);
  sprite *l = listeajouter(a, b);
  EXPECT_EQ(spritetoucher(l, 10, 20), a);
  EXPECT_EQ(spritetoucher(l, 39, 60), a); // y = top + height: accepted
  EXPECT_EQ(spritetoucher(l, 40, 30), nullptr); // x = left + width: rejected
  EXPECT_EQ(spritetoucher(l, 129, 59), b);
  EXPECT_EQ(spritetoucher(l, 50, 61), nullptr);
  // The height test uses the same inclusive band, 20 to 60.
  EXPECT_TRUE(spritetoucherhauteur(a, 60));
  EXPECT_FALSE(spritetoucherhauteur(a, 19));
  int w = -1, h = -1;
  // For a null sprite the call must leave w + h at 0.
  spritetaillelire(nullptr, &w, &h);
  EXPECT_EQ(w + h, 0);
  float x = -1, y = -1;
  spritepositionlire(b, &x, &y);
  EXPECT_EQ(x, 100.0f);
  EXPECT_EQ(y, 20.0f);
  listeliberer(l);
}

// The cases cover an empty list, a single record, reversed input and duplicates. The result must
// be ascending by y, with a null back link on the first record.
TEST(Lists, EnemySortOrdersByYAndKeepsLinksWhole) {
  const std::vector<std::vector<int>> cas = {
      {}, {7}, {2, 1}, {1, 2}, {5, 4, 3, 2, 1}, {3, 1, 2}, {40, 10, 30, 10, 20, 0}, {9, 9, 9}};
  for (const auto &ys : cas) {
    ennemi *l = ennemistrier(ennemis(ys));
    std::vector<int> attendu = ys;
    std::sort(attendu.begin(), attendu.end());
    EXPECT_EQ(ordre(l), attendu);
    EXPECT_TRUE(l == nullptr || l->precedent == nullptr);
    listeliberer(l);
  }
}

TEST(Lists, SwapHandlesAdjacentAndDistantRecords) {
  ennemi *l = ennemis({1, 2, 3, 4});
  ennemi *r1 = l, *r2 = l->suivant, *r4 = listenieme(l, 4);
  // `ennemisechanger` swaps two records' places in either argument order and returns the possibly
  // new first record.
  l = ennemisechanger(l, r2, r1); // adjacent, given in reverse order, first moves
  EXPECT_EQ(ordre(l), (std::vector<int>{2, 1, 3, 4}));
  l = ennemisechanger(l, r2, r4); // distant, first and last
  EXPECT_EQ(ordre(l), (std::vector<int>{4, 1, 3, 2}));
  listeliberer(l);
}

// `chaineinverser` reverses in place. `chaineelaguer` strips leading and trailing spaces, tabs and
// newlines, keeps inner ones, and maps null to null.
TEST(Strings, ReverseAndTrim) {
  struct Cas {
    const char *entree, *inverse, *elague;
  } cas[] = {{"", "", ""}, {"a", "a", "a"}, {"abc", "cba", "abc"}, {" \tab c\n ", " \nc ba\t ", "ab c"}};
  for (const auto &c : cas) {
    char tampon[32];
    std::strcpy(tampon, c.entree);
    EXPECT_STREQ(chaineinverser(tampon), c.inverse);
    std::strcpy(tampon, c.entree);
    EXPECT_STREQ(chaineelaguer(tampon), c.elague);
  }
  EXPECT_EQ(chaineelaguer(nullptr), nullptr);
}

// The sort leaves a list that is already in order as it is, records of equal
// height included, and otherwise orders it as the selection sort always has
// (its swaps may reorder equal heights: the order the play screen has shown).
TEST(Lists, EnemySortKeepsTheOrderOfEqualHeights) {
  // Reference: selection sort with swaps over (y, label) pairs.
  auto reference = [](std::vector<std::pair<int, int>> v) {
    // For each i this picks the first strictly smallest y after it, and swaps only if that y is
    // smaller than v[i]. For {3,3,1,3} labelled 0 to 3, it gives labels 2,1,0,3. `borne` starts at
    // 99999, so heights of 99999 or more are never picked, and the last two cases check that
    // bound.
    for (size_t i = 0; i < v.size(); ++i) {
      size_t bas = v.size();
      int borne = 99999;
      for (size_t j = i + 1; j < v.size(); ++j)
        if (v[j].first < borne) borne = v[(bas = j)].first;
      if (bas < v.size() && v[bas].first < v[i].first) std::swap(v[i], v[bas]);
    }
    return v;
  };
  std::vector<std::vector<int>> cas = {{5, 5, 5},          {1, 5, 5, 5, 9},    {3, 3, 1, 3},
                                       {5, 2, 5, 2, 1},    {4, 4, 4, 0, 4, 4}, {2, 1, 1, 1},
                                       {99999, 3, 100000, 1, 2}, {7, 99999, 99999, 5}};
  // Long lists with many equal heights, as a big level has.
  unsigned graine = 7;
  for (int n : {50, 500, 2000}) {
    std::vector<int> ys;
    for (int i = 0; i < n; ++i) {
      // This is a linear congruential step that wraps modulo 2^32. Heights come out as multiples
      // of 10 from 0 to 390, so long lists hold many ties.
      graine = graine * 1103515245u + 12345u;
      ys.push_back(static_cast<int>((graine >> 16) % 40) * 10);
    }
    cas.push_back(ys);
  }
  for (const auto &ys : cas) {
    ennemi *l = ennemis(ys);
    std::vector<std::pair<int, int>> v;
    int n = 0;
    for (ennemi *e = l; e != nullptr; e = e->suivant) {
      // `x` carries each record's start position, so equal heights can be told apart after the
      // sort.
      e->x = n; // the label
      v.push_back({e->y, n++});
    }
    l = ennemistrier(l);
    std::vector<std::pair<int, int>> obtenu;
    for (ennemi *e = l; e != nullptr; e = e->suivant) obtenu.push_back({e->y, e->x});
    EXPECT_EQ(obtenu, reference(v)) << ::testing::PrintToString(ys);
    // Every forward link must have its matching back link.
    for (ennemi *e = l; e != nullptr; e = e->suivant)
      if (e->suivant != nullptr) EXPECT_EQ(e->suivant->precedent, e);
    EXPECT_TRUE(l == nullptr || l->precedent == nullptr);
    listeliberer(l);
  }
}
