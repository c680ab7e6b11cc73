/*
 * Shows the closing screen after the last level, then plays the end pictures. A title, four lines
 * spaced to the display height, a footer and a go-on button in the top-right corner are composed
 * and faded in. A key, a click or a joystick release ends the wait, or the hat alone does. The
 * frame is then faded out and closed, and the four pictures of FINIMAGES are shown in order
 * straight on the display.
 */
#include "fin.h"

#include "cadre.h"
#include "evenements.h"
#include "temps.h"
#include "transitions.h"

namespace {

// Fonts: rows 14, 11 and 2.
enum { P63 = 0, P35 = 1, P13 = 2 };
// The same cells as the right corner button of the other screens: 4 at rest, 12 pressed.
constexpr int SUIVANT = 4, SUIVANTAPPUYE = 12;

// Any key counts, not only the keys that go on. The release test takes the same set, so the button
// shown pressed is the one that comes back up.
bool appui(const SDL_Event &e) {
  return e.type == SDL_KEYDOWN || (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT) ||
         (e.type == SDL_JOYBUTTONDOWN &&
          (e.jbutton.button == 0 || e.jbutton.button == 4 || e.jbutton.button == 5 || e.jbutton.button == 9));
}

bool relache(const SDL_Event &e) {
  return e.type == SDL_KEYUP || (e.type == SDL_MOUSEBUTTONUP && e.button.button == SDL_BUTTON_LEFT) ||
         (e.type == SDL_JOYBUTTONUP &&
          (e.jbutton.button == 0 || e.jbutton.button == 4 || e.jbutton.button == 5 || e.jbutton.button == 9));
}

// Waits for a release (a press only shows the button pressed).
void attendresuite(cadre &f, int pack, sprite *bouton) {
  // Queued events are dropped first, so a press left over from the last level cannot end this
  // screen at once.
  evenementsvider();
  SDL_Event e;
  while (evenementattendre(&e)) {
    // Closing the window leaves without redrawing the button.
    if (e.type == SDL_QUIT) return;
    if (appui(e)) {
      cadrecellule(f, bouton, pack, SUIVANTAPPUYE);
      presenter(f);
    } else if (relache(e)) {
      cadrecellule(f, bouton, pack, SUIVANT);
      presenter(f);
      return;
    } else if (e.type == SDL_JOYHATMOTION && (e.jhat.value == SDL_HAT_RIGHT || e.jhat.value == SDL_HAT_LEFT)) {
      cadrecellule(f, bouton, pack, SUIVANTAPPUYE);
      presenter(f);
      attendre(20); // 400 ms
      cadrecellule(f, bouton, pack, SUIVANT);
      presenter(f);
      return;
    } else if (cadreretour(e)) {
      presenter(f);
    }
  }
}

} // namespace

const char *const FINIMAGES[4] = {"images/verbx5.png", "images/verbx6.png", "images/verbx9.png", "images/verbx10.png"};

int finligney(int hauteur, int ligne) {
  const int g = (hauteur - 200) / 5;
  return g + 80 + (ligne - 2) * (g + 30);
}

void fin(ecrancontexte &c) {
  cadre f;
  if (cadreouvrir(f, c, {14, 11, 2}, "fin", FONDECRAN, false)) {
    const int pack = cadrepack(f, "blocs/vblx_interface.lpm");
    // One cell width in from the right edge at the top, so the button fills the top-right corner.
    sprite *bouton =
        cadresprite(f, pack, SUIVANT, static_cast<float>(f.largeur - cadrepackde(f, pack).m.cellulelargeur), 0);
    cadredessiner(f, bouton);
    cadrecentrer(f, P63, cadremessage(f, 1), 40, COULEURBLANC);
    for (int k = 2; k <= 5; ++k) cadrecentrer(f, P35, cadremessage(f, k), finligney(f.hauteur, k), COULEURBLANC);
    cadrepied(f, P13, {cadremessage(f, 6)}, {COULEURPIED});
    cadrefonduentreecopie(f, 200, 10);
    attendresuite(f, pack, bouton);
    cadrefondusortie(f, 10, false);
  }
  // The frame is closed even when it failed to open, and the end pictures are then shown either
  // way.
  cadrefermer(f);
  for (const char *image : FINIMAGES)
    Imageaffichedanspixelmap(c.ecran, image, c.x0, c.y0, c.largeur, c.hauteur, 2, 0, 1);
  evenementsvider();
}
