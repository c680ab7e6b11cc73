/*
 * Composes the band picture once per level and, each frame, draws the play screen's top band with
 * its icons and digits and the bottom band with its word panel. bandeaucreer builds the picture
 * through bandeausurfacecreer, turns it into a texture and frees the surface. indicateursafficher
 * draws opaque parts of that texture, then turns blending on around indicateursdessiner. The digit
 * displays split a value into pack records and walk the digit pack with a cursor that is handed
 * from one sprite to the next. The lives cursor and its index belong to the caller and persist
 * from frame to frame.
 */
#include "bandeaux.h"

#include "affichage.h"
#include "effets.h"
#include "textures.h"

#include <GL/gl.h>
#include <cstdlib>
#include <cstring>
#include <string>

// Clamped to 0..9999, then split by place: 1234 gives {1, 2, 3, 4}, 12345 gives {9, 9, 9, 9} and
// -5 gives {0, 0, 0, 0}.
void chiffresdecomposer(int valeur, int chiffres[4]) {
  if (valeur < 0) valeur = 0;
  if (valeur > 9999) valeur = 9999;
  chiffres[0] = valeur / 1000;
  chiffres[1] = valeur / 100 % 10;
  chiffres[2] = valeur / 10 % 10;
  chiffres[3] = valeur % 10;
}

// Example: 125 s gives m = 2, s = 5 and so {0, 2, 10, 0, 5}; 754 s gives m = 12, s = 34 and so {1,
// 2, 10, 3, 4}. Record 10 is the separator.
void tempsdecomposer(int secondes, int enregistrements[5]) {
  if (secondes < 0) secondes = 0;
  if (secondes > 99 * 60 + 59) secondes = 99 * 60 + 59;
  const int m = secondes / 60, s = secondes % 60;
  enregistrements[0] = m > 9 ? m / 10 : 0;
  enregistrements[1] = m > 9 ? m % 10 : m;
  enregistrements[2] = 10;
  enregistrements[3] = s / 10;
  enregistrements[4] = s % 10;
}

SDL_Surface *bandeausurfacecreer(SDL_Surface *ecran, cellule *textes, police *p, int niveau, pixelmap **curseurfond,
                                 int *indexfond, int W, int H) {
  // The background cursor walks to cell 2 like a cell draw does, so the
  // caller's cursor stays valid for its next walk.
  pixelmap *fond = *curseurfond;
  int i = *indexfond;
  // Steps toward cell 2 by following suivant from below and precedent from above. A missing
  // neighbour ends the walk early with i not 2, and then no background is copied.
  while (fond != nullptr && i != 2) {
    pixelmap *voisin = i < 2 ? fond->suivant : fond->precedent;
    if (voisin == nullptr) break;
    fond = voisin;
    i += i < 2 ? 1 : -1;
  }
  *curseurfond = fond;
  *indexfond = i;

  if (ecran == nullptr) return nullptr;
  // The surface takes the screen's bits per pixel, and its sides are puissance2 of W and H.
  SDL_Surface *s = surfacecreer(puissance2(W), puissance2(H), ecran->format->BitsPerPixel, ecran);
  if (s == nullptr) return nullptr;
  if (fond != nullptr && i == 2 && fond->surface != nullptr)
    bitmapcopier(fond->surface, static_cast<int16_t>(fond->x), static_cast<int16_t>(fond->y), s, 0, 0,
                 static_cast<int16_t>(W), static_cast<int16_t>(H));

  // Rounded outer corners of both bands: the top band's top corners, the
  // bottom band's bottom corners (the bottom spans start one row below 327).
  coinsarrondir(s, 0, 0, BANDEAUHAUT, ECRANLARGEUR, BANDEAUHAUTEUR);
  coinsarrondir(s, 1, 0, BANDEAUHAUT, ECRANLARGEUR, BANDEAUHAUTEUR);
  coinsarrondir(s, 2, 0, BANDEAUBAS + BANDEAUHAUTEUR - H, ECRANLARGEUR, ECRANHAUTEUR);
  coinsarrondir(s, 3, 0, BANDEAUBAS + BANDEAUHAUTEUR - H, ECRANLARGEUR, ECRANHAUTEUR);

  if (p != nullptr) {
    p->couleur = 0xFFFFFF;
    // Both strings are allocated by nombretexte and released with std::free. A null result counts
    // as empty, so level 3 is written as "3/8".
    char *n = nombretexte(static_cast<uint32_t>(niveau < 0 ? 0 : niveau));
    char *huit = nombretexte(8);
    std::string numero = std::string(n != nullptr ? n : "") + "/" + (huit != nullptr ? huit : "");
    std::free(n);
    std::free(huit);
    p->x = 5;
    p->y = BANDEAUTEXTEY;
    Text(s, numero.c_str(), p);
    // A level without a name in the texts gets none written (no "()").
    const char *nom = cellulelire(textes, niveau < 2 ? 1 : niveau);
    if (nom != nullptr) {
      std::string texte = std::string("(") + nom + ")";
      // Right-aligned: the text ends 5 pixels before the right edge of the 640-pixel band.
      p->x = static_cast<int16_t>(ECRANLARGEUR - 5 - TextLenght(s, texte.c_str(), p));
      p->y = BANDEAUTEXTEY;
      Text(s, texte.c_str(), p);
    }
  }
  return s;
}

void bandeaucreer(SDL_Surface *ecran, cellule *textes, police *p, int niveau, uint32_t *texture, pixelmap **curseurfond,
                  int *indexfond, int W, int H) {
  // The old texture is deleted and zeroed first. If the surface cannot be built, *texture is left
  // at 0 and never holds a deleted name.
  if (*texture != 0) {
    glDeleteTextures(1, texture);
    *texture = 0;
  }
  SDL_Surface *s = bandeausurfacecreer(ecran, textes, p, niveau, curseurfond, indexfond, W, H);
  if (s == nullptr) return;
  *texture = glimagecharger(s);
  SDL_FreeSurface(s);
}

void spriteimagefixer(sprite *s, const pixelmap *p) {
  if (s == nullptr || p == nullptr) return;
  s->texture = p->texture;
  s->surface = p->surface;
  s->sourcex = p->x;
  s->sourcey = p->y;
  s->cle = p->cle;
}

namespace {

// Marque 0 gives the normal picture. Otherwise sens 1 gives the increase picture and any other
// sens the decrease picture.
const pixelmap *imagechoisir(const iconebandeau &i, int marque, int sens) {
  if (marque == 0) return i.normale;
  return sens == 1 ? i.hausse : i.baisse;
}

void iconeafficher(SDL_Surface *destination, const iconebandeau &i, int marque, int sens, float tl, float th) {
  if (i.s == nullptr) return;
  const pixelmap *image = imagechoisir(i, marque, sens);
  // A null picture leaves the sprite showing whatever it was last given.
  if (image != nullptr) spriteimagefixer(i.s, image);
  spriteafficher(destination, i.s, i.s->x, i.s->y, tl, th);
}

// A single digit shows 0 to 9.
int chiffreborner(int v) { return v < 0 ? 0 : v > 9 ? 9 : v; }

} // namespace

void indicateursdessiner(SDL_Surface *destination, pixelmap **curseurvies, int *indexvies, pixelmap *chiffres,
                         const indicateurs *ind, const indicateursvaleurs *v, float itl, float ith, float ctl,
                         float cth) {
  iconeafficher(destination, ind->caractere, v->marquevies, v->sens, itl, ith);
  iconeafficher(destination, ind->cle, v->marquecles, v->sens, itl, ith);
  iconeafficher(destination, ind->score, v->marquescore, v->sens, itl, ith);
  if (ind->iconetemps != nullptr)
    spriteafficher(destination, ind->iconetemps, ind->iconetemps->x, ind->iconetemps->y, itl, ith);

  // With no cursor yet, the lives walk starts at the head of the digit pack, at index 0.
  if (*curseurvies == nullptr) {
    *curseurvies = chiffres;
    *indexvies = 0;
  }
  // The lives digit reuses the caller's cursor, so each walk starts from the cell shown last. The
  // keys digit below starts from the pack's head every frame and its cursor is thrown away.
  if (ind->vies != nullptr)
    *curseurvies =
        spritecelluleafficher(destination, *curseurvies, chiffreborner(v->vies), indexvies, ind->vies, ctl, cth, 0, 0);
  if (ind->cles != nullptr) {
    int index = 0;
    spritecelluleafficher(destination, chiffres, chiffreborner(v->cles), &index, ind->cles, ctl, cth, 0, 0);
  }
  chiffresafficher(destination, ind->chiffres, chiffres, v->score, ctl, cth);
  tempsafficher(destination, ind->temps, chiffres, v->temps, ctl, cth);
}

void indicateursafficher(uint32_t bandeau, float bl, float bh, pixelmap **curseurvies, int *indexvies,
                         pixelmap *chiffres, const indicateurs *ind, const indicateursvaleurs *v, float itl, float ith,
                         float ctl, float cth) {
  if (bandeau != 0) {
    uint32_t lien = 0;
    // The height between the two bands: 480 - 2 x 48 = 384 rows, which each side strip covers.
    const float bande = ECRANHAUTEUR - 2 * BANDEAUHAUTEUR;
    texturedessiner(bandeau, &lien, 0, BANDEAUHAUT, bl, bh, 0, 0, ECRANLARGEUR, BANDEAUHAUTEUR, 0);
    // The left strip is given a taller texture than it has: it shows a
    // shorter part of the column, stretched.
    texturedessiner(bandeau, &lien, BANDECOLONNE, 0, bl, bh + 100, 0, BANDEAUHAUTEUR, BANDELARGEUR, bande, 0);
    texturedessiner(bandeau, &lien, BANDECOLONNE, 0, bl, bh, ECRANLARGEUR - BANDELARGEUR, BANDEAUHAUTEUR, BANDELARGEUR,
                    bande, 0);
  }
  // Blending is on only for the icons and digits. The band parts above are drawn without it and it
  // is turned off again afterwards.
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_BLEND);
  // A null destination sends textured sprites to the back buffer rather than to a surface.
  indicateursdessiner(nullptr, curseurvies, indexvies, chiffres, ind, v, itl, ith, ctl, cth);
  glDisable(GL_BLEND);
}

void chiffresafficher(SDL_Surface *destination, sprite *premier, pixelmap *chiffres, int valeur, float tl, float th) {
  int d[4];
  chiffresdecomposer(valeur, d);
  pixelmap *curseur = chiffres;
  int index = 0;
  sprite *s = premier;
  // Stops after four digits, or earlier when the sprite chain or the pack cursor ends. The cursor
  // and index carry over, so each digit's walk starts where the previous one stopped.
  for (int k = 0; k < 4 && s != nullptr && curseur != nullptr; ++k, s = s->suivant)
    curseur = spritecelluleafficher(destination, curseur, d[k], &index, s, tl, th, 0, 0);
}

void tempsafficher(SDL_Surface *destination, sprite *premier, pixelmap *chiffres, int secondes, float tl, float th) {
  int e[5];
  tempsdecomposer(secondes, e);
  pixelmap *curseur = chiffres;
  int index = 0;
  sprite *s = premier;
  for (int k = 0; k < 5 && s != nullptr && curseur != nullptr; ++k, s = s->suivant)
    curseur = spritecelluleafficher(destination, curseur, e[k], &index, s, tl, th, 0, 0);
}

void panneaupositions(int longueur, int lettrel, int minil, int *xmot, int *xcible) {
  // The collected word, a 20-pixel gap and the small target word are centred as one block.
  // Example: longueur 5, lettrel 32, minil 16 gives t = (48 x 5 + 20) / 2 = 130, xmot = 190 and
  // xcible = 320 + 160 + 20 - 130 = 370.
  const int c = ECRANLARGEUR / 2;
  const int t = ((lettrel + minil) * longueur + 20) / 2;
  *xmot = c - t;
  *xcible = c + lettrel * longueur + 20 - t;
}

void panneaudessiner(SDL_Surface *destination, pixelmap *lettres, int lettrel, int lettreh, float lettretl,
                     float lettreth, pixelmap *mini, int minil, int minih, float minitl, float minith,
                     const char *cible, const char *mot, int sens) {
  // Without a target there is no length to place either word by, so nothing is drawn.
  if (cible == nullptr) return;
  int xmot, xcible;
  panneaupositions(static_cast<int>(std::strlen(cible)), lettrel, minil, &xmot, &xcible);
  // The collected word sits 38 rows above the screen's bottom. The small target word sits minih
  // rows below the bottom band's top edge (480 - 48).
  motafficher(destination, lettres, cible, mot, sens, xmot, ECRANHAUTEUR - 38, 0, lettrel, lettreh,
              static_cast<int>(lettretl), static_cast<int>(lettreth));
  motafficher(destination, mini, cible, cible, sens, xcible, ECRANHAUTEUR - BANDEAUHAUTEUR + minih, 0, minil, minih,
              static_cast<int>(minitl), static_cast<int>(minith));
}

void panneauafficher(uint32_t bandeau, float bl, float bh, pixelmap *lettres, int lettrel, int lettreh, float lettretl,
                     float lettreth, pixelmap *mini, int minil, int minih, float minitl, float minith,
                     const char *cible, const char *mot, int sens) {
  if (bandeau != 0) {
    uint32_t lien = 0;
    // Only the bottom band's rows of the picture are drawn, at the bottom of the screen. The word
    // panel is then drawn without blending.
    texturedessiner(bandeau, &lien, 0, BANDEAUBAS, bl, bh, 0, ECRANHAUTEUR - BANDEAUHAUTEUR, ECRANLARGEUR,
                    BANDEAUHAUTEUR, 0);
  }
  panneaudessiner(nullptr, lettres, lettrel, lettreh, lettretl, lettreth, mini, minil, minih, minitl, minith, cible,
                  mot, sens);
}

sprite *spritecreerafficher(SDL_Surface *destination, uint32_t texture, SDL_Surface *surface, int sx, int sy,
                            uint32_t partage, int32_t cle, float x, float y, int largeur, int hauteur, float tl,
                            float th) {
  // The sprite is drawn once at its own place and then returned to the caller; a null result means
  // nothing was drawn.
  sprite *s = spritecreer(texture, surface, sx, sy, partage, cle, 0, x, y, largeur, hauteur, 3, 0);
  if (s == nullptr) return nullptr;
  spriteafficher(destination, s, x, y, tl, th);
  return s;
}
