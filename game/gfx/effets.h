// Pixel access and the software image effects behind every fade.
#pragma once

#include <SDL/SDL.h>
#include <cstdint>

uint32_t pixellire(SDL_Surface *surface, int x, int y);
void pixelecrire(SDL_Surface *surface, int x, int y, uint32_t valeur);

// Darkens rows [premiereligne, premiereligne + hauteur) x columns [0, largeur):
// each channel loses `quantite` (to 0); half as much where the mask is black.
void assombrir(int premiereligne, SDL_Surface *surface, SDL_Surface *masque, int largeur, int hauteur, int quantite);
// Brightens the same area towards a reference picture (white when none).
void eclaircir(int premiereligne, SDL_Surface *surface, SDL_Surface *reference, SDL_Surface *masque, int largeur,
               int hauteur, int quantite);
// Every pixel of the rectangle becomes grey: the median of its three channels.
void grisrendre(int x, int y, SDL_Surface *surface, int largeur, int hauteur);

// Rounded corners: 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right, 4 all.
void coinsarrondir(SDL_Surface *surface, int coin, int x, int y, int largeur, int hauteur);
void coinsarrondirgl(uint32_t texture, float tl, float th, int coin, int x, int y, int largeur, int hauteur);
