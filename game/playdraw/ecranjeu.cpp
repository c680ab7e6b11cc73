/*
 * Draws the play screen with OpenGL textures and keeps the level's drawing state in a scenejeu. At
 * level set-up, scenebandeaux makes the band and darkness textures, then scenesprites builds the
 * HUD, pop-up and player sprites. At level end, scenefermer frees the sprites, while the textures
 * stay until scenetexturesliberer. Each frame, ecranjeudessiner clears the buffer unless the
 * picture will cover it, then frameafficher draws in a fixed back-to-front order. The HUD list,
 * the lives-digit cursor, the pop-up fields and the view offsets live in etatjeu, which these
 * functions read and write back.
 */
#include "ecranjeu.h"

#include "affichage.h"
#include "effets.h"
#include "terrain.h"
#include "textures.h"

#include <GL/gl.h>
#include <algorithm>

namespace {

// Viewport height: the display height from etatjeu, or ECRANHAUTEUR when that is unset (0 or
// less), less both bands; with a display 480 high and bands of 48 it is 384.
int vuehauteur() { return (etatjeu.ecranhauteur > 0 ? etatjeu.ecranhauteur : ECRANHAUTEUR) - 2 * BANDEAUHAUTEUR; }

float fl(int v) { return static_cast<float>(v); }

// Appends a record after `dernier` without walking the list.
void chainer(sprite *&premier, sprite *&dernier, sprite *s) {
  if (s == nullptr) return;
  if (dernier == nullptr)
    premier = s;
  else
    listeajouter(dernier, s);
  dernier = s;
  while (dernier->suivant != nullptr) dernier = dernier->suivant;
}

} // namespace

// Each group is an icon followed by digits: 11 digit cells (1 + 1 + 4 + 5) and 4 icons, with the
// spare width split into 3 gaps. Digits are centred on y = 26. With ECRANLARGEUR 640 (what the
// static_assert below implies), iw 32, dw 16 and dh 16: g = (640 - 176 - 128 - 60) / 3 = 92,
// digits at y 18, lives at 49, key icon at 162, keys at 204, score icon at 317, score digits at
// 359. The time icon is at 640 - 32 - 85 - 10 = 513, with the time at 555.
hudplan hudplanifier(int iw, int dw, int dh) {
  hudplan p{};
  p.g = (ECRANLARGEUR - 11 * dw - 4 * iw - 60) / 3;
  const int chiffrey = 26 - dh / 2;
  p.caracterex = 7;
  p.caracterey = 0;
  p.viesx = iw + 17;
  p.viesy = chiffrey;
  p.clex = p.g + iw + 17 + dw + 5;
  p.cley = 0;
  p.clesx = p.clex + iw + 10;
  p.clesy = chiffrey;
  p.scorex = p.g + p.clex + iw + 10 + dw + 5;
  p.scorey = 0;
  p.chiffresx = p.scorex + iw + 10;
  p.chiffresy = chiffrey;
  p.tempsiconex = ECRANLARGEUR - iw - 5 * (dw + 1) - 10;
  p.tempsiconey = 0;
  p.tempsx = p.tempsiconex + iw + 10;
  p.tempsy = chiffrey;
  return p;
}

// complet turns false on any missing sprite, so the HUD is all or nothing. Rows are checked by
// their length, because rangeecreer drops sprites it could not make instead of failing.
bool hudcreer(SDL_Surface *destination, indicateurs *ind, const pack &indicateur, const pack &gain,
              const pack &perte, const pack &plc, int caractere, int vies, int cles, int score, int temps) {
  *ind = indicateurs{};
  const int iw = indicateur.m.cellulelargeur, ih = indicateur.m.cellulehauteur;
  const int dw = plc.m.cellulelargeur, dh = plc.m.cellulehauteur;
  const float itl = fl(indicateur.m.feuillelargeur), ith = fl(indicateur.m.feuillehauteur);
  const float ctl = fl(plc.m.feuillelargeur), cth = fl(plc.m.feuillehauteur);
  const hudplan p = hudplanifier(iw, dw, dh);
  sprite *premier = nullptr, *dernier = nullptr;
  bool complet = true;
  // Record r of the indicator packs is r - 1 steps from the first.
  auto icone = [&](iconebandeau &i, int r, int x, int y) {
    // Only i.s joins the chain and is owned; normale, hausse and baisse point at records inside
    // the packs.
    i.s = spritecellulecreer(destination, indicateur.liste, r - 1, fl(x), fl(y), itl, ith, iw, ih);
    i.normale = packcellule(indicateur.liste, r - 1);
    i.hausse = packcellule(gain.liste, r - 1);
    i.baisse = packcellule(perte.liste, r - 1);
    complet = complet && i.s != nullptr;
    chainer(premier, dernier, i.s);
  };
  auto chiffre = [&](int v, int x, int y) {
    // A single cell shows one digit: 12 lives show 9, and a negative count shows 0.
    sprite *s = spritecellulecreer(destination, plc.liste, std::clamp(v, 0, 9), fl(x), fl(y), ctl, cth, dw, dh);
    complet = complet && s != nullptr;
    chainer(premier, dernier, s);
    return s;
  };
  auto rangee = [&](sprite *r, int n) {
    complet = complet && listecompter(r) == n;
    chainer(premier, dernier, r);
    return r;
  };

  // Character c uses record c + 4, that is c + 3 steps from the first.
  icone(ind->caractere, caractere + 4, p.caracterex, p.caracterey);
  ind->vies = chiffre(vies, p.viesx, p.viesy);
  icone(ind->cle, 3, p.clex, p.cley);
  ind->cles = chiffre(cles, p.clesx, p.clesy);
  icone(ind->score, 1, p.scorex, p.scorey);
  ind->chiffres = rangee(chiffrescreer(destination, plc.liste, score, p.chiffresx, p.chiffresy, dw, dh, ctl, cth), 4);
  // The time icon is the second record, built outside icone, so it has no pleased or hurt
  // pictures.
  ind->iconetemps =
      spritecellulecreer(destination, indicateur.liste, 1, fl(p.tempsiconex), fl(p.tempsiconey), itl, ith, iw, ih);
  complet = complet && ind->iconetemps != nullptr;
  chainer(premier, dernier, ind->iconetemps);
  ind->temps = rangee(tempscreer(destination, plc.liste, temps, p.tempsx, p.tempsy, dw, dh, ctl, cth), 5);
  ind->liste = premier;
  // On failure the whole chain is freed and ind is emptied, so callers never hold a partial HUD.
  if (!complet) {
    spritesliberer(premier);
    *ind = indicateurs{};
  }
  return complet;
}

void scenebandeaux(scenejeu *sc, SDL_Surface *ecran, cellule *textes, police *p, int niveau, pixelmap **curseurfond,
                   int *indexfond, int fondl, int fondh) {
  bandeaucreer(ecran, textes, p, niveau, &sc->bandeau, curseurfond, indexfond, fondl, fondh);
  // These rounded sides are passed as the texture size by every later band draw.
  sc->bandeaul = puissance2(fondl);
  sc->bandeauh = puissance2(fondh);
  if (sc->bandeau != 0) {
    // One lien serves both draws of the same texture.
    uint32_t lien = 0;
    texturedessiner(sc->bandeau, &lien, 0, BANDEAUHAUT, fl(sc->bandeaul), fl(sc->bandeauh), 0, 0, ECRANLARGEUR,
                    BANDEAUHAUTEUR, 0);
    texturedessiner(sc->bandeau, &lien, 0, BANDEAUBAS, fl(sc->bandeaul), fl(sc->bandeauh), 0,
                    ECRANHAUTEUR - BANDEAUHAUTEUR, ECRANLARGEUR, BANDEAUHAUTEUR, 0);
  }
  // The old darkness texture is deleted before loading, so a second set-up does not leak it;
  // obscuriteafficher skips the darkness while nuit is 0.
  if (sc->nuit != 0) glDeleteTextures(1, &sc->nuit);
  int l = 0, h = 0;
  sc->nuit = glimagecharger2("images/vblx_nuit.png", &l, &h);
  sc->nuitl = puissance2(l);
  sc->nuith = puissance2(h);
}

void scenesprites(scenejeu *sc, SDL_Surface *ecran, const packsjeu *pk, int caractere, int imagejoueur) {
  // Frees the previous level's sprites first, so this can run once per level.
  scenefermer(sc);
  // A failed HUD is not fatal: sc->hud is then empty, and etatjeu.hud becomes null.
  hudcreer(ecran, &sc->hud, pk->indicateur, pk->gain, pk->perte, pk->plc, caractere, etatjeu.vies, etatjeu.cles,
           etatjeu.score, etatjeu.temps);
  etatjeu.hud = sc->hud.liste;
  // frameafficher advances this cursor, so a new HUD starts it again at the first digit record.
  etatjeu.curseurplc = pk->plc.liste;
  etatjeu.indexplc = 0;

  const pixelmap *a = pk->anim.liste;
  if (a != nullptr)
    etatjeu.popup = spritecreer(a->texture, a->surface, a->x, a->y, a->partage, a->cle, 0, 0, 0,
                                pk->anim.m.cellulelargeur, pk->anim.m.cellulehauteur, 3, 0);
  etatjeu.popupactif = 0;
  etatjeu.popupimage = 0;
  etatjeu.popupdelai = 0;
  etatjeu.marquevies = etatjeu.marquecles = etatjeu.marquescore = 0;

  const pack &j = pk->joueur;
  float x, y;
  joueurposition(pk, &x, &y);
  sc->joueur = spritecellulecreer(ecran, j.liste, imagejoueur - 1, x, y, fl(j.m.feuillelargeur), fl(j.m.feuillehauteur),
                                  j.m.cellulelargeur, j.m.cellulehauteur);
}

void scenefermer(scenejeu *sc) {
  spritesliberer(sc->hud.liste);
  sc->hud = indicateurs{};
  etatjeu.hud = nullptr;
  etatjeu.curseurplc = nullptr;
  etatjeu.indexplc = 0;
  spriteliberer(etatjeu.popup);
  etatjeu.popup = nullptr;
  etatjeu.popupactif = 0;
  spriteliberer(sc->joueur);
  sc->joueur = nullptr;
}

void scenetexturesliberer(scenejeu *sc) {
  if (sc->bandeau != 0) glDeleteTextures(1, &sc->bandeau);
  if (sc->nuit != 0) glDeleteTextures(1, &sc->nuit);
  sc->bandeau = sc->nuit = 0;
}

// The sprite is lifted by the amount the player cell is taller than a tile, so the feet stay on
// the tile row; a 48-high player on 32-high tiles is drawn 16 pixels up.
void joueurposition(const packsjeu *pk, float *x, float *y) {
  *x = fl(etatjeu.ecranx + TERRAINX);
  *y = fl(etatjeu.ecrany + TERRAINY - (pk->joueur.m.cellulehauteur - pk->blocs.m.cellulehauteur));
}

// With first column 3, tiles 32 wide and decalagex 5, x = 2 * 32 + 5 = 69.
void vueposition(const packsjeu *pk, const decor *premiere, int *x, int *y) {
  const int c = premiere != nullptr ? premiere->colonne : etatjeu.premierecolonne;
  const int r = premiere != nullptr ? premiere->ligne : etatjeu.premiereligne;
  *x = (c - 1) * pk->blocs.m.cellulelargeur + etatjeu.decalagex;
  *y = (r - 1) * pk->blocs.m.cellulehauteur + etatjeu.decalagey;
}

// The pop-up sits 10 pixels left of the sprite's right edge and 10 above its top.
void joueurafficher(scenejeu *sc, const packsjeu *pk, bool visible) {
  float x, y;
  joueurposition(pk, &x, &y);
  transparenceactiver();
  const pack &j = pk->joueur;
  if (visible && sc->joueur != nullptr)
    spriteafficher(nullptr, sc->joueur, x, y, fl(j.m.feuillelargeur), fl(j.m.feuillehauteur));
  if (etatjeu.popupactif && etatjeu.popup != nullptr)
    spriteafficher(nullptr, etatjeu.popup, x + fl(j.m.cellulelargeur) - 10, y - 10, fl(pk->anim.m.feuillelargeur),
                   fl(pk->anim.m.feuillehauteur));
  transparencedesactiver();
}

// Covers the viewport with four rectangles round the window: full-width strips above and below it,
// and left and right pieces beside it. Clamping keeps each rectangle inside the viewport and never
// negative. For a player at (300, 200), a 32x48 cell and rayon 40, the window is x 260 to 372 and
// y 160 to 288.
void obscuriteafficher(const scenejeu *sc, const packsjeu *pk, int rayon) {
  if (sc->nuit == 0) return;
  float px, py;
  joueurposition(pk, &px, &py);
  const int vh = vuehauteur();
  const int gauche = TERRAINX, droite = TERRAINX + TERRAINLARGEUR, haut = TERRAINY, bas = TERRAINY + vh;
  const int wx = static_cast<int>(px) - rayon, wy = static_cast<int>(py) - rayon;
  const int wl = pk->joueur.m.cellulelargeur + 2 * rayon, wh = pk->joueur.m.cellulehauteur + 2 * rayon;
  // The window as far as it lies in the viewport.
  const int y0 = std::clamp(wy, haut, bas), y1 = std::clamp(wy + wh, y0, bas);
  const int x0 = std::clamp(wx, gauche, droite), x1 = std::clamp(wx + wl, x0, droite);
  const float tl = fl(sc->nuitl), th = fl(sc->nuith);
  uint32_t lien = 0;
  // The texture is laid on the viewport as a whole, so a picture with a
  // pattern stays in place while the window moves.
  auto pave = [&](int x, int y, int l, int h) {
    if (l > 0 && h > 0)
      texturedessiner(sc->nuit, &lien, fl(x - gauche), fl(y - haut), tl, th, fl(x), fl(y), fl(l), fl(h), 0);
  };
  transparenceactiver();
  pave(gauche, haut, TERRAINLARGEUR, y0 - haut);
  pave(gauche, y1, TERRAINLARGEUR, bas - y1);
  pave(gauche, y0, x0 - gauche, y1 - y0);
  pave(x1, y0, droite - x1, y1 - y0);
  // Rounded corners of the window, kept inside the viewport.
  glEnable(GL_SCISSOR_TEST);
  const int ecranh = etatjeu.ecranhauteur > 0 ? etatjeu.ecranhauteur : ECRANHAUTEUR;
  // GL counts scissor y from the bottom: with ecranh 480 and bas 432 it starts at 48.
  glScissor(gauche, ecranh - bas, TERRAINLARGEUR, vh);
  coinsarrondirgl(sc->nuit, tl, th, 4, wx, wy, wl, wh);
  glDisable(GL_SCISSOR_TEST);
  transparencedesactiver();
}

// Each record is placed relative to the view, raised by its excess height, and clipped; records
// wholly outside are skipped.
void missilesafficher(ennemi *premier, int vuex, int vuey, int tuileh, int vuehauteur) {
  transparenceactiver();
  uint32_t lien = 0;
  for (ennemi *e = premier; e != nullptr; e = e->suivant) {
    int x = e->x - vuex, y = e->y - vuey - (e->hauteur - tuileh);
    int sx = e->sourcex, sy = e->sourcey, l = e->largeur, h = e->hauteur;
    if (!terraindecouper(&x, &y, &sx, &sy, &l, &h, vuehauteur)) continue;
    texturedessiner(e->texture, &lien, fl(sx), fl(sy), fl(e->texturelargeur), fl(e->texturehauteur), fl(TERRAINX + x),
                    fl(TERRAINY + y), fl(l), fl(h), 0);
  }
  transparencedesactiver();
}

// The enemy and object lists are taken by address, so the sorted enemy list and the rebuilt object
// list are written back into the level.
imagejeu imagejeude(jeuniveau &j, const char *cible, const char *mot) {
  imagejeu im;
  im.premiere = j.premiere;
  im.ennemis = &j.ennemis;
  im.missiles = j.missiles;
  im.explosions = j.explosions;
  im.objets = &j.objets;
  im.cible = cible;
  im.mot = mot;
  im.ennemidevant = etatjeu.ennemidevant;
  im.joueurvisible = etatjeu.visible;
  return im;
}

// Back to front: HUD and word panel, then decor (which also rebuilds the object list). The player
// comes before the enemies when one stands in front of it, otherwise after the darkness so it
// stays on top.
void frameafficher(scenejeu *sc, const packsjeu *pk, const imagejeu *im) {
  const int vh = vuehauteur();
  const indicateursvaleurs v{etatjeu.vies,       etatjeu.cles,       etatjeu.score,       etatjeu.temps,
                             etatjeu.marquevies, etatjeu.marquecles, etatjeu.marquescore, etatjeu.marquesens};
  // indicateursafficher moves a copy of the lives cursor, which is stored back so the next frame
  // resumes from it.
  pixelmap *curseurvies = etatjeu.curseurplc;
  int indexvies = etatjeu.indexplc;
  indicateursafficher(sc->bandeau, fl(sc->bandeaul), fl(sc->bandeauh), &curseurvies, &indexvies, pk->plc.liste,
                      &sc->hud, &v, fl(pk->indicateur.m.feuillelargeur), fl(pk->indicateur.m.feuillehauteur),
                      fl(pk->plc.m.feuillelargeur), fl(pk->plc.m.feuillehauteur));
  etatjeu.curseurplc = curseurvies;
  etatjeu.indexplc = indexvies;
  const pack &l = pk->lettres, &m = pk->lettresmini;
  panneauafficher(sc->bandeau, fl(sc->bandeaul), fl(sc->bandeauh), l.liste, l.m.cellulelargeur, l.m.cellulehauteur,
                  fl(l.m.feuillelargeur), fl(l.m.feuillehauteur), m.liste, m.m.cellulelargeur, m.m.cellulehauteur,
                  fl(m.m.feuillelargeur), fl(m.m.feuillehauteur), im->cible, im->mot, etatjeu.sensmot);

  const pack &b = pk->blocs, &o = pk->objets;
  decorafficher(im->premiere, b.liste, o.liste, b.m.cellulelargeur, b.m.cellulehauteur, b.m.feuillelargeur,
                b.m.feuillehauteur, o.m.cellulelargeur, o.m.cellulehauteur, o.m.feuillelargeur, o.m.feuillehauteur, vh,
                etatjeu.decalagex, etatjeu.decalagey, 1, im->objets);

  // The ending level shows the player even during an invisible blink.
  const bool visible = im->joueurvisible != 0 || im->fin != 0;
  if (im->ennemidevant) joueurafficher(sc, pk, visible);

  int vx, vy;
  vueposition(pk, im->premiere, &vx, &vy);
  const int th = b.m.cellulehauteur;
  missilesafficher(im->missiles, vx, vy, th, vh);
  if (im->ennemis != nullptr) {
    *im->ennemis = ennemistrier(*im->ennemis);
    const ennemi *e = *im->ennemis;
    // The height offset comes from the first enemy only and is applied to the whole list.
    ennemisafficher(*im->ennemis, vx, vy, 0, 0, e != nullptr ? e->hauteur - th : 0, vh);
  }
  const ennemi *x = im->explosions;
  ennemisafficher(im->explosions, vx, vy, 0, 0, x != nullptr ? x->hauteur - th : 0, vh);

  if (etatjeu.obscurite > 0) obscuriteafficher(sc, pk, etatjeu.obscuriterayon);
  if (!im->ennemidevant) joueurafficher(sc, pk, visible);
}

static_assert(BANDELARGEUR == TERRAINX && TERRAINX + TERRAINLARGEUR + BANDELARGEUR == ECRANLARGEUR,
              "the side strips meet the viewport");

void ecranjeudessiner(scenejeu *sc, const packsjeu *pk, const imagejeu *im) {
  // The bands and the viewport's cells are drawn opaque; when together they
  // cover the screen, whatever the back buffer held is overwritten anyway
  // and the clear (a full-screen fill for a software renderer) is spared.
  const pack &b = pk->blocs, &o = pk->objets;
  const int vh = vuehauteur();
  // A display of another height has rows that neither the bands nor the viewport reach, so it is
  // always cleared.
  const bool couvert = sc->bandeau != 0 && vh == ECRANHAUTEUR - 2 * BANDEAUHAUTEUR &&
                       decorcouvre(im->premiere, b.liste, o.liste, b.m.cellulelargeur, b.m.cellulehauteur,
                                   o.m.cellulelargeur, o.m.cellulehauteur, vh, etatjeu.decalagex, etatjeu.decalagey);
  if (!couvert) glClear(GL_COLOR_BUFFER_BIT);
  frameafficher(sc, pk, im);
}
