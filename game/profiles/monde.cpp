/*
 * Runs the world screen, where the current player's level code is edited. The keyboard edits
 * `code`. Each change (`textechange`) and each arrow (`agir`) run `afficher`, which maps the code
 * to a level through `mondeniveau`, raises `niveaumax` if needed, and redraws the level number,
 * picture and captions. After the keyboard returns, `lancer` stores either the typed code or the
 * code on entry (`garde`) together with `niveaumax` through `joueurmettreajour`.
 */
#include "monde.h"

#include "cadre.h"
#include "clavier.h"
#include "niveaux.h"
#include "polices.h"
#include "textures.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

// The code must be exactly CODELONGUEUR long; `niveauxmonde[i]` matching gives level i + 1, the
// first match winning.
int mondeniveau(const char *code) {
  if (code == nullptr || std::strlen(code) != CODELONGUEUR) return 1;
  for (int i = 0; i < NIVEAUX; ++i)
    if (std::strncmp(code, niveauxmonde[i], CODELONGUEUR) == 0) return i + 1;
  return 1;
}

// Both stop at their bound: with niveau 3 and niveaumax 3, the next level is still 3, and level 1
// has no previous.
int mondeprecedent(int niveau) { return niveau > 1 ? niveau - 1 : niveau; }

int mondesuivant(int niveau, int niveaumax) { return niveau < niveaumax ? niveau + 1 : niveau; }

namespace {

enum { FONTTITRE, FONTNUMERO, FONTLEGENDE, FONTPIED };
enum { BOUTONPRECEDENT = 1, BOUTONSUIVANT = 2 };

int16_t c16(int v) { return static_cast<int16_t>(v); }

// Splits 0xRRGGBB into bytes: 0xFF8000 gives 255, 128, 0.
uint32_t pixelrgb(SDL_Surface *s, uint32_t couleur) {
  return SDL_MapRGB(s->format, (couleur >> 16) & 0xFF, (couleur >> 8) & 0xFF, couleur & 0xFF);
}

class ecranmonde : public clavierhote {
public:
  ecranmonde(ecrancontexte &c, joueur *j) : c(c), j(j) {}

  void lancer();

  // Keyboard hooks.
  void textechange() override { afficher(); }
  // Any code is accepted; one that matches no level shows level 1.
  bool valider() override { return true; }
  bool annuler() override {
    annule = true;
    return true;
  }
  // Closing leaves `annule` false, so the typed code is stored.
  void fermer() override {}
  int toucheecran(SDLKey s) override {
    if (s == SDLK_PAGEUP) return BOUTONPRECEDENT;
    if (s == SDLK_PAGEDOWN) return BOUTONSUIVANT;
    return 0;
  }
  int manetteecran(int b) override {
    if (b == 3) return BOUTONPRECEDENT;
    if (b == 2) return BOUTONSUIVANT;
    if (b == 5 || b == 9) return BOUTONOK;
    if (b == 4) return BOUTONANNULER;
    return 0;
  }
  bool agir(int id) override {
    // Any id other than BOUTONPRECEDENT steps forward; only the two arrow ids are registered.
    const int nouveau = id == BOUTONPRECEDENT ? mondeprecedent(niveau) : mondesuivant(niveau, niveaumax);
    if (nouveau != niveau) {
      // Writes the chosen level's code into the field; `afficher` then reads the same level back
      // from it.
      std::snprintf(code, sizeof code, "%.*s", CODELONGUEUR, niveauxmonde[nouveau - 1]);
      champdessiner(k);
      afficher();
    }
    touchetaper(k, k.focus, false);
    return false;
  }

private:
  void afficher();

  ecrancontexte &c;
  joueur *j;
  cadre f;
  clavier k;
  char code[TEXTEMAX + 1] = {};
  // The code on entry, stored back when the player cancels.
  char garde[TEXTEMAX + 1] = {};
  int niveau = 1, niveaumax = 1;
  bool annule = false;
  // `px`, `py`, `pw`, `ph` are the picture rectangle; `ic`, `ich` are the size of an interface
  // cell.
  int px = 0, py = 0, pw = 0, ph = 0, ic = 0, ich = 0;
};

// Looks the code up and shows its level: number, picture, captions.
void ecranmonde::afficher() {
  niveau = mondeniveau(code);
  // The highest level only rises. Typing a correct level-5 code with a maximum of 3 makes it 5,
  // and the next arrow then reaches 5.
  niveaumax = std::max(niveaumax, niveau);
  // Without a drawing surface only the level is updated.
  if (f.travail == nullptr) return;
  // Wipes the number zone from the idle copy: five key widths wide, right of the previous arrow.
  const int zx = k.kx + ic, zy = py + 5;
  bitmapcopier(f.repos, c16(zx), c16(zy), f.travail, c16(zx), c16(zy), c16(5 * k.tl), c16(ich + 5));
  char *n = nombretexte(static_cast<uint32_t>(niveau));
  // The middle of seven key widths plus 5. With tl = 30, it is `kx + 107`.
  const int centre = k.kx + (7 * k.tl + 5) / 2;
  cadreecrire(f, FONTNUMERO, n, centre - cadretextelargeur(f, FONTNUMERO, n) / 2, py + 5, COULEURBLANC);
  std::free(n);

  const pixelmap *image = listenieme(c.packs.sc.liste, niveau);
  if (image != nullptr && image->surface != nullptr)
    bitmapcopier(image->surface, c16(image->x), c16(image->y), f.travail, c16(px), c16(py), c16(pw), c16(ph));
  const uint32_t blanc = pixelrgb(f.travail, COULEURBLANC);
  // The outline is drawn again because the picture copy covers it.
  rectangleremplir(f.travail, c16(px), c16(py), 1, c16(ph + 1), blanc);
  rectangleremplir(f.travail, c16(px + pw), c16(py), 1, c16(ph + 1), blanc);
  rectangleremplir(f.travail, c16(px), c16(py), c16(pw), 1, blanc);
  rectangleremplir(f.travail, c16(px), c16(py + ph), c16(pw), 1, blanc);

  // The top caption is message 20 for levels 1-4 and 17 above them. The bottom one is message 2
  // for levels 1-6, 4 for level 7 and 5 beyond.
  const char *l1 = cadremessage(f, niveau <= 4 ? 20 : 17);
  const char *l2 = cadremessage(f, niveau <= 6 ? 2 : niveau == 7 ? 4 : 5);
  const int w1 = cadretextelargeur(f, FONTLEGENDE, l1), h1 = cadretextehauteur(f, FONTLEGENDE, l1);
  const int w2 = cadretextelargeur(f, FONTLEGENDE, l2), h2 = cadretextehauteur(f, FONTLEGENDE, l2);
  const int cx = px + pw / 2;
  // An empty caption (width 0) is skipped; each caption is black on a white band.
  if (w1 > 0) {
    rectangleremplir(f.travail, c16(cx - w1 / 2), c16(py + 5), c16(w1), c16(h1), blanc);
    cadreecrire(f, FONTLEGENDE, l1, cx - w1 / 2, py + 5, 0x000000);
  }
  if (w2 > 0) {
    rectangleremplir(f.travail, c16(cx - w2 / 2), c16(py + ph - h2), c16(w2), c16(std::max(0, h2 - 5)), blanc);
    cadreecrire(f, FONTLEGENDE, l2, cx - w2 / 2, py + ph - h2, 0x000000);
  }
}

void ecranmonde::lancer() {
  // A window that fails to open leaves the profile untouched.
  if (!cadreouvrir(f, c, {13, 11, 9, 2}, "monde", FONDECRAN, false)) {
    cadrefermer(f);
    return;
  }
  std::snprintf(code, sizeof code, "%s", j->code != nullptr ? j->code : "");
  chainedroitenettoyer(code);
  std::snprintf(garde, sizeof garde, "%s", code);
  // The highest level is taken as at least 1.
  niveaumax = std::max(1, static_cast<int>(j->niveaumax));

  presenter(f);
  k.texte = code;
  k.hote = this;
  clavierpacks(k, f);
  const int interface = cadrepack(f, "blocs/vblx_interface.lpm");
  ic = cadrepackde(f, interface).m.cellulelargeur;
  ich = cadrepackde(f, interface).m.cellulehauteur;
  int ol = 0, oh = 0, tl = 0, th = 0;
  claviertailles(k, &ol, &oh, &tl, &th);
  pw = c.packs.sc.m.cellulelargeur;
  ph = c.packs.sc.m.cellulehauteur;
  const int W = f.largeur, H = f.hauteur;
  // A third of the height beyond 480: H = 600 gives d = 40 and py = y0 + 180.
  const int d = (H - 480) / 3;
  // Centres the picture, a 30-pixel gap and the keyboard. With W = 800, ol = 300 and pw = 320, px
  // = 85 and kx = 435.
  px = (W - 30 - ol - pw) / 2 + 10;
  py = c.y0 + 2 * d + 100;
  const int kx = px + 30 + pw;
  const int ky = py + d + 30 + 3 * th;

  clavierboutonscoin(k, interface);
  cadrecentrer(f, FONTTITRE, cadremessage(f, 1), c.y0 + d + 10, COULEURBLANC);
  const uint32_t blanc = pixelrgb(f.travail, COULEURBLANC);
  rectangleremplir(f.travail, c16(px), c16(py), 1, c16(ph + 1), blanc);
  rectangleremplir(f.travail, c16(px + pw), c16(py), 1, c16(ph + 1), blanc);
  rectangleremplir(f.travail, c16(px), c16(py), c16(pw), 1, blanc);
  rectangleremplir(f.travail, c16(px), c16(py + ph), c16(pw), 1, blanc);
  claviercomposer(k, kx - 15, ky - 75, kx, py + 59, kx, ky);
  // The idle copy is taken before the arrows and the number, so `afficher` can wipe the number
  // zone from it.
  cadrerepos(f);

  sprite *precedent = cadresprite(f, interface, 3, static_cast<float>(kx), static_cast<float>(py + 5));
  // The next arrow ends at the right of the seven key widths the number is centred on.
  sprite *suivant = cadresprite(f, interface, 4, static_cast<float>(kx + 3 + 7 * tl - ic), static_cast<float>(py + 5));
  cadredessiner(f, precedent);
  cadredessiner(f, suivant);
  clavierbouton_ajouter(k, precedent, interface, 3, 11, BOUTONPRECEDENT);
  clavierbouton_ajouter(k, suivant, interface, 4, 12, BOUTONSUIVANT);
  afficher();
  clavierecranmener(k, TOUCHEOK, 21, FONTPIED);
  // A code typed for a higher level has shown that level: it stays reached
  // even when the player cancels.
  joueurmettreajour(c.joueurs, j->numero, j->nom, annule ? garde : code, niveaumax, j->caractere);
  clavierliberer(k);
  cadrefermer(f);
}

} // namespace

void monde(ecrancontexte &c) {
  // A current index of 0 or less selects the first profile.
  joueur *j = listenieme(c.joueurs, std::max(1, c.joueurcourant));
  if (j == nullptr) return;
  ecranmonde e(c, j);
  e.lancer();
}
