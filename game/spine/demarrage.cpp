#include "affichage.h"
#include "boucle.h"
#include "niveaujouer.h"
#include "effets.h"
#include "erreur.h"
#include "etatjeu.h"
#include "identification.h"
#include "partie.h"
#include "pixelmaps.h"
#include "prefs.h"
#include "evenements.h"
#include "temps.h"
#include "textures.h"
#include "transitions.h"

#include <SDL/SDL_mixer.h>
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

constexpr int SEGMENTS = 11; // progress bar segments (and loading steps)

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

// A surface of the display size rounded up to powers of two, in the
// display's format: what BltBitMapRastPort can upload as one texture.
SDL_Surface *travailcreer(const partie_t &p) {
  return surfacecreer(puissance2(etatjeu.ecranlargeur), puissance2(etatjeu.ecranhauteur), etatjeu.profondeur, p.ecran);
}

void presenter(const partie_t &p, SDL_Surface *travail) {
  BltBitMapRastPort(travail, 0, 0, p.ecran, 0, 0, etatjeu.ecranlargeur, etatjeu.ecranhauteur);
}

// The maker logo's top row, shared by the start-up and the shutdown screens.
int logohaut(const partie_t &p) { return etatjeu.ecranhauteur / 2 - p.packs.logo.m.cellulehauteur / 2; }

// The progress bar under the logo: 11 segments with one pixel between them,
// centred on the display.
struct Barre {
  const partie_t &p;
  SDL_Surface *travail;
  int y;
  int suivant = 0; // next segment to fill

  int x(int k) const {
    const int pas = p.packs.progression.m.cellulelargeur + 1;
    return etatjeu.ecranlargeur / 2 - (pas * SEGMENTS) / 2 + k * pas;
  }
  void segment(int k, int cellule) const {
    const pixelmap *c = listenieme(p.packs.progression.liste, cellule);
    if (c == nullptr || c->surface == nullptr) return;
    bitmapcopier(c->surface, static_cast<int16_t>(c->x), static_cast<int16_t>(c->y), travail,
                 static_cast<int16_t>(x(k)), static_cast<int16_t>(y),
                 static_cast<int16_t>(p.packs.progression.m.cellulelargeur),
                 static_cast<int16_t>(p.packs.progression.m.cellulehauteur));
  }
  void vide() const {
    for (int k = 0; k < SEGMENTS; ++k) segment(k, 1);
  }
  // After each loading or saving step: the next segment fills.
  void avancer() {
    if (suivant < SEGMENTS) segment(suivant++, 2);
    presenter(p, travail);
  }
};

char *travailallouer() { return new (std::nothrow) char[partie_t::TRAVAILTAILLE](); }

// Start-up from the open display and font to the hand-over to the main loop.
void demarrer(partie_t &p) {
  const int largeur = etatjeu.ecranlargeur, hauteur = etatjeu.ecranhauteur;

  packsetapecharger(p.packs, 0, p.cheminpack); // the bar and the logo

  SDL_Surface *travail = travailcreer(p);
  if (travail != nullptr) {
    rectangleremplir(travail, 0, 0, static_cast<int16_t>(largeur), static_cast<int16_t>(hauteur), 0xFFFFFFFFu);
    presenter(p, travail);
  }
  if (p.setup.pleinecran == 1) attendre(200); // let the screen settle on its new mode

  logoanimer(p.ecran, travail, p.packs.logo.liste, p.packs.logo.m.cellulelargeur, p.packs.logo.m.cellulehauteur, logohaut(p),
             p.son.niveau, &p.son.ouvert, &p.son.emplacement, p.son.dossier);
  // The logo frames are the largest sheet loaded and serve only the
  // animation: they go now. Their sizes stay, as the start-up and shutdown
  // screens place the bar under the logo with the cell height.
  p.packs.logo.liste = pixelmapsliberer(p.packs.logo.liste);

  Barre barre{p, travail, logohaut(p) + p.packs.logo.m.cellulehauteur + 20};
  if (travail != nullptr) {
    barre.vide();
    presenter(p, travail);
  }
  auto etape = [&] {
    if (travail != nullptr) barre.avancer();
  };

  scorescreer(p.cheminscores, p.cheminscorestemps);
  etape();

  p.joystick = SDL_JoystickOpen(p.setup.joystick); // none without that joystick
  p.caracts = caractcharger("texte/", "");
  etape();

  p.scores = scorescharge(p.cheminscores);
  etape();

  p.scorestemps = scorestempscharge(p.cheminscorestemps);
  p.chemindecor = travailallouer();
  p.cheminpack1 = travailallouer();
  p.cheminpack2 = travailallouer();
  p.cheminpack3 = travailallouer();
  p.niveaucopie = travailallouer();
  etape();

  // Steps 5 to 11: the shared packs, with the play state's copies of the
  // sizes the play routines read.
  for (int k = 5; k <= SEGMENTS; ++k) {
    packsetapecharger(p.packs, k, p.cheminpack);
    etape();
  }

  attendre(200);
  ecrantransition(p.ecran, travail, 0, 0, largeur, hauteur, 2);
  if (travail != nullptr) SDL_FreeSurface(travail);

  // Opens the mixer at any non-zero level; at level 2 the intro music plays.
  sonniveauchanger(p.son.niveau, -1, p.son, 0);

  evenementsvider();
  evenementsvider();

  p.lent = p.setup.lent == 2 ? 1 : 0;

  p.fondcurseur = p.packs.fond640.liste;
  p.fondnumero = 1;
  travail = travailcreer(p);
  if (travail != nullptr) {
    if (p.packs.fond640.liste != nullptr && p.packs.fond640.liste->surface != nullptr)
      bitmapcopier(p.packs.fond640.liste->surface, static_cast<int16_t>(p.packs.fond640.liste->x),
                   static_cast<int16_t>(p.packs.fond640.liste->y), travail, 0, 0, static_cast<int16_t>(largeur),
                   static_cast<int16_t>(hauteur));
    aff_image(p.ecran, travail, largeur, hauteur, &p.fondcurseur, &p.fondnumero);
    SDL_FreeSurface(travail);
  }
}

// Shutdown after the main loop: saves behind a second progress bar, then
// every release, the closing transition and the pause.
void arreter(partie_t &p) {
  const int largeur = etatjeu.ecranlargeur, hauteur = etatjeu.ecranhauteur;

  SDL_Surface *travail = travailcreer(p);
  if (travail != nullptr) {
    SDL_FillRect(travail, nullptr, 0xFFFFFFFFu);
    int ll = 0, lh = 0;
    if (SDL_Surface *logo = imagecharger("images/qw_logo.png", &ll, &lh)) {
      bitmapcopier(logo, 0, 0, travail, static_cast<int16_t>((largeur - ll) / 2),
                   static_cast<int16_t>((hauteur - lh) / 2), static_cast<int16_t>(ll), static_cast<int16_t>(lh));
      SDL_FreeSurface(logo);
    }
  }
  Barre barre{p, travail, logohaut(p) + p.packs.logo.m.cellulehauteur + 20};
  if (travail != nullptr) {
    barre.vide();
    // Fade the saving screen in from a darker copy of itself.
    if (SDL_Surface *copie = surfacecreer(largeur, hauteur, etatjeu.profondeur, p.ecran)) {
      bitmapcopier(travail, 0, 0, copie, 0, 0, static_cast<int16_t>(largeur), static_cast<int16_t>(hauteur));
      assombrir(0, travail, nullptr, largeur, hauteur, 200);
      for (int i = 0; i < 20; ++i) {
        eclaircir(0, travail, copie, nullptr, largeur, hauteur, 10);
        presenter(p, travail);
      }
      SDL_FreeSurface(copie);
    } else {
      presenter(p, travail);
    }
  }
  auto etape = [&] {
    if (travail != nullptr) barre.avancer();
  };

  scoressauve(p.cheminscores, p.scores);
  etape();
  scorestempssauve(p.cheminscorestemps, p.scorestemps);
  etape();
  joueurmettreajour(p.joueurs, p.joueurcourant, p.nom, p.code, p.niveaumax, p.caractere);
  prefssauve(p.cheminprefs, p.langue, p.son.niveau, p.joueurcourant, p.charset, p.joueurs);
  etape();

  if (p.joystick != nullptr) SDL_JoystickClose(p.joystick);
  p.joystick = nullptr;
  niveaupacksliberer(p);
  packsetapesliberer(p.packs, 1); // the bar and the logo stay for the last steps
  p.fondcurseur = nullptr;
  p.fondnumero = 0;
  etape();

  p.scores = listeliberer(p.scores);
  p.scorestemps = listeliberer(p.scorestemps);
  p.histo = listeliberer(p.histo);
  etape();

  p.mots = listeliberer(p.mots);
  p.joueurs = listeliberer(p.joueurs);
  p.caracts = listeliberer(p.caracts);
  etape();

  sonarreter(p.son);
  etape();
  musiquesarreter(p.son);
  etape();
  sonfermer(p.son);
  etape();

  p.setup.lent = p.lent ? 2 : 1;
  setupsauve(p.cheminsetup, &p.setup);
  for (char **s : {&p.chemindecor, &p.cheminpack1, &p.cheminpack2, &p.cheminpack3, &p.niveaucopie}) {
    delete[] * s;
    *s = nullptr;
  }
  etape();

  policefermer(p.policeprincipale);
  p.policeprincipale = nullptr;
  etape();

  attendre(200);
  ecrantransition(p.ecran, travail, 0, 0, largeur, hauteur, 2);
  attendre(80);
  if (travail != nullptr) SDL_FreeSurface(travail);
  packsetapesliberer(p.packs, 0);
}

} // namespace

int jeu() {
  if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_AUDIO | SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) < 0) {
    erreurafficher("[Verbolix] Can't init SDL.\n");
    return 9;
  }
  horlogesdlinstaller(); // the game's clock counts from SDL's start

  std::unique_ptr<partie_t> p(new partie_t{});
  cheminsremplir(*p);
  valeursinitiales();
  p->premierevisite = 1;

  ecraninfo(&etatjeu.bureaulargeur, &etatjeu.bureauhauteur, &etatjeu.profondeur);
  etatjeu.profondeur = ECRANPROFONDEUR;

  setupcharger(p->cheminsetup, &p->setup);
  // A saved position off the desktop would open a window that gets no keys
  // and cannot be left: it is centred (and saved so at the end).
  static_assert(ECRANLARGEUR == SETUP_FENETRELARGEUR && ECRANHAUTEUR == SETUP_FENETREHAUTEUR,
                "the launcher checks the position for the game's window size");
  setupfenetreborner(&p->setup, etatjeu.bureaulargeur, etatjeu.bureauhauteur, ECRANLARGEUR, ECRANHAUTEUR);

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

  prefscharger(p->cheminprefs, p->nom, p->code, &p->niveaumax, &p->joueurs, &p->langue, &p->son.niveau,
               &p->joueurcourant, &p->caractere, &p->charset);
  // A player picture kept aside by an identification screen the game never
  // left (it was stopped there) is put back, as cancelling would have done.
  for (int n = 1; n <= 12; ++n) portraitreparer(p->cheminjoueur, n);

  p->ecran = ecranouvrir(p->setup.pleinecran);
  if (p->ecran == nullptr) {
    erreurafficher("[Verbolix] can't open main screen/window\n");
    listeliberer(p->joueurs);
    return quitter(nullptr);
  }
  SDL_WM_SetCaption(p->titre, nullptr);
  p->largeur = etatjeu.ecranlargeur;
  p->hauteur = etatjeu.ecranhauteur;
  p->profondeur = etatjeu.profondeur;

  if (TTF_Init() < 0) {
    erreurafficher("[Verbolix] can't open TTF font engine\n");
    listeliberer(p->joueurs);
    return quitter(nullptr);
  }
  p->policeprincipale = OpenDiskFont(&tablepolices[3]);

  demarrer(*p);
  boucleprincipale(*p);
  arreter(*p);
  return quitter(nullptr);
}
