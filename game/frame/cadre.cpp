/*
 * Runs one screen: cadreouvrir binds a frame to the screen context, opens up to four fonts and its
 * message file, and makes its surfaces. All drawing goes to the work surface travail. repos holds
 * a resting picture that cadrerepos saves and cadrerestaurer puts back, and presenter copies the
 * work surface to the window. Sprites and packs made through the frame belong to it until
 * cadrefermer frees them with the surfaces and fonts. Fades, waits, 1-based menu-entry navigation
 * and event helpers complete the set that each screen calls in turn.
 */
#include "cadre.h"

#include "effets.h"
#include "erreur.h"
#include "evenements.h"
#include "messages.h"
#include "packspartages.h"
#include "temps.h"
#include "textures.h"
#include "transitions.h"

#include <GL/gl.h>
#include <algorithm>
#include <string>

// When set, it is handed the work surface and its visible size after every presenter.
ObservateurPresent cadreobservateur = nullptr;

namespace {

int16_t c16(int v) { return static_cast<int16_t>(v); }

// The cell's rectangle (cell x, cell y, W, H) of the background pack onto a
// surface at (0, 0).
void fondcopier(const cadre &f, int cellule, SDL_Surface *destination) {
  if (destination == nullptr) return;
  const pixelmap *p = listenieme(f.c->packs.fond640.liste, cellule);
  // A missing cell, or one held only as a texture, copies nothing.
  if (p == nullptr || p->surface == nullptr) return;
  bitmapcopier(p->surface, c16(p->x), c16(p->y), destination, 0, 0, c16(f.largeur), c16(f.hauteur));
}

// An index out of range gives no font, which every text routine below treats as nothing to measure
// or draw.
police *policede(const cadre &f, int i) { return i >= 0 && i < f.policesnombre ? f.polices[i] : nullptr; }

} // namespace

bool cadreouvrir(cadre &f, ecrancontexte &c, std::initializer_list<int> rangspolices, const char *fichiermessages,
                 int cellulefond, bool avecanimation) {
  f.c = &c;
  f.largeur = c.largeur;
  f.hauteur = c.hauteur;
  f.policesnombre = 0;
  for (int rang : rangspolices) {
    // Ranks beyond the fourth are ignored. A bad rank still takes a slot, holding null, so later
    // fonts keep their list positions: {0, 99, 2} fills slots 0 and 2.
    if (f.policesnombre >= 4) break;
    f.polices[f.policesnombre++] = rang >= 0 && rang < POLICESNOMBRE ? OpenDiskFont(&tablepolices[rang]) : nullptr;
  }
  if (fichiermessages != nullptr) {
    // For example, "menu" gives "texte/menu.msg". A language out of range falls back to English.
    const std::string chemin = std::string("texte/") + fichiermessages + ".msg";
    f.messages = messagescharger(chemin.c_str(), languevalide(c.langue));
  }
  f.repos = surfacecreer(f.largeur, f.hauteur, c.profondeur, c.ecran);
  f.travail = surfacecreer(puissance2(f.largeur), puissance2(f.hauteur), c.profondeur, c.ecran);
  if (avecanimation) f.animation = surfacecreer(f.largeur, f.hauteur, c.profondeur, c.ecran);
  // Both surfaces start from the same background, so cadrerestaurer gives the bare background
  // until cadrerepos saves something else.
  fondcopier(f, cellulefond, f.repos);
  fondcopier(f, cellulefond, f.travail);
  // Only the work surface decides success; every routine here checks the others before use.
  return f.travail != nullptr;
}

void cadrefermer(cadre &f) {
  f.messages = listeliberer(f.messages);
  for (sprite *s : f.sprites) spriteliberer(s);
  f.sprites.clear();
  for (pack &p : f.packs) p.liste = pixelmapsliberer(p.liste);
  f.packs.clear();
  // The surfaces and fonts are nulled and the font count reset, so a second cadrefermer does not
  // free them again.
  for (SDL_Surface **s : {&f.repos, &f.travail, &f.animation}) {
    if (*s != nullptr) SDL_FreeSurface(*s);
    *s = nullptr;
  }
  for (int i = 0; i < f.policesnombre; ++i) {
    policefermer(f.polices[i]);
    f.polices[i] = nullptr;
  }
  f.policesnombre = 0;
  evenementsvider();
}

int cadrepack(cadre &f, const char *chemin, int32_t cle) {
  pack p;
  // The pack is kept whatever packcharger did, so the returned index counts calls: the first pack
  // is 0, the second 1.
  packcharger(p, MODESURFACE, chemin, f.c->cheminpack, cle);
  f.packs.push_back(p);
  return static_cast<int>(f.packs.size()) - 1;
}

const pack &cadrepackde(const cadre &f, int index) {
  static const pack vide{};
  // An index out of range gives a static empty pack whose list is null, so any cell lookup finds
  // nothing.
  return index >= 0 && index < static_cast<int>(f.packs.size()) ? f.packs[static_cast<size_t>(index)] : vide;
}

sprite *cadresprite(cadre &f, int index, int cellule, float x, float y) {
  const pack &p = cadrepackde(f, index);
  const pixelmap *m = listenieme(p.liste, cellule);
  if (m == nullptr) return nullptr;
  // The sprite borrows the cell's texture and surface (owner flag 0) and takes the pack's cell
  // size. The frame owns the record and frees it in cadrefermer.
  sprite *s = spritecreer(m->texture, m->surface, m->x, m->y, m->partage, m->cle, 0, x, y, p.m.cellulelargeur,
                          p.m.cellulehauteur, 3, 0);
  if (s != nullptr) f.sprites.push_back(s);
  return s;
}

void cadredessiner(cadre &f, sprite *s) {
  if (s == nullptr || f.travail == nullptr) return;
  // The sprite keeps its place (window coordinates once shifted); it is
  // drawn at its place in the picture.
  const float x = s->x, y = s->y;
  // Once shifted, the window offset is subtracted: with x0 = 80, a sprite at 180 is drawn at 100
  // in the picture.
  spriteafficher(f.travail, s, f.decale ? x - f.c->x0 : x, f.decale ? y - f.c->y0 : y, 0, 0);
  // The place is put back after the call, so the stored coordinates stay as they were whatever
  // spriteafficher leaves in them.
  s->x = x;
  s->y = y;
}

void cadrecellule(cadre &f, sprite *s, int index, int cellule) {
  if (s == nullptr) return;
  const pixelmap *m = listenieme(cadrepackde(f, index).liste, cellule);
  if (m == nullptr) return;
  // Size and sharing flag are kept, so the new cell must have the pack's cell size.
  s->texture = m->texture;
  s->surface = m->surface;
  s->sourcex = m->x;
  s->sourcey = m->y;
  s->cle = m->cle;
  cadredessiner(f, s);
}

void cadredecaler(cadre &f) {
  // Only sprites that exist now are shifted. Since cadredessiner subtracts the offset from every
  // sprite once decale is set, sprites made later must be given window coordinates.
  if (f.decale) return;
  f.decale = true;
  for (sprite *s : f.sprites) {
    s->x += f.c->x0;
    s->y += f.c->y0;
  }
}

const char *cadremessage(const cadre &f, int n) {
  // messagelire gives the first line for n <= 1; a screen never asks for 0.
  const char *t = f.messages != nullptr ? messagelire(f.messages, n) : nullptr;
  // An empty string instead of null lets callers measure or draw the result directly.
  return t != nullptr ? t : "";
}

namespace {

// Width and height of a text, measured by the routine the screen names (the
// two print their own failure lines). A font that did not open measures
// nothing and prints nothing: its texts are simply not drawn.
void mesurer(const cadre &f, int i, const char *texte, const char *routine, int32_t taille[2]) {
  taille[0] = taille[1] = 0;
  police *p = policede(f, i);
  // A missing font, a null text or an empty text gives 0 x 0.
  if (p == nullptr || p->fonte == nullptr || texte == nullptr || texte[0] == '\0') return;
  // Any routine name other than "TextExtent" takes its width from TextLenght and its height from
  // TextExtent.
  if (std::string(routine) == "TextExtent") {
    TextExtent(f.travail, texte, p, taille);
  } else {
    taille[0] = TextLenght(f.travail, texte, p);
    int32_t e[2];
    TextExtent(f.travail, texte, p, e);
    taille[1] = e[1];
  }
}

} // namespace

int cadretextelargeur(const cadre &f, int i, const char *texte, const char *routine) {
  int32_t t[2];
  mesurer(f, i, texte, routine, t);
  return t[0];
}

int cadretextehauteur(const cadre &f, int i, const char *texte, const char *routine) {
  int32_t t[2];
  mesurer(f, i, texte, routine, t);
  return t[1];
}

void cadreecrire(cadre &f, int i, const char *texte, int x, int y, uint32_t couleur) {
  police *p = policede(f, i);
  if (p == nullptr || f.travail == nullptr || texte == nullptr) return;
  // Position and colour are stored in the shared font record, so they stay set for that font's
  // next use.
  p->x = c16(x);
  p->y = c16(y);
  p->couleur = couleur;
  Text(f.travail, texte, p);
}

void cadrecentrer(cadre &f, int i, const char *texte, int y, uint32_t couleur) {
  // With a width of 640 and a text 200 wide, the text starts at x = 220.
  cadreecrire(f, i, texte, f.largeur / 2 - cadretextelargeur(f, i, texte) / 2, y, couleur);
}

void cadrealignerdroite(cadre &f, int i, const char *texte, int xfin, int y, uint32_t couleur) {
  cadreecrire(f, i, texte, xfin - cadretextelargeur(f, i, texte), y, couleur);
}

void cadrepied(cadre &f, int i, std::initializer_list<const char *> textes, std::initializer_list<uint32_t> couleurs) {
  const int n = static_cast<int>(textes.size());
  int k = 0;
  auto couleur = couleurs.begin();
  for (const char *t : textes) {
    const uint32_t c = couleur != couleurs.end() ? *couleur++ : COULEURPIED;
    ++k;
    if (t == nullptr || t[0] == '\0') continue;
    const int h = cadretextehauteur(f, i, t);
    // Lines stack up from the bottom: with a height of 480, three texts of height 20 go at y =
    // 420, 440 and 460. Null or empty texts keep their slot, and missing colours use COULEURPIED.
    cadrecentrer(f, i, t, f.hauteur - (n - k + 1) * h, c);
  }
}

void cadrefond(cadre &f, int cellule, int x, int y, int l, int h) {
  const pixelmap *p = listenieme(f.c->packs.fond640.liste, cellule);
  if (p == nullptr || p->surface == nullptr || f.travail == nullptr) return;
  // The same rectangle is copied relative to the cell: x = 10 of a cell at (640, 0) reads from x =
  // 650.
  bitmapcopier(p->surface, c16(p->x + x), c16(p->y + y), f.travail, c16(x), c16(y), c16(l), c16(h));
}

void cadrerepos(cadre &f) { cadreposzone(f, 0, 0, f.largeur, f.hauteur); }

void cadreposzone(cadre &f, int x, int y, int l, int h) {
  // Copies from the work surface into repos, saving the current picture as the resting one.
  if (f.travail != nullptr && f.repos != nullptr)
    bitmapcopier(f.travail, c16(x), c16(y), f.repos, c16(x), c16(y), c16(l), c16(h));
}

void cadrerestaurer(cadre &f) {
  if (f.travail != nullptr && f.repos != nullptr)
    bitmapcopier(f.repos, 0, 0, f.travail, 0, 0, c16(f.largeur), c16(f.hauteur));
}

void presenter(cadre &f) {
  if (f.travail == nullptr) return;
  // Only the visible width and height are copied, placed at the window offset.
  BltBitMapRastPort(f.travail, 0, 0, f.c->ecran, f.c->x0, f.c->y0, c16(f.largeur), c16(f.hauteur));
  if (cadreobservateur != nullptr) cadreobservateur(f.travail, f.largeur, f.hauteur);
}

namespace {

// The mask of step i of a masked fade: cell 4 + i / 2 of the background
// pack, copied on even steps.
void masquepas(cadre &f, int i) {
  // The mask changes on even steps only: steps 0, 2 ... 18 use the next ten cells, and odd steps
  // keep the previous mask.
  if (f.animation == nullptr || i % 2 != 0) return;
  fondcopier(f, FONDPREMIERE + i / 2, f.animation);
}

} // namespace

void cadrefonduentree(cadre &f, int premier, int pas, bool masque, SDL_Surface *reference) {
  if (f.travail == nullptr) return;
  if (reference == nullptr) reference = f.repos;
  // The picture is first darkened by premier, then brightened over 20 presented steps toward the
  // reference (repos unless one is given).
  assombrir(0, f.travail, nullptr, f.largeur, f.hauteur, premier);
  for (int i = 0; i < 20; ++i) {
    if (masque) masquepas(f, i);
    eclaircir(0, f.travail, reference, masque ? f.animation : nullptr, f.largeur, f.hauteur, pas);
    presenter(f);
  }
}

void cadrefondusortie(cadre &f, int pas, bool masque) {
  if (f.travail == nullptr) return;
  for (int i = 0; i < 20; ++i) {
    if (masque) masquepas(f, i);
    assombrir(0, f.travail, masque ? f.animation : nullptr, f.largeur, f.hauteur, pas);
    presenter(f);
  }
}

void cadrefonduentreecopie(cadre &f, int premier, int pas) {
  if (f.travail == nullptr) return;
  // The copy keeps the picture as it was before darkening, as the target of the brightening.
  // Without it, the picture is shown at once with no fade.
  SDL_Surface *copie = surfacecreer(f.largeur, f.hauteur, f.c->profondeur, f.c->ecran);
  if (copie == nullptr) {
    presenter(f);
    return;
  }
  bitmapcopier(f.travail, 0, 0, copie, 0, 0, c16(f.largeur), c16(f.hauteur));
  assombrir(0, f.travail, nullptr, f.largeur, f.hauteur, premier);
  for (int i = 0; i < 20; ++i) {
    eclaircir(0, f.travail, copie, nullptr, f.largeur, f.hauteur, pas);
    presenter(f);
  }
  SDL_FreeSurface(copie);
}

// Waits 1.2 seconds.
void cadrepause() { cadreattendre(1200); }

void cadreattendre(uint32_t ms) {
  const uint32_t debut = horlogelire();
  // The unsigned difference survives the clock wrapping: a start of 4294967290 and a reading of 10
  // give 16. Each pass sleeps only the remainder; with a stepping clock sommeiller returns at once
  // and the loop polls.
  for (uint32_t passe; (passe = static_cast<uint32_t>(horlogelire() - debut)) < ms;) sommeiller(ms - passe);
}

int languevalide(int langue) { return langue >= 0 && langue < LANGUE_NOMBRE ? langue : LANGUE_ANGLAIS; }

bool cadretoucher(const sprite *s, int x, int y) { return s != nullptr && spritetoucherpoint(s, x, y); }

bool cadretoucherligne(const sprite *s, int y) { return s != nullptr && spritetoucherhauteur(s, y); }

// Entries are numbered from 1. The result is the first entry whose row covers y, or 0; null
// sprites never match.
int cadreentreeligne(sprite *const *sprites, int n, int y) {
  for (int k = 1; k <= n; ++k)
    if (cadretoucherligne(sprites[k - 1], y)) return k;
  return 0;
}

// Numbering wraps: entreeprecedente(1, 5) is 5 and entreesuivante(5, 5) is 1. An out-of-range k
// also lands at an end.
int entreeprecedente(int k, int n) { return k <= 1 ? n : k - 1; }

int entreesuivante(int k, int n) { return k >= n ? 1 : k + 1; }

bool cadredeplacer(const SDL_Event &e, int &k, int n) {
  int pas = 0;
  // Arrow keys act on release, the wheel on press and the hat on motion. Any other event leaves k
  // unchanged and returns false.
  if (e.type == SDL_KEYUP && (e.key.keysym.sym == SDLK_UP || e.key.keysym.sym == SDLK_DOWN))
    pas = e.key.keysym.sym == SDLK_UP ? -1 : 1;
  else if (e.type == SDL_MOUSEBUTTONDOWN &&
           (e.button.button == SDL_BUTTON_WHEELUP || e.button.button == SDL_BUTTON_WHEELDOWN))
    pas = e.button.button == SDL_BUTTON_WHEELUP ? -1 : 1;
  else if (e.type == SDL_JOYHATMOTION && (e.jhat.value == SDL_HAT_UP || e.jhat.value == SDL_HAT_DOWN))
    pas = e.jhat.value == SDL_HAT_UP ? -1 : 1;
  if (pas == 0) return false;
  k = pas < 0 ? entreeprecedente(k, n) : entreesuivante(k, n);
  return true;
}

void cadrevider() {
  evenementsvider();
  evenementsvider();
}

void cadreevenement(SDL_Event &e) {
  // A failed wait becomes a quit event, so every caller's event loop ends.
  if (!evenementattendre(&e)) {
    e = SDL_Event{};
    e.type = SDL_QUIT;
  }
}

bool cadreretour(const SDL_Event &e) {
  // Only a regained application focus counts. The colour buffer is cleared and true is returned,
  // so the caller redraws the screen.
  if (e.type != SDL_ACTIVEEVENT || !(e.active.state & SDL_APPACTIVE) || !e.active.gain) return false;
  glClear(GL_COLOR_BUFFER_BIT);
  return true;
}
