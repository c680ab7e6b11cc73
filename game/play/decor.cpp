/*
 * Builds, grows and frees the level grid of cells linked to their four neighbours, and reads decor
 * files into it. decorlire parses a whole file into a flat decorfichier before anything is
 * allocated. decorcharger then grows an empty grid to the file's size with decoragrandir and walks
 * it row by row, copying tiles and objects and creating one enemy record per enemy cell, in file
 * order, from the enemy pack. Growth starts at the grid's right or bottom edge and extends every
 * row or column, so new cells are linked both ways at once. decorliberer frees the grid row by
 * row, following the bas links of the first column.
 */
#include "decor.h"

#include "ennemis_creer.h"
#include "erreur.h"
#include "packformat.h"

#include <cstdio>
#include <cstring>
#include <memory>

decor *decorcreer(int32_t tuile, int32_t objet, int32_t imageennemi, int32_t typeennemi, int32_t colonne,
                  int32_t ligne) {
  decor *d = enregistrementallouer<decor>("[decorcreer]");
  // A failed allocation is passed up as none; decoragrandir turns it into false.
  if (d == nullptr) return nullptr;
  d->tuile = tuile;
  d->objet = objet;
  d->imageennemi = imageennemi;
  d->typeennemi = typeennemi;
  d->colonne = colonne;
  d->ligne = ligne;
  return d;
}

// Zero or negative coordinates give none. Example: (3, 2) takes two droite steps, then one bas
// step; a walk that runs off an edge stops at none and returns it.
decor *decorcellule(decor *grille, int c, int r) {
  if (c < 1 || r < 1) return nullptr;
  decor *d = grille;
  for (int i = 1; i < c && d != nullptr; ++i) d = d->droite;
  for (int i = 1; i < r && d != nullptr; ++i) d = d->bas;
  return d;
}

bool decorecrire(decor *grille, int c, int r, int32_t tuile, int32_t objet, int32_t imageennemi,
                 int32_t typeennemi, int selecteur) {
  decor *d = decorcellule(grille, c, r);
  if (d == nullptr) return false;
  // DECOR_TOUT also rewrites the cell's stored column and row with (c, r). The other selectors
  // leave the coordinates alone and ignore the values they do not name. An unknown selector
  // changes nothing and returns false, although the cell exists.
  switch (selecteur) {
  case DECOR_TUILE:
    d->tuile = tuile;
    break;
  case DECOR_OBJET:
    d->objet = objet;
    break;
  case DECOR_ENNEMI:
    d->imageennemi = imageennemi;
    d->typeennemi = typeennemi;
    break;
  case DECOR_TOUT:
    d->tuile = tuile;
    d->objet = objet;
    d->imageennemi = imageennemi;
    d->typeennemi = typeennemi;
    d->colonne = c;
    d->ligne = r;
    break;
  default:
    return false;
  }
  return true;
}

// Counts along the top row's droite links, so the result is the top row's width; none gives 0.
int decorcolonnes(const decor *grille) {
  int n = 0;
  for (const decor *d = grille; d != nullptr; d = d->droite) ++n;
  return n;
}

int decorlignes(const decor *grille) {
  int n = 0;
  for (const decor *d = grille; d != nullptr; d = d->bas) ++n;
  return n;
}

namespace {

// Adds k columns to the right of every row. The new cells of the row above
// are kept in `dessus` so that each new cell is linked up and down at once.
bool colonnesajouter(decor *grille, int colonnes, int k) {
  // Starts from the top row's last cell; following bas from there visits the right edge of every
  // row, top to bottom.
  decor *bord = grille;
  while (bord->droite != nullptr) bord = bord->droite;
  // Example: growing a 2x2 grid by k = 2 adds columns 3 and 4 to each row. On row 2, dessus holds
  // row 1's new columns 3 and 4, so each new cell is linked to the cell above it at once.
  std::vector<decor *> dessus(static_cast<size_t>(k), nullptr);
  for (decor *g = bord; g != nullptr; g = g->bas) {
    decor *gauche = g;
    for (int i = 0; i < k; ++i) {
      decor *n = decorcreer(0, 0, 0, 0, colonnes + 1 + i, g->ligne);
      // The cells made so far stay linked into the grid, so the caller frees the whole grid.
      if (n == nullptr) return false;
      n->gauche = gauche;
      gauche->droite = n;
      n->haut = dessus[static_cast<size_t>(i)];
      if (n->haut != nullptr) n->haut->bas = n;
      dessus[static_cast<size_t>(i)] = n;
      gauche = n;
    }
  }
  return true;
}

// Adds k rows below the grid, the same way.
bool lignesajouter(decor *grille, int lignes, int k) {
  decor *bord = grille;
  while (bord->bas != nullptr) bord = bord->bas;
  // Holds the new cells of the previous column, so each new cell is linked to its left neighbour
  // at once.
  std::vector<decor *> gauche(static_cast<size_t>(k), nullptr);
  for (decor *g = bord; g != nullptr; g = g->droite) {
    decor *dessus = g;
    for (int i = 0; i < k; ++i) {
      decor *n = decorcreer(0, 0, 0, 0, g->colonne, lignes + 1 + i);
      if (n == nullptr) return false;
      n->haut = dessus;
      dessus->bas = n;
      n->gauche = gauche[static_cast<size_t>(i)];
      if (n->gauche != nullptr) n->gauche->droite = n;
      gauche[static_cast<size_t>(i)] = n;
      dessus = n;
    }
  }
  return true;
}

} // namespace

bool decoragrandir(decor **grille, int c, int r) {
  // A zero or negative size is not an error and changes nothing. A grid that is already larger
  // keeps its size, because growth only adds.
  if (c < 1 || r < 1) return true;
  if (*grille == nullptr) {
    *grille = decorcreer(0, 0, 0, 0, 1, 1);
    if (*grille == nullptr) return false;
  }
  int colonnes = decorcolonnes(*grille);
  int lignes = decorlignes(*grille);
  // Columns are added before rows. The new rows are then laid under a bottom row that already has
  // the final width, so they cover the new columns too.
  if (colonnes < c && !colonnesajouter(*grille, colonnes, c - colonnes)) return false;
  if (lignes < r && !lignesajouter(*grille, lignes, r - lignes)) return false;
  return true;
}

decor *decorliberer(decor *grille) {
  while (grille != nullptr) {
    // The next row's first cell is read before this row is deleted, because the bas link is stored
    // in a cell that is about to be freed.
    decor *suivante = grille->bas;
    for (decor *d = grille; d != nullptr;) {
      decor *droite = d->droite;
      delete d;
      d = droite;
    }
    grille = suivante;
  }
  return nullptr;
}

namespace {

// Deleter for the unique_ptr, so that every return in decorlire closes the file.
struct fichierfermer {
  void operator()(FILE *f) const { std::fclose(f); }
};

int nombrelire(const char *champ, int largeur) { return static_cast<int>(packformat::champlire(champ, largeur)); }

void message(const char *chemin, const char *raison) {
  // Every load message carries the loader's tag and the file's path.
  std::string texte = std::string("[decorcharger] ") + chemin + " : " + raison;
  erreurafficher(texte.c_str());
}

} // namespace

int decorlire(const char *chemin, decorfichier *fichier, std::string *erreur) {
  *fichier = decorfichier{};
  // Clears the output a second time, because the header fields may already have been filled in
  // when a later check fails.
  auto echec = [&](int code, const char *raison) {
    *fichier = decorfichier{};
    if (erreur != nullptr) *erreur = raison;
    return code;
  };
  std::unique_ptr<FILE, fichierfermer> f(std::fopen(chemin, "rb"));
  if (!f) return echec(DECOR_ABSENT, "fichier introuvable");
  char magique[3];
  if (std::fread(magique, 1, 3, f.get()) != 3 || std::memcmp(magique, "DEC", 3) != 0)
    return echec(DECOR_MAGIQUE, "ce n'est pas un fichier de décor");
  char entete[20];
  if (std::fread(entete, 1, 20, f.get()) != 20) return echec(DECOR_INUTILISABLE, "en-tête incomplet");
  fichier->entetea = nombrelire(entete, 5);
  fichier->enteteb = nombrelire(entete + 5, 5);
  int colonnes = nombrelire(entete + 10, 5);
  int lignes = nombrelire(entete + 15, 5);
  // Zero rows counts as a loaded, empty decor. Headers A and B are kept, colonnes and lignes stay
  // 0, and no cell is read, whatever the column count says.
  if (lignes == 0) return DECOR_CHARGE; // an empty decor: nothing to build
  if (colonnes == 0) return echec(DECOR_INUTILISABLE, "aucune colonne");
  // A grid of 500 columns by 500 rows is exactly 250000 cells and passes; 501 by 500 is refused.
  if (static_cast<long>(colonnes) * lignes > DECOR_CELLULES_MAX) return echec(DECOR_INUTILISABLE, "décor trop grand");
  // Seven characters per cell: a 20 x 15 grid reads 2100 bytes.
  size_t octets = static_cast<size_t>(colonnes) * static_cast<size_t>(lignes) * 7;
  std::vector<char> texte(octets);
  // The cells are read in one block so that a file cut short is caught
  // before anything is built.
  if (std::fread(texte.data(), 1, octets, f.get()) != octets) return echec(DECOR_INUTILISABLE, "fichier incomplet");
  fichier->colonnes = colonnes;
  fichier->lignes = lignes;
  fichier->cases.resize(static_cast<size_t>(colonnes) * lignes);
  for (size_t i = 0; i < fichier->cases.size(); ++i) {
    const char *c = texte.data() + 7 * i;
    fichier->cases[i].tuile = nombrelire(c, 3);
    fichier->cases[i].nombre = nombrelire(c + 3, 3);
    // The character's code minus 48: '0' gives 0, '3' gives 3, and a blank or any character below
    // '0' gives a negative type, which the loader reads as no enemy.
    fichier->cases[i].type = static_cast<unsigned char>(c[6]) - 48;
  }
  return DECOR_CHARGE;
}

int decorcharger(const char *chemin, pixelmap *packennemis, int largeur, int hauteur, int feuillelargeur,
                 int feuillehauteur, int decalage, decor **grille, int *entetea, int *enteteb, ennemi **ennemis,
                 int modetexture) {
  *grille = nullptr;
  *entetea = 0;
  *enteteb = 0;
  *ennemis = nullptr;
  decorfichier fichier;
  std::string raison;
  int resultat = decorlire(chemin, &fichier, &raison);
  if (resultat != DECOR_CHARGE) {
    // A missing file returns its code without a message; every other failure prints the reason
    // decorlire gave.
    if (resultat != DECOR_ABSENT) message(chemin, raison.c_str());
    return resultat;
  }
  *entetea = fichier.entetea;
  *enteteb = fichier.enteteb;
  // An empty decor leaves the grid and the enemy list as none, but the headers are still passed
  // out.
  if (fichier.lignes == 0) return DECOR_CHARGE;

  decor *g = nullptr;
  if (!decoragrandir(&g, fichier.colonnes, fichier.lignes)) {
    // The partly built grid is freed here, so *grille stays none, as the header promises.
    decorliberer(g);
    message(chemin, "mémoire insuffisante pour la grille");
    return DECOR_INUTILISABLE;
  }

  const int nombreimages = listecompter(packennemis);
  pixelmap *curseur = packennemis;
  // curseur points at pack record derniereimage, so each enemy moves the cursor only by the
  // difference from the previous enemy's first image, instead of counting again from the pack's
  // start.
  int derniereimage = 1;
  int ignores = 0;
  ennemi *liste = nullptr, *dernier = nullptr;
  int y = 0;
  // Example: hauteur 64 and decalage 16 put the rows 48 pixels apart.
  const int pasligne = hauteur - decalage; // the tile height
  decor *debutligne = g;
  // debutligne steps down the first column while d steps right along each row. The grid was grown
  // to the file's size, so it is filled in the same row-by-row order as the cases vector.
  for (int r = 1; r <= fichier.lignes; ++r, debutligne = debutligne->bas, y += pasligne) {
    decor *d = debutligne;
    int x = 0;
    for (int c = 1; c <= fichier.colonnes; ++c, d = d->droite, x += largeur) {
      // Example: with 20 columns, cell (3, 2) is cases[22].
      const decorcase &k = fichier.cases[static_cast<size_t>(r - 1) * fichier.colonnes + (c - 1)];
      d->tuile = k.tuile;
      d->colonne = c;
      d->ligne = r;
      if (k.type <= 0) {
        d->objet = k.nombre;
        continue;
      }
      int etendue = ennemietendue(k.type);
      // Example with 40 images in the pack and an extent of 4: first image 37 fits (37 + 4 - 1 =
      // 40), first image 38 does not.
      if (etendue == 0 || (k.nombre >= 1 && k.nombre + etendue - 1 > nombreimages)) {
        // A type with no images (28, 29, above 30), or images the pack does
        // not have: the enemy is left out and its cell stays empty.
        ++ignores;
        continue;
      }
      // The cell records the enemy's image and type before any record is made, even for a type
      // whose image is 0.
      d->imageennemi = k.nombre;
      d->typeennemi = k.type;
      if (k.nombre < 1) continue; // a type without an image: nothing moves there
      curseur = listepas(curseur, k.nombre - derniereimage);
      derniereimage = k.nombre;
      // The enemy starts at its cell's top-left corner: x grows by largeur per column and y by
      // pasligne per row.
      ennemi *e = ennemicreer(packennemis, k.nombre, k.type, c, r, x, y, largeur, hauteur, feuillelargeur,
                              feuillehauteur, d, curseur, 0, modetexture);
      // An enemy that could not be created is dropped without a message; its cell keeps the image
      // and type written above.
      if (e == nullptr) continue;
      if (liste == nullptr) liste = e;
      else listeajouter(dernier, e); // appended after the last one without walking the list
      dernier = e;
    }
  }
  // One message sums up every enemy that was left out of this file.
  if (ignores > 0) {
    char texte[96];
    std::snprintf(texte, sizeof texte, "%d ennemi(s) ignoré(s) : type inconnu ou image hors du pack", ignores);
    message(chemin, texte);
  }
  *grille = g;
  *ennemis = liste;
  return DECOR_CHARGE;
}
