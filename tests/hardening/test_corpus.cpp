// Every file of the kept fuzz corpus (fuzz/corpus/<entry>/) through the entry
// point of its parser, the same code the fuzzers run: the inputs that once
// crashed, hung or asked for huge allocations must load (or be refused)
// quietly. No fuzzing here, so it stays fast.
#include "entrees.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path corpus() { return fs::path(std::getenv("VERBOLIX_SOURCE_DIR")) / "fuzz" / "corpus"; }

std::vector<unsigned char> octets(const fs::path &p) {
  std::ifstream f(p, std::ios::binary);
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(f), {});
}

} // namespace

TEST(CorpusFuzz, EveryEntryHasItsFolderAndEveryFolderItsEntry) {
  for (int i = 0; i < CIBLESFUZZNOMBRE; ++i)
    EXPECT_TRUE(fs::is_directory(corpus() / CIBLESFUZZ[i].nom)) << CIBLESFUZZ[i].nom;
  for (const auto &d : fs::directory_iterator(corpus()))
    if (d.is_directory()) EXPECT_NE(ciblefuzztrouver(d.path().filename().c_str()), nullptr) << d.path();
}

TEST(CorpusFuzz, EveryKeptInputGoesThroughItsParser) {
  int fichiers = 0;
  for (int i = 0; i < CIBLESFUZZNOMBRE; ++i) {
    const fs::path d = corpus() / CIBLESFUZZ[i].nom;
    if (!fs::is_directory(d)) continue;
    std::vector<fs::path> entrees;
    for (const auto &f : fs::directory_iterator(d))
      if (f.is_regular_file()) entrees.push_back(f.path());
    std::sort(entrees.begin(), entrees.end());
    for (const fs::path &f : entrees) {
      SCOPED_TRACE(f.string());
      const std::vector<unsigned char> o = octets(f);
      CIBLESFUZZ[i].entree(o.data(), o.size());
      ++fichiers;
    }
  }
  std::printf("%d corpus inputs through %d parsers\n", fichiers, CIBLESFUZZNOMBRE);
  EXPECT_GT(fichiers, CIBLESFUZZNOMBRE);
}
