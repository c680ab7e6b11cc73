// Loading an image pack into a list of cells sharing one texture or surface.
#pragma once

#include "records.h"

// mode 0: texture (play field); other: surface (composed screens).
// cle: -1 no key; 0 the sheet's top-left pixel; else that raw pixel value.
// Returns 2 when the pack cannot be opened, 1 when it is no pack (not even
// once restored from its shuffled form), 0 otherwise; success shows as a
// non-empty list. The pack is read and decoded in memory: packtemporaire is
// kept for the callers and no file is written. Only a PNG whose sides fit
// the pack's header is decoded (see pngverifier).
int pixelmapscharger(int mode, const char *pack, const char *packtemporaire, int32_t cle, pixelmap **liste,
                     int *cellulelargeur, int *cellulehauteur, int *imagelargeur, int *imagehauteur);

// The same, giving also the cell count the header declares (0 when there is
// no header), so a caller can tell a pack that yields fewer cells.
int pixelmapschargercompter(int mode, const char *pack, const char *packtemporaire, int32_t cle, pixelmap **liste,
                            int *cellulelargeur, int *cellulehauteur, int *imagelargeur, int *imagehauteur,
                            int *declares);
