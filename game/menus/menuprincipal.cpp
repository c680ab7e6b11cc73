/*
 * Builds and runs the main menu: menuprincipal loops, and each pass creates a menu, draws it with
 * construire and feeds events to evenementtraiter until one ends the pass. The menu struct carries
 * the frame, the pack indices, the cell sizes and the sprites. construire draws everything once
 * and saves the idle picture, which menuselectionner restores before highlighting the selected
 * entry. Activating an entry plays its shake animation and then either ends the menu (play, quit)
 * or runs a sub-screen and asks for a rebuild, carrying the selection into the next pass. A player
 * change steps through the eight slots with joueurvoisin and redraws the portrait area in place.
 */
#include "menuprincipal.h"

#include "cadre.h"
#include "ecranscores.h"
#include "lecteurs.h"
#include "messages.h"
#include "portraits.h"
#include "preferences.h"
#include "sons.h"

#include <cstring>

const char *const MENUNOTICE = "\u00a9 2026 Quillworks - a game for young spellers";

namespace {

// Top-left places of entries 1 to 6, indexed by k - 1; libelle also uses them when an entry has no
// sprite.
constexpr int ENTREEX[MENUENTREES] = {185, 100, 70, 90, 170, 340};
constexpr int ENTREEY[MENUENTREES] = {50, 120, 190, 260, 330, 390};
// Fonts: title Sans 18, labels Bold 39, text Sans 13, footers Sans 13.
enum { TITRE = 0, LIBELLE = 1, TEXTE = 2, PIED = 3 };

// One build of the menu: its frame, its packs and its sprites.
struct menu {
  ecrancontexte &c;
  cadre f;
  int pmenu = -1, poptions = -1, pinterface = -1;
  int mw = 0, mh = 0; // menu cell
  int ow = 0, oh = 0; // options cell
  sprite *portrait = nullptr, *precedent = nullptr, *suivant = nullptr;
  sprite *entrees[MENUENTREES] = {};
  // The selected entry, 1-based, from 1 to MENUENTREES.
  int selection = 1;
  explicit menu(ecrancontexte &contexte) : c(contexte) {}

  // Where a sprite stands in the picture (its place less the origin once
  // the sprites are in window coordinates).
  int px(const sprite *s) const { return static_cast<int>(s->x) - (f.decale ? c.x0 : 0); }
  int py(const sprite *s) const { return static_cast<int>(s->y) - (f.decale ? c.y0 : 0); }
};

// A slot number of 1 or less reads slot 1.
joueur *joueurcourant(ecrancontexte &c) { return listenieme(c.joueurs, c.joueurcourant <= 1 ? 1 : c.joueurcourant); }

// A slot counts as empty when it has no player, no name, or the placeholder name PLAYER.
bool vide(const joueur *j) { return j == nullptr || j->nom == nullptr || std::strcmp(j->nom, "PLAYER") == 0; }

// The frame, the current player's picture in it and the name under it.
void joueurdessiner(menu &m) {
  if (m.portrait == nullptr) return;
  cadredessiner(m.f, m.portrait);
  // A slot number of 1 or less shows picture 1, matching joueurcourant.
  const int numero = m.c.joueurcourant <= 1 ? 1 : m.c.joueurcourant;
  // The picture is cut into the frame where the frame stands in the picture.
  sprite place = *m.portrait;
  place.x = static_cast<float>(m.px(m.portrait));
  place.y = static_cast<float>(m.py(m.portrait));
  portraitafficher(m.f.travail, m.c.cheminjoueur, numero, &place, 0, 0, 0);
  const joueur *j = joueurcourant(m.c);
  if (j != nullptr && j->nom != nullptr)
    cadrealignerdroite(m.f, TEXTE, j->nom, m.px(m.portrait) + m.ow, m.oh + 3, COULEURBLANC);
}

// k is 1-based; message k is entry k's label, drawn 10 pixels right of the entry's cell.
void libelle(menu &m, int k, uint32_t couleur) {
  const sprite *s = m.entrees[k - 1];
  if (s == nullptr) {
    // Without the menu pack the labels still show, at the entries' places.
    cadreecrire(m.f, LIBELLE, cadremessage(m.f, k), ENTREEX[k - 1] + m.mw + 10, ENTREEY[k - 1], couleur);
    return;
  }
  cadreecrire(m.f, LIBELLE, cadremessage(m.f, k), m.px(s) + m.mw + 10, m.py(s), couleur);
}

bool construire(menu &m) {
  ecrancontexte &c = m.c;
  if (!cadreouvrir(m.f, c, {8, 12, 2, 2}, "menu_principal", FONDMENU, true)) return false;
  // The theme list is needed only for the line drawn below and is freed right after it.
  cellule *themes = lignescharger("Verbolix.theme");

  m.pmenu = cadrepack(m.f, "blocs/vblx_menu_principal.lpm");
  m.poptions = cadrepack(m.f, "blocs/vblx_options.lpm");
  m.pinterface = cadrepack(m.f, "blocs/vblx_interface.lpm");
  m.mw = cadrepackde(m.f, m.pmenu).m.cellulelargeur;
  m.mh = cadrepackde(m.f, m.pmenu).m.cellulehauteur;
  m.ow = cadrepackde(m.f, m.poptions).m.cellulelargeur;
  m.oh = cadrepackde(m.f, m.poptions).m.cellulehauteur;
  // The interface pack's cell size places the two arrows just left of the frame.
  const int iw = cadrepackde(m.f, m.pinterface).m.cellulelargeur;
  const int ih = cadrepackde(m.f, m.pinterface).m.cellulehauteur;

  // The frame stands 8 pixels in from the right edge and 3 pixels down.
  const float cx = static_cast<float>(m.f.largeur - m.ow - 8), cy = 3;
  m.portrait = cadresprite(m.f, m.poptions, 2, cx, cy);
  joueurdessiner(m);

  cadreecrire(m.f, TITRE, "Verbolix", 5, 10, COULEURBLANC);
  if (const char *theme = themechoisi(themes, c.setup.theme)) cadreecrire(m.f, TEXTE, theme, 150, 15, COULEURBLANC);
  listeliberer(themes);
  cadreecrire(m.f, TEXTE, MENUNOTICE, 5, 30, COULEURBLANC);

  m.precedent = cadresprite(m.f, m.pinterface, 18, cx - static_cast<float>(iw), cy - 3);
  // The next arrow sits below the previous one, overlapping it by 7 pixels.
  m.suivant = cadresprite(m.f, m.pinterface, 16, cx - static_cast<float>(iw), cy - 3 + static_cast<float>(ih - 7));
  cadredessiner(m.f, m.precedent);
  cadredessiner(m.f, m.suivant);

  for (int k = 1; k <= MENUENTREES; ++k) {
    // Idle entries use cells 7 to 12, while menuselectionner draws cell k for the highlight.
    m.entrees[k - 1] = cadresprite(m.f, m.pmenu, k + 6, static_cast<float>(ENTREEX[k - 1]),
                                   static_cast<float>(ENTREEY[k - 1]));
    cadredessiner(m.f, m.entrees[k - 1]);
    libelle(m, k, COULEURGRIS);
  }
  cadrepied(m.f, PIED, {cadremessage(m.f, 7), cadremessage(m.f, 8)}, {COULEURPIED, COULEURPIED});

  // The idle picture is saved here, before cadredecaler; after that px and py subtract the origin.
  cadrerepos(m.f);
  cadrefonduentree(m.f, 500, 25, true);
  cadredecaler(m.f);
  return true;
}

// Redraw with selection k: the idle copy, entry k highlighted, present.
void menuselectionner(menu &m, int k) {
  cadrerestaurer(m.f);
  // An out-of-range k shows only the idle picture.
  if (k >= 1 && k <= MENUENTREES) {
    cadrecellule(m.f, m.entrees[k - 1], m.pmenu, k);
    libelle(m, k, COULEURSURLIGNE);
  }
  presenter(m.f);
}

// The click animation of entry k: the entry shakes left and right over its
// row of the background, then (but for Quit) the screen darkens.
void menuvalider(menu &m, int k) {
  effetdeclencher(25, m.c.son, 0);
  sprite *s = m.entrees[k - 1];
  if (s != nullptr) {
    const float x = s->x, y = s->y;
    // Runs 20 frames of 10 ms: ten steps of 3 pixels left, then ten back, so the entry ends where
    // it began.
    for (int i = 0; i < 20; ++i) {
      // The entry's row is repainted from the background on each frame; for entry 1 the rightmost
      // 100 pixels are left as they are.
      cadrefond(m.f, FONDMENU, 0, m.py(s), k == 1 ? m.f.largeur - 100 : m.f.largeur, m.mh);
      s->x += i <= 9 ? -3.0f : 3.0f;
      cadrecellule(m.f, s, m.pmenu, k);
      libelle(m, k, COULEURSURLIGNE);
      presenter(m.f);
      cadreattendre(10);
    }
    // Rounding drops any float drift, so the entry lands on a whole pixel.
    s->x = static_cast<float>(static_cast<int>(x + 0.5f));
    s->y = static_cast<float>(static_cast<int>(y + 0.5f));
  }
  // Quit skips this short fade because activer then fades out more slowly itself.
  if (k != 6) cadrefondusortie(m.f, 10, false);
}

// The arrow of a player change shown pressed (or normal again).
void fleche(menu &m, bool suivante, bool enfonce) {
  sprite *s = suivante ? m.suivant : m.precedent;
  // Cells 16 (next) and 18 (previous) show the arrows up; the cell after each shows it pressed.
  cadrecellule(m.f, s, m.pinterface, (suivante ? 16 : 18) + (enfonce ? 1 : 0));
}

void joueurchanger(menu &m, int pas) {
  fleche(m, pas > 0, false);
  m.c.joueurcourant = joueurvoisin(m.c.joueurs, m.c.joueurcourant, pas);
  if (m.portrait != nullptr) {
    const int fx = m.px(m.portrait), fy = m.py(m.portrait);
    // Clears the name strip under the frame, starting 100 pixels left of it, so a shorter name
    // leaves nothing behind.
    cadrefond(m.f, FONDECRAN, fx - 100, fy + m.oh, m.ow + 110, m.oh + 30);
    joueurdessiner(m);
    // Stores the redrawn area in the idle picture, so later restores keep the new player.
    cadreposzone(m.f, fx - 100, fy, m.ow + 110, m.oh + 30);
  }
  menuselectionner(m, m.selection);
}

// attendre keeps the pass going, jouer and quitter end the menu, and reconstruire rebuilds it
// after a sub-screen.
enum class Suite { attendre, jouer, quitter, reconstruire };

// Activating entry k: its animation, then its action.
Suite activer(menu &m, int k) {
  m.selection = k;
  menuselectionner(m, k);
  menuvalider(m, k);
  ecrancontexte &c = m.c;
  switch (k) {
  case 1:
    cadrepause();
    return Suite::jouer;
  case 2: {
    // The level before preferences is kept, so the sound change can run from the old level to the
    // new one.
    const int son = c.son.niveau;
    preferences(c);
    sonniveauchanger(c.son.niveau, son, c.son, 0);
    break;
  }
  case 3:
    ecranscores(c);
    break;
  case 4:
    manuelafficher(c);
    break;
  case 5:
    aproposafficher(c);
    break;
  // Entry 6, or any other number, quits with a slower fade than menuvalider's.
  default:
    cadrefondusortie(m.f, 25, true);
    return Suite::quitter;
  }
  // After a sub-screen the menu is rebuilt, so changes made there show.
  cadrepause();
  return Suite::reconstruire;
}

Suite evenementtraiter(menu &m, const SDL_Event &e) {
  auto touche = [&](SDLKey k, std::initializer_list<SDLKey> liste) {
    for (SDLKey t : liste)
      if (k == t) return true;
    return false;
  };
  // '+' and '-' as the footer says, beside the keys '=' and '6' that carry
  // them on the keyboards the menu was first laid out for.
  const auto plus = {SDLK_EQUALS, SDLK_KP_PLUS, SDLK_PLUS};
  const auto moins = {SDLK_6, SDLK_KP_MINUS, SDLK_MINUS};
  // Selection moves are handled first, and an event that cadredeplacer used goes no further.
  if (cadredeplacer(e, m.selection, MENUENTREES)) {
    menuselectionner(m, m.selection);
    return Suite::attendre;
  }
  switch (e.type) {
  case SDL_ACTIVEEVENT:
    if (cadreretour(e)) menuselectionner(m, m.selection);
    break;
  case SDL_KEYDOWN: {
    const SDLKey k = e.key.keysym.sym;
    if (touche(k, plus) || touche(k, moins)) {
      // A key press only shows the arrow pressed; the player changes on release.
      fleche(m, touche(k, plus), true);
      presenter(m.f);
    }
    break;
  }
  case SDL_KEYUP: {
    const SDLKey k = e.key.keysym.sym;
    // Enter, keypad Enter, space and right activate the selected entry; escape plays Quit's
    // animation and fade.
    if (k == SDLK_RETURN || k == SDLK_KP_ENTER || k == SDLK_SPACE || k == SDLK_RIGHT) {
      return activer(m, m.selection);
    } else if (k == SDLK_ESCAPE) {
      return activer(m, 6);
    } else if (touche(k, plus) || touche(k, moins)) {
      joueurchanger(m, touche(k, plus) ? 1 : -1);
      break;
    }
    // Any other key release redraws the selection.
    menuselectionner(m, m.selection);
    break;
  }
  case SDL_MOUSEBUTTONDOWN:
    if (e.button.button == SDL_BUTTON_LEFT) {
      if (cadretoucher(m.precedent, e.button.x, e.button.y)) {
        fleche(m, false, true);
        presenter(m.f);
      } else if (cadretoucher(m.suivant, e.button.x, e.button.y) || cadretoucher(m.portrait, e.button.x, e.button.y)) {
        fleche(m, true, true);
        presenter(m.f);
      }
    }
    break;
  case SDL_MOUSEBUTTONUP:
    if (e.button.button == SDL_BUTTON_LEFT) {
      const int x = e.button.x, y = e.button.y;
      if (cadretoucher(m.precedent, x, y)) {
        joueurchanger(m, -1);
      } else if (cadretoucher(m.suivant, x, y) || cadretoucher(m.portrait, x, y)) {
        joueurchanger(m, 1);
      } else if (const int k = cadreentreeligne(m.entrees, MENUENTREES, y)) {
        // Rows only: x is not tested.
        return activer(m, k);
      }
    }
    break;
  case SDL_JOYHATMOTION:
    // Other hat positions redraw the current selection.
    if (e.jhat.value == SDL_HAT_RIGHT) return activer(m, m.selection);
    menuselectionner(m, m.selection);
    break;
  case SDL_JOYBUTTONDOWN:
    if (e.jbutton.button == 2 || e.jbutton.button == 3) {
      fleche(m, e.jbutton.button == 2, true);
      presenter(m.f);
    }
    break;
  case SDL_JOYBUTTONUP:
    // Button 2 picks the next player, 3 the previous one, 4 quits and 9 plays; any other button
    // activates the selected entry.
    switch (e.jbutton.button) {
    case 3:
      joueurchanger(m, -1);
      break;
    case 2:
      joueurchanger(m, 1);
      break;
    case 4:
      return activer(m, 6);
    case 9:
      return activer(m, 1);
    default:
      return activer(m, m.selection);
    }
    break;
  case SDL_QUIT:
    // Closing the window goes through Quit, with its animation and fade.
    return activer(m, 6);
  default:
    break;
  }
  return Suite::attendre;
}

} // namespace

int joueurvoisin(const joueur *joueurs, int courant, int pas) {
  // courant is clamped to 1–8, then the loop takes at most eight steps around the ring: from 3
  // forwards, with slots 4 and 5 empty and 6 named, it returns 6, and from 8 forwards slot 1 comes
  // next. The eighth step lands back on the start, so a named start is returned when no other slot
  // has a name.
  int k = courant < 1 ? 1 : courant > 8 ? 8 : courant;
  for (int i = 0; i < 8; ++i) {
    k += pas < 0 ? -1 : 1;
    if (k < 1) k = 8;
    if (k > 8) k = 1;
    // listenieme takes a non-const list, hence the cast.
    if (!vide(listenieme(const_cast<joueur *>(joueurs), k))) return k;
  }
  // When every slot is empty, the caller's value comes back unclamped.
  return courant;
}

const char *themechoisi(cellule *themes, int numero) {
  if (themes == nullptr) return nullptr;
  return cellulelire(themes, numero <= 1 ? 1 : numero);
}

int menuprincipal(ecrancontexte &c) {
  int selection = 1;
  // Each pass builds a fresh menu; only the selection carries over.
  for (;;) {
    menu m(c);
    m.selection = selection;
    if (!construire(m)) {
      // Nothing can be shown: leave the game rather than loop unseen.
      cadrefermer(m.f);
      return 1;
    }
    menuselectionner(m, m.selection);
    cadrevider();
    Suite suite = Suite::attendre;
    SDL_Event e;
    while (suite == Suite::attendre) {
      cadreevenement(e);
      suite = evenementtraiter(m, e);
    }
    selection = m.selection;
    cadrefermer(m.f);
    if (suite == Suite::jouer) return 0;
    if (suite == Suite::quitter) return 1;
  }
}
