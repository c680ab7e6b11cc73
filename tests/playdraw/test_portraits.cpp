// Player pictures in frames, whole-file copies and avatars, with real files.
#include "outils.h"
#include "portraits.h"

#include <SDL/SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A picture whose pixel (x, y) is 0x40xxyy.
void photo(const std::string &chemin, int l, int h) {
  // One 32-bit value per pixel, row after row, with pixel (x, y) at index y * l + x; the size is
  // computed in size_t rather than int. Only the low byte of x and y is stored, so pictures wider
  // or taller than 256 pixels repeat values.
  std::vector<uint32_t> p(static_cast<size_t>(l) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < l; ++x) p[static_cast<size_t>(y) * l + x] = 0x400000u | (x & 0xFF) << 8 | (y & 0xFF);
  // A failing ASSERT_TRUE here only returns from photo; the calling test keeps running, and its
  // later checks fail instead.
  ASSERT_TRUE(outils::pngecrire(chemin, l, h, p));
}

std::string lire(const std::string &chemin) {
  std::ifstream f(chemin, std::ios::binary);
  // Reads the whole file as bytes, NULs included; a file that cannot be opened gives an empty
  // string.
  return std::string(std::istreambuf_iterator<char>(f), {});
}

void ecrire(const std::string &chemin, const std::string &contenu) {
  // Replaces any existing content; the std::string's length decides what is written, so embedded
  // NULs go through.
  std::ofstream(chemin, std::ios::binary) << contenu;
}

bool existe(const std::string &chemin) { return access(chemin.c_str(), F_OK) == 0; }

// Each test works in a fresh directory of its own under the build folder.
struct Portraits : ::testing::Test {
  // ancien is the working directory at start and is restored in TearDown; dossier is named after
  // the running test, so tests never share files.
  std::string ancien, dossier;
  SDL_Surface *s = nullptr;
  // Runs once for the suite: the dummy driver is set before SDL_Init so no display is needed, then
  // one 640 x 480 mode and the font library serve every test.
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
    ASSERT_NE(SDL_SetVideoMode(640, 480, 32, SDL_SWSURFACE), nullptr);
    ASSERT_EQ(TTF_Init(), 0);
  }
  static void TearDownTestSuite() {
    TTF_Quit();
    SDL_Quit();
  }
  void SetUp() override {
    char tampon[4096];
    ASSERT_NE(getcwd(tampon, sizeof tampon), nullptr);
    ancien = tampon;
    dossier = ancien + "/portraits_" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // A directory left by an earlier run of the same test is removed before being made again,
    // together with the public/avatars folder the avatar cases use.
    ASSERT_EQ(std::system(("rm -rf '" + dossier + "' && mkdir -p '" + dossier + "/public/avatars'").c_str()), 0);
    // From here, relative paths such as public/player resolve inside the test's own directory.
    ASSERT_EQ(chdir(dossier.c_str()), 0);
    // Same masks as the pictures photo writes. The background 0x102030 has 0x10 in its top byte,
    // so trace never mistakes it for a picture pixel, whose top byte is 0x40.
    s = SDL_CreateRGBSurface(0, 640, 480, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    SDL_FillRect(s, nullptr, 0x102030);
  }
  void TearDown() override {
    SDL_FreeSurface(s);
    ASSERT_EQ(chdir(ancien.c_str()), 0);
    std::system(("rm -rf '" + dossier + "'").c_str());
  }
  static sprite cadre(float x, float y, int l, int h) {
    sprite c{};
    c.x = x;
    c.y = y;
    c.largeur = l;
    c.hauteur = h;
    return c;
  }
  // The rectangle of the destination where the picture landed, and the
  // picture pixel found at its top-left corner; {-1...} when nothing.
  std::array<int, 6> trace() {
    // Rows are scanned top-down: y0 is the first row with a marked pixel, y1 the last, and x0 and
    // x1 the smallest and largest column. The result assumes the marked pixels form one rectangle.
    // The green and blue of its top-left pixel give the picture coordinates, following photo's
    // encoding.
    int x0 = -1, y0 = -1, x1 = -1, y1 = -1;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x)
        if ((outils::pixel(s, x, y) >> 16) == 0x40) {
          if (x0 < 0 || x < x0) x0 = x;
          if (y0 < 0) y0 = y;
          x1 = std::max(x1, x);
          y1 = y;
        }
    if (x0 < 0) return {-1, -1, -1, -1, -1, -1};
    const uint32_t c = outils::pixel(s, x0, y0);
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1, static_cast<int>(c >> 8 & 0xFF), static_cast<int>(c & 0xFF)};
  }
};

} // namespace

TEST_F(Portraits, PictureMiddleIsCutIntoTheFrame) {
  struct Cas {
    int l, h; // picture
    float dx, dy;
    std::array<int, 6> attendu; // x, y, width, height, source x, source y
  };
  // Frame at 10,20, size 100. A 100x100 picture loses 2 pixels on each side: it is drawn at 12,22
  // as 96x96 from source 2,2. A 140x120 picture is cut in the middle, giving source (140-96)/2 =
  // 22 and (120-96)/2 = 12. Offsets 5,-3 move the drawing to 12-5 = 7 and 22+3 = 25 and leave the
  // source unchanged. A picture narrower or shorter than the frame draws nothing.
  const sprite c = cadre(10, 20, 100, 100);
  for (const Cas &k : {Cas{100, 100, 0, 0, {12, 22, 96, 96, 2, 2}}, Cas{140, 120, 0, 0, {12, 22, 96, 96, 22, 12}},
                       Cas{100, 130, 5, -3, {7, 25, 96, 96, 2, 17}}, Cas{120, 80, 0, 0, {-1, -1, -1, -1, -1, -1}},
                       Cas{99, 200, 0, 0, {-1, -1, -1, -1, -1, -1}}}) {
    SCOPED_TRACE(testing::Message() << k.l << "x" << k.h);
    // Cleared for each case so the previous drawing is not counted again.
    SDL_FillRect(s, nullptr, 0x102030);
    photo("public/player4.png", k.l, k.h);
    // The base path and number 4 name the public/player4.png written just above; the last argument
    // 0 is the colour mode, and 1 gives the grey one tested next.
    portraitafficher(s, "public/player", 4, &c, k.dx, k.dy, 0);
    EXPECT_EQ(trace(), k.attendu);
  }
  // A missing picture leaves the frame empty.
  SDL_FillRect(s, nullptr, 0x102030);
  portraitafficher(s, "public/player", 5, &c, 0, 0, 0);
  EXPECT_EQ(trace()[0], -1);
}

TEST_F(Portraits, GreyPictureShowsTheMedianOfItsChannels) {
  photo("public/player1.png", 100, 100);
  const sprite c = cadre(0, 0, 100, 100);
  // With the frame at the origin and 2 pixels trimmed on both sides, destination and picture
  // coordinates are the same.
  portraitafficher(s, "public/player", 1, &c, 0, 0, 1);
  // Pixel (2 + 50, 2 + 30) of the picture was 0x40, 52, 32: median 52.
  EXPECT_EQ(outils::pixel(s, 52, 32), 0x343434u);
}

TEST_F(Portraits, FileCopyReportsEachFailure) {
  ecrire("vide", "");
  ecrire("source", std::string("abc\0def\n", 8));
  struct Cas {
    const char *source, *destination;
    int resultat;
    const char *lignes;
  };
  // Prefix of each error line. Case strings separate lines with '|', so "...-source-|absente"
  // stands for two lines, the message and then the path, each ending in " \n".
  const char *E = "Quillworks :) /  Error : ";
  for (const Cas &k : {
           // The failing cases stop at successive steps: no source, an empty source, a destination
           // in a missing folder, and /dev/full, whose writes fail for lack of space. The last
           // case returns 1 and prints nothing.
           Cas{"absente", "copie", 0, "[fichiercopier] erreur lors de l'ouverture du fichier -source-|absente"},
           Cas{"vide", "copie", 0, "[fichiercopier] erreur lors de la détermination du fichier -source-|vide"},
           Cas{"source", "rien/copie", 0,
               "[fichiercopier] erreur lors du positionnement à la fin du fichier -destination-|rien/copie"},
           Cas{"source", "/dev/full", 0,
               "[fichiercopier] erreur lors de l'écriture du fichier -destination-|/dev/full"},
           Cas{"source", "copie", 1, ""},
       }) {
    SCOPED_TRACE(k.source + std::string(" -> ") + k.destination);
    testing::internal::CaptureStdout();
    EXPECT_EQ(fichiercopier(k.source, k.destination), k.resultat);
    std::string attendu;
    for (const char *p = k.lignes; *p != '\0';) {
      const char *fin = std::strchr(p, '|');
      const std::string ligne = fin != nullptr ? std::string(p, fin) : std::string(p);
      attendu += E + ligne + " \n";
      // With no '|' left, p moves by the line's length onto the terminator, which ends the loop.
      p = fin != nullptr ? fin + 1 : p + ligne.size();
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), attendu);
  }
  // Only the last, successful case created copie, and it holds all 8 bytes, the NUL included.
  EXPECT_EQ(lire("copie"), std::string("abc\0def\n", 8));
  // A failed copy leaves the destination as it was.
  ecrire("garde", "ancien");
  testing::internal::CaptureStdout();
  EXPECT_EQ(fichiercopier("vide", "garde"), 0);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(lire("garde"), "ancien");
}

TEST_F(Portraits, AvatarReplacesThePictureAndKeepsOneBackup) {
  photo("public/avatars/avatar27.png", 120, 120);
  photo("public/avatars/avatar03.png", 100, 100);
  ecrire("public/player2.png", "ancienne photo");
  const sprite c = cadre(200, 100, 100, 100);
  char chemin[PORTRAITCHEMIN], sauvegarde[PORTRAITCHEMIN];
  int tenue = 0;
  // Avatar 27, the last of the table.
  EXPECT_EQ(avatarappliquer(s, "public/player", 2, &c, 27, chemin, sauvegarde, &tenue), 1);
  EXPECT_STREQ(chemin, "public/player2.png");
  EXPECT_STREQ(sauvegarde, "public/player2.png_bak");
  EXPECT_EQ(tenue, 1);
  EXPECT_EQ(lire("public/player2.png"), lire("public/avatars/avatar27.png"));
  EXPECT_EQ(lire("public/player2.png_bak"), "ancienne photo");
  // Centre cut of the 120x120 avatar: (120-96)/2 = 12, drawn at 200+2, 100+2.
  EXPECT_EQ((trace()), (std::array<int, 6>{202, 102, 96, 96, 12, 12})); // drawn in the frame
  // A second avatar in the same visit keeps the first backup.
  EXPECT_EQ(avatarappliquer(s, "public/player", 2, &c, 3, chemin, sauvegarde, &tenue), 1);
  EXPECT_EQ(lire("public/player2.png_bak"), "ancienne photo");
  EXPECT_EQ(lire("public/player2.png"), lire("public/avatars/avatar03.png"));
  // The numbers on either side tried here, 0 and 28, give no name.
  EXPECT_EQ(avatarnom(28), nullptr);
  EXPECT_EQ(avatarnom(0), nullptr);
}

TEST_F(Portraits, MissingAvatarPutsTheOldPictureBack) {
  ecrire("public/player7.png", "ancienne photo");
  const sprite c = cadre(0, 0, 100, 100);
  char chemin[PORTRAITCHEMIN], sauvegarde[PORTRAITCHEMIN];
  int tenue = 0;
  testing::internal::CaptureStdout();
  // Avatar 12 has no file, so 0 is returned and the copy failure prints its message and path.
  // tenue stays 0, and player7.png keeps its content with no backup left behind.
  EXPECT_EQ(avatarappliquer(s, "public/player", 7, &c, 12, chemin, sauvegarde, &tenue), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Quillworks :) /  Error : [fichiercopier] erreur lors de l'ouverture du fichier -source- \n"
            "Quillworks :) /  Error : public/avatars/avatar12.png \n");
  EXPECT_EQ(tenue, 0);
  EXPECT_EQ(lire("public/player7.png"), "ancienne photo");
  EXPECT_FALSE(existe("public/player7.png_bak"));
  // A player without a picture yet: no backup, nothing to put back.
  testing::internal::CaptureStdout();
  // player8.png never existed, so neither a picture nor a backup is created.
  EXPECT_EQ(avatarappliquer(s, "public/player", 8, &c, 12, chemin, sauvegarde, &tenue), 0);
  testing::internal::GetCapturedStdout();
  EXPECT_FALSE(existe("public/player8.png"));
  EXPECT_FALSE(existe("public/player8.png_bak"));
}

TEST_F(Portraits, SelectedProfileIsFramedAndNamed) {
  static descriptionpolice sans{nullptr, 15};
  // The font path comes from VERBOLIX_DATA_DIR, which this test needs set.
  static std::string fichier = std::string(std::getenv("VERBOLIX_DATA_DIR")) + "/polices/DejaVuSans.ttf";
  sans.fichier = fichier.c_str();
  police *p = OpenDiskFont(&sans);
  ASSERT_NE(p, nullptr);
  // Frame pictures: cell 1 idle (blue), cell 2 selected (green), 60 x 60.
  SDL_Surface *f = SDL_CreateRGBSurface(0, 128, 64, 32, 0xFF0000, 0xFF00, 0xFF, 0);
  SDL_Rect r1{0, 0, 60, 60}, r2{60, 0, 60, 60};
  SDL_FillRect(f, &r1, 0x0000FF);
  SDL_FillRect(f, &r2, 0x00FF00);
  pixelmap *cadrespack = pixelmapajouter(pixelmapcreer(0, f, 0, 0, 1, -1), pixelmapcreer(0, f, 60, 0, 1, -1));
  sprite c1 = cadre(20, 40, 60, 60), c2 = cadre(20, 200, 60, 60), courant = cadre(300, 40, 60, 60);
  sprite *cadres[2] = {&c1, &c2};
  joueur *joueurs = listeajouter(joueurcreer("ANNA", "", 1, 1, 1), joueurcreer("WWWWWWW", "", 1, 2, 1));
  photo("public/player2.png", 60, 60);
  const int large = TextLenght(s, "WWWWWWW", p);
  ASSERT_GT(large, 100) << "the name must be wider than 100 pixels for this case";
  // Player 2 is selected. Frame 2 and the current frame take the green cell, and player2.png is
  // drawn 2 pixels inside each, so pixel (22,202) is picture pixel 2,2, or 0x400202.
  profilencadrer(s, p, &courant, 2, cadres, joueurs, cadrespack, 0, 0, 60, 60, 0, 0, "public/player");
  // Both frames take the selected picture with the player's picture in them.
  EXPECT_EQ(outils::pixel(s, 20, 200), 0x00FF00u);
  EXPECT_EQ(outils::pixel(s, 300, 40), 0x00FF00u);
  EXPECT_EQ(outils::pixel(s, 22, 202), 0x400202u);
  EXPECT_EQ(outils::pixel(s, 302, 42), 0x400202u);
  EXPECT_EQ(outils::pixel(s, 20, 40), 0x102030u); // frame 1 untouched
  EXPECT_EQ(c2.sourcex, 60);
  // Yellow text extents: under frame 2 the shortened name, centred; beside
  // the current frame the whole name.
  auto jaune = [&](int x0, int x1, int y0, int y1) {
    // g and d are the leftmost and rightmost columns with a yellow pixel in the box, or -1 when
    // there is none. Columns are walked left to right, so g is set only once.
    int g = -1, d = -1;
    for (int x = x0; x < x1; ++x)
      for (int y = y0; y < y1; ++y) {
        const uint32_t c = outils::pixel(s, x, y);
        if ((c >> 16) > 0x90 && (c >> 8 & 0xFF) > 0x90 && (c & 0xFF) < 0x60) {
          if (g < 0) g = x;
          d = x;
        }
      }
    return std::pair{g, d};
  };
  const int court = TextLenght(s, "WWWW...", p);
  // Frame 2 ends at y 260, so its name is looked for in rows 270 to 290. The current frame ends at
  // x 360, and its name is expected 10 pixels further, at 370.
  const auto dessous = jaune(0, 200, 270, 290), cote = jaune(370, 640, 54, 74);
  // The shortened name is centred on the 60-pixel frame at x 20, so it starts (court - 60) / 2
  // pixels left of it; the tolerances allow for glyph edges below the yellow thresholds.
  EXPECT_NEAR(dessous.first, 20 - (court - 60) / 2, 2);
  EXPECT_NEAR(dessous.second - dessous.first + 1, court, 3);
  EXPECT_NEAR(cote.first, 370, 2);
  EXPECT_NEAR(cote.second - cote.first + 1, large, 3);
  listeliberer(joueurs);
  pixelmapsliberer(cadrespack);
  policefermer(p);
}
