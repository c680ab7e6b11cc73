// Input events shared by every screen.
//
// All input comes from one event source that goes through a seam: tests
// replace it to feed events without a window manager.
#pragma once

#include <SDL/SDL.h>

// attendre != 0: block until an event arrives (SDL_WaitEvent); else poll.
// Returns 1 when an event was stored, 0 when none (or on a wait error).
using EvenementFonction = int (*)(SDL_Event *evenement, int attendre);

// Installs an event source; none restores SDL's own.
void evenementsfixer(EvenementFonction f);
// Installs SDL's millisecond clock as the game's clock (after SDL_Init).
void horlogesdlinstaller();

int evenementlire(SDL_Event *evenement);     // poll one event
int evenementattendre(SDL_Event *evenement); // wait for one event

// The joystick buttons the screens share: the first button and the two a
// pad's Start usually is confirm (go on); MANETTERETOUR goes back.
inline bool manetteconfirme(int bouton) { return bouton == 0 || bouton == 5 || bouton == 9; }
constexpr int MANETTERETOUR = 4;

// Discards every pending event; returns 0.
int evenementsvider();
// 1 when the one event polled (if any) is a go-on input.
int entreetester();
// Waits for go on (0), go back (1) or cancel (1 with *annuler = 1).
int entreeattendre(int *annuler);
