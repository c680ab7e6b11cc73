// Whole-picture animations between screens: the 30-step curtains and fades,
// the masked fades driven by the background animation, the maker-logo
// animation and the short picture shows that wait for a key.
//
// Every routine works on an SDL surface whose sides are powers of two (the
// picture in its top-left W x H area) and shows each step with
// BltBitMapRastPort, which swaps the buffers. The display surface is only the
// pixel-format reference and the rast port argument. Time and input are read
// through the seams of temps.h only.
#pragma once

#include "records.h"

#include <SDL/SDL.h>
#include <cstdint>

// Number of steps of the curtains and bands of ecrantransition.
constexpr int TRANSITIONPAS = 30;
// First cell of the background animation in the 640x480 pack (1-based).
constexpr int FONDPREMIERE = 4;

// Shows the picture with one of eight effects in 30 steps of 20 ms:
// 0, 2, 5, 7 close it to black (band from the bottom, fade, growing corner,
// band from the top right); 1, 4, 6 reveal it (from the top, from the top-left
// corner, from the bottom-left corner); 3 fades it in from dark. Any other
// mode only paces the 30 steps.
// One 20-step masked fade presented at (0, 0): every other step the next
// background cell (from cell 4) becomes the mask; brightens towards the
// reference (eclairer) or darkens by 25 a step.
void fondumasque(SDL_Surface *ecran, SDL_Surface *image, SDL_Surface *reference, SDL_Surface *animation, int largeur,
                 int hauteur, pixelmap **curseur, int *numero, bool eclairer);

void ecrantransition(SDL_Surface *ecran, SDL_Surface *image, int x, int y, int largeur, int hauteur, int mode);

// Shows a composed picture: fades it in with the background animation as
// mask, waits up to 3.5 s for a release of Space, Return, Escape, Right or
// Left (or a mouse or joystick button release, or the window closing), then
// fades it out. curseur/numero: cursor into the 640x480 pack and its 1-based
// cell number, left on the last cell the animation used.
void aff_image(SDL_Surface *ecran, SDL_Surface *image, int largeur, int hauteur, pixelmap **curseur, int *numero);

// Shows a picture file in an area of the screen. alignement 1 centres it in
// the area (vertically only when it is lower than the area), 2 centres it
// horizontally, other values place it at the area's corner. attente 0 waits
// for a press without limit, 2 waits up to 5 s, any other value does not
// wait. avectransition 1 reveals it with mode 6 and closes it with mode 7.
void Imageaffichedanspixelmap(SDL_Surface *ecran, const char *chemin, int x, int y, int zonelargeur, int zonehauteur,
                              int attente, int alignement, int avectransition);

// The maker-logo animation on the work surface (display size in its top-left
// area): frames of the logo pack centred horizontally at row `haut`, two
// grey flashes and their sound effects at the given sound level.
void logoanimer(SDL_Surface *ecran, SDL_Surface *travail, pixelmap *logo, int cellulelargeur, int cellulehauteur,
                int haut, int niveauson, int *audioouvert, int16_t *emplacementmusique, const char *dossiertemp);

// The leave effect of the play loop: sets *quitter = 1, *resultat = 1,
// *presenter = 0 and *horloge = now, darkens the capture (power-of-two
// sides) in 20 masked steps, then pauses 1.2 s.
void quittertransition(SDL_Surface *ecran, SDL_Surface *capture, int largeur, int hauteur, pixelmap **curseur,
                       int *numero, int *quitter, int *resultat, int *presenter, uint32_t *horloge);
