#include "tutoriel.h"

#include "appelnom.h"
#include "cadre.h"
#include "evenements.h"
#include "textures.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Fonts: rows 3 (page texts), 2 (help line), 9 (closing line).
enum { P15 = 0, P13 = 1, P23 = 2 };
constexpr uint32_t JAUNE = 0xFAEC1F;

// Where a page's lines are centred: beside the magnifier, on the middle, or
// left of the middle by 100 or 30 pixels.
enum centrage { CLOUPE, CMILIEU, CMILIEU100, CMILIEU30 };
// Where the first line's top is: from the magnifier's top, from the middle
// of the screen, or a fixed row; plus `dy`.
enum depart { DLOUPE, DMILIEU, DFIXE };

struct pagetutoriel {
  int loupe;  // cell of the magnifier pack
  int lx, ly; // the magnifier's top-left corner
  centrage c;
  depart d;
  int dy;
  int premier, nombre; // message numbers of its lines
};

// Page p lights with mask cell p. Each lens sits on what its page talks
// about in level 1's first view: the player, the H, the hedge cross, the I,
// "1/8", the time, the lives, the keys, the score. Pages 3 and 4 stand
// where their lens finds the hedge and the I and their lines fall on the
// dimmed field (over the right of the field, they wrote white on bright
// grass and their lens fell on the border and a coin).
// clang-format off
constexpr pagetutoriel PAGES[TUTORIELPAGES] = {
    {2, -1, 167, CLOUPE, DLOUPE, 0, 2, 3}, // the greeting line goes first
    {2, 142, 179, CLOUPE, DLOUPE, -80, 6, 2},
    {3, 328, 104, CMILIEU100, DLOUPE, 0, 8, 3},
    {4, 412, 104, CMILIEU, DLOUPE, 60, 11, 1},
    {3, -68, 294, CMILIEU, DLOUPE, 0, 12, 2},
    {1, 427, -52, CMILIEU, DFIXE, 260, 14, 1},
    {2, -28, -45, CMILIEU100, DMILIEU, 0, 15, 2},
    {2, 102, -55, CMILIEU30, DMILIEU, 0, 17, 2},
    {2, 282, -57, CMILIEU, DMILIEU, 0, 19, 2},
};
// clang-format on

struct ecran {
  cadre f;
  SDL_Surface *capture = nullptr;
  SDL_Surface *masque = nullptr; // W x H
  int masques = -1, loupes = -1, deplacements = -1;
  sprite *loupe[4] = {};
  std::string salut; // page 1's greeting
};

int16_t c16(int v) { return static_cast<int16_t>(v); }

// The magnifier of a page at its place (one sprite per picture, made once).
sprite *loupeposer(ecran &e, const pagetutoriel &p) {
  if (p.loupe < 1 || p.loupe > 4) return nullptr;
  sprite *&s = e.loupe[p.loupe - 1];
  if (s == nullptr) s = cadresprite(e.f, e.loupes, p.loupe, 0, 0);
  if (s != nullptr) {
    s->x = static_cast<float>(p.lx);
    s->y = static_cast<float>(p.ly);
  }
  return s;
}

void textes(ecran &e, int n, const pagetutoriel &p, int lw) {
  cadre &f = e.f;
  const int x = p.c == CLOUPE       ? (f.largeur + lw) / 2
                : p.c == CMILIEU100 ? f.largeur / 2 - 100
                : p.c == CMILIEU30  ? f.largeur / 2 - 30
                                    : f.largeur / 2;
  int y = (p.d == DLOUPE ? p.ly : p.d == DMILIEU ? f.hauteur / 2 : 0) + p.dy;
  std::vector<std::string> lignes;
  if (n == 1) lignes.push_back(e.salut);
  for (int k = 0; k < p.nombre; ++k) lignes.emplace_back(cadremessage(f, p.premier + k));
  int bas = y;
  for (const std::string &l : lignes) {
    cadreecrire(f, P15, l.c_str(), x - cadretextelargeur(f, P15, l.c_str(), "TextExtent") / 2, y, COULEURBLANC);
    const int h = cadretextehauteur(f, P15, l.c_str());
    bas = y + h;
    y = bas + 10;
  }
  if (n == 1) {
    // The three ways to move, in one row under the text.
    const packmetrique &m = cadrepackde(f, e.deplacements).m;
    const int dw = m.cellulelargeur;
    const int x1 = (f.largeur + lw) / 2 - (3 * dw + 10) / 2;
    const int xs[3] = {x1, x1 + dw + 10, x1 + 2 * dw + 10};
    for (int k = 0; k < 3; ++k)
      cadredessiner(f, cadresprite(f, e.deplacements, k + 1, static_cast<float>(xs[k]), static_cast<float>(y)));
  }
  if (n == TUTORIELPAGES) {
    const char *fin = cadremessage(f, 21);
    cadreecrire(f, P23, fin, f.largeur / 2 - cadretextelargeur(f, P23, fin, "TextExtent") / 2, bas + 100, JAUNE);
  }
  cadrepied(f, P13, {cadremessage(f, 5)}, {COULEURPIED});
}

// Shows page n: the spotlight fades in over the capture, then the texts.
void pagemontrer(ecran &e, int n) {
  cadre &f = e.f;
  const pagetutoriel &p = PAGES[n - 1];
  const pixelmap *m = listenieme(cadrepackde(f, e.masques).liste, n);
  if (e.masque != nullptr) {
    if (m != nullptr && m->surface != nullptr) {
      bitmapcopier(m->surface, c16(m->x), c16(m->y), e.masque, 0, 0, c16(f.largeur), c16(f.hauteur));
    } else {
      // No mask for this page: everything stays lit.
      SDL_FillRect(e.masque, nullptr, SDL_MapRGB(e.masque->format, 0, 0, 0));
    }
  }
  sprite *loupe = loupeposer(e, p);
  if (e.capture != nullptr) bitmapcopier(e.capture, 0, 0, f.travail, 0, 0, c16(f.largeur), c16(f.hauteur));
  for (int i = 0; i < 15; ++i) {
    tutorielprojecteur(f.travail, e.masque, f.largeur, f.hauteur);
    cadredessiner(f, loupe);
    presenter(f);
  }
  textes(e, n, p, cadrepackde(f, e.loupes).m.cellulelargeur);
  presenter(f);
}

tutorielaction attendreaction(ecran &e) {
  evenementsvider();
  SDL_Event ev;
  for (;;) {
    if (!evenementattendre(&ev)) return TUTORIELQUITTER;
    const tutorielaction a = tutorielevenement(ev);
    if (a != TUTORIELRIEN) return a;
    if (cadreretour(ev)) presenter(e.f);
  }
}

} // namespace

tutorielaction tutorielevenement(const SDL_Event &e) {
  switch (e.type) {
  case SDL_KEYUP:
    switch (e.key.keysym.sym) {
    case SDLK_RIGHT:
    case SDLK_SPACE:
    case SDLK_RETURN:
      return TUTORIELSUIVANTE;
    case SDLK_LEFT:
      return TUTORIELPRECEDENTE;
    case SDLK_ESCAPE:
    case SDLK_BACKSPACE:
      return TUTORIELQUITTER;
    default:
      return TUTORIELRIEN;
    }
  case SDL_MOUSEBUTTONUP:
    return TUTORIELSUIVANTE;
  case SDL_JOYHATMOTION:
    return e.jhat.value == SDL_HAT_RIGHT  ? TUTORIELSUIVANTE
           : e.jhat.value == SDL_HAT_LEFT ? TUTORIELPRECEDENTE
                                          : TUTORIELRIEN;
  case SDL_JOYBUTTONUP:
    return e.jbutton.button == 4 ? TUTORIELQUITTER : TUTORIELSUIVANTE;
  case SDL_QUIT:
    return TUTORIELQUITTER;
  default:
    return TUTORIELRIEN;
  }
}

int tutorielpagesuivante(int page, tutorielaction a) {
  switch (a) {
  case TUTORIELSUIVANTE:
    return page >= TUTORIELPAGES ? TUTORIELFINI : page + 1;
  case TUTORIELPRECEDENTE:
    return page <= 1 ? TUTORIELQUITTE : page - 1;
  case TUTORIELQUITTER:
    return TUTORIELQUITTE;
  default:
    return page;
  }
}

void tutorielprojecteur(SDL_Surface *image, SDL_Surface *masque, int largeur, int hauteur) {
  if (image == nullptr || masque == nullptr) return;
  if (SDL_MUSTLOCK(image)) SDL_LockSurface(image);
  if (SDL_MUSTLOCK(masque)) SDL_LockSurface(masque);
  const int l = std::min({largeur, image->w, masque->w}), h = std::min({hauteur, image->h, masque->h});
  const SDL_PixelFormat *fi = image->format, *fm = masque->format;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < l; ++x) {
      Uint8 r, g, b, a;
      Uint32 vm = 0;
      const Uint8 *octetsm = static_cast<const Uint8 *>(masque->pixels) + y * masque->pitch + x * fm->BytesPerPixel;
      std::memcpy(&vm, octetsm, fm->BytesPerPixel);
      SDL_GetRGBA(vm, const_cast<SDL_PixelFormat *>(fm), &r, &g, &b, &a);
      if (r == 0 && g == 0 && b == 0) continue;
      Uint8 *octets = static_cast<Uint8 *>(image->pixels) + y * image->pitch + x * fi->BytesPerPixel;
      Uint32 v = 0;
      std::memcpy(&v, octets, fi->BytesPerPixel);
      SDL_GetRGBA(v, const_cast<SDL_PixelFormat *>(fi), &r, &g, &b, &a);
      r = static_cast<Uint8>(r > 10 ? r - 10 : 0);
      g = static_cast<Uint8>(g > 10 ? g - 10 : 0);
      b = static_cast<Uint8>(b > 10 ? b - 10 : 0);
      v = SDL_MapRGBA(const_cast<SDL_PixelFormat *>(fi), r, g, b, a);
      std::memcpy(octets, &v, fi->BytesPerPixel);
    }
  }
  if (SDL_MUSTLOCK(masque)) SDL_UnlockSurface(masque);
  if (SDL_MUSTLOCK(image)) SDL_UnlockSurface(image);
}

int tutoriel(ecrancontexte &c, SDL_Surface *capture) {
  ecran e;
  e.capture = capture;
  if (!cadreouvrir(e.f, c, {3, 2, 9}, "tutorial", FONDECRAN, false)) {
    cadrefermer(e.f);
    return 0; // nothing can be shown: the level goes on
  }
  e.masque = surfacecreer(e.f.largeur, e.f.hauteur, c.profondeur, c.ecran);
  e.masques = cadrepack(e.f, "blocs/vblx_tuto_masques.lpm", SANSCLE);
  e.loupes = cadrepack(e.f, "blocs/vblx_tuto_loupes.lpm");
  e.deplacements = cadrepack(e.f, "blocs/vblx_tuto_depl.lpm");
  const joueur *j = listenieme(c.joueurs, c.joueurcourant);
  e.salut = appelnom(cadremessage(e.f, 1), j != nullptr ? j->nom : nullptr, ",", ",");

  int page = 1;
  while (page >= 1) {
    pagemontrer(e, page);
    page = tutorielpagesuivante(page, attendreaction(e));
    evenementsvider();
  }
  if (e.masque != nullptr) SDL_FreeSurface(e.masque);
  cadrefermer(e.f);
  evenementsvider();
  return page == TUTORIELFINI ? 0 : 1;
}
