// pagestotaux DATA_DIR OUTPUT TEMPORARY
//
// Writes the scroll total of every manual and about document of the data
// directory, one line each ("vblx_manual1.html 2345"): the position the
// readers' line-down scrolling reports at the end of the document, laid out
// exactly as the readers lay it out (the 640 x 480 frame, the interface
// pack's button column as margin, the readers' four fonts, their page
// surface). The readers divide the view's position by it, so their scroll
// bar reaches the end of its track at the end of the document. Runs without
// a display (SDL's dummy video driver).
#include "pages.h"
#include "pixelmaps.h"
#include "polices.h"
#include "textures.h"

#include <SDL/SDL.h>
#include <SDL/SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

int main(int argc, char **argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: pagestotaux DATA_DIR OUTPUT TEMPORARY\n");
    return 2;
  }
  const std::string sortie = argv[2], temporaire = argv[3];
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  if (chdir(argv[1]) != 0 || SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
    std::fprintf(stderr, "pagestotaux: cannot start in %s\n", argv[1]);
    return 1;
  }
  const int W = 640, H = 480;
  SDL_Surface *ecran = SDL_SetVideoMode(W, H, 32, SDL_SWSURFACE);
  const int rangs[4] = {12, 10, 9, 8};
  police *polices[4];
  for (int i = 0; i < 4; ++i) polices[i] = OpenDiskFont(&tablepolices[rangs[i]]);
  pixelmap *interface = nullptr;
  int cw = 0, ch = 0, sl = 0, sh = 0;
  pixelmapscharger(1, "blocs/vblx_interface.lpm", temporaire.c_str(), 0, &interface, &cw, &ch, &sl, &sh);
  pixelmapsliberer(interface);
  std::remove(temporaire.c_str());

  int erreurs = ecran == nullptr || cw <= 0 ? 1 : 0;
  SDL_Surface *cadre = surfacecreer(W, H, 32, ecran);
  SDL_Surface *page = surfacecreer(puissance2(W + 96), puissance2(H + 96), 32, ecran);
  std::string texte;
  for (const char *sorte : {"manual", "apropos"})
    for (int langue = 0; langue < 11 && erreurs == 0; ++langue) {
      const std::string nom = "vblx_" + std::string(sorte) + std::to_string(langue) + ".html";
      const int total = htmltotal(cadre, page, ("texte/" + nom).c_str(), polices[0], polices[1], polices[2],
                                  polices[3], cw);
      if (total <= 0) {
        std::fprintf(stderr, "pagestotaux: texte/%s cannot be measured\n", nom.c_str());
        ++erreurs;
      }
      texte += nom + " " + std::to_string(total) + "\n";
    }
  if (erreurs == 0) {
    FILE *f = std::fopen(sortie.c_str(), "w");
    if (f == nullptr || std::fputs(texte.c_str(), f) < 0) ++erreurs;
    if (f != nullptr) std::fclose(f);
  }
  for (SDL_Surface *s : {cadre, page})
    if (s != nullptr) SDL_FreeSurface(s);
  for (police *p : polices) policefermer(p);
  TTF_Quit();
  SDL_Quit();
  return erreurs == 0 ? 0 : 1;
}
