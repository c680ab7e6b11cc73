#include "pixelmaps.h"

#include "erreur.h"
#include "packformat.h"
#include "textures.h"

#include <GL/gl.h>
#include <SDL/SDL_image.h>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

void bitmaperreur(const char *pack, int largeur, int hauteur) {
  erreurafficher("[pixelmapscharger] Erreur lors du chargement du bitmap\n");
  std::printf("[pixelmapscharger] Erreur lors du chargement du bitmap (%s %i %i %i)\n", pack, 0, largeur, hauteur);
  std::fflush(stdout);
}

} // namespace

int pixelmapscharger(int mode, const char *pack, const char *packtemporaire, int32_t cle, pixelmap **liste,
                     int *cellulelargeur, int *cellulehauteur, int *imagelargeur, int *imagehauteur) {
  return pixelmapschargercompter(mode, pack, packtemporaire, cle, liste, cellulelargeur, cellulehauteur, imagelargeur,
                                 imagehauteur, nullptr);
}

int pixelmapschargercompter(int mode, const char *pack, const char *, int32_t cle, pixelmap **liste,
                            int *cellulelargeur, int *cellulehauteur, int *imagelargeur, int *imagehauteur,
                            int *declares) {
  *liste = nullptr;
  *cellulelargeur = *cellulehauteur = *imagelargeur = *imagehauteur = 0;
  if (declares != nullptr) *declares = 0;

  // The whole pack is read and, when shuffled, restored in memory, and the
  // image is decoded from memory: a load writes no file, so nothing can be
  // written through a link planted at a temporary name, and loads may
  // overlap.
  std::vector<unsigned char> octets;
  const int lu = packformat::packlire(pack, "LPM", octets);
  if (lu != 0) return lu;

  if (octets.size() < static_cast<size_t>(packformat::LPM_ENTETE)) {
    // A header cut short reads as blanks: every field 0, nothing to load.
    return 0;
  }
  const packformat::EnteteLPM e = packformat::enteteLPMlire(reinterpret_cast<const char *>(octets.data()) + 3);
  *cellulelargeur = e.largeur;
  *cellulehauteur = e.hauteur;
  if (declares != nullptr) *declares = e.nombre;
  // A cell of width or height 0 cannot cut a grid: the pack gives no cells.
  if (e.longueur < 1 || e.largeur < 1 || e.hauteur < 1) return 0;

  // Never trust the declared length beyond what the file holds.
  const long long disponible = static_cast<long long>(octets.size()) - packformat::LPM_ENTETE;
  const long long longueur = e.longueur < disponible ? e.longueur : disponible;
  if (longueur < 1) {
    bitmaperreur(pack, 0, 0);
    return 0;
  }
  const unsigned char *image = octets.data() + packformat::LPM_ENTETE;

  // Only the PNG our packs are made of is decoded, and only once its sides
  // are known to fit the pack: any other format, or a sheet far larger than
  // its cells need, is a pack that cannot be loaded.
  int l = 0, h = 0;
  SDL_Surface *surface = nullptr;
  if (packformat::pngverifier(image, static_cast<size_t>(longueur), e, &l, &h)) {
    SDL_RWops *flux = SDL_RWFromConstMem(image, static_cast<int>(longueur));
    if (flux != nullptr) {
      surface = IMG_LoadPNG_RW(flux);
      SDL_RWclose(flux);
    }
  }
  // The decoder must give the sides it declared; anything else is not the
  // sheet that was checked.
  if (surface != nullptr && (surface->w != l || surface->h != h)) {
    SDL_FreeSurface(surface);
    surface = nullptr;
  }
  octets.clear();
  octets.shrink_to_fit();
  if (surface == nullptr) {
    bitmaperreur(pack, 0, 0);
    return 0;
  }
  *imagelargeur = surface->w;
  *imagehauteur = surface->h;
  const int colonnes = surface->w / e.largeur;
  const int lignes = surface->h / e.hauteur;
  // Only a texture needs sides that are powers of two: a pack kept as a
  // surface is blitted from and stays at its own size, without the copy.
  SDL_Surface *feuille = mode == 0 ? surfaceagrandir(surface) : surface;
  if (feuille == nullptr) {
    bitmaperreur(pack, *imagelargeur, *imagehauteur);
    return 0;
  }

  if (cle >= 0) {
    feuille = transparentrendre(feuille, &cle);
    if (feuille == nullptr) {
      bitmaperreur(pack, *imagelargeur, *imagehauteur);
      return 0;
    }
    if (cle == 0) cle = -1; // a key of raw value 0 is recorded as none
  }

  uint32_t texture = 0;
  if (mode == 0) texture = glimagecharger(feuille);

  int nombre = e.nombre;
  if (nombre > colonnes * lignes) nombre = colonnes * lignes;
  listeenfile<pixelmap> cellules;
  for (int n = 0; n < nombre; ++n)
    cellules.ajouter(pixelmapcreer(texture, mode == 0 ? nullptr : feuille, (n % colonnes) * e.largeur,
                                   (n / colonnes) * e.hauteur, 1, cle));
  *liste = cellules.premier;

  if (mode == 0) {
    *imagelargeur = puissance2(*imagelargeur);
    *imagehauteur = puissance2(*imagehauteur);
    SDL_FreeSurface(feuille);
    if (*liste == nullptr && texture != 0) glDeleteTextures(1, &texture); // no cell owns it
  } else if (*liste == nullptr) {
    SDL_FreeSurface(feuille); // no cell owns it
  }
  return 0;
}
