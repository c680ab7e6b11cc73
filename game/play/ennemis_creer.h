// The constructor of `ennemi` records: decor enemies, missiles, the drill and
// explosions all start here.
#pragma once

#include "records.h"

// Frames per direction for a type; 0 for the types that have none (28, 29,
// above 30 and below 1).
int ennemiimages(int type);

// Pack records an enemy of this type reads, counted from its first image K
// (K itself included): the highest image it can show is K + this - 1.
// 0 for the types that have no images.
int ennemietendue(int type);

// Creates a record of `type` whose first image is record K of the pack;
// `curseur` must stand on that record. Directions: 0 left, 1 right, 2 up,
// 3 down (types 15, 25 and 27 always start facing down). Texture mode 1 takes
// the texture of the image record, otherwise its surface. The cell's object
// number becomes the saved cell image. Returns none after printing the
// allocation message, or when the pack ends before the last image the type
// needs.
ennemi *ennemicreer(pixelmap *pack, int32_t k, int32_t type, int32_t colonne, int32_t ligne, int32_t x, int32_t y,
                    int32_t largeur, int32_t hauteur, int32_t feuillelargeur, int32_t feuillehauteur, decor *cellule,
                    pixelmap *curseur, int32_t direction, int modetexture);
