#include "ecranjeu.h"
