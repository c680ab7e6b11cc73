// Measures texts the way the game does: the game's font opening and its
// TextLenght (SDL_ttf's TTF_SizeUTF8 on the cleaned UTF-8 text). The message
// width test asks it, one line at a time, for every text it checks, since
// another renderer's widths differ from these by up to a pixel per letter.
//
// Input, one request per line: font file, a tab, point size, a tab, the text.
// Output: the width in pixels, one line per request, flushed at once. A font
// that cannot be opened answers -1.
#include "polices.h"

#include <SDL/SDL_ttf.h>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>
#include <utility>

int main() {
  if (TTF_Init() != 0) {
    std::fprintf(stderr, "largeurs: TTF_Init: %s\n", TTF_GetError());
    return 1;
  }
  std::map<std::pair<std::string, int>, police *> polices;
  std::string ligne;
  while (std::getline(std::cin, ligne)) {
    const size_t a = ligne.find('\t'), b = a == std::string::npos ? a : ligne.find('\t', a + 1);
    if (b == std::string::npos) {
      std::cout << -1 << std::endl;
      continue;
    }
    const std::string fichier = ligne.substr(0, a);
    const int taille = std::atoi(ligne.substr(a + 1, b - a - 1).c_str());
    police *&p = polices[{fichier, taille}];
    if (p == nullptr) {
      const descriptionpolice d{fichier.c_str(), taille};
      p = OpenDiskFont(&d);
    }
    std::cout << (p != nullptr ? TextLenght(nullptr, ligne.c_str() + b + 1, p) : -1) << std::endl;
  }
  for (auto &e : polices) policefermer(e.second);
  TTF_Quit();
  return 0;
}
