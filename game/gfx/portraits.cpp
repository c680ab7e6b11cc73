/*
 * Player portraits on screen and avatar files on disk. portraitafficher loads prefix + number +
 * ".png", converts it to the display format and blits its centre, inset 2 pixels, into a frame
 * sprite. avatarappliquer moves the player's picture aside as a backup, copies an avatar over it
 * through fichiercopier, and restores the backup when the copy fails. profilencadrer dresses the
 * selected frames with the next image of the frame pack and writes the player's name. The
 * *sauvegarde flag, shared across calls, records that a backup exists so that only the first call
 * makes one.
 */
#include "portraits.h"

#include "brouillage.h"
#include "effets.h"
#include "erreur.h"
#include "textures.h"

#include <SDL/SDL_image.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Our own avatar pictures, in "public/avatars/".
const char *const AVATARNOMS[AVATARS + 1] = {
    "avatar01.png", "avatar02.png", "avatar03.png", "avatar04.png", "avatar05.png", "avatar06.png", "avatar07.png",
    "avatar08.png", "avatar09.png", "avatar10.png", "avatar11.png", "avatar12.png", "avatar13.png", "avatar14.png",
    "avatar15.png", "avatar16.png", "avatar17.png", "avatar18.png", "avatar19.png", "avatar20.png", "avatar21.png",
    "avatar22.png", "avatar23.png", "avatar24.png", "avatar25.png", "avatar26.png", "avatar27.png", nullptr};

// Rounds half away from zero, then narrows to int16_t for SDL blit coordinates.
int16_t arrondi(float v) { return static_cast<int16_t>(std::lround(v)); }

void erreur2(const char *message, const char *chemin) {
  erreurafficher(message);
  erreurafficher(chemin);
}

} // namespace

// Avatar 1 maps to index 0, "avatar01.png"; the closing null entry is never reached by a valid n.
const char *avatarnom(int n) { return n >= 1 && n <= AVATARS ? AVATARNOMS[n - 1] : nullptr; }

void portraitafficher(SDL_Surface *destination, const char *prefixe, int numero, const sprite *cadre, float dx,
                      float dy, int gris) {
  if (destination == nullptr || cadre == nullptr || prefixe == nullptr) return;
  // Prefix "x/" with number 3 gives "x/3.png".
  const std::string chemin = std::string(prefixe) + std::to_string(numero) + ".png";
  SDL_Surface *chargee = IMG_Load(chemin.c_str());
  if (chargee == nullptr) return;
  // The loaded surface is freed whether or not the conversion succeeds; the converted copy is the
  // one greyed and blitted.
  SDL_Surface *image = SDL_DisplayFormat(chargee);
  SDL_FreeSurface(chargee);
  if (image == nullptr) return;
  const int fl = cadre->largeur, fh = cadre->hauteur;
  // The frame must be wider and taller than 4 pixels, or the inset area would be empty or
  // negative.
  if (image->w >= fl && image->h >= fh && fl > 4 && fh > 4) {
    // Centre crop plus a 2-pixel inset: an image 64 wide in a frame 60 wide starts at (64 - 60) /
    // 2 + 2 = 4 and copies 56 columns, 4 to 59. Equal sizes start at 2.
    const int sx = image->w > fl ? (image->w - fl) / 2 + 2 : 2;
    const int sy = image->h > fh ? (image->h - fh) / 2 + 2 : 2;
    // Greying changes only the in-memory copy, never the file.
    if (gris == 1) grisrendre(sx, sy, image, fl - 4, fh - 4);
    bitmapcopier(image, static_cast<int16_t>(sx), static_cast<int16_t>(sy), destination, arrondi(cadre->x - dx + 2),
                 arrondi(cadre->y - dy + 2), static_cast<int16_t>(fl - 4), static_cast<int16_t>(fh - 4));
  }
  SDL_FreeSurface(image);
}

// Measures the source with fseek and ftell, reads it whole into memory, and hands it to
// fichierremplacer. Every failure closes what is open, logs a line with the path, and returns 0.
int fichiercopier(const char *source, const char *destination) {
  std::FILE *f = std::fopen(source, "rb");
  if (f == nullptr) {
    erreur2("[fichiercopier] erreur lors de l'ouverture du fichier -source-", source);
    return 0;
  }
  if (std::fseek(f, 0, SEEK_END) != 0) {
    std::fclose(f);
    erreur2("[fichiercopier] erreur lors du positionnement à la fin du fichier -source-", source);
    return 0;
  }
  const long taille = std::ftell(f);
  // Rejects both an empty file (0) and an ftell failure (-1).
  if (taille <= 0) {
    std::fclose(f);
    erreur2("[fichiercopier] erreur lors de la détermination du fichier -source-", source);
    return 0;
  }
  char *tampon = static_cast<char *>(std::malloc(static_cast<size_t>(taille)));
  if (tampon == nullptr) {
    std::fclose(f);
    erreurafficher("[fichiercopier] erreur lors de l'allocation mémoire du buffer");
    return 0;
  }
  // Back to the start, since the size was found by seeking to the end.
  std::rewind(f);
  const size_t lus = std::fread(tampon, 1, static_cast<size_t>(taille), f);
  std::fclose(f);
  // A source that cannot be read whole (a directory, a file cut meanwhile)
  // leaves the destination untouched rather than copying part of it.
  if (lus != static_cast<size_t>(taille)) {
    std::free(tampon);
    erreur2("[fichiercopier] erreur lors de la détermination du fichier -source-", source);
    return 0;
  }
  // A temporary of its own, then a rename: a link planted at the destination
  // is replaced, never written through. A full disk must not pass for a
  // copy: the caller then puts the old picture back.
  const bool ecrit = fichierremplacer(destination, std::string(tampon, lus)) == 1;
  std::free(tampon);
  if (!ecrit) {
    erreur2("[fichiercopier] erreur lors de l'écriture du fichier -destination-", destination);
    return 0;
  }
  return 1;
}

int avatarappliquer(SDL_Surface *destination, const char *prefixe, int joueurnumero, const sprite *cadre, int avatar,
                    char *chemin, char *cheminsauvegarde, int *sauvegarde) {
  // Both paths are truncated by snprintf to PORTRAITCHEMIN bytes.
  std::snprintf(chemin, PORTRAITCHEMIN, "%s%d.png", prefixe, joueurnumero);
  std::snprintf(cheminsauvegarde, PORTRAITCHEMIN, "%s_bak", chemin);
  bool faiteici = false;
  // A backup is made only when none is recorded yet. The rename moves the picture aside, so chemin
  // no longer exists until the copy writes it. When the rename fails, for instance with no picture
  // yet, the flag stays 0.
  if (*sauvegarde == 0 && std::rename(chemin, cheminsauvegarde) == 0) {
    *sauvegarde = 1;
    faiteici = true;
  }
  int copie = 0;
  const char *nom = avatarnom(avatar);
  if (nom != nullptr) {
    // Copied through a temporary beside the picture: a copy that fails
    // half-way (a full disk) never leaves a cut picture in its place.
    const std::string source = std::string("public/avatars/") + nom;
    copie = fichiercopier(source.c_str(), chemin);
  }
  // Only a backup made by this call is moved back, and the flag is cleared only when that rename
  // succeeds; an older backup stays untouched.
  if (copie == 0 && faiteici && std::rename(cheminsauvegarde, chemin) == 0) *sauvegarde = 0;
  // Drawn whatever the outcome: the new avatar, the restored picture, or nothing when no picture
  // is left at chemin.
  portraitafficher(destination, prefixe, joueurnumero, cadre, 0, 0, 0);
  return copie;
}

void profilencadrer(SDL_Surface *destination, police *p, sprite *cadrecourant, int n, sprite **cadres, joueur *joueurs,
                    pixelmap *curseur, float dx, float dy, int cadrel, int cadreh, float tl, float th,
                    const char *prefixe) {
  // The pack entry after curseur; with no curseur the frames keep their own picture.
  const pixelmap *image = curseur != nullptr ? curseur->suivant : nullptr;
  sprite *cadre = n >= 1 && cadres != nullptr ? cadres[n - 1] : nullptr;
  // Each frame takes the pack image's texture, surface, source corner and key, overwriting its
  // own. The texture is drawn when set and the surface otherwise, and then the portrait of player
  // n goes inside.
  auto encadrer = [&](sprite *c) {
    if (c == nullptr) return;
    if (image != nullptr) {
      c->texture = image->texture;
      c->surface = image->surface;
      c->sourcex = image->x;
      c->sourcey = image->y;
      c->cle = image->cle;
    }
    if (c->texture != 0) {
      uint32_t lien = 0;
      texturedessiner(c->texture, &lien, static_cast<float>(c->sourcex), static_cast<float>(c->sourcey), tl, th,
                      c->x - dx, c->y - dy, static_cast<float>(cadrel), static_cast<float>(cadreh), 0);
    } else if (c->surface != nullptr && destination != nullptr) {
      bitmapcopier(c->surface, static_cast<int16_t>(c->sourcex), static_cast<int16_t>(c->sourcey), destination,
                   arrondi(c->x - dx), arrondi(c->y - dy), static_cast<int16_t>(cadrel), static_cast<int16_t>(cadreh));
    }
    portraitafficher(destination, prefixe, n, c, dx, dy, 0);
  };
  encadrer(cadre);
  encadrer(cadrecourant);

  // Player n is looked up with listenieme; without a font, a player or a name, only the frames are
  // drawn.
  const joueur *j = n >= 1 ? listenieme(joueurs, n) : nullptr;
  if (p == nullptr || j == nullptr || j->nom == nullptr) return;
  // The colour is set on the caller's police and stays set after return.
  p->couleur = 0xF4EC1F;
  if (cadre != nullptr) {
    std::string nom = j->nom;
    // Drops the last three bytes once and appends "...", so the result may still be wider than 100
    // pixels. A multibyte character cut this way is left out by Text.
    if (TextLenght(destination, nom.c_str(), p) > 100 && nom.size() > 3) nom = nom.substr(0, nom.size() - 3) + "...";
    const int largeur = TextLenght(destination, nom.c_str(), p);
    // The name follows the frame wherever it was drawn (less dx, dy).
    p->x = static_cast<int16_t>(arrondi(cadre->x - dx) - (largeur - cadrel) / 2);
    p->y = arrondi(cadre->y - dy + static_cast<float>(cadreh) + 10);
    Text(destination, nom.c_str(), p);
  }
  if (cadrecourant != nullptr) {
    p->x = arrondi(cadrecourant->x - dx + static_cast<float>(cadrel) + 10);
    p->y = arrondi(cadrecourant->y - dy + 14);
    Text(destination, j->nom, p);
  }
}
