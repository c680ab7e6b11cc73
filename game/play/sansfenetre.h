// Running the play logic without a window (replay tool, tests): the pack
// sizes of the shipped packs and packs made of image-less records, so that
// every record number the logic walks to exists.
#pragma once

#include "jeuniveau.h"

// n image-less records, record i with x = i.
pixelmap *packsansimages(int n);
// The cell and sheet sizes of the shipped play packs, into etatjeu.
void metriquessansfenetre();
// Gives the level record one image-less pack per pack the logic walks.
void packssansfenetre(jeuniveau &j);
// Releases the level's lists and those packs.
void jeusansfenetreliberer(jeuniveau &j);
