// The clock, the waits and the random numbers shared by every layer.
//
// All time comes from one clock that goes through a seam: the game installs
// SDL's millisecond clock at start-up, tests install a stepping clock. The
// default (before anything is installed) is a monotonic millisecond clock,
// so the play logic runs without SDL.
#pragma once

#include <cstdint>

using HorlogeFonction = uint32_t (*)();

// Installs a clock; none restores the default monotonic clock. `reelle`
// tells that the clock follows real time (SDL's does), so that the waits may
// sleep through it; a test's stepping clock is only read.
void horlogefixer(HorlogeFonction f, bool reelle = false);

uint32_t horlogelire(); // milliseconds

// Waits n fiftieths of a second: sleeps while the clock follows real time,
// and ends at the first reading at or past the target either way.
void attendre(int n);
// Sleeps up to ms milliseconds when the clock follows real time; with any
// other clock it returns at once, and the caller's next reading decides.
void sommeiller(uint32_t ms);
// True while the installed clock follows real time.
bool horlogeestreelle();
// Integer in [lo, hi] from the units and hundreds digits of the clock.
int hasard(int lo, int hi);
