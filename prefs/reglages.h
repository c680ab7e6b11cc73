// What the preferences program edits: the machine settings of the setup file
// and the language and sound level of the preferences file, as stored, the
// player's choices, the checks of what was read and the save.
//
// The rule of the save: a value the player did not touch is written back
// exactly as it was read, and a file none of whose values changed is not
// written at all.
#pragma once

#include "setupfichier.h"

#include <string>
#include <vector>

enum etatfichier { FICHIER_ABSENT, FICHIER_LU, FICHIER_ILLISIBLE };

// "None" in the joystick column: an index no SDL joystick list reaches with
// fewer than ten joysticks, so the game opens none (it opens the index it
// reads and goes on without a joystick when that fails).
constexpr int JOYSTICK_AUCUN = 9;

struct reglages {
  // Setup file.
  etatfichier setupetat = FICHIER_ABSENT;
  std::string setupstocke; // the stored (scrambled) bytes, kept aside on repair
  setupvaleurs setup{};    // as read; the defaults where the file says nothing
  bool setupabime = false; // the text is not the line these values write back

  // Preferences file: only its first line is ours; the player lines that
  // follow are copied as they stand.
  etatfichier prefsetat = FICHIER_ABSENT;
  std::string prefsclair; // descrambled text
  int langue = 1, son = 2, courant = 1, charset = 0;
  bool prefsabime = false; // the first line is not four numbers as written
};

void reglagescharger(const char *cheminsetup, const char *cheminprefs, reglages *r);

// The values shown and edited by the window.
struct choix {
  int langue, son;
  int pleinecran, fenetrex, fenetrey, joystick, theme, lent;
};
choix choixinitial(const reglages &r);

// The window position that centres the game's 640 x 480 window on a screen
// of that size (the game places its window at x + 2, y + 26).
void fenetrecentre(int ecranlargeur, int ecranhauteur, int *x, int *y);

// The character-set number that goes with a language, as the game's own
// preferences screen sets it when the language changes.
int charsetlangue(int langue);

// One thing wrong in what was read: a message number of the program's
// message file and the values to put in its %1 and %2.
struct probleme {
  int message;
  std::string a, b;
};
std::vector<probleme> reglagesverifier(const reglages &r, int themes, int joysticks, int ecranlargeur,
                                       int ecranhauteur);

// Message numbers of texte/prefs_prog.msg for the problems and the save.
enum {
  MSG_SETUPABIME = 23,
  MSG_SETUPILLISIBLE,
  MSG_PREFSABIME,
  MSG_PREFSILLISIBLE,
  MSG_LANGUE,
  MSG_SON,
  MSG_THEMEABSENT,
  MSG_THEMESVIDE,
  MSG_JOYSTICKABSENT,
  MSG_POSITION,
  MSG_SAUVEECHEC,
};

// Writes what changed between the values read and c. Returns the paths that
// could not be written (empty on success); an unwritten file keeps its
// previous content. A damaged setup file that is rewritten is first kept
// whole as "<setup file>.bak".
std::vector<std::string> reglagessauver(const char *cheminsetup, const char *cheminprefs, const reglages &r,
                                        const choix &c);
