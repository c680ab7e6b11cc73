/*
 * Prints one error line to standard output and flushes it at once.
 */
#include "erreur.h"

#include <cstdio>

void erreurafficher(const char *message) {
  std::printf("Quillworks :) /  Error : %s \n", message != nullptr ? message : "");
  std::fflush(stdout);
}
