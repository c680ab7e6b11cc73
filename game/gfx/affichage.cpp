#include "affichage.h"

#include "etatjeu.h"
#include "temps.h"
#include "textures.h"

#include <GL/gl.h>
#include <chrono>
#include <thread>

int glattributsfixer(int profondeur) {
  int r = 8, v = 8, b = 8;
  if (profondeur == 15) {
    r = v = b = 5;
  } else if (profondeur == 16) {
    r = 5;
    v = 6;
    b = 5;
  }
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, r);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, v);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, b);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // Everything is drawn flat, in order: no depth or stencil test is ever
  // used. Without those buffers a software renderer takes its fast path for
  // the many small opaque quads of a frame (a frame of 144 quads costs a
  // third less CPU than with SDL's default 16-bit depth buffer).
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  return 1;
}

void glerreursoublier() {
  // Bounded: without a current context some drivers never report "no error".
  for (int i = 0; i < 32 && glGetError() != GL_NO_ERROR; ++i) {
  }
}

int gl2dinitialiser(int largeur, int hauteur) {
  glerreursoublier();
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_TEXTURE_2D);
  // Nothing is ever tinted: the texels replace the fragment colour, which
  // lets the software renderer copy instead of multiplying by white.
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  // A new mode comes with a new GL context: the kept present texture died
  // with the old one.
  texturepresentoublier();
  glViewport(0, 0, largeur, hauteur);
  glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(0.0, largeur, hauteur, 0.0, -1.0, 1.0);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  return glGetError() == GL_NO_ERROR ? 1 : 0;
}

void transparenceactiver() {
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_BLEND);
}

void transparencedesactiver() { glDisable(GL_BLEND); }

void ecranpresenter() {
  using namespace std::chrono;
  static steady_clock::time_point suivante{};
  const auto avant = steady_clock::now();
  SDL_GL_SwapBuffers();
  const auto apres = steady_clock::now();
  // The display runs at 60 Hz. A swap that waits for the vertical blank
  // (it blocks for milliseconds) paces the loop by itself; one that does not
  // (no vsync, a software renderer) would let the loop draw frames nobody
  // sees on a whole core, so the frame sleeps until its sixtieth of a second
  // is over. A late frame starts the count again rather than catching up.
  // A test's stepping clock sets its own pace: no sleep then.
  const auto periode = duration_cast<steady_clock::duration>(duration<double>(1.0 / 60));
  if (cadencedormir(apres - avant, apres < suivante, horlogeestreelle())) {
    std::this_thread::sleep_until(suivante);
    suivante += periode;
  } else {
    suivante = apres + periode;
  }
}

bool cadencedormir(std::chrono::steady_clock::duration swap, bool enavance, bool horlogereelle) {
  return swap < std::chrono::milliseconds(4) && enavance && horlogereelle;
}

Uint32 videodrapeaux(int pleinecran) { return pleinecran == 1 ? (SDL_OPENGL | SDL_FULLSCREEN) : SDL_OPENGL; }

SDL_Surface *ecranouvrir(int pleinecran) {
  glattributsfixer(ECRANPROFONDEUR);
  SDL_GL_SetAttribute(SDL_GL_SWAP_CONTROL, 1);
  // The icon must be installed before the video mode is set.
  if (SDL_RWops *flux = SDL_RWFromFile("images/vblx_icon.bmp", "rb")) {
    if (SDL_Surface *icone = SDL_LoadBMP_RW(flux, 1)) {
      SDL_WM_SetIcon(icone, nullptr);
      SDL_FreeSurface(icone);
    }
  }
  etatjeu.videodrapeaux = videodrapeaux(pleinecran);
  SDL_Surface *ecran = SDL_SetVideoMode(ECRANLARGEUR, ECRANHAUTEUR, ECRANPROFONDEUR, etatjeu.videodrapeaux);
  if (ecran == nullptr) return nullptr;
  if (gl2dinitialiser(ECRANLARGEUR, ECRANHAUTEUR) == 0) return nullptr;
  return ecran;
}

void pleinecranbasculer(int *pleinecran, void (*liberer)(void *), void (*recharger)(void *), void *contexte) {
  if (liberer != nullptr) liberer(contexte);
  *pleinecran = *pleinecran == 1 ? 0 : 1;
  etatjeu.videodrapeaux = videodrapeaux(*pleinecran);
  SDL_SetVideoMode(ECRANLARGEUR, ECRANHAUTEUR, ECRANPROFONDEUR, etatjeu.videodrapeaux);
  glattributsfixer(ECRANPROFONDEUR);
  gl2dinitialiser(ECRANLARGEUR, ECRANHAUTEUR);
  if (recharger != nullptr) recharger(contexte);
}
