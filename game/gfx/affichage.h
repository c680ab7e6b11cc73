// The display: one 640 x 480 OpenGL window (or fullscreen at that size) with
// a 2D projection where one unit is one pixel and y grows downwards.
#pragma once

#include <SDL/SDL.h>

#include <chrono>

constexpr int ECRANLARGEUR = 640;
constexpr int ECRANHAUTEUR = 480;
constexpr int ECRANPROFONDEUR = 32;

// Requests the framebuffer channel sizes for a colour depth, double
// buffering, and no depth or stencil buffer; always 1.
int glattributsfixer(int profondeur);
// Orthographic 2D set-up; 1 on success, 0 when OpenGL reports an error.
int gl2dinitialiser(int largeur, int hauteur);
// Forgets the GL errors left pending by others (some SDL 1.2 builds on top
// of SDL 2 leave one after creating the window or swapping), so that the
// next glGetError speaks only of the calls made after it.
void glerreursoublier();
void transparenceactiver();
void transparencedesactiver();

// Shows the back buffer: the play loop's present, at most 60 frames a
// second when the swap does not wait for the vertical blank.
void ecranpresenter();
// The frame cap's rule, apart from the clocks: the loop sleeps until the
// frame's sixtieth of a second is over when the swap returned at once (no
// vsync), the frame is early, and the clock follows real time.
bool cadencedormir(std::chrono::steady_clock::duration swap, bool enavance, bool horlogereelle);

// Video flags for a fullscreen setting (1 = fullscreen).
Uint32 videodrapeaux(int pleinecran);

// Opens the display: attributes, swap control, icon, video mode, 2D set-up.
// Returns the display surface, or none when the mode or the set-up failed.
SDL_Surface *ecranouvrir(int pleinecran);

// Fullscreen toggle. The mode change discards every texture, so the caller's
// `liberer` runs first and its `recharger` after the new mode is up.
void pleinecranbasculer(int *pleinecran, void (*liberer)(void *), void (*recharger)(void *), void *contexte);
