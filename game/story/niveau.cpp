#include "niveau.h"

#include "brouillage.h"
#include "cadre.h"
#include "coinboutons.h"
#include "erreur.h"
#include "evenements.h"
#include "pages.h"
#include "temps.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Fonts: rows 13, 9, 3 and 2.
enum { P51 = 0, P23 = 1, P15 = 2, P13 = 3 };
constexpr uint32_t JAUNE = 0xFAEC1F;

// A line without its leading and trailing blanks and control characters,
// in lower case.
std::string nettoyer(const char *ligne, size_t n) {
  size_t debut = 0;
  while (debut < n && static_cast<unsigned char>(ligne[debut]) <= 32) ++debut;
  while (n > debut && static_cast<unsigned char>(ligne[n - 1]) <= 32) --n;
  std::string s(ligne + debut, n - debut);
  for (char &ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return s;
}

// Lays the level's section out once under the level line. The temporary is
// opened, then removed at once: the page is read from the open file, so the
// file never outlives the layout, whatever ends the game afterwards.
void pagedessiner(cadre &f, int numero) {
  ecrancontexte &c = *f.c;
  const std::string page = "texte/vblx_introniveau" + std::to_string(c.langue) + ".html";
  const std::string texte = std::to_string(numero);
  const bool extrait = introextraire(page.c_str(), texte.c_str(), c.cheminpage);
  char *tampon = nullptr;
  htmlinfo *premier = nullptr;
  FILE *fichier = extrait ? htmlouvrir(c.cheminpage, &tampon, &premier, 0) : nullptr;
  std::remove(c.cheminpage);
  if (fichier == nullptr) return;
  police *titre1 = f.polices[P51], *titre2 = f.polices[P23], *titre3 = f.polices[P13], *corps = f.polices[P15];
  if (titre1 != nullptr && titre2 != nullptr && titre3 != nullptr && corps != nullptr && c.ecran != nullptr) {
    // The frame is the display; the page starts under the level line.
    htmlinfo *dernier = premier;
    htmlpage(c.ecran, f.travail, f.travail, fichier, tampon, &dernier, premier, titre1, titre2, titre3, corps, 0, 1, 0,
             0, 2 * ecartvertical(f.hauteur) + 100);
  }
  std::fclose(fichier);
  std::free(tampon);
  htmlinfosliberer(premier);
}

void composer(cadre &f, coinboutons &b, const char *mot, int numero) {
  const int d = ecartvertical(f.hauteur);
  coinboutonsposer(f, b);
  cadrecentrer(f, P51, cadremessage(f, numero <= 4 ? 7 : 1), 12, COULEURBLANC);
  // The level and the word, centred as one line.
  const std::string a = std::string(cadremessage(f, 3)) + std::to_string(numero);
  const std::string m = niveaumotmontre(numero) ? std::string(cadremessage(f, 4)) + (mot != nullptr ? mot : "") : "";
  const int la = cadretextelargeur(f, P23, a.c_str());
  const int lm = m.empty() ? 0 : cadretextelargeur(f, P23, m.c_str());
  const int x = f.largeur / 2 - (la + lm) / 2;
  cadreecrire(f, P23, a.c_str(), x, d + 70, COULEURBLANC);
  if (!m.empty()) cadreecrire(f, P23, m.c_str(), x + la, d + 70, JAUNE);
  pagedessiner(f, numero);
  cadrepied(f, P13, {cadremessage(f, 8)}, {COULEURPIED});
}

} // namespace

bool introextraire(const char *page, const char *niveautexte, const char *temporaire) {
  FILE *source = std::fopen(page, "r");
  if (source == nullptr) {
    erreurafficher("[niveau] Erreur lors de l'ouverture du fichier d'intro\n");
    return false;
  }
  const std::string marque = nettoyer("@niv", 4) + nettoyer(niveautexte, std::string(niveautexte).size());
  // Whole lines, however long: a line longer than any buffer is copied as
  // it stands (the page renderer cuts it where it must).
  char *ligne = nullptr;
  size_t taille = 0;
  ssize_t n;
  bool dedans = false;
  std::string texte;
  while ((n = getline(&ligne, &taille, source)) >= 0) {
    const bool estmarque = nettoyer(ligne, static_cast<size_t>(n)) == marque;
    if (!dedans) {
      dedans = estmarque;
      continue;
    }
    if (estmarque) break;
    texte.append(ligne, static_cast<size_t>(n));
  }
  std::free(ligne);
  std::fclose(source);
  // Put in place by a rename: a link planted at the work file's name is
  // replaced, never written through.
  if (!fichierremplacer(temporaire, texte)) {
    erreurafficher("[niveau] Erreur lors de l'ouverture du fichier de travail d'intro\n");
    return false;
  }
  return true;
}

bool niveaumotmontre(int numero) { return !(numero > 4 && (numero - 4) % 20 == 0); }

int niveau(ecrancontexte &c, const char *mot, int numero) {
  cadre f;
  coinboutons b;
  if (!cadreouvrir(f, c, {13, 9, 3, 2}, "niveau", FONDECRAN, false)) {
    cadrefermer(f);
    return 0; // nothing can be shown: the level is played
  }
  composer(f, b, mot, numero);
  cadrefonduentreecopie(f, 200, 10);
  cadredecaler(f);
  evenementsvider();
  const int reponse = coinattendre(f, b, 50, 1);
  cadrefondusortie(f, 10, false);
  coinboutonsfermer(b);
  cadrefermer(f);
  evenementsvider();
  return reponse;
}
