/*
 * Runs the screen that edits one player profile: its name is typed on the on-screen keyboard into
 * `nom`, its picture is stepped through the avatars, and its character through 1-8.
 * `identification` builds an `ecranidentification`, and `lancer` copies the profile into the
 * screen's fields and lays out the box, keyboard and arrows. It then hands control to
 * `clavierecranmener`, which calls back `valider`, `annuler`, `fermer`, `toucheecran`,
 * `manetteecran` and `agir`. Once the keyboard returns, the `annule` flag decides the outcome.
 * Either the name, character and picture on entry are put back from `nomgarde`, `caractgarde` and
 * the backup file that `avatarappliquer` recorded, or the new ones are kept and the backup is
 * deleted.
 */
#include "identification.h"

#include "cadre.h"
#include "clavier.h"
#include "niveaux.h"
#include "polices.h"
#include "portraits.h"
#include "sons.h"
#include "textures.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>

// A name passes when at least one byte is printable non-blank ASCII (33-127) and `nomcomparer`
// against "PLAYER" gives 0. For example, "   " fails the first test and "Ann" passes both.
bool nomvalable(const char *nom) {
  if (nom == nullptr) return false;
  bool lettre = false;
  for (const char *p = nom; *p != '\0'; ++p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (c > 32 && c < 128) lettre = true;
  }
  return lettre && nomcomparer(nom, "PLAYER") == 0;
}

// Both ends wrap: 1 steps back to AVATARS and AVATARS steps on to 1. The character pair does the
// same over 1-8, so 8 goes on to 1 and 1 back to 8.
int avatarprecedent(int n) { return n <= 1 ? AVATARS : n - 1; }
int avatarsuivant(int n) { return n >= AVATARS ? 1 : n + 1; }
int caractereprecedent(int n) { return n <= 1 ? 8 : n - 1; }
int caracteresuivant(int n) { return n >= 8 ? 1 : n + 1; }

// With prefix "p" and n = 3, the picture is "p3.png" and its backup "p3.png_bak". The answer is
// false when there is no backup or when the rename fails.
bool portraitreparer(const char *prefixe, int n) {
  const std::string chemin = std::string(prefixe) + std::to_string(n) + ".png";
  const std::string sauvegarde = chemin + "_bak";
  struct stat s;
  if (stat(sauvegarde.c_str(), &s) != 0) return false;
  // The rename replaces the avatar of the unfinished visit in one step.
  return std::rename(sauvegarde.c_str(), chemin.c_str()) == 0;
}

namespace {

enum { FONTTITRE, FONTNOM, FONTTEXTE, FONTPIED };
// Ids start at 1 because `toucheecran` and `manetteecran` answer 0 for "no button".
enum {
  BOUTONIMAGEPRECEDENTE = 1,
  BOUTONIMAGESUIVANTE,
  BOUTONCADRE,
  BOUTONCARACTPRECEDENT,
  BOUTONCARACTSUIVANT,
};

int16_t c16(int v) { return static_cast<int16_t>(v); }

// Host of the on-screen keyboard `k`: the keyboard edits `nom` in place and calls these overrides
// for validation, cancelling, key and joystick mapping, and button actions.
class ecranidentification : public clavierhote {
public:
  ecranidentification(ecrancontexte &c, joueur *j) : c(c), j(j) {}

  int lancer();

  // A refused name plays the refusal effect, answers false and leaves `annule` false.
  bool valider() override {
    if (nomvalable(nom)) return true;
    effetdeclencher(EFFETREFUS, c.son, 0);
    return false;
  }
  bool annuler() override {
    annule = true;
    return true;
  }
  // Closing the window counts as cancelling, so `lancer` restores the profile.
  void fermer() override { annule = true; }
  int toucheecran(SDLKey s) override {
    // '6' and '=' are the keys of the minus and plus signs on some layouts.
    if (s == SDLK_6 || s == SDLK_MINUS || s == SDLK_KP_MINUS) return BOUTONCARACTPRECEDENT;
    if (s == SDLK_EQUALS || s == SDLK_PLUS || s == SDLK_KP_PLUS) return BOUTONCARACTSUIVANT;
    if (s == SDLK_PAGEUP) return BOUTONIMAGEPRECEDENTE;
    if (s == SDLK_PAGEDOWN) return BOUTONIMAGESUIVANTE;
    return 0;
  }
  // Joystick buttons map to the next character, the avatar arrows, cancel and OK; no joystick
  // button steps the character backwards.
  int manetteecran(int b) override {
    switch (b) {
    case 1:
      return BOUTONCARACTSUIVANT;
    case 2:
      return BOUTONIMAGEPRECEDENTE;
    case 3:
      return BOUTONIMAGESUIVANTE;
    case 4:
      return BOUTONANNULER;
    case 5:
    case 9:
      return BOUTONOK;
    default:
      return 0;
    }
  }
  bool agir(int id) override {
    switch (id) {
    case BOUTONIMAGEPRECEDENTE:
      image(avatarprecedent(avatar));
      break;
    case BOUTONIMAGESUIVANTE:
    // Clicking the picture frame steps to the next avatar, like the right arrow.
    case BOUTONCADRE:
      image(avatarsuivant(avatar));
      break;
    case BOUTONCARACTPRECEDENT:
      caractere(caractereprecedent(j->caractere));
      break;
    case BOUTONCARACTSUIVANT:
      caractere(caracteresuivant(j->caractere));
      break;
    default:
      break;
    }
    return false;
  }

private:
  void image(int n);
  void caractere(int n);
  void caractafficher();

  ecrancontexte &c;
  joueur *j;
  cadre f;
  clavier k;
  // Buffer the keyboard edits through `k.texte`: up to TEXTEMAX characters plus the terminator.
  char nom[TEXTEMAX + 1] = {};
  char nomgarde[TEXTEMAX + 1] = {};
  // The raw character on entry, even when out of range; cancelling writes it back.
  int caractgarde = 1;
  bool annule = false;
  int avatar = 1;
  // Filled by `avatarappliquer`: the picture path and its backup path. `sauvegarde` becomes
  // nonzero when a backup exists.
  char chemin[PORTRAITCHEMIN] = {}, cheminsauvegarde[PORTRAITCHEMIN] = {};
  int sauvegarde = 0;
  bool applique = false; // an avatar was copied onto the picture file
  sprite *cadreimage = nullptr;
  sprite *caractprecedent = nullptr, *caractsuivant = nullptr;
  int options = -1;
  // `bx`, `by` are the box's top-left corner, `ic` the width of an interface cell, and `oh` the
  // height of an options cell.
  int bx = 0, by = 0, ic = 0, oh = 0;
};

// `applique`, once set, stays set across later avatar steps, so cancelling knows a file was
// written.
void ecranidentification::image(int n) {
  avatar = n;
  // The empty frame first: a picture that cannot be shown leaves it empty.
  if (cadreimage != nullptr) cadrecellule(f, cadreimage, options, 2);
  // Drawn at the frame's place: window coordinates once shifted, the
  // picture's own at the origin (0, 0) where the game shows its screens.
  if (avatarappliquer(f.travail, c.cheminjoueur, j->numero, cadreimage, avatar, chemin, cheminsauvegarde,
                      &sauvegarde) == 1)
    applique = true;
}

void ecranidentification::caractere(int n) {
  j->caractere = n;
  caractafficher();
}

// The character line and its arrows, over the band of the idle copy.
void ecranidentification::caractafficher() {
  // A missing character entry leaves only the message text.
  const caract *ca = listenieme(c.caracts, j->caractere);
  const std::string texte = std::string(cadremessage(f, 4)) + (ca != nullptr && ca->texte != nullptr ? ca->texte : "");
  // This is the row under the level lines at `by + 100 + oh`. The band copied is 318 by 40 from x
  // `bx + 1`, so the white border at `bx` and `bx + 319` is untouched.
  const int y = by + oh + 130;
  bitmapcopier(f.repos, c16(bx + 1), c16(y), f.travail, c16(bx + 1), c16(y), 318, 40);
  const int l = cadretextelargeur(f, FONTTEXTE, texte.c_str());
  // The text plus 10 pixels plus two arrow cells is centred in the box. For example, with l = 100
  // and ic = 20 it starts at `bx + 85`. The arrows are redrawn because the band copy erased them.
  cadreecrire(f, FONTTEXTE, texte.c_str(), bx + 160 - (l + 10 + 2 * ic) / 2, y, COULEURBLANC);
  cadredessiner(f, caractprecedent);
  cadredessiner(f, caractsuivant);
}

int ecranidentification::lancer() {
  std::snprintf(nom, sizeof nom, "%s", j->nom != nullptr ? j->nom : "");
  std::snprintf(nomgarde, sizeof nomgarde, "%s", nom);
  caractgarde = j->caractere;
  // An out-of-range character restarts at 1 so the arrows wrap from a valid value.
  if (j->caractere < 1 || j->caractere > 8) j->caractere = 1;
  // A profile still called "PLAYER" starts with an empty field.
  if (nomcomparer(nom, "PLAYER")) nom[0] = '\0';
  // A backup left by a visit the game never finished is the picture of
  // before it; put it back before this visit keeps its own.
  portraitreparer(c.cheminjoueur, j->numero);

  // When the window cannot open, the cancel path below runs, and the profile keeps its name,
  // character and picture.
  const bool ouvert = cadreouvrir(f, c, {13, 10, 6, 2}, "identification", FONDECRAN, false);
  if (ouvert) {
    k.texte = nom;
    k.hote = this;
    clavierpacks(k, f);
    const int interface = cadrepack(f, "blocs/vblx_interface.lpm");
    options = cadrepack(f, "blocs/vblx_options.lpm");
    ic = cadrepackde(f, interface).m.cellulelargeur;
    const int ol = cadrepackde(f, options).m.cellulelargeur;
    oh = cadrepackde(f, options).m.cellulehauteur;
    int cl = 0, ch = 0, tl = 0, th = 0;
    claviertailles(k, &cl, &ch, &tl, &th);
    const int W = f.largeur;
    // Centres the 350-pixel box column plus the keyboard width `cl`. With W = 640 and cl = 250, bx
    // = 30, and the keyboard starts at `bx + 350`.
    bx = (W - cl - 350) / 2 + 10;
    by = c.y0 + 135;

    clavierboutonscoin(k, interface);
    cadrecentrer(f, FONTTITRE, cadremessage(f, 1), c.y0 + 10, COULEURBLANC);
    cadrecentrer(f, FONTTEXTE, cadremessage(f, 9), c.y0 + 80, COULEURBLANC);

    const uint32_t blanc = SDL_MapRGB(f.travail->format, 0xFF, 0xFF, 0xFF);
    // A 320-pixel-wide outline as tall as the keyboard (`ch`).
    rectangleremplir(f.travail, c16(bx), c16(by), 320, 1, blanc);
    rectangleremplir(f.travail, c16(bx), c16(by + ch - 1), 320, 1, blanc);
    rectangleremplir(f.travail, c16(bx), c16(by), 1, c16(ch), blanc);
    rectangleremplir(f.travail, c16(bx + 319), c16(by), 1, c16(ch), blanc);

    // The frame is centred in the box, and the avatar arrows sit one cell left of it and just
    // right of it, 16 pixels lower.
    const int cx = bx + 160 - ol / 2, cy = by + 10;
    cadreimage = cadresprite(f, options, 2, static_cast<float>(cx), static_cast<float>(cy));
    cadredessiner(f, cadreimage);
    // The current picture file is shown first; the avatars replace it only after an arrow or a
    // click.
    portraitafficher(f.travail, c.cheminjoueur, j->numero, cadreimage, 0, 0, 0);
    clavierbouton_ajouter(k, cadreimage, options, 2, 0, BOUTONCADRE);
    sprite *imageprecedente = cadresprite(f, interface, 1, static_cast<float>(cx - ic), static_cast<float>(cy + 16));
    sprite *imagesuivante = cadresprite(f, interface, 2, static_cast<float>(cx + ol), static_cast<float>(cy + 16));
    cadredessiner(f, imageprecedente);
    cadredessiner(f, imagesuivante);
    clavierbouton_ajouter(k, imageprecedente, interface, 1, 9, BOUTONIMAGEPRECEDENTE);
    clavierbouton_ajouter(k, imagesuivante, interface, 2, 10, BOUTONIMAGESUIVANTE);

    // The box shows the profile as it was on entry; typing changes only the
    // text field.
    auto centrer = [&](int i, const std::string &t, int y) {
      cadreecrire(f, i, t.c_str(), bx + 160 - cadretextelargeur(f, i, t.c_str()) / 2, y, COULEURBLANC);
    };
    // The name is shown only when one exists; a "PLAYER" name was cleared above.
    if (nom[0] != '\0') centrer(FONTNOM, nom, by + 30 + oh);
    // The level reached by the stored code; `nombretexte` returns an allocated string, freed after
    // drawing.
    char *n = nombretexte(static_cast<uint32_t>(niveauchercher(j->code)));
    centrer(FONTTEXTE, std::string(cadremessage(f, 2)) + n, by + 70 + oh);
    std::free(n);
    // A negative highest level shows as 0.
    n = nombretexte(static_cast<uint32_t>(std::max(0, static_cast<int>(j->niveaumax))));
    centrer(FONTTEXTE, std::string(cadremessage(f, 3)) + n, by + 100 + oh);
    std::free(n);

    claviercomposer(k, bx + 335, by, bx + 350, c.y0 + 143, bx + 350, c.y0 + 210);
    // The idle copy is taken before the character line and its arrows exist, so `caractafficher`
    // can wipe that band back to the empty box.
    cadrerepos(f);

    const int ay = by + 130 + oh;
    caractprecedent = cadresprite(f, interface, 18, static_cast<float>(bx + 315 - 2 * ic), static_cast<float>(ay));
    caractsuivant = cadresprite(f, interface, 16, static_cast<float>(bx + 315 - ic), static_cast<float>(ay));
    clavierbouton_ajouter(k, caractprecedent, interface, 18, 19, BOUTONCARACTPRECEDENT);
    clavierbouton_ajouter(k, caractsuivant, interface, 16, 17, BOUTONCARACTSUIVANT);
    caractafficher();
    // Focus starts on the first key when the name is empty, on OK otherwise.
    clavierecranmener(k, nom[0] == '\0' ? 1 : TOUCHEOK, 5, FONTPIED);
  } else {
    annule = true;
  }
  clavierliberer(k);
  cadrefermer(f);

  char *nouveau = nullptr;
  if (annule) {
    j->caractere = caractgarde;
    // The rename replaces the avatar in one step: the picture is never
    // missing on the way. Should it fail, the backup stays for the next
    // start to put back.
    if (sauvegarde) {
      // Puts the picture from before the visit back.
      std::rename(cheminsauvegarde, chemin);
    } else if (applique) {
      // There was no picture before the visit: there is none after it.
      std::remove(chemin);
    }
    nouveau = nomgarde;
  } else {
    // Validated: the new picture stays and the old one's backup is deleted.
    if (sauvegarde) std::remove(cheminsauvegarde);
    nouveau = nom;
  }
  // `nouveau` points into `nom` or `nomgarde`, each TEXTEMAX + 1 bytes long, so the fallback name
  // fits there.
  if (nouveau[0] == '\0') std::snprintf(nouveau, TEXTEMAX + 1, "%s", "PLAYER");
  // A fresh copy replaces `j->nom`; when allocation fails the profile keeps its previous name.
  char *copie = static_cast<char *>(std::malloc(TEXTEMAX + 1));
  if (copie != nullptr) {
    std::snprintf(copie, TEXTEMAX + 1, "%s", nouveau);
    std::free(j->nom);
    j->nom = copie;
  }
  return annule ? 1 : 0;
}

} // namespace

int identification(ecrancontexte &c, joueur *j) {
  // A missing profile is answered as cancelled.
  if (j == nullptr) return 1;
  ecranidentification e(c, j);
  return e.lancer();
}
