// Small helpers for the saved-data tests: a private folder per test and plain
// or scrambled files written and read back byte for byte.
#pragma once

#include "brouillage.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>

inline std::string lire(const std::string &chemin, bool *existe = nullptr) {
  std::FILE *f = std::fopen(chemin.c_str(), "rb");
  if (existe != nullptr) *existe = f != nullptr;
  std::string s;
  if (f == nullptr) return s;
  char bloc[4096];
  size_t n;
  while ((n = std::fread(bloc, 1, sizeof bloc, f)) > 0) s.append(bloc, n);
  std::fclose(f);
  return s;
}

inline void ecrire(const std::string &chemin, const std::string &octets) {
  std::FILE *f = std::fopen(chemin.c_str(), "wb");
  ASSERT_NE(f, nullptr) << chemin;
  std::fwrite(octets.data(), 1, octets.size(), f);
  std::fclose(f);
}

inline std::string transformer(std::string s, const char *cle) {
  size_t i = 0;
  brouiller(reinterpret_cast<unsigned char *>(&s[0]), s.size(), cle, &i);
  return s;
}

// The plain content of a stored (scrambled) file.
inline std::string clair(const std::string &chemin, const char *cle) { return transformer(lire(chemin), cle); }
// Stores plain text scrambled, as the programs would.
inline void stocker(const std::string &chemin, const std::string &texte, const char *cle) {
  ecrire(chemin, transformer(texte, cle));
}

inline bool existe(const std::string &chemin) {
  struct stat st;
  return ::stat(chemin.c_str(), &st) == 0;
}

// A fresh folder under the test's working directory, with the data
// directory's "texte/" and "public/" inside.
class Dossier : public ::testing::Test {
protected:
  std::string d;
  void SetUp() override {
    char modele[] = "donnees-XXXXXX";
    ASSERT_NE(::mkdtemp(modele), nullptr);
    d = std::string(modele) + "/";
    ::mkdir((d + "texte").c_str(), 0755);
    ::mkdir((d + "public").c_str(), 0755);
  }
  void TearDown() override {
    std::string cmd = "rm -rf '" + d + "'";
    if (std::system(cmd.c_str()) != 0) ADD_FAILURE() << cmd;
  }
  std::string p(const std::string &nom) const { return d + nom; }
};
