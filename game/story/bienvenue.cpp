/*
 * Builds and runs the welcome screen. bienvenue opens a frame with four fonts, and composer lays
 * out the corner buttons, the greeting and then one of two texts: the named player's portrait,
 * name and longer text, or a shorter text. The frame then fades in, and attendrereponse turns
 * input into one of the three answers. The corner buttons light on a press and let go on the
 * release that gives the answer. After the answer the screen fades out, frees the buttons' saved
 * background and closes.
 */
#include "bienvenue.h"

#include "cadre.h"
#include "coinboutons.h"
#include "evenements.h"
#include "portraits.h"
#include "temps.h"

#include <cstring>

namespace {

// Fonts: rows 13 (opened, not drawn with), 9, 3 and 2.
enum { P51 = 0, P23 = 1, P15 = 2, P13 = 3 };
constexpr uint32_t JAUNE = 0xFAEC1F;
// The portrait sprite is made on this cell, and the cell's width centres it.
constexpr int CADREPORTRAIT = 2; // cell of the options pack

struct ecran {
  cadre f;
  coinboutons b;
  // Stays null when the player has no name of their own.
  sprite *portrait = nullptr;
};

void composer(ecran &e, ecrancontexte &c, const joueur *j) {
  cadre &f = e.f;
  // Each text row sits at a multiple of this gap plus a fixed offset, so the rows spread apart on
  // taller frames; the third named row, for example, is at 3 * d + 142.
  const int d = ecartvertical(f.hauteur);
  // Placed first, so the patch saved under the buttons holds only the background.
  coinboutonsposer(f, e.b);
  cadrecentrer(f, P23, cadremessage(f, 1), 12, COULEURBLANC);
  if (bienvenuenomme(j)) {
    const int options = cadrepack(f, "blocs/vblx_options.lpm");
    const packmetrique &m = cadrepackde(f, options).m;
    // The integer division happens before the cast: a 640-wide frame with a 100-wide cell puts the
    // portrait at x = 270.
    e.portrait = cadresprite(f, options, CADREPORTRAIT, static_cast<float>((f.largeur - m.cellulelargeur) / 2),
                             static_cast<float>(d + 42));
    cadredessiner(f, e.portrait);
    // The portrait is drawn into the work surface only when the sprite could be made.
    if (e.portrait != nullptr) portraitafficher(f.travail, c.cheminjoueur, c.joueurcourant, e.portrait, 0, 0, 0);
    cadrecentrer(f, P15, j->nom, 2 * d + 102, COULEURBLANC);
    cadrecentrer(f, P15, cadremessage(f, 2), 3 * d + 142, JAUNE);
    cadrecentrer(f, P15, cadremessage(f, 3), 4 * d + 162, JAUNE);
    cadrecentrer(f, P15, cadremessage(f, 4), 5 * d + 222, COULEURBLANC);
    cadrecentrer(f, P15, cadremessage(f, 5), 6 * d + 242, COULEURBLANC);
    cadrecentrer(f, P15, cadremessage(f, 6), 7 * d + 282, COULEURBLANC);
    // This row uses 9 * d instead of 8 * d, which leaves an extra gap above the last line.
    cadrecentrer(f, P15, cadremessage(f, 7), 9 * d + 322, COULEURBLANC);
  } else {
    // Without a name there is no portrait, name or messages 2 and 3; messages 4 to 7 move up.
    cadrecentrer(f, P15, cadremessage(f, 4), 2 * d + 102, COULEURBLANC);
    cadrecentrer(f, P15, cadremessage(f, 5), 3 * d + 122, COULEURBLANC);
    cadrecentrer(f, P15, cadremessage(f, 6), 4 * d + 162, COULEURBLANC);
    cadrecentrer(f, P15, cadremessage(f, 7), 6 * d + 202, COULEURBLANC);
  }
  cadrepied(f, P13, {cadremessage(f, 8), cadremessage(f, 9)}, {COULEURPIED, COULEURPIED});
}

// A button shown pressed for a moment, then released (the joystick hat).
void appuibref(ecran &e, bool gauche) {
  // The hat answers on the move itself, so the chosen button is shown pressed for a moment and
  // then released before the answer is returned.
  coinboutonsmontrer(e.f, e.b, gauche, !gauche);
  presenter(e.f);
  attendre(4); // 80 ms
  coinboutonsmontrer(e.f, e.b, false, false);
}

// The event loop: the screen's answer.
int attendrereponse(ecran &e, int defaut) {
  cadre &f = e.f;
  SDL_Event ev;
  for (;;) {
    // A failed wait counts as leaving the game.
    if (!evenementattendre(&ev)) return BIENVENUEQUITTER;
    int reponse = -1;
    switch (ev.type) {
    case SDL_KEYDOWN: {
      const SDLKey k = ev.key.keysym.sym;
      // A key press only lights a button; the answer comes on release, so the pressed look stays
      // while the key is held.
      if (k == SDLK_RETURN || k == SDLK_SPACE || k == SDLK_RIGHT) coinboutonsmontrer(f, e.b, false, true);
      if (k == SDLK_ESCAPE || k == SDLK_LEFT) coinboutonsmontrer(f, e.b, true, false);
      break;
    }
    case SDL_KEYUP: {
      const SDLKey k = ev.key.keysym.sym;
      if (k == SDLK_RETURN || k == SDLK_RIGHT) reponse = defaut;
      // Space always chooses a player, even for a named player, although its press lights the
      // right button.
      if (k == SDLK_SPACE) reponse = BIENVENUECHOISIR;
      if (k == SDLK_ESCAPE || k == SDLK_LEFT) reponse = BIENVENUEQUITTER;
      // Releasing any other key leaves the buttons as they are.
      if (reponse >= 0) coinboutonsmontrer(f, e.b, false, false);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
      if (ev.button.button != SDL_BUTTON_LEFT) break;
      if (cadretoucher(e.b.gauche, ev.button.x, ev.button.y)) coinboutonsmontrer(f, e.b, true, false);
      // A press on the portrait lights the right button as well.
      if (cadretoucher(e.b.droite, ev.button.x, ev.button.y) || cadretoucher(e.portrait, ev.button.x, ev.button.y))
        coinboutonsmontrer(f, e.b, false, true);
      break;
    case SDL_MOUSEBUTTONUP:
      if (ev.button.button != SDL_BUTTON_LEFT) break;
      if (cadretoucher(e.b.gauche, ev.button.x, ev.button.y))
        reponse = BIENVENUEQUITTER;
      else if (cadretoucher(e.b.droite, ev.button.x, ev.button.y))
        reponse = defaut;
      else if (cadretoucher(e.portrait, ev.button.x, ev.button.y))
        reponse = BIENVENUECHOISIR;
      // A press that ends elsewhere only lets the buttons go.
      coinboutonsmontrer(f, e.b, false, false);
      break;
    case SDL_JOYHATMOTION:
      if (ev.jhat.value == SDL_HAT_RIGHT) {
        appuibref(e, false);
        reponse = defaut;
      } else if (ev.jhat.value == SDL_HAT_LEFT) {
        appuibref(e, true);
        reponse = BIENVENUEQUITTER;
      }
      break;
    case SDL_JOYBUTTONDOWN:
      // Joystick buttons: 4 is the left button and 5 or 9 the right one; button 0 chooses a player
      // and lights nothing.
      if (ev.jbutton.button == 4) coinboutonsmontrer(f, e.b, true, false);
      if (ev.jbutton.button == 5 || ev.jbutton.button == 9) coinboutonsmontrer(f, e.b, false, true);
      break;
    case SDL_JOYBUTTONUP:
      if (ev.jbutton.button == 4) reponse = BIENVENUEQUITTER;
      if (ev.jbutton.button == 5 || ev.jbutton.button == 9) reponse = defaut;
      if (ev.jbutton.button == 0) reponse = BIENVENUECHOISIR;
      coinboutonsmontrer(f, e.b, false, false);
      break;
    case SDL_QUIT:
      coinboutonsmontrer(f, e.b, false, false);
      reponse = BIENVENUEQUITTER;
      break;
    default:
      // Every other event goes to cadreretour.
      cadreretour(ev);
      break;
    }
    // The frame is presented after every event so that changes to the buttons show.
    presenter(f);
    if (reponse >= 0) return reponse;
  }
}

} // namespace

// "PLAYER" is treated as no name at all.
bool bienvenuenomme(const joueur *j) { return j != nullptr && j->nom != nullptr && std::strcmp(j->nom, "PLAYER") != 0; }

int bienvenue(ecrancontexte &c) {
  ecran e;
  const joueur *j = listenieme(c.joueurs, c.joueurcourant);
  if (!cadreouvrir(e.f, c, {13, 9, 3, 2}, "bienvenue", FONDECRAN, true)) {
    cadrefermer(e.f);
    return BIENVENUESUITE; // nothing can be shown: go on with the current player
  }
  composer(e, c, j);
  cadrerepos(e.f);
  cadrefonduentree(e.f, 500, 25, true);
  cadredecaler(e.f);
  // Input left over from before and during the fade is discarded, so it cannot answer the screen.
  evenementsvider();
  evenementsvider();
  const int reponse = attendrereponse(e, bienvenuenomme(j) ? BIENVENUESUITE : BIENVENUECHOISIR);
  cadrefondusortie(e.f, 25, true);
  coinboutonsfermer(e.b);
  cadrefermer(e.f);
  // Events left after closing are discarded so they do not reach the next screen.
  evenementsvider();
  return reponse;
}
