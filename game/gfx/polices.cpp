/*
 * Fonts and text over SDL_ttf, plus C-string helpers that count positions from 1 and return
 * malloc'd strings. A police pairs an open TTF font with a pen position and a 0xRRGGBB colour.
 * OpenDiskFont opens one from a tablepolices row, Text renders the utf8nettoyer-cleaned text and
 * blits it at the pen, TextLenght and TextExtent measure the same cleaned text, and policefermer
 * closes and frees it. motafficher draws a word from letter cells of a pixelmap list through
 * spritecelluleafficher, carrying its list cursor from one letter to the next.
 */
#include "polices.h"

#include "utf8.h"

#include "erreur.h"
#include "textures.h"

#include <cstdlib>
#include <string>
#include <algorithm>
#include <cstring>

// Rows 0-9 use the regular face and rows 10-14 the bold one; each size is passed to TTF_OpenFont
// as given.
const descriptionpolice tablepolices[POLICESNOMBRE] = {
    {"polices/DejaVuSans.ttf", 8},       {"polices/DejaVuSans.ttf", 11},      {"polices/DejaVuSans.ttf", 13},
    {"polices/DejaVuSans.ttf", 15},      {"polices/DejaVuSans.ttf", 18},      {"polices/DejaVuSans.ttf", 20},
    {"polices/DejaVuSans.ttf", 22},      {"polices/DejaVuSans.ttf", 26},      {"polices/DejaVuSans.ttf", 18},
    {"polices/DejaVuSans.ttf", 23},      {"polices/DejaVuSans-Bold.ttf", 30}, {"polices/DejaVuSans-Bold.ttf", 35},
    {"polices/DejaVuSans-Bold.ttf", 39}, {"polices/DejaVuSans-Bold.ttf", 51}, {"polices/DejaVuSans-Bold.ttf", 63},
};

police *OpenDiskFont(const descriptionpolice *description) {
  if (description == nullptr) {
    erreurafficher("[OpenDiskFont] description de police incorrecte.\n");
    return nullptr;
  }
  // A nothrow allocation turns failure into a logged null instead of an exception. The braces zero
  // the record, so the pen starts at (0, 0) and the colour is black.
  police *p = new (std::nothrow) police{};
  if (p == nullptr) {
    erreurafficher("[OpenDiskFont] allocation de mémoire impossible.\n");
    return nullptr;
  }
  p->fonte = TTF_OpenFont(description->fichier, description->taille);
  if (p->fonte == nullptr) {
    // The record is freed first; the file and the size are then logged as separate lines, the size
    // through nombretexte, whose buffer must go back through free.
    delete p;
    erreurafficher("[OpenDiskFont] impossible d'ouvrir la police");
    erreurafficher(description->fichier);
    char *taille = nombretexte(static_cast<uint32_t>(description->taille));
    erreurafficher(taille);
    std::free(taille);
    return nullptr;
  }
  return p;
}

void policefermer(police *p) {
  if (p == nullptr) return;
  if (p->fonte != nullptr) TTF_CloseFont(p->fonte);
  delete p;
}

void Text(SDL_Surface *destination, const char *texte, police *p) {
  if (p == nullptr || p->fonte == nullptr || texte == nullptr) return;
  // An empty text has nothing to draw (the font library refuses zero width).
  if (texte[0] == '\0') return;
  // Unpacks 0x00RRGGBB: 0x102030 gives red 0x10, green 0x20 and blue 0x30.
  SDL_Color c{static_cast<Uint8>(p->couleur >> 16), static_cast<Uint8>(p->couleur >> 8),
              static_cast<Uint8>(p->couleur), 0};
  // Every text is UTF-8; whatever is not (a damaged file) is drawn as the
  // replacement mark, never as stray letters.
  const std::string propre = utf8nettoyer(texte);
  // Cleaning can leave nothing, for instance when the text is only a cut-off character, and that
  // is refused as well.
  if (propre.empty()) return;
  SDL_Surface *rendu = TTF_RenderUTF8_Blended(p->fonte, propre.c_str(), c);
  if (rendu == nullptr) {
    erreurafficher("[Text] Erreur lors du tracé du texte");
    erreurafficher(texte);
    return;
  }
  SDL_Rect dst{p->x, p->y, 0, 0};
  // The pen stays where it was; the rendered surface exists only for this blit and is freed right
  // after.
  SDL_UpperBlit(rendu, nullptr, destination, &dst);
  SDL_FreeSurface(rendu);
}

// Width in pixels of the cleaned text. Any failure, a null text included, logs a line and returns
// 0; the surface argument is not used.
int TextLenght(SDL_Surface *, const char *texte, police *p) {
  int l = 0, h = 0;
  if (p == nullptr || p->fonte == nullptr || texte == nullptr ||
      TTF_SizeUTF8(p->fonte, utf8nettoyer(texte).c_str(), &l, &h) != 0) {
    erreurafficher("[TextLenght] couldn't load font width and height\n");
    return 0;
  }
  return l;
}

void TextExtent(SDL_Surface *, const char *texte, police *p, int32_t etendue[2]) {
  // Zeroed first so that the caller reads 0 x 0 on any failure.
  etendue[0] = 0;
  etendue[1] = 0;
  int l = 0, h = 0;
  if (p == nullptr || p->fonte == nullptr || texte == nullptr ||
      TTF_SizeUTF8(p->fonte, utf8nettoyer(texte).c_str(), &l, &h) != 0) {
    erreurafficher("[TextExtent] couldn't load font width and height\n");
    return;
  }
  etendue[0] = l;
  etendue[1] = h;
}

// Digits are produced least significant first and then reversed in place by chaineinverser: 407 is
// written "704" and returned as "407". The do-while makes 0 give "0", and 12 bytes hold the ten
// digits of the largest 32-bit value plus the terminator.
char *nombretexte(uint32_t valeur) {
  // Room for every 32-bit value, although callers stay within six digits.
  char *s = static_cast<char *>(std::malloc(12));
  if (s == nullptr) return nullptr;
  int n = 0;
  do {
    s[n++] = static_cast<char>('0' + valeur % 10);
    valeur /= 10;
  } while (valeur != 0);
  s[n] = '\0';
  return chaineinverser(s);
}

void motafficher(SDL_Surface *destination, pixelmap *lettres, const char *mot, const char *tape, int mode, int x,
                 int y, int ecart, int cellulelargeur, int cellulehauteur, int texturelargeur, int texturehauteur) {
  if (lettres == nullptr || mot == nullptr) return;
  if (tape == nullptr) tape = "";
  // Places come from mot alone, so typed letters beyond its length are ignored. With mot "CHAT"
  // and tape "CH", nlettres is 2 and vides is 2.
  const int places = static_cast<int>(std::strlen(mot));
  const int nlettres = std::min(places, static_cast<int>(std::strlen(tape)));
  const int vides = places - nlettres;
  sprite s{};
  s.texture = lettres->texture;
  s.largeur = cellulelargeur;
  s.hauteur = cellulehauteur;
  s.partage = 1;
  pixelmap *curseur = lettres;
  // Index 1 matches the cursor at the list head. spritecelluleafficher moves both, so each cell is
  // searched from the previous one rather than from the head.
  int index = 1;
  auto dessiner = [&](int cellule, int place) {
    s.x = static_cast<float>(x + place * (cellulelargeur + ecart));
    s.y = static_cast<float>(y);
    curseur = spritecelluleafficher(destination, curseur, cellule, &index, &s, static_cast<float>(texturelargeur),
                                    static_cast<float>(texturehauteur), 0, 0);
  };
  // Only capitals have a letter image; any other character leaves its place empty.
  auto lettre = [&](int i, int place) {
    const unsigned char c = static_cast<unsigned char>(tape[i]);
    // Cell number is the letter code minus 64, so 'A' is cell 1 and 'Z' is cell 26.
    if (c >= 'A' && c <= 'Z') dessiner(c - 64, place);
  };
  int place = 0;
  if (mode == 1) {
    for (int i = 0; i < nlettres; ++i) lettre(i, place++);
    // The letters come first; the first empty place gets cell 28 and the rest cell 27, so
    // "CHAT"/"CH" draws C, H, 28, 27.
    for (int k = 0; k < vides; ++k) dessiner(k == 0 ? 28 : 27, place++);
  } else {
    // The empty places come first and the one right before the letters gets cell 28, so
    // "CHAT"/"CH" draws 27, 28, C, H.
    for (int k = 0; k < vides; ++k) dessiner(k == vides - 1 ? 28 : 27, place++);
    for (int i = 0; i < nlettres; ++i) lettre(i, place++);
  }
}

// Start is 1-based, and a negative or too long length means "to the end": "bonjour", 4, 2 gives
// "jo" and 4, -1 gives "jour". A start outside 1..n returns null, so an empty string always yields
// null.
char *chaineextraire(const char *s, int debut, int longueur) {
  if (s == nullptr) return nullptr;
  const int n = static_cast<int>(std::strlen(s));
  if (debut < 1 || debut > n) return nullptr;
  const int reste = n - debut + 1;
  if (longueur < 0 || longueur > reste) longueur = reste;
  char *r = static_cast<char *>(std::malloc(static_cast<size_t>(longueur) + 1));
  if (r == nullptr) return nullptr;
  std::memcpy(r, s + debut - 1, static_cast<size_t>(longueur));
  r[longueur] = '\0';
  return r;
}

// Text from debut up to, but not including, c. caracterechercher returns an offset from debut, so
// k - 1 is the length: "ab:cd" from 1 gives k = 3 and "ab".
char *chainejusqua(const char *s, int debut, char c) {
  if (s == nullptr) return nullptr;
  const int n = static_cast<int>(std::strlen(s));
  if (debut < 1) debut = 1;
  if (debut > n) return nullptr;
  const int k = caracterechercher(s, debut, c);
  if (k <= 1) return nullptr; // absent, or at the start: nothing before it
  return chaineextraire(s, debut, k - 1);
}

// Position of c counted from debut, with 1 meaning c is at debut itself, or 0 when c is absent.
// "ab:cd" from 2 gives 2. The loop stops at n, so the terminator never matches.
int caracterechercher(const char *s, int debut, char c) {
  if (s == nullptr) return 0;
  if (debut < 1) debut = 1;
  const int n = static_cast<int>(std::strlen(s));
  for (int i = debut; i <= n; ++i)
    if (s[i - 1] == c) return i - debut + 1;
  return 0;
}

const char *caracterepointer(const char *s, int debut, char c) {
  if (s == nullptr) return nullptr;
  // Any start below 2 is treated as 1; the result points into s itself.
  if (debut < 2) debut = 1;
  const int n = static_cast<int>(std::strlen(s));
  for (int i = debut; i <= n; ++i)
    if (s[i - 1] == c) return s + i - 1;
  return nullptr;
}

// Searches backwards and returns the absolute 1-based position of the last c at or before
// position. A position outside 1..n searches the whole string: "a/b/c" with 0 and '/' gives 4.
int caracteredernier(const char *s, int position, char c) {
  if (s == nullptr) return 0;
  const int n = static_cast<int>(std::strlen(s));
  if (position <= 0 || position > n) position = n;
  for (int i = position; i >= 1; --i)
    if (s[i - 1] == c) return i;
  return 0;
}

void chaineplacer(char *destination, int position, int nombre, const char *source) {
  if (destination == nullptr || source == nullptr || nombre < 1) return;
  if (position < 2) position = 1;
  // Copies exactly nombre bytes at the 1-based position with no terminator, so destination must
  // already hold position - 1 + nombre bytes.
  std::memcpy(destination + position - 1, source, static_cast<size_t>(nombre));
}

char *chaineminuscules(char *s) {
  if (s == nullptr) return s;
  // ASCII letters only, changed in place; other bytes are left as they are.
  for (char *p = s; *p != '\0'; ++p)
    if (*p >= 'A' && *p <= 'Z') *p = static_cast<char>(*p - 'A' + 'a');
  return s;
}

// Only codes 0-32 are removed: letters outside ASCII at either end of a string stay.
static bool nettoyable(char c) { return static_cast<unsigned char>(c) < 33; }

char *chainegauchenettoyer(char *s) {
  if (s == nullptr) return s;
  size_t debut = 0;
  while (s[debut] != '\0' && nettoyable(s[debut])) ++debut;
  // Moves the rest of the string, terminator included, down over the leading codes 0-32.
  if (debut > 0) std::memmove(s, s + debut, std::strlen(s + debut) + 1);
  return s;
}

char *chainedroitenettoyer(char *s) {
  if (s == nullptr) return s;
  size_t n = std::strlen(s);
  while (n > 0 && nettoyable(s[n - 1])) s[--n] = '\0';
  return s;
}
