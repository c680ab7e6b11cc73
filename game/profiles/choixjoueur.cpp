#include "choixjoueur.h"

#include "cadre.h"
#include "effets.h"
#include "evenements.h"
#include "pages.h"
#include "polices.h"
#include "temps.h"
#include "textures.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

int personnageprecedent(int n) { return n <= 1 ? PERSONNAGES : n - 1; }
int personnagesuivant(int n) { return n >= PERSONNAGES ? 1 : n + 1; }
int iconesnombre(int valeur) { return std::clamp(valeur, 0, 9); }

namespace {

enum { FONTTITRE, FONTLIGNE, FONTPIED };
enum { PRECEDENT, SUIVANT, INFO, CONFIRMER, RETOUR, BOUTONS };

int16_t c16(int v) { return static_cast<int16_t>(v); }

// The carousel: the selected portrait centred, its top 70 pixels down; the
// neighbours start hidden behind it and slide 19 x 4 pixels outwards.
constexpr int PORTRAITY = 70;
constexpr int GLISSEMENT = 4, GLISSEMENTS = 19;
// The ability rows: labels right-aligned before the icons.
constexpr int LIGNESY = 300, LIGNESPAS = 36, LIBELLEFIN = 300, ICONESX = 308;
// The ability icons of the interface pack: lives, second value, steal resistance.
constexpr int ICONE[3] = {32, 33, 34};

class ecranchoix {
public:
  ecranchoix(ecrancontexte &c, int selection) : c(c), selection(selection) {}
  int lancer(int *retour);

private:
  void carrousel(int ecart);
  void composer(int ecart);
  void redessiner() {
    composer(GLISSEMENT * GLISSEMENTS);
    presenter(f);
  }
  void glisser(bool sortant);
  void montrer(int b, bool presse);
  bool page(const char *chemin);
  bool pages();

  ecrancontexte &c;
  int selection;
  cadre f;
  int interface = -1, portraits = -1, gauche = -1, droite = -1;
  int sl = 0, sh = 0, nl = 0, nh = 0; // selected and neighbour portrait sizes
  sprite *boutons[BOUTONS] = {};
  sprite *milieu = nullptr, *voisingauche = nullptr, *voisindroite = nullptr;
  sprite *indice = nullptr; // the hint text's area, as a sprite for the hit test
  const int normal[BOUTONS] = {18, 16, 28, 4, 3};
  const int presse[BOUTONS] = {19, 17, 29, 12, 11};
};

void ecranchoix::montrer(int b, bool p) {
  cadrecellule(f, boutons[b], interface, p ? presse[b] : normal[b]);
  if (b == INFO && indice != nullptr) {
    // The hint follows its button: grey at rest, highlighted while pressed.
    const std::string t = std::string(cadremessage(f, 5)) + "[F1]";
    const float x = indice->x - (f.decale ? c.x0 : 0), y = indice->y - (f.decale ? c.y0 : 0);
    bitmapcopier(f.repos, c16(static_cast<int>(x)), c16(static_cast<int>(y)), f.travail, c16(static_cast<int>(x)),
                 c16(static_cast<int>(y)), c16(indice->largeur), c16(indice->hauteur + 1));
    cadreecrire(f, FONTPIED, t.c_str(), static_cast<int>(x), static_cast<int>(y), p ? COULEURSURLIGNE : COULEURPIED);
  }
}

// The band of the carousel from the idle copy, the neighbours `ecart` pixels
// out, and the selection over them.
void ecranchoix::carrousel(int ecart) {
  const int W = f.largeur;
  const int mx = (W - sl) / 2, my = c.y0 + PORTRAITY;
  const int vx = W / 2 - nl / 2, vy = my + (sh - nh) / 2;
  bitmapcopier(f.repos, 0, c16(my), f.travail, 0, c16(my), c16(W), c16(sh + 1));
  auto dessiner = [&](sprite *s, int pack, int cellule, int x, int y) {
    if (s == nullptr) return;
    s->x = static_cast<float>(x + (f.decale ? c.x0 : 0));
    s->y = static_cast<float>(y + (f.decale ? c.y0 : 0));
    cadrecellule(f, s, pack, cellule);
  };
  dessiner(voisingauche, gauche, personnageprecedent(selection), vx - ecart, vy);
  dessiner(voisindroite, droite, personnagesuivant(selection), vx + ecart, vy);
  dessiner(milieu, portraits, selection, mx, my);
}

// The whole picture for the selection: carousel and ability rows.
void ecranchoix::composer(int ecart) {
  cadrerestaurer(f);
  carrousel(ecart);
  const caract *ca = listenieme(c.caracts, selection);
  const int valeurs[3] = {ca != nullptr ? ca->vies : 0, ca != nullptr ? ca->valeur2 : 0,
                          ca != nullptr ? ca->resistance : 0};
  const pack &p = cadrepackde(f, interface);
  const int ic = p.m.cellulelargeur;
  for (int r = 0; r < 3; ++r) {
    const int y = c.y0 + LIGNESY + r * LIGNESPAS;
    const pixelmap *icone = listenieme(p.liste, ICONE[r]);
    if (icone == nullptr || icone->surface == nullptr) continue;
    for (int i = 0; i < iconesnombre(valeurs[r]); ++i)
      bitmapcopier(icone->surface, c16(icone->x), c16(icone->y), f.travail, c16(ICONESX + i * ic), c16(y), c16(ic),
                   c16(p.m.cellulehauteur));
  }
}

void ecranchoix::glisser(bool sortant) {
  for (int i = 1; i <= GLISSEMENTS; ++i) {
    carrousel(GLISSEMENT * (sortant ? i : GLISSEMENTS - i));
    presenter(f);
  }
}

// Shows a page file over the screen until it is dismissed; false when the
// window was closed meanwhile.
bool ecranchoix::page(const char *chemin) {
  composer(GLISSEMENT * GLISSEMENTS);
  // Dark enough for the white page text to read over the portraits.
  assombrir(0, f.travail, nullptr, f.largeur, f.hauteur, 200);
  char *tampon = nullptr;
  htmlinfo *dernier = nullptr;
  std::FILE *fichier = chemin != nullptr ? htmlouvrir(chemin, &tampon, &dernier, 0) : nullptr;
  if (fichier != nullptr) {
    htmlinfo *premier = dernier;
    police *p[4] = {OpenDiskFont(&tablepolices[13]), OpenDiskFont(&tablepolices[9]), OpenDiskFont(&tablepolices[2]),
                    OpenDiskFont(&tablepolices[3])};
    SDL_Surface *cadrepage = surfacecreer(f.largeur - 40, f.hauteur - 60, c.profondeur, c.ecran);
    if (cadrepage != nullptr)
      htmlpage(cadrepage, f.travail, f.travail, fichier, tampon, &dernier, premier, p[0], p[1], p[2], p[3], 0, 1, 0, 20,
               30);
    if (cadrepage != nullptr) SDL_FreeSurface(cadrepage);
    for (police *q : p) policefermer(q);
    std::fclose(fichier);
    std::free(tampon);
    htmlinfosliberer(premier);
  }
  presenter(f);
  SDL_Event e;
  bool ouverte = true;
  while (ouverte) {
    if (!evenementattendre(&e) || e.type == SDL_QUIT) {
      ouverte = false;
      break;
    }
    if (e.type == SDL_MOUSEBUTTONUP || e.type == SDL_JOYBUTTONUP) break;
    if (e.type == SDL_JOYHATMOTION && (e.jhat.value == SDL_HAT_LEFT || e.jhat.value == SDL_HAT_RIGHT)) break;
    if (e.type == SDL_ACTIVEEVENT && cadreretour(e)) presenter(f);
    if (e.type != SDL_KEYUP) continue;
    const SDLKey s = e.key.keysym.sym;
    if (s == SDLK_ESCAPE || s == SDLK_SPACE || s == SDLK_RETURN || s == SDLK_BACKSPACE || s == SDLK_LEFT ||
        s == SDLK_RIGHT)
      break;
  }
  evenementsvider();
  return ouverte;
}

// The selection's description, then the attributes page; false when the
// window was closed on them (the screen then goes back: a closed window is
// not asked for a second page).
bool ecranchoix::pages() {
  const std::string perso = "texte/vblx_perso" + std::to_string(c.langue) + ".html";
  const std::string id = std::to_string(selection);
  sectionextraire(perso.c_str(), id.c_str(), c.cheminpage);
  const bool ouverte = page(c.cheminpage);
  std::remove(c.cheminpage);
  if (!ouverte) return false;
  const std::string attrib = "texte/vblx_attrib" + std::to_string(c.langue) + ".html";
  if (!page(attrib.c_str())) return false;
  redessiner();
  return true;
}

int ecranchoix::lancer(int *retour) {
  *retour = 0;
  if (!cadreouvrir(f, c, {13, 10, 2}, "choixjoueur", FONDECRAN, false)) {
    cadrefermer(f);
    return 16 * selection - 15;
  }
  interface = cadrepack(f, "blocs/vblx_interface.lpm");
  portraits = cadrepack(f, "blocs/vblx_joueur_portraits.lpm");
  gauche = cadrepack(f, "blocs/vblx_joueur_portraits_nonsel_gauche.lpm");
  droite = cadrepack(f, "blocs/vblx_joueur_portraits_nonsel_droite.lpm");
  sl = cadrepackde(f, portraits).m.cellulelargeur;
  sh = cadrepackde(f, portraits).m.cellulehauteur;
  nl = cadrepackde(f, gauche).m.cellulelargeur;
  nh = cadrepackde(f, gauche).m.cellulehauteur;
  const int ic = cadrepackde(f, interface).m.cellulelargeur, ih = cadrepackde(f, interface).m.cellulehauteur;
  const int W = f.largeur, H = f.hauteur;

  cadrecentrer(f, FONTTITRE, cadremessage(f, 1), c.y0 + 5, COULEURBLANC);
  for (int r = 0; r < 3; ++r) {
    const char *t = cadremessage(f, 2 + r);
    const int y = c.y0 + LIGNESY + r * LIGNESPAS;
    cadrealignerdroite(f, FONTLIGNE, t, LIBELLEFIN, y + (ih - cadretextehauteur(f, FONTLIGNE, t)) / 2, COULEURBLANC);
  }
  const int ay = c.y0 + PORTRAITY + sh / 2 - ih / 2;
  const int portee = nl / 2 + GLISSEMENT * GLISSEMENTS; // from the middle to a neighbour's outer edge
  const int xs[BOUTONS] = {W / 2 - portee - ic - 8, W / 2 + portee + 8, 20, W - ic, W - 2 * ic};
  // The hint between the ability rows and the bottom line.
  const int hy = H - 2 * ih - 4;
  const int ys[BOUTONS] = {ay, ay, hy, 0, 0};
  for (int b = 0; b < BOUTONS; ++b) {
    boutons[b] = cadresprite(f, interface, normal[b], static_cast<float>(xs[b]), static_cast<float>(c.y0 + ys[b]));
    cadredessiner(f, boutons[b]);
  }
  const std::string t = std::string(cadremessage(f, 5)) + "[F1]";
  const int tl = cadretextelargeur(f, FONTPIED, t.c_str()), th = cadretextehauteur(f, FONTPIED, t.c_str());
  const int tx = 20 + ic + 8, ty = c.y0 + hy + (ih - th) / 2;
  cadreecrire(f, FONTPIED, t.c_str(), tx, ty, COULEURPIED);
  // The hint is hit-tested like a button: a sprite without a picture.
  indice = spritecreer(0, nullptr, 0, 0, 0, -1, 0, static_cast<float>(tx), static_cast<float>(ty), tl, th, 3, 0);
  if (indice != nullptr) f.sprites.push_back(indice);
  cadrepied(f, FONTPIED, {cadremessage(f, 6)}, {});
  cadrerepos(f);

  milieu = cadresprite(f, portraits, selection, 0, 0);
  voisingauche = cadresprite(f, gauche, personnageprecedent(selection), 0, 0);
  voisindroite = cadresprite(f, droite, personnagesuivant(selection), 0, 0);
  // Composed with the neighbours hidden behind the selection; they slide
  // out once the screen has faded in.
  composer(0);
  cadrefonduentreecopie(f, 200, 10);
  glisser(true);
  redessiner();
  cadredecaler(f);
  evenementsvider();
  evenementsvider();

  bool confirme = false, sortir = false;
  int enfonce = -1; // the button shown pressed by the mouse
  auto changer = [&](int n) {
    selection = n;
    redessiner();
  };
  auto bouton = [&](int x, int y) {
    for (int b = 0; b < BOUTONS; ++b)
      if (cadretoucher(boutons[b], x, y)) return b;
    if (cadretoucher(indice, x, y)) return static_cast<int>(INFO);
    return -1;
  };
  // What a button does once released (by its key, the mouse, the joystick).
  auto agir = [&](int b) {
    switch (b) {
    case PRECEDENT:
      changer(personnageprecedent(selection));
      break;
    case SUIVANT:
      changer(personnagesuivant(selection));
      break;
    case INFO:
      if (!pages()) {
        *retour = 1;
        sortir = true;
      }
      break;
    case CONFIRMER:
      confirme = sortir = true;
      break;
    case RETOUR:
      *retour = 1;
      sortir = true;
      break;
    default:
      break;
    }
  };
  // A key or joystick button going down shows its button pressed; coming
  // up, the button acts.
  auto appuyer = [&](int b, bool bas) {
    montrer(b, bas);
    if (bas)
      presenter(f);
    else
      agir(b);
  };
  auto pressebref = [&](int b, int ms) {
    montrer(b, true);
    presenter(f);
    attendre(ms / 20);
    montrer(b, false);
  };
  SDL_Event e;
  while (!sortir) {
    if (!evenementattendre(&e)) {
      *retour = 1;
      break;
    }
    switch (e.type) {
    case SDL_QUIT:
      *retour = 1;
      sortir = true;
      break;
    case SDL_ACTIVEEVENT:
      if (cadreretour(e)) redessiner();
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const bool bas = e.type == SDL_KEYDOWN;
      const SDLKey s = e.key.keysym.sym;
      int b = -1;
      // '6' and '=' are the keys of the minus and plus signs on some layouts.
      if (s == SDLK_UP || s == SDLK_PAGEUP || s == SDLK_KP_MINUS || s == SDLK_6 || s == SDLK_MINUS) b = PRECEDENT;
      if (s == SDLK_DOWN || s == SDLK_PAGEDOWN || s == SDLK_KP_PLUS || s == SDLK_EQUALS || s == SDLK_PLUS) b = SUIVANT;
      if (s == SDLK_RETURN || s == SDLK_KP_ENTER || s == SDLK_SPACE) b = CONFIRMER;
      if (s == SDLK_ESCAPE || s == SDLK_LEFT) b = RETOUR;
      if (s == SDLK_F1 || s == SDLK_HELP || s == SDLK_m) b = INFO;
      if (b >= 0) appuyer(b, bas);
      break;
    }
    case SDL_MOUSEBUTTONDOWN: {
      if (e.button.button == SDL_BUTTON_WHEELUP || e.button.button == SDL_BUTTON_WHEELDOWN) {
        const bool haut = e.button.button == SDL_BUTTON_WHEELUP;
        pressebref(haut ? PRECEDENT : SUIVANT, 60);
        agir(haut ? PRECEDENT : SUIVANT);
        break;
      }
      if (e.button.button != SDL_BUTTON_LEFT) break;
      enfonce = bouton(e.button.x, e.button.y);
      if (enfonce < 0 && cadretoucher(milieu, e.button.x, e.button.y)) enfonce = SUIVANT;
      if (enfonce >= 0) {
        montrer(enfonce, true);
        presenter(f);
      }
      break;
    }
    case SDL_MOUSEBUTTONUP: {
      if (e.button.button != SDL_BUTTON_LEFT) break;
      if (enfonce >= 0) montrer(enfonce, false);
      enfonce = -1;
      int b = bouton(e.button.x, e.button.y);
      if (b < 0 && cadretoucher(milieu, e.button.x, e.button.y)) b = SUIVANT;
      if (b >= 0)
        agir(b);
      else
        presenter(f);
      break;
    }
    case SDL_JOYHATMOTION: {
      const int v = e.jhat.value;
      const int b = v == SDL_HAT_UP      ? PRECEDENT
                    : v == SDL_HAT_DOWN  ? SUIVANT
                    : v == SDL_HAT_RIGHT ? CONFIRMER
                    : v == SDL_HAT_LEFT  ? RETOUR
                                         : -1;
      if (b < 0) break;
      pressebref(b, 400);
      agir(b);
      break;
    }
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP: {
      const int jb = e.jbutton.button;
      const int b = manetteconfirme(jb) ? CONFIRMER : jb == 1 ? INFO : jb == MANETTERETOUR ? RETOUR : -1;
      if (b >= 0) appuyer(b, e.type == SDL_JOYBUTTONDOWN);
      break;
    }
    default:
      break;
    }
  }
  if (confirme) {
    montrer(CONFIRMER, false);
    glisser(false);
  }
  cadrefondusortie(f, 10, false);
  cadrefermer(f);
  return 16 * selection - 15;
}

} // namespace

int choixjoueur(ecrancontexte &c, int caractere, int *retour) {
  // A stored character outside 1-8 is not one of the eight: start on the first.
  if (caractere < 1 || caractere > PERSONNAGES) caractere = 1;
  int r = 0;
  ecranchoix e(c, caractere);
  const int premiere = e.lancer(&r);
  if (retour != nullptr) *retour = r;
  return premiere;
}
