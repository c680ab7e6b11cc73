#include "niveaux.h"

#include "etatjeu.h"

#include <cstdlib>
#include <cstring>

// Each record: code, decor, tile pack, enemy pack, object pack, the 26 digits
// of the numeric fields, then the target word. The codes are our own.
const char *const niveaux[NIVEAUX] = {
    "ABEILLEvblx_tu01.decvblx_tuto_blc.lpmvblx_sp00_enm.lpmvblx_obj.lpm"
    "02530000300510002050000001HI",
    "CITRONSvblx_tu02.decvblx_tuto_blc.lpmvblx_sp00_enm.lpmvblx_obj.lpm"
    "02530000300510002020000001SOS",
    "DAUPHINvblx_tu03.decvblx_tuto_blc.lpmvblx_sp00_enm.lpmvblx_obj.lpm"
    "02530000300510002030000001DVD",
    "FLOCONSvblx_tu04.decvblx_tuto_blc.lpmvblx_sp00_enm.lpmvblx_obj.lpm"
    "02530000300510003020000001CD",
    "GIRAFESvblx_sp01.decvblx_sp00_blc.lpmvblx_sp00_enm.lpmvblx_obj.lpm"
    "11630000300510005070000001GO",
    "LAVANDEvblx_sp03.decvblx_sp00_blc.lpmvblx_sp00_enm.lpmvblx_obj.lpm"
    "11630000300510003060000001GOLD",
    "ORAGEUXvblx_sp12.decvblx_sp02_blc.lpmvblx_sp02_enm.lpmvblx_obj.lpm"
    "08425000400509002020000002BREAK",
    "TORNADEvblx_sp14.decvblx_sp03_blc.lpmvblx_sp03_enm.lpmvblx_obj.lpm"
    "02324000400509002020000002CORNER",
};

// The world screen's copy: a 25-digit part (2-digit threshold, trap field 99)
// that nothing parses; only the codes matter.
const char *const niveauxmonde[NIVEAUX] = {
    "ABEILLEvblx_tu01.decvblx_tuto_blc.lpmvblx_sp00_enm.lpmvblx_obj.lpm2530000300510002059900001HI",
    "CITRONSvblx_tu02.decvblx_tuto_blc.lpmvblx_sp00_enm.lpmvblx_obj.lpm2530000300510002029900001SOS",
    "DAUPHINvblx_tu03.decvblx_tuto_blc.lpmvblx_sp00_enm.lpmvblx_obj.lpm2530000300510002039900001DVD",
    "FLOCONSvblx_tu04.decvblx_tuto_blc.lpmvblx_sp00_enm.lpmvblx_obj.lpm2530000300510003029900001CD",
    "GIRAFESvblx_sp01.decvblx_sp00_blc.lpmvblx_sp00_enm.lpmvblx_obj.lpm1630000300510005079900001GO",
    "LAVANDEvblx_sp03.decvblx_sp00_blc.lpmvblx_sp00_enm.lpmvblx_obj.lpm1630000300510003069900001GOLD",
    "ORAGEUXvblx_sp12.decvblx_sp02_blc.lpmvblx_sp02_enm.lpmvblx_obj.lpm8425000400509002029900002BREAK",
    "TORNADEvblx_sp14.decvblx_sp03_blc.lpmvblx_sp03_enm.lpmvblx_obj.lpm2324000400509002029900002CORNER",
};

int niveauchercher(const char *code) {
  if (code == nullptr || std::strlen(code) != CODELONGUEUR) return 1;
  for (int i = 0; i < NIVEAUX; ++i)
    if (std::strncmp(code, niveaux[i], CODELONGUEUR) == 0) return i + 1;
  return 1;
}

namespace {

// Copies the field at 1-based `position` of `largeur` characters into `dest`
// (room for `taille` bytes with the terminator); a record that ends earlier
// gives a shorter (possibly empty) field.
void champcopier(const char *record, size_t longueur, int position, int largeur, char *dest, size_t taille) {
  size_t debut = static_cast<size_t>(position - 1);
  size_t n = 0;
  if (debut < longueur) {
    n = longueur - debut;
    if (n > static_cast<size_t>(largeur)) n = static_cast<size_t>(largeur);
  }
  if (n > taille - 1) n = taille - 1;
  if (n > 0) std::memcpy(dest, record + debut, n);
  dest[n] = '\0';
}

int champnombre(const char *record, size_t longueur, int position, int largeur) {
  char texte[8];
  champcopier(record, longueur, position, largeur, texte, sizeof texte);
  return static_cast<int>(std::strtol(texte, nullptr, 10));
}

// Names are written in their full field width; a shorter name would be
// padded with blanks, which are not part of the file name.
void droiteelaguer(char *s) {
  size_t n = std::strlen(s);
  while (n > 0 && static_cast<unsigned char>(s[n - 1]) < 33) s[--n] = '\0';
}

} // namespace

void niveauanalyser(const char *record, niveauinfo *info) {
  *info = niveauinfo{};
  if (record == nullptr) return;
  size_t n = std::strlen(record);
  champcopier(record, n, 1, 7, info->code, sizeof info->code);
  champcopier(record, n, 8, 13, info->decor, sizeof info->decor);
  champcopier(record, n, 21, 17, info->blocs, sizeof info->blocs);
  champcopier(record, n, 38, 17, info->ennemis, sizeof info->ennemis);
  champcopier(record, n, 55, 12, info->objets, sizeof info->objets);
  droiteelaguer(info->decor);
  droiteelaguer(info->blocs);
  droiteelaguer(info->ennemis);
  droiteelaguer(info->objets);
  info->seuilmur = champnombre(record, n, 67, 3);
  info->temps = champnombre(record, n, 70, 3);
  info->reserve = champnombre(record, n, 73, 4);
  info->invincibilite = champnombre(record, n, 77, 2);
  info->delaitir = champnombre(record, n, 79, 3) * 5;
  info->colonne = champnombre(record, n, 82, 2);
  info->ligne = champnombre(record, n, 84, 2);
  info->piege = champnombre(record, n, 86, 2);
  info->reserve2 = champnombre(record, n, 88, 2);
  info->reserve3 = champnombre(record, n, 90, 1);
  info->musique = champnombre(record, n, 91, 2);
  // The word runs from position 93 to the end of the record (at most 10
  // characters there, 9 kept); trailing blanks and controls are dropped.
  champcopier(record, n, 93, 10, info->mot, sizeof info->mot);
  droiteelaguer(info->mot);
}

void niveaupreparer(const char *record, niveauinfo *info, char *mot) {
  niveauanalyser(record, info);
  etatjeu.seuilmur = info->seuilmur;
  etatjeu.temps = info->temps;
  etatjeu.invincibiliteduree = info->invincibilite;
  etatjeu.delaitir = info->delaitir;
  etatjeu.piege = info->piege;
  etatjeu.colonne = info->colonne;
  etatjeu.ligne = info->ligne;
  if (mot != nullptr) std::memcpy(mot, info->mot, MOTTAILLE);
}
