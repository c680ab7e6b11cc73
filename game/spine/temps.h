// Timing, events and random numbers shared by every screen.
//
// All time comes from one clock and all input from one event source; both go
// through a seam that tests replace to advance time or feed events without a
// window manager.
#pragma once

#include <SDL/SDL.h>
#include <cstdint>

using HorlogeFonction = uint32_t (*)();
// attendre != 0: block until an event arrives (SDL_WaitEvent); else poll.
// Returns 1 when an event was stored, 0 when none (or on a wait error).
using EvenementFonction = int (*)(SDL_Event *evenement, int attendre);

// Installs a clock or an event source; none restores SDL's own.
void horlogefixer(HorlogeFonction f);
void evenementsfixer(EvenementFonction f);

uint32_t horlogelire();                     // milliseconds since SDL started
int evenementlire(SDL_Event *evenement);     // poll one event
int evenementattendre(SDL_Event *evenement); // wait for one event

// Busy wait of n fiftieths of a second, reading the clock only.
void attendre(int n);
// Discards every pending event; returns 0.
int evenementsvider();
// 1 when the one event polled (if any) is a go-on input.
int entreetester();
// Waits for go on (0), go back (1) or cancel (1 with *annuler = 1).
int entreeattendre(int *annuler);
// Integer in [lo, hi] from the units and hundreds digits of the clock.
int hasard(int lo, int hi);
