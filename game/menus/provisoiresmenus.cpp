/*
 * Menu routines with fixed answers: play once, then quit, nothing changed.
 */
#include "provisoiresmenus.h"

int menuprincipal(ecrancontexte &) {
  static int visites = 0;
  return visites++ == 0 ? 0 : 1;
}

int prefspendantjeu(ecrancontexte &, SDL_Surface *) { return 0; }

void ecranscores(ecrancontexte &) {}
