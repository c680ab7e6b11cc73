// Prints how long the fade building blocks take on this machine (milliseconds,
// median of many runs): one darkening and one brightening step over the whole
// 640 x 480 picture, and one full-screen present of a 1024 x 512 work surface.
// A fade step is one effect plus one present; the fades run 20 steps paced by
// their waits, so a step should stay well under 5 ms. Needs an X display.
#include "affichage.h"
#include "effets.h"
#include "textures.h"

#include <GL/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

template <class F> double mediane(int n, F f) {
  std::vector<double> t;
  for (int i = 0; i < n; ++i) {
    auto a = std::chrono::steady_clock::now();
    f();
    t.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a).count());
  }
  std::sort(t.begin(), t.end());
  return t[t.size() / 2];
}

} // namespace

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) < 0 || ecranouvrir(0) == nullptr) {
    std::printf("no display: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Surface *travail = SDL_CreateRGBSurface(0, 1024, 512, 32, 0xFF0000, 0xFF00, 0xFF, 0);
  SDL_Surface *copie = SDL_CreateRGBSurface(0, 1024, 512, 32, 0xFF0000, 0xFF00, 0xFF, 0);
  SDL_FillRect(copie, nullptr, SDL_MapRGB(copie->format, 200, 180, 90));
  const int n = 60;
  double a = mediane(n, [&] { assombrir(0, travail, nullptr, 640, 480, 10); });
  double e = mediane(n, [&] { eclaircir(0, travail, copie, nullptr, 640, 480, 10); });
  double p = mediane(n, [&] { BltBitMapRastPort(travail, 0, 0, nullptr, 0, 0, 640, 480); });
  double u = mediane(n, [&] {
    uint32_t t = glimagecharger(travail);
    glFinish();
    glDeleteTextures(1, &t);
  });
  double sw = mediane(n, [&] {
    SDL_GL_SwapBuffers();
    glFinish();
  });
  std::printf("  of which upload 1024x512:   %.2f ms\n", u);
  std::printf("  of which buffer swap:       %.2f ms\n", sw);
  std::printf("assombrir 640x480:            %.2f ms\n", a);
  std::printf("eclaircir 640x480 (ref):      %.2f ms\n", e);
  std::printf("present 1024x512 surface:     %.2f ms\n", p);
  std::printf("fade step (eclaircir+present): %.2f ms\n", e + p);
  SDL_FreeSurface(travail);
  SDL_FreeSurface(copie);
  SDL_Quit();
  return 0;
}
