// The frame every full-screen menu is built on. A screen opens a `cadre`
// (its fonts, its messages, its surfaces), loads its packs and builds its
// sprites through it, composes its picture on the work surface, takes the
// idle copy, fades in, runs its own event loop with the helpers below, and
// closes the frame, which releases everything in order. The screen module
// itself only holds its layout, its entries, its keys and its results.
//
// Coordinates are those of the composed picture; `presenter` shows the work
// surface at the context's origin (x0, y0), and hit tests take window
// coordinates once `cadredecaler` has moved the sprites there.
#pragma once

#include "cellule.h"
#include "contexte.h"
#include "polices.h"
#include "records.h"

#include <SDL/SDL.h>
#include <cstdint>
#include <initializer_list>
#include <vector>

// Colours shared by the screens (0xRRGGBB).
constexpr uint32_t COULEURBLANC = 0xFFFFFF;
constexpr uint32_t COULEURGRIS = 0xCCCCCC;     // labels at rest
constexpr uint32_t COULEURPIED = 0xBBBBBB;     // bottom lines
constexpr uint32_t COULEURSURLIGNE = 0xF4EC1F; // highlighted labels
constexpr uint32_t COULEURJAUNE = 0xFAEC1F;    // the yellow of the option screens

// The background cells (1-based) of the 640x480 pack.
constexpr int FONDECRAN = 2; // full background of the keyboard and story screens
constexpr int FONDMENU = 3;  // main-menu background

// Called after every present with the work surface (tests read the picture
// the player sees from it); none by default.
using ObservateurPresent = void (*)(SDL_Surface *travail, int largeur, int hauteur);
extern ObservateurPresent cadreobservateur;

struct cadre {
  ecrancontexte *c = nullptr;
  int largeur = 640, hauteur = 480; // display size W x H
  police *polices[4] = {};
  int policesnombre = 0;
  cellule *messages = nullptr;
  SDL_Surface *repos = nullptr;     // idle copy, W x H
  SDL_Surface *travail = nullptr;   // work surface, sides rounded up to powers of two
  SDL_Surface *animation = nullptr; // mask of the masked fades, W x H (none for keyboard screens)
  std::vector<pack> packs;          // released by cadrefermer
  std::vector<sprite *> sprites;    // released by cadrefermer (they never own their pictures)
  bool decale = false;              // the sprites stand in window coordinates (cadredecaler)
};

// Opens the fonts (rows of the font table, in order), loads the message file
// in the context's language ("texte/<nom>.msg"; none: no messages), creates
// the three surfaces (no animation surface unless asked) and copies the
// background cell onto the work surface. Whatever fails is left out and the
// screen still works. Returns false only when the work surface could not be
// made (nothing can be shown; the screen should close at once).
bool cadreouvrir(cadre &f, ecrancontexte &c, std::initializer_list<int> rangspolices, const char *fichiermessages,
                 int cellulefond, bool avecanimation);
// Releases in order: messages, sprites, packs, surfaces, fonts; then empties
// the event queue once.
void cadrefermer(cadre &f);

// Loads an image pack in surface mode (key: CLECOIN or SANSCLE), kept until
// the frame closes. Returns its index in f.packs (its cells may be none).
int cadrepack(cadre &f, const char *chemin, int32_t cle = CLECOIN);
const pack &cadrepackde(const cadre &f, int index);
// A sprite on cell n (1-based) of a loaded pack at (x, y) of the picture;
// none when the pack has no such cell. Not drawn.
sprite *cadresprite(cadre &f, int pack, int cellule, float x, float y);
// Points the sprite at cell n of its pack and draws it on the work surface.
void cadrecellule(cadre &f, sprite *s, int pack, int cellule);
// Draws a sprite on the work surface at its place.
void cadredessiner(cadre &f, sprite *s);
// Moves every sprite of the frame by the context's origin: hit tests then
// take window coordinates (the drawing helpers take it off again).
void cadredecaler(cadre &f);

// Message n of the screen's file, "" past its end.
const char *cadremessage(const cadre &f, int n);
// Text width and height in font i (0 x 0 when it cannot be measured, after
// the error line naming `routine`, "TextLenght" or "TextExtent").
int cadretextelargeur(const cadre &f, int i, const char *texte, const char *routine = "TextLenght");
int cadretextehauteur(const cadre &f, int i, const char *texte, const char *routine = "TextExtent");
// Writes text in font i with its top-left corner at (x, y); centred
// horizontally; right-aligned to end at x.
void cadreecrire(cadre &f, int i, const char *texte, int x, int y, uint32_t couleur);
void cadrecentrer(cadre &f, int i, const char *texte, int y, uint32_t couleur);
void cadrealignerdroite(cadre &f, int i, const char *texte, int xfin, int y, uint32_t couleur);
// The bottom lines: texts[0] ends 2 lines above the bottom, texts[1] one
// line above, texts[2] on the last line (any may be none), centred.
void cadrepied(cadre &f, int i, std::initializer_list<const char *> textes, std::initializer_list<uint32_t> couleurs);

// Copies the background cell's rectangle onto the work surface at (x, y).
void cadrefond(cadre &f, int cellule, int x, int y, int l, int h);
// The idle copy: all of it, or one region changed for good.
void cadrerepos(cadre &f);
void cadreposzone(cadre &f, int x, int y, int l, int h);
// Copies the idle copy back onto the work surface (before a redraw).
void cadrerestaurer(cadre &f);
void presenter(cadre &f);

// Fades: 20 steps, each presented. The fade-in first darkens by `premier`,
// then brightens by `pas` towards the idle copy (or towards `reference`);
// the fade-out darkens by `pas`. With a mask, the next background
// animation cell (4, 5, 6 …) becomes the mask every even step, and the
// pixels under its black slow to half speed.
void cadrefonduentree(cadre &f, int premier, int pas, bool masque, SDL_Surface *reference = nullptr);
void cadrefondusortie(cadre &f, int pas, bool masque);
// The keyboard screens' fade-in: brightens from a darkened copy of the
// composed work surface (no animation surface).
void cadrefonduentreecopie(cadre &f, int premier, int pas);
// 1200 ms on the clock; events stay queued.
void cadrepause();
// A short wait on the clock (the click and button animations); events stay
// queued.
void cadreattendre(uint32_t ms);
// The language a screen shows: a number outside 0-10 (a damaged preferences
// file) falls back to English.
int languevalide(int langue);

// The hit test of the sprite records (window coordinates once shifted):
// x inside [x, x + w - 1], y inside [y, y + h].
bool cadretoucher(const sprite *s, int x, int y);
// Rows only: y inside [y, y + h].
bool cadretoucherligne(const sprite *s, int y);
// The first of n sprites whose rows hold y (1-based), 0 for none; a missing
// sprite is never hit.
int cadreentreeligne(sprite *const *sprites, int n, int y);
// Previous and next entry of a list of n, wrapping.
int entreeprecedente(int k, int n);
int entreesuivante(int k, int n);
// The moves of a list of n entries shared by the screens: key-up Up and
// Down, the mouse wheel, the joystick hat up and down. True when the event
// moved the selection k (wrapping).
bool cadredeplacer(const SDL_Event &e, int &k, int n);
// After the fade-in: what was pressed during it is thrown away.
void cadrevider();
// The next event of a screen's loop; a failed wait counts as the window
// closing.
void cadreevenement(SDL_Event &e);
// The focus-regained event of every screen: clears the colour buffer; true
// when the screen must redraw.
bool cadreretour(const SDL_Event &e);
