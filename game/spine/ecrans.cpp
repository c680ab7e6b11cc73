#include "ecrans.h"

#include "choixjoueur.h"
#include "provisoireshistoire.h"
#include "provisoiresmenus.h"
#include "utilisateurs.h"
#include "niveaujouer.h"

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
int finniveaujeu(partie_t &p, SDL_Surface *capture) {
  return finniveau(p, capture, p.resultat, p.niveau, p.info.temps - etatjeu.temps,
                   listenieme(p.joueurs, p.joueurcourant));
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
