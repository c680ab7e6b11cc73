#ifndef VERBOLIX_APPELNOM_H
#define VERBOLIX_APPELNOM_H

#include <string>

// A message followed by the player's name ("Hello" " LILA" ","). Languages
// that put a comma before a name carry it in the message itself; with no
// name that comma goes, so a line never ends in ",," or ",!".
inline std::string appelnom(std::string message, const char *nom, const char *finavecnom, const char *finsansnom) {
  if (nom == nullptr || *nom == '\0') {
    while (!message.empty() && message.back() == ',') message.pop_back();
    return message + finsansnom;
  }
  return message + " " + nom + finavecnom;
}

#endif
