#include "records.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>


sprite *spritecreer(uint32_t texture, SDL_Surface *surface, int32_t sourcex, int32_t sourcey, uint32_t partage,
                    int32_t cle, int32_t reserve0, float x, float y, int32_t largeur, int32_t hauteur,
                    int32_t reserve3, int32_t proprietaire) {
  sprite *s = enregistrementallouer<sprite>("[spritecreer]");
  if (s == nullptr) return nullptr;
  s->texture = texture;
  s->surface = surface;
  s->sourcex = sourcex;
  s->sourcey = sourcey;
  s->partage = partage;
  s->cle = cle;
  s->reserve0 = reserve0;
  s->x = x;
  s->y = y;
  s->largeur = largeur;
  s->hauteur = hauteur;
  s->reserve3 = reserve3;
  s->proprietaire = proprietaire;
  return s;
}

bonus *bonuscreer(uint32_t texture, int32_t sourcex, int32_t sourcey, uint32_t partage, int32_t objet, int32_t x,
                  int32_t y, int32_t largeur, int32_t hauteur, decor *cellule) {
  bonus *b = enregistrementallouer<bonus>("[bonuscreer]");
  if (b == nullptr) return nullptr;
  b->texture = texture;
  b->sourcex = sourcex;
  b->sourcey = sourcey;
  b->partage = partage;
  b->objet = objet;
  b->x = x;
  b->y = y;
  b->largeur = largeur;
  b->hauteur = hauteur;
  b->cellule = cellule;
  return b;
}

void spritetaillelire(const sprite *s, int *largeur, int *hauteur) {
  *largeur = s != nullptr ? s->largeur : 0;
  *hauteur = s != nullptr ? s->hauteur : 0;
}

void spritepositionlire(const sprite *s, float *x, float *y) {
  *x = s != nullptr ? s->x : 0.0f;
  *y = s != nullptr ? s->y : 0.0f;
}

bool spritetoucherhauteur(const sprite *s, int y) {
  // The vertical range includes the row just below the sprite.
  return s != nullptr && s->y <= y && y <= s->y + s->hauteur;
}

bool spritetoucherpoint(const sprite *s, int x, int y) {
  return spritetoucherhauteur(s, y) && s->x <= x && x <= s->x + s->largeur - 1;
}

sprite *spritetoucher(sprite *premier, int x, int y) {
  for (sprite *s = premier; s != nullptr; s = s->suivant)
    if (spritetoucherpoint(s, x, y)) return s;
  return nullptr;
}

void ennemitaillelire(const ennemi *e, int *largeur, int *hauteur) {
  *largeur = e != nullptr ? e->largeur : 0;
  *hauteur = e != nullptr ? e->hauteur : 0;
}

ennemi *ennemisechanger(ennemi *premier, ennemi *a, ennemi *b) {
  if (a == nullptr || b == nullptr || a == b) return premier;
  if (b->suivant == a) std::swap(a, b); // make a the earlier one when adjacent
  ennemi *ap = a->precedent, *as = a->suivant;
  ennemi *bp = b->precedent, *bs = b->suivant;
  if (as == b) { // adjacent: ap a b bs -> ap b a bs
    b->precedent = ap;
    b->suivant = a;
    a->precedent = b;
    a->suivant = bs;
    if (ap != nullptr) ap->suivant = b;
    if (bs != nullptr) bs->precedent = a;
  } else {
    a->precedent = bp;
    a->suivant = bs;
    b->precedent = ap;
    b->suivant = as;
    if (ap != nullptr) ap->suivant = b;
    if (as != nullptr) as->precedent = b;
    if (bp != nullptr) bp->suivant = a;
    if (bs != nullptr) bs->precedent = a;
  }
  if (premier == a) return b;
  if (premier == b) return a;
  return premier;
}

ennemi *ennemistrier(ennemi *premier) {
  // The list is nearly always in order already (enemies move a few pixels
  // between two frames): one pass finds it out, and the list is left as it
  // is, which is what the sort below gives for an ordered list.
  bool ordonnee = true;
  for (const ennemi *e = premier; e != nullptr && e->suivant != nullptr; e = e->suivant)
    if (e->suivant->y < e->y) {
      ordonnee = false;
      break;
    }
  if (ordonnee) return premier;

  // A selection sort: for each place in turn, the first record of least
  // height after it (heights from 99999 up never count) takes its place when
  // lower, the two records swapping places. Swaps reorder records of equal
  // height, and the play screen has always shown that order, so it is kept
  // exactly; the least height after each place comes from a tree of minima
  // rather than a scan, so a long list costs n log n instead of n squared.
  std::vector<ennemi *> v;
  for (ennemi *e = premier; e != nullptr; e = e->suivant) v.push_back(e);
  const size_t n = v.size();
  using cle = std::pair<int32_t, size_t>; // height, place: the lowest place wins among equal heights
  const cle aucune{std::numeric_limits<int32_t>::max(), n};
  size_t taille = 1;
  while (taille < n) taille *= 2;
  std::vector<cle> arbre(2 * taille, aucune);
  auto feuille = [&](size_t i) { return v[i]->y < 99999 ? cle{v[i]->y, i} : aucune; };
  for (size_t i = 0; i < n; ++i) arbre[taille + i] = feuille(i);
  for (size_t k = taille - 1; k >= 1; --k) arbre[k] = std::min(arbre[2 * k], arbre[2 * k + 1]);
  auto poser = [&](size_t i) {
    size_t k = taille + i;
    arbre[k] = feuille(i);
    for (k /= 2; k >= 1; k /= 2) arbre[k] = std::min(arbre[2 * k], arbre[2 * k + 1]);
  };
  auto minimum = [&](size_t debut, size_t fin) { // over the places [debut, fin)
    cle m = aucune;
    for (debut += taille, fin += taille; debut < fin; debut /= 2, fin /= 2) {
      if (debut & 1) m = std::min(m, arbre[debut++]);
      if (fin & 1) m = std::min(m, arbre[--fin]);
    }
    return m;
  };
  for (size_t i = 0; i + 1 < n; ++i) {
    const cle m = minimum(i + 1, n);
    if (m.second < n && m.first < v[i]->y) {
      std::swap(v[i], v[m.second]);
      poser(i);
      poser(m.second);
    }
  }
  ennemi *avant = premier->precedent;
  for (size_t i = 0; i < n; ++i) {
    v[i]->precedent = i > 0 ? v[i - 1] : avant;
    v[i]->suivant = i + 1 < n ? v[i + 1] : nullptr;
  }
  if (avant != nullptr) avant->suivant = v[0];
  return v[0];
}

char *chaineinverser(char *s) {
  if (s == nullptr) return s;
  size_t n = std::strlen(s);
  for (size_t i = 0; n > 1 && i < n / 2; ++i) std::swap(s[i], s[n - 1 - i]);
  return s;
}

char *chaineelaguer(char *s) {
  if (s == nullptr) return s;
  size_t n = std::strlen(s);
  while (n > 0 && static_cast<unsigned char>(s[n - 1]) < 33) s[--n] = '\0';
  size_t debut = 0;
  while (debut < n && static_cast<unsigned char>(s[debut]) < 33) ++debut;
  if (debut > 0) std::memmove(s, s + debut, n - debut + 1);
  return s;
}
