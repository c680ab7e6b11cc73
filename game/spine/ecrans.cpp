#include "ecrans.h"

#include "bienvenue.h"
#include "choixjoueur.h"
#include "ecranscores.h"
#include "fin.h"
#include "finniveau.h"
#include "menuprincipal.h"
#include "niveau.h"
#include "niveaujouer.h"
#include "prefspendantjeu.h"
#include "tutoriel.h"
#include "utilisateurs.h"

#include <algorithm>

namespace {

int bienvenuejeu(partie_t &p) { return bienvenue(p); }
int utilisateursjeu(partie_t &p) { return ecranutilisateurs(p); }
int menuprincipaljeu(partie_t &p) { return menuprincipal(p); }
int choixjoueurjeu(partie_t &p) { return choixjoueur(p, p.caractere, &p.retourecran); }
int niveaujeu(partie_t &p) { return niveau(p, p.motcible, p.niveau); }
void scoresjeu(partie_t &p) { ecranscores(p); }
void finjeu(partie_t &p) { fin(p); }
int tutorieljeu(partie_t &p, SDL_Surface *capture) { return tutoriel(p, capture); }
int prefspendantjeujeu(partie_t &p, SDL_Surface *capture) { return prefspendantjeu(p, capture); }
// The time shown is the time the run's history records for a won level
// (bonus time taken counts as time spent), so the new-best line agrees with
// the time table it announces.
int finniveaujeu(partie_t &p, SDL_Surface *capture) {
  const int temps = std::clamp(p.info.temps + etatjeu.tempsbonus - etatjeu.temps, 0, 999);
  return finniveau(p, capture, p.resultat, p.niveau, temps, listenieme(p.joueurs, p.joueurcourant));
}

} // namespace

ecransboucle ecransdefaut() {
  ecransboucle e{};
  e.bienvenue = bienvenuejeu;
  e.utilisateurs = utilisateursjeu;
  e.menuprincipal = menuprincipaljeu;
  e.choixjoueur = choixjoueurjeu;
  e.niveau = niveaujeu;
  e.niveaujouer = niveaujouer;
  e.scores = scoresjeu;
  e.fin = finjeu;
  e.tutoriel = tutorieljeu;
  e.prefspendantjeu = prefspendantjeujeu;
  e.finniveau = finniveaujeu;
  return e;
}

ecransboucle ecransjeu = ecransdefaut();
