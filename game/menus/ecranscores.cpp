/*
 * Runs the scores screen. It has a podium page with the top three score records and their
 * portraits, the remaining score rows below it, and paged tables of time records. ecranscores
 * opens a frame, loads three packs, places the buttons, scroll-bar pieces and podium sprites,
 * composes page 0 and fades it in. It then hands each event to evenementtraiter until that answers
 * quitter. The ecran struct is the shared state: page picks which composer pagemontrer runs, and
 * premiere and parpage give the visible slice of the time list, which pager moves and
 * tempscomposer recomputes. The exported helpers hold the time formatting and the paging
 * arithmetic.
 */
#include "ecranscores.h"

#include "ascenseurs.h"
#include "cadre.h"
#include "evenements.h"
#include "portraits.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Fonts: titles Bold 63, headings Bold 30, rows Sans 18, bottom line Sans 13.
enum { TITRE = 0, ENTETE = 1, LIGNE = 2, PIED = 3 };
enum bouton { RETOUR, SUIVANT, PAGEHAUT, PAGEBAS, BOUTONS };
// Cell numbers in the interface pack, indexed by bouton; APPUYE holds the pressed look of the same
// button.
constexpr int NORMAL[BOUTONS] = {3, 4, 7, 8};
constexpr int APPUYE[BOUTONS] = {11, 12, 14, 15};

// The podium's places: where each block's top face lies in the podium
// picture (x from its left edge, y from its top), for places 1, 2 and 3.
constexpr int PLACEX[3] = {210, 80, 340};
// These are pixels of a 420 by 190 podium picture; podiumplacer rescales them to the pack's real
// cell size.
constexpr int PLACEY[3] = {56, 96, 122};

struct ecran {
  ecrancontexte &c;
  cadre f;
  int ppodium = -1, poptions = -1, pinterface = -1;
  int bw = 0, bh = 0;
  sprite *boutons[BOUTONS] = {};
  sprite *pistes[3] = {}, *pouces[3] = {};
  sprite *podium = nullptr, *cadres[3] = {}; // the podium and the players' frames on it
  int placex[3] = {};                         // centre of each place
  int page = 0;      // 0 the podium, 1 and on the time pages
  int premiere = 1;  // first row of the time page shown
  int parpage = 1;   // rows a time page holds
  explicit ecran(ecrancontexte &contexte) : c(contexte) {}
};

enum class Suite { attendre, quitter };

// Right edge of the value column: the frame width less one button column and a 20-pixel margin.
// For example, width 640 and bw 32 give 588.
int colonnedroite(const ecran &s) { return s.f.largeur - s.bw - 20; }

void boutondessiner(ecran &s, int b, bool enfonce) {
  cadrecellule(s.f, s.boutons[b], s.pinterface, enfonce ? APPUYE[b] : NORMAL[b]);
}

// Right-trimmed as the saved-data code trims: bytes of 32 or less, or 128
// or more, at the end.
std::string rogner(const char *nom) {
  // A null name yields an empty string.
  std::string n = nom != nullptr ? nom : "";
  // For example, "Ann \n" becomes "Ann", since both the space (32) and the newline (10) count as
  // trimmable.
  while (!n.empty() && (static_cast<unsigned char>(n.back()) <= 32 || static_cast<unsigned char>(n.back()) >= 128))
    n.pop_back();
  return n;
}

// The profile whose name is the row's name, 0 for none.
int profil(const ecran &s, const char *nom) {
  const std::string n = rogner(nom);
  // Returns the first profile whose stored name equals the trimmed row name exactly; stored names
  // themselves are not trimmed.
  for (const joueur *j = s.c.joueurs; j != nullptr; j = j->suivant)
    if (j->nom != nullptr && n == j->nom) return j->numero;
  return 0;
}

// One row's height: the row font's height for "Mg" plus 5 pixels of spacing.
int ligneshauteur(const ecran &s) { return cadretextehauteur(s.f, LIGNE, "Mg") + 5; }

// A row's colour: yellow once after the update that set it.
template <typename R> uint32_t couleur(R *r) {
  const bool nouveau = r->nouveau != 0;
  // Clearing the flag means a row is highlighted only on its first draw; later redraws of the page
  // show it white.
  r->nouveau = 0;
  return nouveau ? COULEURSURLIGNE : COULEURBLANC;
}

// The podium centred, its top an options cell + 100 pixels down; a frame
// for each place's player on its block.
void podiumplacer(ecran &s) {
  const pack &podium = cadrepackde(s.f, s.ppodium);
  const int pl = podium.m.cellulelargeur, ph = podium.m.cellulehauteur;
  const pack &options = cadrepackde(s.f, s.poptions);
  const int ow = options.m.cellulelargeur, oh = options.m.cellulehauteur;
  // Centred horizontally: a 640 frame and a 420 podium give px 110. With an options cell 40 high,
  // py is 140.
  const int px = (s.f.largeur - pl) / 2, py = oh + 100;
  s.podium = cadresprite(s.f, s.ppodium, 1, static_cast<float>(px), static_cast<float>(py));
  for (int place = 0; place < 3; ++place) {
    // Where the blocks stand in the picture, scaled to its size.
    s.placex[place] = px + (pl > 0 ? PLACEX[place] * pl / 420 : s.f.largeur / 2);
    const int bloc = py + (ph > 0 ? PLACEY[place] * ph / 190 : 0);
    // The frame cell's bottom edge ends 2 pixels above the block's top face.
    s.cadres[place] = cadresprite(s.f, s.poptions, 2, static_cast<float>(s.placex[place] - ow / 2),
                                  static_cast<float>(bloc - oh - 2));
  }
}

void podiumcomposer(ecran &s) {
  cadrefond(s.f, FONDECRAN, 0, 0, s.f.largeur, s.f.hauteur);
  cadrecentrer(s.f, TITRE, cadremessage(s.f, 1), 0, COULEURBLANC);
  // The caption stands centred under the title: at the podium's left it
  // would cover its second block.
  const int haut = cadretextehauteur(s.f, TITRE, cadremessage(s.f, 1));
  cadrecentrer(s.f, LIGNE, cadremessage(s.f, 8), haut + 2, COULEURBLANC);

  cadredessiner(s.f, s.podium);
  const int hl = cadretextehauteur(s.f, LIGNE, "Mg");
  score *r = s.c.scores;
  // Place follows list order: the first record is place 1. The loop stops early if the list is
  // shorter.
  for (int place = 0; place < 3 && r != nullptr; ++place, r = r->suivant) {
    // Without a frame sprite, the label sits above the podium's top edge instead.
    int haut = s.podium != nullptr ? static_cast<int>(s.podium->y) : 0;
    if (sprite *cadre = s.cadres[place]) {
      cadredessiner(s.f, cadre);
      sprite ici = *cadre;
      // The portrait draws into the work surface, so when the frame is offset a copy of the sprite
      // is moved back by the context origin; the sprite itself keeps its coordinates.
      ici.x -= s.f.decale ? s.c.x0 : 0;
      ici.y -= s.f.decale ? s.c.y0 : 0;
      portraitafficher(s.f.travail, s.c.cheminjoueur, profil(s, r->nom), &ici, 0, 0, 0);
      // The label then goes above the frame, using the shifted y.
      haut = static_cast<int>(ici.y);
    }
    const std::string texte = rogner(r->nom) + " / " + std::to_string(r->valeur);
    const int l = cadretextelargeur(s.f, LIGNE, texte.c_str());
    // Centred on the place with x = placex - l/2, and raised one row line plus 2 pixels above
    // haut.
    cadreecrire(s.f, LIGNE, texte.c_str(), s.placex[place] - l / 2, haut - hl - 2, couleur(r));
  }

  // Rows 4 onwards under the headings, below the podium.
  const int bas = s.f.hauteur - cadretextehauteur(s.f, PIED, cadremessage(s.f, 9), "TextExtent");
  // The same top that podiumplacer computes; the table starts 2 pixels below the podium picture.
  const int py = cadrepackde(s.f, s.poptions).m.cellulehauteur + 100;
  int y = py + cadrepackde(s.f, s.ppodium).m.cellulehauteur + 2;
  const int xnom = 10 + cadretextelargeur(s.f, ENTETE, cadremessage(s.f, 6)) + 40;
  // r is where the podium loop stopped, so the headings and rule appear only when a fourth record
  // exists.
  if (r != nullptr) {
    cadreecrire(s.f, ENTETE, cadremessage(s.f, 6), 10, y, COULEURBLANC);
    cadreecrire(s.f, ENTETE, cadremessage(s.f, 2), xnom, y, COULEURBLANC);
    cadrealignerdroite(s.f, ENTETE, cadremessage(s.f, 3), colonnedroite(s), y, COULEURBLANC);
    y += cadretextehauteur(s.f, ENTETE, cadremessage(s.f, 6)) + 2;
    SDL_Rect trait{10, static_cast<Sint16>(y), static_cast<Uint16>(colonnedroite(s) - 10), 2};
    SDL_FillRect(s.f.travail, &trait, SDL_MapRGB(s.f.travail->format, 255, 255, 255));
    y += 4;
  }
  // Rows continue while a whole row fits above bas. Numbering starts at 4, and the step hl + 5
  // equals ligneshauteur.
  for (int place = 4; r != nullptr && y + hl <= bas; ++place, r = r->suivant, y += hl + 5) {
    const uint32_t c = couleur(r);
    cadreecrire(s.f, LIGNE, std::to_string(place).c_str(), 10, y, c);
    cadreecrire(s.f, LIGNE, rogner(r->nom).c_str(), xnom, y, c);
    cadrealignerdroite(s.f, LIGNE, std::to_string(r->valeur).c_str(), colonnedroite(s), y, c);
  }
  cadrepied(s.f, PIED, {cadremessage(s.f, 9)}, {COULEURPIED});
  // Only back and next are drawn; on page 0, appuyer and boutontouche also ignore the page
  // buttons.
  boutondessiner(s, RETOUR, false);
  boutondessiner(s, SUIVANT, false);
  cadrerepos(s.f);
}

void tempscomposer(ecran &s) {
  cadrefond(s.f, FONDECRAN, 0, 0, s.f.largeur, s.f.hauteur);
  cadrecentrer(s.f, TITRE, cadremessage(s.f, 4), 10, COULEURBLANC);
  int y = 10 + cadretextehauteur(s.f, TITRE, cadremessage(s.f, 4));
  cadrecentrer(s.f, ENTETE, cadremessage(s.f, 7), y, COULEURBLANC);
  y += cadretextehauteur(s.f, ENTETE, cadremessage(s.f, 7)) + 6;
  const int xnom = 10 + cadretextelargeur(s.f, ENTETE, cadremessage(s.f, 3)) + 30;
  cadreecrire(s.f, ENTETE, cadremessage(s.f, 3), 10, y, COULEURBLANC);
  cadreecrire(s.f, ENTETE, cadremessage(s.f, 2), xnom, y, COULEURBLANC);
  cadrealignerdroite(s.f, ENTETE, cadremessage(s.f, 5), colonnedroite(s), y, COULEURBLANC);
  y += cadretextehauteur(s.f, ENTETE, cadremessage(s.f, 3)) + 2;
  SDL_Rect trait{10, static_cast<Sint16>(y), static_cast<Uint16>(colonnedroite(s) - 10), 2};
  SDL_FillRect(s.f.travail, &trait, SDL_MapRGB(s.f.travail->format, 255, 255, 255));
  y += 4;

  const int hl = ligneshauteur(s);
  // Rows that fit between the rule and 4 pixels above the bottom, with a minimum of 1.
  s.parpage = lignesparpage(y, s.f.hauteur - 4, hl);
  const int total = listecompter(s.c.scorestemps);
  // The printed number n starts at premiere, so rows are counted from 1.
  scoretemps *r = listenieme(s.c.scorestemps, s.premiere);
  for (int n = s.premiere, i = 0; r != nullptr && i < s.parpage; ++n, ++i, r = r->suivant, y += hl) {
    const uint32_t c = couleur(r);
    // tempsformater writes at most 5 characters plus the terminator.
    char temps[8];
    tempsformater(r->valeur, temps);
    cadreecrire(s.f, LIGNE, std::to_string(n).c_str(), 10, y, c);
    cadreecrire(s.f, LIGNE, rogner(r->nom).c_str(), xnom, y, c);
    cadrealignerdroite(s.f, LIGNE, temps, colonnedroite(s), y, c);
  }
  for (int b = 0; b < BOUTONS; ++b) boutondessiner(s, b, false);
  float decalage = 0, longueur = 0;
  // Sizes the scroll bar from total, parpage and premiere; decalage and longueur are outputs that
  // are not used here.
  ascenseurpageafficher(s.f.travail, s.pistes[0], s.pistes[1], s.pistes[2], s.pouces[0], s.pouces[1], s.pouces[2],
                        &decalage, &longueur, s.f.largeur, s.f.hauteur, s.bw, s.bh, 0, 0, total, s.parpage,
                        s.premiere);
  cadrerepos(s.f);
}

void pagemontrer(ecran &s) {
  if (s.page == 0)
    podiumcomposer(s);
  else
    tempscomposer(s);
  presenter(s.f);
}

void appuyer(ecran &s, int b, bool enfonce) {
  // The page buttons are not drawn on the podium, so a press there must not make them appear.
  if (s.page == 0 && (b == PAGEHAUT || b == PAGEBAS)) return;
  boutondessiner(s, b, enfonce);
  presenter(s.f);
}

// A button shown pressed for a moment, then normal again.
void clic(ecran &s, int b, uint32_t ms) {
  appuyer(s, b, true);
  cadreattendre(ms);
  appuyer(s, b, false);
}

Suite suivant(ecran &s) {
  // On any time page, next leaves the screen; on the podium, it opens the first time page.
  if (s.page != 0) return Suite::quitter;
  cadreattendre(60);
  s.page = 1;
  s.premiere = 1;
  pagemontrer(s);
  return Suite::attendre;
}

Suite retour(ecran &s) {
  // Back on a time page returns to the podium; on the podium it quits.
  if (s.page == 0) return Suite::quitter;
  s.page = 0;
  pagemontrer(s);
  return Suite::attendre;
}

void pager(ecran &s, int sens) {
  if (s.page == 0) return;
  const int total = listecompter(s.c.scorestemps);
  // An unchanged premiere means a page edge was reached, and nothing is redrawn.
  const int premiere = sens > 0 ? pagesuivante(s.premiere, s.parpage, total) : pageprecedente(s.premiere, s.parpage);
  if (premiere == s.premiere) return;
  s.premiere = premiere;
  // Code only tests whether page is 0; the increment keeps it non-zero after each move.
  ++s.page;
  pagemontrer(s);
}

int boutontouche(const ecran &s, int x, int y) {
  for (int b = 0; b < BOUTONS; ++b)
    if (cadretoucher(s.boutons[b], x, y) && (s.page != 0 || (b != PAGEHAUT && b != PAGEBAS))) return b;
  return -1;
}

Suite evenementtraiter(ecran &s, const SDL_Event &e) {
  switch (e.type) {
  case SDL_ACTIVEEVENT:
    // Re-presents the composed surface when cadreretour accepts the activation event.
    if (cadreretour(e)) presenter(s.f);
    break;
  // Key down only shows the button pressed; the action runs on key up.
  case SDL_KEYDOWN:
    switch (e.key.keysym.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_SPACE:
    case SDLK_RIGHT:
      appuyer(s, SUIVANT, true);
      break;
    case SDLK_ESCAPE:
    case SDLK_LEFT:
      appuyer(s, RETOUR, true);
      break;
    case SDLK_DOWN:
    case SDLK_PAGEDOWN:
      appuyer(s, PAGEBAS, true);
      break;
    case SDLK_UP:
    case SDLK_PAGEUP:
      appuyer(s, PAGEHAUT, true);
      break;
    default:
      break;
    }
    break;
  case SDL_KEYUP:
    switch (e.key.keysym.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_SPACE:
    case SDLK_RIGHT:
      appuyer(s, SUIVANT, false);
      return suivant(s);
    case SDLK_ESCAPE:
    case SDLK_LEFT:
      appuyer(s, RETOUR, false);
      return retour(s);
    case SDLK_DOWN:
    case SDLK_PAGEDOWN:
      appuyer(s, PAGEBAS, false);
      pager(s, 1);
      break;
    case SDLK_UP:
    case SDLK_PAGEUP:
      appuyer(s, PAGEHAUT, false);
      pager(s, -1);
      break;
    default:
      break;
    }
    break;
  case SDL_MOUSEBUTTONDOWN:
    if (e.button.button == SDL_BUTTON_WHEELDOWN || e.button.button == SDL_BUTTON_WHEELUP) {
      // Wheel steps do nothing on the podium. Elsewhere they page on the press, after flashing the
      // page button for 60.
      if (s.page == 0) break;
      const bool bas = e.button.button == SDL_BUTTON_WHEELDOWN;
      clic(s, bas ? PAGEBAS : PAGEHAUT, 60);
      pager(s, bas ? 1 : -1);
    } else if (e.button.button == SDL_BUTTON_LEFT) {
      const int b = boutontouche(s, e.button.x, e.button.y);
      if (b >= 0) appuyer(s, b, true);
    }
    break;
  case SDL_MOUSEBUTTONUP:
    if (e.button.button == SDL_BUTTON_LEFT) {
      const int b = boutontouche(s, e.button.x, e.button.y);
      if (b >= 0) appuyer(s, b, false);
      // The button is checked only at release, so a release over a button acts even if the press
      // began elsewhere.
      if (b == RETOUR) return retour(s);
      if (b == SUIVANT) return suivant(s);
      if (b == PAGEHAUT || b == PAGEBAS) pager(s, b == PAGEBAS ? 1 : -1);
    }
    break;
  case SDL_JOYHATMOTION:
    switch (e.jhat.value) {
    case SDL_HAT_RIGHT:
      // Hat moves act at once, after showing the button pressed for 400.
      clic(s, SUIVANT, 400);
      return suivant(s);
    case SDL_HAT_LEFT:
      clic(s, RETOUR, 400);
      return retour(s);
    case SDL_HAT_DOWN:
      pager(s, 1);
      break;
    case SDL_HAT_UP:
      pager(s, -1);
      break;
    default:
      break;
    }
    break;
  case SDL_JOYBUTTONDOWN:
    // Press only changes the button's look; the action waits for the matching release.
    if (manetteconfirme(e.jbutton.button)) appuyer(s, SUIVANT, true);
    if (e.jbutton.button == MANETTERETOUR) appuyer(s, RETOUR, true);
    break;
  case SDL_JOYBUTTONUP:
    if (manetteconfirme(e.jbutton.button)) {
      appuyer(s, SUIVANT, false);
      return suivant(s);
    }
    if (e.jbutton.button == MANETTERETOUR) {
      appuyer(s, RETOUR, false);
      return retour(s);
    }
    break;
  case SDL_QUIT:
    return Suite::quitter;
  default:
    break;
  }
  return Suite::attendre;
}

} // namespace

void tempsformater(int secondes, char *texte) {
  if (secondes < 0) secondes = 0;
  // Minutes wrap at 100 to keep two digits, and size 6 fits "MM:SS" plus the terminator. For
  // example, 3725 gives 62 and 5, so "62:05"; negative input gives "00:00".
  std::snprintf(texte, 6, "%02d:%02d", (secondes / 60) % 100, secondes % 60);
}

int lignesparpage(int haut, int bas, int hauteurligne) {
  if (hauteurligne <= 0) return 1;
  // Rows from 120 to 476 at 23 pixels give 356/23 = 15; less than one row's space still gives 1.
  const int n = (bas - haut) / hauteurligne;
  return n < 1 ? 1 : n;
}

int pagesuivante(int premiere, int parpage, int total) {
  // Moves only if the next page starts at or before total: premiere 1, parpage 15 and total 16
  // give 16, while total 15 stays at 1.
  return premiere + parpage <= total ? premiere + parpage : premiere;
}

// Clamps at the first row: 16 with parpage 15 gives 1, and 5 gives 1 as well.
int pageprecedente(int premiere, int parpage) { return premiere - parpage < 1 ? 1 : premiere - parpage; }

void ecranscores(ecrancontexte &c) {
  ecran s(c);
  // Everything is built only when the frame opens, but cadrefermer runs either way.
  if (cadreouvrir(s.f, c, {14, 10, 8, 2}, "scores", FONDECRAN, true)) {
    s.ppodium = cadrepack(s.f, "blocs/vblx_podium.lpm");
    s.poptions = cadrepack(s.f, "blocs/vblx_options.lpm");
    s.pinterface = cadrepack(s.f, "blocs/vblx_interface.lpm");
    s.bw = cadrepackde(s.f, s.pinterface).m.cellulelargeur;
    s.bh = cadrepackde(s.f, s.pinterface).m.cellulehauteur;
    // The buttons in the right column: back and next at the top, the page
    // buttons at the bottom under the time pages' scroll bar.
    const float x = static_cast<float>(s.f.largeur - s.bw);
    s.boutons[RETOUR] = cadresprite(s.f, s.pinterface, NORMAL[RETOUR], x, 0);
    // Next sits one button width left of back, and both are at the top.
    s.boutons[SUIVANT] = cadresprite(s.f, s.pinterface, NORMAL[SUIVANT], x - static_cast<float>(s.bw), 0);
    s.boutons[PAGEHAUT] =
        cadresprite(s.f, s.pinterface, NORMAL[PAGEHAUT], x, static_cast<float>(s.f.hauteur - 2 * s.bh));
    s.boutons[PAGEBAS] = cadresprite(s.f, s.pinterface, NORMAL[PAGEBAS], x, static_cast<float>(s.f.hauteur - s.bh));
    for (int i = 0; i < 3; ++i) {
      s.pistes[i] = cadresprite(s.f, s.pinterface, 20 + i, 0, 0);
      s.pouces[i] = cadresprite(s.f, s.pinterface, 23 + i, 0, 0);
    }
    podiumplacer(s);
    // Page 0 is composed before the fade-in, so the fade shows it.
    podiumcomposer(s);
    cadrefonduentree(s.f, 200, 10, false);
    cadredecaler(s.f);
    cadrevider();
    Suite suite = Suite::attendre;
    SDL_Event e;
    while (suite == Suite::attendre) {
      // cadreevenement fills e on each turn; the loop ends once evenementtraiter answers quitter.
      cadreevenement(e);
      suite = evenementtraiter(s, e);
    }
    cadrefondusortie(s.f, 20, true);
  }
  cadrefermer(s.f);
}
