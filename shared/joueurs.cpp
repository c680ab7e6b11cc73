/*
 * Creates, loads, updates and compares player profiles and playable characters, all kept in the
 * singly linked lists of listes.h. Profiles come from 28-byte fixed-column rows, their short
 * strings held in 8-byte buffers. caractcharger descrambles the character file line by line and
 * turns each line's three leading digits and label into a caract. sectioncopier uses nomcomparer
 * to spot marker lines in a character page and saves the lines between them through
 * fichierremplacer.
 */
#include "joueurs.h"

#include "brouillage.h"
#include "colonnes.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

void donneesliberer(joueur *j) {
  std::free(j->nom);
  std::free(j->code);
  j->nom = j->code = nullptr;
}

void donneesliberer(caract *c) {
  std::free(c->texte);
  c->texte = nullptr;
}

namespace {

// A name or code in its own 8-byte buffer.
char *court(const char *s) {
  // calloc zeroes all 8 bytes and strncpy copies at most 7, so the buffer always ends in a NUL; a
  // null s gives an empty string.
  char *c = static_cast<char *>(std::calloc(8, 1));
  if (c != nullptr && s != nullptr) std::strncpy(c, s, 7);
  return c;
}

// Bytes nomcomparer strips at either end: blanks, control bytes and every byte of 128 or more.
bool bordure(unsigned char c) { return c <= 32 || c >= 128; }

} // namespace

joueur *joueurcreer(const char *nom, const char *code, int niveaumax, int numero, int caractere) {
  joueur *j = enregistrementallouer<joueur>("<joueurcreer>");
  if (j == nullptr) return nullptr;
  j->nom = court(nom);
  j->code = court(code);
  if (j->nom == nullptr || j->code == nullptr) {
    std::printf("<joueurcreer> allocation de mémoire impossible.\n");
    enregistrementliberer(j);
    return nullptr;
  }
  j->niveaumax = niveaumax;
  j->numero = numero;
  j->caractere = caractere;
  return j;
}

joueur *joueursconstruire(const char *texte, joueur *liste) {
  size_t lg = std::strlen(texte);
  int numero = 0;
  listeenfile<joueur> fin;
  // Finds the existing tail and count, so numbering continues after it: with 3 players, the first
  // new row becomes number 4.
  for (joueur *j = liste; j != nullptr; j = j->suivant) fin.dernier = j, ++numero;
  fin.premier = liste;
  // Only whole rows are read: a 60-byte text gives two profiles and drops the last 4 bytes.
  for (size_t r = 0; r + 28 <= lg; r += 28) {
    const char *ligne = texte + r;
    std::string nom(ligne, longueurrognee(ligne, 7));
    std::string code(ligne + 7, longueurrognee(ligne + 7, 7));
    fin.ajouter(joueurcreer(nom.c_str(), code.c_str(), colonnenombre(ligne, 28, 26, 2), ++numero, 1));
  }
  return liste != nullptr ? liste : fin.premier;
}

joueur *joueursdefaut(joueur *liste) {
  std::string rangees;
  // Each row parses as name "PLAYER" (columns 0-6 trimmed), an empty code (columns 7-13 all
  // blanks) and highest level 1 (columns 26-27 "01").
  for (int k = 0; k < 12; ++k) rangees += "PLAYER" + std::string(20, ' ') + "01";
  return joueursconstruire(rangees.c_str(), liste);
}

int joueurchercher(joueur *liste, char *nom) {
  if (nom == nullptr) return 0;
  // Both sides are right-trimmed before strcmp, so "PLAYER  " finds a stored "PLAYER"; case and
  // leading blanks still count here.
  chainerogner(nom);
  int n = 1;
  for (joueur *j = liste; j != nullptr; j = j->suivant, ++n)
    if (j->nom != nullptr && std::strcmp(chainerogner(j->nom), nom) == 0) return n;
  return 0;
}

void joueurmettreajour(joueur *liste, int n, const char *nom, const char *code, int niveaumax, int caractere) {
  if (n > listecompter(liste)) return;
  joueur *j = listenieme(liste, n);
  if (j == nullptr) return;
  // Both copies are made before the old strings are freed, so a failed allocation leaves the
  // player as it was.
  char *nouveaunom = court(nom);
  char *nouveaucode = court(code);
  if (nouveaunom == nullptr || nouveaucode == nullptr) {
    std::free(nouveaunom);
    std::free(nouveaucode);
    return;
  }
  std::free(j->nom);
  std::free(j->code);
  j->nom = nouveaunom;
  j->code = nouveaucode;
  j->niveaumax = niveaumax;
  j->caractere = caractere;
}

int nomcomparer(const char *a, const char *b) {
  auto depouiller = [](const char *s) {
    std::string t = s != nullptr ? s : "";
    // Only ASCII A-Z is folded; other letters must match byte for byte.
    for (char &c : t)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    size_t debut = 0;
    while (debut < t.size() && bordure(static_cast<unsigned char>(t[debut]))) ++debut;
    size_t fin = t.size();
    while (fin > debut && bordure(static_cast<unsigned char>(t[fin - 1]))) --fin;
    return t.substr(debut, fin - debut);
  };
  return depouiller(a) == depouiller(b) ? 1 : 0;
}

caract *caractcreer(int vies, int valeur2, int resistance, int reserve1, int reserve2, const char *texte) {
  caract *c = enregistrementallouer<caract>("<caractcreer>");
  if (c == nullptr) return nullptr;
  c->vies = vies;
  c->valeur2 = valeur2;
  c->resistance = resistance;
  c->reserve1 = reserve1;
  c->reserve2 = reserve2;
  if (texte != nullptr) {
    c->texte = chainedupliquer(texte, std::strlen(texte));
    if (c->texte == nullptr) {
      std::printf("<caractcreer> allocation de mémoire impossible.\n");
      enregistrementliberer(c);
      return nullptr;
    }
  }
  return c;
}

caract *caractcharger(const char *source, const char *temporaire) {
  (void)temporaire;
  std::string chemin = std::string(source != nullptr ? source : "") + "joueurs_caract.txt";
  if (chemin.size() > 255) return nullptr;
  lecteurbrouille l;
  if (!lecteurouvrir(&l, chemin.c_str(), clecaract)) return nullptr;
  listeenfile<caract> liste;
  char tampon[255];
  // The characters are a handful; a damaged file of endless lines stops here.
  while (liste.nombre < CARACT_MAX && lecteurligne(&l, tampon, sizeof tampon)) {
    size_t lg = std::strlen(tampon);
    // A missing or non-digit column reads as 0: a line "3x1Label" gives vies 3, valeur2 0,
    // resistance 1.
    auto chiffre = [&](size_t k) { return k < lg && tampon[k] >= '0' && tampon[k] <= '9' ? tampon[k] - '0' : 0; };
    // The line feed counts: three digits and a line feed give an empty label,
    // three digits at the very end of the file give none.
    std::string texte;
    bool avectexte = lg > 3;
    if (avectexte) texte.assign(tampon + 3, longueurrognee(tampon + 3, lg - 3));
    liste.ajouter(caractcreer(chiffre(0), chiffre(1), chiffre(2), 0, 0, avectexte ? texte.c_str() : nullptr));
  }
  lecteurfermer(&l);
  return liste.premier;
}

int sectioncopier(const char *page, const char *marqueur, const char *sortie, const char *erreurpage,
                  const char *erreursortie) {
  // The error line of both programs, as the game prints it.
  auto erreur = [](const char *m) { std::printf("Quillworks :) /  Error : %s \n", m); };
  std::FILE *f = std::fopen(page, "r");
  if (f == nullptr) {
    erreur(erreurpage);
    return 0;
  }
  char tampon[4096];
  bool trouve = false;
  while (!trouve && std::fgets(tampon, sizeof tampon, f) != nullptr) trouve = nomcomparer(tampon, marqueur) == 1;
  // The section is gathered in memory and put in place by a rename: a link
  // planted at the work file's name is replaced, never written through.
  std::string section;
  while (trouve && std::fgets(tampon, sizeof tampon, f) != nullptr) {
    // Stops at the second marker; without one the section runs to the end of the page.
    if (nomcomparer(tampon, marqueur) == 1) break;
    section += tampon;
  }
  std::fclose(f);
  if (!fichierremplacer(sortie, section)) {
    erreur(erreursortie);
    return 0;
  }
  return 1;
}

int sectionextraire(const char *page, const char *id, const char *sortie) {
  // Only the first two characters of id count: "07" and "07b" both give "@per07", and a null id
  // gives "@per".
  std::string marqueur = "@per" + std::string(id != nullptr ? id : "").substr(0, 2);
  return sectioncopier(page, marqueur.c_str(), sortie,
                       "[choixjoueur] Erreur lors de l'ouverture du fichier du personnage\n",
                       "[choixjoueur] Erreur lors de l'ouverture du fichier de travail du personnage\n");
}
