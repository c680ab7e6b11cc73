/*
 * Walks the visible cells row by row and, for each cell holding an object that has a record in the
 * object pack, builds a bonus from that record. Each bonus is appended to a list kept in visit
 * order. One pack cursor moves along the pack for the whole walk.
 */
#include "objetsvisibles.h"

pixelmap *curseuramener(curseurpack &c, int n) {
  if (c.p == nullptr || n < 1) return nullptr;
  pixelmap *p = listepas(c.p, n - c.numero);
  if (p == nullptr) return nullptr;
  c.p = p;
  c.numero = n;
  return p;
}

bonus *objetsvisibles(decor *premiere, pixelmap *packobjets, int tuilel, int tuileh, int objetl, int objeth,
                      int vuehauteur, int decalagex, int decalagey) {
  bonus *liste = nullptr, *dernier = nullptr;
  // Starts on the pack's head as record 1; a null pack makes every lookup fail, so the list comes
  // back empty.
  curseurpack curseur{packobjets, 1};
  cellulesvisibles(premiere, tuilel, tuileh, vuehauteur, decalagex, decalagey, [&](decor *d, int, int) {
    if (d->objet == 0) return;
    const pixelmap *p = curseuramener(curseur, d->objet);
    if (p == nullptr) return; // no picture: the object is not on the field
    bonus *b = bonuscreer(p->texture, p->x, p->y, p->partage, d->objet, (d->colonne - 1) * objetl,
                          (d->ligne - 1) * objeth, objetl, objeth, d);
    if (b == nullptr) return;
    if (dernier == nullptr)
      liste = b;
    else
      listeajouter(dernier, b); // after the last one, without walking the list
    dernier = b;
  });
  return liste;
}
