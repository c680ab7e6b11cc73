#include "transitions.h"

#include "effets.h"
#include "erreur.h"
#include "sons.h"
#include "evenements.h"
#include "temps.h"
#include "textures.h"

#include <GL/gl.h>
#include <SDL/SDL_image.h>
#include <algorithm>
#include <cstring>

namespace {

constexpr int PAS20MS = 1;              // attendre() units: fiftieths of a second
constexpr int FONDUPAS = 20;            // steps of the masked fades
constexpr uint32_t AFFATTENTE = 3500;   // ms a picture show waits for a key
constexpr uint32_t IMAGEATTENTE = 5000; // ms of the timed picture wait

void presenter(SDL_Surface *image, SDL_Surface *ecran, int x, int y, int largeur, int hauteur) {
  BltBitMapRastPort(image, 0, 0, ecran, static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(largeur),
                    static_cast<int16_t>(hauteur));
}

void remplir(SDL_Surface *s, int x, int y, int largeur, int hauteur, uint32_t pixel) {
  if (largeur <= 0 || hauteur <= 0) return;
  rectangleremplir(s, static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(largeur),
                   static_cast<int16_t>(hauteur), pixel);
}

// A software copy of the top-left W x H area in the source's own format, so
// that a brightening towards it ends exactly on the source's pixels (a blit
// could blend an alpha channel or apply a colour key).
SDL_Surface *surfacecopier(SDL_Surface *source, int largeur, int hauteur) {
  const SDL_PixelFormat *f = source->format;
  SDL_Surface *copie =
      SDL_CreateRGBSurface(SDL_SWSURFACE, largeur, hauteur, f->BitsPerPixel, f->Rmask, f->Gmask, f->Bmask, f->Amask);
  if (copie == nullptr) return nullptr;
  if (f->palette != nullptr) SDL_SetColors(copie, f->palette->colors, 0, f->palette->ncolors);
  if (SDL_MUSTLOCK(source)) SDL_LockSurface(source);
  const int octets = f->BytesPerPixel;
  const int lignes = std::min(hauteur, source->h);
  const size_t longueur = static_cast<size_t>(std::min(largeur, source->w) * octets);
  for (int y = 0; y < lignes; ++y)
    std::memcpy(static_cast<Uint8 *>(copie->pixels) + y * copie->pitch,
                static_cast<const Uint8 *>(source->pixels) + y * source->pitch, longueur);
  if (SDL_MUSTLOCK(source)) SDL_UnlockSurface(source);
  return copie;
}

// Moves the background cursor to cell `cible` (1-based) of the 640x480 pack
// and copies that cell onto the animation surface. A pack shorter than the
// target leaves the cursor on its last cell, which still serves as a mask.
// Returns false when there is no background at all.
bool fondcopier(pixelmap **curseur, int *numero, int cible, SDL_Surface *animation, int largeur, int hauteur) {
  if (curseur == nullptr || numero == nullptr || *curseur == nullptr) return false;
  pixelmap *p = *curseur;
  int n = *numero;
  while (n < cible && p->suivant != nullptr) {
    p = p->suivant;
    ++n;
  }
  while (n > cible && p->precedent != nullptr) {
    p = p->precedent;
    --n;
  }
  *curseur = p;
  *numero = n;
  if (p->surface == nullptr || animation == nullptr) return false;
  bitmapcopier(p->surface, static_cast<int16_t>(p->x), static_cast<int16_t>(p->y), animation, 0, 0,
               static_cast<int16_t>(largeur), static_cast<int16_t>(hauteur));
  return true;
}

} // namespace

// Without any background cell the fade runs unmasked, so the picture still
// reaches its full brightness or black.
void fondumasque(SDL_Surface *ecran, SDL_Surface *image, SDL_Surface *reference, SDL_Surface *animation, int largeur,
                 int hauteur, pixelmap **curseur, int *numero, bool eclairer) {
  bool masque = false;
  for (int pas = 0; pas < FONDUPAS; ++pas) {
    if (pas % 2 == 0) masque = fondcopier(curseur, numero, FONDPREMIERE + pas / 2, animation, largeur, hauteur);
    SDL_Surface *m = masque ? animation : nullptr;
    if (eclairer)
      eclaircir(0, image, reference, m, largeur, hauteur, 25);
    else
      assombrir(0, image, m, largeur, hauteur, 25);
    presenter(image, ecran, 0, 0, largeur, hauteur);
  }
}

namespace {

bool toucheaction(SDLKey k) {
  return k == SDLK_SPACE || k == SDLK_RETURN || k == SDLK_ESCAPE || k == SDLK_RIGHT || k == SDLK_LEFT;
}

// Ends the wait of aff_image: releases only.
bool relachement(const SDL_Event &e) {
  switch (e.type) {
  case SDL_KEYUP:
    return toucheaction(e.key.keysym.sym);
  case SDL_MOUSEBUTTONUP:
  case SDL_JOYBUTTONUP:
  case SDL_QUIT:
    return true;
  default:
    return false;
  }
}

// Ends the wait of Imageaffichedanspixelmap: presses only.
bool appui(const SDL_Event &e) {
  switch (e.type) {
  case SDL_KEYDOWN:
    return toucheaction(e.key.keysym.sym);
  case SDL_MOUSEBUTTONDOWN:
  case SDL_JOYHATMOTION:
  case SDL_JOYBUTTONDOWN:
  case SDL_QUIT:
    return true;
  default:
    return false;
  }
}

// Polls events until one satisfies `fin` or `duree` ms have passed.
template <class F> void attendreevenement(uint32_t duree, F fin) {
  const uint32_t debut = horlogelire();
  SDL_Event e;
  for (uint32_t passe; (passe = horlogelire() - debut) < duree;) {
    while (evenementlire(&e))
      if (fin(e)) return;
    // Between two looks at the queue: short enough that a key press still
    // answers at once, long enough that the wait leaves the processor alone.
    sommeiller(std::min<uint32_t>(10, duree - passe));
  }
}

} // namespace

void ecrantransition(SDL_Surface *ecran, SDL_Surface *image, int x, int y, int largeur, int hauteur, int mode) {
  if (image == nullptr) return;
  const int hb = hauteur / TRANSITIONPAS;
  const int lb = largeur / TRANSITIONPAS;

  SDL_Surface *reference = nullptr;
  if (mode == 3) {
    reference = surfacecopier(image, largeur, hauteur);
    assombrir(0, image, nullptr, largeur, hauteur, 100);
  }

  for (int k = 0; k < TRANSITIONPAS; ++k) {
    glClear(GL_COLOR_BUFFER_BIT);
    const int n = k + 1;
    switch (mode) {
    case 0:
      remplir(image, 0, hauteur - n * hb, largeur, hb, 0);
      presenter(image, ecran, x, y, largeur, hauteur);
      break;
    case 1:
      presenter(image, ecran, x, y, largeur, n * hb);
      break;
    case 2:
      assombrir(0, image, nullptr, largeur, hauteur, 20);
      presenter(image, ecran, x, y, largeur, hauteur);
      break;
    case 3:
      // Without its reference (no memory) the picture brightens towards white.
      eclaircir(0, image, reference, nullptr, largeur, hauteur, 20);
      presenter(image, ecran, x, y, largeur, hauteur);
      break;
    case 4:
      presenter(image, ecran, x, y, n * lb, n * hb);
      break;
    case 5:
      remplir(image, 0, hauteur - n * hb, n * lb, n * hb, 0);
      presenter(image, ecran, x, y, largeur, hauteur);
      break;
    case 6:
      presenter(image, ecran, x, y + hauteur - n * hb, n * lb, n * hb);
      break;
    case 7:
      remplir(image, largeur - n * lb, (TRANSITIONPAS - k) * hb, n * lb, k * hb + hauteur % TRANSITIONPAS, 0);
      presenter(image, ecran, x, y, largeur, hauteur);
      break;
    default:
      break;
    }
    attendre(PAS20MS);
  }

  switch (mode) {
  case 0:
  case 2:
  case 5:
  case 7:
    remplir(image, 0, 0, largeur, hauteur, 0);
    presenter(image, ecran, x, y, largeur, hauteur);
    break;
  case 1:
  case 4:
  case 6:
    presenter(image, ecran, x, y, largeur, hauteur);
    break;
  case 3:
    if (reference != nullptr) SDL_FreeSurface(reference);
    break;
  default:
    break;
  }
  attendre(PAS20MS);
}

void aff_image(SDL_Surface *ecran, SDL_Surface *image, int largeur, int hauteur, pixelmap **curseur, int *numero) {
  evenementsvider();
  if (ecran == nullptr) {
    erreurafficher("[aff_image] Ecran non ouvert\n");
    return;
  }
  if (image == nullptr) {
    erreurafficher("[aff_image] Impossible de charger l''image\n");
    return;
  }
  SDL_Surface *animation = surfacecreer(largeur, hauteur, ecran->format->BitsPerPixel, ecran);
  SDL_Surface *reference = surfacecopier(image, largeur, hauteur);
  if (animation == nullptr || reference == nullptr) {
    // No memory for the fade: show the picture as it is for the same time.
    if (animation != nullptr) SDL_FreeSurface(animation);
    if (reference != nullptr) SDL_FreeSurface(reference);
    presenter(image, ecran, 0, 0, largeur, hauteur);
    attendreevenement(AFFATTENTE, relachement);
    return;
  }
  assombrir(0, image, nullptr, largeur, hauteur, 500);
  fondumasque(ecran, image, reference, animation, largeur, hauteur, curseur, numero, true);
  SDL_FreeSurface(reference);

  attendreevenement(AFFATTENTE, relachement);

  fondumasque(ecran, image, nullptr, animation, largeur, hauteur, curseur, numero, false);
  SDL_FreeSurface(animation);
}

void Imageaffichedanspixelmap(SDL_Surface *ecran, const char *chemin, int x, int y, int zonelargeur, int zonehauteur,
                              int attente, int alignement, int avectransition) {
  evenementsvider();
  if (ecran == nullptr) {
    erreurafficher("[Imageaffichedanspixelmap] Ecran non ouvert\n");
    return;
  }
  SDL_Surface *chargee = chemin != nullptr ? IMG_Load(chemin) : nullptr;
  const int largeur = chargee != nullptr ? chargee->w : 0;
  const int hauteur = chargee != nullptr ? chargee->h : 0;
  SDL_Surface *image = surfaceagrandir(chargee); // frees the loaded surface
  if (image == nullptr) {
    erreurafficher("[Imageaffichedanspixelmap] Impossible de charger l''image\n");
    return;
  }

  int dx = 0, dy = 0;
  if (alignement == 1 || alignement == 2) dx = (zonelargeur - largeur) / 2;
  if (alignement == 1 && hauteur < zonehauteur) dy = (zonehauteur - hauteur) / 2;
  const int px = x + dx, py = y + dy;

  if (avectransition == 1)
    ecrantransition(ecran, image, px, py, largeur, hauteur, 6);
  else
    presenter(image, ecran, px, py, largeur, hauteur);

  if (attente == 0) {
    SDL_Event e;
    // An event source that fails can bring nothing more: stop waiting.
    while (evenementattendre(&e))
      if (appui(e)) break;
  } else if (attente == 2) {
    attendreevenement(IMAGEATTENTE, appui);
  }

  if (avectransition == 1) ecrantransition(ecran, image, px, py, largeur, hauteur, 7);
  SDL_FreeSurface(image);
}

namespace {

struct Logo {
  SDL_Surface *ecran, *travail;
  pixelmap *cadre; // frame `indice`
  int indice;
  int cellulelargeur, cellulehauteur, haut, largeur, hauteur;
  int niveau;
  int *ouvert;
  int16_t *emplacement;
  const char *dossier;

  void effet(int n, int volume) { effetdeclenchervolume(n, volume, niveau, ouvert, emplacement, dossier); }

  void presenterlogo() { presenter(travail, ecran, 0, 0, largeur, hauteur); }

  // Frames [premier, dernier] of the pack; frames the pack does not hold are
  // not drawn, but their time and sounds are kept so the sequence sounds the
  // same with a short pack.
  void images(int premier, int dernier, int volume, int apres26, int apres1) {
    for (int f = premier; f <= dernier; ++f) {
      while (cadre != nullptr && indice < f) {
        cadre = cadre->suivant;
        ++indice;
      }
      if (cadre != nullptr && indice == f && cadre->surface != nullptr) {
        bitmapcopier(cadre->surface, static_cast<int16_t>(cadre->x), static_cast<int16_t>(cadre->y), travail,
                     static_cast<int16_t>(largeur / 2 - cellulelargeur / 2), static_cast<int16_t>(haut),
                     static_cast<int16_t>(cellulelargeur), static_cast<int16_t>(cellulehauteur));
        presenterlogo();
      }
      if (f == apres26) effet(26, volume);
      if (f == apres1) effet(1, volume);
      attendre(5); // 100 ms
    }
  }

  // White to black and back in 16 grey levels each (every byte of the raw
  // value equal, so any pixel format shows a grey).
  void flash() {
    for (int i = 15; i >= 0; --i) {
      SDL_FillRect(travail, nullptr, 0x11111111u * static_cast<uint32_t>(i));
      presenterlogo();
      attendre(PAS20MS);
    }
    for (int i = 0; i <= 15; ++i) {
      SDL_FillRect(travail, nullptr, 0x11111111u * static_cast<uint32_t>(i));
      presenterlogo();
      attendre(PAS20MS);
    }
  }
};

} // namespace

void logoanimer(SDL_Surface *ecran, SDL_Surface *travail, pixelmap *logo, int cellulelargeur, int cellulehauteur,
                int haut, int niveauson, int *audioouvert, int16_t *emplacementmusique, const char *dossiertemp) {
  if (ecran == nullptr || travail == nullptr) return;
  Logo l{ecran,    travail,  logo,      0,           cellulelargeur,     cellulehauteur, haut,
         ecran->w, ecran->h, niveauson, audioouvert, emplacementmusique, dossiertemp};
  remplir(travail, 0, 0, l.largeur, l.hauteur, 0xFFFFFFFFu);
  attendre(50); // 1 s
  const int nombre = listecompter(logo);

  l.effet(26, 10);
  l.images(0, 15, 10, 5, 8);
  l.flash();
  l.effet(26, 30);
  l.images(16, 31, 30, 21, 26);
  l.flash();
  effetdeclencher(27, niveauson, audioouvert, emplacementmusique, 0, NOMSMUSIQUES, dossiertemp);
  if (nombre > 32) l.images(32, nombre - 1, 0, -1, -1);
}

void quittertransition(SDL_Surface *ecran, SDL_Surface *capture, int largeur, int hauteur, pixelmap **curseur,
                       int *numero, int *quitter, int *resultat, int *presenterdrapeau, uint32_t *horloge) {
  *quitter = 1;
  *resultat = 1;
  *presenterdrapeau = 0;
  *horloge = horlogelire();
  if (ecran == nullptr || capture == nullptr) return;
  SDL_Surface *animation = surfacecreer(largeur, hauteur, ecran->format->BitsPerPixel, ecran);
  fondumasque(ecran, capture, nullptr, animation, largeur, hauteur, curseur, numero, false);
  if (animation != nullptr) SDL_FreeSurface(animation);
  attendre(60); // 1.2 s
}
