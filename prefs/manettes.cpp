#include "manettes.h"

#include <SDL.h>

std::vector<std::string> manettesnoms() {
  // The same library as the game, so the list is the one its index refers to.
  std::vector<std::string> noms;
  if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) < 0) return noms;
  const int n = SDL_NumJoysticks();
  for (int k = 0; k < n; ++k) {
    const char *nom = SDL_JoystickName(k);
    noms.push_back(nom != nullptr && *nom ? nom : "Joystick " + std::to_string(k + 1));
  }
  SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
  SDL_Quit();
  return noms;
}
