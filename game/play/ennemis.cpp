/*
 * Moves the enemies, their missiles and the explosions one logic step at a time, and tests their
 * contact with the player. Each record moves through the decor grid pixel by pixel: between cell
 * edges it slides, and at an edge it either enters the next open cell or turns. A record writes
 * its current image and type into the cell it stands in and keeps the cell's former image in
 * imagesauvee, which it gives back when it leaves or is removed. ennemisbouger chooses a behaviour
 * by type, copies each record's frame and lets the firing types shoot. missilesbouger advances the
 * enemies' missiles, the drill and the player's shots, and turns hits into explosions.
 */
#include "ennemis.h"

#include "ennemis_creer.h"
#include "etatjeu.h"
#include "objets.h"
#include "temps.h"

#include <cstring>

namespace {

int tuilel() { return etatjeu.blocs.cellulelargeur; }
int tuileh() { return etatjeu.blocs.cellulehauteur; }

bool directionvalide(int d) { return d >= DIR_GAUCHE && d <= DIR_BAS; }

// A missing neighbour counts as a wall, so a record never walks off the grid.
bool sol(const decor *c) { return !decormur(c, etatjeu.seuilmur); }

// Image set slot of a direction: the records keep down, up, right, left.
int emplacement(int d) { return 3 - d; }

// At a cell edge on the axis of direction d.
bool aubord(const ennemi *e, int d) {
  // With a tile width of 64, x = 128 is on an edge and x = 130 is not. A size of 0 reports no
  // edge, so nothing is divided by zero.
  const int taille = horizontale(d) ? tuilel() : tuileh();
  if (taille <= 0) return false;
  return (horizontale(d) ? e->x : e->y) % taille == 0;
}

bool aligne(const ennemi *e) { return tuilel() > 0 && tuileh() > 0 && e->x % tuilel() == 0 && e->y % tuileh() == 0; }

// Only the pixel position changes; the record stays in its cell.
void glisser(ennemi *e, int d, int pas) { (horizontale(d) ? e->x : e->y) += signe(d) * pas; }

// The frames of direction d become the current ones. Also done when the
// record's current set is not d's: a record that changed direction while it
// could not move would otherwise walk on with the old direction's pictures.
void imagestourner(ennemi *e, int precedente, int d) {
  if (!directionvalide(d)) return;
  const int s = emplacement(d);
  // Nothing changes when the direction is the same and d's set is already current, so the
  // animation runs on instead of restarting every step.
  if (precedente == d && e->imagedebut == e->image[s]) return;
  e->imagecourante = e->image[s];
  e->imagedebut = e->image[s];
  // Example: a set of 3 images that starts at frame 10 runs from frame 10 to frame 12.
  e->imagefin = e->image[s] + e->images - 1;
  e->curseurdebut = e->curseur[s];
  e->curseurimage = e->curseur[s];
}

void cellulerendre(ennemi *e) {
  if (e->cellule == nullptr) return;
  // The cell gets back the image it had before the record came, and its enemy type is cleared.
  e->cellule->imageennemi = e->imagesauvee;
  e->cellule->typeennemi = 0;
}

void entrer(ennemi *e, int precedente, int d, int pas) {
  imagestourner(e, precedente, d);
  e->direction = d;
  decor *n = voisine(e->cellule, d);
  if (n == nullptr) return; // every caller checked the tile ahead
  // The old cell is given back before the new one is taken. When two records share a cell, the
  // second one saves the first one's image, so the cell shows the first record again once the
  // second leaves.
  cellulerendre(e);
  e->cellule = n;
  (horizontale(d) ? e->colonne : e->ligne) += signe(d);
  e->imagesauvee = n->imageennemi;
  n->imageennemi = e->imagecourante;
  n->typeennemi = e->type;
  glisser(e, d, pas);
}

// Order of the neighbours tried by a wandering record facing a wall.
const int ORDREERRANCE[4][3] = {
    /* left  */ {DIR_HAUT, DIR_DROITE, DIR_BAS},
    /* right */ {DIR_BAS, DIR_GAUCHE, DIR_HAUT},
    /* up    */ {DIR_DROITE, DIR_BAS, DIR_GAUCHE},
    /* down  */ {DIR_GAUCHE, DIR_HAUT, DIR_DROITE},
};

// The turn a wandering record makes when the cell ahead is a wall and it is
// half-way between two cells on the other axis.
int tournant(int d) {
  switch (d) {
  case DIR_DROITE:
    return DIR_BAS;
  case DIR_GAUCHE:
    return DIR_HAUT;
  case DIR_HAUT:
    return DIR_DROITE;
  default:
    return DIR_GAUCHE;
  }
}

// At an edge, the record enters the cell ahead if it is open. Otherwise, if it is half-way on the
// turning axis, it slides along that axis. Otherwise it tries the three other directions in
// ORDREERRANCE order and stays put when all of them are walls.
void errer(ennemi *e, int precedente, int pas) {
  const int d = e->direction;
  if (directionvalide(d)) {
    if (!aubord(e, d)) {
      glisser(e, d, pas);
    } else if (sol(voisine(e->cellule, d))) {
      entrer(e, precedente, d, pas);
    } else if (!aubord(e, tournant(d))) {
      const int t = tournant(d);
      imagestourner(e, precedente, t);
      e->direction = t;
      glisser(e, t, pas);
    } else {
      // Example: a record facing left tries up, then right (turning back), then down.
      for (int t : ORDREERRANCE[d])
        if (sol(voisine(e->cellule, t))) {
          entrer(e, precedente, t, pas);
          break;
        }
    }
  }
  // Firing types count down their shot delay on every step, even when blocked; ennemisbouger fires
  // when the delay reaches 0.
  if (e->type >= 20) --e->tir;
}

void imagecopier(ennemi *e) {
  const pixelmap *p = e->curseurimage;
  if (p == nullptr) return;
  // Whether the record already holds a surface decides which of the two follows the frame's pack
  // record; the source corner and key are copied either way.
  if (e->surface != nullptr)
    e->surface = p->surface;
  else
    e->texture = p->texture;
  e->sourcex = p->x;
  e->sourcey = p->y;
  e->cle = p->cle;
}

void tirer(jeuniveau &j, ennemi *e) {
  // Types 26 and 27 shoot down and left whatever they face; the other types shoot where they face.
  const int direction = e->type == 26 ? DIR_BAS : e->type == 27 ? DIR_GAUCHE : e->direction;
  // A record whose current frame is above 32 fires a type 8 missile from pack image 72; the others
  // fire a type 6 missile from image 65.
  const bool gros = e->imagecourante > 32;
  const int premiere = gros ? 72 : 65;
  // The missile starts at the top-left corner of the shooter's cell, not at the shooter's pixel
  // position.
  ennemi *m = ennemicreer(j.packennemis, premiere, gros ? 8 : 6, e->colonne, e->ligne, (e->colonne - 1) * tuilel(),
                          (e->ligne - 1) * tuileh(), etatjeu.ennemis.cellulelargeur, etatjeu.ennemis.cellulehauteur,
                          etatjeu.ennemis.feuillelargeur, etatjeu.ennemis.feuillehauteur, e->cellule,
                          listenieme(j.packennemis, premiere), direction, 1);
  if (m != nullptr) j.missiles = listeinserer(j.missiles, m);
  // The delay restarts even when the missile could not be created.
  e->tir = etatjeu.delaitir;
}

// Corner test of an inner rectangle against a record's solid rectangle.
// `bords` includes the record's right and bottom edges.
bool coinsdans(int gauche, int haut, int droite, int bas, const ennemi *e, bool bords) {
  // The record's rectangle is its width by one tile high from (x, y). Without bords, the right and
  // bottom lines are outside it: a record at x = 0 with width 64 covers 0..62, and 0..63 with
  // bords.
  const int ex2 = e->x + e->largeur - 1, ey2 = e->y + tuileh() - 1;
  auto dans = [&](int x, int y) {
    if (x < e->x || y < e->y) return false;
    return bords ? x <= ex2 && y <= ey2 : x < ex2 && y < ey2;
  };
  return dans(gauche, haut) || dans(droite, haut) || dans(droite, bas) || dans(gauche, bas);
}

} // namespace

// These move the record one cell without testing for walls; the move happens only when the
// neighbour exists.
void ennemigauche(ennemi *e, int precedente, int pas) { entrer(e, precedente, DIR_GAUCHE, pas); }
void ennemidroite(ennemi *e, int precedente, int pas) { entrer(e, precedente, DIR_DROITE, pas); }
void ennemihaut(ennemi *e, int precedente, int pas) { entrer(e, precedente, DIR_HAUT, pas); }
void ennemibas(ennemi *e, int precedente, int pas) { entrer(e, precedente, DIR_BAS, pas); }

void ennemierrer(ennemi *e, int pas) { errer(e, e->direction, pas); }

void ennemitourner(ennemi *e, int pas) {
  const int precedente = e->direction;
  // A new direction is drawn only on a whole cell, so the record never turns between edges.
  // precedente keeps the old direction, so the frames change only when the direction differs.
  if (aligne(e)) e->direction = hasard(1, 4) - 1;
  errer(e, precedente, pas);
}

void ennemipoursuivre(ennemi *e, int pas) {
  const int precedente = e->direction;
  if (aligne(e)) {
    // One sign for every chaser: successive decisions alternate between
    // "horizontal first" and "vertical first".
    etatjeu.signepoursuite = -etatjeu.signepoursuite;
    // Horizontal first: go toward the player's column, and toward its row only when already in
    // that column. Example: an enemy at column 5, row 2 chasing a player at column 3, row 7 goes
    // left here and down in the other branch.
    if (etatjeu.signepoursuite < 0) {
      if (e->colonne > etatjeu.colonne)
        e->direction = DIR_GAUCHE;
      else if (e->colonne < etatjeu.colonne)
        e->direction = DIR_DROITE;
      else
        e->direction = e->ligne > etatjeu.ligne ? DIR_HAUT : DIR_BAS;
    } else {
      // Vertical first: on the player's own cell this branch picks right, while the other branch
      // picks down.
      if (e->ligne > etatjeu.ligne)
        e->direction = DIR_HAUT;
      else if (e->ligne < etatjeu.ligne)
        e->direction = DIR_BAS;
      else
        e->direction = e->colonne <= etatjeu.colonne ? DIR_DROITE : DIR_GAUCHE;
    }
  }
  errer(e, precedente, pas);
}

void ennemicopier(ennemi *e, int pas) {
  const int precedente = e->direction;
  // On a whole cell the record takes the player's last direction; between edges it keeps its own.
  if (aligne(e) && directionvalide(etatjeu.direction)) e->direction = etatjeu.direction;
  errer(e, precedente, pas);
}

void ennemipatrouiller(ennemi *e, int pas, bool horizontal) {
  const int d = e->direction;
  // The record moves only while its direction lies on its own axis; facing the other axis, it
  // stands. At an edge facing a wall, it turns back if the cell behind is open, and otherwise
  // stays.
  if (directionvalide(d) && horizontale(d) == horizontal) {
    if (!aubord(e, d))
      glisser(e, d, pas);
    else if (sol(voisine(e->cellule, d)))
      entrer(e, d, d, pas);
    else if (sol(voisine(e->cellule, opposee(d))))
      entrer(e, d, opposee(d), pas);
  }
  if (e->type >= 20) --e->tir;
}

// Returns true when the missile ends: at a wall, at the grid's edge, or when it has no direction.
bool missileavancer(ennemi *e, int pas) {
  const int d = e->direction;
  if (directionvalide(d)) {
    if (!aubord(e, d)) {
      glisser(e, d, pas);
      return false;
    }
    decor *devant = voisine(e->cellule, d);
    if (devant != nullptr && sol(devant)) {
      entrer(e, d, d, pas);
      return false;
    }
  }
  // A record without a direction (a missile shot before the player ever
  // moved) has nowhere to fly: it ends at once.
  cellulerendre(e);
  return true;
}

void ennemisanimer(ennemi *liste) {
  for (ennemi *e = liste; e != nullptr; e = e->suivant) {
    // The frame number and the pack cursor advance together. The set wraps to its first frame
    // after imagefin, or when the pack list runs out: frames 10..12 go from 12 back to 10.
    ++e->imagecourante;
    e->curseurimage = e->curseurimage != nullptr ? e->curseurimage->suivant : nullptr;
    if (e->imagecourante > e->imagefin || e->curseurimage == nullptr) {
      e->imagecourante = e->imagedebut;
      e->curseurimage = e->curseurdebut;
    }
  }
}

ennemi *ennemiretirer(ennemi *premier, ennemi *e, ennemi **suite) {
  // The record's cell is given back before it is unlinked, so the grid no longer shows it.
  cellulerendre(e);
  return listeretirer(premier, e, suite);
}

void ennemisbouger(jeuniveau &j) {
  // The counter runs 5, 4, …, 0 and then back to 5, so the frames advance on every sixth call.
  if (--etatjeu.compteurennemis < 0) etatjeu.compteurennemis = 5;
  if (etatjeu.compteurennemis == 0) ennemisanimer(j.ennemis);
  const int pas = etatjeu.pasennemis;
  for (ennemi *e = j.ennemis; e != nullptr; e = e->suivant) {
    // Each behaviour has one type that does not fire and types of 20 and above that fire through
    // the delay counted down in errer or ennemipatrouiller.
    switch (e->type) {
    case 1:
    case 10:
    case 20:
      ennemierrer(e, pas);
      break;
    case 2:
    case 11:
    case 21:
      ennemitourner(e, pas);
      break;
    case 3:
    case 12:
    case 22:
      ennemipoursuivre(e, pas);
      break;
    case 4:
    case 13:
    case 23:
      ennemicopier(e, pas);
      break;
    case 14:
    case 24:
    case 26:
      ennemipatrouiller(e, pas, true);
      break;
    case 15:
    case 25:
    case 27:
      ennemipatrouiller(e, pas, false);
      break;
    default:
      break; // the others stand still
    }
    if (e->type >= 28) continue; // no pictures of their own to take
    imagecopier(e);
    // The firing types; the player's missile (30) never stands among the
    // enemies of a level, and would not fire if it did.
    if (e->type >= 20 && e->type <= 27 && e->tir == 0) tirer(j, e);
  }
}

void missilesbouger(jeuniveau &j) {
  if (--etatjeu.compteurmissiles < 0) etatjeu.compteurmissiles = 5;
  if (etatjeu.compteurmissiles == 0) ennemisanimer(j.missiles);
  const int pas = etatjeu.pasennemis;
  ennemi *m = j.missiles;
  while (m != nullptr) {
    // The next record is read before this one may be removed, so the walk goes on after a removal.
    ennemi *suite = m->suivant;
    bool retirer = false;
    switch (m->type) {
    case 6:
    case 8:
      retirer = missileavancer(m, pas);
      break;
    case 7: // the drill: right only, breaking walls on its way
      if (!aubord(m, DIR_DROITE)) {
        glisser(m, DIR_DROITE, pas);
      } else if (etatjeu.mursapercer <= 0 || m->colonne >= etatjeu.colonnes) {
        retirer = true;
      } else {
        // At each edge it first clears an enemy image saved under it. Otherwise, if its own cell
        // is a wall, it uses up one pierceable wall and sets the tile just above the wall
        // threshold, making the cell open ground.
        if (m->imagesauvee > 0) {
          m->imagesauvee = 0;
          if (m->cellule != nullptr) m->cellule->imageennemi = 0;
        } else if (m->cellule != nullptr && decormur(m->cellule, etatjeu.seuilmur)) {
          --etatjeu.mursapercer;
          m->cellule->tuile = etatjeu.seuilmur + 1;
        }
        // It enters the cell to the right whatever that cell holds; the cell is dealt with at the
        // next edge.
        ennemidroite(m, m->direction, pas);
      }
      break;
    case 30: {
      const bool fini = missileavancer(m, pas);
      ennemi *cible = nullptr;
      // Only the first enemy in list order is hit.
      for (ennemi *e = j.ennemis; e != nullptr && cible == nullptr; e = e->suivant)
        if (missiletoucheennemi(m, e)) cible = e;
      if (cible != nullptr) {
        ennemi *x = ennemicreer(j.packexplosion, 1, 9, cible->colonne, cible->ligne, cible->x, cible->y,
                                etatjeu.explosion.cellulelargeur, etatjeu.explosion.cellulehauteur,
                                etatjeu.explosion.feuillelargeur, etatjeu.explosion.feuillehauteur, cible->cellule,
                                j.packexplosion, DIR_DROITE, 1);
        if (x != nullptr) j.explosions = listeinserer(j.explosions, x);
        // Removing the enemy with ennemiretirer gives back its cell; the explosion takes its place
        // on the same pixel.
        j.ennemis = ennemiretirer(j.ennemis, cible, nullptr);
        etatjeu.score += 50;
        jeuson(j, 14);
      }
      // The shot ends on a wall or on a hit.
      retirer = fini || cible != nullptr;
      break;
    }
    default:
      break;
    }
    if (retirer)
      j.missiles = ennemiretirer(j.missiles, m, nullptr);
    else
      imagecopier(m);
    m = suite;
  }
}

void explosionsavancer(ennemi **explosions) {
  ennemi *x = *explosions;
  while (x != nullptr) {
    ++x->imagecourante;
    if (x->curseurimage != nullptr) x->curseurimage = x->curseurimage->suivant;
    // An explosion plays once: after its last frame it is removed instead of looping.
    if (x->imagecourante > x->imagefin || x->curseurimage == nullptr) {
      // Explosions never wrote themselves into a cell: nothing to give back.
      *explosions = listeretirer(*explosions, x, &x);
      continue;
    }
    imagecopier(x);
    x = x->suivant;
  }
}

bool missiletoucheennemi(const ennemi *m, const ennemi *e) {
  // The missile's picture is shrunk by 23 pixels on each side: a missile 64 wide at x = 0 tests x
  // = 23 and x = 40.
  return coinsdans(m->x + 23, m->y + 23, m->x + m->largeur - 24, m->y + m->hauteur - 24, e, false);
}

bool joueurtoucheennemi(int x, int y, const ennemi *e) {
  // The player's tile is shrunk by 20 pixels on each side: with 64-pixel tiles, x + 20 to x + 43.
  return coinsdans(x + 20, y + 20, x + tuilel() - 21, y + tuileh() - 21, e, false);
}

bool joueurtouchemissile(int x, int y, const ennemi *m) {
  // A missile tests a margin of 23 pixels and includes the record's right and bottom lines, unlike
  // an enemy contact.
  return coinsdans(x + 23, y + 23, x + tuilel() - 24, y + tuileh() - 24, m, true);
}

void contacttester(jeuniveau &j) {
  // Reset on every call, so ennemidevant only reflects the enemies of this step.
  etatjeu.ennemidevant = 0;
  const int px = etatjeu.x, py = etatjeu.y, tl = tuilel(), th = tuileh();
  ennemi *touche = nullptr;
  for (ennemi *e = j.ennemis; e != nullptr; e = e->suivant) {
    // The first touching enemy is kept. A touching enemy does not count toward ennemidevant.
    if (joueurtoucheennemi(px, py, e)) {
      if (touche == nullptr) touche = e;
      continue;
    }
    const int decalage = e->hauteur - th; // the part of its picture above its cell
    const int droite = e->x + e->largeur - 1;
    // The enemy counts as ahead when its left or right edge lies between px and px + tile width,
    // and the player's foot line lies between the top of the enemy's picture and one pixel below
    // its cell plus the picture's overhang. Example: th 64, enemy hauteur 80 and y 128 give 112 to
    // 209.
    const bool colonne = (px <= e->x && e->x <= px + tl) || (px <= droite && droite <= px + tl);
    const int pied = py + th;
    if (colonne && e->y - decalage <= pied && pied <= e->y + decalage + th + 1) etatjeu.ennemidevant = 1;
  }
  // Missiles are tested only when no enemy touched the player, and only the enemies' missiles of
  // types 6 and 8.
  if (touche == nullptr)
    for (ennemi *m = j.missiles; m != nullptr && touche == nullptr; m = m->suivant)
      if ((m->type == 6 || m->type == 8) && joueurtouchemissile(px, py, m)) touche = m;
  if (touche == nullptr) return;

  // A record whose current frame is above 16 costs a life and starts the invincibility time; the
  // other records are thieves.
  if (touche->imagecourante > 16) {
    --etatjeu.vies;
    jeuson(j, 24);
    etatjeu.invincibilite = etatjeu.invincibiliteduree;
    return;
  }
  // A thief.
  if (etatjeu.delaivol != 0) return;
  // A draw greater than resistancevol steals, provided there is a word left; a refused theft still
  // starts a shorter delay of 3.
  if (hasard(1, 5) > etatjeu.resistancevol) {
    jeuson(j, 10);
    if (j.mot != nullptr && j.mot[0] != '\0') {
      etatjeu.delaivol = 5;
      // motretirer receives the word's length when sensmot is 1, and 1 otherwise.
      motretirer(j.mot, etatjeu.sensmot == 1 ? static_cast<int>(std::strlen(j.mot)) : 1);
    }
  } else {
    etatjeu.delaivol = 3;
  }
}
