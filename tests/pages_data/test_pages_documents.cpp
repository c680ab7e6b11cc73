// The manual and the about pages of every language drawn by the game's page
// renderer with the readers' fonts (Bold 39, Bold 30, Sans 23, Sans 18) and
// text width (the 640-pixel display less the button column: margin 32):
// - every picture a document names loads as plain RGB and fits beside text;
// - the whole document laid out in one tall frame, with each picture
//   replaced by a stand-in of its size and a colour of its own: every
//   stand-in stays whole (no text, no other picture over it), has text
//   beside it, and no ink lies right of the text edge;
// - the document paged through frame by frame as the manual reader does,
//   over the readers' background and buttons: every frame shows something,
//   nothing crosses the text edge, and the end is reached.
// Pictures of the frames go to <build>/pages-documents/ for looking at.
#include "imagepng.h"
#include "pages.h"
#include "pixelmaps.h"
#include "polices.h"
#include "textures.h"

#include <SDL/SDL_image.h>
#include <SDL/SDL_ttf.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int LARGEUR = 640, HAUTEUR = 480;
constexpr int MARGE = 32;                    // the readers' button column (interface cell width)
constexpr int BORD = LARGEUR - (MARGE + 18); // right edge of the text
constexpr int GAUCHE = 8;                    // left edge of the text and of left pictures
constexpr int HAUT = 48;                     // the readers draw this far down their work surface
constexpr int TRAVAIL = 1024;                // their work surface: (480 + 96) rounded up
constexpr int TOUTHAUT = 20000;              // the tall frame holding a whole document
constexpr int LANGUES = 11;
const char *const SORTES[] = {"manual", "apropos"};
// Languages whose every frame is kept as a picture; the others keep two.
const int TOUTESIMAGES[] = {0, 1, 3, 6};

std::string donnees() { return std::getenv("VERBOLIX_DATA_DIR"); }
std::string dossier() { return std::string(std::getenv("VERBOLIX_BINARY_DIR")) + "/pages-documents"; }

std::string fichierentier(const std::string &chemin) {
  std::ifstream f(chemin, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// A picture named by a document: its tag's kind, its path and where the path
// stands in the file (so a copy can point elsewhere).
struct Image {
  bool gauche;
  std::string chemin;
  size_t debut;
};

// The pictures of a page file, read as the renderer reads tags: after the
// line's leading blanks, "<", the tag up to ">", the path between quotes.
std::vector<Image> images(const std::string &texte) {
  std::vector<Image> r;
  size_t ligne = 0;
  while (ligne < texte.size()) {
    size_t fin = texte.find('\n', ligne);
    if (fin == std::string::npos) fin = texte.size();
    size_t p = ligne;
    while (p < fin && static_cast<unsigned char>(texte[p]) <= 32) ++p;
    for (const char *prefixe : {"<IMG ALIGN=LEFT SRC=\"", "<IMG ALIGN=CENTER SRC=\"", "<IMG SRC=\""}) {
      const std::string pre(prefixe);
      if (texte.compare(p, pre.size(), pre) != 0) continue;
      const size_t debut = p + pre.size();
      const size_t guillemet = texte.find('"', debut);
      if (guillemet != std::string::npos && guillemet < fin)
        r.push_back({pre == "<IMG ALIGN=LEFT SRC=\"", texte.substr(debut, guillemet - debut), debut});
      break;
    }
    ligne = fin + 1;
  }
  return r;
}

SDL_Surface *surface(int l, int h) { return SDL_CreateRGBSurface(0, l, h, 32, 0xFF0000, 0xFF00, 0xFF, 0); }

// Pixel (x, y) of a surface made by surface(), as 0xRRGGBB.
uint32_t lire(const SDL_Surface *s, int x, int y) {
  return static_cast<const uint32_t *>(s->pixels)[static_cast<size_t>(y) * (s->pitch / 4) + x] & 0xFFFFFF;
}

struct Documents : ::testing::Test {
  static police *polices[4];
  static SDL_Surface *fonds[2]; // the two readers' backgrounds with their buttons
  static std::string ici;

  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    // Pictures are converted to the display's format when loaded.
    ASSERT_NE(SDL_SetVideoMode(LARGEUR, HAUTEUR, 32, SDL_SWSURFACE), nullptr) << SDL_GetError();
    ASSERT_EQ(TTF_Init(), 0);
    mkdir(dossier().c_str(), 0755);
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    ici = cwd;
    // The game runs in its data directory: page files name pictures from there.
    ASSERT_EQ(chdir(donnees().c_str()), 0) << donnees();
    // Font table rows of the readers: first, second and third heading, body.
    const int rangs[4] = {12, 10, 9, 8};
    for (int i = 0; i < 4; ++i) {
      polices[i] = OpenDiskFont(&tablepolices[rangs[i]]);
      ASSERT_NE(polices[i], nullptr) << tablepolices[rangs[i]].fichier;
    }
    for (int i = 0; i < 2; ++i) {
      fonds[i] = surface(LARGEUR, HAUTEUR);
      composer(fonds[i], i == 0);
    }
  }
  static void TearDownTestSuite() {
    for (police *p : polices) policefermer(p);
    for (SDL_Surface *f : fonds) SDL_FreeSurface(f);
    if (!ici.empty()) (void)chdir(ici.c_str());
    TTF_Quit();
    SDL_Quit();
  }

  // A reader's picture without its text: the menu background (the cell
  // after the start picture), the back button, the scroll buttons (the
  // manual's four, the about pages' two) and the track between them, in
  // screen coordinates.
  static void composer(SDL_Surface *fond, bool manuel) {
    const std::string tmp = dossier() + "/fichier.lpm";
    pixelmap *ecrans = nullptr, *interface = nullptr;
    int l, h, sl, sh, cw = 0, ch = 0;
    pixelmapscharger(1, "blocs/vblx_640x480.lpm", tmp.c_str(), -1, &ecrans, &l, &h, &sl, &sh);
    ASSERT_TRUE(ecrans != nullptr && ecrans->suivant != nullptr);
    bitmapcopier(ecrans->suivant->surface, static_cast<int16_t>(ecrans->suivant->x),
                 static_cast<int16_t>(ecrans->suivant->y), fond, 0, 0, LARGEUR, HAUTEUR);
    pixelmapscharger(1, "blocs/vblx_interface.lpm", tmp.c_str(), 0, &interface, &cw, &ch, &sl, &sh);
    ASSERT_NE(interface, nullptr);
    ASSERT_EQ(cw, MARGE);
    auto poser = [&](int n, int y) {
      pixelmap *c = interface;
      for (int i = 1; i < n && c != nullptr; ++i) c = c->suivant;
      if (c != nullptr)
        bitmapcopier(c->surface, static_cast<int16_t>(c->x), static_cast<int16_t>(c->y), fond,
                     static_cast<int16_t>(LARGEUR - cw), static_cast<int16_t>(y), static_cast<int16_t>(cw),
                     static_cast<int16_t>(ch));
    };
    const int m = HAUTEUR - (manuel ? 4 : 2) * ch + 1;
    poser(3, 0);
    const int boutons[2][4] = {{7, 1, 2, 8}, {1, 2, 0, 0}};
    for (int i = 0; i < 4 && boutons[manuel ? 0 : 1][i] != 0; ++i) poser(boutons[manuel ? 0 : 1][i], m + i * ch);
    poser(20, ch);
    for (int y = 2 * ch; y + ch < m - ch; y += ch) poser(21, y);
    poser(22, m - ch - 1);
    pixelmapsliberer(interface);
    pixelmapsliberer(ecrans);
    std::remove(tmp.c_str());
  }

  static std::string chemin(const char *sorte, int langue) {
    return "texte/vblx_" + std::string(sorte) + std::to_string(langue) + ".html";
  }
};
police *Documents::polices[4];
SDL_Surface *Documents::fonds[2];
std::string Documents::ici;

TEST_F(Documents, PicturesLoadAsPlainRgbAndLeaveRoomForText) {
  for (int langue = 0; langue < LANGUES; ++langue)
    for (const char *sorte : SORTES) {
      const std::string doc = chemin(sorte, langue);
      const std::vector<Image> liste = images(fichierentier(doc));
      if (std::string(sorte) == "manual") {
        EXPECT_GE(liste.size(), 20u) << doc;
      }
      for (const Image &i : liste) {
        SCOPED_TRACE(doc + ": " + i.chemin);
        SDL_Surface *s = IMG_Load(i.chemin.c_str());
        ASSERT_NE(s, nullptr) << IMG_GetError();
        // 24-bit RGB: a paletted or alpha picture would not copy as it is.
        EXPECT_EQ(s->format->BitsPerPixel, 24);
        EXPECT_EQ(s->format->Amask, 0u);
        EXPECT_LE(s->w, BORD - GAUCHE);
        // Beside a left picture the text keeps at least half the width.
        if (i.gauche) {
          EXPECT_LE(2 * GAUCHE + s->w, GAUCHE + (BORD - GAUCHE) / 2);
        }
        SDL_FreeSurface(s);
        int l = 0, h = 0;
        SDL_Surface *c = imagecharger(i.chemin.c_str(), &l, &h);
        EXPECT_NE(c, nullptr);
        if (c != nullptr) SDL_FreeSurface(c);
      }
    }
}

// One colour per stand-in, never a grey: the text is drawn white on black,
// so all its pixels are greys.
uint32_t teinte(size_t k) {
  return 0xE00000u | static_cast<uint32_t>(16 + (k * 7) % 224) << 8 | static_cast<uint32_t>(40 + (k * 13) % 200);
}

bool encre(uint32_t p) { return p != 0; }

TEST_F(Documents, WholeDocumentKeepsPicturesWholeAndTextInsideItsEdge) {
  SDL_Surface *grand = surface(LARGEUR, TOUTHAUT);
  ASSERT_NE(grand, nullptr);
  for (int langue = 0; langue < LANGUES; ++langue)
    for (const char *sorte : SORTES) {
      const std::string doc = chemin(sorte, langue);
      SCOPED_TRACE(doc);
      std::string texte = fichierentier(doc);
      ASSERT_FALSE(texte.empty());
      // Every picture becomes a plain rectangle of its own colour and size.
      std::vector<Image> liste = images(texte);
      std::vector<SDL_Rect> tailles;
      for (size_t k = liste.size(); k-- > 0;) {
        SDL_Surface *vrai = IMG_Load(liste[k].chemin.c_str());
        ASSERT_NE(vrai, nullptr) << liste[k].chemin;
        SDL_Surface *s = surface(vrai->w, vrai->h);
        SDL_FillRect(s, nullptr, teinte(k));
        const std::string remplacant = dossier() + "/remplacant" + std::to_string(k) + ".bmp";
        SDL_SaveBMP(s, remplacant.c_str());
        SDL_FreeSurface(s);
        SDL_FreeSurface(vrai);
        texte.replace(liste[k].debut, liste[k].chemin.size(), remplacant);
      }
      const std::string copie = dossier() + "/document.html";
      std::ofstream(copie, std::ios::binary) << texte;

      SDL_FillRect(grand, nullptr, 0);
      FILE *f = std::fopen(copie.c_str(), "r");
      ASSERT_NE(f, nullptr);
      std::vector<char> tampon(HTMLLIGNE);
      htmlinfo *premier = htmlinfocreer(0, 0, 0, 0, GAUCHE, MARGE + 18, HTMLTITRE1, nullptr);
      htmlinfo *dernier = premier;
      const int fin = htmlpage(grand, grand, grand, f, tampon.data(), &dernier, premier, polices[0], polices[1],
                               polices[2], polices[3], 0, 1, MARGE, 0, 0);
      std::fclose(f);
      htmlinfosliberer(premier);
      EXPECT_EQ(fin, 1) << "longer than the tall frame";
      auto px = [&](int x, int y) { return lire(grand, x, y); };

      // One pass: the lowest ink, ink outside the text columns, and each
      // stand-in's pixel count and bounds.
      struct Trace {
        long n = 0;
        int x0 = LARGEUR, y0 = TOUTHAUT, x1 = -1, y1 = -1;
      };
      std::map<uint32_t, size_t> numero;
      for (size_t k = 0; k < liste.size(); ++k) numero[teinte(k)] = k;
      std::vector<Trace> traces(liste.size());
      int bas = 0, dehors = -1;
      for (int y = 0; y < TOUTHAUT; ++y)
        for (int x = 0; x < LARGEUR; ++x) {
          const uint32_t c = px(x, y);
          if (!encre(c)) continue;
          bas = y;
          if ((x < GAUCHE || x >= BORD) && dehors < 0) dehors = y;
          const auto i = numero.find(c);
          if (i == numero.end()) continue;
          Trace &t = traces[i->second];
          ++t.n;
          t.x0 = std::min(t.x0, x), t.x1 = std::max(t.x1, x), t.y0 = std::min(t.y0, y), t.y1 = std::max(t.y1, y);
        }
      EXPECT_LT(dehors, 0) << "ink outside the text columns at document row " << dehors;
      EXPECT_GT(bas, 200) << "the document is (nearly) empty";
      EXPECT_LT(bas, TOUTHAUT - HAUTEUR);

      // Each stand-in: all its pixels, as one rectangle of its size, with
      // text beside it when it is a left picture.
      for (size_t k = 0; k < liste.size(); ++k) {
        SCOPED_TRACE("picture " + liste[k].chemin);
        const Trace &t = traces[k];
        SDL_Surface *vrai = IMG_Load(liste[k].chemin.c_str());
        ASSERT_NE(vrai, nullptr);
        const int l = vrai->w, h = vrai->h;
        SDL_FreeSurface(vrai);
        ASSERT_GT(t.n, 0) << "not drawn";
        EXPECT_EQ(t.x1 - t.x0 + 1, l);
        EXPECT_EQ(t.y1 - t.y0 + 1, h);
        EXPECT_EQ(t.n, static_cast<long>(l) * h) << "covered by text or by another picture at document row " << t.y0;
        if (liste[k].gauche) {
          EXPECT_EQ(t.x0, GAUCHE);
          bool aside = false;
          for (int y = t.y0; y <= t.y1 && !aside; ++y)
            for (int x = t.x1 + 1; x < BORD && !aside; ++x) aside = encre(px(x, y)) && !numero.count(px(x, y));
          EXPECT_TRUE(aside) << "no text beside the picture at document row " << t.y0;
        }
      }
      for (size_t k = 0; k < liste.size(); ++k)
        std::remove((dossier() + "/remplacant" + std::to_string(k) + ".bmp").c_str());
      std::remove(copie.c_str());
    }
  SDL_FreeSurface(grand);
}

TEST_F(Documents, PagedThroughFrameByFrame) {
  SDL_Surface *cadre = surface(LARGEUR, HAUTEUR);
  SDL_Surface *travail = surface(LARGEUR, TRAVAIL);
  for (int langue = 0; langue < LANGUES; ++langue)
    for (const char *sorte : SORTES) {
      SDL_Surface *fond = fonds[sorte == SORTES[0] ? 0 : 1];
      const std::vector<uint32_t> vide = outils::pixels(fond);
      const std::string doc = chemin(sorte, langue);
      SCOPED_TRACE(doc);
      char *tampon = nullptr;
      htmlinfo *premier = nullptr;
      FILE *f = htmlouvrir(doc.c_str(), &tampon, &premier, MARGE);
      ASSERT_NE(f, nullptr);
      htmlinfo *dernier = premier, *vue = premier;
      int fin = htmlpage(cadre, travail, fond, f, tampon, &dernier, vue, polices[0], polices[1], polices[2], polices[3],
                         0, 1, MARGE, 0, HAUT);
      const bool toutes = std::find(std::begin(TOUTESIMAGES), std::end(TOUTESIMAGES), langue) != std::end(TOUTESIMAGES);
      int image = 0;
      for (;; ++image) {
        ASSERT_LT(image, 60) << "the end is never reached";
        // What the player sees: the work surface from row 48 on.
        std::vector<uint32_t> ecran(static_cast<size_t>(LARGEUR) * HAUTEUR);
        for (int y = 0; y < HAUTEUR; ++y)
          for (int x = 0; x < LARGEUR; ++x) ecran[static_cast<size_t>(y) * LARGEUR + x] = lire(travail, x, HAUT + y);
        int encres = 0, dehors = -1;
        for (int y = 0; y < HAUTEUR; ++y)
          for (int x = 0; x < LARGEUR; ++x)
            if (ecran[static_cast<size_t>(y) * LARGEUR + x] != vide[static_cast<size_t>(y) * LARGEUR + x]) {
              ++encres;
              if (x >= BORD && dehors < 0) dehors = y;
            }
        EXPECT_GT(encres, 500) << "frame " << image << " is empty";
        EXPECT_LT(dehors, 0) << "frame " << image << ": ink right of the text edge at row " << dehors;
        if (toutes || image < 2)
          outils::pngecrire(dossier() + "/" + sorte + std::to_string(langue) + "_" + std::to_string(image) + ".png",
                            LARGEUR, HAUTEUR, ecran);
        if (fin != 0) break;
        htmlpagesuivante(cadre, travail, fond, f, tampon, &dernier, &vue, polices[0], polices[1], polices[2],
                         polices[3], MARGE, &fin);
      }
      // For the readers' scroll bar: the position at the end of the document.
      std::printf("%s: %d frames, end position %d\n", doc.c_str(), image + 1, TRAVAIL + vue->y);
      std::fclose(f);
      std::free(tampon);
      htmlinfosliberer(premier);
    }
  SDL_FreeSurface(travail);
  SDL_FreeSurface(cadre);
}

} // namespace
