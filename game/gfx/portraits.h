// Player pictures: a picture cut into a frame, the copy of an avatar onto a
// player's picture file, and the frame that marks the selected profile.
#pragma once

#include "joueurs.h"
#include "polices.h"
#include "records.h"

#include <SDL/SDL.h>

// Path buffers given to avatarappliquer hold this many bytes.
constexpr int PORTRAITCHEMIN = 256;

// The avatar pictures offered for a player's picture, in "public/avatars/",
// numbered 1 to AVATARS.
constexpr int AVATARS = 27;
// Name of avatar n (1-based); none outside 1..AVATARS.
const char *avatarnom(int n);

// Draws picture prefix + number + ".png" in the frame: its middle part of
// (frame width - 4) x (frame height - 4) pixels at the frame's corner + 2
// (less dx, dy), greyed when `gris` is 1. A missing picture, or one narrower
// or lower than the frame, leaves the frame empty.
void portraitafficher(SDL_Surface *destination, const char *prefixe, int numero, const sprite *cadre, float dx,
                      float dy, int gris);

// Copies a file whole; 1 on success, 0 after the error lines otherwise. An
// empty source is not copied.
int fichiercopier(const char *source, const char *destination);

// Copies avatar n onto the player's picture file, keeping the previous
// picture as picture + "_bak" the first time (*sauvegarde set to 1); when the
// copy fails, the backup made by this call is put back. Draws the picture in
// the frame and returns 1 when the avatar was copied. `chemin` and
// `cheminsauvegarde` are the caller's buffers of PORTRAITCHEMIN bytes.
int avatarappliquer(SDL_Surface *destination, const char *prefixe, int joueurnumero, const sprite *cadre, int avatar,
                    char *chemin, char *cheminsauvegarde, int *sauvegarde);

// Marks profile n (1-based) as selected: frame n (cadres[n - 1]) and the
// current-profile frame take the picture that follows `curseur` in the frame
// pack and are drawn with the player's picture in them; the name of player n
// is written in yellow under frame n (shortened with "..." when wider than
// 100 pixels) and in full beside the current-profile frame.
void profilencadrer(SDL_Surface *destination, police *p, sprite *cadrecourant, int n, sprite **cadres, joueur *joueurs,
                    pixelmap *curseur, float dx, float dy, int cadrel, int cadreh, float tl, float th,
                    const char *prefixe);
