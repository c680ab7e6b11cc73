// Files of the tests of the launcher and the preferences program: whole
// files read and written as bytes, and the stored (scrambled) saves.
#pragma once

#include "brouillage.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

inline std::string env(const char *nom) { return std::getenv(nom) != nullptr ? std::getenv(nom) : ""; }

inline std::string lire(const std::string &chemin) {
  std::ifstream f(chemin, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

inline void ecrire(const std::string &chemin, const std::string &octets, mode_t mode = 0644) {
  std::ofstream(chemin, std::ios::binary) << octets;
  ::chmod(chemin.c_str(), mode);
}

inline bool existe(const std::string &chemin) {
  struct stat st;
  return ::stat(chemin.c_str(), &st) == 0;
}

// The scrambling transform of the stored files (its own inverse).
inline std::string brouille(std::string texte, const char *cle) {
  size_t i = 0;
  if (!texte.empty()) brouiller(reinterpret_cast<unsigned char *>(&texte[0]), texte.size(), cle, &i);
  return texte;
}

// A stored file's plain text, and a plain text stored.
inline std::string clair(const std::string &chemin, const char *cle) { return brouille(lire(chemin), cle); }
inline void stocker(const std::string &chemin, const std::string &texte, const char *cle) {
  ecrire(chemin, brouille(texte, cle));
}
