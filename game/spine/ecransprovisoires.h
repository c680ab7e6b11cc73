// Stand-ins for the screens that are not built yet.
//
// Each has the name and the parameters of the real screen routine and gives
// the answer that leads straight into play, so that the game can be started,
// a level played and won, and the run ended through the normal shutdown.
// When a real screen is written, its stand-in is deleted from
// ecransprovisoires.cpp and its declaration moves to the screen's own header.
#pragma once

#include "joueurs.h"
#include "records.h"
#include "scores.h"

#include <SDL/SDL.h>
#include <cstdint>

// Welcome: 0 leave the game, 2 choose a player first, 1 go on.
// Stand-in: 1.
int bienvenue(SDL_Surface *ecran, int16_t x0, int16_t y0, int langue, int16_t largeur, int16_t hauteur, pixelmap *fonds,
              int fondlargeur, int fondhauteur, joueur *joueurs, int joueurcourant, const char *prefixeportrait,
              const char *cheminpack);

// Users: 1 when a profile was chosen (*joueurcourant set to it), 0 back.
// Stand-in: 1, the current player unchanged.
int ecranutilisateurs(SDL_Surface *ecran, int16_t x0, int16_t y0, joueur *joueurs, int langue, int charset,
                      int16_t largeur, int16_t hauteur, pixelmap *fonds, int fondlargeur, int fondhauteur,
                      int niveauson, int *audioouvert, int16_t *emplacement, const char *const nomsmusiques[],
                      const char *dossierson, int *joueurcourant, const char *prefixeportrait, caract *caracts,
                      const char *cheminpack);

// Main menu: 0 play, 1 quit.
// Stand-in: play on its first call, quit on every later one.
int menuprincipal(SDL_Surface *ecran, int16_t x0, int16_t y0, score *scores, scoretemps *scorestemps, joueur *joueurs,
                  int *niveauson, int *langue, int *charset, int16_t largeur, int16_t hauteur, int16_t bureaulargeur,
                  int16_t bureauhauteur, int profondeur, int *joueurcourant, int theme, pixelmap *fonds,
                  int fondlargeur, int fondhauteur, pixelmap *sc, int sccellulelargeur, int sccellulehauteur,
                  int scfeuillelargeur, int scfeuillehauteur, int *audioouvert, int16_t *emplacement,
                  const char *const nomsmusiques[], int joystick, int setupvaleur, const char *prefixeportrait,
                  const char *dossierson, caract *caracts, const char *cheminpack);

// Player choice: the first player-pack image of the chosen character
// (16 x character - 15); *retour = 1 when the player went back to the menu.
// Stand-in: the stored character (1 when it is not 1-8), *retour = 0.
int choixjoueur(SDL_Surface *ecran, int16_t x0, int16_t y0, caract *caracts, int langue, int charset, int16_t largeur,
                int16_t hauteur, int *retour, pixelmap *fonds, int fondlargeur, int fondhauteur, int caractere,
                int joystick, const char *cheminpage, const char *cheminpack);

// Level introduction: 0 play, 1 back to the menu. Stand-in: 0.
int niveau(SDL_Surface *ecran, int16_t x0, int16_t y0, const char *mot, int numero, int langue, int16_t largeur,
           int16_t hauteur, pixelmap *fonds, int fondlargeur, int fondhauteur, const char *cheminpage,
           const char *cheminpack);

// End of level: 0 go on, 1 back to the menu. Stand-in: 0.
int finniveau(SDL_Surface *capture, int resultat, int langue, int16_t largeur, int16_t hauteur, int profondeur,
              int16_t x0, int16_t y0, int numero, scoretemps *scorestemps, int tempsutilise, joueur *joueur,
              const char *cheminpack);

// Tutorial at the start of level 1: 0 read to the end, 1 left early.
// Stand-in: 0.
int tutoriel(SDL_Surface *capture, int langue, int16_t largeur, int16_t hauteur, int profondeur, int16_t x, int16_t y,
             int joueurnumero, joueur *joueurs, const char *dossiertemp);

// In-game options: 1 when the player abandons the level, else 0; may change
// the sound level, the language and the character set. Stand-in: 0, nothing
// changed (back to the game).
int prefspendantjeu(SDL_Surface *capture, int *niveauson, int *langue, int *charset, int16_t largeur, int16_t hauteur,
                    int profondeur, const char *dossiertemp);

// Scores screen (its result is not used). Stand-in: nothing.
void ecranscores(SDL_Surface *ecran, int16_t x0, int16_t y0, joueur *joueurs, score *scores, scoretemps *scorestemps,
                 int langue, int16_t largeur, int16_t hauteur, pixelmap *fonds, int fondlargeur, int fondhauteur,
                 const char *prefixeportrait, const char *cheminpack);

// End screen after the last level (its result is not used). Stand-in:
// nothing.
void fin(SDL_Surface *ecran, int16_t x, int16_t y, int langue, int16_t largeur, int16_t hauteur, pixelmap *curseurfond,
         int fondlargeur, int fondhauteur, const char *dossiertemp);
