// Prints the CPU time of one play frame on level 8 in a real window: the
// logic steps of a 60 Hz frame (4 steps of 4 ms) plus the drawing of the
// frame, and of one logic step alone; medians of many, with the number of
// enemies and of visible cells. The player walks to and fro so that the
// camera scrolls; lives and time are topped up so the level never ends.
// Needs an X display (software GL under Xvfb is fine):
//   xvfb-run -a build/bench/bench_frame [datadir] [screenshot.bmp]
#include "affichage.h"
#include "ecranjeu.h"
#include "etatjeu.h"
#include "logique.h"
#include "messages.h"
#include "niveaujouer.h"
#include "pixelmaps.h"
#include "polices.h"
#include "terrain.h"
#include "textures.h"

#include <GL/gl.h>
#include <SDL/SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

double cpu() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}
double mur() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}
double mediane(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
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
  std::snprintf(p->cheminpack, CHEMINTAILLE, "/tmp/bench_frame_%d.lpm", static_cast<int>(getpid()));
  p->policeprincipale = OpenDiskFont(&tablepolices[3]);
  p->mots = messagescharger("texte/mots.msg", 1);
  packspartagescharger(p->packs, p->cheminpack); // as start-up loads them
  p->fondcurseur = p->packs.fond640.liste;
  p->fondnumero = 1;
  niveaupreparer(niveaux[7], &p->info, p->motcible);
  p->niveau = 8;
  niveaupackscharger(*p);

  // Level 8 set up as the level cycle does it, character 3.
  const int premiere = 33;
  for (int k = 0; k < 4; ++k) etatjeu.imagejoueur[k] = premiere + 4 * k;
  jeuniveau j;
  j.motcible = p->motcible;
  j.mot = p->mot;
  j.motprecedent = p->motprecedent;
  j.packennemis = p->ennemisniveau.liste;
  j.packobjets = p->objets.liste;
  j.packmissiles = p->packs.missiles.liste;
  j.packexplosion = p->packs.explosion.liste;
  j.packelephants = p->packs.elephants.liste;
  j.packjoueur = p->packs.joueurimages.liste;
  j.packanim = p->packs.indicateursanim.liste;
  packsjeu pk;
  pk.blocs = {p->blocsniveau.liste, p->blocsniveau.m};
  pk.objets = {p->objets.liste, p->objets.m};
  pk.ennemis = {p->ennemisniveau.liste, p->ennemisniveau.m};
  pk.joueur = {p->packs.joueurimages.liste, p->packs.joueurimages.m};
  pk.lettres = {p->packs.lettres.liste, p->packs.lettres.m};
  pk.lettresmini = {p->packs.lettresmini.liste, p->packs.lettresmini.m};
  pk.indicateur = {p->packs.indicateur.liste, p->packs.indicateur.m};
  pk.gain = {p->packs.gain.liste, p->packs.gain.m};
  pk.perte = {p->packs.perte.liste, p->packs.perte.m};
  pk.anim = {p->packs.indicateursanim.liste, p->packs.indicateursanim.m};
  pk.plc = {p->packs.plc.liste, p->packs.plc.m};
  const packmetrique &e = p->ennemisniveau.m;
  int a = 0, b = 0;
  decorcharger(("decors/" + std::string(p->info.decor)).c_str(), p->ennemisniveau.liste, e.cellulelargeur,
               e.cellulehauteur, e.feuillelargeur, e.feuillehauteur, e.cellulehauteur - etatjeu.blocs.cellulehauteur,
               &j.grille, &a, &b, &j.ennemis, 1);
  j.ennemis = ennemistrier(j.ennemis);
  scenejeu sc;
  scenebandeaux(&sc, p->ecran, p->mots, p->policeprincipale, 8, &p->fondcurseur, &p->fondnumero,
                p->packs.fond640.m.cellulelargeur, p->packs.fond640.m.cellulehauteur);
  if (j.grille == nullptr || !niveaujeupreparer(j, p->info.colonne, p->info.ligne)) {
    std::printf("level 8 cannot be loaded from %s\n", donnees.c_str());
    return 1;
  }
  scenesprites(&sc, p->ecran, &pk, 3, premiere);
  j.spritejoueur = sc.joueur;

  auto garder = [] { // the level never ends
    etatjeu.vies = 9;
    etatjeu.temps = 999;
    etatjeu.motcomplet = 0;
    etatjeu.redemarrer = 0;
  };
  int sens = 0;
  auto marcher = [&](int pas) { // 300 steps right, 300 down, 300 left, 300 up
    if (pas % 300 == 0) {
      etatjeu.droite = sens == 0;
      etatjeu.bas = sens == 1;
      etatjeu.gauche = sens == 2;
      etatjeu.haut = sens == 3;
      sens = (sens + 1) % 4;
    }
  };
  auto dessiner = [&] {
    imagejeu im;
    im.premiere = j.premiere;
    im.ennemis = &j.ennemis;
    im.missiles = j.missiles;
    im.explosions = j.explosions;
    im.objets = &j.objets;
    im.cible = p->motcible;
    im.mot = p->mot;
    im.ennemidevant = etatjeu.ennemidevant;
    im.joueurvisible = etatjeu.visible;
    glClear(GL_COLOR_BUFFER_BIT);
    frameafficher(&sc, &pk, &im);
  };

  // One logic step alone.
  std::vector<double> pas1;
  for (int i = 0; i < 20000; ++i) {
    garder();
    marcher(i);
    const double t = cpu();
    logiquepas(j);
    pas1.push_back(cpu() - t);
  }
  // Frames: 4 logic steps, the pop-up start and the drawing, finished
  // (glFinish) so that the renderer's work is counted; the buffer swap (a
  // copy to the window) apart.
  std::vector<double> trame, trameMur, dessin, echange;
  int n = 0;
  for (int i = 0; i < 1500; ++i) {
    const double t0 = cpu(), m0 = mur();
    const int score = etatjeu.score, vies = etatjeu.vies, cles = etatjeu.cles;
    for (int k = 0; k < 4; ++k, ++n) {
      garder();
      marcher(n);
      logiquepas(j);
    }
    const double t1 = cpu();
    popupdemarrer(j.packanim, score, vies, cles);
    dessiner();
    glFinish();
    const double t2 = cpu();
    trame.push_back(t2 - t0);
    trameMur.push_back(mur() - m0);
    dessin.push_back(t2 - t1);
    SDL_GL_SwapBuffers();
    echange.push_back(cpu() - t2);
  }
  if (argc > 2) { // a picture of the last frame, for review
    dessiner();
    glFinish();
    SDL_Surface *s = SDL_CreateRGBSurface(0, 640, 480, 24, 0xFF, 0xFF00, 0xFF0000, 0);
    std::vector<unsigned char> l(640 * 480 * 3);
    glReadPixels(0, 0, 640, 480, GL_RGB, GL_UNSIGNED_BYTE, l.data());
    for (int y = 0; y < 480; ++y)
      std::copy_n(&l[static_cast<size_t>((479 - y) * 640 * 3)], 640 * 3,
                  static_cast<unsigned char *>(s->pixels) + y * s->pitch);
    SDL_SaveBMP(s, argv[2]);
    SDL_FreeSurface(s);
  }

  int visibles = 0;
  cellulesvisibles(j.premiere, etatjeu.blocs.cellulelargeur, etatjeu.blocs.cellulehauteur, 480 - 96, etatjeu.decalagex,
                   etatjeu.decalagey, [&](decor *, int, int) { ++visibles; });
  std::printf("level 8 \"%s\": %dx%d cells, %d enemies, %d missiles, %d visible cells\n", p->motcible, etatjeu.colonnes,
              etatjeu.lignes, listecompter(j.ennemis), listecompter(j.missiles), visibles);
  std::printf("logic step alone         %8.4f ms CPU (median of %zu)\n", mediane(pas1), pas1.size());
  std::printf("frame: 4 steps + drawing %8.3f ms CPU, %8.3f ms wall (median of %zu)\n", mediane(trame),
              mediane(trameMur), trame.size());
  std::printf("  of which drawing       %8.3f ms CPU\n", mediane(dessin));
  std::printf("buffer swap              %8.3f ms CPU\n", mediane(echange));

  scenefermer(&sc);
  scenetexturesliberer(&sc);
  jeuliberer(j);
  niveaupacksliberer(*p);
  packsetapesliberer(p->packs, 0);
  policefermer(p->policeprincipale);
  listeliberer(p->mots);
  delete p;
  TTF_Quit();
  SDL_Quit();
  return 0;
}
