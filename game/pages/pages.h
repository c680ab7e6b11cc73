// The page renderer: mark-up page files laid out into a text frame, with the
// line-start positions recorded so that a screen can scroll the text by one
// line or one frame and start again from any recorded line.
#pragma once

#include "polices.h"

#include <SDL/SDL.h>
#include <cstdint>
#include <cstdio>

// Size of the line buffer of a page file (a line keeps at most 2047 bytes).
constexpr int HTMLLIGNE = 2048;

// One laid-out word of the current line.
struct html {
  char *texte; // owned
  int32_t largeur;
  html *suivant;
};

// Fonts by style number; also the value kept in htmlinfo::style.
enum { HTMLTITRE1 = 0, HTMLTITRE2 = 1, HTMLTITRE3 = 2, HTMLCORPS = 3 };

// A line-start position of a page.
struct htmlinfo {
  int32_t offset;     // file offset of the source line
  int32_t colonne;    // 1-based column where the text resumes; 0: the line is read anew
  int32_t resteimage; // height of a left picture still beside the text; 0 none
                      // (-1: the picture has ended, the text stays beside it for one more line)
  int32_t y;          // position in the whole document
  int32_t gauche;     // x of the text's left edge, from the frame's left offset
  int32_t retrait;    // non-zero while a left picture is beside the text
  int32_t style;      // HTMLTITRE1..HTMLCORPS: font of a line resumed mid-way
  char *cheminimage;  // left picture's path while resteimage > 0 (owned), else none
  htmlinfo *suivant;
  htmlinfo *precedent;
};

// Both constructors copy the string they are given; the record owns the copy.
html *htmlcreer(const char *texte, int32_t largeur);
htmlinfo *htmlinfocreer(int32_t offset, int32_t colonne, int32_t resteimage, int32_t y, int32_t gauche, int32_t retrait,
                        int32_t style, const char *cheminimage);

html *htmlajouter(html *premier, html *h);
html *htmlnieme(html *premier, int n);
html *htmlliberer(html *premier);

// Links b after a.
void htmlinfolier(htmlinfo *a, htmlinfo *b);
// Frees one record and its path; its predecessor loses its next link.
void htmlinfoliberer(htmlinfo *r);
// Frees every record from the given one on along the next links; gives none.
htmlinfo *htmlinfosliberer(htmlinfo *premier);
// Frees the last record of a list and makes its predecessor the last one.
void htmlinfodernierretirer(htmlinfo **dernier);

// Opens a page file, allocates the line buffer (free it with std::free) and
// appends the document's first position after *dernier, which then points to
// it. None when the file cannot be opened (nothing is allocated then).
FILE *htmlouvrir(const char *chemin, char **tampon, htmlinfo **dernier, int marge);

// Lays out the page from `depart` into the frame (the size of `cadre`) of
// `destination`, `haut` pixels down and `gauche` pixels right. `rejouer` = 1
// adds no position; `dessiner` = 0 only measures (and records every line
// start). 1 when the end of the file was reached, 0 when the frame is full.
int htmlpage(SDL_Surface *cadre, SDL_Surface *destination, SDL_Surface *fond, FILE *fichier, char *tampon,
             htmlinfo **dernier, htmlinfo *depart, police *titre1, police *titre2, police *titre3, police *corps,
             int rejouer, int dessiner, int marge, int gauche, int haut);

// Scrolling by one line or one frame (frame top 48, left offset 0). Each gives
// the destination's height plus the view's document position.
int htmllignesuivante(SDL_Surface *cadre, SDL_Surface *destination, SDL_Surface *fond, FILE *fichier, char *tampon,
                      htmlinfo **dernier, htmlinfo **vue, police *titre1, police *titre2, police *titre3, police *corps,
                      int marge, int *finatteinte);
int htmlligneprecedente(SDL_Surface *cadre, SDL_Surface *destination, SDL_Surface *fond, FILE *fichier, char *tampon,
                        htmlinfo **dernier, htmlinfo **vue, police *titre1, police *titre2, police *titre3,
                        police *corps, int marge, int *finatteinte);
int htmlpagesuivante(SDL_Surface *cadre, SDL_Surface *destination, SDL_Surface *fond, FILE *fichier, char *tampon,
                     htmlinfo **dernier, htmlinfo **vue, police *titre1, police *titre2, police *titre3, police *corps,
                     int marge, int *finatteinte);
int htmlpageprecedente(SDL_Surface *cadre, SDL_Surface *destination, SDL_Surface *fond, FILE *fichier, char *tampon,
                       htmlinfo **dernier, htmlinfo **vue, police *titre1, police *titre2, police *titre3,
                       police *corps, int marge, int *finatteinte);

// The scroll total of a document as a reader shows it: the value the line-down
// scrolling returns once it has reached the end (the destination's height plus
// the y of the last view), laid out in the frame `cadre` with `marge` as the
// reader does. 0 when the file cannot be opened. The readers divide the view's
// position by it, so their scroll bar reaches its end with the document.
int htmltotal(SDL_Surface *cadre, SDL_Surface *destination, const char *chemin, police *titre1, police *titre2,
              police *titre3, police *corps, int marge);
