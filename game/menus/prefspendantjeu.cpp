#include "prefspendantjeu.h"

#include "ascenseurs.h"
#include "cadre.h"
#include "effets.h"
#include "evenements.h"
#include "messages.h"
#include "preferences.h"
#include "textures.h"

namespace {

constexpr int ENTREES = 4;
enum { LANGUE = 1, SON = 2, JEU = 3, ABANDON = 4 };
// Fonts: title Bold 51, labels Bold 35, Sans 23, bottom lines Sans 13.
enum { TITRE = 0, LIBELLE = 1, PIED = 3 };
// The labels stand at (10, 110 + 90 x (k - 1)): the help-line rule with a
// top of 70 and no row height.
constexpr int HAUT = 70, RANG = 0;
// The play picture is dimmed behind the options in 10 steps of 16 (dark
// enough for the texts over the bright meadows), and brightened back in
// steps of 10 until it is whole again.
constexpr int ETAPES = 10, PAS = 16, RETOUR = 10;

struct ecran {
  ecrancontexte &c;
  cadre f;
  SDL_Surface *fond = nullptr; // the dimmed play picture the options stand on
  int prepos = -1, pchoisi = -1, pinterface = -1;
  sprite *icones[ENTREES] = {};
  sprite *retour = nullptr;
  int selection = JEU;
  int langue = 1, son = 0;
  explicit ecran(ecrancontexte &contexte) : c(contexte) {}

  int valeur(int k) const { return k == LANGUE ? 6 + langue : k == SON ? 3 + son : 2; }
  float dx() const { return f.decale ? c.x0 : 0; }
  float dy() const { return f.decale ? c.y0 : 0; }
};

enum class Suite { attendre, jeu, abandon };

// Entry k in the given look: its icon (the option's current picture) and
// its label.
void entree(ecran &s, int k, bool choisie) {
  const int p = choisie ? s.pchoisi : s.prepos;
  police *libelle = s.f.policesnombre > LIBELLE ? s.f.polices[LIBELLE] : nullptr;
  if (libelle != nullptr) libelle->couleur = choisie ? COULEURJAUNE : COULEURGRIS;
  sprite *icone = s.icones[k - 1];
  pixelmap *curseur = cadrepackde(s.f, p).liste;
  int index = 1;
  if (k == LANGUE || k == SON) {
    optionafficher(s.f.travail, libelle, s.f.messages, k, icone, &curseur, &index, s.valeur(k), RANG, HAUT, s.dx(),
                   s.dy(), 0, 0);
  } else {
    cadrecellule(s.f, icone, p, s.valeur(k));
    optionafficher(s.f.travail, libelle, s.f.messages, k, nullptr, &curseur, &index, 0, RANG, HAUT, 0, 0, 0, 0);
  }
}

// The options over the dimmed play picture, nothing selected: the idle copy.
void composer(ecran &s) {
  bitmapcopier(s.fond, 0, 0, s.f.travail, 0, 0, s.f.largeur, s.f.hauteur);
  cadrecentrer(s.f, TITRE, cadremessage(s.f, 1), 30, COULEURBLANC);
  for (int k = 1; k <= ENTREES; ++k) entree(s, k, false);
  cadredessiner(s.f, s.retour);
  cadrepied(s.f, PIED, {cadremessage(s.f, 4), cadremessage(s.f, 7)}, {COULEURPIED, COULEURPIED});
  cadrerepos(s.f);
}

void redessiner(ecran &s) {
  cadrerestaurer(s.f);
  if (s.selection >= 1 && s.selection <= ENTREES) entree(s, s.selection, true);
  presenter(s.f);
}

// A new language shows at once: the texts come back in it.
void languechanger(ecran &s, int pas) {
  s.langue = languecycler(s.langue, pas);
  listeliberer(s.f.messages);
  s.f.messages = messagescharger("texte/prefspendantjeu.msg", s.langue);
  composer(s);
}

Suite activer(ecran &s, int pas) {
  switch (s.selection) {
  case LANGUE:
    languechanger(s, pas);
    break;
  case SON:
    s.son = soncycler(s.son, pas);
    break;
  case JEU:
    if (pas > 0) return Suite::jeu;
    break;
  default:
    if (pas > 0) return Suite::abandon;
    break;
  }
  redessiner(s);
  return Suite::attendre;
}

void retourappuye(ecran &s, bool enfonce) {
  cadrecellule(s.f, s.retour, s.pinterface, enfonce ? 11 : 3);
  presenter(s.f);
}

Suite evenementtraiter(ecran &s, const SDL_Event &e) {
  if (cadredeplacer(e, s.selection, ENTREES)) {
    redessiner(s);
    return Suite::attendre;
  }
  switch (e.type) {
  case SDL_ACTIVEEVENT:
    if (cadreretour(e)) redessiner(s);
    break;
  case SDL_KEYDOWN:
    if (e.key.keysym.sym == SDLK_ESCAPE) retourappuye(s, true);
    break;
  case SDL_KEYUP:
    switch (e.key.keysym.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_SPACE:
      return activer(s, 1);
    // Left and Right change the language and the sound level; they do
    // nothing on the two leaving entries, where a slip must not end the
    // level.
    case SDLK_RIGHT:
      if (s.selection <= SON) return activer(s, 1);
      break;
    case SDLK_LEFT:
      if (s.selection <= SON) return activer(s, -1);
      break;
    case SDLK_ESCAPE:
      return Suite::jeu;
    default:
      break;
    }
    redessiner(s);
    break;
  case SDL_MOUSEBUTTONDOWN:
    if (e.button.button == SDL_BUTTON_LEFT && cadretoucherligne(s.retour, e.button.y)) {
      retourappuye(s, true);
    }
    break;
  case SDL_MOUSEBUTTONUP:
    if (e.button.button != SDL_BUTTON_LEFT) break;
    if (cadretoucherligne(s.retour, e.button.y)) return Suite::jeu;
    if (const int k = cadreentreeligne(s.icones, ENTREES, e.button.y)) {
      s.selection = k;
      return activer(s, 1);
    }
    break;
  case SDL_JOYHATMOTION:
    if ((e.jhat.value == SDL_HAT_RIGHT || e.jhat.value == SDL_HAT_LEFT) && s.selection <= SON)
      return activer(s, e.jhat.value == SDL_HAT_RIGHT ? 1 : -1);
    redessiner(s);
    break;
  case SDL_JOYBUTTONDOWN:
    if (e.jbutton.button == MANETTERETOUR) retourappuye(s, true);
    break;
  case SDL_JOYBUTTONUP:
    if (e.jbutton.button == MANETTERETOUR) return Suite::jeu;
    if (manetteconfirme(e.jbutton.button)) return activer(s, 1);
    break;
  case SDL_QUIT:
    // Closing the window here goes back to the game, as Escape does; the
    // play screen then answers it with its own leaving.
    return Suite::jeu;
  default:
    break;
  }
  return Suite::attendre;
}

} // namespace

int charsetpendantjeu(int langue) {
  switch (langue) {
  case 6:
    return 2104;
  case 8:
  case 9:
    return 5;
  default:
    return 111;
  }
}

int prefspendantjeu(ecrancontexte &c, SDL_Surface *capture) {
  ecran s(c);
  s.langue = languevalide(c.langue);
  s.son = c.son.niveau >= 0 && c.son.niveau < NIVEAUXSON ? c.son.niveau : 0;
  Suite suite = Suite::jeu;
  if (cadreouvrir(s.f, c, {13, 11, 9, 2}, "prefspendantjeu", FONDECRAN, false)) {
    // Without a capture the options stand on the screen background.
    if (capture != nullptr) bitmapcopier(capture, 0, 0, s.f.travail, 0, 0, s.f.largeur, s.f.hauteur);
    s.fond = surfacecreer(s.f.largeur, s.f.hauteur, c.profondeur, c.ecran);
    for (int i = 0; i < ETAPES; ++i) {
      assombrir(0, s.f.travail, nullptr, s.f.largeur, s.f.hauteur, PAS);
      presenter(s.f);
    }
    if (s.fond != nullptr) bitmapcopier(s.f.travail, 0, 0, s.fond, 0, 0, s.f.largeur, s.f.hauteur);

    s.prepos = cadrepack(s.f, "blocs/vblx_options_nonsel.lpm", SANSCLE);
    s.pchoisi = cadrepack(s.f, "blocs/vblx_options.lpm", SANSCLE);
    s.pinterface = cadrepack(s.f, "blocs/vblx_interface.lpm");
    const int ow = cadrepackde(s.f, s.prepos).m.cellulelargeur;
    const int bw = cadrepackde(s.f, s.pinterface).m.cellulelargeur;
    for (int k = 1; k <= ENTREES; ++k)
      s.icones[k - 1] = cadresprite(s.f, s.prepos, s.valeur(k), static_cast<float>(s.f.largeur - ow - 10),
                                    static_cast<float>(100 + 90 * (k - 1)));
    s.retour = cadresprite(s.f, s.pinterface, 3, static_cast<float>(s.f.largeur - bw), 0);
    if (s.fond != nullptr) composer(s);
    cadredecaler(s.f);
    redessiner(s);
    cadrevider();

    suite = Suite::attendre;
    SDL_Event e;
    while (suite == Suite::attendre) {
      cadreevenement(e);
      suite = evenementtraiter(s, e);
    }

    // Back to the play picture: brightened towards it, then shown as it is.
    if (capture != nullptr) {
      cadrecellule(s.f, s.retour, s.pinterface, 3);
      SDL_Surface *reference = surfacecreer(s.f.largeur, s.f.hauteur, c.profondeur, c.ecran);
      if (reference != nullptr) {
        bitmapcopier(capture, 0, 0, reference, 0, 0, s.f.largeur, s.f.hauteur);
        for (int i = 0; i < (ETAPES * PAS + RETOUR - 1) / RETOUR; ++i) {
          eclaircir(0, s.f.travail, reference, nullptr, s.f.largeur, s.f.hauteur, RETOUR);
          presenter(s.f);
        }
        SDL_FreeSurface(reference);
      }
      bitmapcopier(capture, 0, 0, s.f.travail, 0, 0, s.f.largeur, s.f.hauteur);
      presenter(s.f);
    }
  }
  if (s.fond != nullptr) SDL_FreeSurface(s.fond);
  cadrefermer(s.f);
  if (s.langue != c.langue) {
    c.langue = s.langue;
    c.charset = charsetpendantjeu(s.langue);
  }
  c.son.niveau = s.son;
  return suite == Suite::abandon ? 1 : 0;
}
