/*
 * Runs the profile chooser. `ecranutilisateurs` loops: it counts the named profiles and, when none
 * exists, has the first one named through `identification`. Otherwise it shows an `ecranutil` grid
 * of pictures and names, a large picture of the selection and four buttons. The `issue` the grid
 * returns either ends the loop or opens `identification` for a new or the selected profile, after
 * which the grid is built again. Inside `ecranutil::lancer`, keys, joystick and mouse press a
 * button (shown by `montrer`) and release it through `action`; up and down, or a click on a
 * picture, move `selection` and call `redessiner`.
 */
#include "utilisateurs.h"

#include "cadre.h"
#include "evenements.h"
#include "identification.h"
#include "polices.h"
#include "portraits.h"
#include "temps.h"

#include <algorithm>
#include <string>

// Counts from the head of the list until the first nameless or "PLAYER" profile, at most PROFILS.
// Names A, B, PLAYER, C give 2.
int profilsenusage(const joueur *liste) {
  int n = 0;
  for (const joueur *j = liste; j != nullptr && n < PROFILS; j = j->suivant) {
    if (j->nom == nullptr || nomcomparer(j->nom, "PLAYER")) break;
    ++n;
  }
  return n;
}

// Six per row: profile 7 is column 0 of row 1, and profile 6 is column 5 of row 0.
void profilplace(int i, int n, int *colonne, int *ligne) {
  (void)n;
  *colonne = (i - 1) % 6;
  *ligne = (i - 1) / 6;
}

namespace {

enum { FONTTITRE, FONTNOM, FONTGRAND, FONTPIED };
enum { BOUTONCHOISIR = 1, BOUTONNOUVEAU, BOUTONRENOMMER, BOUTONRETOUR };
enum class issue { choisi, retour, nouveau, renommer };

// The grid: cells 100 pixels wide (a name is cut beyond 100), one row of up
// to six pictures, a second row below for profiles 7-12. The six pictures
// of a column would not fit the 480-pixel height with their names.
constexpr int CASE = 100, LIGNE = 95, GRILLEY = 85;
// The selected profile in large, and the buttons in a column with their labels.
constexpr int COURANTX = 40, COURANTY = 300;
constexpr int BOUTONSX = 390, BOUTONSY = 285, BOUTONSPAS = 36;

// The button a key stands for (0: none).
int boutondetouche(SDLKey s) {
  switch (s) {
  case SDLK_RETURN:
  case SDLK_KP_ENTER:
  case SDLK_RIGHT:
    return BOUTONCHOISIR;
  case SDLK_SPACE:
    return BOUTONNOUVEAU;
  case SDLK_ESCAPE:
  case SDLK_LEFT:
    return BOUTONRETOUR;
  case SDLK_LALT:
  case SDLK_RALT:
    return BOUTONRENOMMER;
  default:
    return 0;
  }
}

// A button's sprite and its normal and pressed cells in the interface pack.
struct bouton {
  sprite *s = nullptr;
  int normal = 0, presse = 0;
};

class ecranutil {
public:
  ecranutil(ecrancontexte &c, int n, int selection) : c(c), n(n), selection(selection) {}
  issue lancer();
  int choisi() const { return selection; }

private:
  void redessiner();
  void montrer(int b, bool presse);
  bool action(int b, issue *fin);

  ecrancontexte &c;
  int n, selection;
  cadre f;
  int interface = -1, options = -1, optionsnonsel = -1;
  // One frame per profile shown; only the first `n` are filled.
  sprite *cadres[PROFILS] = {};
  sprite *courant = nullptr;
  // Indexed by button id 1-4, hence five slots.
  bouton boutons[5];
};

void ecranutil::montrer(int b, bool presse) {
  if (b < 1 || b > 4) return;
  cadrecellule(f, boutons[b].s, interface, presse ? boutons[b].presse : boutons[b].normal);
}

void ecranutil::redessiner() {
  // Restores the whole screen from the idle copy. Once the window has been shifted (`f.decale`),
  // the selection mark is drawn offset by x0, y0.
  cadrerestaurer(f);
  const pack &p = cadrepackde(f, options);
  const float dx = f.decale ? c.x0 : 0, dy = f.decale ? c.y0 : 0;
  profilencadrer(f.travail, f.polices[FONTNOM], courant, selection, cadres, c.joueurs, p.liste, dx, dy,
                 p.m.cellulelargeur, p.m.cellulehauteur, 0, 0, c.cheminjoueur);
  presenter(f);
}

// A button acting; true when the screen leaves (with *fin).
bool ecranutil::action(int b, issue *fin) {
  // The button returns to its normal look before acting.
  montrer(b, false);
  switch (b) {
  case BOUTONCHOISIR:
    *fin = issue::choisi;
    return true;
  case BOUTONRETOUR:
    *fin = issue::retour;
    return true;
  case BOUTONNOUVEAU:
    // Twelve profiles named: no room for another.
    if (n >= PROFILS) return false;
    *fin = issue::nouveau;
    return true;
  case BOUTONRENOMMER:
    *fin = issue::renommer;
    return true;
  default:
    return false;
  }
}

issue ecranutil::lancer() {
  // The first layout value is 14 from 768 pixels wide, 13 below.
  const bool large = c.largeur >= 768;
  if (!cadreouvrir(f, c, {large ? 14 : 13, 4, 7, 2}, "utilisateurs", FONDECRAN, false)) {
    cadrefermer(f);
    return issue::retour;
  }
  interface = cadrepack(f, "blocs/vblx_interface.lpm");
  optionsnonsel = cadrepack(f, "blocs/vblx_options_nonsel.lpm");
  options = cadrepack(f, "blocs/vblx_options.lpm");
  const int W = f.largeur;
  const int ol = cadrepackde(f, options).m.cellulelargeur, oh = cadrepackde(f, options).m.cellulehauteur;
  const int ic = cadrepackde(f, interface).m.cellulelargeur, ih = cadrepackde(f, interface).m.cellulehauteur;

  cadrecentrer(f, FONTTITRE, cadremessage(f, 1), c.y0 + 10, COULEURBLANC);
  for (int i = 1; i <= n; ++i) {
    int col = 0, lig = 0;
    profilplace(i, n, &col, &lig);
    // The first row holds up to six profiles, the second the rest. With n = 8 and W = 640, row 0
    // starts at x 20 and row 1 at 220.
    const int parligne = lig == 0 ? std::min(n, 6) : n - 6;
    const int gauche = (W - parligne * CASE) / 2;
    const int x = gauche + col * CASE + (CASE - ol) / 2, y = c.y0 + GRILLEY + lig * LIGNE;
    cadres[i - 1] = cadresprite(f, optionsnonsel, 2, static_cast<float>(x), static_cast<float>(y));
    cadredessiner(f, cadres[i - 1]);
    portraitafficher(f.travail, c.cheminjoueur, i, cadres[i - 1], 0, 0, 0);
    const joueur *j = listenieme(c.joueurs, i);
    std::string nom = j != nullptr && j->nom != nullptr ? j->nom : "";
    // A name wider than 100 pixels loses its last three characters to "..." once only.
    if (cadretextelargeur(f, FONTNOM, nom.c_str()) > 100 && nom.size() > 3) nom = nom.substr(0, nom.size() - 3) + "...";
    const int l = cadretextelargeur(f, FONTNOM, nom.c_str());
    cadreecrire(f, FONTNOM, nom.c_str(), x - (l - ol) / 2, y + oh + 10, COULEURGRIS);
  }
  courant = cadresprite(f, optionsnonsel, 2, COURANTX, static_cast<float>(c.y0 + COURANTY));
  cadredessiner(f, courant);

  // Normal and pressed cells for buttons 1-4; row 0 only fills slot 0.
  const int cellules[5][2] = {{0, 0}, {26, 27}, {16, 17}, {30, 31}, {3, 11}};
  for (int b = 1; b <= 4; ++b) {
    const int y = c.y0 + BOUTONSY + (b - 1) * BOUTONSPAS;
    boutons[b] = {cadresprite(f, interface, cellules[b][0], BOUTONSX, static_cast<float>(y)), cellules[b][0],
                  cellules[b][1]};
    cadredessiner(f, boutons[b].s);
    const char *t = cadremessage(f, b + 1);
    // The label sits right of the icon, centred on its height.
    cadreecrire(f, FONTNOM, t, BOUTONSX + ic + 8, y + (ih - cadretextehauteur(f, FONTNOM, t)) / 2, COULEURGRIS);
  }
  cadrepied(f, FONTPIED, {cadremessage(f, 6), cadremessage(f, 7), cadremessage(f, 8)}, {});
  cadrerepos(f);

  const pack &p = cadrepackde(f, options);
  // The first marking is drawn before `cadredecaler`, so it uses no offset.
  profilencadrer(f.travail, f.polices[FONTNOM], courant, selection, cadres, c.joueurs, p.liste, 0, 0,
                 p.m.cellulelargeur, p.m.cellulehauteur, 0, 0, c.cheminjoueur);
  cadrefonduentreecopie(f, 200, 10);
  cadredecaler(f);
  evenementsvider();
  evenementsvider();

  issue fin = issue::retour;
  SDL_Event e;
  int enfonce = 0; // the button shown pressed by the mouse
  for (bool sortir = false; !sortir;) {
    // A failed wait leaves with `retour`.
    if (!evenementattendre(&e)) break;
    switch (e.type) {
    case SDL_QUIT:
      fin = issue::retour;
      sortir = true;
      break;
    case SDL_ACTIVEEVENT:
      if (cadreretour(e)) redessiner();
      break;
    case SDL_KEYDOWN: {
      const SDLKey s = e.key.keysym.sym;
      const int b = boutondetouche(s);
      if (b != 0) {
        // A key only shows the press; the action waits for its release.
        montrer(b, true);
        presenter(f);
      }
      break;
    }
    case SDL_KEYUP: {
      const SDLKey s = e.key.keysym.sym;
      const int b = boutondetouche(s);
      if (b != 0) {
        sortir = action(b, &fin);
        if (!sortir) presenter(f);
        break;
      }
      // '6' and '=' are the keys of the minus and plus signs on some layouts.
      if (s == SDLK_UP || s == SDLK_6 || s == SDLK_MINUS || s == SDLK_KP_MINUS) {
        selection = entreeprecedente(selection, n);
        redessiner();
      } else if (s == SDLK_DOWN || s == SDLK_EQUALS || s == SDLK_PLUS || s == SDLK_KP_PLUS) {
        selection = entreesuivante(selection, n);
        redessiner();
      }
      break;
    }
    case SDL_JOYHATMOTION:
      if (e.jhat.value == SDL_HAT_UP) {
        selection = entreeprecedente(selection, n);
        redessiner();
      } else if (e.jhat.value == SDL_HAT_DOWN) {
        selection = entreesuivante(selection, n);
        redessiner();
      } else if (e.jhat.value == SDL_HAT_RIGHT || e.jhat.value == SDL_HAT_LEFT) {
        // A hat sends no release, so the press is shown for 80 ms before acting.
        const int b = e.jhat.value == SDL_HAT_RIGHT ? BOUTONCHOISIR : BOUTONRETOUR;
        montrer(b, true);
        presenter(f);
        attendre(4); // 80 ms
        sortir = action(b, &fin);
      }
      break;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP: {
      const int jb = e.jbutton.button;
      // Joystick buttons 5 and 9 choose, 0 makes a new profile, 4 goes back and 1 renames; press
      // shows, release acts.
      const int b = jb == 5 || jb == 9 ? BOUTONCHOISIR
                    : jb == 0          ? BOUTONNOUVEAU
                    : jb == 4          ? BOUTONRETOUR
                    : jb == 1          ? BOUTONRENOMMER
                                       : 0;
      if (b == 0) break;
      if (e.type == SDL_JOYBUTTONDOWN) {
        montrer(b, true);
        presenter(f);
      } else {
        sortir = action(b, &fin);
        if (!sortir) presenter(f);
      }
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button != SDL_BUTTON_LEFT) break;
      // `enfonce` remembers the pressed button so its look is restored wherever the mouse is
      // released.
      for (int b = 1; b <= 4; ++b)
        if (cadretoucher(boutons[b].s, e.button.x, e.button.y)) {
          enfonce = b;
          montrer(b, true);
          presenter(f);
        }
      break;
    case SDL_MOUSEBUTTONUP: {
      if (e.button.button != SDL_BUTTON_LEFT) break;
      if (enfonce != 0) montrer(enfonce, false);
      enfonce = 0;
      int touche = 0;
      for (int b = 1; b <= 4 && touche == 0; ++b)
        if (cadretoucher(boutons[b].s, e.button.x, e.button.y)) touche = b;
      // A release over any button acts, even when the press began elsewhere.
      if (touche != 0) {
        sortir = action(touche, &fin);
        if (!sortir) presenter(f);
        break;
      }
      // Otherwise a release over a profile frame selects it. The screen is redrawn on any release
      // away from the buttons.
      for (int i = 1; i <= n; ++i)
        if (cadretoucher(cadres[i - 1], e.button.x, e.button.y)) selection = i;
      redessiner();
      break;
    }
    default:
      break;
    }
  }
  // Fades out before closing.
  cadrefondusortie(f, 10, false);
  cadrefermer(f);
  return fin;
}

} // namespace

int ecranutilisateurs(ecrancontexte &c) {
  // Starts from the current player.
  int selection = c.joueurcourant;
  for (;;) {
    const int n = profilsenusage(c.joueurs);
    if (n == 0) {
      // No one named yet: the first profile is named before anything else.
      if (identification(c, listenieme(c.joueurs, 1)) != 0) return 0;
      selection = 1;
      continue;
    }
    // Keeps the selection within the shown profiles: 0 becomes 1, and 9 with four profiles becomes
    // 4.
    selection = std::clamp(selection, 1, n);
    ecranutil u(c, n, selection);
    const issue fin = u.lancer();
    // The selection carries over to the next pass even after a back or a rename.
    selection = u.choisi();
    switch (fin) {
    case issue::choisi:
      c.joueurcourant = selection;
      return 1;
    case issue::retour:
      return 0;
    case issue::nouveau:
      // The profile after those in use; named, it becomes the selection.
      if (identification(c, listenieme(c.joueurs, n + 1)) == 0) selection = n + 1;
      break;
    case issue::renommer:
      // The result is ignored: renamed or cancelled, the grid is shown again on the same profile.
      identification(c, listenieme(c.joueurs, selection));
      break;
    }
  }
}
