#include "ecransprovisoires.h"

int bienvenue(SDL_Surface *, int16_t, int16_t, int, int16_t, int16_t, pixelmap *, int, int, joueur *, int, const char *,
              const char *) {
  return 1;
}

int ecranutilisateurs(SDL_Surface *, int16_t, int16_t, joueur *, int, int, int16_t, int16_t, pixelmap *, int, int, int,
                      int *, int16_t *, const char *const[], const char *, int *, const char *, caract *,
                      const char *) {
  return 1;
}

int menuprincipal(SDL_Surface *, int16_t, int16_t, score *, scoretemps *, joueur *, int *, int *, int *, int16_t,
                  int16_t, int16_t, int16_t, int, int *, int, pixelmap *, int, int, pixelmap *, int, int, int, int,
                  int *, int16_t *, const char *const[], int, int, const char *, const char *, caract *, const char *) {
  static int visites = 0;
  return visites++ == 0 ? 0 : 1;
}

int choixjoueur(SDL_Surface *, int16_t, int16_t, caract *, int, int, int16_t, int16_t, int *retour, pixelmap *, int,
                int, int caractere, int, const char *, const char *) {
  *retour = 0;
  if (caractere < 1 || caractere > 8) caractere = 1;
  return 16 * caractere - 15;
}

int niveau(SDL_Surface *, int16_t, int16_t, const char *, int, int, int16_t, int16_t, pixelmap *, int, int,
           const char *, const char *) {
  return 0;
}

int finniveau(SDL_Surface *, int, int, int16_t, int16_t, int, int16_t, int16_t, int, scoretemps *, int, joueur *,
              const char *) {
  return 0;
}

int tutoriel(SDL_Surface *, int, int16_t, int16_t, int, int16_t, int16_t, int, joueur *, const char *) { return 0; }

int prefspendantjeu(SDL_Surface *, int *, int *, int *, int16_t, int16_t, int, const char *) { return 0; }

void ecranscores(SDL_Surface *, int16_t, int16_t, joueur *, score *, scoretemps *, int, int16_t, int16_t, pixelmap *,
                 int, int, const char *, const char *) {}

void fin(SDL_Surface *, int16_t, int16_t, int, int16_t, int16_t, pixelmap *, int, int, const char *) {}
