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

// The largest pack file a loader reads (the game's biggest is a few MB): a
// bigger one is not a pack of ours and would only fill memory.
constexpr long long PACK_OCTETS_MAX = 64ll << 20;

// Reads the whole pack at chemin into octets and, when it does not begin
// with the magic, restores it in memory (no temporary file). 0 when octets
// then begin with the magic, 2 when the file cannot be opened, 1 otherwise
// (not a pack, restored or not; too large to be one).
int packlire(const char *chemin, const char magie[3], std::vector<unsigned char> &octets);

// The largest side of an image pack's sheet: the sheet becomes one texture,
// padded to powers of two.
constexpr int PACK_COTE_MAX = 4096;

// Checks the image of an image pack before anything decodes it: a PNG
// (signature, then the IHDR chunk first) whose sides are at least 1 and at
// most PACK_COTE_MAX, and no larger than the grid of the header's cell count
// could need (cell side times cell count). Gives the sides. False otherwise.
bool pngverifier(const unsigned char *octets, size_t n, const EnteteLPM &e, int *largeur, int *hauteur);

// Checks one sound of a sound pack before the mixer sees it: a RIFF WAVE
// file whose chunks all lie inside n bytes, whose format chunk (first, but
// for list, fact, junk or bext chunks) is PCM with 8 or 16 bits, 1 or 2
// channels and a rate of 8000 to 48000 Hz, followed by a data chunk.
bool wavverifier(const unsigned char *octets, size_t n);

// Whole-file helpers for the tool.
bool fichierlire(const std::string &chemin, std::vector<unsigned char> &octets);
bool fichierecrire(const std::string &chemin, const std::vector<unsigned char> &octets);

} // namespace packformat

// Restores a shuffled file: 1 on success, 0 when the source cannot be read or
// the destination written. The destination is replaced through a temporary
// of its own (never written through a link).
int fichierdemeler(const char *source, const char *destination);
