// The clock, the waits and the random numbers shared by every layer.
//
// All time comes from one clock that goes through a seam: the game installs
// SDL's millisecond clock at start-up, tests install a stepping clock. The
// default (before anything is installed) is a monotonic millisecond clock,
// so the play logic runs without SDL.
#pragma once

#include <cstdint>

using HorlogeFonction = uint32_t (*)();

// Installs a clock; none restores the default monotonic clock.
void horlogefixer(HorlogeFonction f);

uint32_t horlogelire(); // milliseconds

// Busy wait of n fiftieths of a second, reading the clock only.
void attendre(int n);
// Integer in [lo, hi] from the units and hundreds digits of the clock.
int hasard(int lo, int hi);
