#include "niveaujouer.h"

#include "affichage.h"
#include "capturejeu.h"
#include "ecranjeu.h"
#include "ecrans.h"
#include "effets.h"
#include "erreur.h"
#include "logique.h"
#include "messages.h"
#include "pixelmaps.h"
#include "evenements.h"
#include "temps.h"
#include "textures.h"
#include "transitions.h"

#include <GL/gl.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr uint32_t PASMS = 4; // one logic step

int16_t l16(int v) { return static_cast<int16_t>(v); }

// Everything one level keeps from its set-up to its end.
struct cycle {
  partie_t &p;
  jeuniveau j;
  scenejeu sc;
  packsjeu pk;
  std::string blocs, ennemis, objets, decor; // paths of the level's files
  uint32_t horloge = 0;                      // logic clock, 4 ms per step
  int presenter = 1;                         // swap the buffers at the end of this frame

  explicit cycle(partie_t &partie) : p(partie) {}
};

int largeur() { return etatjeu.ecranlargeur > 0 ? etatjeu.ecranlargeur : ECRANLARGEUR; }
int hauteur() { return etatjeu.ecranhauteur > 0 ? etatjeu.ecranhauteur : ECRANHAUTEUR; }

// The play screen's packs as the drawing and the logic see them (again after
// every reload).
void packsremplir(cycle &c) {
  partie_t &p = c.p;
  c.pk.blocs = p.blocsniveau;
  c.pk.objets = p.objets;
  c.pk.ennemis = p.ennemisniveau;
  c.pk.joueur = p.packs.joueurimages;
  c.pk.lettres = p.packs.lettres;
  c.pk.lettresmini = p.packs.lettresmini;
  c.pk.indicateur = p.packs.indicateur;
  c.pk.gain = p.packs.gain;
  c.pk.perte = p.packs.perte;
  c.pk.anim = p.packs.indicateursanim;
  c.pk.plc = p.packs.plc;
  c.pk.explosion = p.packs.explosion;
  c.pk.missiles = p.packs.missiles;
  c.pk.elephants = p.packs.elephants;
  c.j.packennemis = p.ennemisniveau.liste;
  c.j.packobjets = p.objets.liste;
  c.j.packmissiles = p.packs.missiles.liste;
  c.j.packexplosion = p.packs.explosion.liste;
  c.j.packelephants = p.packs.elephants.liste;
  c.j.packjoueur = p.packs.joueurimages.liste;
  c.j.packanim = p.packs.indicateursanim.liste;
}


SDL_Surface *capturer(cycle &c) {
  partie_t &p = c.p;
  return ecranjeucapturer(p.ecran, p.mots, p.policeprincipale, p.niveau, p.motcible, p.mot, etatjeu.imagecourante,
                          etatjeu.vies, etatjeu.cles, etatjeu.score, etatjeu.temps, c.pk, c.j.premiere,
                          etatjeu.decalagex, etatjeu.decalagey, etatjeu.ennemidevant, etatjeu.visible, c.j.ennemis,
                          c.j.missiles, c.j.explosions, etatjeu.obscuriterayon, &p.fondcurseur, &p.fondnumero);
}

// A copy of the display-sized picture on a surface whose sides are powers of
// two, the only kind BltBitMapRastPort can upload. None on failure.
SDL_Surface *puissancecopier(const partie_t &p, SDL_Surface *image) {
  if (image == nullptr || p.ecran == nullptr) return nullptr;
  SDL_Surface *s = surfacecreer(puissance2(largeur()), puissance2(hauteur()), etatjeu.profondeur, p.ecran);
  if (s != nullptr) bitmapcopier(image, 0, 0, s, 0, 0, l16(largeur()), l16(hauteur()));
  return s;
}

// The target word shown big in the middle of the play screen with the small
// one under it, faded in from dark through the background animation. Where
// the two words stand is ours to choose: centred, the big row just above the
// middle line and the small row 10 pixels under it.
void motciblemontrer(cycle &c, SDL_Surface *capture) {
  partie_t &p = c.p;
  const int W = largeur(), H = hauteur();
  SDL_Surface *image = puissancecopier(p, capture);
  if (image == nullptr) return;
  pack grand{}, petit{};
  packcharger(grand, MODESURFACE, "blocs/vblx_lettres.lpm", p.cheminpack, SANSCLE);
  packcharger(petit, MODESURFACE, "blocs/vblx_lettres_mini.lpm", p.cheminpack, SANSCLE);
  const int n = static_cast<int>(std::strlen(p.motcible));
  const int gl = grand.m.cellulelargeur, gh = grand.m.cellulehauteur;
  const int pl = petit.m.cellulelargeur, ph = petit.m.cellulehauteur;
  motafficher(image, grand.liste, p.motcible, p.motcible, 1, (W - n * gl) / 2, H / 2 - gh, 0, gl, gh,
              grand.m.feuillelargeur, grand.m.feuillehauteur);
  motafficher(image, petit.liste, p.motcible, p.motcible, 1, (W - n * pl) / 2, H / 2 + 10, 0, pl, ph,
              petit.m.feuillelargeur, petit.m.feuillehauteur);
  packliberer(grand);
  packliberer(petit);

  SDL_Surface *reference = surfacecreer(W, H, etatjeu.profondeur, p.ecran);
  SDL_Surface *masque = surfacecreer(W, H, etatjeu.profondeur, p.ecran);
  if (reference != nullptr) {
    bitmapcopier(image, 0, 0, reference, 0, 0, l16(W), l16(H));
    assombrir(0, image, nullptr, W, H, 500);
    fondumasque(p.ecran, image, reference, masque, W, H, &p.fondcurseur, &p.fondnumero, true);
  } else {
    BltBitMapRastPort(image, 0, 0, p.ecran, 0, 0, l16(W), l16(H));
  }
  if (masque != nullptr) SDL_FreeSurface(masque);
  if (reference != nullptr) SDL_FreeSurface(reference);
  SDL_FreeSurface(image);
}

// The pointer goes under the word panel, where a click does nothing.
void sourisplacer(const partie_t &p) {
  const int W = etatjeu.lettres.cellulelargeur, w = p.packs.lettresmini.m.cellulelargeur;
  const int h = p.packs.lettresmini.m.cellulehauteur;
  const int n = static_cast<int>(std::strlen(p.motcible));
  const int x = 320 + W * n + 20 - ((w + W) * n + 20) / 2;
  const int y = 480 + 2 * h - 46;
  SDL_WarpMouse(static_cast<Uint16>(std::clamp(x, 0, largeur() - 1)),
                static_cast<Uint16>(std::clamp(y, 0, hauteur() - 1)));
}

void relachertout() {
  etatjeu.haut = etatjeu.bas = etatjeu.gauche = etatjeu.droite = 0;
  etatjeu.chapeau = 0;
}

// Holds one direction; at most one is held at a time.
void tenir(int32_t etatjeu_t::*direction) {
  etatjeu.haut = etatjeu.bas = etatjeu.gauche = etatjeu.droite = 0;
  etatjeu.*direction = 1;
}

int32_t etatjeu_t::*fleche(SDLKey k) {
  switch (k) {
  case SDLK_UP:
    return &etatjeu_t::haut;
  case SDLK_DOWN:
    return &etatjeu_t::bas;
  case SDLK_RIGHT:
    return &etatjeu_t::droite;
  case SDLK_LEFT:
    return &etatjeu_t::gauche;
  default:
    return nullptr;
  }
}

// The leave effect: the play screen darkens through the background animation
// and the level ends with the player sent back to the menu.
void quittereffet(cycle &c) {
  partie_t &p = c.p;
  SDL_Surface *capture = capturer(c);
  SDL_Surface *image = puissancecopier(p, capture);
  if (capture != nullptr) SDL_FreeSurface(capture);
  int quitter = 0, retour = 0, presenter = 0;
  uint32_t horloge = 0;
  quittertransition(p.ecran, image, largeur(), hauteur(), &p.fondcurseur, &p.fondnumero, &quitter, &retour, &presenter,
                    &horloge);
  if (image != nullptr) SDL_FreeSurface(image);
  etatjeu.quitter = quitter;
  p.retourecran = retour;
  c.presenter = presenter;
  c.horloge = horloge;
}

// The in-game options over a still picture of the play screen; the time
// spent there is not caught up.
void optionsouvrir(cycle &c) {
  partie_t &p = c.p;
  etatjeu.pause = 0;
  SDL_Surface *capture = capturer(c);
  const int langue = p.langue, son = p.son.niveau;
  etatjeu.quitter = ecransjeu.prefspendantjeu(p, capture);
  sonniveauchanger(p.son.niveau, son, p.son, p.info.musique);
  if (p.langue != langue) {
    policefermer(p.policeprincipale);
    p.policeprincipale = OpenDiskFont(&tablepolices[3]);
    p.mots = listeliberer(p.mots);
    p.mots = messagescharger("texte/mots.msg", p.langue);
    bandeaucreer(p.ecran, p.mots, p.policeprincipale, p.niveau, &c.sc.bandeau, &p.fondcurseur, &p.fondnumero,
                 p.packs.fond640.m.cellulelargeur, p.packs.fond640.m.cellulehauteur);
  }
  if (capture != nullptr) SDL_FreeSurface(capture);
  sourisplacer(p);
  c.horloge = horlogelire();
}

// Fullscreen toggle: the mode change takes every texture with it, so the
// packs go first and come back in the new mode; the level then restarts.
void basculerliberer(void *contexte) {
  cycle &c = *static_cast<cycle *>(contexte);
  partie_t &p = c.p;
  scenetexturesliberer(&c.sc);
  packstexturesliberer(p.packs);
  niveaupacksliberer(p);
  if (p.setup.pleinecran == 1) { // back to a window: at the place the setup asks for
    std::snprintf(p.environnement, sizeof p.environnement, "SDL_VIDEO_WINDOW_POS=%d,%d", p.setup.fenetrex + 2,
                  p.setup.fenetrey + 26);
    putenv(p.environnement);
  }
}

void basculerrecharger(void *contexte) {
  cycle &c = *static_cast<cycle *>(contexte);
  // The display surface may be a new record after the mode change.
  if (SDL_Surface *ecran = SDL_GetVideoSurface()) c.p.ecran = ecran;
  packstexturescharger(c.p.packs, c.p.cheminpack);
  niveaupackscharger(c.p);
  packsremplir(c);
}

void basculer(cycle &c) {
  pleinecranbasculer(&c.p.setup.pleinecran, basculerliberer, basculerrecharger, &c);
  etatjeu.redemarrer = 1;
}

void evenementtraiter(cycle &c, const SDL_Event &e) {
  const int W = largeur(), H = hauteur();
  switch (e.type) {
  case SDL_ACTIVEEVENT:
    if ((e.active.state & SDL_APPACTIVE) && e.active.gain) {
      glClear(GL_COLOR_BUFFER_BIT);
      c.horloge = horlogelire();
    }
    // A key released while another window has the keyboard never reaches
    // the game: the held direction is let go when the focus leaves, rather
    // than walking the player on unattended.
    if ((e.active.state & SDL_APPINPUTFOCUS) && !e.active.gain) relachertout();
    break;
  case SDL_KEYDOWN:
    if (int32_t etatjeu_t::*d = fleche(e.key.keysym.sym)) {
      tenir(d);
      etatjeu.chapeau = 0;
    }
    break;
  case SDL_KEYUP:
    etatjeu.pause = 0;
    switch (e.key.keysym.sym) {
    case SDLK_RETURN:
    case SDLK_SPACE:
      optionsouvrir(c);
      break;
    case SDLK_ESCAPE:
      quittereffet(c);
      break;
    case SDLK_f:
      basculer(c);
      break;
    case SDLK_p:
      etatjeu.pause = 1;
      break;
    case SDLK_s:
      c.p.lent = !c.p.lent;
      break;
    default:
      if (int32_t etatjeu_t::*d = fleche(e.key.keysym.sym)) {
        etatjeu.*d = 0;
        etatjeu.chapeau = 0;
      }
      break;
    }
    break;
  case SDL_MOUSEBUTTONDOWN:
    if (e.button.button == SDL_BUTTON_LEFT) {
      const int x = e.button.x, y = e.button.y;
      if (x < 97)
        tenir(&etatjeu_t::gauche);
      else if (x >= W - 96)
        tenir(&etatjeu_t::droite);
      else if (y < 97)
        tenir(&etatjeu_t::haut);
      else if (y >= H - 96)
        tenir(&etatjeu_t::bas);
      else
        break;
      etatjeu.chapeau = 0;
    }
    break;
  case SDL_MOUSEBUTTONUP:
    if (e.button.button == SDL_BUTTON_LEFT) {
      const int x = e.button.x, y = e.button.y;
      if (x > 96 && x < W - 96 && y > 96 && y < H - 96)
        optionsouvrir(c);
      else
        relachertout();
    }
    break;
  case SDL_JOYHATMOTION:
    etatjeu.pause = 0;
    switch (e.jhat.value) {
    case SDL_HAT_CENTERED:
      if (etatjeu.chapeau) relachertout();
      break;
    case SDL_HAT_UP:
      tenir(&etatjeu_t::haut);
      etatjeu.chapeau = 1;
      break;
    case SDL_HAT_RIGHT:
      tenir(&etatjeu_t::droite);
      etatjeu.chapeau = 1;
      break;
    case SDL_HAT_DOWN:
      tenir(&etatjeu_t::bas);
      etatjeu.chapeau = 1;
      break;
    case SDL_HAT_LEFT:
      tenir(&etatjeu_t::gauche);
      etatjeu.chapeau = 1;
      break;
    default:
      break; // diagonals
    }
    break;
  case SDL_JOYBUTTONUP:
    if (e.jbutton.button == MANETTERETOUR)
      quittereffet(c);
    else if (manetteconfirme(e.jbutton.button))
      optionsouvrir(c);
    break;
  case SDL_QUIT:
    quittereffet(c);
    break;
  default:
    break;
  }
}

void dessiner(cycle &c) {
  imagejeu im = imagejeude(c.j, c.p.motcible, c.p.mot);
  im.fin = niveaufini() ? 1 : 0;
  ecranjeudessiner(&c.sc, &c.pk, &im);
}

// The play loop: one iteration per frame, the logic in 4 ms steps behind
// the clock, at most one event per step.
void jouer(cycle &c) {
  c.horloge = horlogelire();
  while (!niveaufini()) {
    c.presenter = 1;
    int pas = 0;
    const int score = etatjeu.score, vies = etatjeu.vies, cles = etatjeu.cles;
    // Signed difference: the comparison survives the clock wrapping round
    // after 49 days.
    while (static_cast<int32_t>(horlogelire() - c.horloge) > 0) {
      // Once the level is over nothing more happens in it: a step after the
      // word is complete could still cost the last life and turn a won level
      // into a lost one, and after a fullscreen toggle the records point into
      // released packs.
      if (niveaufini()) break;
      if (c.p.lent && pas >= 2) {
        // Slow mode: the time lost is dropped, not owed, so that leaving the
        // slow mode does not run the backlog at once.
        c.horloge = horlogelire();
        break;
      }
      SDL_Event e;
      if (evenementlire(&e) && e.type <= SDL_QUIT) evenementtraiter(c, e);
      if (niveaufini()) break;
      if (!etatjeu.pause) logiquepas(c.j);
      c.horloge += PASMS;
      ++pas;
    }
    if (etatjeu.redemarrer) break;
    popupdemarrer(c.j.packanim, score, vies, cles);
    dessiner(c);
    if (c.presenter) ecranpresenter();
  }
}

// Set-up of one round of the level (again after each restart). False when the level
// cannot be played: its tiles or its decor are missing.
bool preparer(cycle &c) {
  partie_t &p = c.p;
  scenebandeaux(&c.sc, p.ecran, p.mots, p.policeprincipale, p.niveau, &p.fondcurseur, &p.fondnumero,
                p.packs.fond640.m.cellulelargeur, p.packs.fond640.m.cellulehauteur);
  const packmetrique &e = p.ennemisniveau.m;
  int a = 0, b = 0;
  const int r = etatjeu.blocs.cellulelargeur > 0 && etatjeu.blocs.cellulehauteur > 0
                    ? decorcharger(c.decor.c_str(), p.ennemisniveau.liste, e.cellulelargeur, e.cellulehauteur,
                                   e.feuillelargeur, e.feuillehauteur, e.cellulehauteur - etatjeu.blocs.cellulehauteur,
                                   &c.j.grille, &a, &b, &c.j.ennemis, 1)
                    : DECOR_INUTILISABLE;
  etatjeu.entetea = a;
  etatjeu.enteteb = b;
  c.j.ennemis = ennemistrier(c.j.ennemis);
  if (r != DECOR_CHARGE || c.j.grille == nullptr || !niveaujeupreparer(c.j, p.departcolonne, p.departligne))
    return false;

  const int caractere = (p.premiereimage + 15) / 16;
  scenesprites(&c.sc, p.ecran, &c.pk, caractere, p.premiereimage);
  c.j.spritejoueur = c.sc.joueur;
  dessiner(c);

  SDL_Surface *capture = capturer(c);
  motciblemontrer(c, capture);
  if (p.niveau == 1 && capture != nullptr &&
      ecransjeu.tutoriel(p, capture) != 0) {
    etatjeu.quitter = 1;
    p.retourecran = 1;
  }
  if (capture != nullptr) SDL_FreeSurface(capture);
  sourisplacer(p);
  return true;
}

// End of a round: the level's lists and sprites.
void ranger(cycle &c) {
  scenefermer(&c.sc);
  c.j.spritejoueur = nullptr;
  jeuliberer(c.j);
}

} // namespace

void niveaupacksliberer(partie_t &p) {
  packliberer(p.blocsniveau);
  packliberer(p.ennemisniveau);
  packliberer(p.objets);
  etatjeu.blocs = etatjeu.ennemis = etatjeu.objets = packmetrique{};
}

void niveaupackscharger(partie_t &p) {
  const std::string blocs = std::string("blocs/") + p.info.blocs;
  const std::string ennemis = std::string("blocs/") + p.info.ennemis;
  const std::string objets = std::string("blocs/") + p.info.objets;
  for (auto [tampon, chemin] : {std::pair{p.cheminpack1, &blocs}, {p.cheminpack2, &ennemis}, {p.cheminpack3, &objets}})
    if (tampon != nullptr) std::snprintf(tampon, partie_t::TRAVAILTAILLE, "%s", chemin->c_str());
  packcharger(p.blocsniveau, MODETEXTURE, blocs.c_str(), p.cheminpack, SANSCLE);
  packcharger(p.ennemisniveau, MODETEXTURE, ennemis.c_str(), p.cheminpack, CLECOIN);
  packcharger(p.objets, MODETEXTURE, objets.c_str(), p.cheminpack, SANSCLE);
  etatjeu.blocs = p.blocsniveau.m;
  etatjeu.ennemis = p.ennemisniveau.m;
  etatjeu.objets = p.objets.m;
}

void niveauclasser(partie_t &p, int resultat) {
  p.resultat = resultat;
  if (resultat == NIVEAU_GAGNE) {
    const int temps = std::clamp(p.info.temps + etatjeu.tempsbonus - etatjeu.temps, 0, 999);
    p.histo = listeajouter(p.histo, scorehistocreer(p.niveau, temps));
    p.continuer = 1;
  } else if (resultat == NIVEAU_RECOMMENCE) {
    etatjeu.colonne = p.departcolonne;
    etatjeu.ligne = p.departligne;
    etatjeu.cles = p.departcles;
    etatjeu.score = p.departscore;
    etatjeu.temps = p.info.temps;
    etatjeu.x = (p.departcolonne - 1) * etatjeu.blocs.cellulelargeur;
    etatjeu.y = (p.departligne - 1) * etatjeu.blocs.cellulehauteur;
    etatjeu.imagecourante = p.premiereimage;
  }
}

void niveauconclure(partie_t &p, int retourfin) {
  p.retourecran = retourfin;
  const bool gagne = p.resultat == NIVEAU_GAGNE;
  if (gagne) ++p.niveau;
  if (retourfin != 1) return;
  if (gagne) {
    // The player chose the menu: the next level is where the game resumes.
    ++p.niveauindex;
    if (p.niveauindex >= 0 && p.niveauindex < NIVEAUX)
      std::snprintf(p.codeniveau, sizeof p.codeniveau, "%.*s", CODELONGUEUR, niveaux[p.niveauindex]);
    p.continuer = 0;
  }
  // The menu button on the screen of a restarting level leaves the level
  // instead of playing it again: that is what the button says.
  if (p.resultat == NIVEAU_RECOMMENCE) etatjeu.redemarrer = 0;
}

void niveaujouer(partie_t &p) {
  cycle c(p);
  c.blocs = std::string("blocs/") + p.info.blocs;
  c.ennemis = std::string("blocs/") + p.info.ennemis;
  c.objets = std::string("blocs/") + p.info.objets;
  c.decor = std::string("decors/") + p.info.decor;
  if (p.chemindecor != nullptr) std::snprintf(p.chemindecor, partie_t::TRAVAILTAILLE, "%s", c.decor.c_str());
  p.retourecran = 0;
  p.resultat = NIVEAU_PERDU;

  if (p.son.ouvert) musiquechanger(p.info.musique, p.son);
  effetdeclencher(5, p.son, 1);
  evenementsvider();
  evenementsvider();

  niveaupackscharger(p);
  packsremplir(c);
  c.j.motcible = p.motcible;
  c.j.mot = p.mot;
  c.j.motprecedent = p.motprecedent;
  c.j.effet = [](int n, void *son) { effetdeclencher(n, *static_cast<etatson *>(son), 0); };
  c.j.niveausonlire = [](void *son) { return static_cast<etatson *>(son)->niveau; };
  c.j.soncontexte = &p.son;

  p.departcolonne = p.info.colonne;
  p.departligne = p.info.ligne;
  p.departcles = etatjeu.cles;
  p.departscore = etatjeu.score;

  etatjeu.redemarrer = 1;
  while (etatjeu.redemarrer) {
    etatjeu.quitter = 0;
    if (!preparer(c)) {
      // A level that cannot be played (decor file missing or damaged, no
      // tiles) is skipped: the player is told and goes back to the menu as
      // after leaving the level, and the run's results so far are kept.
      std::string message = "[niveaujouer] level " + std::to_string(p.niveau) + " cannot be played: " + c.decor +
                            " or " + c.blocs + " is missing or damaged\n";
      erreurafficher(message.c_str());
      ranger(c);
      etatjeu.redemarrer = 0;
      p.retourecran = 1;
      p.resultat = NIVEAU_PERDU;
      break;
    }
    jouer(c);

    evenementsvider();
    if (p.retourecran == 1) {
      // Left with Escape or from the tutorial: straight back to the menu.
      etatjeu.redemarrer = 0;
      p.resultat = NIVEAU_PERDU;
    } else {
      attendre(80);
      int resultat = NIVEAU_RECOMMENCE;
      if (etatjeu.vies < 1 || etatjeu.quitter) {
        effetdeclencher(6, p.son, 0);
        resultat = NIVEAU_PERDU;
      } else if (etatjeu.temps < 1) {
        effetdeclencher(6, p.son, 0);
        resultat = NIVEAU_TEMPS;
      } else if (!etatjeu.redemarrer) {
        effetdeclencher(7, p.son, 0);
        resultat = NIVEAU_GAGNE;
      }
      niveauclasser(p, resultat);
      SDL_Surface *capture = capturer(c);
      const int retour =
          ecransjeu.finniveau(p, capture);
      if (capture != nullptr) SDL_FreeSurface(capture);
      niveauconclure(p, retour);
    }
    ranger(c);
  }
  scenetexturesliberer(&c.sc);
}
