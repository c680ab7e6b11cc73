/*
 * Replays a level without a window from a script of direction words and returns a text trace of
 * the game state. rejouer checks the options, parses the script with scriptlire, resets the global
 * etatjeu, prepares the level and loads its decor, then installs a replay clock that advances by 4
 * per game step. For each command it holds the matching direction for the given number of
 * logiquepas steps, treating every fourth step and the last as a frame, then prints the state with
 * etatecrire. The replay stops after the first command during which niveaufini reports the end,
 * and issue names the outcome.
 */
#include "rejeu.h"

#include "decor.h"
#include "etatjeu.h"
#include "logique.h"
#include "niveaux.h"
#include "sansfenetre.h"
#include "temps.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace {

// Replay clock read through horlogefixer; only rejouer changes it, so a replay does not depend on
// real time.
uint32_t horlogerejeu = 0;
uint32_t horlogelirerejeu() { return horlogerejeu; }

const char *directionnom(int d) {
  switch (d) {
  case DIR_GAUCHE:
    return "left";
  case DIR_DROITE:
    return "right";
  case DIR_HAUT:
    return "up";
  case DIR_BAS:
    return "down";
  default:
    return "none";
  }
}

void listeecrire(std::ostringstream &s, const char *nom, const ennemi *liste) {
  s << nom << ' ' << listecompter(liste) << '\n';
  for (const ennemi *e = liste; e != nullptr; e = e->suivant)
    s << "  type " << e->type << " cell (" << e->colonne << ',' << e->ligne << ") xy (" << e->x << ',' << e->y << ") "
      << directionnom(e->direction) << " frame " << e->imagecourante << '\n';
}

// Clears sons after printing, so each dump lists only the sounds logged since the previous one.
void etatecrire(std::ostringstream &s, const jeuniveau &j, std::vector<int> &sons) {
  s << "player cell (" << etatjeu.colonne << ',' << etatjeu.ligne << ") xy (" << etatjeu.x << ',' << etatjeu.y << ") "
    << directionnom(etatjeu.direction) << " frame " << etatjeu.imagecourante << " screen (" << etatjeu.ecranx << ','
    << etatjeu.ecrany << ") view (" << etatjeu.premierecolonne << ',' << etatjeu.premiereligne << ")+("
    << etatjeu.decalagex << ',' << etatjeu.decalagey << ")\n";
  s << "score " << etatjeu.score << " lives " << etatjeu.vies << " keys " << etatjeu.cles << " time " << etatjeu.temps
    << " word \"" << j.mot << "\" side " << (etatjeu.sensmot == 1 ? "end" : "front") << " invincible "
    << etatjeu.invincibilite << " frozen " << etatjeu.gel << " dark " << etatjeu.obscurite << " steal "
    << etatjeu.delaivol << " drill " << etatjeu.mursapercer << '\n';
  listeecrire(s, "enemies", j.ennemis);
  listeecrire(s, "missiles", j.missiles);
  listeecrire(s, "explosions", j.explosions);
  s << "sounds";
  for (int n : sons) s << ' ' << n;
  s << '\n';
  sons.clear();
}

struct commande {
  char touche;
  int pas;
  std::string mot;
};

// Each whitespace-separated word is a letter, in either case, and a decimal step count; e.g. r12
// holds right for 12 steps.
bool scriptlire(const std::string &texte, std::vector<commande> *commandes, std::string *erreur) {
  std::istringstream flux(texte);
  std::string mot;
  while (flux >> mot) {
    const char t = static_cast<char>(std::toupper(static_cast<unsigned char>(mot[0])));
    char *fin = nullptr;
    const long n = std::strtol(mot.c_str() + 1, &fin, 10);
    // R, R5x, R-1 and X5 are refused; R0 runs no step but still prints the state.
    if (std::string("RLUDW").find(t) == std::string::npos || mot.size() < 2 || *fin != '\0' || n < 0 || n > 10000000) {
      *erreur = "bad script word \"" + mot + "\" (R, L, U, D or W and a number of steps)";
      return false;
    }
    commandes->push_back({t, static_cast<int>(n), mot});
  }
  return true;
}

// Checked in this order: a player out of lives when time also ran out is reported as lost.
const char *issue() {
  if (etatjeu.quitter || etatjeu.vies < 1) return "lost";
  if (etatjeu.temps < 1) return "time out";
  if (etatjeu.redemarrer) return "restart";
  return "won";
}

} // namespace

int rejouer(const rejeuoptions &o, std::string *sortie, std::string *erreur) {
  std::vector<commande> commandes;
  if (o.niveau < 1 || o.niveau > NIVEAUX) {
    *erreur = "level must be 1 to 8";
    return 1;
  }
  if (o.personnage < 1 || o.personnage > 8) {
    *erreur = "character must be 1 to 8";
    return 1;
  }
  if (!scriptlire(o.script, &commandes, erreur)) return 1;

  etatjeu = etatjeu_t{};
  metriquessansfenetre();
  // Each character owns 16 images, one start every 4 per direction: character 2 uses 17, 21, 25
  // and 29.
  const int premiere = 16 * (o.personnage - 1) + 1;
  for (int i = 0; i < 4; ++i) etatjeu.imagejoueur[i] = premiere + 4 * i;
  etatjeu.vies = o.vies;
  etatjeu.resistancevol = o.resistance;

  niveauinfo info{};
  char cible[MOTTAILLE] = "";
  niveaupreparer(niveaux[o.niveau - 1], &info, cible);

  jeuniveau j;
  // j points at these buffers and at sons, so they must live until liberer has run.
  char mot[MOTTAILLE] = "", motprecedent[MOTTAILLE] = "";
  std::vector<int> sons;
  j.mot = mot;
  j.motprecedent = motprecedent;
  j.motcible = cible;
  j.journalsons = &sons;
  packssansfenetre(j);
  // Each exit after the packs are set up goes through liberer, which also removes the replay
  // clock.
  auto liberer = [&] {
    jeusansfenetreliberer(j);
    horlogefixer(nullptr);
  };

  const std::string chemin = o.donnees + "/decors/" + info.decor;
  int a = 0, b = 0;
  const int resultat =
      decorcharger(chemin.c_str(), j.packennemis, etatjeu.ennemis.cellulelargeur, etatjeu.ennemis.cellulehauteur,
                   etatjeu.ennemis.feuillelargeur, etatjeu.ennemis.feuillehauteur,
                   etatjeu.ennemis.cellulehauteur - etatjeu.blocs.cellulehauteur, &j.grille, &a, &b, &j.ennemis, 1);
  if (resultat != DECOR_CHARGE || j.grille == nullptr) {
    *erreur = "cannot load " + chemin;
    liberer();
    return 1;
  }
  j.ennemis = ennemistrier(j.ennemis);
  if (!niveaujeupreparer(j, info.colonne, info.ligne)) {
    *erreur = "the start cell is outside the grid";
    liberer();
    return 1;
  }
  horlogerejeu = 100000;
  horlogefixer(horlogelirerejeu);

  std::ostringstream s;
  s << "level " << o.niveau << " \"" << cible << "\" " << info.decor << ' ' << etatjeu.colonnes << 'x' << etatjeu.lignes
    << " walls <= " << etatjeu.seuilmur << " character " << o.personnage << '\n';
  s << "== start\n";
  etatecrire(s, j, sons);

  long pas = 0;
  bool fini = false;
  for (const commande &c : commandes) {
    // W sets no key, so the player stands still for its steps.
    etatjeu.haut = c.touche == 'U';
    etatjeu.bas = c.touche == 'D';
    etatjeu.gauche = c.touche == 'L';
    etatjeu.droite = c.touche == 'R';
    // Values as of the last frame; popupdemarrer is given these until the next frame saves new
    // ones.
    int score = etatjeu.score, vies = etatjeu.vies, cles = etatjeu.cles;
    for (int i = 0; i < c.pas && !fini; ++i) {
      logiquepas(j);
      ++pas;
      horlogerejeu += 4;
      fini = niveaufini();
      if (pas % 4 == 0 || fini) { // a frame
        if (!etatjeu.redemarrer) popupdemarrer(j.packanim, score, vies, cles);
        j.ennemis = ennemistrier(j.ennemis);
        score = etatjeu.score;
        vies = etatjeu.vies;
        cles = etatjeu.cles;
      }
    }
    s << "== " << c.mot << " -> step " << pas << '\n';
    etatecrire(s, j, sons);
    if (fini) {
      s << "== end: " << issue() << " at step " << pas << '\n';
      break;
    }
  }
  liberer();
  *sortie = s.str();
  return 0;
}
