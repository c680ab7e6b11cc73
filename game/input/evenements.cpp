/*
 * Routes every input read through one replaceable event function, which is SDL's own wait or poll
 * by default, and builds the screens' shared go-on, go-back and cancel tests on top of it.
 * entreetester polls a single event and classifies it. entreeattendre drops pending events, blocks
 * until a deciding one arrives, then drops the queue again so the caller starts with no input left
 * over.
 */
#include "evenements.h"

#include "temps.h"

namespace {

int evenementsdl(SDL_Event *e, int bloquer) { return bloquer ? SDL_WaitEvent(e) : SDL_PollEvent(e); }
uint32_t horlogesdl() { return SDL_GetTicks(); }

// The current event source: every read below goes through it.
EvenementFonction source = evenementsdl;

} // namespace

// A null argument falls back to SDL, so the source is never null.
void evenementsfixer(EvenementFonction f) { source = f != nullptr ? f : evenementsdl; }
void horlogesdlinstaller() { horlogefixer(horlogesdl, true); }

int evenementlire(SDL_Event *e) { return source(e, 0); }
int evenementattendre(SDL_Event *e) { return source(e, 1); }

int evenementsvider() {
  SDL_Event e;
  // Repeats the non-blocking read until the source reports no event.
  while (evenementlire(&e)) {
  }
  return 0;
}

int entreetester() {
  SDL_Event e;
  // Only one event is consumed per call, and an empty queue answers 0.
  if (!evenementlire(&e)) return 0;
  switch (e.type) {
  case SDL_KEYUP:
    switch (e.key.keysym.sym) {
    case SDLK_RETURN:
    case SDLK_ESCAPE:
    case SDLK_SPACE:
    case SDLK_RIGHT:
    case SDLK_LEFT:
      return 1;
    default:
      return 0;
    }
  case SDL_MOUSEBUTTONUP:
  case SDL_JOYBUTTONUP:
  case SDL_QUIT:
    return 1;
  case SDL_JOYHATMOTION:
    return e.jhat.value == SDL_HAT_RIGHT ? 1 : 0;
  default:
    return 0;
  }
}

int entreeattendre(int *annuler) {
  enum { ATTENTE, SUITE, RETOUR, ANNULATION } choix = ATTENTE;
  *annuler = 0;
  // Earlier input is dropped, so only events after the call decide.
  evenementsvider();
  SDL_Event e;
  while (choix == ATTENTE) {
    if (!evenementattendre(&e)) {
      // The event source failed: nothing more can come, take it as cancel.
      choix = ANNULATION;
      break;
    }
    switch (e.type) {
    case SDL_KEYUP:
      switch (e.key.keysym.sym) {
      case SDLK_ESCAPE:
      case SDLK_BACKSPACE:
        choix = ANNULATION;
        break;
      case SDLK_SPACE:
      case SDLK_RETURN:
      case SDLK_RIGHT:
        choix = SUITE;
        break;
      case SDLK_LEFT:
        choix = RETOUR;
        break;
      default:
        break;
      }
      break;
    case SDL_MOUSEBUTTONUP:
      choix = SUITE;
      break;
    case SDL_JOYBUTTONUP:
      // Every joystick button other than MANETTERETOUR counts as go on here, not only the
      // manetteconfirme buttons.
      choix = e.jbutton.button == MANETTERETOUR ? ANNULATION : SUITE;
      break;
    case SDL_QUIT:
      choix = ANNULATION;
      break;
    case SDL_JOYHATMOTION:
      if (e.jhat.value == SDL_HAT_RIGHT) choix = SUITE;
      if (e.jhat.value == SDL_HAT_LEFT) choix = RETOUR;
      break;
    default:
      break;
    }
  }
  evenementsvider();
  if (choix == ANNULATION) {
    *annuler = 1;
    return 1;
  }
  // Go back and cancel both return 1; only *annuler tells them apart.
  return choix == RETOUR ? 1 : 0;
}
