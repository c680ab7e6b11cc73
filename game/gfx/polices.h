// Fonts, text and the small string routines (positions count from 1).
#pragma once

#include "records.h"

#include <SDL/SDL.h>
#include <SDL/SDL_ttf.h>
#include <cstdint>

struct descriptionpolice {
  const char *fichier;
  int32_t taille;
};

// The fixed font table; other modules name a font by its row.
constexpr int POLICESNOMBRE = 15;
extern const descriptionpolice tablepolices[POLICESNOMBRE];

struct police {
  TTF_Font *fonte;
  int16_t x, y;     // pen: where Text draws (top-left)
  uint32_t couleur; // 0x00RRGGBB
};

police *OpenDiskFont(const descriptionpolice *description);
void policefermer(police *p);
// Draws UTF-8 text at the pen position; the pen does not move. Bytes that
// are not UTF-8 are drawn as the replacement mark (U+FFFD); a character cut
// short at the end of the text is left out.
void Text(SDL_Surface *destination, const char *texte, police *p);
int TextLenght(SDL_Surface *destination, const char *texte, police *p);
void TextExtent(SDL_Surface *destination, const char *texte, police *p, int32_t etendue[2]);

// Decimal text of an unsigned value, newly allocated (free with std::free).
char *nombretexte(uint32_t valeur);

// Draws a word with letter images: one place per letter of `mot`, the typed
// letters and the empty places in the order given by `mode` (1: letters first).
void motafficher(SDL_Surface *destination, pixelmap *lettres, const char *mot, const char *tape, int mode, int x,
                 int y, int ecart, int cellulelargeur, int cellulehauteur, int texturelargeur, int texturehauteur);

// String routines; new strings are allocated with malloc and freed by the caller.
char *chaineextraire(const char *s, int debut, int longueur);
char *chainejusqua(const char *s, int debut, char c);
int caracterechercher(const char *s, int debut, char c);
const char *caracterepointer(const char *s, int debut, char c);
int caracteredernier(const char *s, int position, char c);
void chaineplacer(char *destination, int position, int nombre, const char *source);
char *chaineminuscules(char *s);
char *chainegauchenettoyer(char *s);
char *chainedroitenettoyer(char *s);
