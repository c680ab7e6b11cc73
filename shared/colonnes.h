// Bounded readers for the fixed-column text lines of the saved files.
//
// Every field is read from its own columns; a column beyond the end of the
// line is absent. Nothing here writes past a buffer whatever the input.
#pragma once

#include <cstddef>
#include <string>

// Decimal number in columns [debut, debut + largeur) of a line of lg bytes:
// leading blanks skipped, an optional sign, then digits up to the first other
// byte or the end of the range. No digit (or no column present) reads as 0.
int colonnenombre(const char *ligne, size_t lg, size_t debut, size_t largeur);

// Length of s[0..lg) once trailing bytes of value 32 or less (line feeds,
// blanks, control bytes) are dropped, and a UTF-8 character the end of the
// range cuts short.
size_t longueurrognee(const char *s, size_t lg);

// Right-trims s in place with the rule above and returns it (none unchanged).
char *chainerogner(char *s);

// Heap copy (malloc) of lg bytes of s, NUL-terminated; none on failure.
char *chainedupliquer(const char *s, size_t lg);

// Writes the decimal digits of v into a line from column debut, at most
// largeur of them, so that a value too large for its field never runs into
// the next one.
void colonneecrire(std::string &ligne, size_t debut, size_t largeur, long v);

// Copies at most largeur bytes of texte into the line from column debut.
// Control bytes (below 32) become blanks: one record must stay one line.
void colonnetexte(std::string &ligne, size_t debut, size_t largeur, const char *texte);
