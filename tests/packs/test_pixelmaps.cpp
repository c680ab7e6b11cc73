// Image packs read in surface mode (no window needed), plain, shuffled and damaged.
#include "effets.h"
#include "imagepng.h"
#include "packformat.h"
#include "pixelmaps.h"
#include "textures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <vector>

using Octets = std::vector<unsigned char>;

namespace {

bool existe(const char *chemin) {
  struct stat st;
  return stat(chemin, &st) == 0;
}

// A PNG (the only image format a pack may hold) whose pixel (x, y) has
// colour c(x, y).
Octets image(int w, int h, uint32_t (*c)(int, int)) {
  // Pixels go in row-major order; the PNG is written to a scratch file, read back as bytes and the
  // scratch file removed.
  std::vector<uint32_t> pixels;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) pixels.push_back(c(x, y));
  outils::pngecrire("fixture.png", w, h, pixels);
  Octets o;
  packformat::fichierlire("fixture.png", o);
  std::remove("fixture.png");
  return o;
}

Octets packoctets(int nombre, int cl, int ch, const Octets &img, long long longueur = -1) {
  // A negative longueur writes the image's real byte count; any other value lets a test declare a
  // false length.
  std::string e = packformat::enteteLPMecrire(nombre, cl, ch, longueur < 0 ? static_cast<long long>(img.size()) : longueur);
  Octets p(e.begin(), e.end());
  p.insert(p.end(), img.begin(), img.end());
  return p;
}

struct Resultat {
  // Fields start at -1 so a value the loader never set shows up; the destructor frees whatever
  // list was loaded.
  int code = -1;
  pixelmap *liste = nullptr;
  int cl = -1, ch = -1, il = -1, ih = -1;
  std::string sortie;
  ~Resultat() { pixelmapsliberer(liste); }
};

void charger(Resultat &r, const Octets &contenu, int32_t cle = -1, bool ecrire = true) {
  if (ecrire) packformat::fichierecrire("essai.lpm", contenu);
  testing::internal::CaptureStdout();
  // Loading must leave neither the restored pack fichier.lpm nor image.png behind, whether it
  // succeeds or fails.
  r.code = pixelmapscharger(1, "essai.lpm", "fichier.lpm", cle, &r.liste, &r.cl, &r.ch, &r.il, &r.ih);
  r.sortie = testing::internal::GetCapturedStdout();
  std::remove("essai.lpm");
  EXPECT_FALSE(existe("fichier.lpm")) << "restored pack left behind";
  EXPECT_FALSE(existe("image.png")) << "image left behind";
}

// 32-pixel squares alternating between two colours.
uint32_t damier(int x, int y) { return ((x / 32 + y / 32) % 2) ? 0xFFFFFF : 0x2040C0; }

} // namespace

TEST(Packs, ExamplePackCutsCellsRowByRow) {
  Resultat r;
  // 256 x 128 in 32-pixel cells gives 8 columns by 4 rows, which is 32 places.
  charger(r, packoctets(26, 32, 32, image(256, 128, damier)));
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(listecompter(r.liste), 26); // 8 x 4 places, 26 asked
  EXPECT_EQ(r.cl, 32);
  EXPECT_EQ(r.ch, 32);
  EXPECT_EQ(r.il, 256);
  EXPECT_EQ(r.ih, 128);
  // listenieme counts from 1: position 9 is cell 8, at column 8 % 8 = 0 and row 8 / 8 = 1, so x 0
  // and y 32; position 26 is cell 25, at column 1 and row 3, so x 32 and y 96.
  pixelmap *huit = listenieme(r.liste, 9); // cell 8 counted from 0
  EXPECT_EQ(huit->x, 0);
  EXPECT_EQ(huit->y, 32);
  EXPECT_EQ(listenieme(r.liste, 26)->x, 32);
  EXPECT_EQ(listenieme(r.liste, 26)->y, 96);
  // Every cell shares the one sheet surface, has no texture in surface mode and has no colour key
  // when -1 is passed.
  for (pixelmap *p = r.liste; p != nullptr; p = p->suivant) {
    EXPECT_EQ(p->surface, r.liste->surface);
    EXPECT_EQ(p->texture, 0u);
    EXPECT_EQ(p->partage, 1u);
    EXPECT_EQ(p->cle, -1);
  }
  EXPECT_EQ(r.sortie, "");
}

TEST(Packs, GridLimitsTheCellCount) {
  // A sheet with a side beyond what the header's cell count could need (cell
  // side x count) is not decoded at all: sizes 0.
  struct Cas {
    int nombre, cl, ch, w, h, cellules, il, ih;
  } cas[] = {{9, 64, 64, 200, 100, 3, 200, 100}, {2, 64, 64, 128, 100, 2, 128, 100},
             {0, 64, 64, 200, 100, 0, 0, 0},     {2, 64, 64, 200, 100, 0, 0, 0},
             {5, 300, 10, 200, 100, 0, 0, 0},    {5, 300, 30, 200, 100, 0, 200, 100}};
  // Worked: 200 / 64 = 3 columns by 100 / 64 = 1 row caps nine cells at 3; a count of 0 rejects
  // any sheet; a width of 200 exceeds 64 x 2 = 128 and a height of 100 exceeds 10 x 5 = 50, so
  // neither sheet is decoded; in the last case 100 fits under 30 x 5 = 150, so the sheet is
  // decoded, but 300-wide cells fit no column.
  for (auto c : cas) {
    Resultat r;
    charger(r, packoctets(c.nombre, c.cl, c.ch, image(c.w, c.h, damier)));
    EXPECT_EQ(listecompter(r.liste), c.cellules) << c.nombre << " cells of " << c.cl;
    EXPECT_EQ(r.il, c.il) << c.nombre << " cells of " << c.cl; // surface mode: the image's own size
    EXPECT_EQ(r.ih, c.ih) << c.nombre << " cells of " << c.cl;
  }
}

TEST(Packs, ShuffledPackReadsLikeItsPlainForm) {
  const Octets clair = packoctets(26, 32, 32, image(256, 128, damier));
  Resultat a, b;
  charger(a, clair);
  charger(b, packformat::melanger(clair));
  EXPECT_EQ(b.code, 0);
  ASSERT_EQ(listecompter(b.liste), listecompter(a.liste));
  for (pixelmap *p = a.liste, *q = b.liste; p != nullptr; p = p->suivant, q = q->suivant) {
    EXPECT_EQ(p->x, q->x);
    EXPECT_EQ(p->y, q->y);
  }
  // Compares the first row of the sheet: 256 pixels of 4 bytes.
  EXPECT_EQ(std::memcmp(a.liste->surface->pixels, b.liste->surface->pixels, 256 * 4), 0);
}

TEST(Packs, KeyZeroTakesTheTopLeftPixel) {
  // Magenta top-left: every magenta pixel becomes transparent, the key is its value.
  Resultat r;
  // A 4 x 2 image in 2 x 2 cells gives two cells; the even columns are magenta and the odd ones
  // opaque.
  charger(r, packoctets(2, 2, 2, image(4, 2, [](int x, int) -> uint32_t { return x % 2 ? 0x336699 : 0xFF00FF; })), 0);
  ASSERT_EQ(listecompter(r.liste), 2);
  SDL_Surface *s = r.liste->surface;
  EXPECT_EQ(s->format->BitsPerPixel, 32);
  EXPECT_NE(r.liste->cle, -1);
  Uint8 cr, cv, cb, ca;
  SDL_GetRGBA(pixellire(s, 0, 0), s->format, &cr, &cv, &cb, &ca);
  EXPECT_EQ(ca, 0);
  SDL_GetRGBA(pixellire(s, 1, 1), s->format, &cr, &cv, &cb, &ca);
  EXPECT_EQ((std::array<int, 4>{cr, cv, cb, ca}), (std::array<int, 4>{0x33, 0x66, 0x99, 255}));

  // Pure black with zero value: recorded as no key, while black is still transparent.
  Resultat n;
  // Same layout, with black in the even columns.
  charger(n, packoctets(2, 2, 2, image(4, 2, [](int x, int) -> uint32_t { return x % 2 ? 0x336699 : 0; })), 0);
  ASSERT_EQ(listecompter(n.liste), 2);
  EXPECT_EQ(n.liste->cle, -1);
  SDL_GetRGBA(pixellire(n.liste->surface, 2, 0), n.liste->surface->format, &cr, &cv, &cb, &ca);
  EXPECT_EQ(ca, 0);
}

TEST(Packs, DamagedPacksGiveEmptyListsNeverACrash) {
  const Octets img = image(64, 64, damier);
  const Octets bon = packoctets(4, 32, 32, img);
  // The log expected when the image inside a pack cannot be decoded.
  const std::string bitmap = "Quillworks :) /  Error : [pixelmapscharger] Erreur lors du chargement du bitmap\n \n"
                             "[pixelmapscharger] Erreur lors du chargement du bitmap (essai.lpm 0 0 0)\n";
  struct Cas {
    const char *nom;
    Octets contenu;
    int code;
    std::string sortie;
  } cas[] = {
      {"empty file", {}, 1, ""},
      {"one byte", {'L'}, 1, ""},
      {"three bytes", {'x', 'y', 'z'}, 1, ""},
      {"magic only", {'L', 'P', 'M'}, 0, ""},
      {"short header", Octets(bon.begin(), bon.begin() + 12), 0, ""},
      {"garbled header", [&] { Octets o = bon; for (int i = 3; i < 27; ++i) o[i] = '#'; return o; }(), 0, ""},
      {"cell width 0", packoctets(4, 0, 32, img), 0, ""},
      {"length 0", packoctets(4, 32, 32, img, 0), 0, ""},
      {"length beyond the file", packoctets(4, 32, 32, img, 999999999999999LL), 0, ""},
      {"truncated image", Octets(bon.begin(), bon.begin() + 80), 0, bitmap}, // inside its IDAT
      {"not an image", packoctets(4, 32, 32, Octets(500, 'z')), 0, bitmap},
      {"shuffled, not a pack", packformat::melanger(Octets(400, 'q')), 1, ""},
  };
  // Among these cases, code 1 comes only from content that does not start with the magic,
  // including a shuffled non-pack; content that does start with it, however damaged, gives 0 with
  // an empty list.
  for (auto &c : cas) {
    Resultat r;
    charger(r, c.contenu);
    EXPECT_EQ(r.code, c.code) << c.nom;
    // A 64 x 64 sheet in 32-pixel cells holds all 4 cells even when the declared length
    // overshoots.
    if (std::string(c.nom) == "length beyond the file") {
      EXPECT_EQ(listecompter(r.liste), 4) << "the image is whole: only the declared length lies";
      continue;
    }
    EXPECT_EQ(r.liste, nullptr) << c.nom;
    EXPECT_EQ(r.sortie, c.sortie) << c.nom;
  }
  Resultat absent;
  // The file is removed and charger is told not to write it, so the loader sees a missing pack and
  // returns 2.
  std::remove("essai.lpm");
  charger(absent, {}, -1, false);
  EXPECT_EQ(absent.code, 2);
  EXPECT_EQ(absent.sortie, "");
}

TEST(Packs, PackToolOutputLoadsPlainAndShuffled) {
  // Needs VERBOLIX_BINARY_DIR set and ImageMagick's convert on the path.
  const std::string outil = std::string(std::getenv("VERBOLIX_BINARY_DIR")) + "/tools/packtool";
  // A 96 x 64 PNG: six 32 x 32 cells.
  ASSERT_EQ(std::system("convert -size 96x64 xc:'#3060c0' -fill '#ff00ff' -draw 'rectangle 0,0 3,3' "
                        "PNG24:outil.png"),
            0);
  // The arguments after the image are cell width, cell height and cell count; --shuffle writes the
  // shuffled form.
  ASSERT_EQ(std::system((outil + " lpm clair.lpm outil.png 32 32 5").c_str()), 0);
  ASSERT_EQ(std::system((outil + " lpm melange.lpm outil.png 32 32 5 --shuffle").c_str()), 0);
  // 96 x 64 in 32-pixel cells is 3 by 2, so 7 cells are refused, as is a zero cell width below.
  EXPECT_NE(std::system((outil + " lpm trop.lpm outil.png 32 32 7 2>/dev/null").c_str()), 0) << "7 cells in a 6-cell grid";
  EXPECT_NE(std::system((outil + " lpm zero.lpm outil.png 0 32 2>/dev/null").c_str()), 0);
  for (const char *nom : {"clair.lpm", "melange.lpm"}) {
    Octets contenu;
    ASSERT_TRUE(packformat::fichierlire(nom, contenu));
    // Only the plain pack starts with the magic.
    EXPECT_EQ(std::string(contenu.begin(), contenu.begin() + 3) == "LPM", std::string(nom) == "clair.lpm");
    Resultat r;
    charger(r, contenu, 0);
    EXPECT_EQ(r.code, 0) << nom;
    EXPECT_EQ(listecompter(r.liste), 5) << nom;
    EXPECT_EQ(r.il, 96);
    // Position 4 is cell 3: with 3 columns that is column 0 of row 1, so x 0 and y 32.
    EXPECT_EQ(listenieme(r.liste, 4)->x, 0);
    EXPECT_EQ(listenieme(r.liste, 4)->y, 32);
    std::remove(nom);
  }
  std::remove("outil.png");
}
