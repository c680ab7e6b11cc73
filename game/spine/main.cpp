// Entry of Game. Reads no argument and no environment variable: every path is
// relative to the working directory, which must be the data directory.
#include "partie.h"

int main() { return jeu(); }
