// The real game (start-up, main loop, saves, every real screen) with the
// answers of two screens that are not built yet taken from the command line,
// so that the end-to-end test reaches the profile screens with real keys:
//   jeu_profils WELCOME VISIT...
// WELCOME is the welcome screen's result (2: choose a player first). Each
// VISIT is one visit of the main menu: the profile screens it opens, as the
// preferences screen will ("monde", "utilisateurs"), separated by ':', then
// "jouer" (play) or "quitter" (quit); past the last visit the menu quits.
// Each visit first creates the file "menu<N>" in $VERBOLIX_SIGNAUX.
#include "ecrans.h"
#include "monde.h"
#include "partie.h"
#include "utilisateurs.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

int accueil = 1;
std::vector<std::string> visites;
size_t visite = 0;

int bienvenuescript(partie_t &) { return accueil; }

int menuscript(partie_t &p) {
  const size_t n = ++visite;
  if (const char *d = std::getenv("VERBOLIX_SIGNAUX")) {
    const std::string chemin = std::string(d) + "/menu" + std::to_string(n);
    if (std::FILE *f = std::fopen(chemin.c_str(), "w")) std::fclose(f);
  }
  if (n > visites.size()) return 1;
  std::stringstream pas(visites[n - 1]);
  std::string action;
  int resultat = 1;
  while (std::getline(pas, action, ':')) {
    if (action == "monde") monde(p);
    if (action == "utilisateurs") ecranutilisateurs(p);
    if (action == "jouer") resultat = 0;
    if (action == "quitter") resultat = 1;
  }
  return resultat;
}

} // namespace

int main(int argc, char **argv) {
  if (argc > 1) accueil = std::atoi(argv[1]);
  for (int i = 2; i < argc; ++i) visites.emplace_back(argv[i]);
  ecransjeu.bienvenue = bienvenuescript;
  ecransjeu.menuprincipal = menuscript;
  return jeu();
}
