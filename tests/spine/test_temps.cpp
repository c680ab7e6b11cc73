/*
 * Tests the clock, random and input helpers through pluggable sources. `horlogefixer` installs the
 * clock function and `evenementsfixer` installs the event source. The fixture installs a settable
 * clock and a queue-backed source before each test and passes null to both afterwards, which
 * brings back real time.
 */
#include "evenements.h"
#include "evenementsfaux.h"
#include "temps.h"

#include <gtest/gtest.h>

#include <ctime>
#include <deque>

namespace {

// `maintenant` is the time the test clock returns, and `lectures` counts the readings.
uint32_t maintenant = 0;
int lectures = 0;
uint32_t horlogetest() {
  ++lectures;
  return maintenant;
}
// A clock that moves 1 ms per reading, to measure busy waits.
uint32_t horlogequiavance() { return maintenant++; }

std::deque<SDL_Event> file;
// This pops one queued event per call and ignores the blocking flag. It returns 0 once the queue
// is empty.
int sourcetest(SDL_Event *e, int) {
  if (file.empty()) return 0;
  *e = file.front();
  file.pop_front();
  return 1;
}

using faux::chapeau;
using faux::evenement;
using faux::touche;
SDL_Event bouton(Uint8 n) { return faux::manette(SDL_JOYBUTTONUP, n); }

struct Seams : ::testing::Test {
  void SetUp() override {
    horlogefixer(horlogetest);
    evenementsfixer(sourcetest);
    file.clear();
  }
  void TearDown() override {
    horlogefixer(nullptr);
    evenementsfixer(nullptr);
  }
};

} // namespace

// The clocks 12457 and 12407 differ only in the tens digit and give the same 47, which shows the
// tens digit is ignored.
TEST_F(Seams, HasardUsesUnitsAndHundredsDigits) {
  struct Cas {
    uint32_t horloge;
    int lo, hi, attendu;
  } cas[] = {
      {12457, 27, 48, 47}, {12407, 27, 48, 47}, {13000, 27, 48, 44}, {1900, 1, 4, 1},
      {99, 1, 5, 1},       {1500, 1, 5, 5},     {1105, 1, 5, 4},     {1203, 1, 5, 1},
      {1000, 0, 9, 0},     {1009, 0, 9, 9},
  };
  for (const auto &c : cas) {
    maintenant = c.horloge;
    EXPECT_EQ(hasard(c.lo, c.hi), c.attendu) << c.horloge << " " << c.lo << ".." << c.hi;
  }
}

TEST_F(Seams, AttendreWaitsFiftiethsOfASecond) {
  horlogefixer(horlogequiavance);
  // Each step is 20 ms, so 200 waits 4000 ms and 0 waits none. The clock advances once per
  // reading, so `maintenant` shows how long the loop ran.
  for (auto [n, ms] : {std::pair{200, 4000u}, {80, 1600u}, {0, 0u}}) {
    maintenant = 1000;
    attendre(n);
    EXPECT_GE(maintenant, 1000 + ms) << n;
    EXPECT_LE(maintenant, 1000 + ms + 2) << n; // the entry reading and the last one
  }
}

// Releases of Return, Escape, Space, Right and Left count as 1, as do a mouse or joystick button
// release, quit and hat right. Presses, other keys, hat left, motion and an empty queue give 0.
TEST_F(Seams, EntreetesterClassifiesOneEvent) {
  struct Cas {
    SDL_Event e;
    int attendu;
  } cas[] = {
      {touche(SDL_KEYUP, SDLK_RETURN), 1}, {touche(SDL_KEYUP, SDLK_ESCAPE), 1}, {touche(SDL_KEYUP, SDLK_SPACE), 1},
      {touche(SDL_KEYUP, SDLK_RIGHT), 1},  {touche(SDL_KEYUP, SDLK_LEFT), 1},   {touche(SDL_KEYUP, SDLK_a), 0},
      {touche(SDL_KEYDOWN, SDLK_RETURN), 0}, {evenement(SDL_MOUSEBUTTONUP), 1}, {bouton(3), 1},
      {evenement(SDL_QUIT), 1},            {chapeau(SDL_HAT_RIGHT), 1},         {chapeau(SDL_HAT_LEFT), 0},
      {evenement(SDL_MOUSEMOTION), 0},
  };
  for (const auto &c : cas) {
    file = {c.e};
    EXPECT_EQ(entreetester(), c.attendu) << int(c.e.type);
  }
  file.clear();
  EXPECT_EQ(entreetester(), 0);
}

TEST_F(Seams, EntreeattendreReactsToReleaseAndFlushes) {
  struct Cas {
    std::vector<SDL_Event> evenements;
    int resultat, annule;
  } cas[] = {
      // pressing does nothing, releasing acts; unrelated keys are ignored
      {{touche(SDL_KEYDOWN, SDLK_RETURN), touche(SDL_KEYUP, SDLK_a), touche(SDL_KEYUP, SDLK_RETURN)}, 0, 0},
      {{touche(SDL_KEYUP, SDLK_ESCAPE)}, 1, 1},
      {{touche(SDL_KEYUP, SDLK_BACKSPACE)}, 1, 1},
      {{touche(SDL_KEYUP, SDLK_LEFT)}, 1, 0},
      {{touche(SDL_KEYUP, SDLK_SPACE)}, 0, 0},
      {{evenement(SDL_MOUSEBUTTONUP)}, 0, 0},
      {{bouton(4)}, 1, 1},
      {{bouton(0)}, 0, 0},
      {{evenement(SDL_QUIT)}, 1, 1},
      {{chapeau(SDL_HAT_LEFT)}, 1, 0},
      {{chapeau(SDL_HAT_UP), chapeau(SDL_HAT_RIGHT)}, 0, 0},
  };
  // The routine flushes pending events first, so feed them through a source
  // that only starts answering once the flush is over.
  for (const auto &c : cas) {
    // These are statics because the lambda captures nothing, which lets it pass as a plain
    // function pointer.
    static const std::vector<SDL_Event> *a_livrer;
    static size_t position;
    static bool vide;
    a_livrer = &c.evenements;
    position = 0;
    vide = false;
    evenementsfixer([](SDL_Event *e, int bloquer) -> int {
      // A non-blocking call is the flush: it marks `vide` and returns nothing. Blocking calls
      // deliver events only after that.
      if (!bloquer) {
        vide = true;
        return 0;
      }
      if (!vide || position >= a_livrer->size()) return 0;
      *e = (*a_livrer)[position++];
      return 1;
    });
    int annuler = -1;
    // Escape returns 1 and cancels. Left returns 1 without cancelling. Space returns 0.
    EXPECT_EQ(entreeattendre(&annuler), c.resultat);
    EXPECT_EQ(annuler, c.annule);
  }
}

// With a clock that follows real time the waits sleep: the time passes, the
// processor is left alone.
TEST(Attente, RealTimeWaitsSleep) {
  horlogefixer(nullptr);
  // Returns this thread's CPU time in milliseconds.
  auto cpu = [] {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
  };
  const uint32_t debut = horlogelire();
  const double c0 = cpu();
  attendre(10); // 200 ms
  const double utilise = cpu() - c0;
  EXPECT_GE(horlogelire() - debut, 200u);
  // Under 50 ms of CPU over 200 ms of wall time shows the wait sleeps rather than spins.
  EXPECT_LT(utilise, 50.0);
}
