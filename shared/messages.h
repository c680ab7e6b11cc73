// Message files (one per screen, every language in one file), the language
// derived from the locale, and plain line lists.
#pragma once

#include "cellule.h"

// Language numbers shared by both programs; 1 is the fallback.
enum { LANGUE_FRANCAIS = 0, LANGUE_ANGLAIS = 1, LANGUE_NOMBRE = 11 };

// The most lines a message or line list holds: the largest screen has a few
// dozen per language, so a file beyond this is damaged and its end unread.
constexpr int MESSAGES_MAX = 1000;

// Lines of the given language, in file order, each a cell holding its text
// (a cell without text for a line of 9 characters or fewer). Empty list when
// the file cannot be read.
cellule *messagescharger(const char *chemin, int langue);

// Text of message k (1-based; k of 1 or less gives the first); none past the
// end or on an empty list.
char *messagelire(cellule *messages, int k);

// Default language (and character-set number) from the process locale.
int languetrouver(int *charset);
// The same decision from a locale name (none allowed).
int languedepuislocale(const char *nom, int *charset);

// Every line of a text file, right-trimmed, as a list of cells; empty list
// when the file cannot be opened.
cellule *lignescharger(const char *chemin);
