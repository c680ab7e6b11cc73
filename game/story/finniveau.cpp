/*
 * Builds the end-of-level screen over a capture of play, waits for the player's choice and returns
 * it. The capture is darkened into a background. Then a title is set, with the player's name when
 * the level was won, and a random picture is drawn from the range for the outcome. A new best time
 * adds a trophy and the time. The corner buttons are placed and then read by coinattendre. The
 * exported helpers hold the arithmetic that composer uses: whether there is a record, the title
 * height, the picture range and the time text.
 */
#include "finniveau.h"

#include "appelnom.h"
#include "cadre.h"
#include "coinboutons.h"
#include "messages.h"
#include "effets.h"
#include "evenements.h"
#include "temps.h"
#include "textures.h"

namespace {

// Fonts: rows 12, 9 and 2.
enum { P39 = 0, P23 = 1, P13 = 2 };
// Picture cells start at 2, so the trophy cell is never picked as the outcome picture.
constexpr int TROPHEE = 1;

// The capture, darkened in ten presented steps, becomes the background.
void fondposer(cadre &f, SDL_Surface *capture) {
  // Without a capture, the darkening works on whatever the work surface already holds.
  if (capture != nullptr)
    bitmapcopier(capture, 0, 0, f.travail, 0, 0, static_cast<int16_t>(f.largeur), static_cast<int16_t>(f.hauteur));
  for (int i = 0; i < 10; ++i) {
    // Each of the ten passes is presented, so the darkening plays out as a fade.
    assombrir(0, f.travail, nullptr, f.largeur, f.hauteur, 10);
    presenter(f);
  }
}

void composer(cadre &f, coinboutons &b, const scoretemps *table, int resultat, int numero, int temps, const joueur *j) {
  coinboutonsposer(f, b);
  const int images = cadrepack(f, "blocs/vblx_finniveau.lpm");
  const packmetrique &m = cadrepackde(f, images).m;
  // The title's message number follows resultat: 0 gives message 1, 1 gives message 2, and so on.
  const bool gagne = resultat == 0;
  const bool record = finniveaurecord(table, numero, resultat, temps);

  const std::string message = cadremessage(f, resultat + 1);
  // A name appears only on a win with a current player who has one; otherwise the name is empty.
  const std::string nom = gagne && j != nullptr && j->nom != nullptr ? j->nom : "";
  // French sets its exclamation mark apart with a (no-break) space.
  const char *exclamation = f.c->langue == LANGUE_FRANCAIS ? "\u00a0!" : "!";
  const std::string titre = gagne ? appelnom(message, nom.c_str(), exclamation, "") : message;
  const int t = cadretextehauteur(f, P39, titre.c_str());
  const int y0 = finniveautitrey(f.hauteur, m.cellulehauteur, t, record);
  // If the joined title is not narrower than the screen, it is split: the message 50 pixels higher
  // and the name with "!" on the title row.
  if (cadretextelargeur(f, P39, titre.c_str()) < f.largeur) {
    cadrecentrer(f, P39, titre.c_str(), y0, COULEURBLANC);
  } else {
    // Too wide for one line: the message above, the name below.
    cadrecentrer(f, P39, message.c_str(), y0 - 50, COULEURBLANC);
    cadrecentrer(f, P39, (nom + "!").c_str(), y0, COULEURBLANC);
  }

  int premiere = 0, derniere = 0;
  finniveauimages(resultat, &premiere, &derniere);
  // The picture starts 10 pixels under the title.
  const int imagey = y0 + t + 10;
  sprite *image = cadresprite(f, images, hasard(premiere, derniere),
                              static_cast<float>((f.largeur - m.cellulelargeur) / 2), static_cast<float>(imagey));
  cadredessiner(f, image);

  if (record) {
    cadrecentrer(f, P23, cadremessage(f, 5), imagey + 96, COULEURBLANC);
    // The trophy cell plus 85 pixels for the time are centred together. For W = 640 and a
    // 100-pixel cell, tx = (640 - 100 - 85) / 2 = 227, with the time at x 327.
    const int tx = (f.largeur - m.cellulelargeur - 85) / 2, ty = imagey + 106;
    cadredessiner(f, cadresprite(f, images, TROPHEE, static_cast<float>(tx), static_cast<float>(ty)));
    cadreecrire(f, P23, finniveautemps(temps).c_str(), tx + m.cellulelargeur, ty + 40, COULEURSURLIGNE);
  }
  cadrepied(f, P13, {cadremessage(f, 4)}, {COULEURPIED});
}

} // namespace

bool finniveaurecord(const scoretemps *table, int numero, int resultat, int temps) {
  // Losses and level numbers below 1 never give a record.
  if (resultat != 0 || numero < 1) return false;
  const scoretemps *s = listenieme(const_cast<scoretemps *>(table), numero);
  // The new time must be strictly lower, so equalling the best time is no record.
  return s != nullptr && s->valeur > temps;
}

int finniveautitrey(int hauteurecran, int image, int titre, bool record) {
  // For H = 480, a 200-pixel picture and a 40-pixel title: (480 - 200 - 40) / 2 = 120. With a
  // record it is 50.
  return (hauteurecran - image - titre) / 2 - (record ? 70 : 0);
}

void finniveauimages(int resultat, int *premiere, int *derniere) {
  *premiere = resultat == 0 ? 2 : 14;
  *derniere = resultat == 0 ? 13 : 20;
}

std::string finniveautemps(int secondes) {
  // A negative time is shown as "0:00". For example, 125 seconds gives "2:05".
  if (secondes < 0) secondes = 0;
  const int s = secondes % 60;
  return std::to_string(secondes / 60) + ":" + (s < 10 ? "0" : "") + std::to_string(s);
}

int finniveau(ecrancontexte &c, SDL_Surface *capture, int resultat, int numero, int temps, const joueur *j) {
  cadre f;
  coinboutons b;
  // With no frame, the answer is "go on", so play carries on.
  if (!cadreouvrir(f, c, {12, 9, 2}, "finniveau", FONDECRAN, false)) {
    cadrefermer(f);
    return 0;
  }
  fondposer(f, capture);
  composer(f, b, c.scorestemps, resultat, numero, temps, j);
  presenter(f);
  cadredecaler(f);
  // A hat press is shown for 20 fiftieths of a second, and closing the window answers 0.
  const int reponse = coinattendre(f, b, 20, 0);
  cadrefondusortie(f, 10, false);
  // The kept picture is freed apart from the frame, whose close takes the sprites and the pack.
  coinboutonsfermer(b);
  cadrefermer(f);
  evenementsvider();
  return reponse;
}
