// The on-screen keyboard of the two screens that type a short word of
// capitals (a player's name, a level's code): 28 picture keys (A-Z, delete,
// OK), a focus cursor moved with the arrows or a joystick hat, a text field
// drawn with letter pictures, and the shared handling of keys, mouse and
// joystick. The screen gives the geometry, its own buttons and what
// validating and cancelling do.
#pragma once

#include "cadre.h"

#include <SDL/SDL.h>

constexpr int CLAVIERTOUCHES = 28;
constexpr int TOUCHEEFFACER = 27;
constexpr int TOUCHEOK = 28;
constexpr int TEXTEMAX = 7; // letters of a name or a code
constexpr uint32_t COULEURCHAMP = 0xFA9CDD;
constexpr int EFFETCLIC = 25;
constexpr int EFFETREFUS = 2;

// The letter key (1-26) a physical key types, 0 for none. SDL reports the
// letter printed on the key in the player's own layout, so every letter key
// types its own letter in every language.
int clavierlettre(SDLKey touche);
// Directions of the focus, as the joystick hat reports them.
constexpr int HAUT = SDL_HAT_UP, DROITE = SDL_HAT_RIGHT, BAS = SDL_HAT_DOWN, GAUCHE = SDL_HAT_LEFT;
// The focus after a move; at an edge it stays (no wrap-around).
int clavierfocusdeplacer(int focus, int direction);
// The text (a buffer of TEXTEMAX + 1 bytes) with letter k appended, unless it
// is full; false when it was full.
bool claviertexteajouter(char *texte, int k);
// The text less its last letter; false when it was empty.
bool claviertexteeffacer(char *texte);

// Screen buttons are numbered by the screen from 1; these two stand at the
// top right of both keyboard screens and the keyboard handles them itself.
constexpr int BOUTONANNULER = -1;
constexpr int BOUTONOK = -2;

struct clavierbouton {
  sprite *s = nullptr;
  int pack = -1;
  int normal = 0, presse = 0; // cells; presse 0: no pressed picture
  int id = 0;
};

// What the screen adds to the keyboard.
class clavierhote {
public:
  virtual ~clavierhote() = default;
  // After a letter was typed or rubbed out (also when the text was full).
  virtual void textechange() {}
  // The OK key, Return, the OK button: true when the screen leaves.
  virtual bool valider() = 0;
  // Escape, the cancel button: true when the screen leaves.
  virtual bool annuler() = 0;
  // The window was closed: the screen leaves (validated or cancelled).
  virtual void fermer() = 0;
  // The screen button a key or a joystick button stands for (0: none).
  virtual int toucheecran(SDLKey) { return 0; }
  virtual int manetteecran(int) { return 0; }
  // A screen button (id > 0) acted: true when the screen leaves.
  virtual bool agir(int) { return false; }
};

struct clavier {
  cadre *f = nullptr;
  int packtouches = -1, packcontour = -1, packlettres = -1;
  int kx = 0, ky = 0, fx = 0, fy = 0; // keys and text field, in the picture
  int tl = 0, th = 0;                 // key size
  sprite *touches[CLAVIERTOUCHES] = {};
  sprite *curseur = nullptr; // owns its transparent copy of the cursor cell
  int focus = 1;
  int tenue = 0;         // 0 none, 1 the mouse button, else the symbol of the key held
  char *texte = nullptr; // the screen's buffer of TEXTEMAX + 1 bytes
  std::vector<clavierbouton> boutons;
  clavierhote *hote = nullptr;
};

// Loads the keyboard's packs into the frame (the keys without a colour key).
void clavierpacks(clavier &k, cadre &f);
// Outline width and height (0 x 0 without the pack), key width and height.
void claviertailles(const clavier &k, int *contourl, int *contourh, int *touchel, int *toucheh);
// Draws the outline at (x, y), the text field at (fx, fy) with the text and
// the 28 keys at (kx, ky); builds the cursor.
void claviercomposer(clavier &k, int contourx, int contoury, int fx, int fy, int kx, int ky);
// A screen button to hit-test and to show pressed.
void clavierbouton_ajouter(clavier &k, sprite *s, int pack, int normal, int presse, int id);
// Draws the focus cursor on the focused key.
void curseurdessiner(clavier &k);
// Redraws the text field.
void champdessiner(clavier &k);
// Press of letter key n (1-26): click, cursor onto it, appended unless full.
void touchetaper(clavier &k, int n, bool ajouter = true);
// The keyboard's event loop, until the screen leaves.
void claviermener(clavier &k);
// The cancel and OK buttons at the top right of both keyboard screens, from
// the loaded interface pack.
void clavierboutonscoin(clavier &k, int interface);
// The end of a keyboard screen's composition and its life: the cursor on key
// `focus`, the four bottom lines from message `pied` in font `police` (the
// third yellow), the fade-in, the event loop until the screen leaves, the
// fade-out.
void clavierecranmener(clavier &k, int focus, int pied, int police);
// Releases the cursor (the rest belongs to the frame).
void clavierliberer(clavier &k);
// Shows a button's normal or pressed picture.
void boutonmontrer(clavier &k, int id, bool presse);
