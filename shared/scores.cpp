/*
 * Loads, writes and updates the two high-score tables and turns one game's level history into new
 * entries. Both tables share one layout: each row is an 11-column line, the name in columns 0-7
 * and the value in columns 8-10, read through the scrambled reader and written with
 * brouilleenregistrer under the table's own key. At the end of a game, scoresenregistrer decides
 * whether anything is worth recording and then edits the loaded rows in place. Each row's name is
 * a calloc'd buffer that nomremplacer swaps and donneesliberer frees.
 */
#include "scores.h"

#include "brouillage.h"
#include "colonnes.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Resetting the pointer makes a second call harmless, since free of a null pointer does nothing.
void donneesliberer(score *s) {
  std::free(s->nom);
  s->nom = nullptr;
}

void donneesliberer(scoretemps *s) {
  std::free(s->nom);
  s->nom = nullptr;
}

namespace {

// Each default line is 11 characters: the eight-character name "PLAYER 1", then the value columns,
// "000" for a level or "999" for a time.
const char lignedefautniveaux[] = "PLAYER 1000";
const char lignedefauttemps[] = "PLAYER 1999";

// A row's name in its own 9-byte buffer (up to 8 characters).
char *nomcopier(const char *nom) {
  // calloc zero-fills all nine bytes, so copying at most eight always leaves a terminator; a null
  // name gives an empty string.
  char *c = static_cast<char *>(std::calloc(9, 1));
  if (c != nullptr && nom != nullptr) std::strncpy(c, nom, 8);
  return c;
}

// The copy is made before the old buffer is freed, so on allocation failure the row keeps its old
// name rather than losing it.
void nomremplacer(char **place, const char *nom) {
  char *c = nomcopier(nom);
  if (c == nullptr) return;
  std::free(*place);
  *place = c;
}

// When the name cannot be allocated, the half-built record is released, so a caller gets either a
// whole row or none.
template <class T> T *rangeecreer(const char *etiquette, const char *nom, int valeur, int nouveau) {
  T *r = enregistrementallouer<T>(etiquette);
  if (r == nullptr) return nullptr;
  r->nom = nomcopier(nom);
  if (r->nom == nullptr) {
    std::printf("%s allocation de mémoire impossible.\n", etiquette);
    enregistrementliberer(r);
    return nullptr;
  }
  r->valeur = valeur;
  r->nouveau = nouveau;
  return r;
}

// Reads at most `rangees` rows, the table's size; a table that is not exactly
// that many whole lines is kept aside before a save replaces it.
template <class T>
T *tablecharger(const char *chemin, const char *cle, const char *etiquette, const char *constructeur, int rangees) {
  lecteurbrouille l;
  if (!lecteurouvrir(&l, chemin, cle)) {
    std::printf("%s impossible de charger le fichier.\n", etiquette);
    return nullptr;
  }
  listeenfile<T> lignes;
  bool entier = true;
  int lues = 0;
  char tampon[255];
  size_t lu;
  while ((lu = lecteurligne(&l, tampon, sizeof tampon)) > 0) {
    size_t lg = std::strlen(tampon);
    // A strlen shorter than the count read means a NUL byte inside the line; a missing line feed
    // means the line was cut by the buffer or the file ends without one.
    if (lg != lu || tampon[lu - 1] != '\n') entier = false;
    // An extra line makes lues rangees + 1, so the file is also judged damaged by the count check
    // after the loop.
    if (++lues > rangees) {
      entier = false;
      break;
    }
    // The name is the first 8 characters as they stand.
    std::string nom(tampon, lg < 8 ? lg : 8);
    int valeur = lg > 8 ? colonnenombre(tampon, lg, 8, 3) : 0;
    lignes.ajouter(rangeecreer<T>(constructeur, nom.c_str(), valeur, 0));
  }
  lecteurfermer(&l);
  if (lues != rangees) entier = false;
  if (!entier) fichierendommage(chemin);
  return lignes.premier;
}

template <class T> std::string tabletexte(const T *lignes) {
  std::string texte;
  for (const T *r = lignes; r != nullptr; r = r->suivant) {
    std::string ligne(11, ' ');
    colonnetexte(ligne, 0, 8, r->nom);
    // Three columns hold 0-999; a time beyond them is kept as 999, "no time".
    colonneecrire(ligne, 8, 3, r->valeur < 0 ? 0 : r->valeur > 999 ? 999 : r->valeur);
    texte += ligne;
    texte += '\n';
  }
  return texte;
}

// n copies of the line, each ended by a line feed: the text of a brand-new table.
std::string defauts(const char *ligne, int n) {
  std::string texte;
  for (int k = 0; k < n; ++k) {
    texte += ligne;
    texte += '\n';
  }
  return texte;
}

// Only tests that the file opens for reading; a damaged but present table is not rewritten here.
bool lisible(const char *chemin) {
  std::FILE *f = std::fopen(chemin, "rb");
  if (f == nullptr) return false;
  std::fclose(f);
  return true;
}

} // namespace

score *scorecreer(const char *nom, int valeur, int nouveau) {
  return rangeecreer<score>("<scorecreer>", nom, valeur, nouveau);
}

scoretemps *scoretempscreer(const char *nom, int valeur, int nouveau) {
  return rangeecreer<scoretemps>("<scoretempscreer>", nom, valeur, nouveau);
}

scorehisto *scorehistocreer(int niveau, int temps) {
  scorehisto *h = enregistrementallouer<scorehisto>("<scorehistocreer>");
  if (h == nullptr) return nullptr;
  h->niveau = niveau;
  h->temps = temps;
  return h;
}

void scorescreer(const char *cheminniveaux, const char *chemintemps) {
  if (!lisible(cheminniveaux) && !brouilleenregistrer(cheminniveaux, defauts(lignedefautniveaux, SCORES_NIVEAUX), clescores))
    std::printf("[scorescreer] can't open scores file.\n");
  if (!lisible(chemintemps) && !brouilleenregistrer(chemintemps, defauts(lignedefauttemps, SCORES_TEMPS), clescorestemps))
    std::printf("[scorescreer] can't open time scores file.\n");
}

score *scorescharge(const char *chemin) {
  return tablecharger<score>(chemin, clescores, "<scorescharge>", "<scorecreer>", SCORES_NIVEAUX);
}

scoretemps *scorestempscharge(const char *chemin) {
  return tablecharger<scoretemps>(chemin, clescorestemps, "<scorestempscharge>", "<scoretempscreer>", SCORES_TEMPS);
}

std::string scorestexte(const score *lignes) { return tabletexte(lignes); }
std::string scorestempstexte(const scoretemps *lignes) { return tabletexte(lignes); }

int scoressauve(const char *chemin, const score *lignes) {
  if (!brouilleenregistrer(chemin, tabletexte(lignes), clescores)) {
    std::printf("<scoressauve> impossible de charger le fichier.\n");
    return 0;
  }
  return 1;
}

int scorestempssauve(const char *chemin, const scoretemps *lignes) {
  if (!brouilleenregistrer(chemin, tabletexte(lignes), clescorestemps)) {
    std::printf("<scorestempssauve> impossible de charger le fichier.\n");
    return 0;
  }
  return 1;
}

int scoresmettreajour(score **lignes, const char *nom, int niveau) {
  // The table proper is ten rows. A damaged shorter table is completed with
  // the rows a new table starts with, so the player still gets a place.
  while (listecompter(*lignes) < 10) {
    score *r = scorecreer("PLAYER", 0, 0);
    if (r == nullptr) return 0;
    *lignes = listeajouter(*lignes, r);
  }
  // The name is right-trimmed, then cut to eight characters, so it compares equal to a stored name
  // that chainerogner trims.
  std::string joueur = nom != nullptr ? nom : "";
  joueur.resize(longueurrognee(joueur.c_str(), joueur.size()));
  joueur.resize(joueur.size() < 8 ? joueur.size() : 8);

  score *rang[10];
  score *r = *lignes;
  for (int k = 0; k < 10; ++k, r = r->suivant) rang[k] = r;

  // If the player already holds this level or better in any row, the table is left as it is.
  for (int k = 0; k < 10; ++k)
    if (std::strcmp(chainerogner(rang[k]->nom), joueur.c_str()) == 0 && rang[k]->valeur >= niveau) return 0;
  // The first row whose value is not above the new level, so a tie goes above the row it ties:
  // with values 50, 40, 30 and a level of 40, place is 1.
  int place = 0;
  while (place < 10 && rang[place]->valeur > niveau) ++place;
  if (place == 10) return 0;

  // Rows from place down move one step lower; the tenth row's entry is dropped.
  for (int k = 9; k > place; --k) {
    nomremplacer(&rang[k]->nom, rang[k - 1]->nom);
    rang[k]->valeur = rang[k - 1]->valeur;
    rang[k]->nouveau = rang[k - 1]->nouveau;
  }
  nomremplacer(&rang[place]->nom, joueur.c_str());
  rang[place]->valeur = niveau;
  rang[place]->nouveau = 1;

  // The player's older, lower entry below the new one is removed by moving the rows beneath it up
  // and ending with a "PLAYER" row at 0; only the first such row is removed.
  for (int k = place + 1; k < 10; ++k) {
    if (std::strcmp(chainerogner(rang[k]->nom), joueur.c_str()) != 0) continue;
    for (int m = k; m < 9; ++m) {
      nomremplacer(&rang[m]->nom, rang[m + 1]->nom);
      rang[m]->valeur = rang[m + 1]->valeur;
      rang[m]->nouveau = rang[m + 1]->nouveau;
    }
    nomremplacer(&rang[9]->nom, "PLAYER");
    rang[9]->valeur = 0;
    rang[9]->nouveau = 0;
    break;
  }
  return 1;
}

// Walks both lists in step and stops at the end of the shorter one; only a strictly lower time
// counts, so an equal time is no record.
int scorerecord(const scorehisto *histo, const scoretemps *temps) {
  for (; histo != nullptr && temps != nullptr; histo = histo->suivant, temps = temps->suivant)
    if (histo->temps < temps->valeur) return histo->niveau;
  return 0;
}

int scorestempsmettreajour(scoretemps *temps, const scorehisto *histo, const char *nom, int depuis) {
  int change = 0;
  scoretemps *r = listenieme(temps, depuis);
  // Starting past the end of the table changes nothing.
  if (depuis > listecompter(temps)) r = nullptr;
  while (histo != nullptr && histo->niveau != depuis) histo = histo->suivant;
  for (; r != nullptr && histo != nullptr; r = r->suivant, histo = histo->suivant) {
    // From there, each following history entry is compared with the following row; only strictly
    // better times are written.
    if (histo->temps < r->valeur) {
      nomremplacer(&r->nom, nom);
      r->valeur = histo->temps;
      r->nouveau = 1;
      change = 1;
    }
  }
  return change;
}

int scoresenregistrer(score **niveaux, scoretemps *temps, const scorehisto *histo, const char *nom, int dernier) {
  int record = scorerecord(histo, temps);
  score *dixieme = listenieme(*niveaux, 10);
  // The entry bar is the tenth row's level; with fewer than ten rows any level above 0 gets in.
  // For example, with the tenth row at 12, no time record and dernier 12, the function returns 0.
  int seuil = (dixieme != nullptr && listecompter(*niveaux) >= 10) ? dixieme->valeur : 0;
  if (record == 0 && dernier <= seuil) return 0;
  int change = scoresmettreajour(niveaux, nom, dernier);
  if (record != 0 && scorestempsmettreajour(temps, histo, nom, record)) change |= 2;
  return change;
}
