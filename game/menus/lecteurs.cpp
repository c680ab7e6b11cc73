/*
 * Runs one reader screen: lire opens the frame, makes a background surface and a larger page
 * surface, composes the buttons and track once, opens the document and loops over events until the
 * player leaves or the window closes. The lecteur struct holds what every step shares: the open
 * file, its buffer and the chain of htmlinfo records (premier kept for freeing, dernier and vue
 * moved by scrolling), the scroll position and total, and the thumb's fraction and length.
 * composer must run before ouvrir, because ouvrir copies the composed background into the page.
 * Each scroll step calls one html function, stores the position it returns and redraws through
 * montrer.
 */
#include "lecteurs.h"

#include "ascenseurs.h"
#include "cadre.h"
#include "evenements.h"
#include "pages.h"
#include "textures.h"

#include <GL/gl.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The page renderer draws this far down the page surface.
constexpr int HAUT = 48;
// Button indices; BOUTONS is their count and sizes the cell tables and the sprite array.
enum bouton { RETOUR, LIGNEHAUT, LIGNEBAS, PAGEHAUT, PAGEBAS, BOUTONS };
// NORMAL[b] and APPUYE[b] are the interface pack cells for button b released and pressed, indexed
// by bouton.
constexpr int NORMAL[BOUTONS] = {3, 1, 2, 7, 8};
constexpr int APPUYE[BOUTONS] = {11, 9, 10, 14, 15};

struct lecteur {
  ecrancontexte &c;
  cadre f;
  bool manuel;
  int k; // piece heights the track leaves to the buttons
  // pinterface is the interface pack's index, and cw and ch are its cell width and height; they
  // place the button column and the track pieces, and cw also goes to every html call.
  int pinterface = -1, cw = 0, ch = 0;
  sprite *boutons[BOUTONS] = {};
  sprite *pouce[3] = {};
  SDL_Surface *fond = nullptr; // the background with the buttons and the track, W x H
  SDL_Surface *page = nullptr; // the page surface the renderer draws on, HAUT pixels down
  FILE *fichier = nullptr;
  char *tampon = nullptr;
  htmlinfo *premier = nullptr, *dernier = nullptr, *vue = nullptr;
  // fin starts at 1, is set by htmlpage and is updated by each scroll step through its pointer; it
  // stays 1 without a document.
  int fin = 1;
  // position is the value the scroll steps return; total is raised to at least position in ouvrir,
  // so the thumb fraction stays at most 1.
  int total = 0, position = 0;
  double fraction = 1;
  int longueur = 0;
  lecteur(ecrancontexte &contexte, bool m) : c(contexte), manuel(m), k(m ? ASCENSEURMANUEL : ASCENSEURAPROPOS) {}

  // Gives nullptr for an index past the frame's loaded fonts, so the html calls receive nullptr
  // rather than reading past the array.
  police *police_(int i) const { return i < f.policesnombre ? f.polices[i] : nullptr; }
};

// The thumb over the track, then the page's visible part onto the work
// surface (buttons in their normal pictures).
void montrer(lecteur &l) {
  // Nothing is drawn until the page surface exists.
  if (l.page == nullptr) return;
  // The position is capped at the total, so the thumb never runs past the end of the track.
  ascenseurafficher(l.page, l.pouce[0], l.pouce[1], l.pouce[2], std::min(l.position, l.total), l.total, l.longueur,
                    l.fraction, l.f.largeur, l.f.hauteur, l.cw, l.ch, l.fin, 0, 0, l.k);
  // Copies from HAUT pixels down the page, where the renderer draws, to the top of the work
  // surface.
  bitmapcopier(l.page, 0, HAUT, l.f.travail, 0, 0, l.f.largeur, l.f.hauteur);
}

void bouton(lecteur &l, int b, bool enfonce) {
  // Outside the manual the page buttons have no sprite and are skipped here.
  if (l.boutons[b] != nullptr) cadrecellule(l.f, l.boutons[b], l.pinterface, enfonce ? APPUYE[b] : NORMAL[b]);
}

using Defilement = int (*)(SDL_Surface *, SDL_Surface *, SDL_Surface *, FILE *, char *, htmlinfo **, htmlinfo **,
                           police *, police *, police *, police *, int, int *);

// One scroll step, then the picture with button b pressed (or none).
void defiler(lecteur &l, Defilement pas, int b) {
  // Without an open document the position stays as it is and only the picture is redrawn.
  if (l.fichier != nullptr)
    l.position = pas(l.fond, l.page, l.fond, l.fichier, l.tampon, &l.dernier, &l.vue, l.police_(0), l.police_(1),
                     l.police_(2), l.police_(3), l.cw, &l.fin);
  montrer(l);
  // A b of -1, used on key releases, leaves every button in the released picture that montrer
  // copied.
  if (b >= 0) bouton(l, b, true);
  presenter(l.f);
}

void appuyer(lecteur &l, int b, bool enfonce) {
  bouton(l, b, enfonce);
  presenter(l.f);
}

// The reader's background: the menu background, the buttons in the right
// column and the track between them.
void composer(lecteur &l) {
  // x0 is the left edge of the right column, one cell wide.
  const float x0 = static_cast<float>(l.f.largeur - l.cw);
  const int H = l.f.hauteur;
  // For example, with a height of 480 and 32-pixel cells, the manual gets m = 353, so page-up sits
  // at 353, the line arrows at 385 and 417, and page-down at 449; the about reader gets m = 417,
  // with the line arrows at 417 and 449.
  const int m = H - (l.manuel ? 4 : 2) * l.ch + 1; // the highest button below the track
  l.boutons[RETOUR] = cadresprite(l.f, l.pinterface, NORMAL[RETOUR], x0, 0);
  if (l.manuel) {
    l.boutons[PAGEHAUT] = cadresprite(l.f, l.pinterface, NORMAL[PAGEHAUT], x0, static_cast<float>(m));
    l.boutons[PAGEBAS] = cadresprite(l.f, l.pinterface, NORMAL[PAGEBAS], x0, static_cast<float>(m + 3 * l.ch));
  }
  // haut is the top of the line-up arrow: one cell under page-up in the manual, at m otherwise.
  const int haut = m + (l.manuel ? l.ch : 0);
  l.boutons[LIGNEHAUT] = cadresprite(l.f, l.pinterface, NORMAL[LIGNEHAUT], x0, static_cast<float>(haut));
  l.boutons[LIGNEBAS] = cadresprite(l.f, l.pinterface, NORMAL[LIGNEBAS], x0, static_cast<float>(haut + l.ch));
  for (sprite *s : l.boutons) cadredessiner(l.f, s);
  // The track starts with cap piece 20, one cell down, just under the back button.
  cadredessiner(l.f, cadresprite(l.f, l.pinterface, 20, x0, static_cast<float>(l.ch)));
  // Middle pieces start at 2·ch and continue while one more fits above the end cap, and the ch > 0
  // test stops an endless loop on a zero cell height; with ch 32 and m 353, pieces go at 64
  // through 288 and the end cap at 320.
  for (int y = 2 * l.ch; l.ch > 0 && y + l.ch < m - l.ch; y += l.ch)
    cadredessiner(l.f, cadresprite(l.f, l.pinterface, 21, x0, static_cast<float>(y)));
  cadredessiner(l.f, cadresprite(l.f, l.pinterface, 22, x0, static_cast<float>(m - l.ch - 1)));
  // The three thumb sprites are made but not drawn here; montrer passes them to ascenseurafficher.
  for (int i = 0; i < 3; ++i) l.pouce[i] = cadresprite(l.f, l.pinterface, 23 + i, 0, 0);
  // The composed work surface becomes fond, the clean background that every page draw and scroll
  // step starts from.
  bitmapcopier(l.f.travail, 0, 0, l.fond, 0, 0, l.f.largeur, l.f.hauteur);
}

// Opens the document and draws its first frame; without a document the
// reader shows its background and buttons, and only leaving works.
void ouvrir(lecteur &l) {
  char chemin[256];
  documentchemin(chemin, sizeof chemin, l.manuel, l.c.langue);
  // The background is copied HAUT pixels down the page first, so a missing document still shows
  // the buttons and the track.
  bitmapcopier(l.fond, 0, 0, l.page, 0, HAUT, l.f.largeur, l.f.hauteur);
  l.fichier = htmlouvrir(chemin, &l.tampon, &l.dernier, l.cw);
  // premier keeps the head of the chain for freeing; dernier and vue start there and move as the
  // view scrolls.
  l.premier = l.vue = l.dernier;
  if (l.fichier != nullptr && l.vue != nullptr) {
    l.fin = htmlpage(l.fond, l.page, l.fond, l.fichier, l.tampon, &l.dernier, l.vue, l.police_(0), l.police_(1),
                     l.police_(2), l.police_(3), 0, 1, l.cw, 0, HAUT);
  } else {
    l.fin = 1;
  }
  // The starting position is the page height plus the view's top y, or 0 for y without a view.
  l.position = l.page->h + (l.vue != nullptr ? l.vue->y : 0);
  // The totals file lists bare file names, so the directory part of the path is dropped.
  const char *nom = std::strrchr(chemin, '/');
  l.total = documenttotal(LECTEURSTOTAUX, nom != nullptr ? nom + 1 : chemin);
  if (l.total <= 0 && l.fichier != nullptr) {
    // No measured total (a damaged data directory): measured now, on a
    // surface of its own, as the build measures it.
    SDL_Surface *mesure = surfacecreer(l.page->w, l.page->h, l.c.profondeur, l.c.ecran);
    if (mesure != nullptr) {
      l.total = htmltotal(l.fond, mesure, chemin, l.police_(0), l.police_(1), l.police_(2), l.police_(3), l.cw);
      SDL_FreeSurface(mesure);
    }
  }
  // With position 600 and total 1685 the fraction is about 0.356; on a 352-pixel track that gives
  // a 125-pixel thumb.
  if (l.total < l.position) l.total = l.position;
  l.fraction = poucefraction(l.position, l.total);
  l.longueur = static_cast<int>(poucelongueur(l.f.hauteur, l.k, l.ch, l.fraction));
}

bool touche(SDLKey k, std::initializer_list<SDLKey> liste) {
  return std::find(liste.begin(), liste.end(), k) != liste.end();
}

// Returns the index of the button sprite under (x, y), or -1.
int boutontouche(const lecteur &l, int x, int y) {
  for (int b = 0; b < BOUTONS; ++b)
    if (cadretoucher(l.boutons[b], x, y)) return b;
  return -1;
}

// lire keeps reading, sortir leaves with a fade, and fermer (window closed) leaves without one.
enum class Suite { lire, sortir, fermer };

Suite evenementtraiter(lecteur &l, const SDL_Event &e) {
  // Pressing one of these keys shows the back button down; releasing it leaves.
  const auto sortie = {SDLK_ESCAPE, SDLK_SPACE, SDLK_RETURN, SDLK_KP_ENTER, SDLK_RIGHT, SDLK_LEFT};
  switch (e.type) {
  case SDL_ACTIVEEVENT:
    if (cadreretour(e)) presenter(l.f);
    break;
  case SDL_KEYDOWN: {
    const SDLKey k = e.key.keysym.sym;
    // The page keys act only in the manual, because the about reader has no page buttons.
    if (k == SDLK_UP)
      defiler(l, htmlligneprecedente, LIGNEHAUT);
    else if (k == SDLK_DOWN)
      defiler(l, htmllignesuivante, LIGNEBAS);
    else if (l.manuel && k == SDLK_PAGEUP)
      defiler(l, htmlpageprecedente, PAGEHAUT);
    else if (l.manuel && k == SDLK_PAGEDOWN)
      defiler(l, htmlpagesuivante, PAGEBAS);
    else if (touche(k, sortie))
      appuyer(l, RETOUR, true);
    break;
  }
  case SDL_KEYUP: {
    const SDLKey k = e.key.keysym.sym;
    // Releasing a line key scrolls one more step and redraws with every button up.
    if (k == SDLK_UP)
      defiler(l, htmlligneprecedente, -1);
    else if (k == SDLK_DOWN)
      defiler(l, htmllignesuivante, -1);
    else if (l.manuel && (k == SDLK_PAGEUP || k == SDLK_PAGEDOWN))
      appuyer(l, k == SDLK_PAGEUP ? PAGEHAUT : PAGEBAS, false);
    else if (touche(k, sortie)) {
      appuyer(l, RETOUR, false);
      return Suite::sortir;
    }
    break;
  }
  case SDL_JOYHATMOTION:
    if (e.jhat.value == SDL_HAT_UP) {
      defiler(l, htmlligneprecedente, LIGNEHAUT);
    } else if (e.jhat.value == SDL_HAT_DOWN) {
      defiler(l, htmllignesuivante, LIGNEBAS);
    } else if (e.jhat.value == SDL_HAT_RIGHT || e.jhat.value == SDL_HAT_LEFT) {
      // Hat left or right leaves at once, with the back button shown down for 80 ms.
      appuyer(l, RETOUR, true);
      cadreattendre(80);
      appuyer(l, RETOUR, false);
      return Suite::sortir;
    } else if (e.jhat.value == SDL_HAT_CENTERED) {
      // The arrows a held hat showed pressed come back up.
      bouton(l, LIGNEHAUT, false);
      appuyer(l, LIGNEBAS, false);
    }
    break;
  // Any joystick button leaves: it is shown pressed on press, and the reader leaves on release.
  case SDL_JOYBUTTONDOWN:
    appuyer(l, RETOUR, true);
    break;
  case SDL_JOYBUTTONUP:
    appuyer(l, RETOUR, false);
    return Suite::sortir;
  case SDL_MOUSEBUTTONDOWN:
    // The wheel scrolls one line and shows its arrow pressed for a single presented frame before
    // releasing it.
    if (e.button.button == SDL_BUTTON_WHEELUP || e.button.button == SDL_BUTTON_WHEELDOWN) {
      const bool haut = e.button.button == SDL_BUTTON_WHEELUP;
      defiler(l, haut ? htmlligneprecedente : htmllignesuivante, haut ? LIGNEHAUT : LIGNEBAS);
      appuyer(l, haut ? LIGNEHAUT : LIGNEBAS, false);
    } else if (e.button.button == SDL_BUTTON_LEFT) {
      // A press only scrolls or shows the back button down; leaving waits for the release.
      switch (boutontouche(l, e.button.x, e.button.y)) {
      case RETOUR:
        appuyer(l, RETOUR, true);
        break;
      case LIGNEHAUT:
        defiler(l, htmlligneprecedente, LIGNEHAUT);
        break;
      case LIGNEBAS:
        defiler(l, htmllignesuivante, LIGNEBAS);
        break;
      case PAGEHAUT:
        defiler(l, htmlpageprecedente, PAGEHAUT);
        break;
      case PAGEBAS:
        defiler(l, htmlpagesuivante, PAGEBAS);
        break;
      default:
        break;
      }
    }
    break;
  case SDL_MOUSEBUTTONUP:
    if (e.button.button == SDL_BUTTON_LEFT) {
      // Every button comes back up, also one pressed before the pointer
      // slipped off it.
      for (int b = 0; b < BOUTONS; ++b) bouton(l, b, false);
      presenter(l.f);
      // Leaving needs the release to fall over the back button, wherever the press was.
      if (boutontouche(l, e.button.x, e.button.y) == RETOUR) return Suite::sortir;
    }
    break;
  case SDL_QUIT:
    return Suite::fermer;
  default:
    break;
  }
  return Suite::lire;
}

void lire(ecrancontexte &c, bool manuel) {
  lecteur l(c, manuel);
  if (cadreouvrir(l.f, c, {12, 10, 9, 8}, nullptr, FONDECRAN, true)) {
    l.pinterface = cadrepack(l.f, "blocs/vblx_interface.lpm", CLECOIN);
    l.cw = cadrepackde(l.f, l.pinterface).m.cellulelargeur;
    l.ch = cadrepackde(l.f, l.pinterface).m.cellulehauteur;
    l.fond = surfacecreer(l.f.largeur, l.f.hauteur, c.profondeur, c.ecran);
    // The page surface is 96 pixels larger each way than the display, passed through puissance2;
    // the renderer draws HAUT pixels down it.
    l.page = surfacecreer(puissance2(l.f.largeur + 96), puissance2(l.f.hauteur + 96), c.profondeur, c.ecran);
  }
  // Without both surfaces the reader goes straight to cleanup.
  if (l.fond != nullptr && l.page != nullptr) {
    composer(l);
    ouvrir(l);
    montrer(l);
    cadrerepos(l.f);
    cadrefonduentree(l.f, 200, 10, false);
    cadredecaler(l.f);
    cadrevider();
    Suite suite = Suite::lire;
    SDL_Event e;
    while (suite == Suite::lire) {
      cadreevenement(e);
      suite = evenementtraiter(l, e);
    }
    // Only a chosen exit fades out; a window close returns at once.
    if (suite == Suite::sortir) cadrefondusortie(l.f, 20, true);
  }
  // Cleanup runs whether or not the screen opened, so it must accept the fields at their defaults.
  htmlinfosliberer(l.premier);
  std::free(l.tampon);
  if (l.fichier != nullptr) std::fclose(l.fichier);
  for (SDL_Surface *s : {l.fond, l.page})
    if (s != nullptr) SDL_FreeSurface(s);
  cadrefermer(l.f);
}

} // namespace

void documentchemin(char *chemin, int taille, bool manuel, int langue) {
  // For example, the manual in language 1 gives texte/vblx_manual1.html; languevalide brings the
  // number into range first.
  std::snprintf(chemin, static_cast<size_t>(taille), "texte/vblx_%s%d.html", manuel ? "manual" : "apropos",
                languevalide(langue));
}

int documenttotal(const char *fichiertotaux, const char *document) {
  FILE *f = std::fopen(fichiertotaux, "r");
  if (f == nullptr) return 0;
  char ligne[256], nom[256];
  int total = 0, valeur = 0;
  // The first line that names the document with a positive total wins; malformed lines and
  // non-positive totals are skipped.
  while (std::fgets(ligne, sizeof ligne, f) != nullptr)
    if (std::sscanf(ligne, "%255s %d", nom, &valeur) == 2 && std::strcmp(nom, document) == 0 && valeur > 0) {
      total = valeur;
      break;
    }
  std::fclose(f);
  return total;
}

double poucefraction(int position, int total) {
  // With no total, the thumb fills the whole track.
  if (total <= 0) return 1;
  return std::min(1.0, static_cast<double>(position) / total);
}

double poucelongueur(int hauteur, int k, int piece, double fraction) {
  // The track is the height less k pieces: a height of 480, k of 4, 32-pixel pieces and a fraction
  // of 0.5 give 176, and a tiny fraction still gives 7.
  return std::max(7.0, (hauteur - k * piece) * fraction);
}

void manuelafficher(ecrancontexte &c) { lire(c, true); }

void aproposafficher(ecrancontexte &c) { lire(c, false); }
