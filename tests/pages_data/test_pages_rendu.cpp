// The shipped page files drawn by the game's own page renderer, with the
// level introduction's frame and fonts: every section of every language must
// end inside the frame and leave the bottom line of the screen free.
// Set VERBOLIX_PAGES_SHOTS to a folder to keep a picture of every section.
#include "pages.h"
#include "polices.h"

#include <SDL/SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int LARGEUR = 640, HAUTEUR = 480;
constexpr int HAUT = 100;  // the level introduction draws its page from here
constexpr int PLACE = 340; // room down to the screen's bottom line

std::string donnees() { return std::getenv("VERBOLIX_DATA_DIR"); }

std::string trim(const std::string &s) {
  size_t a = 0, b = s.size();
  while (a < b && static_cast<unsigned char>(s[a]) <= 32) ++a;
  while (b > a && static_cast<unsigned char>(s[b - 1]) <= 32) --b;
  std::string r = s.substr(a, b - a);
  for (char &c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return r;
}

// The lines between the two marker lines, as the game's extractors copy them.
std::string section(const std::string &chemin, const std::string &marqueur) {
  std::ifstream f(chemin, std::ios::binary);
  std::string ligne, texte;
  bool dedans = false;
  while (std::getline(f, ligne)) {
    if (trim(ligne) == marqueur) {
      if (dedans) break;
      dedans = true;
      continue;
    }
    if (dedans) texte += ligne + "\n";
  }
  return texte;
}

std::string fichierentier(const std::string &chemin) {
  std::ifstream f(chemin, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

struct PagesLivrees : ::testing::Test {
  static police *polices[4];
  static std::string tmp;

  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ASSERT_EQ(TTF_Init(), 0);
    // Rows of the font table the level introduction uses: headings 1-3, body.
    const int rangs[4] = {13, 9, 2, 3};
    static std::string chemins[4];
    for (int i = 0; i < 4; ++i) {
      chemins[i] = donnees() + "/" + tablepolices[rangs[i]].fichier;
      descriptionpolice d{chemins[i].c_str(), tablepolices[rangs[i]].taille};
      polices[i] = OpenDiskFont(&d);
      ASSERT_NE(polices[i], nullptr) << chemins[i];
    }
    tmp = "pages_rendu_" + std::to_string(getpid()) + ".html";
  }
  static void TearDownTestSuite() {
    for (police *p : polices) policefermer(p);
    std::remove(tmp.c_str());
    TTF_Quit();
    SDL_Quit();
  }

  // Draws a page text; gives the renderer's result and the lowest inked row.
  static std::pair<int, int> dessiner(const std::string &texte, const std::string &photo) {
    std::ofstream(tmp, std::ios::binary) << texte;
    SDL_Surface *s = SDL_CreateRGBSurface(0, LARGEUR, HAUTEUR, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    SDL_FillRect(s, nullptr, 0);
    FILE *f = std::fopen(tmp.c_str(), "r");
    std::vector<char> tampon(HTMLLIGNE);
    htmlinfo *premier = htmlinfocreer(0, 0, 0, 0, 8, 18, 0, nullptr);
    htmlinfo *dernier = premier;
    const int r = htmlpage(s, s, s, f, tampon.data(), &dernier, premier, polices[0], polices[1], polices[2], polices[3],
                           0, 1, 0, 0, HAUT);
    std::fclose(f);
    htmlinfosliberer(premier);
    int bas = -1;
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x)
        if (*reinterpret_cast<uint32_t *>(static_cast<uint8_t *>(s->pixels) + y * s->pitch + x * 4) & 0x808080) bas = y;
    if (!photo.empty()) SDL_SaveBMP(s, photo.c_str());
    SDL_FreeSurface(s);
    return {r, bas};
  }

  static void verifier(const std::string &page, const std::string &texte, const std::string &nom) {
    const char *dossier = std::getenv("VERBOLIX_PAGES_SHOTS");
    const auto [fin, bas] = dessiner(texte, dossier ? std::string(dossier) + "/" + nom + ".bmp" : "");
    SCOPED_TRACE(page);
    EXPECT_EQ(fin, 1) << "the page does not end inside the frame";
    EXPECT_GT(bas, HAUT) << "nothing drawn";
    EXPECT_LE(bas, HAUT + PLACE);
  }
};
police *PagesLivrees::polices[4];
std::string PagesLivrees::tmp;

TEST_F(PagesLivrees, SectionsEndAboveTheBottomLine) {
  for (int langue = 0; langue <= 10; ++langue) {
    for (const char *sorte : {"introniveau", "perso"}) {
      const std::string chemin = donnees() + "/texte/vblx_" + sorte + std::to_string(langue) + ".html";
      const std::string marqueur = std::string(sorte[0] == 'i' ? "@niv" : "@per");
      for (int n = 1; n <= 8; ++n) {
        const std::string texte = section(chemin, marqueur + std::to_string(n));
        ASSERT_FALSE(texte.empty()) << chemin << " " << marqueur << n;
        verifier(chemin + " " + marqueur + std::to_string(n), texte,
                 std::string(sorte) + std::to_string(langue) + "_" + std::to_string(n));
      }
    }
    const std::string attrib = donnees() + "/texte/vblx_attrib" + std::to_string(langue) + ".html";
    const std::string texte = fichierentier(attrib);
    ASSERT_FALSE(texte.empty()) << attrib;
    verifier(attrib, texte, "attrib" + std::to_string(langue));
  }
}

} // namespace
