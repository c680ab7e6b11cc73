// The player's movement through the grid, the camera that follows it and the
// walk animation.
//
// The player moves one pixel (etatjeu.pasjoueur) per logic step. At a cell
// boundary a step decides which cell the player enters; between two
// boundaries it keeps going (or turns back into the cell it came from). A
// move against a wall slides the player along the wall, in the last
// direction it used on the other axis; a second refusal in the same step
// (etatjeu.bloque) stops it for the step.
//
// Camera: the view's top-left corner lies at
//   ((premierecolonne - 1) x tile width + decalagex, (premiereligne - 1) x tile height + decalagey)
// in level pixels. The offsets run over 0 .. tile size - 1: when one reaches
// a whole tile the first visible column (row) moves on and the offset starts
// again. While the player crosses the boundary between columns k and k + 1
// with H < k + 1 < L (rows: H' and L') the camera moves with the player;
// elsewhere the player moves on the screen.
//
// Tile sizes, the wall threshold and every player value come from etatjeu.
#pragma once

#include "decor.h"

// Level set-up of the view for a player standing at (colonne, ligne) of the
// grid: columns and rows of the grid, the visible columns V and rows VR, the
// zones H, L, H', L', the first visible column and row with both offsets 0,
// and the first visible cell (returned; none for an empty grid).
decor *vuepreparer(decor *grille, int colonne, int ligne);

// One step of the player; return the player's new cell. *premiere is the
// first visible cell, moved with the camera.
decor *joueurdroite(decor *cellule, decor **premiere);
decor *joueurgauche(decor *cellule, decor **premiere);
decor *joueurhaut(decor *cellule, decor **premiere);
decor *joueurbas(decor *cellule, decor **premiere);
// One step opposite to the player's direction (none when it has no direction).
decor *joueurrepousser(decor *cellule, decor **premiere);

// The player's position on the screen, in the viewport (ecranx, ecrany),
// from its level position and the camera.
void joueurecranplacer();

// Animation frame step: for the base B of the direction (down, up, right,
// left = etatjeu.imagejoueur[0..3]), current + 1 when B <= current <= B + 2,
// otherwise B. Any other direction keeps the current frame.
int imagesuivante(int direction, int courante);
