/*
 * Runs the play logic of one level on the shared etatjeu values and a jeuniveau. niveaujeupreparer
 * must come first: it places the player in the grid, resets every timer, counter and flag, and
 * builds the visible objects. logiquepas then advances one step in a fixed order: movement, walk
 * animation, missiles, enemies and explosions, the once-a-second timers, the pop-up, objects,
 * contacts, the trap and blinking, and it ends by rebuilding the visible objects. niveaufini tells
 * the loop when to stop, popupdemarrer and popupanimer drive the score, lives and keys pop-up, and
 * jeuliberer frees the lists and the grid.
 */
#include "logique.h"

#include "deplacement.h"
#include "ennemis.h"
#include "etatjeu.h"
#include "objets.h"
#include "objetsvisibles.h"

#include <algorithm>
#include <cstring>

void jeuson(jeuniveau &j, int n) {
  // The journal is filled even when no effect handler is set, so a run without sound still records
  // every effect.
  if (j.journalsons != nullptr) j.journalsons->push_back(n);
  if (j.effet != nullptr) j.effet(n, j.soncontexte);
}

int jeuniveauson(const jeuniveau &j) {
  return j.niveausonlire != nullptr ? j.niveausonlire(j.soncontexte) : j.niveauson;
}

void spritepointer(sprite *s, pixelmap *pack, int n) {
  // Record numbers start at 1, so n of 0 (no active pop-up) leaves the sprite untouched.
  if (s == nullptr || n < 1) return;
  const pixelmap *p = listenieme(pack, n);
  if (p == nullptr) return;
  s->texture = p->texture;
  s->surface = p->surface;
  s->sourcex = p->x;
  s->sourcey = p->y;
  s->partage = p->partage;
  s->cle = p->cle;
}

void objetsreconstruire(jeuniveau &j) {
  j.objets = listeliberer(j.objets);
  // The view leaves 96 pixels for the panel; with no known screen height it assumes 480, giving
  // 384.
  const int vuehauteur = (etatjeu.ecranhauteur > 0 ? etatjeu.ecranhauteur : 480) - 96;
  j.objets = objetsvisibles(j.premiere, j.packobjets, etatjeu.blocs.cellulelargeur, etatjeu.blocs.cellulehauteur,
                            etatjeu.objets.cellulelargeur, etatjeu.objets.cellulehauteur, vuehauteur, etatjeu.decalagex,
                            etatjeu.decalagey);
}

namespace {

void popupmarquesvider() { etatjeu.marquescore = etatjeu.marquevies = etatjeu.marquecles = 0; }

void popuplancer(pixelmap *packanim, int32_t *marque, int hausse) {
  popupmarquesvider();
  *marque = 1;
  etatjeu.marquesens = hausse;
  etatjeu.popupactif = 1;
  etatjeu.popupimage = 1;
  etatjeu.popupdelai = 60;
  spritepointer(etatjeu.popup, packanim, popupenregistrement());
}

} // namespace

bool niveaujeupreparer(jeuniveau &j, int colonne, int ligne) {
  j.cellule = decorcellule(j.grille, colonne, ligne);
  j.premiere = vuepreparer(j.grille, colonne, ligne);

  etatjeu.colonne = colonne;
  etatjeu.ligne = ligne;
  // Columns and rows count from 1: column 3 with 32-pixel blocks puts the player at x 64.
  etatjeu.x = (colonne - 1) * etatjeu.blocs.cellulelargeur;
  etatjeu.y = (ligne - 1) * etatjeu.blocs.cellulehauteur;
  etatjeu.pasjoueur = 1;
  etatjeu.direction = DIR_AUCUNE;
  etatjeu.dernierhorizontal = DIR_AUCUNE;
  etatjeu.derniervertical = DIR_AUCUNE;
  etatjeu.haut = etatjeu.bas = etatjeu.gauche = etatjeu.droite = 0;
  etatjeu.chapeau = 0;
  etatjeu.bloque = 0;
  etatjeu.cumulx = etatjeu.cumuly = 0;
  etatjeu.pause = 0;
  etatjeu.quitter = 0;
  etatjeu.retourecran = 0;
  etatjeu.redemarrer = 0;
  etatjeu.motcomplet = 0;
  joueurecranplacer();

  if (j.mot != nullptr) j.mot[0] = '\0';
  if (j.motprecedent != nullptr) j.motprecedent[0] = '\0';
  etatjeu.sensmot = 1;
  etatjeu.gel = 0;
  etatjeu.invincibilite = 0;
  etatjeu.delaivol = 0;
  etatjeu.obscurite = 0;
  etatjeu.obscuriterayon = 20;
  etatjeu.mursapercer = 0;
  etatjeu.signepoursuite = 1;
  etatjeu.compteurennemis = 5;
  // Not given for the missiles' animation: the same start as the enemies'.
  etatjeu.compteurmissiles = 5;
  etatjeu.pasennemis = 2;
  etatjeu.ennemidevant = 0;

  etatjeu.cadencemissiles = 1;
  etatjeu.cadenceennemis = 2;
  etatjeu.compteurseconde = 250;
  etatjeu.delaianimation = 15;
  etatjeu.derniereanimation = DIR_AUCUNE;
  etatjeu.visible = 1;
  etatjeu.compteurclignotement = 15;
  etatjeu.imagecourante = etatjeu.imagejoueur[0];
  spritepointer(j.spritejoueur, j.packjoueur, etatjeu.imagecourante);

  etatjeu.popupactif = 0;
  etatjeu.popupimage = 0;
  etatjeu.popupdelai = 0;
  etatjeu.marquesens = 0;
  popupmarquesvider();

  objetsreconstruire(j);
  return j.cellule != nullptr;
}

void logiquepas(jeuniveau &j) {
  // A step needs the player's cell and a word buffer; without them nothing moves.
  if (j.cellule == nullptr || j.mot == nullptr) return;

  // 1. A new step.
  etatjeu.bloque = 0;
  etatjeu.cumulx = etatjeu.cumuly = 0;
  etatjeu.defilementx = etatjeu.defilementy = 0;
  // Saved before objetprendre can add a letter, so the step's change to the word can be compared
  // afterwards.
  if (j.motprecedent != nullptr) std::memcpy(j.motprecedent, j.mot, MOTTAILLE);

  // 2. Movement (at most one direction is held).
  if (etatjeu.haut) j.cellule = joueurhaut(j.cellule, &j.premiere);
  if (etatjeu.bas) j.cellule = joueurbas(j.cellule, &j.premiere);
  if (etatjeu.gauche) j.cellule = joueurgauche(j.cellule, &j.premiere);
  if (etatjeu.droite) j.cellule = joueurdroite(j.cellule, &j.premiere);

  // 3. Walk animation: a new frame every 16 steps in the same direction, at
  // once on a turn.
  if (etatjeu.haut || etatjeu.bas || etatjeu.gauche || etatjeu.droite) {
    if (etatjeu.delaianimation != 0 && etatjeu.direction == etatjeu.derniereanimation) {
      --etatjeu.delaianimation;
    } else {
      const int image = imagesuivante(etatjeu.direction, etatjeu.imagecourante);
      etatjeu.delaianimation = 15;
      if (image != etatjeu.imagecourante) {
        etatjeu.imagecourante = image;
        spritepointer(j.spritejoueur, j.packjoueur, image);
      }
    }
    etatjeu.derniereanimation = etatjeu.direction;
  }

  // 4. Missiles, every second step unless frozen.
  if (etatjeu.cadencemissiles > 0) {
    // Counts 1, 0, then fires and resets to 1: missiles move every second step.
    --etatjeu.cadencemissiles;
  } else if (etatjeu.gel <= 0) {
    missilesbouger(j);
    etatjeu.cadencemissiles = 1;
  }

  // 5. Enemies, every third step unless frozen; explosions go on regardless.
  if (etatjeu.cadenceennemis > 0) {
    --etatjeu.cadenceennemis;
  } else {
    // While frozen the counter is not reset and stays 0, so explosions then advance on every step,
    // not every third.
    if (etatjeu.gel <= 0) {
      ennemisbouger(j);
      etatjeu.cadenceennemis = 2;
    }
    explosionsavancer(&j.explosions);
  }

  // 6. Once every 251 steps: the timers and the level's clock.
  if (etatjeu.compteurseconde > 0) {
    // Counts from 250 down to 0 before firing, so the timers tick once every 251 steps.
    --etatjeu.compteurseconde;
  } else {
    etatjeu.compteurseconde = 250;
    if (etatjeu.gel > 0) --etatjeu.gel;
    if (etatjeu.invincibilite > 0) --etatjeu.invincibilite;
    if (etatjeu.delaivol > 0) --etatjeu.delaivol;
    if (etatjeu.obscurite > 0) {
      --etatjeu.obscurite;
      ++etatjeu.obscuriterayon;
    }
    etatjeu.temps = std::max(etatjeu.temps - 1, 0);
    // The warning sound plays when 9, 7, 5, 3 and 1 time units remain.
    if (etatjeu.temps < 11 && etatjeu.temps % 2 == 1) jeuson(j, 3);
  }

  // 7. Pop-up animation.
  popupanimer(j.packanim);

  // 8. The player's place on the screen.
  joueurecranplacer();

  // 9. Objects.
  if (!etatjeu.motcomplet && objetprendre(j) == 1) etatjeu.motcomplet = 1;

  // 10. Enemies and missiles touching the player.
  if (etatjeu.invincibilite <= 0) contacttester(j);

  // 11. Trap tile.
  if (j.cellule != nullptr && j.cellule->tuile == etatjeu.piege) {
    jeuson(j, 23);
    // An invincible player is not hurt: the trap's own invincibility is what
    // keeps a player pushed back onto it from losing every life at once.
    if (etatjeu.invincibilite <= 0) {
      etatjeu.invincibilite = etatjeu.invincibiliteduree;
      --etatjeu.vies;
    }
    j.cellule = joueurrepousser(j.cellule, &j.premiere);
  }

  // 12. Blinking while invincible.
  if (etatjeu.invincibilite > 0) {
    if (--etatjeu.compteurclignotement <= 0) {
      etatjeu.visible = !etatjeu.visible;
      etatjeu.compteurclignotement = 15;
    }
  } else if (etatjeu.invincibilite == 0) {
    // Setting -1 makes this reset run once; contacttester still runs because it only needs
    // invincibilite at or below 0.
    etatjeu.invincibilite = -1;
    etatjeu.visible = 1;
  }

  // 13. The objects now in view.
  objetsreconstruire(j);
}

bool niveaufini() {
  // The time test uses temps < 1, so the level also ends once the clock reaches 0.
  return etatjeu.quitter || etatjeu.temps < 1 || etatjeu.motcomplet || etatjeu.vies < 1 || etatjeu.redemarrer;
}

int popupenregistrement() {
  if (!etatjeu.popupactif) return 0;
  // Score 1-4, keys 9-12, lives 17-20; a gain runs the four images backwards.
  const int base = etatjeu.marquevies ? 16 : etatjeu.marquecles ? 8 : 0;
  // A gain in lives shows image 1 as record 20 and image 4 as record 17; a loss shows 17 to 20.
  return base + (etatjeu.marquesens ? 5 - etatjeu.popupimage : etatjeu.popupimage);
}

void popupdemarrer(pixelmap *packanim, int scoreavant, int viesavant, int clesavant) {
  // A drop to 0 (score, lives or keys) starts no pop-up; each popuplancer clears the other marks,
  // so when several values change, the last one checked (keys) is the one shown.
  if (etatjeu.score > scoreavant)
    popuplancer(packanim, &etatjeu.marquescore, 1);
  else if (etatjeu.score < scoreavant && etatjeu.score > 0)
    popuplancer(packanim, &etatjeu.marquescore, 0);
  // On a restart only a score change can start the pop-up.
  if (etatjeu.redemarrer) return;
  if (etatjeu.vies > viesavant)
    popuplancer(packanim, &etatjeu.marquevies, 1);
  else if (etatjeu.vies < viesavant && etatjeu.vies > 0)
    popuplancer(packanim, &etatjeu.marquevies, 0);
  if (etatjeu.cles > clesavant)
    popuplancer(packanim, &etatjeu.marquecles, 1);
  else if (etatjeu.cles < clesavant && etatjeu.cles > 0)
    popuplancer(packanim, &etatjeu.marquecles, 0);
}

void popupanimer(pixelmap *packanim) {
  if (!etatjeu.popupactif) return;
  // Each of the four images stays for 61 steps: 60 counted down, then the step that moves on.
  if (etatjeu.popupdelai > 0) {
    --etatjeu.popupdelai;
  } else if (etatjeu.popupimage < 4) {
    ++etatjeu.popupimage;
    etatjeu.popupdelai = 60;
    spritepointer(etatjeu.popup, packanim, popupenregistrement());
  } else {
    // After the fourth image's delay the pop-up closes and its marks are cleared.
    etatjeu.popupactif = 0;
    etatjeu.popupimage = 0;
    popupmarquesvider();
  }
}

void jeuliberer(jeuniveau &j) {
  j.objets = listeliberer(j.objets);
  j.ennemis = listeliberer(j.ennemis);
  j.missiles = listeliberer(j.missiles);
  j.explosions = listeliberer(j.explosions);
  // The player's cell and the first visible cell point into the freed grid, so both are cleared
  // with it.
  j.grille = decorliberer(j.grille);
  j.cellule = nullptr;
  j.premiere = nullptr;
}
