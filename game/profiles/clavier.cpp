/*
 * Turns a 7-column grid of 28 picture keys into a small text editor that types capital letters
 * into a screen's buffer. clavierpacks loads the packs, claviercomposer draws the outline, field
 * and keys and builds the cursor sprite, the screen adds its buttons, and claviermener then runs
 * the event loop until a clavierhote callback says the screen leaves. Keys, mouse and joystick all
 * go through the same helpers, which share the focus, the held-key marker `tenue` and the text
 * buffer in the clavier. Pressed pictures and the cursor are drawn straight onto the work bitmap
 * and are only erased by copying the key area back from the idle copy.
 */
#include "clavier.h"

#include "evenements.h"
#include "polices.h"
#include "sons.h"
#include "textures.h"

#include <cstring>

int clavierlettre(SDLKey touche) {
  // Older keyboards swapped letters per language (a scancode table); SDL
  // already gives the letter of the player's layout, so a table here would
  // turn the player's own name into another one.
  if (touche >= SDLK_a && touche <= SDLK_z) return touche - SDLK_a + 1;
  return 0;
}

// Keys are numbered row by row, seven to a row (1-7, 8-14, 15-21, 22-28). For example, up from 10
// gives 3, down from 21 gives 28, right from 14 stays (last column) and left from 8 stays (first
// column).
int clavierfocusdeplacer(int focus, int direction) {
  switch (direction) {
  case HAUT:
    return focus >= 8 ? focus - 7 : focus;
  case BAS:
    return focus <= 21 ? focus + 7 : focus;
  case DROITE:
    return focus < CLAVIERTOUCHES && focus % 7 != 0 ? focus + 1 : focus;
  case GAUCHE:
    return focus != 1 && focus != 8 && focus != 15 && focus != 22 ? focus - 1 : focus;
  default:
    return focus;
  }
}

// Refuses once the text holds TEXTEMAX (7) letters, so at most index 7 (the terminator) is
// written. Key 3 appends 'C'; keys 27 and 28 are not letters and are refused.
bool claviertexteajouter(char *texte, int k) {
  const size_t n = std::strlen(texte);
  if (n >= TEXTEMAX || k < 1 || k > 26) return false;
  texte[n] = static_cast<char>('A' + k - 1);
  texte[n + 1] = '\0';
  return true;
}

bool claviertexteeffacer(char *texte) {
  const size_t n = std::strlen(texte);
  if (n == 0) return false;
  texte[n - 1] = '\0';
  return true;
}

namespace {

int16_t c16(int v) { return static_cast<int16_t>(v); }

void clic(clavier &k) { effetdeclencher(EFFETCLIC, k.f->c->son, 0); }

// Where key n stands in the picture.
int touchex(const clavier &k, int n) { return k.kx + ((n - 1) % 7) * k.tl; }
int touchey(const clavier &k, int n) { return k.ky + ((n - 1) / 7) * k.th; }

// The pressed picture of key n is cell n + 37 of the key pack, so key 5 uses cell 42. Numbers
// outside 1-28 draw nothing.
void touchemontrer(clavier &k, int n, bool presse) {
  if (n < 1 || n > CLAVIERTOUCHES) return;
  cadrecellule(*k.f, k.touches[n - 1], k.packtouches, presse ? n + 37 : n);
}

// The key area back as in the idle copy: no pressed key, no cursor.
void zonetouchesrestaurer(clavier &k) {
  cadre &f = *k.f;
  if (f.repos == nullptr || f.travail == nullptr) return;
  bitmapcopier(f.repos, c16(k.kx), c16(k.ky), f.travail, c16(k.kx), c16(k.ky), c16(7 * k.tl), c16(4 * k.th));
}

clavierbouton *boutonde(clavier &k, int id) {
  for (clavierbouton &b : k.boutons)
    if (b.id == id) return &b;
  return nullptr;
}

// Returns 0 for a miss. Button ids are never 0 (screen buttons count from 1, the keyboard's own
// are negative), so 0 also means no button in boutonsouris.
int touchesouris(const clavier &k, int x, int y) {
  for (int n = 1; n <= CLAVIERTOUCHES; ++n)
    if (cadretoucher(k.touches[n - 1], x, y)) return n;
  return 0;
}

int boutonsouris(const clavier &k, int x, int y) {
  for (const clavierbouton &b : k.boutons)
    if (cadretoucher(b.s, x, y)) return b.id;
  return 0;
}

// The field is only redrawn when a letter was removed, but the screen is told of the change even
// when the text was already empty.
void effacer(clavier &k) {
  clic(k);
  touchemontrer(k, TOUCHEEFFACER, false);
  k.focus = TOUCHEEFFACER;
  if (claviertexteeffacer(k.texte)) champdessiner(k);
  k.hote->textechange();
}

// The OK key: its click and the focus, then the screen's validation.
bool ok(clavier &k) {
  clic(k);
  touchemontrer(k, TOUCHEOK, false);
  k.focus = TOUCHEOK;
  boutonmontrer(k, BOUTONOK, false);
  curseurdessiner(k);
  return k.hote->valider();
}

// Escape passes sonner false, so only a click on the cancel button makes the click sound.
bool annuler(clavier &k, bool sonner) {
  if (sonner) clic(k);
  boutonmontrer(k, BOUTONANNULER, false);
  return k.hote->annuler();
}

// A key of the grid pressed (physical key, click, Space, joystick button 0).
bool touchepresser(clavier &k, int n) {
  // The key is shown released before touchetaper clicks and moves the focus onto it.
  if (n >= 1 && n <= 26) {
    touchemontrer(k, n, false);
    touchetaper(k, n);
    return false;
  }
  if (n == TOUCHEEFFACER) {
    effacer(k);
    return false;
  }
  if (n == TOUCHEOK) return ok(k);
  return false;
}

// A button acting: the keyboard's own two, or the screen's.
bool boutonagir(clavier &k, int id, bool clique) {
  if (id == BOUTONOK) return ok(k);
  if (id == BOUTONANNULER) return annuler(k, clique);
  // Ids below 1 other than the keyboard's own two, including 0 (no button), do nothing.
  if (id > 0) {
    boutonmontrer(k, id, false);
    return k.hote->agir(id);
  }
  return false;
}

// What a key down shows pressed.
void toucheenfoncee(clavier &k, SDLKey s) {
  // The focused key is first shown released, since Space shows it pressed and the previous press
  // may still be drawn.
  touchemontrer(k, k.focus, false);
  if (const int n = clavierlettre(s)) {
    touchemontrer(k, n, true);
  } else if (s == SDLK_BACKSPACE) {
    touchemontrer(k, TOUCHEEFFACER, true);
  } else if (s == SDLK_RETURN || s == SDLK_KP_ENTER) {
    touchemontrer(k, TOUCHEOK, true);
    boutonmontrer(k, BOUTONOK, true);
  } else if (s == SDLK_ESCAPE) {
    boutonmontrer(k, BOUTONANNULER, true);
  } else if (s == SDLK_SPACE) {
    touchemontrer(k, k.focus, true);
  } else if (const int id = k.hote->toucheecran(s)) {
    boutonmontrer(k, id, true);
  }
  curseurdessiner(k);
}

// What a key up does; true when the screen leaves.
bool touchelachee(clavier &k, SDLKey s) {
  if (const int n = clavierlettre(s)) return touchepresser(k, n);
  switch (s) {
  case SDLK_BACKSPACE:
    effacer(k);
    return false;
  case SDLK_RETURN:
  case SDLK_KP_ENTER:
    return ok(k);
  case SDLK_ESCAPE:
    return annuler(k, false);
  case SDLK_SPACE:
    return touchepresser(k, k.focus);
  // Arrows only move the focus here; claviermener restored the key area before and draws the
  // cursor at the new focus after.
  case SDLK_UP:
    k.focus = clavierfocusdeplacer(k.focus, HAUT);
    return false;
  case SDLK_DOWN:
    k.focus = clavierfocusdeplacer(k.focus, BAS);
    return false;
  case SDLK_LEFT:
    k.focus = clavierfocusdeplacer(k.focus, GAUCHE);
    return false;
  case SDLK_RIGHT:
    k.focus = clavierfocusdeplacer(k.focus, DROITE);
    return false;
  default:
    break;
  }
  if (const int id = k.hote->toucheecran(s)) return boutonagir(k, id, false);
  return false;
}

} // namespace

void clavierpacks(clavier &k, cadre &f) {
  k.f = &f;
  // The keys come without a colour key, which is why the cursor cell is made transparent
  // separately in claviercomposer.
  k.packtouches = cadrepack(f, "blocs/vblx_clavier.lpm", SANSCLE);
  k.packcontour = cadrepack(f, "blocs/vblx_clavier_contour.lpm");
  k.packlettres = cadrepack(f, "blocs/vblx_clavier_ecran.lpm");
  k.tl = cadrepackde(f, k.packtouches).m.cellulelargeur;
  k.th = cadrepackde(f, k.packtouches).m.cellulehauteur;
}

void claviertailles(const clavier &k, int *contourl, int *contourh, int *touchel, int *toucheh) {
  const pack &c = cadrepackde(*k.f, k.packcontour);
  *contourl = c.liste != nullptr ? c.m.cellulelargeur : 0;
  *contourh = c.liste != nullptr ? c.m.cellulehauteur : 0;
  *touchel = k.tl;
  *toucheh = k.th;
}

void claviercomposer(clavier &k, int contourx, int contoury, int fx, int fy, int kx, int ky) {
  cadre &f = *k.f;
  k.fx = fx;
  k.fy = fy;
  k.kx = kx;
  k.ky = ky;
  cadredessiner(f, cadresprite(f, k.packcontour, 1, static_cast<float>(contourx), static_cast<float>(contoury)));
  champdessiner(k);
  for (int n = 1; n <= CLAVIERTOUCHES; ++n) {
    k.touches[n - 1] =
        cadresprite(f, k.packtouches, n, static_cast<float>(touchex(k, n)), static_cast<float>(touchey(k, n)));
    cadredessiner(f, k.touches[n - 1]);
  }
  // The cursor is a copy of its cell made transparent by the colour of its
  // top-left pixel (the keys themselves are loaded without a key).
  const pixelmap *m = listenieme(cadrepackde(f, k.packtouches).liste, 29);
  // Cell 29 of the key pack is the cursor picture. The cursor is not built when the cell or the
  // key size is missing, and curseurdessiner then draws nothing.
  if (m != nullptr && m->surface != nullptr && k.tl > 0 && k.th > 0 && f.c != nullptr) {
    SDL_Surface *s = surfacecreer(k.tl, k.th, f.c->profondeur, f.c->ecran);
    int32_t cle = 0;
    if (s != nullptr) {
      bitmapcopier(m->surface, c16(m->x), c16(m->y), s, 0, 0, c16(k.tl), c16(k.th));
      s = transparentrendre(s, &cle);
    }
    if (s != nullptr) {
      k.curseur = spritecreer(0, s, 0, 0, 0, cle, 0, 0, 0, k.tl, k.th, 3, 1);
      // If the sprite cannot be made, the surface is freed here; otherwise the cursor sprite holds
      // it until clavierliberer.
      if (k.curseur == nullptr) SDL_FreeSurface(s);
    }
  }
}

void clavierbouton_ajouter(clavier &k, sprite *s, int pack, int normal, int presse, int id) {
  if (s == nullptr) return;
  k.boutons.push_back(clavierbouton{s, pack, normal, presse, id});
}

void boutonmontrer(clavier &k, int id, bool presse) {
  clavierbouton *b = boutonde(k, id);
  // A button without a pressed picture (the picture frame) is never
  // redrawn: what it shows is the screen's.
  if (b == nullptr || b->presse == 0) return;
  cadrecellule(*k.f, b->s, b->pack, presse ? b->presse : b->normal);
}

// Drawn straight onto the work bitmap, so it stays there until zonetouchesrestaurer copies the key
// area back.
void curseurdessiner(clavier &k) {
  if (k.curseur == nullptr || k.f->travail == nullptr) return;
  spriteafficher(k.f->travail, k.curseur, static_cast<float>(touchex(k, k.focus)),
                 static_cast<float>(touchey(k, k.focus)), 0, 0);
}

void champdessiner(clavier &k) {
  cadre &f = *k.f;
  if (f.travail == nullptr || k.texte == nullptr) return;
  // The field is seven keys wide and ten pixels taller than a key, falling back to 32 pixels when
  // the key size is 0: with 40 x 40 keys it is 280 x 50. The text is drawn ten pixels below its
  // top.
  const int l = 7 * (k.tl > 0 ? k.tl : 32), h = (k.th > 0 ? k.th : 32) + 10;
  const uint32_t rose =
      SDL_MapRGB(f.travail->format, (COULEURCHAMP >> 16) & 0xFF, (COULEURCHAMP >> 8) & 0xFF, COULEURCHAMP & 0xFF);
  rectangleremplir(f.travail, c16(k.fx), c16(k.fy), c16(l), c16(h), rose);
  const pack &p = cadrepackde(f, k.packlettres);
  motafficher(f.travail, p.liste, k.texte, k.texte, 1, k.fx, k.fy + 10, 0, p.m.cellulelargeur, p.m.cellulehauteur, 0,
              0);
}

void touchetaper(clavier &k, int n, bool ajouter) {
  clic(k);
  k.focus = n;
  // With ajouter false the key only clicks and takes the focus.
  if (!ajouter) return;
  if (claviertexteajouter(k.texte, n)) champdessiner(k);
  k.hote->textechange();
}

void clavierliberer(clavier &k) {
  spriteliberer(k.curseur);
  k.curseur = nullptr;
}

void claviermener(clavier &k) {
  cadre &f = *k.f;
  SDL_Event e;
  bool sortir = false;
  while (!sortir) {
    if (!evenementattendre(&e)) {
      // A failed wait counts as the window closing.
      k.hote->fermer();
      return;
    }
    switch (e.type) {
    case SDL_QUIT:
      k.hote->fermer();
      return;
    case SDL_ACTIVEEVENT:
      if (cadreretour(e)) presenter(f);
      break;
    case SDL_KEYDOWN:
      // One key at a time: keys pressed while another is down are ignored,
      // and so are their releases.
      if (k.tenue != 0) break;
      k.tenue = e.key.keysym.sym;
      toucheenfoncee(k, e.key.keysym.sym);
      presenter(f);
      break;
    case SDL_KEYUP:
      if (k.tenue == 0 || e.key.keysym.sym != k.tenue) break;
      // Restored before acting so the pressed picture disappears; when the screen leaves nothing
      // is redrawn, since the fade-out follows.
      zonetouchesrestaurer(k);
      sortir = touchelachee(k, e.key.keysym.sym);
      k.tenue = 0;
      if (sortir) break;
      curseurdessiner(k);
      presenter(f);
      break;
    case SDL_MOUSEBUTTONDOWN: {
      if (e.button.button != SDL_BUTTON_LEFT || k.tenue != 0) break;
      const int n = touchesouris(k, e.button.x, e.button.y);
      const int id = boutonsouris(k, e.button.x, e.button.y);
      if (n != 0) touchemontrer(k, n, true);
      if (id != 0) boutonmontrer(k, id, true);
      curseurdessiner(k);
      // A mouse press blocks key presses until it is released, and a release only counts when no
      // key is held.
      k.tenue = 1;
      presenter(f);
      break;
    }
    case SDL_MOUSEBUTTONUP: {
      if (e.button.button != SDL_BUTTON_LEFT || (k.tenue != 0 && k.tenue != 1)) break;
      k.tenue = 0;
      const int n = touchesouris(k, e.button.x, e.button.y);
      const int id = boutonsouris(k, e.button.x, e.button.y);
      zonetouchesrestaurer(k);
      // A button pressed and released elsewhere goes back to its picture.
      for (const clavierbouton &b : k.boutons)
        if (b.id != id) boutonmontrer(k, b.id, false);
      // A grid key acts first; a button under the pointer only acts if the grid key did not make
      // the screen leave.
      if (n != 0) sortir = touchepresser(k, n);
      if (!sortir && id != 0) sortir = boutonagir(k, id, true);
      if (sortir) break;
      curseurdessiner(k);
      presenter(f);
      break;
    }
    case SDL_JOYHATMOTION: {
      const int v = e.jhat.value;
      // The hat values are used directly as directions, since HAUT, BAS, GAUCHE and DROITE are the
      // hat constants; diagonals and centring are ignored.
      if (v != HAUT && v != BAS && v != GAUCHE && v != DROITE) break;
      zonetouchesrestaurer(k);
      k.focus = clavierfocusdeplacer(k.focus, v);
      curseurdessiner(k);
      presenter(f);
      break;
    }
    case SDL_JOYBUTTONDOWN: {
      const int b = e.jbutton.button;
      // Joystick button 0 presses the focused key, as Space does; other buttons are mapped by the
      // screen.
      if (b == 0) {
        touchemontrer(k, k.focus, true);
      } else if (const int id = k.hote->manetteecran(b)) {
        boutonmontrer(k, id, true);
      }
      curseurdessiner(k);
      presenter(f);
      break;
    }
    case SDL_JOYBUTTONUP: {
      const int b = e.jbutton.button;
      zonetouchesrestaurer(k);
      if (b == 0) {
        sortir = touchepresser(k, k.focus);
      } else if (const int id = k.hote->manetteecran(b)) {
        sortir = boutonagir(k, id, false);
      }
      if (sortir) break;
      curseurdessiner(k);
      presenter(f);
      break;
    }
    default:
      break;
    }
  }
}

void clavierboutonscoin(clavier &k, int interface) {
  cadre &f = *k.f;
  const int ic = cadrepackde(f, interface).m.cellulelargeur;
  // Cancel uses the cell before the top-right corner and OK the corner cell itself; both start at
  // y 0. Their pressed cells are 11 and 27.
  sprite *annuler = cadresprite(f, interface, 3, static_cast<float>(f.largeur - 2 * ic), 0);
  sprite *ok = cadresprite(f, interface, 26, static_cast<float>(f.largeur - ic), 0);
  cadredessiner(f, annuler);
  cadredessiner(f, ok);
  clavierbouton_ajouter(k, annuler, interface, 3, 11, BOUTONANNULER);
  clavierbouton_ajouter(k, ok, interface, 26, 27, BOUTONOK);
}

void clavierecranmener(clavier &k, int focus, int pied, int police) {
  cadre &f = *k.f;
  k.focus = focus;
  // The cursor and the bottom lines are drawn before the fade-in so they appear with the rest of
  // the screen.
  curseurdessiner(k);
  cadrepied(f, police,
            {cadremessage(f, pied), cadremessage(f, pied + 1), cadremessage(f, pied + 2), cadremessage(f, pied + 3)},
            {COULEURPIED, COULEURPIED, COULEURJAUNE, COULEURPIED});
  cadrefonduentreecopie(f, 200, 10);
  cadredecaler(f);
  evenementsvider();
  evenementsvider();
  claviermener(k);
  cadrefondusortie(f, 10, false);
}
