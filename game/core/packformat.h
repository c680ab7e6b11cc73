// Container formats of the game's packs, shared by the loaders and by the
// pack tool so that the two cannot disagree.
//
// LPM (image pack):  "LPM" count(3) cellw(3) cellh(3) imagelength(15) image
// LSN (sound pack):  "LSN" count(3) then per sound length(6) and a WAV file
//
// A pack may be stored shuffled: its bytes cut into four equal quarters
// (q = size / 4) plus a tail of 0-3 bytes, the quarters stored in the order
// below, the tail unchanged.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace packformat {

constexpr int LPM_ENTETE = 27; // bytes before the image
constexpr int LSN_ENTETE = 6;  // "LSN" + count
constexpr int LSN_LONGUEUR = 6;

// Stored block i holds original quarter ORDRE[i].
constexpr int ORDRE[4] = {2, 0, 3, 1};

// Reads a fixed-width decimal field: leading blanks and zeros accepted,
// conversion stops at the first character that is not a digit.
long long champlire(const char *champ, int largeur);

struct EnteteLPM {
  int nombre = 0;
  int largeur = 0;
  int hauteur = 0;
  long long longueur = 0;
};
// Parses the 24 bytes that follow the magic.
EnteteLPM enteteLPMlire(const char champs[24]);
std::string enteteLPMecrire(int nombre, int largeur, int hauteur, long long longueur);

// Shuffles or restores a whole file held in memory.
std::vector<unsigned char> melanger(const std::vector<unsigned char> &clair);
std::vector<unsigned char> demeler(const std::vector<unsigned char> &melange);

// Whole-file helpers for the tool.
bool fichierlire(const std::string &chemin, std::vector<unsigned char> &octets);
bool fichierecrire(const std::string &chemin, const std::vector<unsigned char> &octets);

} // namespace packformat

// Restores a shuffled file: 1 on success, 0 when either file cannot be opened.
// Works one quarter at a time through a buffer of q + 1 bytes.
int fichierdemeler(const char *source, const char *destination);
