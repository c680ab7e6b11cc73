// Prints how long the fade building blocks take on this machine (milliseconds,
// median of many runs): one darkening and one brightening step over the whole
// 640 x 480 picture, one full-screen present of a 1024 x 512 work surface,
// and a whole fade step (a brightening and a present, as the fades run them).
// The fades run 20 steps paced by their waits, so a step should stay well
// under 5 ms, in every run: the slowest step is printed too. Each summary line
// carries the reference of mesure.h. Needs an X display:
//   xvfb-run -a build/bench/bench_gfx
#include "affichage.h"
#include "effets.h"
#include "mesure.h"
#include "textures.h"

#include <GL/gl.h>

#include <chrono>
#include <cstdio>
#include <vector>

namespace {

template <class F> std::vector<double> durees(int n, F f) {
  std::vector<double> t;
  for (int i = 0; i < n; ++i) {
    auto a = std::chrono::steady_clock::now();
    f();
    t.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a).count());
  }
  return t;
}

template <class F> double mediane(int n, F f) { return mesure::mediane(durees(n, f)); }

} // namespace

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) < 0 || ecranouvrir(0) == nullptr) {
    std::printf("no display: %s\n", SDL_GetError());
    return 1;
  }
  const double ref = mesure::reference();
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
  // Whole fades: 20 steps each, darkening then brightening, as the screens run them.
  std::vector<double> pas;
  for (int f = 0; f < 10; ++f) {
    std::vector<double> d = durees(20, [&] {
      if (f % 2 == 0)
        assombrir(0, travail, nullptr, 640, 480, 25);
      else
        eclaircir(0, travail, copie, nullptr, 640, 480, 25);
      BltBitMapRastPort(travail, 0, 0, nullptr, 0, 0, 640, 480);
    });
    pas.insert(pas.end(), d.begin(), d.end());
  }
  std::printf("  of which upload 1024x512:   %.2f ms\n", u);
  std::printf("  of which buffer swap:       %.2f ms\n", sw);
  std::printf("assombrir 640x480:            %.2f ms\n", a);
  std::printf("eclaircir 640x480 (ref):      %.2f ms\n", e);
  std::printf("present 1024x512 surface:     %.2f ms\n", p);
  std::printf("fade step (eclaircir+present): %.2f ms\n", e + p);
  std::printf("present 1024x512: %.3f ms (reference %.3f ms CPU)\n", p, ref);
  std::printf("fade step: %.3f ms (reference %.3f ms CPU)\n", mesure::mediane(pas), ref);
  std::printf("fade step slowest of %zu: %.3f ms (reference %.3f ms CPU)\n", pas.size(), mesure::maximum(pas), ref);
  SDL_FreeSurface(travail);
  SDL_FreeSurface(copie);
  SDL_Quit();
  return 0;
}
