// The scrambled storage of the setup, preferences, character and score files.
//
// Each stored byte is NOT(key[i] XOR plain byte), the key repeating over the
// file; the transform is its own inverse and keeps the length.
//
// Loaders here descramble while they read, so no plain copy of a stored file
// ever reaches the disk. Writers scramble in memory and replace the stored
// file in one rename: a save that is killed or runs out of disk space leaves
// the previous file whole (and at worst a scrambled "<file>.XXXXXX.tmp" of
// its own beside it).
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

// The five keys; part of the stored formats, never change them.
extern const char *const clesetup;       // public/Verbolix.setup
extern const char *const cleprefs;       // texte/Verbolix.prefs
extern const char *const clecaract;      // texte/joueurs_caract.txt
extern const char *const clescores;      // texte/scores_niveaux.txt
extern const char *const clescorestemps; // texte/scores_temps.txt

// Applies the transform to n bytes in place, i being the key position of the
// first byte (updated for the next call).
void brouiller(unsigned char *octets, size_t n, const char *cle, size_t *i);

// Copies source to destination through the transform. 1 on success, 0 when
// the source cannot be read or the destination cannot be written (the
// destination then keeps its old content). Prints nothing.
int fichierbrouiller(const char *source, const char *destination, const char *cle);

// Scrambles the plain text and stores it at chemin, replacing the old file
// only once the new one is complete. 1 on success, 0 otherwise (old file kept).
int brouilleenregistrer(const char *chemin, const std::string &clair, const char *cle);

// Reading a stored file line by line, descrambled on the fly.
struct lecteurbrouille {
  std::FILE *f = nullptr;
  const char *cle = "";
  size_t i = 0;
};
// 1 when the stored file is open for reading.
int lecteurouvrir(lecteurbrouille *l, const char *chemin, const char *cle);
// Like fgets: reads at most taille - 1 bytes, stopping after a line feed, and
// NUL-terminates. Returns the number of bytes read (NUL bytes included), 0 at
// the end of the file.
size_t lecteurligne(lecteurbrouille *l, char *tampon, size_t taille);
void lecteurfermer(lecteurbrouille *l);

// Writes data to chemin through a uniquely named temporary next to it
// (created exclusively, never through a link), fsync and a rename; 1 on
// success. Used by every writer of the data directory that must not lose the
// previous file.
int fichierremplacer(const char *chemin, const std::string &donnees);

// A stored file that exists but cannot be read whole: copies it as it stands
// to "<chemin>.damaged" (replacing an older copy) and prints one line saying
// so, before a save can overwrite it. 1 when the copy was made.
int fichierendommage(const char *chemin);
