// The level cycle in a real window with the built data: level 1 played from
// scripted input events on a scripted clock. Each case checks what the level
// leaves for the main loop (result, screen return, history, next level) and
// the play state at its end.
#include "affichage.h"
#include "ecrans.h"
#include "etatjeu.h"
#include "logique.h"
#include "messages.h"
#include "niveaujouer.h"
#include "pixelmaps.h"
#include "polices.h"
#include "evenements.h"
#include "evenementsfaux.h"
#include "temps.h"
#include "textures.h"

#include <gtest/gtest.h>

#include <SDL/SDL_ttf.h>
#include <cstdlib>
#include <deque>
#include <string>
#include <unistd.h>

namespace {

// --- Scripted clock and events ----------------------------------------------
// Every read of the clock moves it on by `pas` ms, except every tenth read
// when `pas` is 4: the play loop reads the clock once per logic step, so it
// then runs about ten 4 ms steps per frame (few frames to draw). An event is
// handed out at the first poll at least `delai` ms (of that clock) after the
// previous one.
struct Prevu {
  uint32_t delai;
  SDL_Event e;
};
std::deque<Prevu> prevus;
uint32_t maintenant = 100000, dernier = 100000, pas = 4, lectures = 0;

uint32_t horlogetest() {
  if (pas != 4 || ++lectures % 10 != 0) maintenant += pas;
  return maintenant;
}
// In-game options opened by the level cycle (answered at once).
int optionsouvertes = 0;

int evenementstest(SDL_Event *e, int attendre) {
  if (attendre || prevus.empty() || maintenant - dernier < prevus.front().delai) return 0;
  *e = prevus.front().e;
  prevus.pop_front();
  dernier = maintenant;
  return 1;
}

Prevu bas(uint32_t d, SDLKey k) { return {d, faux::appui(k)}; }
Prevu haut(uint32_t d, SDLKey k) { return {d, faux::relache(k)}; }
Prevu souris(uint32_t d, Uint8 type, int x, int y) { return {d, faux::souris(type, x, y)}; }
Prevu chapeau(uint32_t d, Uint8 valeur) { return {d, faux::chapeau(valeur)}; }
Prevu focus(uint32_t d, Uint8 gain) { return {d, faux::actif(gain, SDL_APPINPUTFOCUS)}; }
Prevu fermeture(uint32_t d) { return {d, faux::evenement(SDL_QUIT)}; }

class Niveau : public ::testing::Test {
protected:
  static SDL_Surface *ecran;
  static partie_t *p;
  static std::string ancien;

  static void SetUpTestSuite() {
    char tampon[4096];
    ASSERT_NE(getcwd(tampon, sizeof tampon), nullptr);
    ancien = tampon;
    ASSERT_EQ(chdir(std::getenv("VERBOLIX_DATA_DIR")), 0);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ASSERT_EQ(TTF_Init(), 0);
    etatjeu = etatjeu_t{};
    etatjeu.ecranlargeur = 640;
    etatjeu.ecranhauteur = 480;
    etatjeu.profondeur = 32;
    ecran = ecranouvrir(0);
    ASSERT_NE(ecran, nullptr);
    p = new partie_t{};
    p->ecran = ecran;
    // Shuffled packs are restored into our own folder, not the data's.
    std::snprintf(p->cheminpack, CHEMINTAILLE, "%s/fichier.lpm", ancien.c_str());
    p->policeprincipale = OpenDiskFont(&tablepolices[3]);
    p->langue = 1;
    p->mots = messagescharger("texte/mots.msg", 1);
    pixelmapscharger(1, "blocs/vblx_640x480.lpm", p->cheminpack, -1, &p->packs.fond640.liste, &p->packs.fond640.m.cellulelargeur,
                     &p->packs.fond640.m.cellulehauteur, &p->packs.fond640.m.feuillelargeur, &p->packs.fond640.m.feuillehauteur);
    p->fondcurseur = p->packs.fond640.liste;
    p->fondnumero = 1;
    packstexturescharger(p->packs, p->cheminpack);
    joueurmettreajour(p->joueurs = joueursdefaut(nullptr), 1, "ANNA", "", 1, 1);
    p->joueurcourant = 1;
    horlogefixer(horlogetest);
    evenementsfixer(evenementstest);
    // The screens the level cycle opens (they have their own tests) answer
    // at once: the tutorial read to the end, the end of level going on.
    ecransjeu.tutoriel = [](partie_t &, SDL_Surface *) { return 0; };
    ecransjeu.finniveau = [](partie_t &, SDL_Surface *) { return 0; };
    // The in-game options go back to the level at once; the tests count them.
    ecransjeu.prefspendantjeu = [](partie_t &, SDL_Surface *) {
      ++optionsouvertes;
      return 0;
    };
  }

  static void TearDownTestSuite() {
    ecransjeu = ecransdefaut();
    horlogefixer(nullptr);
    evenementsfixer(nullptr);
    if (p != nullptr) {
      packstexturesliberer(p->packs);
      p->packs.fond640.liste = pixelmapsliberer(p->packs.fond640.liste);
      policefermer(p->policeprincipale);
      listeliberer(p->mots);
      listeliberer(p->joueurs);
      listeliberer(p->histo);
      delete p;
      p = nullptr;
    }
    TTF_Quit();
    SDL_Quit();
    if (!ancien.empty() && chdir(ancien.c_str()) != 0) ADD_FAILURE() << "cannot go back to " << ancien;
  }

  // Level 1 as the main loop starts it (character 1, five lives), then the
  // level cycle with the script. `temps`: time left at the start.
  void jouer(std::deque<Prevu> script, int temps = 0, uint32_t pasms = 4) {
    niveaupreparer(niveaux[0], &p->info, p->motcible);
    p->niveau = 1;
    p->niveauindex = 0;
    p->continuer = 0;
    p->histo = listeliberer(p->histo);
    p->premiereimage = 1;
    for (int k = 0; k < 4; ++k) etatjeu.imagejoueur[k] = 1 + 4 * k;
    etatjeu.vies = 5;
    etatjeu.score = etatjeu.cles = etatjeu.tempsbonus = 0;
    if (temps > 0) etatjeu.temps = temps;
    prevus = std::move(script);
    pas = pasms;
    dernier = maintenant;
    niveaujouer(*p);
    pas = 4;
    EXPECT_TRUE(prevus.empty()) << prevus.size() << " events not handed out";
    niveaupacksliberer(*p);
  }

  static std::string histoire() {
    std::string s;
    for (const scorehisto *h = p->histo; h != nullptr; h = h->suivant)
      s += std::to_string(h->niveau) + ":" + std::to_string(h->temps) + " ";
    return s;
  }
};
SDL_Surface *Niveau::ecran = nullptr;
partie_t *Niveau::p = nullptr;
std::string Niveau::ancien;

TEST_F(Niveau, WalkingToTheLettersWinsTheLevel) {
  // Right until the top-right corner stops the player, down to the row of
  // the I, left onto it (the H lies on the way right).
  jouer({bas(20, SDLK_RIGHT), haut(3000, SDLK_RIGHT), bas(0, SDLK_DOWN), haut(460, SDLK_DOWN), bas(0, SDLK_LEFT)});
  EXPECT_STREQ(p->mot, "HI");
  EXPECT_EQ(p->resultat, NIVEAU_GAGNE);
  EXPECT_EQ(p->retourecran, 0);
  EXPECT_EQ(p->continuer, 1);
  EXPECT_EQ(p->niveau, 2);
  EXPECT_EQ(etatjeu.colonne, 11);
  EXPECT_EQ(etatjeu.ligne, 5);
  EXPECT_EQ(etatjeu.score, 10) << "one +10 coin on the way";
  // About 4.5 s of play: the history holds the time used.
  EXPECT_EQ(histoire(), "1:" + std::to_string(300 - etatjeu.temps) + " ");
  EXPECT_LE(300 - etatjeu.temps, 5);
}

TEST_F(Niveau, EscapeAndTheWindowClosingLeaveForTheMenu) {
  for (Prevu sortie : {haut(200, SDLK_ESCAPE), fermeture(200)}) {
    jouer({bas(20, SDLK_RIGHT), sortie});
    EXPECT_EQ(p->retourecran, 1);
    EXPECT_EQ(p->resultat, NIVEAU_PERDU);
    EXPECT_EQ(p->continuer, 0);
    EXPECT_EQ(p->niveau, 1);
    EXPECT_EQ(p->histo, nullptr);
    EXPECT_GT(etatjeu.x, 48) << "the player walked before leaving";
  }
}

TEST_F(Niveau, PauseStopsTheLevelUntilAKeyIsReleased) {
  // Paused for 3 s with right held: neither the player nor the clock moves.
  // Releasing another key resumes; then 0.4 s of walking.
  jouer({haut(20, SDLK_p), bas(0, SDLK_RIGHT), haut(3000, SDLK_a), bas(0, SDLK_RIGHT), haut(400, SDLK_ESCAPE)});
  EXPECT_EQ(etatjeu.temps, 300);
  EXPECT_NEAR(etatjeu.x, 48 + 100, 8);
}

TEST_F(Niveau, OfSeveralArrowsHeldTheLastPressedCounts) {
  // Right, then up pressed while right is still down: the player turns up;
  // releasing up stops it although right is still down.
  jouer({bas(20, SDLK_RIGHT), bas(200, SDLK_UP), haut(200, SDLK_UP), haut(400, SDLK_ESCAPE)});
  EXPECT_NEAR(etatjeu.x, 48 + 50, 8);
  EXPECT_NEAR(etatjeu.y, 192 - 50, 8);
}

TEST_F(Niveau, JoystickHatMouseZonesAndFocusMoveThePlayer) {
  // Hat right for 0.4 s, centred; 0.4 s later the player still stands.
  jouer({chapeau(20, SDL_HAT_RIGHT), chapeau(400, SDL_HAT_CENTERED), haut(400, SDLK_ESCAPE)});
  EXPECT_NEAR(etatjeu.x, 48 + 100, 8);
  EXPECT_EQ(etatjeu.droite, 0);

  // A diagonal of the hat is ignored; releasing an arrow key forgets the hat.
  jouer({chapeau(20, SDL_HAT_RIGHT), chapeau(200, SDL_HAT_RIGHTDOWN), haut(200, SDLK_RIGHT), haut(400, SDLK_ESCAPE)});
  EXPECT_NEAR(etatjeu.x, 48 + 100, 8);

  // The keyboard focus going to another window lets the held key go.
  jouer({bas(20, SDLK_RIGHT), focus(400, 0), focus(400, 1), haut(400, SDLK_ESCAPE)});
  EXPECT_NEAR(etatjeu.x, 48 + 100, 8);

  // Pressing in the right border walks right until the button is released
  // outside the middle; a click in the middle opens the options (the game
  // goes on afterwards) and moves nothing.
  optionsouvertes = 0;
  jouer({souris(20, SDL_MOUSEBUTTONDOWN, 600, 240), souris(400, SDL_MOUSEBUTTONUP, 600, 240),
         souris(100, SDL_MOUSEBUTTONDOWN, 320, 240), souris(0, SDL_MOUSEBUTTONUP, 320, 240), bas(0, SDLK_UP),
         haut(200, SDLK_UP), haut(200, SDLK_ESCAPE)});
  EXPECT_NEAR(etatjeu.x, 48 + 100, 8);
  EXPECT_NEAR(etatjeu.y, 192 - 50, 8) << "the level went on after the options";
  EXPECT_EQ(optionsouvertes, 1);
  EXPECT_EQ(p->retourecran, 1);
}

TEST_F(Niveau, TimeOutLosesTheLevel) {
  jouer({}, 2);
  EXPECT_EQ(etatjeu.temps, 0);
  EXPECT_EQ(p->resultat, NIVEAU_TEMPS);
  EXPECT_EQ(p->retourecran, 0);
  EXPECT_EQ(p->continuer, 0);
  EXPECT_EQ(p->histo, nullptr);
}

TEST_F(Niveau, SlowModeRunsTwoStepsAFrame) {
  // A clock that leaps 20 ms at every read: unlimited, the logic would catch
  // up for ever; in slow mode each frame runs two steps and the level runs
  // far slower than its clock. 's' again leaves the slow mode.
  const int lent = p->lent;
  jouer({haut(20, SDLK_s), bas(0, SDLK_RIGHT), haut(3000, SDLK_RIGHT), haut(0, SDLK_s), haut(100, SDLK_ESCAPE)}, 0, 20);
  EXPECT_EQ(p->lent, lent);
  EXPECT_EQ(etatjeu.temps, 300) << "3 s of clock, under 250 steps";
  EXPECT_GT(etatjeu.x, 48 + 50);
  EXPECT_LT(etatjeu.x, 48 + 150);
}

TEST_F(Niveau, ALevelWithoutItsDecorSendsThePlayerBack) {
  testing::internal::CaptureStdout();
  niveaupreparer(niveaux[0], &p->info, p->motcible);
  std::snprintf(p->info.decor, sizeof p->info.decor, "%s", "absent.dec");
  p->niveau = 1;
  p->histo = listeliberer(p->histo);
  niveaujouer(*p);
  niveaupacksliberer(*p);
  const std::string sortie = testing::internal::GetCapturedStdout();
  EXPECT_NE(sortie.find("Error : [niveaujouer] level 1 cannot be played: decors/absent.dec"), std::string::npos)
      << sortie;
  EXPECT_EQ(p->retourecran, 1);
  EXPECT_EQ(p->resultat, NIVEAU_PERDU);
  EXPECT_EQ(p->histo, nullptr);
}

TEST_F(Niveau, FullscreenToggleRestartsTheLevelAsItBegan) {
  // Walk right and take the H; 'f': the level restarts from its start cell
  // with its starting score and time, in the other display mode; walking
  // there, 'f' again: back to a window and to the start once more; Escape.
  ASSERT_EQ(p->setup.pleinecran, 0);
  jouer({bas(20, SDLK_RIGHT), haut(1500, SDLK_f), bas(2000, SDLK_RIGHT), haut(100, SDLK_f), haut(2000, SDLK_ESCAPE)});
  EXPECT_EQ(p->setup.pleinecran, 0);
  EXPECT_EQ(p->retourecran, 1);
  EXPECT_EQ(etatjeu.colonne, 2) << "back at the start cell";
  EXPECT_EQ(etatjeu.x, 48);
  EXPECT_STREQ(p->mot, "");
  EXPECT_EQ(etatjeu.score, 0);
  EXPECT_EQ(etatjeu.temps, 300);
  // The packs came back: the display is drawn from them again.
  EXPECT_NE(p->packs.lettres.liste, nullptr);
  EXPECT_NE(p->packs.lettres.liste->texture, 0u);
  EXPECT_EQ(etatjeu.lettres.cellulelargeur, p->packs.lettres.m.cellulelargeur);
  ecran = p->ecran;
}

} // namespace
