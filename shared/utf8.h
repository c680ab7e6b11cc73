// UTF-8 text as the programs store and draw it: every text file of the game
// and the launcher is UTF-8, and a text cut by a declared length or a line
// buffer must never end inside a character.
#pragma once

#include <cstddef>
#include <string>

// The length (at most n) of the longest prefix of s[0, n) that does not end
// inside a character: a character whose bytes the cut separates is left out
// whole.
size_t utf8coupure(const char *s, size_t n);

// The text ready to draw: each byte that does not start a valid character
// (a stray continuation byte, an overlong or surrogate form, a sequence cut
// short in the middle of the text) becomes U+FFFD, the replacement mark; a
// sequence cut short at the very end is left out.
std::string utf8nettoyer(const char *s);

// The code points of a valid UTF-8 text (invalid bytes skipped).
std::u32string utf8points(const std::string &s);
