/*
 * Runs the preferences screen: preferences loops, and each pass builds an ecran from the context,
 * runs its event loop, then writes the chosen language, charset and sound level back into the
 * context. A language change ends the pass with reconstruire, so every text is drawn again in the
 * new language, while a sound change patches only its icon into the saved idle picture. composer
 * restores that idle picture and adds the selected entry's highlight and the player. sousecran
 * darkens the screen, runs the world or players screen, then redraws. cellulelangue and celluleson
 * hold the language and the sound level as icon cell numbers, offset by 6 and 3.
 */
#include "preferences.h"

#include "cadre.h"
#include "effets.h"
#include "evenements.h"
#include "portraits.h"
#include "monde.h"
#include "utilisateurs.h"
#include "textures.h"

#include <string>

namespace {

constexpr int ENTREES = 4;
// Fonts: title Bold 51, labels Bold 35, player name Sans 23, bottom lines Sans 13.
enum { TITRE = 0, LIBELLE = 1, NOM = 2, PIED = 3 };
constexpr int LIBELLES[ENTREES] = {2, 3, 4, 6}; // messages of the entry labels

struct ecran {
  ecrancontexte &c;
  cadre f;
  int prepos = -1, pchoisi = -1, pinterface = -1;
  sprite *icones[ENTREES] = {};
  sprite *retour = nullptr;
  int selection = 1;
  // Language L is shown by cell 6 + L, and sound level N by cell 3 + N.
  int cellulelangue = 7, celluleson = 5;
  explicit ecran(ecrancontexte &contexte) : c(contexte) {}

  // Rows are 90 pixels apart: entry 1's label is at 100 and its icon at 90, and entry 4's are at
  // 370 and 360.
  int libelley(int k) const { return 100 + 90 * (k - 1); }
  int iconey(int k) const { return 90 + 90 * (k - 1); }
  // Entries 1 and 4 use the fixed cells 1 and 2; entries 2 and 3 show the current language and
  // sound level.
  int cellule(int k) const { return k == 1 ? 1 : k == 2 ? cellulelangue : k == 3 ? celluleson : 2; }
  // Where a sprite stands in the picture.
  float px(const sprite *s) const { return s->x - (f.decale ? c.x0 : 0); }
  float py(const sprite *s) const { return s->y - (f.decale ? c.y0 : 0); }
};

enum class Suite { attendre, quitter, reconstruire };

// Entry k's icon from the idle or the highlighted pack.
void icone(ecran &s, int k, bool choisie) {
  // The highlighted pack draws the selected entry and the idle pack the others; both use the same
  // cell numbers.
  cadrecellule(s.f, s.icones[k - 1], choisie ? s.pchoisi : s.prepos, s.cellule(k));
}

// The current player in parentheses and the picture in entry 4's icon,
// greyed unless entry 4 is selected.
void joueurdessiner(ecran &s) {
  const bool choisi = s.selection == 4;
  const int numero = s.c.joueurcourant <= 1 ? 1 : s.c.joueurcourant;
  if (const sprite *i = s.icones[3]) {
    sprite place = *i;
    place.x = s.px(i);
    place.y = s.py(i);
    // The last argument is 0 when entry 4 is selected and 1 otherwise.
    portraitafficher(s.f.travail, s.c.cheminjoueur, numero, &place, 0, 0, choisi ? 0 : 1);
  }
  const joueur *j = listenieme(s.c.joueurs, numero);
  // A missing player or name gives ().
  const std::string nom = std::string("(") + (j != nullptr && j->nom != nullptr ? j->nom : "") + ")";
  cadreecrire(s.f, NOM, nom.c_str(), 20, 403, choisi ? COULEURJAUNE : COULEURGRIS);
}

// The picture with the selection: the idle copy, the selected entry's
// highlighted icon and yellow label, the player.
void composer(ecran &s) {
  cadrerestaurer(s.f);
  // A selection out of range leaves only the idle picture and the player.
  if (s.selection >= 1 && s.selection <= ENTREES) {
    icone(s, s.selection, true);
    cadreecrire(s.f, LIBELLE, cadremessage(s.f, LIBELLES[s.selection - 1]), 10, s.libelley(s.selection),
                COULEURJAUNE);
  }
  joueurdessiner(s);
}

void redessiner(ecran &s) {
  composer(s);
  presenter(s.f);
}

bool construire(ecran &s) {
  ecrancontexte &c = s.c;
  if (!cadreouvrir(s.f, c, {13, 11, 9, 2}, "preferences", FONDECRAN, true)) return false;
  s.prepos = cadrepack(s.f, "blocs/vblx_options_nonsel.lpm");
  s.pchoisi = cadrepack(s.f, "blocs/vblx_options.lpm");
  s.pinterface = cadrepack(s.f, "blocs/vblx_interface.lpm");
  const int ow = cadrepackde(s.f, s.prepos).m.cellulelargeur;
  const int bw = cadrepackde(s.f, s.pinterface).m.cellulelargeur;

  cadrecentrer(s.f, TITRE, cadremessage(s.f, 1), 10, COULEURBLANC);
  for (int k = 1; k <= ENTREES; ++k) {
    // Icons stand 10 pixels in from the right edge, one per row.
    s.icones[k - 1] = cadresprite(s.f, s.prepos, s.cellule(k), static_cast<float>(s.f.largeur - ow - 10),
                                  static_cast<float>(s.iconey(k)));
    cadredessiner(s.f, s.icones[k - 1]);
    cadreecrire(s.f, LIBELLE, cadremessage(s.f, LIBELLES[k - 1]), 10, s.libelley(k), COULEURGRIS);
  }
  // The back button is interface cell 3 at the top right; cell 11 shows it pressed.
  s.retour = cadresprite(s.f, s.pinterface, 3, static_cast<float>(s.f.largeur - bw), 0);
  cadredessiner(s.f, s.retour);
  // The footer holds messages 5, 7 and 8, the last in yellow.
  cadrepied(s.f, PIED, {cadremessage(s.f, 5), cadremessage(s.f, 7), cadremessage(s.f, 8)},
            {COULEURPIED, COULEURPIED, COULEURJAUNE});
  // The idle picture is saved before the selection is drawn, so every composer call can start from
  // it.
  cadrerepos(s.f);
  composer(s);
  cadrefonduentreecopie(s.f, 200, 10);
  cadredecaler(s.f);
  return true;
}

// A sub-screen over this one: darken, run it, brighten back.
void sousecran(ecran &s, void (*appel)(ecrancontexte &)) {
  // Twenty darkening passes of 10 each, presented one by one.
  for (int i = 0; i < 20; ++i) {
    assombrir(0, s.f.travail, nullptr, s.f.largeur, s.f.hauteur, 10);
    presenter(s.f);
  }
  appel(s.c);
  // The screen comes back with what the sub-screen may have changed (the
  // current player's name and picture).
  composer(s);
  cadrefonduentreecopie(s.f, 200, 10);
}

void utilisateurs(ecrancontexte &c) { ecranutilisateurs(c); }

// Entry k activated forwards (pas = +1) or backwards (-1).
Suite activer(ecran &s, int k, int pas) {
  switch (k) {
  case 1:
    // Stepping backwards on entry 1 leaves the screen, like the back button.
    if (pas < 0) return Suite::quitter;
    sousecran(s, monde);
    break;
  case 2:
    // For example, language 1 (cell 7) stepped backwards gives language 0, cell 6; the rebuild
    // then draws every text in the new language.
    s.cellulelangue = 6 + languecycler(s.cellulelangue - 6, pas);
    return Suite::reconstruire;
  case 3:
    // Sound level 2 (cell 5) stepped forwards gives cell 3 + soncycler(2, 1).
    s.celluleson = 3 + soncycler(s.celluleson - 3, pas);
    // Only the sound icon changes, for good: in the idle copy too.
    if (sprite *i = s.icones[2]) {
      cadrerestaurer(s.f);
      icone(s, 3, false);
      // cadreposzone stores the icon area in the idle picture, so later restores keep the new
      // level.
      cadreposzone(s.f, static_cast<int>(s.px(i)), static_cast<int>(s.py(i)), i->largeur, i->hauteur);
    }
    break;
  default:
    // Entry 4, or any other number, opens the players screen.
    sousecran(s, utilisateurs);
    break;
  }
  redessiner(s);
  return Suite::attendre;
}

void retourappuye(ecran &s, bool enfonce) {
  cadrecellule(s.f, s.retour, s.pinterface, enfonce ? 11 : 3);
  presenter(s.f);
}

Suite evenementtraiter(ecran &s, const SDL_Event &e) {
  if (cadredeplacer(e, s.selection, ENTREES)) {
    redessiner(s);
    return Suite::attendre;
  }
  switch (e.type) {
  case SDL_ACTIVEEVENT:
    if (cadreretour(e)) redessiner(s);
    break;
  case SDL_KEYDOWN: {
    const SDLKey k = e.key.keysym.sym;
    // Escape, and left or 6 on entry 1, show the back button pressed; the key release decides what
    // happens.
    if (k == SDLK_ESCAPE || (s.selection == 1 && (k == SDLK_LEFT || k == SDLK_6))) retourappuye(s, true);
    break;
  }
  case SDL_KEYUP:
    switch (e.key.keysym.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_SPACE:
    case SDLK_RIGHT:
    case SDLK_EQUALS:
    case SDLK_PLUS:
    case SDLK_KP_PLUS:
      return activer(s, s.selection, 1);
    case SDLK_LEFT:
    case SDLK_6:
    case SDLK_MINUS:
    case SDLK_KP_MINUS:
      return activer(s, s.selection, -1);
    case SDLK_ESCAPE:
      return Suite::quitter;
    default:
      break;
    }
    // Other key releases only redraw.
    redessiner(s);
    break;
  case SDL_MOUSEBUTTONDOWN:
    // Only the back button's row is tested, not x.
    if (e.button.button == SDL_BUTTON_LEFT && cadretoucherligne(s.retour, e.button.y)) {
      retourappuye(s, true);
    }
    break;
  case SDL_MOUSEBUTTONUP:
    if (e.button.button != SDL_BUTTON_LEFT) break;
    if (cadretoucherligne(s.retour, e.button.y)) return Suite::quitter;
    // A click on an entry's row selects that entry and steps it forwards.
    if (const int k = cadreentreeligne(s.icones, ENTREES, e.button.y)) {
      s.selection = k;
      return activer(s, k, 1);
    }
    break;
  case SDL_JOYHATMOTION:
    if (e.jhat.value == SDL_HAT_RIGHT)
      return activer(s, s.selection, 1);
    else if (e.jhat.value == SDL_HAT_LEFT)
      return activer(s, s.selection, -1);
    redessiner(s);
    break;
  case SDL_JOYBUTTONDOWN:
    if (e.jbutton.button == MANETTERETOUR) retourappuye(s, true);
    break;
  case SDL_JOYBUTTONUP:
    if (e.jbutton.button == MANETTERETOUR) return Suite::quitter;
    // MANETTERETOUR is tested first, so that button never activates an entry.
    if (manetteconfirme(e.jbutton.button)) return activer(s, s.selection, 1);
    break;
  case SDL_QUIT:
    return Suite::quitter;
  default:
    break;
  }
  return Suite::attendre;
}

} // namespace

int languecycler(int langue, int pas) {
  // Out-of-range languages restart from 1; the double modulo wraps backwards, so language 0
  // stepped back gives LANGUES - 1.
  if (langue < 0 || langue >= LANGUES) langue = 1;
  return ((langue + (pas < 0 ? -1 : 1)) % LANGUES + LANGUES) % LANGUES;
}

int soncycler(int niveau, int pas) {
  // Out-of-range levels restart from 0 and wrap the same way as languecycler.
  if (niveau < 0 || niveau >= NIVEAUXSON) niveau = 0;
  return ((niveau + (pas < 0 ? -1 : 1)) % NIVEAUXSON + NIVEAUXSON) % NIVEAUXSON;
}

int charsetpreferences(int langue) {
  // Languages 8, 9 and 6 get their own charset values; every other language gets 0.
  switch (langue) {
  case 8:
    return 186;
  case 9:
    return 238;
  case 6:
    return 204;
  default:
    return 0;
  }
}

void preferences(ecrancontexte &c) {
  // The selected entry survives a language change: a player stepping
  // through the languages stays on the language entry.
  int selection = 1;
  for (;;) {
    ecran s(c);
    s.selection = selection;
    s.cellulelangue = 6 + languevalide(c.langue);
    // An out-of-range sound level shows as level 0.
    s.celluleson = 3 + (c.son.niveau >= 0 && c.son.niveau < NIVEAUXSON ? c.son.niveau : 0);
    Suite suite = Suite::quitter;
    // If the frame cannot open, suite stays quitter and the context gets back the range-checked
    // values it started with.
    if (construire(s)) {
      redessiner(s);
      cadrevider();
      suite = Suite::attendre;
      SDL_Event e;
      while (suite == Suite::attendre) {
        cadreevenement(e);
        suite = evenementtraiter(s, e);
      }
      // Leaving puts the back button up before the fade-out.
      if (suite == Suite::quitter) {
        cadrecellule(s.f, s.retour, s.pinterface, 3);
        cadrefondusortie(s.f, 20, true);
      }
    }
    selection = s.selection;
    // Values are written back after every pass, so a language change is already in the context
    // when the rebuild reads it.
    c.langue = s.cellulelangue - 6;
    c.charset = charsetpreferences(c.langue);
    cadrefermer(s.f);
    evenementsvider();
    c.son.niveau = s.celluleson - 3;
    if (suite != Suite::reconstruire) return;
  }
}
