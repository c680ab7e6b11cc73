// The main loop played from scripted screens: where a run starts, what the
// run's history holds, which screens follow which, the player's code and
// highest level, and what the score tables and the preferences file hold
// afterwards. No window: the screens and the level cycle are replaced through
// the main loop's screen table; the level's bookkeeping is the real one.
#include "boucle.h"
#include "niveaujouer.h"
#include "prefs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <unistd.h>

namespace {

std::string code(int niveau) { return std::string(niveaux[niveau - 1], CODELONGUEUR); }

// How a level ends in the script.
enum Fin { GAGNE, PERDU, TEMPS, QUITTE /* Escape: back to the menu, no end screen */ };
struct Issue {
  Fin fin;
  int temps = 0;     // seconds used (won levels)
  int retourfin = 0; // what the end-of-level screen answers: 1 = menu
};

// What the fake screens answer, and what they saw.
struct Script {
  int bienvenue = 1, utilisateurs = 1, utilisateurchoisi = 0;
  std::deque<int> menu{0, 1}; // play once, then quit
  std::deque<int> retourchoix;
  int premiereimage = 1;
  std::deque<int> intro; // 1 = back to the menu; play when empty
  std::deque<Issue> niveaux;
  std::string journal;     // the screens called, in order
  std::string historiques; // the run's history at every introduction
  int vies = -1;           // lives when the first level starts
} script;

std::string histoire(const scorehisto *h) {
  std::string s;
  for (; h != nullptr; h = h->suivant) s += std::to_string(h->niveau) + ":" + std::to_string(h->temps) + " ";
  return s;
}

int prochain(std::deque<int> &d, int defaut) {
  if (d.empty()) return defaut;
  const int v = d.front();
  d.pop_front();
  return v;
}

int fauxbienvenue(partie_t &) {
  script.journal += "welcome ";
  return script.bienvenue;
}
int fauxutilisateurs(partie_t &p) {
  script.journal += "users ";
  if (script.utilisateurchoisi > 0) p.joueurcourant = script.utilisateurchoisi;
  return script.utilisateurs;
}
int fauxmenu(partie_t &) {
  script.journal += "menu ";
  return prochain(script.menu, 1);
}
int fauxchoix(partie_t &p) {
  script.journal += "choice ";
  p.retourecran = prochain(script.retourchoix, 0);
  return script.premiereimage;
}
int fauxintro(partie_t &p) {
  script.journal += "intro" + std::to_string(p.niveau) + " ";
  script.historiques += "[" + histoire(p.histo) + "]";
  if (script.vies < 0) script.vies = etatjeu.vies;
  EXPECT_STREQ(p.motcible, p.info.mot);
  return prochain(script.intro, 0);
}
// The level cycle's outcome as the real cycle leaves it.
void fauxniveau(partie_t &p) {
  script.journal += "level" + std::to_string(p.niveau) + " ";
  ASSERT_FALSE(script.niveaux.empty()) << "no outcome scripted for level " << p.niveau;
  const Issue i = script.niveaux.front();
  script.niveaux.pop_front();
  p.retourecran = 0;
  if (i.fin == QUITTE) {
    p.retourecran = 1;
    p.resultat = NIVEAU_PERDU;
    return;
  }
  etatjeu.temps = p.info.temps - i.temps;
  niveauclasser(p, i.fin == GAGNE ? NIVEAU_GAGNE : i.fin == PERDU ? NIVEAU_PERDU : NIVEAU_TEMPS);
  niveauconclure(p, i.retourfin);
}
void fauxscores(partie_t &) { script.journal += "scores "; }
void fauxfin(partie_t &) { script.journal += "end "; }

class Boucle : public ::testing::Test {
protected:
  partie_t *p = nullptr;
  std::string dossier;

  void SetUp() override { commencer(); }
  void TearDown() override { finir(); }

  // A fresh game state and script (also to run several cases in one test).
  void commencer() {
    finir();
    script = Script{};
    char modele[] = "/tmp/vbx_boucleXXXXXX";
    ASSERT_NE(mkdtemp(modele), nullptr);
    dossier = modele;
    p = new partie_t{};
    std::snprintf(p->cheminprefs, CHEMINTAILLE, "%s/Verbolix.prefs", dossier.c_str());
    std::snprintf(p->cheminscores, CHEMINTAILLE, "%s/scores_niveaux.txt", dossier.c_str());
    std::snprintf(p->cheminscorestemps, CHEMINTAILLE, "%s/scores_temps.txt", dossier.c_str());
    p->joueurs = joueursdefaut(nullptr);
    p->joueurcourant = 1;
    p->langue = 1;
    p->premierevisite = 1;
    joueurmettreajour(p->joueurs, 1, "ANNA", "", 1, 1);
    joueurmettreajour(p->joueurs, 3, "BOB", "", 1, 2);
    for (int k = 0; k < 10; ++k) p->scores = listeajouter(p->scores, scorecreer("PLAYER 1", 0, 0));
    for (int k = 0; k < 64; ++k) p->scorestemps = listeajouter(p->scorestemps, scoretempscreer("PLAYER 1", 999, 0));
    for (int k = 0; k < 8; ++k) p->caracts = listeajouter(p->caracts, caractcreer(k + 1, 0, 2, 0, 0, "C"));
    joueurcode("");
    ecransjeu = ecransboucle{fauxbienvenue, fauxutilisateurs, fauxmenu,   fauxchoix, fauxintro, fauxniveau,
                             fauxscores,    fauxfin,          nullptr,    nullptr,   nullptr};
  }

  void finir() {
    if (p == nullptr) return;
    ecransjeu = ecransdefaut();
    listeliberer(p->joueurs);
    listeliberer(p->scores);
    listeliberer(p->scorestemps);
    listeliberer(p->caracts);
    listeliberer(p->histo);
    listeliberer(p->mots);
    delete p;
    p = nullptr;
    for (const char *f : {"Verbolix.prefs", "scores_niveaux.txt", "scores_temps.txt"})
      std::remove((dossier + "/" + f).c_str());
    rmdir(dossier.c_str());
  }

  // The current player's stored code and name, as the start-up reads them.
  void joueurcode(const std::string &c) {
    joueur *j = listenieme(p->joueurs, p->joueurcourant);
    joueurmettreajour(p->joueurs, p->joueurcourant, j->nom, c.c_str(), j->niveaumax, j->caractere);
    std::snprintf(p->nom, sizeof p->nom, "%s", j->nom);
    std::snprintf(p->code, sizeof p->code, "%s", c.c_str());
    p->niveaumax = j->niveaumax;
    p->caractere = j->caractere;
  }

  void tablefixer(std::initializer_list<std::pair<const char *, int>> lignes) {
    p->scores = listeliberer(p->scores);
    for (auto [nom, niveau] : lignes) p->scores = listeajouter(p->scores, scorecreer(nom, niveau, 0));
    while (listecompter(p->scores) < 10) p->scores = listeajouter(p->scores, scorecreer("PLAYER 1", 0, 0));
  }

  std::string table(int n = 4) const {
    std::string s;
    int k = 0;
    for (const score *l = p->scores; l != nullptr && k < n; l = l->suivant, ++k)
      s += std::string(l->nom) + ":" + std::to_string(l->valeur) + (l->nouveau ? "*" : "") + " ";
    return s;
  }
  int temps(int niveau) const { return listenieme(p->scorestemps, niveau)->valeur; }

  // The preferences file as the next start of the game reads it.
  void prefslues(std::string *nom, std::string *code, int *niveaumax) const {
    char n[8] = "", c[8] = "";
    joueur *liste = nullptr;
    int langue, son, courant, caractere, charset;
    prefscharger(p->cheminprefs, n, c, niveaumax, &liste, &langue, &son, &courant, &caractere, &charset);
    listeliberer(liste);
    *nom = n;
    *code = c;
  }
};

TEST_F(Boucle, WhereTheRunStartsAndTheHistoryItBeginsWith) {
  struct Cas {
    std::string code;
    int niveau;
    const char *histoire;
  } cas[] = {
      {"", 1, "[]"},
      {code(5), 5, "[1:999 2:999 3:999 4:999 ]"},
      {code(1), 1, "[]"},
      {code(8), 8, "[1:999 2:999 3:999 4:999 5:999 6:999 7:999 ]"},
      {"ZZZZZZZ", 1, "[]"},            // matches no level
      {code(5).substr(0, 6), 1, "[]"}, // too short to compare
      {"       ", 1, "[]"},            // a stored blank code
  };
  for (const Cas &c : cas) {
    scorehisto *h = scorehistocreer(3, 40); // a leftover history is dropped
    EXPECT_EQ(niveaudepart(c.code.c_str(), &h), c.niveau - 1) << c.code;
    EXPECT_EQ("[" + histoire(h) + "]", c.histoire) << c.code;
    listeliberer(h);

    commencer();
    joueurcode(c.code);
    script.intro = {1};
    boucleprincipale(*p);
    EXPECT_EQ(script.journal, "welcome menu choice intro" + std::to_string(c.niveau) + " menu ") << c.code;
    EXPECT_EQ(script.historiques, c.histoire) << c.code;
  }
}

TEST_F(Boucle, ARunWonThenLostIsRecordedAndResumedWhereItStopped) {
  script.niveaux = {{GAGNE, 40}, {GAGNE, 75}, {PERDU}};
  boucleprincipale(*p);
  EXPECT_EQ(script.journal, "welcome menu choice intro1 level1 intro2 level2 intro3 level3 scores menu ");
  EXPECT_EQ(script.historiques, "[][1:40 ][1:40 2:75 ]");
  EXPECT_EQ(script.vies, 1) << "lives of character 1 for the run";
  EXPECT_EQ(std::string(p->code), code(3));
  EXPECT_EQ(p->niveaumax, 3);
  EXPECT_EQ(p->niveauindex, -1);
  EXPECT_EQ(p->histo, nullptr);
  EXPECT_EQ(table(2), "ANNA:2* PLAYER 1:0 ");
  EXPECT_EQ(temps(1), 40);
  EXPECT_EQ(temps(2), 75);
  EXPECT_EQ(temps(3), 999);
  std::string nom, c;
  int max = 0;
  prefslues(&nom, &c, &max);
  EXPECT_EQ(nom, "ANNA");
  EXPECT_EQ(c, code(3));
  EXPECT_EQ(max, 3);
}

TEST_F(Boucle, LeavingThroughTheIntroductionKeepsOrStoresTheCode) {
  // At level 1 the stored code stays as it was.
  script.intro = {1};
  boucleprincipale(*p);
  EXPECT_EQ(std::string(p->code), "");
  EXPECT_EQ(table(1), "PLAYER 1:0 ");

  // At level 3 (reached in this run) the code of level 3 is stored and the
  // two levels finished enter the table.
  commencer();
  joueurcode(code(2));
  script.niveaux = {{GAGNE, 30}};
  script.intro = {0, 1};
  boucleprincipale(*p);
  EXPECT_EQ(script.journal, "welcome menu choice intro2 level2 intro3 menu ");
  EXPECT_EQ(std::string(p->code), code(3));
  EXPECT_EQ(table(1), "ANNA:2* ");
  EXPECT_EQ(temps(1), 999);
  EXPECT_EQ(temps(2), 30);
}

TEST_F(Boucle, EscapeOrTheMenuButtonEndTheRunWithoutTheScoresScreen) {
  // Escape in level 2 after winning level 1: results recorded, no scores.
  script.niveaux = {{GAGNE, 20}, {QUITTE}};
  boucleprincipale(*p);
  EXPECT_EQ(script.journal, "welcome menu choice intro1 level1 intro2 level2 menu ");
  EXPECT_EQ(std::string(p->code), code(2));
  EXPECT_EQ(table(1), "ANNA:1* ");

  // The menu button on the screen of a won level: the player will resume at
  // the next level.
  commencer();
  script.niveaux = {{GAGNE, 20, 1}};
  boucleprincipale(*p);
  EXPECT_EQ(script.journal, "welcome menu choice intro1 level1 menu ");
  EXPECT_EQ(std::string(p->code), code(2));
  EXPECT_EQ(temps(1), 20);

  // A time out at level 1: nothing finished, nothing recorded.
  commencer();
  script.niveaux = {{TEMPS}};
  boucleprincipale(*p);
  EXPECT_EQ(script.journal, "welcome menu choice intro1 level1 menu ");
  EXPECT_EQ(std::string(p->code), code(1));
  EXPECT_EQ(table(1), "PLAYER 1:0 ");
}

TEST_F(Boucle, TheLevelTableKeepsOnePlacePerPlayer) {
  // Already in at 6, finishing at 4: the level table stays; the better time
  // of level 4 is still recorded.
  tablefixer({{"BOB", 7}, {"ANNA", 6}, {"ZOE", 5}});
  joueurcode(code(4));
  script.niveaux = {{GAGNE, 50}, {PERDU}};
  boucleprincipale(*p);
  EXPECT_EQ(table(), "BOB:7 ANNA:6 ZOE:5 PLAYER 1:0 ");
  EXPECT_EQ(temps(4), 50);
  EXPECT_EQ(script.journal, "welcome menu choice intro4 level4 intro5 level5 scores menu ");

  // In at 3, reaching 6: moves up and the old place disappears.
  commencer();
  tablefixer({{"BOB", 7}, {"ZOE", 5}, {"ANNA", 3}});
  joueurcode(code(6));
  script.niveaux = {{GAGNE, 70}, {PERDU}};
  boucleprincipale(*p);
  EXPECT_EQ(table(), "BOB:7 ANNA:6* ZOE:5 PLAYER 1:0 ");
  EXPECT_EQ(listenieme(p->scores, 10)->valeur, 0);
}

TEST_F(Boucle, FinishingTheLastLevel) {
  // A new entry: scores, then the end screen; the player stays on level 8.
  joueurcode(code(8));
  script.niveaux = {{GAGNE, 90}};
  boucleprincipale(*p);
  EXPECT_EQ(script.journal, "welcome menu choice intro8 level8 scores end menu ");
  EXPECT_EQ(std::string(p->code), code(8));
  EXPECT_EQ(p->niveaumax, 8);
  EXPECT_EQ(table(1), "ANNA:8* ");
  EXPECT_EQ(temps(8), 90);
  EXPECT_EQ(p->niveauindex, -1);

  // Nothing new for the tables: straight to the end screen.
  commencer();
  tablefixer({{"ANNA", 8}});
  joueurcode(code(8));
  listenieme(p->scorestemps, 8)->valeur = 60;
  script.niveaux = {{GAGNE, 90}};
  boucleprincipale(*p);
  EXPECT_EQ(script.journal, "welcome menu choice intro8 level8 end menu ");
  EXPECT_EQ(temps(8), 60);
}

TEST_F(Boucle, WelcomeUsersAndPlayerChoiceAnswers) {
  struct Cas {
    int bienvenue, utilisateurs;
    std::deque<int> retourchoix;
    const char *journal;
    const char *nom;
  } cas[] = {
      {0, 1, {}, "welcome ", "ANNA"},                                      // leave at once
      {2, 0, {}, "welcome users ", "ANNA"},                                // no player chosen
      {2, 1, {}, "welcome users menu choice intro1 menu ", "BOB"},         // player 3 chosen
      {1, 1, {1}, "welcome menu choice menu choice intro1 menu ", "ANNA"}, // back from the choice
  };
  for (const Cas &c : cas) {
    commencer();
    script.bienvenue = c.bienvenue;
    script.utilisateurs = c.utilisateurs;
    script.utilisateurchoisi = 3;
    script.retourchoix = c.retourchoix;
    script.menu = {0, 0, 1};
    if (c.retourchoix.empty()) script.menu = {0, 1};
    script.intro = {1};
    boucleprincipale(*p);
    EXPECT_EQ(script.journal, c.journal) << c.journal;
    EXPECT_STREQ(p->nom, c.nom) << c.journal;
  }
}

TEST_F(Boucle, ACharacterMissingFromTheListPlaysWithDefaults) {
  p->caracts = listeliberer(p->caracts);
  p->caracts = listeajouter(p->caracts, caractcreer(7, 0, 5, 0, 0, "A"));
  script.premiereimage = 16 * 8 - 15; // character 8 of a list of one
  script.intro = {1};
  boucleprincipale(*p);
  EXPECT_EQ(script.vies, 4);
  EXPECT_EQ(etatjeu.resistancevol, 2);
  EXPECT_EQ(etatjeu.imagejoueur[3], 16 * 8 - 15 + 12);
}

} // namespace
