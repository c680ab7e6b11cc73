#include "utf8.h"

#include <cstring>

namespace {

// The length of the valid character that starts at s (at most n bytes
// available), 0 when the bytes there are not one; *complet is false when
// the bytes are a valid start that the end of the text cuts short.
size_t caractere(const unsigned char *s, size_t n, bool *complet, char32_t *point) {
  *complet = true;
  const unsigned char c = s[0];
  size_t lg;
  char32_t v;
  if (c < 0x80) {
    *point = c;
    return 1;
  } else if (c >= 0xC2 && c <= 0xDF) {
    lg = 2;
    v = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    lg = 3;
    v = c & 0x0F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    lg = 4;
    v = c & 0x07;
  } else {
    return 0;
  }
  for (size_t i = 1; i < lg; ++i) {
    if (i >= n) {
      *complet = false;
      return 0;
    }
    if ((s[i] & 0xC0) != 0x80) return 0;
    // Overlong, surrogate and beyond-Unicode forms are refused at their
    // second byte, as a decoder must.
    if (i == 1) {
      if (c == 0xE0 && s[1] < 0xA0) return 0;
      if (c == 0xED && s[1] > 0x9F) return 0;
      if (c == 0xF0 && s[1] < 0x90) return 0;
      if (c == 0xF4 && s[1] > 0x8F) return 0;
    }
    v = v << 6 | (s[i] & 0x3F);
  }
  *point = v;
  return lg;
}

} // namespace

size_t utf8coupure(const char *s, size_t n) {
  const unsigned char *u = reinterpret_cast<const unsigned char *>(s);
  size_t i = 0;
  while (i < n) {
    bool complet;
    char32_t p;
    const size_t lg = caractere(u + i, n - i, &complet, &p);
    if (lg == 0) {
      if (!complet) return i; // the cut falls inside this character
      ++i;                    // a stray byte stays: it is not cut
      continue;
    }
    i += lg;
  }
  return n;
}

std::string utf8nettoyer(const char *s) {
  std::string r;
  if (s == nullptr) return r;
  const unsigned char *u = reinterpret_cast<const unsigned char *>(s);
  const size_t n = std::strlen(s);
  size_t i = 0;
  while (i < n) {
    bool complet;
    char32_t p;
    const size_t lg = caractere(u + i, n - i, &complet, &p);
    if (lg > 0) {
      r.append(s + i, lg);
      i += lg;
    } else if (!complet) {
      break; // cut short at the end: left out
    } else {
      r += "\xEF\xBF\xBD";
      ++i;
    }
  }
  return r;
}

std::u32string utf8points(const std::string &s) {
  std::u32string r;
  const unsigned char *u = reinterpret_cast<const unsigned char *>(s.data());
  size_t i = 0;
  while (i < s.size()) {
    bool complet;
    char32_t p;
    const size_t lg = caractere(u + i, s.size() - i, &complet, &p);
    if (lg == 0) {
      ++i;
      continue;
    }
    r += p;
    i += lg;
  }
  return r;
}
