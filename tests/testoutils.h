// Helpers shared by the test programs.
#pragma once

#include <SDL/SDL.h>

// SDL_Init for tests that talk to the virtual X server, which now and then
// refuses one connection when the machine is loaded: tries a few times.
inline int sdlinitialiser(Uint32 drapeaux) {
  for (int essai = 0; essai < 5; ++essai) {
    if (SDL_Init(drapeaux) == 0) return 0;
    SDL_Delay(200);
  }
  return -1;
}
