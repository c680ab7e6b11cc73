// The preferences program the launcher starts: runs in the data directory,
// like the game and the launcher.
#include "fenetre.h"

wxIMPLEMENT_APP(PrefsApp);
