/*
 * Gives the play logic packs of picture-less records and fixed pack sizes, so that the logic can
 * run with no window.
 */
#include "sansfenetre.h"

#include "etatjeu.h"
#include "logique.h"

pixelmap *packsansimages(int n) {
  pixelmap *liste = nullptr, *dernier = nullptr;
  for (int i = 1; i <= n; ++i) {
    pixelmap *p = enregistrementallouer<pixelmap>("[pixelmapcreer]");
    // When an allocation fails, the list stops short, and a later walk to a higher record number
    // finds nothing.
    if (p == nullptr) break;
    p->x = i;
    p->cle = -1;
    if (dernier == nullptr) {
      liste = p;
    } else {
      dernier->suivant = p;
      p->precedent = dernier;
    }
    dernier = p;
  }
  return liste;
}

void metriquessansfenetre() {
  etatjeu.ecranlargeur = 640;
  etatjeu.ecranhauteur = 480;
  etatjeu.blocs = {48, 48, 512, 512};
  etatjeu.ennemis = {48, 64, 512, 1024};
  etatjeu.objets = {48, 48, 512, 512};
  etatjeu.elephants = {48, 64, 256, 64};
  etatjeu.joueur = {48, 64, 1024, 1024};
  etatjeu.missiles = {48, 48, 256, 64};
  etatjeu.explosion = {48, 64, 256, 64};
  etatjeu.anim = {24, 24, 128, 128};
}

void packssansfenetre(jeuniveau &j) {
  j.packennemis = packsansimages(83);
  // One record for each object number from 1 to 55.
  j.packobjets = packsansimages(55);
  j.packmissiles = packsansimages(4);
  j.packexplosion = packsansimages(4);
  j.packelephants = packsansimages(4);
  j.packjoueur = packsansimages(128);
  j.packanim = packsansimages(20);
}

void jeusansfenetreliberer(jeuniveau &j) {
  // The level's lists are released before the packs they were built from.
  jeuliberer(j);
  for (pixelmap **p :
       {&j.packennemis, &j.packobjets, &j.packmissiles, &j.packexplosion, &j.packelephants, &j.packjoueur, &j.packanim})
    *p = listeliberer(*p);
}
