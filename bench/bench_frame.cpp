// Prints what the play screen costs on this machine, each figure beside the
// reference (one full-screen textured quad, measured in the same run; see
// mesure.h):
//   - the CPU time of loading the shared packs (median of several loads);
//   - one play frame on level 8: the logic steps of a 60 Hz frame (4 steps
//     of 4 ms) plus the drawing, and one logic step alone; medians of many,
//     with the number of enemies and of visible cells. The player walks to
//     and fro so that the camera scrolls; lives and time are topped up so
//     the level never ends;
//   - the CPU used while level 8 plays for 10 s, paced as the play loop is,
//     as a share of one core;
//   - one play-screen capture;
//   - one frame on a generated 200 x 200 level with 500 enemies (level 8's
//     cells repeated), and its ratio to the level-8 frame;
//   - the program's own memory and its peak resident set.
// Times swing with the machine's load; instruction counts do not. With
// VERBOLIX_BENCH_TRAMES=n set, the run is short enough for callgrind: one
// load of the packs, n frames of level 8 (in the function scene::jouer) and
// the reference (mesure::reference), nothing else. With the software
// renderer drawing in the program's own thread (LP_NUM_THREADS=0), the
// inclusive counts of those two functions give the instructions of a frame
// and of the reference:
//   LP_NUM_THREADS=0 VERBOLIX_BENCH_TRAMES=200 xvfb-run -a valgrind
//     --tool=callgrind --smc-check=all-non-file build/bench/bench_frame
// Needs an X display (software GL under Xvfb is fine):
//   xvfb-run -a build/bench/bench_frame [datadir] [screenshot.bmp]
#include "affichage.h"
#include "capturejeu.h"
#include "ecranjeu.h"
#include "etatjeu.h"
#include "logique.h"
#include "mesure.h"
#include "messages.h"
#include "niveaujouer.h"
#include "pixelmaps.h"
#include "polices.h"
#include "terrain.h"
#include "textures.h"

#include <GL/gl.h>
#include <SDL/SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

using mesure::cpu;
using mesure::mediane;
using mesure::mur;

constexpr bool LOGOLIBERE = true;

namespace {

// Level 8 set up as the level cycle does it (character 3), on the decor file
// `chemindecor`; started at (colonne, ligne).
struct scene {
  partie_t &p;
  jeuniveau j;
  scenejeu sc;
  packsjeu pk;
  int sens = 0;

  explicit scene(partie_t &partie) : p(partie) {}

  bool preparer(const std::string &chemindecor, int colonne, int ligne) {
    const int premiere = 33;
    for (int k = 0; k < 4; ++k) etatjeu.imagejoueur[k] = premiere + 4 * k;
    j = jeuniveau{};
    j.motcible = p.motcible;
    j.mot = p.mot;
    j.motprecedent = p.motprecedent;
    j.packennemis = p.ennemisniveau.liste;
    j.packobjets = p.objets.liste;
    j.packmissiles = p.packs.missiles.liste;
    j.packexplosion = p.packs.explosion.liste;
    j.packelephants = p.packs.elephants.liste;
    j.packjoueur = p.packs.joueurimages.liste;
    j.packanim = p.packs.indicateursanim.liste;
    pk.blocs = {p.blocsniveau.liste, p.blocsniveau.m};
    pk.objets = {p.objets.liste, p.objets.m};
    pk.ennemis = {p.ennemisniveau.liste, p.ennemisniveau.m};
    pk.joueur = {p.packs.joueurimages.liste, p.packs.joueurimages.m};
    pk.lettres = {p.packs.lettres.liste, p.packs.lettres.m};
    pk.lettresmini = {p.packs.lettresmini.liste, p.packs.lettresmini.m};
    pk.indicateur = {p.packs.indicateur.liste, p.packs.indicateur.m};
    pk.gain = {p.packs.gain.liste, p.packs.gain.m};
    pk.perte = {p.packs.perte.liste, p.packs.perte.m};
    pk.anim = {p.packs.indicateursanim.liste, p.packs.indicateursanim.m};
    pk.plc = {p.packs.plc.liste, p.packs.plc.m};
    pk.explosion = {p.packs.explosion.liste, p.packs.explosion.m};
    pk.missiles = {p.packs.missiles.liste, p.packs.missiles.m};
    pk.elephants = {p.packs.elephants.liste, p.packs.elephants.m};
    const packmetrique &e = p.ennemisniveau.m;
    int a = 0, b = 0;
    decorcharger(chemindecor.c_str(), p.ennemisniveau.liste, e.cellulelargeur, e.cellulehauteur, e.feuillelargeur,
                 e.feuillehauteur, e.cellulehauteur - etatjeu.blocs.cellulehauteur, &j.grille, &a, &b, &j.ennemis, 1);
    j.ennemis = ennemistrier(j.ennemis);
    scenebandeaux(&sc, p.ecran, p.mots, p.policeprincipale, 8, &p.fondcurseur, &p.fondnumero,
                  p.packs.fond640.m.cellulelargeur, p.packs.fond640.m.cellulehauteur);
    if (j.grille == nullptr || !niveaujeupreparer(j, colonne, ligne)) return false;
    scenesprites(&sc, p.ecran, &pk, 3, premiere);
    j.spritejoueur = sc.joueur;
    sens = 0;
    return true;
  }

  void fermer() {
    scenefermer(&sc);
    scenetexturesliberer(&sc);
    j.spritejoueur = nullptr;
    jeuliberer(j);
  }

  static void garder() { // the level never ends
    etatjeu.vies = 9;
    etatjeu.temps = 999;
    etatjeu.motcomplet = 0;
    etatjeu.redemarrer = 0;
  }

  void marcher(int pas) { // 300 steps right, 300 down, 300 left, 300 up
    if (pas % 300 == 0) {
      etatjeu.droite = sens == 0;
      etatjeu.bas = sens == 1;
      etatjeu.gauche = sens == 2;
      etatjeu.haut = sens == 3;
      sens = (sens + 1) % 4;
    }
  }

  void pas(int n) {
    garder();
    marcher(n);
    logiquepas(j);
  }

  void dessiner() {
    imagejeu im = imagejeude(j, p.motcible, p.mot);
    ecranjeudessiner(&sc, &pk, &im);
  }

  // Frames: 4 logic steps, the pop-up start and the drawing, finished
  // (glFinish) so that the renderer's work is counted; the buffer swap (a
  // copy to the window) apart.
  struct trames {
    std::vector<double> trame, mur, dessin, echange;
  };
  trames jouer(int n) {
    trames t;
    int k = 0;
    for (int i = 0; i < n; ++i) {
      const double t0 = cpu(), m0 = mesure::mur();
      const int score = etatjeu.score, vies = etatjeu.vies, cles = etatjeu.cles;
      for (int s = 0; s < 4; ++s) pas(k++);
      const double t1 = cpu();
      popupdemarrer(j.packanim, score, vies, cles);
      dessiner();
      glFinish();
      const double t2 = cpu();
      t.trame.push_back(t2 - t0);
      t.mur.push_back(mesure::mur() - m0);
      t.dessin.push_back(t2 - t1);
      SDL_GL_SwapBuffers();
      t.echange.push_back(cpu() - t2);
    }
    return t;
  }

  // The play loop's pacing for `secondes` of wall time: logic steps behind
  // the clock, one drawing and one present per frame. Returns the CPU used
  // as a share of one core, in percent.
  double jouerpendant(double secondes) {
    const double c0 = cpu(), m0 = mur();
    double horloge = m0;
    int k = 0;
    while (mur() - m0 < secondes * 1000) {
      const int score = etatjeu.score, vies = etatjeu.vies, cles = etatjeu.cles;
      while (mur() > horloge) {
        pas(k++);
        horloge += 4;
      }
      popupdemarrer(j.packanim, score, vies, cles);
      dessiner();
      ecranpresenter();
    }
    return (cpu() - c0) / (mur() - m0) * 100;
  }

  SDL_Surface *capturer() {
    return ecranjeucapturer(p.ecran, p.mots, p.policeprincipale, p.niveau, p.motcible, p.mot, etatjeu.imagecourante,
                            etatjeu.vies, etatjeu.cles, etatjeu.score, etatjeu.temps, pk, j.premiere,
                            etatjeu.decalagex, etatjeu.decalagey, etatjeu.ennemidevant, etatjeu.visible, j.ennemis,
                            j.missiles, j.explosions, etatjeu.obscuriterayon, &p.fondcurseur, &p.fondnumero);
  }
};

// A 200 x 200 decor made of level 8's cells repeated (its walls, tiles and
// objects) without its enemies, and `ennemis` enemies (level 8's, in turn)
// on cells that carry a tile level 8's enemies stand on, spread in a fixed
// scattered order. False when level 8's decor cannot be read or the file
// cannot be written.
bool grandniveauecrire(const std::string &source, const std::string &cible, int colonnes, int lignes, int ennemis) {
  decorfichier f;
  if (decorlire(source.c_str(), &f) != DECOR_CHARGE || f.colonnes < 1 || f.lignes < 1) return false;
  std::vector<decorcase> modeles; // level 8's enemies
  std::vector<int> sols;          // the tiles they stand on
  for (const decorcase &d : f.cases)
    if (d.type > 0) {
      modeles.push_back(d);
      if (std::find(sols.begin(), sols.end(), d.tuile) == sols.end()) sols.push_back(d.tuile);
    }
  if (modeles.empty()) return false;
  std::vector<decorcase> cases(static_cast<size_t>(colonnes * lignes));
  std::vector<size_t> places;
  for (int r = 0; r < lignes; ++r)
    for (int c = 0; c < colonnes; ++c) {
      decorcase d = f.cases[static_cast<size_t>((r % f.lignes) * f.colonnes + c % f.colonnes)];
      if (d.type > 0) d = decorcase{d.tuile, 0, 0};
      const size_t i = static_cast<size_t>(r * colonnes + c);
      cases[i] = d;
      if (d.nombre == 0 && std::find(sols.begin(), sols.end(), d.tuile) != sols.end()) places.push_back(i);
    }
  unsigned graine = 12345;
  for (size_t i = places.size(); i > 1; --i) {
    graine = graine * 1103515245u + 12345u;
    std::swap(places[i - 1], places[(graine >> 8) % i]);
  }
  for (int n = 0; n < ennemis && n < static_cast<int>(places.size()); ++n)
    cases[places[static_cast<size_t>(n)]] = modeles[static_cast<size_t>(n) % modeles.size()];
  std::ofstream o(cible, std::ios::binary);
  char entete[32];
  std::snprintf(entete, sizeof entete, "DEC%5d%5d%5d%5d", f.entetea, f.enteteb, colonnes, lignes);
  o << entete;
  for (const decorcase &d : cases) {
    char cellule[16];
    std::snprintf(cellule, sizeof cellule, "%03d%03d%c", d.tuile, d.nombre, static_cast<char>('0' + d.type));
    o << cellule;
  }
  return static_cast<bool>(o);
}

void resume(const char *nom, double valeur, const char *unite, double ref) {
  std::printf("%s: %.3f %s (reference %.3f ms CPU)\n", nom, valeur, unite, ref);
}

} // namespace

int main(int argc, char **argv) {
  const std::string donnees = argc > 1 ? argv[1] : VERBOLIX_DATA_DIR;
  if (chdir(donnees.c_str()) != 0) {
    std::printf("no data directory %s\n", donnees.c_str());
    return 1;
  }
  if (SDL_Init(SDL_INIT_VIDEO) < 0 || TTF_Init() < 0) {
    std::printf("no display: %s\n", SDL_GetError());
    return 1;
  }
  etatjeu.ecranlargeur = 640;
  etatjeu.ecranhauteur = 480;
  etatjeu.profondeur = 32;
  partie_t *p = new partie_t{};
  p->ecran = ecranouvrir(0);
  if (p->ecran == nullptr) {
    std::printf("no display: %s\n", SDL_GetError());
    return 1;
  }
  const char *court = std::getenv("VERBOLIX_BENCH_TRAMES");
  const int trames = court != nullptr ? std::max(1, std::atoi(court)) : 0; // 0: the full run
  const double ref = mesure::reference();
  double propre = 0; // the largest of the program's own memory seen
  auto memoire = [&] { propre = std::max(propre, mesure::memoirelire().propre); };

  std::snprintf(p->cheminpack, CHEMINTAILLE, "/tmp/bench_frame_%d.lpm", static_cast<int>(getpid()));
  p->policeprincipale = OpenDiskFont(&tablepolices[3]);
  p->mots = messagescharger("texte/mots.msg", 1);
  std::vector<double> chargement;
  for (int i = 0; i < (trames > 0 ? 1 : 7); ++i) { // as start-up loads them, step by step; the last load is kept
    if (i > 0) packsetapesliberer(p->packs, 0);
    const double t = cpu();
    for (int etape = 0; etape <= 11; ++etape) {
      packsetapecharger(p->packs, etape, p->cheminpack);
      // Start-up lets the logo frames go once they have been shown.
      if (etape == 0 && LOGOLIBERE) p->packs.logo.liste = pixelmapsliberer(p->packs.logo.liste);
    }
    chargement.push_back(cpu() - t);
  }
  memoire();
  p->fondcurseur = p->packs.fond640.liste;
  p->fondnumero = 1;
  niveaupreparer(niveaux[7], &p->info, p->motcible);
  p->niveau = 8;
  niveaupackscharger(*p);

  scene s(*p);
  const std::string decor8 = "decors/" + std::string(p->info.decor);
  if (!s.preparer(decor8, p->info.colonne, p->info.ligne)) {
    std::printf("level 8 cannot be loaded from %s\n", donnees.c_str());
    return 1;
  }
  // One logic step alone.
  std::vector<double> pas1;
  for (int i = 0; i < (trames > 0 ? 0 : 20000); ++i) {
    scene::garder();
    s.marcher(i);
    const double t = cpu();
    logiquepas(s.j);
    pas1.push_back(cpu() - t);
  }
  const scene::trames t8 = s.jouer(trames > 0 ? trames : 1500);
  if (trames > 0) {
    resume("play frame level 8", mediane(t8.trame), "ms CPU", ref);
    return 0;
  }
  memoire();
  if (argc > 2) { // a picture of the last frame, for review
    s.dessiner();
    glFinish();
    SDL_Surface *b = SDL_CreateRGBSurface(0, 640, 480, 24, 0xFF, 0xFF00, 0xFF0000, 0);
    std::vector<unsigned char> l(640 * 480 * 3);
    glReadPixels(0, 0, 640, 480, GL_RGB, GL_UNSIGNED_BYTE, l.data());
    for (int y = 0; y < 480; ++y)
      std::copy_n(&l[static_cast<size_t>((479 - y) * 640 * 3)], 640 * 3,
                  static_cast<unsigned char *>(b->pixels) + y * b->pitch);
    SDL_SaveBMP(b, argv[2]);
    SDL_FreeSurface(b);
  }
  int visibles = 0;
  cellulesvisibles(s.j.premiere, etatjeu.blocs.cellulelargeur, etatjeu.blocs.cellulehauteur, 480 - 96, etatjeu.decalagex,
                   etatjeu.decalagey, [&](decor *, int, int) { ++visibles; });
  std::printf("level 8 \"%s\": %dx%d cells, %d enemies, %d missiles, %d visible cells\n", p->motcible, etatjeu.colonnes,
              etatjeu.lignes, listecompter(s.j.ennemis), listecompter(s.j.missiles), visibles);

  std::vector<double> captures;
  for (int i = 0; i < 10; ++i) {
    const double t = cpu();
    SDL_Surface *c = s.capturer();
    captures.push_back(cpu() - t);
    if (c != nullptr) SDL_FreeSurface(c);
    memoire();
  }
  const double occupation = s.jouerpendant(10);
  memoire();
  s.fermer();

  // The generated big level.
  const std::string grand = std::string(p->cheminpack) + ".dec";
  scene::trames tg;
  int ennemisgrand = 0;
  if (grandniveauecrire(decor8, grand, 200, 200, 500) && s.preparer(grand, p->info.colonne, p->info.ligne)) {
    ennemisgrand = listecompter(s.j.ennemis);
    tg = s.jouer(1500);
    memoire();
    s.fermer();
  } else {
    std::printf("the 200 x 200 level could not be made\n");
  }
  std::remove(grand.c_str());
  const mesure::memoire m = mesure::memoirelire();

  std::printf("logic step alone         %8.4f ms CPU (median of %zu)\n", mediane(pas1), pas1.size());
  std::printf("frame: 4 steps + drawing %8.3f ms CPU, %8.3f ms wall (median of %zu)\n", mediane(t8.trame),
              mediane(t8.mur), t8.trame.size());
  std::printf("  of which drawing       %8.3f ms CPU\n", mediane(t8.dessin));
  std::printf("buffer swap              %8.3f ms CPU\n", mediane(t8.echange));
  std::printf("200x200 level, %d enemies: frame %.3f ms CPU, of which drawing %.3f ms\n", ennemisgrand,
              mediane(tg.trame), mediane(tg.dessin));
  resume("shared packs loading", mediane(chargement) / 1000, "s CPU", ref);
  resume("play frame level 8", mediane(t8.trame), "ms CPU", ref);
  std::printf("play frame level 8 in references: %.2f (reference %.3f ms CPU)\n", mediane(t8.trame) / ref, ref);
  resume("play level 8 for 10 s", occupation, "% of one core", ref);
  resume("play-screen capture", mediane(captures), "ms CPU", ref);
  resume("play frame 200x200 level 500 enemies", mediane(tg.trame), "ms CPU", ref);
  std::printf("big level frame / level-8 frame: %.2f x (reference %.3f ms CPU)\n",
              mediane(t8.trame) > 0 ? mediane(tg.trame) / mediane(t8.trame) : 0.0, ref);
  std::printf("own memory: %.1f MB (peak RSS %.1f MB)\n", std::max(propre, m.propre), m.crete);

  niveaupacksliberer(*p);
  packsetapesliberer(p->packs, 0);
  policefermer(p->policeprincipale);
  listeliberer(p->mots);
  delete p;
  TTF_Quit();
  SDL_Quit();
  return 0;
}
