// SDL events built by hand, for the tests that feed a routine through the
// event seam (scripted keys, clicks, joystick, focus, closing the window).
#pragma once

#include <SDL/SDL.h>

namespace faux {

// Every builder starts from a value-initialised event, so any field it does not set (modifiers,
// unicode, device index) is zero.
inline SDL_Event evenement(Uint8 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}
inline SDL_Event touche(Uint8 type, SDLKey k) {
  SDL_Event e = evenement(type);
  e.key.type = type;
  // The state follows the type: a key-down is pressed and any other type, key-up included, is
  // released.
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = k;
  return e;
}
inline SDL_Event appui(SDLKey k) { return touche(SDL_KEYDOWN, k); }
inline SDL_Event relache(SDLKey k) { return touche(SDL_KEYUP, k); }
inline SDL_Event souris(Uint8 type, int x, int y, Uint8 bouton = SDL_BUTTON_LEFT) {
  SDL_Event e = evenement(type);
  e.button.type = type;
  e.button.button = bouton;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  // The cast to Uint16 wraps a negative coordinate to a large one instead of keeping it.
  e.button.x = static_cast<Uint16>(x);
  e.button.y = static_cast<Uint16>(y);
  return e;
}
inline SDL_Event chapeau(Uint8 valeur) {
  SDL_Event e = evenement(SDL_JOYHATMOTION);
  e.jhat.type = SDL_JOYHATMOTION;
  e.jhat.value = valeur;
  return e;
}
inline SDL_Event manette(Uint8 type, Uint8 bouton) {
  SDL_Event e = evenement(type);
  e.jbutton.type = type;
  e.jbutton.button = bouton;
  return e;
}
// Both values go into the active event as given; actif(1, SDL_APPACTIVE) is a gain of the
// application's activity, actif(0, ...) a loss.
inline SDL_Event actif(Uint8 gain, Uint8 etat) {
  SDL_Event e = evenement(SDL_ACTIVEEVENT);
  e.active.type = SDL_ACTIVEEVENT;
  e.active.gain = gain;
  e.active.state = etat;
  return e;
}

} // namespace faux
