#include "pixelmaps.h"

#include "erreur.h"
#include "packformat.h"
#include "textures.h"

#include <GL/gl.h>
#include <SDL/SDL_image.h>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {

// Everything a load opens, closed and deleted on every path out.
struct Chargement {
  std::FILE *pack = nullptr;
  std::string imagetemporaire;
  std::string packrestaure; // set when a restored copy is in use
  ~Chargement() {
    if (pack != nullptr) std::fclose(pack);
    if (!imagetemporaire.empty()) std::remove(imagetemporaire.c_str());
    if (!packrestaure.empty()) std::remove(packrestaure.c_str());
  }
};

bool magielire(std::FILE *f) {
  char magie[3];
  return std::fread(magie, 1, 3, f) == 3 && std::memcmp(magie, "LPM", 3) == 0;
}

bool octetsecrire(const std::string &chemin, const unsigned char *octets, size_t n) {
  std::FILE *f = std::fopen(chemin.c_str(), "wb");
  if (f == nullptr) return false;
  bool ok = std::fwrite(octets, 1, n, f) == n;
  return std::fclose(f) == 0 && ok;
}

void bitmaperreur(const char *pack, int largeur, int hauteur) {
  erreurafficher("[pixelmapscharger] Erreur lors du chargement du bitmap\n");
  std::printf("[pixelmapscharger] Erreur lors du chargement du bitmap (%s %i %i %i)\n", pack, 0, largeur, hauteur);
  std::fflush(stdout);
}

} // namespace

int pixelmapscharger(int mode, const char *pack, const char *packtemporaire, int32_t cle, pixelmap **liste,
                     int *cellulelargeur, int *cellulehauteur, int *imagelargeur, int *imagehauteur) {
  *liste = nullptr;
  *cellulelargeur = *cellulehauteur = *imagelargeur = *imagehauteur = 0;

  Chargement c;
  std::string dossier = packtemporaire;
  const size_t barre = dossier.rfind('/');
  dossier = barre == std::string::npos ? std::string() : dossier.substr(0, barre + 1);
  const std::string imagechemin = dossier + "image.png";

  c.pack = std::fopen(pack, "rb");
  if (c.pack == nullptr) return 2;
  if (!magielire(c.pack)) {
    std::fclose(c.pack);
    c.pack = nullptr;
    if (!fichierdemeler(pack, packtemporaire)) return 1;
    c.packrestaure = packtemporaire;
    c.pack = std::fopen(packtemporaire, "rb");
    if (c.pack == nullptr || !magielire(c.pack)) return 1;
  }

  char champs[24];
  if (std::fread(champs, 1, sizeof champs, c.pack) != sizeof champs) {
    // A header cut short reads as blanks: every field 0, nothing to load.
    return 0;
  }
  const packformat::EnteteLPM e = packformat::enteteLPMlire(champs);
  *cellulelargeur = e.largeur;
  *cellulehauteur = e.hauteur;
  // A cell of width or height 0 cannot cut a grid: the pack gives no cells.
  if (e.longueur < 1 || e.largeur < 1 || e.hauteur < 1) return 0;

  // Never trust the declared length beyond what the file holds.
  const long debut = std::ftell(c.pack);
  std::fseek(c.pack, 0, SEEK_END);
  const long fin = std::ftell(c.pack);
  std::fseek(c.pack, debut, SEEK_SET);
  const long long disponible = fin > debut ? fin - debut : 0;
  const long long longueur = e.longueur < disponible ? e.longueur : disponible;
  if (longueur < 1) {
    bitmaperreur(pack, 0, 0);
    return 0;
  }

  std::unique_ptr<unsigned char[]> octets(new (std::nothrow) unsigned char[static_cast<size_t>(longueur)]);
  if (!octets) {
    erreurafficher("[pixelmapscharger] Erreur lors du chargement de l'image\n");
    return 0;
  }
  const size_t lus = std::fread(octets.get(), 1, static_cast<size_t>(longueur), c.pack);

  c.imagetemporaire = imagechemin;
  SDL_Surface *image = nullptr;
  if (octetsecrire(imagechemin, octets.get(), lus)) image = IMG_Load(imagechemin.c_str());
  octets.reset();
  if (image == nullptr) {
    bitmaperreur(pack, 0, 0);
    return 0;
  }
  *imagelargeur = image->w;
  *imagehauteur = image->h;
  const int colonnes = image->w / e.largeur;
  const int lignes = image->h / e.hauteur;
  SDL_Surface *feuille = surfaceagrandir(image);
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
  for (int n = 0; n < nombre; ++n) {
    pixelmap *p = pixelmapcreer(texture, mode == 0 ? nullptr : feuille, (n % colonnes) * e.largeur,
                                (n / colonnes) * e.hauteur, 1, cle);
    *liste = pixelmapajouter(*liste, p);
  }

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
