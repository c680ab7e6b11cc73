// Loading an image pack into a list of cells sharing one texture or surface.
#pragma once

#include "records.h"

// mode 0: texture (play field); other: surface (composed screens).
// cle: -1 no key; 0 the sheet's top-left pixel; else that raw pixel value.
// Returns 2 when the pack cannot be opened, 1 when a shuffled pack cannot be
// restored, 0 otherwise; success shows as a non-empty list.
int pixelmapscharger(int mode, const char *pack, const char *packtemporaire, int32_t cle, pixelmap **liste,
                     int *cellulelargeur, int *cellulehauteur, int *imagelargeur, int *imagehauteur);
