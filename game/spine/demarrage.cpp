#include "affichage.h"
#include "erreur.h"
#include "etatjeu.h"
#include "partie.h"
#include "prefs.h"

#include <SDL/SDL_ttf.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

// The window caption: the product and its maker.
static const char TITRE[] = "Verbolix - Quillworks";

int quitter(const char *message) {
  if (message != nullptr) {
    std::string ligne = std::string("[Verbolix] ") + message;
    erreurafficher(ligne.c_str());
  }
  TTF_Quit();
  SDL_Quit();
  return message != nullptr ? 9 : 0;
}

void ecraninfo(int16_t *largeur, int16_t *hauteur, int32_t *profondeur) {
  const SDL_VideoInfo *info = SDL_GetVideoInfo();
  if (info == nullptr) return;
  *largeur = static_cast<int16_t>(info->current_w);
  *hauteur = static_cast<int16_t>(info->current_h);
  *profondeur = info->vfmt != nullptr ? info->vfmt->BitsPerPixel : *profondeur;
}

namespace {

void cheminsremplir(partie_t &p) {
  std::snprintf(p.cheminprefs, CHEMINTAILLE, "%s", "texte/Verbolix.prefs");
  std::snprintf(p.cheminsetup, CHEMINTAILLE, "%s", "public/Verbolix.setup");
  std::snprintf(p.cheminscores, CHEMINTAILLE, "%s", "texte/scores_niveaux.txt");
  std::snprintf(p.cheminscorestemps, CHEMINTAILLE, "%s", "texte/scores_temps.txt");
  std::snprintf(p.cheminjoueur, CHEMINTAILLE, "%s", "public/player");
  std::snprintf(p.cheminpage, CHEMINTAILLE, "%s", "texte/ficTmp.html");
  std::snprintf(p.cheminpack, CHEMINTAILLE, "%s", "fichier.lpm");
  std::snprintf(p.titre, sizeof p.titre, "%s", TITRE);
}

void valeursinitiales() {
  etatjeu.pasjoueur = 1;
  etatjeu.pasennemis = 2;
  etatjeu.compteurennemis = 5;
  etatjeu.musique = nullptr;
  etatjeu.musiquecourante = 0;
  etatjeu.sourisx = etatjeu.sourisy = 0;
}

} // namespace

int jeu() {
  if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_AUDIO | SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) < 0) {
    erreurafficher("[Verbolix] Can't init SDL.\n");
    return 9;
  }

  std::unique_ptr<partie_t> p(new partie_t{});
  cheminsremplir(*p);
  valeursinitiales();
  p->premierevisite = 1;

  ecraninfo(&etatjeu.bureaulargeur, &etatjeu.bureauhauteur, &etatjeu.profondeur);
  etatjeu.profondeur = ECRANPROFONDEUR;

  setupcharger(p->cheminsetup, &p->setup);

  const bool fenetre = p->setup.pleinecran != 1;
  if (fenetre) {
    std::snprintf(p->environnement, sizeof p->environnement, "SDL_VIDEO_WINDOW_POS=%d,%d", p->setup.fenetrex + 2,
                  p->setup.fenetrey + 26);
    putenv(p->environnement);
    if (etatjeu.bureaulargeur < 800 && etatjeu.bureauhauteur < 600)
      return quitter("Desktop size must be at least 800x600 pixels\n\n[Verbolix] ==> Update Workbench size by "
                     "using ScreenMode Prefs or switch to screen mode by using setup program");
  }
  etatjeu.ecranlargeur = ECRANLARGEUR;
  etatjeu.ecranhauteur = ECRANHAUTEUR;
  if (fenetre && (etatjeu.bureaulargeur < ECRANLARGEUR || etatjeu.bureauhauteur < ECRANHAUTEUR))
    return quitter("Desktop size is not big enough.\n[Verbolix] ==> Update Workbench size by using ScreenMode Prefs "
                   "or switch to screen mode by using setup program");

  prefscharger(p->cheminprefs, p->nom, p->code, &p->niveaumax, &p->joueurs, &p->langue, &p->son, &p->joueurcourant,
               &p->caractere, &p->charset);

  p->ecran = ecranouvrir(p->setup.pleinecran);
  if (p->ecran == nullptr) {
    erreurafficher("[Verbolix] can't open main screen/window\n");
    listeliberer(p->joueurs);
    return quitter(nullptr);
  }
  SDL_WM_SetCaption(p->titre, nullptr);

  if (TTF_Init() < 0) {
    erreurafficher("[Verbolix] can't open TTF font engine\n");
    listeliberer(p->joueurs);
    return quitter(nullptr);
  }
  p->policeprincipale = OpenDiskFont(&tablepolices[3]);

  // Nothing runs between the open window and the shutdown yet.
  policefermer(p->policeprincipale);
  listeliberer(p->joueurs);
  return quitter(nullptr);
}
