/*
 * Defines the one global play state; value-initialised, every field starts at zero.
 */
#include "etatjeu.h"

etatjeu_t etatjeu{};
