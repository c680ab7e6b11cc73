// Both fonts carry every letter the eleven languages use: each character of
// every message and page source (and the character labels and the theme
// file) is asked of the font itself.
#include "polices.h"
#include "utf8.h"

#include <SDL/SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

std::set<char32_t> caracteresdessources() {
  namespace fs = std::filesystem;
  const fs::path textes = fs::path(std::getenv("VERBOLIX_SOURCE_DIR")) / "assets" / "texts";
  std::set<char32_t> tous;
  for (const auto &e : fs::recursive_directory_iterator(textes)) {
    if (!e.is_regular_file()) continue;
    const std::string ext = e.path().extension().string();
    if (ext != ".txt" && ext != ".theme") continue;
    std::ifstream f(e.path(), std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    for (char32_t c : utf8points(s.str()))
      if (c >= 32) tous.insert(c);
  }
  return tous;
}

} // namespace

TEST(Lettres, BothFontsHaveEveryCharacterOfTheTexts) {
  ASSERT_EQ(TTF_Init(), 0);
  const std::set<char32_t> caracteres = caracteresdessources();
  // The sources hold every language: Cyrillic, Polish and Hungarian letters
  // among them.
  for (char32_t c : {U'Ж', U'ł', U'ő', U'ű', U'ą', U'ñ', U'å', U'ã', U'ß'}) EXPECT_EQ(caracteres.count(c), 1u);
  for (const char *fichier : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
    const std::string chemin = std::string(std::getenv("VERBOLIX_DATA_DIR")) + "/polices/" + fichier;
    TTF_Font *f = TTF_OpenFont(chemin.c_str(), 18);
    ASSERT_NE(f, nullptr) << chemin;
    std::string manquants;
    for (char32_t c : caracteres)
      if (c > 0xFFFF || !TTF_GlyphIsProvided(f, static_cast<Uint16>(c))) manquants += " U+" + std::to_string(c);
    EXPECT_EQ(manquants, "") << fichier;
    TTF_CloseFont(f);
  }
  TTF_Quit();
}
