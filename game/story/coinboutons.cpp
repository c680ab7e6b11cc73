/*
 * Two buttons in the top-right corner of a frame, taken from the interface pack: left means back
 * and right means go on. coinboutonsposer must come first: it places the sprites and saves the
 * background under them. coinboutonsmontrer then restores that patch and draws each button pressed
 * or released. coinattendre turns input into 0 for right, 1 for left, or the given value on quit
 * or a failed wait. coinboutonsfermer frees the patch.
 */
#include "coinboutons.h"

#include "evenements.h"
#include "temps.h"
#include "textures.h"

void coinboutonsposer(cadre &f, coinboutons &b) {
  b.pack = cadrepack(f, "blocs/vblx_interface.lpm");
  const packmetrique &m = cadrepackde(f, b.pack).m;
  // The two buttons are cells side by side, so the pair is two cells wide and flush with the right
  // edge; with a 640-wide frame and 48-wide cells, x = 544.
  b.largeur = 2 * m.cellulelargeur;
  b.hauteur = m.cellulehauteur;
  b.x = f.largeur - b.largeur;
  // With an empty cell or no work surface, no patch is saved, and coinboutonsmontrer then draws
  // the cells without restoring anything first.
  if (b.largeur > 0 && b.hauteur > 0 && f.travail != nullptr) {
    b.dessous = surfacecreer(b.largeur, b.hauteur, f.c->profondeur, f.c->ecran);
    if (b.dessous != nullptr)
      bitmapcopier(f.travail, static_cast<int16_t>(b.x), 0, b.dessous, 0, 0, static_cast<int16_t>(b.largeur),
                   static_cast<int16_t>(b.hauteur));
  }
  b.gauche = cadresprite(f, b.pack, BOUTONGAUCHE, static_cast<float>(f.largeur - 2 * m.cellulelargeur), 0);
  b.droite = cadresprite(f, b.pack, BOUTONDROIT, static_cast<float>(f.largeur - m.cellulelargeur), 0);
  cadredessiner(f, b.gauche);
  cadredessiner(f, b.droite);
}

void coinboutonsmontrer(cadre &f, coinboutons &b, bool gaucheappuye, bool droiteappuye) {
  b.gaucheappuye = gaucheappuye;
  b.droiteappuye = droiteappuye;
  // The saved background goes back first, so each new cell is drawn over the background and not
  // over the previous state.
  if (b.dessous != nullptr && f.travail != nullptr)
    bitmapcopier(b.dessous, 0, 0, f.travail, static_cast<int16_t>(b.x), 0, static_cast<int16_t>(b.largeur),
                 static_cast<int16_t>(b.hauteur));
  cadrecellule(f, b.gauche, b.pack, gaucheappuye ? BOUTONGAUCHEAPPUYE : BOUTONGAUCHE);
  cadrecellule(f, b.droite, b.pack, droiteappuye ? BOUTONDROITAPPUYE : BOUTONDROIT);
}

void coinboutonsfermer(coinboutons &b) {
  if (b.dessous != nullptr) SDL_FreeSurface(b.dessous);
  // Cleared so a second call does nothing.
  b.dessous = nullptr;
}

int coinattendre(cadre &f, coinboutons &b, int chapeau, int fermeture) {
  SDL_Event e;
  for (;;) {
    if (!evenementattendre(&e)) return fermeture;
    int reponse = -1;
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const SDLKey k = e.key.keysym.sym;
      // Return, Space and Right belong to the right button; Escape and Left to the left one; other
      // keys are ignored.
      const bool droite = k == SDLK_RETURN || k == SDLK_SPACE || k == SDLK_RIGHT;
      const bool gauche = k == SDLK_ESCAPE || k == SDLK_LEFT;
      if (!droite && !gauche) break;
      if (e.type == SDL_KEYDOWN) {
        coinboutonsmontrer(f, b, gauche, droite);
      } else {
        coinboutonsmontrer(f, b, false, false);
        reponse = droite ? 0 : 1;
      }
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.button != SDL_BUTTON_LEFT) break;
      const bool gauche = cadretoucher(b.gauche, e.button.x, e.button.y);
      const bool droite = cadretoucher(b.droite, e.button.x, e.button.y);
      if (e.type == SDL_MOUSEBUTTONDOWN) {
        // A press outside both buttons changes nothing.
        if (gauche || droite) coinboutonsmontrer(f, b, gauche, droite);
      } else {
        // A press that ends outside the buttons only lets them go.
        coinboutonsmontrer(f, b, false, false);
        if (gauche) reponse = 1;
        // The right button is checked last, so it wins if both are hit.
        if (droite) reponse = 0;
      }
      break;
    }
    case SDL_JOYHATMOTION:
      if (e.jhat.value == SDL_HAT_RIGHT || e.jhat.value == SDL_HAT_LEFT) {
        const bool gauche = e.jhat.value == SDL_HAT_LEFT;
        coinboutonsmontrer(f, b, gauche, !gauche);
        presenter(f);
        // The hat has no press and release pair here, so the button stays lit for chapeau
        // fiftieths of a second (4 gives 80 ms).
        attendre(chapeau);
        coinboutonsmontrer(f, b, false, false);
        reponse = gauche ? 1 : 0;
      }
      break;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP: {
      const int n = e.jbutton.button;
      // Only the back button and the buttons that manetteconfirme accepts count; the rest are
      // ignored.
      const bool gauche = n == MANETTERETOUR, droite = manetteconfirme(n);
      if (!gauche && !droite) break;
      if (e.type == SDL_JOYBUTTONDOWN) {
        coinboutonsmontrer(f, b, gauche, droite);
      } else {
        coinboutonsmontrer(f, b, false, false);
        reponse = gauche ? 1 : 0;
      }
      break;
    }
    case SDL_QUIT:
      coinboutonsmontrer(f, b, false, false);
      reponse = fermeture;
      break;
    default:
      // Every other event goes to cadreretour.
      cadreretour(e);
      break;
    }
    // Presented after every event so the button changes show.
    presenter(f);
    if (reponse >= 0) return reponse;
  }
}
