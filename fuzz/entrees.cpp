/*
 * Gives each game loader a libFuzzer entry point that takes raw bytes. Each entry writes the bytes
 * to a file in one temporary folder per process, either as they are or, for saves, encoded with
 * the key that save uses. It then runs the loader and the code that reads its result, and frees
 * what they built. Entries that need SDL first call videoouvrir, which sets up the dummy video and
 * audio drivers once. Audio and fonts are also opened once, in function statics, and stay open for
 * the whole process. CIBLESFUZZ maps each name to its entry, and ciblefuzztrouver looks one up by
 * name.
 */
#include "entrees.h"

#include "brouillage.h"
#include "decor.h"
#include "ennemis.h"
#include "joueurs.h"
#include "messages.h"
#include "niveaux.h"
#include "pages.h"
#include "pixelmaps.h"
#include "polices.h"
#include "prefs.h"
#include "scores.h"
#include "setupfichier.h"
#include "sons.h"
#include "textures.h"

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>
#include <SDL/SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// One folder per process for the files the loaders read; removed at exit
// (a plain array: it must outlive the static strings destroyed before).
char dossiertexte[64] = "";
// Makes the folder on the first call and keeps its path in dossiertexte, so every later call
// returns the same path.
std::string dossier() {
  if (dossiertexte[0] == '\0') {
    // $TMPDIR when set: tools/fuzz.sh points it at a memory file system,
    // where the saves' fsync costs nothing and a run does thousands of loads.
    const char *tmp = std::getenv("TMPDIR");
    // A TMPDIR longer than 32 characters falls back to /tmp so the template fits in 64 bytes: 32,
    // plus 21 for "/verbolix-fuzz-XXXXXX", plus the terminator makes 54.
    if (tmp == nullptr || tmp[0] == '\0' || std::strlen(tmp) > 32) tmp = "/tmp";
    std::snprintf(dossiertexte, sizeof dossiertexte, "%s/verbolix-fuzz-XXXXXX", tmp);
    // When mkdtemp fails, the files go straight into /tmp, and the exit handler below leaves that
    // folder alone.
    if (mkdtemp(dossiertexte) == nullptr) std::snprintf(dossiertexte, sizeof dossiertexte, "/tmp");
    // Registered only inside the first-call branch, so the removal is set up once per process.
    std::atexit([] {
      char commande[96];
      std::snprintf(commande, sizeof commande, "rm -rf '%s'", dossiertexte);
      if (std::strcmp(dossiertexte, "/tmp") != 0) (void)!std::system(commande);
    });
  }
  return dossiertexte;
}

// Each call overwrites the file of the same name, and an empty input gives an empty file. The path
// is returned even when the open fails, so the loader then meets a missing file.
std::string ecrire(const char *nom, const uint8_t *o, size_t n) {
  const std::string chemin = dossier() + "/" + nom;
  std::FILE *f = std::fopen(chemin.c_str(), "wb");
  if (f != nullptr) {
    if (n > 0) std::fwrite(o, 1, n, f);
    std::fclose(f);
  }
  return chemin;
}

// A save as the game stores it: the input is the plain text.
std::string brouille(const char *nom, const uint8_t *o, size_t n, const char *cle) {
  const std::string chemin = dossier() + "/" + nom;
  brouilleenregistrer(chemin.c_str(), std::string(reinterpret_cast<const char *>(o), n), cle);
  return chemin;
}

void videoouvrir() {
  // The static initialiser runs once. Because the overwrite flag is 0, drivers already chosen in
  // the environment are kept.
  static bool fait = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO);
    SDL_SetVideoMode(640, 480, 32, SDL_SWSURFACE);
    return true;
  }();
  (void)fait;
}

void paquetimages(const uint8_t *o, size_t n) {
  videoouvrir();
  const std::string chemin = ecrire("paquet.lpm", o, n);
  // Surface mode (no GL context here), with the corner key so that the key
  // conversion runs too.
  for (int32_t cle : {-1, 0}) {
    pixelmap *liste = nullptr;
    int cl, ch, il, ih, declares;
    pixelmapschargercompter(1, chemin.c_str(), "", cle, &liste, &cl, &ch, &il, &ih, &declares);
    pixelmapsliberer(liste);
  }
}

void paquetsons(const uint8_t *o, size_t n) {
  videoouvrir();
  // The audio device is opened on the first call and stays open for the process; later calls only
  // load and free effects.
  static bool ouvert = Mix_OpenAudio(SONS_FREQUENCE, SONS_FORMAT, SONS_CANAUX, SONS_TAMPON) == 0;
  (void)ouvert;
  const std::string chemin = ecrire("paquet.lsn", o, n);
  sonscharger(chemin.c_str(), "");
  effetsliberer();
}

void decorfuzz(const uint8_t *o, size_t n) {
  const std::string chemin = ecrire("decor.dec", o, n);
  decorfichier f;
  decorlire(chemin.c_str(), &f);
  // The build from a read file, without a pack of enemy pictures.
  decor *g = nullptr;
  ennemi *e = nullptr;
  int a, b;
  // Runs with no pack of enemy pictures, 32 x 32 cells and a 256 x 256 sheet. The grid and enemies
  // are freed only when the build reports DECOR_CHARGE.
  if (decorcharger(chemin.c_str(), nullptr, 32, 32, 256, 256, 0, &g, &a, &b, &e, 1) == DECOR_CHARGE) {
    decorliberer(g);
    listeliberer(e);
  }
}

void niveaufuzz(const uint8_t *o, size_t n) {
  // A record is a C string of the level table.
  std::string record(reinterpret_cast<const char *>(o), n);
  // Cuts the input at its first NUL byte, so the bytes "ab\0cd" reach the level functions as "ab".
  record = record.c_str();
  niveauinfo info;
  niveauanalyser(record.c_str(), &info);
  char mot[MOTTAILLE];
  niveaupreparer(record.c_str(), &info, mot);
  niveauchercher(record.c_str());
}

void messagesfuzz(const uint8_t *o, size_t n) {
  const std::string chemin = ecrire("ecran.msg", o, n);
  // The same file is read for each of the three language values and then as plain lines, and each
  // list is freed at once.
  for (int langue : {0, 1, 6}) listeliberer(messagescharger(chemin.c_str(), langue));
  listeliberer(lignescharger(chemin.c_str()));
}

void setupfuzz(const uint8_t *o, size_t n) {
  const std::string chemin = brouille("Verbolix.setup", o, n, clesetup);
  setupvaleurs v;
  setupcharger(chemin.c_str(), &v);
  setupfenetreborner(&v, 1024, 768, SETUP_FENETRELARGEUR, SETUP_FENETREHAUTEUR);
  char ligne[58];
  setupligne(&v, ligne);
}

void prefsfuzz(const uint8_t *o, size_t n) {
  const std::string chemin = brouille("Verbolix.prefs", o, n, cleprefs);
  char nom[8], code[8];
  int niveaumax, langue, son, courant, caractere, charset;
  joueur *joueurs = nullptr;
  prefscharger(chemin.c_str(), nom, code, &niveaumax, &joueurs, &langue, &son, &courant, &caractere, &charset);
  prefstexte(langue, son, courant, charset, joueurs);
  listeliberer(joueurs);
}

void caractfuzz(const uint8_t *o, size_t n) {
  brouille("joueurs_caract.txt", o, n, clecaract);
  // The file name is fixed, so the loader is given only the folder, with its trailing slash.
  listeliberer(caractcharger((dossier() + "/").c_str(), ""));
}

void scoresfuzz(const uint8_t *o, size_t n) {
  // The same bytes are saved twice, each under its own key, so both score loaders read the same
  // input.
  const std::string niveaux = brouille("scores_niveaux.txt", o, n, clescores);
  const std::string temps = brouille("scores_temps.txt", o, n, clescorestemps);
  score *s = scorescharge(niveaux.c_str());
  scoretemps *t = scorestempscharge(temps.c_str());
  scorehisto *h = scorehistocreer(1, 5);
  // s is passed by address, so the list may be replaced before it is turned into text and freed.
  scoresenregistrer(&s, t, h, "FUZZ", 3);
  scorestexte(s);
  scorestempstexte(t);
  listeliberer(h);
  listeliberer(s);
  listeliberer(t);
}

// Uses the font under VERBOLIX_DATA_DIR/polices when that file exists there, otherwise the system
// DejaVu folder. The description points into chemin, which lives until OpenDiskFont returns.
police *policeouvrir(const char *nom, int taille) {
  std::string d = "/usr/share/fonts/truetype/dejavu/";
  if (const char *donnees = std::getenv("VERBOLIX_DATA_DIR")) {
    struct stat st;
    const std::string p = std::string(donnees) + "/polices/";
    if (stat((p + nom).c_str(), &st) == 0) d = p;
  }
  const std::string chemin = d + nom;
  descriptionpolice description{chemin.c_str(), taille};
  return OpenDiskFont(&description);
}

void pagesfuzz(const uint8_t *o, size_t n) {
  videoouvrir();
  static police *t1, *t2, *t3, *corps;
  // The four fonts are opened on the first call and are never closed.
  static bool polices = [] {
    TTF_Init();
    t1 = policeouvrir("DejaVuSans-Bold.ttf", 30);
    t2 = policeouvrir("DejaVuSans-Bold.ttf", 23);
    t3 = policeouvrir("DejaVuSans.ttf", 20);
    corps = policeouvrir("DejaVuSans.ttf", 15);
    return true;
  }();
  (void)polices;
  const std::string chemin = ecrire("page.html", o, n);
  SDL_Surface *cadre = SDL_CreateRGBSurface(0, 400, 300, 32, 0xFF0000, 0xFF00, 0xFF, 0);
  SDL_Surface *dest = SDL_CreateRGBSurface(0, 400, 396, 32, 0xFF0000, 0xFF00, 0xFF, 0);
  char *tampon = nullptr;
  htmlinfo *dernier = nullptr;
  // dernier comes back as the page's first record. It is kept in premier so the whole chain can be
  // freed at the end, while vue follows the scrolling.
  FILE *f = htmlouvrir(chemin.c_str(), &tampon, &dernier, 0);
  htmlinfo *premier = dernier, *vue = dernier;
  if (f != nullptr) {
    int fin = 0;
    htmlpage(cadre, dest, dest, f, tampon, &dernier, premier, t1, t2, t3, corps, 0, 1, 0, 0, 48);
    // Down to the end and back, as a reader scrolls; a bounded number of
    // steps, so a page that never ends is caught as a hang elsewhere.
    for (int k = 0; k < 40 && !fin; ++k)
      htmlpagesuivante(cadre, dest, dest, f, tampon, &dernier, &vue, t1, t2, t3, corps, 0, &fin);
    for (int k = 0; k < 3; ++k)
      htmllignesuivante(cadre, dest, dest, f, tampon, &dernier, &vue, t1, t2, t3, corps, 0, &fin);
    for (int k = 0; k < 10; ++k)
      htmlpageprecedente(cadre, dest, dest, f, tampon, &dernier, &vue, t1, t2, t3, corps, 0, &fin);
    htmlligneprecedente(cadre, dest, dest, f, tampon, &dernier, &vue, t1, t2, t3, corps, 0, &fin);
    std::fclose(f);
  }
  // Freed whether or not the file opened.
  std::free(tampon);
  htmlinfosliberer(premier);
  SDL_FreeSurface(cadre);
  SDL_FreeSurface(dest);
}

} // namespace

const ciblefuzz CIBLESFUZZ[] = {
    {"paquet_images", paquetimages}, {"paquet_sons", paquetsons}, {"decor", decorfuzz},
    {"niveau", niveaufuzz},          {"messages", messagesfuzz},  {"setup", setupfuzz},
    {"prefs", prefsfuzz},            {"caract", caractfuzz},      {"scores", scoresfuzz},
    {"pages", pagesfuzz},
};
const int CIBLESFUZZNOMBRE = static_cast<int>(sizeof CIBLESFUZZ / sizeof CIBLESFUZZ[0]);

// A linear search on the exact name; it returns null when no entry matches.
const ciblefuzz *ciblefuzztrouver(const char *nom) {
  for (const ciblefuzz &c : CIBLESFUZZ)
    if (std::strcmp(c.nom, nom) == 0) return &c;
  return nullptr;
}
