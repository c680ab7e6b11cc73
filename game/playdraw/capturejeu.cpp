#include "capturejeu.h"

#include "affichage.h"
#include "bandeaux.h"
#include "ecranjeu.h"
#include "etatjeu.h"
#include "pixelmaps.h"
#include "terrain.h"
#include "textures.h"

#include <GL/gl.h>

#include <algorithm>
#include <vector>

namespace {

// A pack as the capture blits it: cells sharing one surface. A pack held as
// a texture is read back from it (the pixels the screen draws, alpha and
// all); one held as a surface is used as it is. Released with the holder.
struct packsurface {
  pack p;
  SDL_Surface *lue = nullptr; // the read-back sheet, owned here

  explicit packsurface(const pack &k) {
    p.m = k.m;
    const pixelmap *premier = k.liste;
    if (premier == nullptr) return;
    SDL_Surface *feuille = premier->surface;
    if (premier->texture != 0 && k.m.feuillelargeur > 0 && k.m.feuillehauteur > 0) {
      lue = SDL_CreateRGBSurface(SDL_SWSURFACE, k.m.feuillelargeur, k.m.feuillehauteur, 32, 0x00FF0000, 0x0000FF00,
                                 0x000000FF, 0xFF000000);
      if (lue == nullptr) return;
      glBindTexture(GL_TEXTURE_2D, premier->texture);
      glPixelStorei(GL_PACK_ALIGNMENT, 4);
      glGetTexImage(GL_TEXTURE_2D, 0, GL_BGRA, GL_UNSIGNED_BYTE, lue->pixels);
      feuille = lue;
    }
    if (feuille == nullptr) return;
    pixelmap *dernier = nullptr;
    for (const pixelmap *c = k.liste; c != nullptr; c = c->suivant) {
      pixelmap *n = pixelmapcreer(0, feuille, c->x, c->y, 1, c->cle);
      if (n == nullptr) break;
      if (dernier == nullptr)
        p.liste = n;
      else
        listeajouter(dernier, n);
      dernier = n;
    }
  }
  ~packsurface() {
    // The cells only borrow the sheet: unlinked one by one, the sheet freed once.
    for (pixelmap *c = p.liste; c != nullptr;) {
      pixelmap *suivant = c->suivant;
      delete c;
      c = suivant;
    }
    if (lue != nullptr) SDL_FreeSurface(lue);
  }
  packsurface(const packsurface &) = delete;
  packsurface &operator=(const packsurface &) = delete;
  SDL_Surface *surface() const { return p.liste != nullptr ? p.liste->surface : nullptr; }
};

void copier(SDL_Surface *source, int sx, int sy, SDL_Surface *destination, int x, int y, int l, int h) {
  if (source == nullptr || l <= 0 || h <= 0) return;
  bitmapcopier(source, static_cast<int16_t>(sx), static_cast<int16_t>(sy), destination, static_cast<int16_t>(x),
               static_cast<int16_t>(y), static_cast<int16_t>(l), static_cast<int16_t>(h));
}

// The bands as the live screen shows them from the band texture: top band,
// bottom band, and the two side strips (the left one stretched the same way).
void bandeauxcopier(SDL_Surface *bande, SDL_Surface *s) {
  const int vh = ECRANHAUTEUR - 2 * BANDEAUHAUTEUR;
  copier(bande, 0, BANDEAUHAUT, s, 0, 0, ECRANLARGEUR, BANDEAUHAUTEUR);
  copier(bande, 0, BANDEAUBAS, s, 0, ECRANHAUTEUR - BANDEAUHAUTEUR, ECRANLARGEUR, BANDEAUHAUTEUR);
  copier(bande, BANDECOLONNE, 0, s, ECRANLARGEUR - BANDELARGEUR, BANDEAUHAUTEUR, BANDELARGEUR, vh);
  // The live left strip samples its texture as if it were 100 rows taller:
  // row j shows texel row (j + 0.5) x H / (H + 100), H the texture height.
  const double h = bande->h;
  for (int j = 0; j < vh; ++j)
    copier(bande, BANDECOLONNE, static_cast<int>((j + 0.5) * h / (h + 100)), s, 0, BANDEAUHAUTEUR + j, BANDELARGEUR, 1);
}

// A moving record drawn (cell height - tile height) above its cell, clipped
// to the viewport; `source` is the surface of the pack it was made from.
void enregistrementcopier(SDL_Surface *s, const ennemi *e, SDL_Surface *source, int vx, int vy, int th, int vh) {
  int x = e->x - vx, y = e->y - vy - (e->hauteur - th);
  int sx = e->sourcex, sy = e->sourcey, l = e->largeur, h = e->hauteur;
  if (terraindecouper(&x, &y, &sx, &sy, &l, &h, vh)) copier(source, sx, sy, s, TERRAINX + x, TERRAINY + y, l, h);
}

// The spans of the window's rounded corners (see coinsarrondirgl).
const int PROFILHAUTGAUCHE[9] = {19, 14, 10, 10, 6, 4, 3, 2, 1};
const int PROFIL[9] = {19, 14, 10, 7, 6, 4, 3, 2, 1};

void obscuritecopier(SDL_Surface *s, int px, int py, int pl, int ph, int rayon, int vh) {
  int l = 0, h = 0;
  SDL_Surface *nuit = imagecharger("images/vblx_nuit.png", &l, &h);
  if (nuit == nullptr) return;
  const int gauche = TERRAINX, droite = TERRAINX + TERRAINLARGEUR, haut = TERRAINY, bas = TERRAINY + vh;
  const int wx = px - rayon, wy = py - rayon, wl = pl + 2 * rayon, wh = ph + 2 * rayon;
  const int y0 = std::clamp(wy, haut, bas), y1 = std::clamp(wy + wh, y0, bas);
  const int x0 = std::clamp(wx, gauche, droite), x1 = std::clamp(wx + wl, x0, droite);
  auto pave = [&](int x, int y, int pl2, int ph2) { copier(nuit, x - gauche, y - haut, s, x, y, pl2, ph2); };
  pave(gauche, haut, TERRAINLARGEUR, y0 - haut);
  pave(gauche, y1, TERRAINLARGEUR, bas - y1);
  pave(gauche, y0, x0 - gauche, y1 - y0);
  pave(x1, y0, droite - x1, y1 - y0);
  SDL_Rect vue{static_cast<Sint16>(gauche), static_cast<Sint16>(haut), static_cast<Uint16>(TERRAINLARGEUR),
               static_cast<Uint16>(vh)};
  SDL_SetClipRect(s, &vue);
  for (int k = 0; k < 9; ++k) {
    copier(nuit, 0, 0, s, wx, wy + k, PROFILHAUTGAUCHE[k], 1);
    copier(nuit, 0, 0, s, wx + wl - PROFIL[k], wy + k, PROFIL[k], 1);
    copier(nuit, 0, 0, s, wx, wy + wh - k, PROFIL[k], 1);
    copier(nuit, 0, 0, s, wx + wl - PROFIL[k], wy + wh - k, PROFIL[k], 1);
  }
  SDL_SetClipRect(s, nullptr);
  SDL_FreeSurface(nuit);
}

} // namespace

SDL_Surface *ecranjeucapturer(SDL_Surface *ecran, cellule *textes, police *p, int niveau, const char *cible,
                              const char *mot, int imagejoueur, int vies, int cles, int score, int temps,
                              const packsjeu &packs, decor *premiere, int decalagex, int decalagey, int ennemidevant,
                              int joueurvisible, ennemi *ennemis, ennemi *missiles, ennemi *explosions, int rayon,
                              pixelmap **curseurfond, int *indexfond) {
  if (ecran == nullptr) return nullptr;
  SDL_Surface *s = surfacecreer(ECRANLARGEUR, ECRANHAUTEUR, ecran->format->BitsPerPixel, ecran);
  if (s == nullptr) return nullptr;
  const int vh = ECRANHAUTEUR - 2 * BANDEAUHAUTEUR;

  // Background picture (cell 2 of the 640x480 pack), then the bands.
  SDL_Surface *bande =
      bandeausurfacecreer(ecran, textes, p, niveau, curseurfond, indexfond, ECRANLARGEUR, ECRANHAUTEUR);
  const pixelmap *fond = *curseurfond;
  if (fond != nullptr && *indexfond == 2) copier(fond->surface, fond->x, fond->y, s, 0, 0, ECRANLARGEUR, ECRANHAUTEUR);
  if (bande != nullptr) {
    bandeauxcopier(bande, s);
    SDL_FreeSurface(bande);
  }

  const packsurface blocs(packs.blocs), objets(packs.objets), ennemipack(packs.ennemis), joueur(packs.joueur);
  const packsurface explosion(packs.explosion), missilepack(packs.missiles), elephants(packs.elephants);
  const packsurface lettres(packs.lettres), mini(packs.lettresmini), indicateur(packs.indicateur), plc(packs.plc);

  const int tl = blocs.p.m.cellulelargeur, th = blocs.p.m.cellulehauteur;
  bonus *objetsvus = nullptr;
  decorsurfaceafficher(s, premiere, blocs.p.liste, objets.p.liste, tl, th, objets.p.m.cellulelargeur,
                       objets.p.m.cellulehauteur, vh, decalagex, decalagey, &objetsvus);
  listeliberer(objetsvus);

  // The player: record `imagejoueur` of the player pack, at its screen place.
  const int pl = joueur.p.m.cellulelargeur, ph = joueur.p.m.cellulehauteur;
  const int px = etatjeu.ecranx + TERRAINX, py = etatjeu.ecrany + TERRAINY - (ph - th);
  auto joueurdessiner = [&]() {
    if (!joueurvisible) return;
    const pixelmap *image = packcellule(joueur.p.liste, imagejoueur - 1);
    if (image != nullptr) copier(image->surface, image->x, image->y, s, px, py, pl, ph);
  };
  if (ennemidevant) joueurdessiner();

  // Moving records, each from the pack its type comes from: the player's
  // missile, the drill, the explosions, and the enemies with their missiles.
  auto sourcede = [&](const ennemi *e) {
    switch (e->type) {
    case 30:
      return missilepack.surface();
    case 7:
      return elephants.surface();
    case 9:
      return explosion.surface();
    default:
      return ennemipack.surface();
    }
  };
  const decor *d = premiere;
  const int vx = ((d != nullptr ? d->colonne : etatjeu.premierecolonne) - 1) * tl + decalagex;
  const int vy = ((d != nullptr ? d->ligne : etatjeu.premiereligne) - 1) * th + decalagey;
  for (const ennemi *e = missiles; e != nullptr; e = e->suivant)
    enregistrementcopier(s, e, sourcede(e), vx, vy, th, vh);
  // Lower enemies over higher ones, as the live screen sorts them; the
  // caller's list is left in its order.
  std::vector<const ennemi *> tries;
  for (const ennemi *e = ennemis; e != nullptr; e = e->suivant) tries.push_back(e);
  std::stable_sort(tries.begin(), tries.end(), [](const ennemi *a, const ennemi *b) { return a->y < b->y; });
  for (const ennemi *e : tries) enregistrementcopier(s, e, sourcede(e), vx, vy, th, vh);
  for (const ennemi *e = explosions; e != nullptr; e = e->suivant)
    enregistrementcopier(s, e, sourcede(e), vx, vy, th, vh);

  if (etatjeu.obscurite > 0) obscuritecopier(s, px, py, pl, ph, rayon, vh);
  if (!ennemidevant) joueurdessiner();

  // The HUD with its icons at rest, and the word panel.
  indicateurs ind;
  const int caractere = imagejoueur >= 1 ? (imagejoueur - 1) / 16 + 1 : 1;
  if (hudcreer(s, &ind, indicateur.p, pack{}, pack{}, plc.p, caractere, vies, cles, score, temps))
    spritesliberer(ind.liste);
  const pack &l = lettres.p, &m = mini.p;
  panneaudessiner(s, l.liste, l.m.cellulelargeur, l.m.cellulehauteur, static_cast<float>(l.m.feuillelargeur),
                  static_cast<float>(l.m.feuillehauteur), m.liste, m.m.cellulelargeur, m.m.cellulehauteur,
                  static_cast<float>(m.m.feuillelargeur), static_cast<float>(m.m.feuillehauteur), cible, mot,
                  etatjeu.sensmot);
  return s;
}
