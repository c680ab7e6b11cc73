/*
 * Each screen routine answers at once without drawing, with the reply that continues into play, so
 * a run starts, plays a level and ends.
 */
#include "ecransprovisoires.h"

int bienvenue(ecrancontexte &) { return 1; }

int ecranutilisateurs(ecrancontexte &) { return 1; }

int menuprincipal(ecrancontexte &) {
  // Kept across calls: 0 (play) on the first call, 1 (quit) after.
  static int visites = 0;
  return visites++ == 0 ? 0 : 1;
}

int choixjoueur(ecrancontexte &, int caractere, int *retour) {
  *retour = 0;
  // Out-of-range characters become 1; character 2 gives image 17.
  if (caractere < 1 || caractere > 8) caractere = 1;
  return 16 * caractere - 15;
}

int niveau(ecrancontexte &, const char *, int) { return 0; }

int finniveau(ecrancontexte &, SDL_Surface *, int, int, int, joueur *) { return 0; }

int tutoriel(ecrancontexte &, SDL_Surface *) { return 0; }

int prefspendantjeu(ecrancontexte &, SDL_Surface *) { return 0; }

void ecranscores(ecrancontexte &) {}

void fin(ecrancontexte &) {}
