// Scripted play input for end-to-end tests of the real Game, preloaded into
// it (LD_PRELOAD). The play loop reads one event per 4 ms logic step, so an
// input script served one event per read is played at the game's own pace,
// whatever the machine's load: no key is held for a wall-clock time.
//
// VERBOLIX_ENTREES holds the script: sections separated by '|', each started
// by the game putting the pointer in place (the level cycle does that just
// before its play loop). Words of a section:
//   R L U D n   hold that direction for n steps (its key goes down)
//   W n         hold none for n steps (the held key goes up)
//   S name      create the file <VERBOLIX_SIGNAUX>/name (takes no step)
//   G name      hold none until the file <VERBOLIX_SIGNAUX>/name exists
// Outside a section every event comes from SDL as usual.
//
// While the game blocks in SDL_WaitEvent (a screen waits for the player),
// the file <VERBOLIX_SIGNAUX>/attente exists: a test knows the screen is
// composed and ready for its keys.
#include <SDL/SDL.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct mot {
  char genre;
  long nombre;
  std::string nom;
};

std::vector<std::vector<mot>> sections;
size_t section = 0;  // next section to start
bool active = false; // a section is being played
size_t position = 0; // next word of the active section
long restants = 0;   // steps left in the current word
SDLKey tenue = SDLK_UNKNOWN;
bool lu = false;

void lire() {
  lu = true;
  const char *texte = std::getenv("VERBOLIX_ENTREES");
  if (texte == nullptr) return;
  std::stringstream tout(texte);
  std::string morceau;
  while (std::getline(tout, morceau, '|')) {
    std::vector<mot> s;
    std::stringstream mots(morceau);
    std::string m;
    while (mots >> m) {
      if (m.size() < 2) continue;
      if (m[0] == 'S' || m[0] == 'G')
        s.push_back({m[0], 0, m.substr(1)});
      else
        s.push_back({m[0], std::atol(m.c_str() + 1), ""});
    }
    sections.push_back(s);
  }
}

std::string signal(const std::string &nom) {
  const char *dossier = std::getenv("VERBOLIX_SIGNAUX");
  return std::string(dossier != nullptr ? dossier : ".") + "/" + nom;
}

SDLKey touche(char genre) {
  switch (genre) {
  case 'R':
    return SDLK_RIGHT;
  case 'L':
    return SDLK_LEFT;
  case 'U':
    return SDLK_UP;
  case 'D':
    return SDLK_DOWN;
  default:
    return SDLK_UNKNOWN;
  }
}

void clavier(SDL_Event *e, Uint8 type, SDLKey k) {
  std::memset(e, 0, sizeof *e);
  e->type = type;
  e->key.type = type;
  e->key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  e->key.keysym.sym = k;
}

// One logic step of the active section: 1 with an event, 0 without.
int pas(SDL_Event *e) {
  const std::vector<mot> &s = sections[section - 1];
  for (;;) {
    if (restants > 0) {
      --restants;
      return 0;
    }
    if (position >= s.size()) {
      active = false;
      if (tenue != SDLK_UNKNOWN && e != nullptr) {
        clavier(e, SDL_KEYUP, tenue);
        tenue = SDLK_UNKNOWN;
        return 1;
      }
      return 0;
    }
    const mot &m = s[position];
    if (m.genre == 'S') {
      ++position;
      const int f = open(signal(m.nom).c_str(), O_CREAT | O_WRONLY, 0644);
      if (f >= 0) close(f);
      continue;
    }
    if (m.genre == 'G') {
      if (access(signal(m.nom).c_str(), F_OK) == 0) {
        ++position;
        continue;
      }
      if (tenue != SDLK_UNKNOWN && e != nullptr) {
        clavier(e, SDL_KEYUP, tenue);
        tenue = SDLK_UNKNOWN;
        return 1;
      }
      return 0;
    }
    ++position;
    restants = m.nombre > 0 ? m.nombre - 1 : 0;
    const SDLKey k = touche(m.genre);
    if (e == nullptr) return 0;
    if (k != SDLK_UNKNOWN) {
      clavier(e, SDL_KEYDOWN, k);
      tenue = k;
      return 1;
    }
    if (tenue != SDLK_UNKNOWN) {
      clavier(e, SDL_KEYUP, tenue);
      tenue = SDLK_UNKNOWN;
      return 1;
    }
    return 0;
  }
}

} // namespace

extern "C" {

void SDL_WarpMouse(Uint16 x, Uint16 y) {
  using Fonction = void (*)(Uint16, Uint16);
  static Fonction vraie = reinterpret_cast<Fonction>(dlsym(RTLD_NEXT, "SDL_WarpMouse"));
  if (!lu) lire();
  if (vraie != nullptr) vraie(x, y);
  if (!active && section < sections.size()) {
    ++section;
    active = true;
    position = 0;
    restants = 0;
  }
}

int SDL_WaitEvent(SDL_Event *e) {
  using Fonction = int (*)(SDL_Event *);
  static Fonction vraie = reinterpret_cast<Fonction>(dlsym(RTLD_NEXT, "SDL_WaitEvent"));
  const std::string attente = signal("attente");
  const int f = open(attente.c_str(), O_CREAT | O_WRONLY, 0644);
  if (f >= 0) close(f);
  const int r = vraie != nullptr ? vraie(e) : 0;
  unlink(attente.c_str());
  return r;
}

int SDL_PollEvent(SDL_Event *e) {
  using Fonction = int (*)(SDL_Event *);
  static Fonction vraie = reinterpret_cast<Fonction>(dlsym(RTLD_NEXT, "SDL_PollEvent"));
  if (!lu) lire();
  if (active) return pas(e);
  return vraie != nullptr ? vraie(e) : 0;
}

} // extern "C"
