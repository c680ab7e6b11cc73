#include "boucle.h"

#include "messages.h"
#include "niveaujouer.h"
#include "prefs.h"
#include "sons.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// --- The run ----------------------------------------------------------------

// The current player's values from the player list (a list too short for
// the current index leaves them as they are).
void joueurlire(partie_t &p) {
  const joueur *j = listenieme(p.joueurs, p.joueurcourant);
  if (j == nullptr) return;
  std::snprintf(p.nom, sizeof p.nom, "%s", j->nom != nullptr ? j->nom : "");
  std::snprintf(p.code, sizeof p.code, "%s", j->code != nullptr ? j->code : "");
  p.niveaumax = j->niveaumax;
  p.caractere = j->caractere;
}

void joueurecrire(partie_t &p) {
  joueurmettreajour(p.joueurs, p.joueurcourant, p.nom, p.code, p.niveaumax, p.caractere);
}

void textescharger(partie_t &p) {
  p.mots = listeliberer(p.mots);
  p.mots = messagescharger("texte/mots.msg", p.langue);
}

void recordcopier(partie_t &p) {
  if (p.niveaucopie != nullptr) std::snprintf(p.niveaucopie, partie_t::TRAVAILTAILLE, "%s", niveaux[p.niveauindex]);
}

// The character's values for the whole run. A character missing from the
// list (a short character file) plays with middling values, so that the run
// still starts.
void personnageprendre(partie_t &p, int premiere) {
  p.premiereimage = premiere;
  for (int k = 0; k < 4; ++k) etatjeu.imagejoueur[k] = premiere + 4 * k;
  const int numero = (premiere + 15) / 16;
  p.caractchoisi = numero >= 1 ? listenieme(p.caracts, numero) : nullptr;
  etatjeu.viescaract = p.caractchoisi != nullptr ? p.caractchoisi->vies : 4;
  etatjeu.resistancevol = p.caractchoisi != nullptr ? p.caractchoisi->resistance : 2;
  etatjeu.vies = etatjeu.viescaract;
}

// Back to the menu: the run is over.
void runfermer(partie_t &p) {
  p.histo = listeliberer(p.histo);
  p.continuer = 0;
  p.niveauindex = -1;
}

// Menu cycle. Returns false when the player quits from the main menu; else
// the first level of the run is chosen.
bool menucycle(partie_t &p) {
  for (;;) {
    if (p.son.ouvert == 1 && p.son.emplacement != 0 && !p.premierevisite)
      musiquejouer(SONS_VOLUME, p.son.emplacement - 1, 1);
    p.son.musiquecourante = 0;
    p.premierevisite = 0;

    joueurecrire(p);
    prefssauve(p.cheminprefs, p.langue, p.son.niveau, p.joueurcourant, p.charset, p.joueurs);
    scoressauve(p.cheminscores, p.scores);
    scorestempssauve(p.cheminscorestemps, p.scorestemps);

    const int langue = p.langue;
    const int menu = ecransjeu.menuprincipal(p);
    if (p.langue != langue) {
      policefermer(p.policeprincipale);
      p.policeprincipale = OpenDiskFont(&tablepolices[3]);
    }
    joueurlire(p);
    if (menu != 0) return false;

    textescharger(p);
    p.retourecran = 0;
    const int premiere = ecransjeu.choixjoueur(p);
    if (p.retourecran == 1) continue;

    personnageprendre(p, premiere);
    etatjeu.score = 0;
    etatjeu.cles = 0;
    etatjeu.tempsbonus = 0;

    p.niveauindex = niveaudepart(p.code, &p.histo);
    p.niveau = p.niveaudepart = p.niveauindex + 1;
    p.continuer = 0;
    recordcopier(p);
    return true;
  }
}

// After the last level: the results, the scores when they changed, the end
// screen.
void jeutermine(partie_t &p) {
  // The level number is one past the last level played. The run finished
  // every level, so the last level finished is that level itself.
  p.niveau -= 1;
  if (resultatsenregistrer(p, p.niveau) != 0) ecransjeu.scores(p);
  ecransjeu.fin(p);
  p.niveaumax -= 1;
  runfermer(p);
}

// After a level that does not lead to the next one: the run's results, the
// scores when they changed (unless the player asked for the menu), the
// player's place. A new best time shows the scores as much as a new place in
// the level table does: both are on that screen.
void runterminer(partie_t &p) {
  if (p.niveau > p.niveaudepart && resultatsenregistrer(p, p.niveau - 1) != 0 && p.retourecran != 1)
    ecransjeu.scores(p);
  joueurecrire(p);
  runfermer(p);
}

} // namespace

int niveaudepart(const char *code, scorehisto **histo) {
  *histo = listeliberer(*histo);
  if (code == nullptr || std::strlen(code) != CODELONGUEUR) return 0;
  for (int i = 0; i < NIVEAUX; ++i) {
    if (std::strncmp(code, niveaux[i], CODELONGUEUR) == 0) return i;
    *histo = listeajouter(*histo, scorehistocreer(i + 1, 999));
  }
  *histo = listeliberer(*histo);
  return 0;
}

int resultatsenregistrer(partie_t &p, int dernier) {
  return scoresenregistrer(&p.scores, p.scorestemps, p.histo, p.nom, dernier);
}

void boucleprincipale(partie_t &p) {
  const int accueil = ecransjeu.bienvenue(p);
  if (accueil == 0) return;
  if (accueil == 2) {
    if (ecransjeu.utilisateurs(p) != 1) return;
    joueurlire(p);
  }
  runfermer(p);
  etatjeu.chapeau = 0;

  for (;;) {
    if (!p.continuer && !menucycle(p)) return;

    // Level start.
    if (p.continuer) {
      p.continuer = 0; // set again only by a level won and left with go on
      textescharger(p);
      ++p.niveauindex;
      // Raised before the end-of-game test: after the last level the number
      // is one past it, and the end of the game lowers both by one, so the
      // player keeps the last level as the highest reached.
      p.niveaumax = std::max(p.niveaumax, p.niveau);
      if (p.niveauindex >= NIVEAUX) {
        jeutermine(p);
        continue;
      }
      recordcopier(p);
    }
    p.niveaumax = std::max(p.niveaumax, p.niveau);
    etatjeu.tempsbonus = 0;
    niveaupreparer(niveaux[p.niveauindex], &p.info, p.motcible);
    std::snprintf(p.codeniveau, sizeof p.codeniveau, "%s", p.info.code);

    if (ecransjeu.niveau(p) == 1) {
      if (p.niveau > 1) {
        std::snprintf(p.code, sizeof p.code, "%s", p.codeniveau);
        joueurecrire(p);
      }
      resultatsenregistrer(p, p.niveau - 1);
      runfermer(p);
      continue;
    }

    ecransjeu.niveaujouer(p);

    niveaupacksliberer(p);
    std::snprintf(p.code, sizeof p.code, "%s", p.codeniveau);
    if (!p.continuer) runterminer(p);
  }
}
