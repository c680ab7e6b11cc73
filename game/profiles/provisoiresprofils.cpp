/*
 * Answers at once, drawing nothing: users chosen, world unchanged, and the character's first
 * image.
 */
#include "provisoiresprofils.h"

int ecranutilisateurs(ecrancontexte &) { return 1; }

void monde(ecrancontexte &) {}

int choixjoueur(ecrancontexte &, int caractere, int *retour) {
  *retour = 0;
  if (caractere < 1 || caractere > 8) caractere = 1;
  // Each character has 16 images: character 1 gives 1, character 8 gives 113.
  return 16 * caractere - 15;
}
