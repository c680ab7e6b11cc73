// The page renderer: mark-up laid out into surfaces (SDL's dummy video
// driver, real fonts), position records and the four scrolling steps.
#include "pages.h"
#include "textures.h"

#include <SDL/SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int TOP = 48; // frame top used by the scrolling steps

std::string policesdossier() {
  std::string d = std::string(std::getenv("VERBOLIX_DATA_DIR")) + "/polices";
  struct stat st;
  if (stat((d + "/DejaVuSans.ttf").c_str(), &st) == 0) return d;
  return "/usr/share/fonts/truetype/dejavu";
}

struct Pages : ::testing::Test {
  static police *t1, *t2, *t3, *corps;
  static std::string dossier;
  static std::string chemins[4];

  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ASSERT_NE(SDL_SetVideoMode(640, 480, 32, SDL_SWSURFACE), nullptr);
    ASSERT_EQ(TTF_Init(), 0);
    const std::string p = policesdossier();
    chemins[0] = p + "/DejaVuSans-Bold.ttf";
    chemins[1] = p + "/DejaVuSans-Bold.ttf";
    chemins[2] = p + "/DejaVuSans.ttf";
    chemins[3] = p + "/DejaVuSans.ttf";
    const int tailles[4] = {30, 23, 20, 15};
    police **polices[4] = {&t1, &t2, &t3, &corps};
    for (int i = 0; i < 4; ++i) {
      descriptionpolice d{chemins[i].c_str(), tailles[i]};
      *polices[i] = OpenDiskFont(&d);
      ASSERT_NE(*polices[i], nullptr);
    }
    // One folder per test program: the tests run in parallel in one folder.
    dossier = "pages_essais_" + std::to_string(getpid());
    mkdir(dossier.c_str(), 0755);
    // Test pictures: a 60 x 100 red block and a 120 x 40 green one.
    image("rouge.bmp", 60, 100, 0xFF0000);
    image("vert.bmp", 120, 40, 0x00FF00);
    image("bleu.bmp", 120, 40, 0x0000FF);
  }
  static void TearDownTestSuite() {
    for (police *p : {t1, t2, t3, corps}) policefermer(p);
    std::filesystem::remove_all(dossier);
    TTF_Quit();
    SDL_Quit();
  }
  static void image(const char *nom, int l, int h, uint32_t couleur) {
    SDL_Surface *s = SDL_CreateRGBSurface(0, l, h, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    SDL_FillRect(s, nullptr, couleur);
    SDL_SaveBMP(s, (dossier + "/" + nom).c_str());
    SDL_FreeSurface(s);
  }
  static std::string fichier(const std::string &nom, const std::string &contenu) {
    const std::string c = dossier + "/" + nom;
    std::ofstream(c, std::ios::binary) << contenu;
    return c;
  }
  static std::string img(const char *sorte, const char *nom) {
    return std::string("<IMG ") + sorte + "SRC=\"" + dossier + "/" + nom + "\">";
  }
  static SDL_Surface *surface(int l, int h, uint32_t couleur = 0x000020) {
    SDL_Surface *s = SDL_CreateRGBSurface(0, l, h, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    SDL_FillRect(s, nullptr, couleur);
    return s;
  }
  static std::vector<uint32_t> pixels(SDL_Surface *s) {
    std::vector<uint32_t> v(static_cast<size_t>(s->w) * s->h);
    for (int y = 0; y < s->h; ++y)
      std::memcpy(&v[static_cast<size_t>(y) * s->w], static_cast<uint8_t *>(s->pixels) + y * s->pitch, s->w * 4u);
    return v;
  }
  static uint32_t pixel(SDL_Surface *s, int x, int y) {
    return *reinterpret_cast<uint32_t *>(static_cast<uint8_t *>(s->pixels) + y * s->pitch + x * 4) & 0xFFFFFF;
  }
  // Text ink: a light grey or white pixel.
  static bool encre(uint32_t p) { return ((p >> 16) & 0xFF) > 100 && ((p >> 8) & 0xFF) > 100 && (p & 0xFF) > 100; }
  // Leftmost and rightmost ink column in rows [y0, y1); -1 when none.
  static std::pair<int, int> encrebornes(SDL_Surface *s, int y0, int y1) {
    int g = -1, d = -1;
    for (int y = std::max(0, y0); y < std::min(y1, s->h); ++y)
      for (int x = 0; x < s->w; ++x)
        if (encre(pixel(s, x, y))) {
          if (g < 0 || x < g) g = x;
          d = std::max(d, x);
        }
    return {g, d};
  }
  static int hauteur(police *p) {
    int32_t e[2];
    TextExtent(nullptr, "Hg", p, e);
    return e[1];
  }
  static int largeur(police *p, const std::string &t) {
    int32_t e[2];
    TextExtent(nullptr, t.c_str(), p, e);
    return e[0];
  }
  static void ecrire(SDL_Surface *s, police *p, const std::string &t, int x, int y) {
    p->couleur = 0xFFFFFF;
    p->x = static_cast<int16_t>(x);
    p->y = static_cast<int16_t>(y);
    Text(s, t.c_str(), p);
  }

  // One open page with its position list, drawn into a frame of l x h.
  struct Page {
    SDL_Surface *cadre, *dest, *fond;
    FILE *f = nullptr;
    char *tampon = nullptr;
    htmlinfo *premier = nullptr, *dernier = nullptr, *vue = nullptr;
    int fin = 0;
    Page(const std::string &chemin, int l, int h, int marge = 0) {
      cadre = surface(l, h);
      dest = surface(l, h + 2 * TOP);
      fond = surface(l, h, 0x203040);
      f = htmlouvrir(chemin.c_str(), &tampon, &dernier, marge);
      premier = vue = dernier;
    }
    ~Page() {
      if (f != nullptr) std::fclose(f);
      std::free(tampon);
      htmlinfosliberer(premier);
      for (SDL_Surface *s : {cadre, dest, fond}) SDL_FreeSurface(s);
    }
    int dessiner(htmlinfo *depart, int rejouer = 0, int dessin = 1) {
      return htmlpage(cadre, dest, fond, f, tampon, &dernier, depart, t1, t2, t3, corps, rejouer, dessin, 0, 0, TOP);
    }
    using Pas = int (*)(SDL_Surface *, SDL_Surface *, SDL_Surface *, FILE *, char *, htmlinfo **, htmlinfo **, police *,
                        police *, police *, police *, int, int *);
    int pas(Pas p) { return p(cadre, dest, fond, f, tampon, &dernier, &vue, t1, t2, t3, corps, 0, &fin); }
    // What the frame shows (rows below it keep what longer lines left there).
    std::vector<uint32_t> vu() const {
      auto v = pixels(dest);
      return std::vector<uint32_t>(v.begin() + static_cast<long>(TOP) * dest->w,
                                   v.begin() + static_cast<long>(TOP + cadre->h) * dest->w);
    }
    // The list as (offset, column, y, left, picture rest) rows.
    std::vector<std::vector<int>> liste() const {
      std::vector<std::vector<int>> v;
      for (htmlinfo *r = premier; r != nullptr; r = r->suivant)
        v.push_back({r->offset, r->colonne, r->y, r->gauche, r->resteimage, r->retrait, r->style});
      return v;
    }
  };

  // Draws a whole page from its start into a fresh frame of l x h at `haut`.
  static SDL_Surface *rendu(const std::string &contenu, int l, int h, int haut, int *resultat = nullptr) {
    const std::string c = fichier("rendu.html", contenu);
    SDL_Surface *cadre = surface(l, h);
    SDL_Surface *dest = surface(l, h + haut + TOP);
    char *tampon = nullptr;
    htmlinfo *dernier = nullptr;
    FILE *f = htmlouvrir(c.c_str(), &tampon, &dernier, 0);
    EXPECT_NE(f, nullptr);
    htmlinfo *premier = dernier;
    const int r = htmlpage(cadre, dest, dest, f, tampon, &dernier, premier, t1, t2, t3, corps, 0, 1, 0, 0, haut);
    if (resultat != nullptr) *resultat = r;
    std::fclose(f);
    std::free(tampon);
    htmlinfosliberer(premier);
    SDL_FreeSurface(cadre);
    return dest;
  }
};
police *Pages::t1 = nullptr;
police *Pages::t2 = nullptr;
police *Pages::t3 = nullptr;
police *Pages::corps = nullptr;
std::string Pages::dossier;
std::string Pages::chemins[4];

std::string paragraphe(int mots, const char *graine = "word") {
  std::string s;
  const char *suffixes[] = {"a", "bb", "ccc", "dddd", "e", "fffff"};
  for (int i = 0; i < mots; ++i) s += std::string(i ? " " : "") + graine + suffixes[i % 6];
  return s;
}

} // namespace

TEST_F(Pages, RecordsOwnTheirCopiesAndReleaseUnlinks) {
  char chemin[] = "images/a.png";
  htmlinfo *a = htmlinfocreer(1, 2, 3, 4, 5, 6, 3, chemin);
  htmlinfo *b = htmlinfocreer(7, 0, 0, 8, 8, 18, 0, nullptr);
  ASSERT_TRUE(a && b);
  chemin[0] = 'X';
  EXPECT_STREQ(a->cheminimage, "images/a.png");
  EXPECT_EQ(b->cheminimage, nullptr);
  htmlinfolier(a, b);
  EXPECT_EQ(a->suivant, b);
  EXPECT_EQ(b->precedent, a);
  htmlinfo *dernier = b;
  htmlinfodernierretirer(&dernier);
  EXPECT_EQ(dernier, a);
  EXPECT_EQ(a->suivant, nullptr);
  EXPECT_EQ(htmlinfosliberer(a), nullptr);

  html *mots = nullptr;
  for (const char *m : {"un", " deux", " trois"}) mots = htmlajouter(mots, htmlcreer(m, 10));
  EXPECT_STREQ(htmlnieme(mots, 0)->texte, "un");
  EXPECT_STREQ(htmlnieme(mots, 3)->texte, " trois");
  EXPECT_EQ(htmlnieme(mots, 4), nullptr);
  EXPECT_EQ(htmlliberer(mots), nullptr);
}

TEST_F(Pages, OpeningAppendsTheFirstPosition) {
  const std::string c = fichier("ouvrir.html", "<P>x</P>\n");
  char *tampon = nullptr;
  htmlinfo *avant = htmlinfocreer(0, 0, 0, 0, 8, 18, 0, nullptr);
  htmlinfo *dernier = avant;
  FILE *f = htmlouvrir(c.c_str(), &tampon, &dernier, 32);
  ASSERT_NE(f, nullptr);
  ASSERT_NE(dernier, avant);
  EXPECT_EQ(dernier->precedent, avant);
  EXPECT_EQ((std::vector<int>{dernier->offset, dernier->colonne, dernier->resteimage, dernier->y, dernier->gauche,
                              dernier->retrait, dernier->style}),
            (std::vector<int>{0, 0, 0, 0, 8, 50, 0}));
  std::fclose(f);
  std::free(tampon);
  htmlinfosliberer(avant);

  tampon = nullptr;
  dernier = nullptr;
  EXPECT_EQ(htmlouvrir((dossier + "/absent.html").c_str(), &tampon, &dernier, 0), nullptr);
  EXPECT_EQ(tampon, nullptr);
  EXPECT_EQ(dernier, nullptr);
}

// A lone first heading: drawn in the first heading font at the margin, 30
// pixels below the top, and the end of the page is reached.
TEST_F(Pages, LoneHeadingIsDrawnThirtyPixelsDown) {
  int r = -1;
  SDL_Surface *s = rendu("<H1>Title</H1>\n", 400, 200, TOP, &r);
  EXPECT_EQ(r, 1);
  SDL_Surface *attendu = surface(400, 200 + 2 * TOP);
  ecrire(attendu, t1, "Title", 8, TOP + 30);
  EXPECT_EQ(pixels(s), pixels(attendu));
  SDL_FreeSurface(attendu);
  SDL_FreeSurface(s);
}

// Lines that draw nothing, or move the text down without drawing: each file
// draws exactly what "<P>Word</P>" draws, `decalage` pixels lower.
TEST_F(Pages, IgnoredLinesAndSpaces) {
  const std::string base = "<P>Word</P>\n";
  const std::string longue = "<BR>" + std::string(HTMLLIGNE - 1 - 4, 'a') + "<H1>Cut</H1>\n";
  struct Cas {
    const char *nom;
    std::string contenu;
    int decalage;
  } cas[] = {
      {"line without tag", "Some loose text\n" + base, 0},
      {"blank and control lines", "\n   \n\t\r\n" + base, 0},
      {"leading blanks before the tag", "  \t " + base, 0},
      {"break with text", "<BR>hello there</BR>\n" + base, 10},
      {"two breaks", "<BR>\n<BR>\n" + base, 20},
      {"unknown tag with text", "<TABLE>cells</TABLE>\n" + base, 0},
      {"lower-case tag", "<p>lower</p>\n" + base, 0},
      {"text after the next tag", "<P>Word</P> more <B>bold</B>\n", 0},
      {"tag without closing bracket", "<P Word\n" + base, 0},
      {"overlong line is cut", longue + base, 10},
      {"picture without closing quote", "<IMG ALIGN=CENTER SRC=\"x.png>\n" + base, 0},
  };
  for (const Cas &c : cas) {
    SCOPED_TRACE(c.nom);
    SDL_Surface *s = rendu(c.contenu, 300, 150, TOP);
    SDL_Surface *attendu = rendu(base, 300, 150, TOP + c.decalage);
    // Same picture in the rows both share (the frame rows of the base one).
    auto a = pixels(s), b = pixels(attendu);
    a.resize(static_cast<size_t>(300) * (150 + TOP));
    b.resize(a.size());
    EXPECT_EQ(a, b);
    EXPECT_NE(encrebornes(s, 0, s->h).first, -1) << "the paragraph itself is drawn";
    SDL_FreeSurface(s);
    SDL_FreeSurface(attendu);
  }
}

// A long paragraph: every line but the last spreads from the margin to the
// right edge, its last word flush right; the last line keeps 10-pixel gaps.
TEST_F(Pages, ParagraphIsJustifiedExceptItsLastLine) {
  const int W = 360, R = W - 18;
  const std::string texte = paragraphe(40);
  SDL_Surface *s = rendu("<P>" + texte + "</P>\n", W, 400, TOP);

  // Expected layout, built from the word widths.
  std::vector<std::string> mots;
  for (size_t i = 0, j; i < texte.size(); i = j + 1) {
    j = texte.find(' ', i);
    if (j == std::string::npos) j = texte.size();
    mots.push_back(texte.substr(i, j - i));
  }
  std::vector<std::vector<std::string>> lignes(1);
  int total = 0;
  for (const std::string &m : mots) {
    std::string avecblanc = (lignes.back().empty() ? "" : " ") + m;
    int w = largeur(corps, avecblanc) + 10;
    if (!lignes.back().empty() && total + w > R - 8) {
      lignes.push_back({});
      avecblanc = m;
      w = largeur(corps, m) + 10;
      total = 0;
    }
    lignes.back().push_back(avecblanc);
    total += w;
  }
  ASSERT_GE(lignes.size(), 3u);
  SDL_Surface *attendu = surface(W, 400 + 2 * TOP);
  const int lh = hauteur(corps);
  for (size_t k = 0; k < lignes.size(); ++k) {
    const auto &l = lignes[k];
    const int y = TOP + 10 + static_cast<int>(k) * lh;
    int somme = 0;
    for (const std::string &m : l) somme += largeur(corps, m);
    const bool derniere = k + 1 == lignes.size();
    const int ecart = derniere ? 10 : (R - 8 - somme) / static_cast<int>(l.size() - 1);
    int x = 8;
    for (size_t i = 0; i < l.size(); ++i) {
      const int wx = (!derniere && i + 1 == l.size()) ? R - largeur(corps, l[i]) : x;
      ecrire(attendu, corps, l[i], wx, y);
      x += largeur(corps, l[i]) + ecart;
    }
    // Independently of the arithmetic above: where the ink ends.
    const auto [g, d] = encrebornes(s, y, y + lh);
    EXPECT_NEAR(g, 8, 3) << "line " << k;
    if (derniere) {
      EXPECT_LT(d, R - 30) << "last line stays left-aligned";
    } else {
      EXPECT_NEAR(d, R, 3) << "line " << k << " reaches the right edge";
    }
  }
  EXPECT_EQ(pixels(s), pixels(attendu));
  SDL_FreeSurface(attendu);
  SDL_FreeSurface(s);
}

// Headings wrap with 10-pixel gaps; centred headings are one line around the
// frame's centre; a word wider than the line goes alone on its line.
TEST_F(Pages, HeadingsCentringAndLongWords) {
  const int W = 400;
  SDL_Surface *s = rendu("<H2 ALIGN=CENTER>Middle</H2>\n<P>" + std::string(80, 'm') + " tail</P>\n", W, 300, TOP);
  const int cx = (W - 48) / 2, w = largeur(t2, "Middle");
  SDL_Surface *attendu = surface(W, 300 + 2 * TOP);
  ecrire(attendu, t2, "Middle", cx - w / 2, TOP + 20);
  const int y = TOP + 20 + hauteur(t2) + 10;
  ecrire(attendu, corps, std::string(80, 'm'), 8, y);
  ecrire(attendu, corps, "tail", 8, y + hauteur(corps));
  EXPECT_EQ(pixels(s), pixels(attendu));
  SDL_FreeSurface(attendu);
  SDL_FreeSurface(s);
}

// A left picture 100 pixels high: the lines beside it start right of it
// until about 100 pixels of lines have passed, then return to the margin.
TEST_F(Pages, LeftPictureMakesTheTextFlowBesideIt) {
  SDL_Surface *s = rendu(img("ALIGN=LEFT ", "rouge.bmp") + "\n<P>" + paragraphe(120) + "</P>\n", 400, 440, TOP);
  EXPECT_EQ(pixel(s, 8, TOP + 15), 0xFF0000u);
  EXPECT_EQ(pixel(s, 67, TOP + 114), 0xFF0000u);
  EXPECT_NE(pixel(s, 68, TOP + 15), 0xFF0000u);
  const int lh = hauteur(corps);
  int besides = 0;
  for (int k = 0; k < 12; ++k) {
    const int y = TOP + 10 + k * lh;
    const int g = encrebornes(s, y, y + lh).first;
    ASSERT_NE(g, -1) << "line " << k;
    if (k * lh < 100) {
      EXPECT_GE(g, 2 * 8 + 60) << "line " << k << " is beside the picture";
    }
    if (k * lh >= 100 + 2 * lh) {
      EXPECT_LT(g, 12) << "line " << k << " is back at the margin";
    }
    besides += g >= 76;
  }
  EXPECT_LE(besides, 100 / lh + 2);
  SDL_FreeSurface(s);
}

// Measuring records every line start after the first: continuation lines by
// column, new source lines from their start; reaching the end keeps only
// positions more than a frame above the last line.
TEST_F(Pages, MeasuringRecordsLineStarts) {
  const std::string texte = "<P>" + paragraphe(60) + "</P>\n<H3>Next</H3>\n";
  const int lh = hauteur(corps);
  {
    Page p(fichier("mesure.html", texte), 300, 10 + 3 * lh + 1);
    EXPECT_EQ(p.dessiner(p.premier, 0, 0), 0);
    auto l = p.liste();
    ASSERT_EQ(l.size(), 4u) << "lines 2, 3 and 4 recorded";
    for (int k = 1; k < 4; ++k) {
      EXPECT_EQ(l[k][0], 0);
      EXPECT_GT(l[k][1], l[k - 1][1]) << "column grows";
      EXPECT_EQ(l[k][2], 10 + k * lh);
      EXPECT_EQ(l[k][3], 8);
    }
  }
  {
    Page p(fichier("mesure.html", texte), 300, 2000);
    EXPECT_EQ(p.dessiner(p.premier, 0, 0), 1);
    EXPECT_EQ(p.liste().size(), 1u) << "the whole page fits: only its start remains";
  }
}

namespace {
// A page of headings, paragraphs, a left and a centred picture, long enough
// for several frames of 320 x 200.
std::string longuepage(const std::string &dossier) {
  std::string s = "<H1>Chapter</H1>\n<P>" + paragraphe(30) + "</P>\n";
  s += "<IMG ALIGN=LEFT SRC=\"" + dossier + "/rouge.bmp\">\n<P>" + paragraphe(40, "side") + "</P>\n";
  s += "<H2>Section</H2>\n<P>" + paragraphe(25, "more") + "</P>\n";
  s += "<IMG ALIGN=CENTER SRC=\"" + dossier + "/vert.bmp\">\n<P>" + paragraphe(35, "after") + "</P>\n";
  s += "<H3>Last</H3>\n<P>" + paragraphe(30, "end") + "</P>\n";
  s += "<IMG ALIGN=CENTER SRC=\"" + dossier + "/bleu.bmp\">\n";
  return s;
}
} // namespace

// One line down then one line up shows the same frame and leaves the list as
// it was, at every depth; each line down shows what drawing from that line
// start shows.
TEST_F(Pages, LineDownThenUpRestoresViewAndList) {
  Page p(fichier("longue.html", longuepage(dossier)), 320, 200);
  ASSERT_EQ(p.dessiner(p.premier), 0);
  std::vector<std::vector<uint32_t>> vues{p.vu()};
  std::vector<std::vector<std::vector<int>>> listes{p.liste()};
  std::vector<int> positions{p.vue->y};
  for (int i = 0; i < 15 && !p.fin; ++i) {
    const int avant = p.vue->y;
    const int bas = p.pas(htmllignesuivante);
    if (p.fin) break;
    EXPECT_GT(p.vue->y, avant);
    EXPECT_EQ(bas, p.dest->h + p.vue->y);
    EXPECT_NE(p.vu(), vues.back()) << "step " << i;
    vues.push_back(p.vu());
    listes.push_back(p.liste());
    positions.push_back(p.vue->y);
  }
  ASSERT_GE(vues.size(), 10u);
  for (size_t i = vues.size() - 1; i > 0; --i) {
    p.pas(htmlligneprecedente);
    EXPECT_EQ(p.fin, 0);
    EXPECT_EQ(p.vue->y, positions[i - 1]);
    EXPECT_EQ(p.vu(), vues[i - 1]) << "back to step " << i - 1;
    EXPECT_EQ(p.liste(), listes[i - 1]) << "back to step " << i - 1;
  }
  const auto l = p.liste();
  p.pas(htmlligneprecedente);
  EXPECT_EQ(p.liste(), l) << "line up at the first line changes nothing";
}

// Positions recorded by measuring and by drawing agree: a frame drawn from a
// measured line start equals the frame reached by as many lines down.
TEST_F(Pages, MeasuredPositionsMatchLineSteps) {
  const std::string c = fichier("longue.html", longuepage(dossier));
  Page mesure(c, 320, 200);
  ASSERT_EQ(mesure.dessiner(mesure.premier, 0, 0), 0);
  Page pas(c, 320, 200);
  pas.dessiner(pas.premier);
  int k = 1;
  for (htmlinfo *r = mesure.premier->suivant; r != nullptr; r = r->suivant, ++k) {
    pas.pas(htmllignesuivante);
    ASSERT_EQ(pas.fin, 0);
    EXPECT_EQ(pas.vue->offset, r->offset) << "line " << k;
    EXPECT_EQ(pas.vue->colonne, r->colonne) << "line " << k;
    EXPECT_EQ(pas.vue->y, r->y) << "line " << k;
    mesure.dessiner(r, 1, 1);
    EXPECT_EQ(mesure.vu(), pas.vu()) << "line " << k;
  }
  EXPECT_GE(k, 5);
}

// Frame steps: one frame down then one up comes back to the first frame; the
// end of the page stays reachable and, once reached, line down changes nothing.
TEST_F(Pages, FrameStepsAndTheEnd) {
  Page p(fichier("longue.html", longuepage(dossier)), 320, 200);
  p.dessiner(p.premier);
  const auto premiere = p.vu();
  p.pas(htmlpagesuivante);
  EXPECT_EQ(p.fin, 0);
  EXPECT_GT(p.vue->y, 150);
  EXPECT_LE(p.vue->y, 300);
  EXPECT_NE(p.vu(), premiere);
  p.pas(htmlpageprecedente);
  EXPECT_EQ(p.vue, p.premier);
  EXPECT_EQ(p.fin, 0);
  EXPECT_EQ(p.liste().size(), 2u);
  EXPECT_EQ(p.vu(), premiere);

  // From the third frame, one frame up goes back about one frame (the
  // destination is taller than the frame: a frame, not the destination).
  p.pas(htmlpagesuivante);
  const int y1 = p.vue->y;
  p.pas(htmlpagesuivante);
  const int y2 = p.vue->y;
  p.pas(htmlpagesuivante);
  const int y3 = p.vue->y;
  ASSERT_LT(y2, y3);
  p.pas(htmlpageprecedente);
  EXPECT_GT(p.vue->y, y1);
  EXPECT_GE(p.vue->y, y2 - 50);
  EXPECT_LT(p.vue->y, y3);
  while (p.vue != p.premier) p.pas(htmlpageprecedente);

  // Down to the end, by frames then lines: the closing blue picture shows.
  int pas = 0;
  while (!p.fin && pas++ < 40) p.pas(htmlpagesuivante);
  while (!p.fin && pas++ < 80) p.pas(htmllignesuivante);
  ASSERT_EQ(p.fin, 1);
  bool bleu = false;
  for (int y = TOP; y < TOP + 200 && !bleu; ++y) bleu = pixel(p.dest, 100, y) == 0x0000FFu;
  EXPECT_TRUE(bleu) << "the last picture is in the frame";
  const auto fin = p.vu();
  htmlinfo *vue = p.vue;
  const auto l = p.liste();
  EXPECT_EQ(p.pas(htmllignesuivante), p.dest->h + vue->y);
  EXPECT_EQ(p.vue, vue);
  EXPECT_EQ(p.liste(), l);
  EXPECT_EQ(p.vu(), fin);
  p.pas(htmlpagesuivante);
  EXPECT_EQ(p.liste(), l);
  p.pas(htmlligneprecedente);
  EXPECT_EQ(p.fin, 0);
}

// Damaged pages never crash: each is drawn, measured and scrolled through.
TEST_F(Pages, DamagedPagesAreSurvived) {
  std::string binaire;
  for (int i = 0; i < 6000; ++i) binaire += static_cast<char>((i * 7919 + i / 13) & 0xFF);
  binaire += "\n<P>" + std::string(3, '\0') + "zero</P>\n<";
  std::string dixmille = "<P>";
  for (int i = 0; i < 10000; ++i) dixmille += (i % 9 == 8) ? ' ' : 'x';
  const std::string cas[] = {
      "",
      binaire,
      "<P this tag never closes and goes on\n<H1",
      "<IMG ALIGN=LEFT SRC=\"no closing quote>\n<IMG SRC=\"\n<IMG ALIGN=CENTER SRC=\"",
      img("ALIGN=LEFT ", "missing.png") + "\n" + img("", "missing.png") + "\n" + img("ALIGN=CENTER ", "missing.png") +
          "\n<P>after missing pictures</P>\n",
      dixmille + "</P>\n<P>next</P>\n",
      std::string(5000, 'x') + "\n<H2 ALIGN=CENTER>" + std::string(3000, 'W') + "\n",
      "<P>[<not a cut [<P> a <b>c\n<H1></H1>\n<P>   </P>\n<H3 ALIGN=CENTER>   \n",
  };
  int i = 0;
  for (const std::string &contenu : cas) {
    SCOPED_TRACE(i++);
    Page p(fichier("abime.html", contenu), 320, 200);
    ASSERT_NE(p.f, nullptr);
    const int r = p.dessiner(p.premier);
    EXPECT_TRUE(r == 0 || r == 1);
    p.fin = r;
    for (int k = 0; k < 3; ++k) p.pas(htmllignesuivante);
    p.pas(htmlpagesuivante);
    p.pas(htmlpageprecedente);
    p.pas(htmlligneprecedente);
    EXPECT_GE(p.liste().size(), 1u);
  }
  // A position the file cannot seek to.
  Page p(fichier("abime.html", "<P>x</P>\n"), 320, 200);
  htmlinfo *faux = htmlinfocreer(-5, 0, 0, 0, 8, 18, 3, nullptr);
  testing::internal::CaptureStdout();
  EXPECT_EQ(p.dessiner(faux), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "[htmlpage] Erreur lors du fsek initial -5\n");
  htmlinfosliberer(faux);
}

// A realistic page drawn into a 640 x 480 frame, written out for review.
TEST_F(Pages, RealisticPageForReview) {
  const std::string texte =
      "<H1>The Snow Castle</H1>\n"
      "<P>Welcome to the castle of the yeti. Walk from room to room, pick up the letters and build the word "
      "shown at the top of the screen before the time runs out.</P>\n" +
      img("ALIGN=LEFT ", "rouge.bmp") +
      "\n<H3>Watch out</H3>\n"
      "<P>The cubs throw snowballs along the corridors. A snowball costs one life, and a thief that touches you "
      "takes the last letter of your word. Freeze them with the blue clock, or run: the cubs are slow on ice.</P>\n"
      "<H2 ALIGN=CENTER>Letters and tools</H2>\n" +
      img("ALIGN=CENTER ", "vert.bmp") +
      "\n<P>Green tiles add a letter, red tiles remove one, orange tiles move them around. The drill opens a way "
      "through three walls. Keys open the doors.</P>\n"
      "<BR>\n<P>Good luck!</P>\n";
  int r = -1;
  SDL_Surface *s = rendu(texte, 640, 480, TOP, &r);
  EXPECT_EQ(r, 1);
  const std::string sortie = std::string(std::getenv("VERBOLIX_BINARY_DIR")) + "/page_exemple.bmp";
  EXPECT_EQ(SDL_SaveBMP(s, sortie.c_str()), 0);
  EXPECT_NE(encrebornes(s, TOP, TOP + 480).first, -1);
  SDL_FreeSurface(s);
}
