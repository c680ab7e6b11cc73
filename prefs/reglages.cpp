/*
 * Loads the setup and preferences files for the preferences window, checks them, and writes back
 * the player's choices. Each file is read raw and descrambled, and its values are parsed by the
 * shared loaders. The text those values would write back is then compared with the text as stored,
 * to flag a damaged file. The save compares the choices with choixinitial of the same reglages, so
 * a file whose values are all unchanged is left untouched.
 */
#include "reglages.h"

#include "brouillage.h"
#include "joueurs.h"
#include "messages.h"
#include "prefs.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace {

// stat tells a missing file (ENOENT) from any other failure, and a directory or other non-regular
// file counts as unreadable; octets is only set on FICHIER_LU.
etatfichier lirebrut(const char *chemin, std::string *octets) {
  struct stat st;
  if (::stat(chemin, &st) != 0) return errno == ENOENT ? FICHIER_ABSENT : FICHIER_ILLISIBLE;
  if (!S_ISREG(st.st_mode)) return FICHIER_ILLISIBLE;
  std::ifstream f(chemin, std::ios::binary);
  if (!f) return FICHIER_ILLISIBLE;
  std::stringstream s;
  s << f.rdbuf();
  if (f.bad()) return FICHIER_ILLISIBLE;
  *octets = s.str();
  return FICHIER_LU;
}

// Works on its own copy, so the stored bytes kept in reglages stay scrambled for the backup; the
// scrambling position starts at 0.
std::string desembrouiller(std::string octets, const char *cle) {
  size_t i = 0;
  if (!octets.empty()) brouiller(reinterpret_cast<unsigned char *>(&octets[0]), octets.size(), cle, &i);
  return octets;
}

// The exact first line the loaders accept as intact, e.g. 1 2 1 0 gives "1 2 1 0\n".
std::string premiereligne(int langue, int son, int courant, int charset) {
  char t[64];
  std::snprintf(t, sizeof t, "%d %d %d %d\n", langue, son, courant, charset);
  return t;
}

} // namespace

// Resetting r first means an absent file leaves every field at its declared default.
void reglagescharger(const char *cheminsetup, const char *cheminprefs, reglages *r) {
  *r = reglages{};
  r->setupetat = lirebrut(cheminsetup, &r->setupstocke);
  // The shared loader gives the values exactly as the game reads them.
  setupcharger(cheminsetup, &r->setup);
  // Only a file actually read can be damaged: its descrambled text must equal the line these
  // values write back.
  if (r->setupetat == FICHIER_LU) {
    char ligne[58];
    setupligne(&r->setup, ligne);
    r->setupabime = desembrouiller(r->setupstocke, clesetup) != ligne;
  }

  int charset = 0;
  // The language from languetrouver stands when the preferences file is absent or unreadable.
  r->langue = languetrouver(&charset);
  r->charset = charset;
  std::string stocke;
  r->prefsetat = lirebrut(cheminprefs, &stocke);
  if (r->prefsetat != FICHIER_LU) return;
  r->prefsclair = desembrouiller(stocke, cleprefs);
  size_t fin = r->prefsclair.find('\n');
  // The line keeps its newline, so a file whose only line lacks one never matches premiereligne
  // and is marked damaged.
  std::string ligne = r->prefsclair.substr(0, fin == std::string::npos ? r->prefsclair.size() : fin + 1);
  // As the loaders of both programs read it; the missing numbers keep their
  // defaults, the charset reads as 0.
  int v[4];
  int n = prefsnombres(ligne.c_str(), v, 4);
  if (n > 0) r->langue = v[0];
  if (n > 1) r->son = v[1];
  if (n > 2) r->courant = v[2];
  r->charset = n > 3 ? v[3] : 0;
  // The n < 4 test comes first, so v entries prefsnombres did not fill are never read; "01 2 1
  // 0\n" parses as 1 2 1 0 but differs from the rewritten text, so it is damaged too.
  r->prefsabime = n < 4 || ligne != premiereligne(v[0], v[1], v[2], v[3]);
}

choix choixinitial(const reglages &r) {
  choix c;
  c.langue = r.langue;
  c.son = r.son;
  c.pleinecran = r.setup.pleinecran;
  c.fenetrex = r.setup.fenetrex;
  c.fenetrey = r.setup.fenetrey;
  c.joystick = r.setup.joystick;
  c.theme = r.setup.theme;
  c.lent = r.setup.lent;
  return c;
}

// Example on 1920 x 1080: x = 1280 / 2 - 2 = 638, y = 600 / 2 - 26 = 274; a screen smaller than
// 640 x 480 clamps to 0.
void fenetrecentre(int ecranlargeur, int ecranhauteur, int *x, int *y) {
  auto borne = [](int v) { return v < 0 ? 0 : (v > 9999 ? 9999 : v); };
  *x = borne((ecranlargeur - 640) / 2 - 2);
  *y = borne((ecranhauteur - 480) / 2 - 26);
}

int charsetlangue(int langue) {
  switch (langue) {
  case 6:
    return 204; // Russian
  case 8:
    return 186; // Polish
  case 9:
    return 238; // Hungarian
  default:
    return 0;
  }
}

// Problems come in a fixed order: files, language, sound, theme, joystick, position. Themes count
// from 1. Example: fenetrex 400 on a 1024-wide screen gives 400 + 642 = 1042 > 1024, a position
// problem.
std::vector<probleme> reglagesverifier(const reglages &r, int themes, int joysticks, int ecranlargeur,
                                       int ecranhauteur) {
  std::vector<probleme> p;
  const setupvaleurs &s = r.setup;
  if (r.setupetat == FICHIER_ILLISIBLE) p.push_back({MSG_SETUPILLISIBLE, "", ""});
  if (r.setupabime) p.push_back({MSG_SETUPABIME, "", ""});
  if (r.prefsetat == FICHIER_ILLISIBLE) p.push_back({MSG_PREFSILLISIBLE, "", ""});
  if (r.prefsabime) p.push_back({MSG_PREFSABIME, "", ""});
  if (r.langue < 0 || r.langue >= LANGUE_NOMBRE) p.push_back({MSG_LANGUE, std::to_string(r.langue), ""});
  if (r.son < 0 || r.son > 2) p.push_back({MSG_SON, std::to_string(r.son), ""});
  if (themes == 0)
    p.push_back({MSG_THEMESVIDE, "", ""});
  else if (s.theme < 1 || s.theme > themes)
    p.push_back({MSG_THEMEABSENT, std::to_string(s.theme), ""});
  // Index 0 is every new setup's value and means "the first joystick, if
  // any": only a joystick chosen beyond it that is gone now is worth a word.
  if (s.joystick != JOYSTICK_AUCUN && s.joystick > 0 && s.joystick >= joysticks)
    p.push_back({MSG_JOYSTICKABSENT, std::to_string(s.joystick + 1), ""});
  // Where the game would put its window: inside the screen or not at all.
  if (s.fenetrex < 0 || s.fenetrey < 0 || s.fenetrex + 2 + 640 > ecranlargeur || s.fenetrey + 26 + 480 > ecranhauteur)
    p.push_back({MSG_POSITION, std::to_string(s.fenetrex) + ", " + std::to_string(s.fenetrey),
                 std::to_string(ecranlargeur) + " x " + std::to_string(ecranhauteur)});
  return p;
}

std::vector<std::string> reglagessauver(const char *cheminsetup, const char *cheminprefs, const reglages &r,
                                        const choix &c) {
  std::vector<std::string> echecs;
  const choix avant = choixinitial(r);

  setupvaleurs v = r.setup;
  v.pleinecran = c.pleinecran;
  v.fenetrex = c.fenetrex;
  v.fenetrey = c.fenetrey;
  v.joystick = c.joystick;
  v.theme = c.theme;
  v.lent = c.lent;
  const bool setupchange = c.pleinecran != avant.pleinecran || c.fenetrex != avant.fenetrex ||
                           c.fenetrey != avant.fenetrey || c.joystick != avant.joystick || c.theme != avant.theme ||
                           c.lent != avant.lent;
  if (setupchange) {
    // An unreadable setup file is never overwritten; it is reported as a failure instead.
    bool ok = r.setupetat != FICHIER_ILLISIBLE;
    // The damaged file is kept whole before the repaired one replaces it.
    if (ok && r.setupabime) ok = fichierremplacer((std::string(cheminsetup) + ".bak").c_str(), r.setupstocke) == 1;
    if (ok) ok = setupsauve(cheminsetup, &v) == 1;
    if (!ok) echecs.push_back(cheminsetup);
  }

  if (c.langue != avant.langue || c.son != avant.son) {
    // The charset follows a new language; a sound change alone keeps the stored charset, whatever
    // it is.
    const int charset = c.langue != avant.langue ? charsetlangue(c.langue) : r.charset;
    bool ok = false;
    // An empty file falls through to the default players; an unreadable one is left alone and
    // reported.
    if (r.prefsetat == FICHIER_LU && !r.prefsclair.empty()) {
      // Only the first line changes; the player lines stay byte for byte.
      size_t fin = r.prefsclair.find('\n');
      std::string reste = fin == std::string::npos ? std::string() : r.prefsclair.substr(fin + 1);
      ok = brouilleenregistrer(cheminprefs, premiereligne(c.langue, c.son, r.courant, charset) + reste, cleprefs) == 1;
    } else if (r.prefsetat != FICHIER_ILLISIBLE) {
      // No file yet (or an empty one): the twelve default players, as the
      // launcher writes them on first use.
      char nom[8], code[8];
      int niveaumax, langue, son, courant, caractere, cs;
      joueur *joueurs = nullptr;
      // The current-player value and the player list come from this load, not from r.
      prefscharger(cheminprefs, nom, code, &niveaumax, &joueurs, &langue, &son, &courant, &caractere, &cs);
      ok = prefssauve(cheminprefs, c.langue, c.son, courant, charset, joueurs) == 1;
      listeliberer(joueurs);
    }
    if (!ok) echecs.push_back(cheminprefs);
  }
  return echecs;
}
