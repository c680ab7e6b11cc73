// The launcher program: runs in the data directory, like the game.
#include "lanceur.h"

wxIMPLEMENT_APP(Verbolix_DemoApp);
