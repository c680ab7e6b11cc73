#include "pages.h"

#include "listes.h"
#include "textures.h"
#include "utf8.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

// ---------------------------------------------------------------- records

void donneesliberer(html *h) { std::free(h->texte); }
void donneesliberer(htmlinfo *r) { std::free(r->cheminimage); }

html *htmlcreer(const char *texte, int32_t largeur) {
  char *copie = texte != nullptr ? strdup(texte) : nullptr;
  if (texte != nullptr && copie == nullptr) {
    std::printf("[htmlcreer] allocation de mémoire impossible.\n");
    return nullptr;
  }
  html *h = enregistrementallouer<html>("[htmlcreer]");
  if (h == nullptr) {
    std::free(copie);
    return nullptr;
  }
  h->texte = copie;
  h->largeur = largeur;
  return h;
}

htmlinfo *htmlinfocreer(int32_t offset, int32_t colonne, int32_t resteimage, int32_t y, int32_t gauche, int32_t retrait,
                        int32_t style, const char *cheminimage) {
  char *copie = cheminimage != nullptr ? strdup(cheminimage) : nullptr;
  if (cheminimage != nullptr && copie == nullptr) {
    std::printf("[htmlinfocreer] allocation de mémoire impossible.\n");
    return nullptr;
  }
  htmlinfo *r = enregistrementallouer<htmlinfo>("[htmlinfocreer]");
  if (r == nullptr) {
    std::free(copie);
    return nullptr;
  }
  *r = htmlinfo{offset, colonne, resteimage, y, gauche, retrait, style, copie, nullptr, nullptr};
  return r;
}

html *htmlajouter(html *premier, html *h) { return listeajouter(premier, h); }
html *htmlnieme(html *premier, int n) { return listenieme(premier, n); }
html *htmlliberer(html *premier) { return listeliberer(premier); }

void htmlinfolier(htmlinfo *a, htmlinfo *b) {
  if (a != nullptr) a->suivant = b;
  if (b != nullptr) b->precedent = a;
}

void htmlinfoliberer(htmlinfo *r) {
  if (r == nullptr) return;
  if (r->precedent != nullptr && r->precedent->suivant == r) r->precedent->suivant = nullptr;
  enregistrementliberer(r);
}

htmlinfo *htmlinfosliberer(htmlinfo *premier) {
  if (premier != nullptr && premier->precedent != nullptr && premier->precedent->suivant == premier)
    premier->precedent->suivant = nullptr;
  return listeliberer(premier);
}

void htmlinfodernierretirer(htmlinfo **dernier) {
  if (dernier == nullptr || *dernier == nullptr) return;
  htmlinfo *avant = (*dernier)->precedent;
  htmlinfoliberer(*dernier);
  *dernier = avant;
}

FILE *htmlouvrir(const char *chemin, char **tampon, htmlinfo **dernier, int marge) {
  if (chemin == nullptr) return nullptr;
  FILE *f = std::fopen(chemin, "r");
  if (f == nullptr) return nullptr;
  char *t = static_cast<char *>(std::malloc(HTMLLIGNE));
  if (t == nullptr) {
    std::fclose(f);
    return nullptr;
  }
  t[0] = '\0';
  *tampon = t;
  htmlinfo *r = htmlinfocreer(0, 0, 0, 0, 8, marge + 18, HTMLTITRE1, nullptr);
  if (r != nullptr) {
    htmlinfolier(*dernier, r);
    *dernier = r;
  }
  return f;
}

// ----------------------------------------------------------------- layout

namespace {

bool blanc(char c) { return c != '\0' && static_cast<unsigned char>(c) <= 32; }

char *blancssauter(char *p) {
  while (blanc(*p)) ++p;
  return p;
}

// Reads one source line into the buffer without its line break. A longer
// line is cut: the rest of it is read and dropped, so it never turns into a
// line of its own. False at the end of the file.
bool lignelire(FILE *f, char *tampon) {
  int n = 0;
  bool coupee = false;
  int c;
  while ((c = std::fgetc(f)) != EOF && c != '\n') {
    if (n < HTMLLIGNE - 1)
      tampon[n++] = static_cast<char>(c);
    else
      coupee = true;
  }
  // A cut line ends before the character the cut falls in, never inside it.
  if (coupee) n = static_cast<int>(utf8coupure(tampon, static_cast<size_t>(n)));
  tampon[n] = '\0';
  return !(c == EOF && n == 0);
}

// Ends a line's text at the next "<" not directly preceded by "[" (or at a
// carriage return).
void textefermer(char *debut, const char *tampon) {
  for (char *p = debut; *p != '\0'; ++p) {
    if (*p == '\r' || (*p == '<' && !(p > tampon && p[-1] == '['))) {
      *p = '\0';
      return;
    }
  }
}

// The layout state at a line start: what a position record keeps.
struct Note {
  long offset;
  int colonne;
  int u, x, reste, retrait, style;
};

struct Mise {
  // frame
  SDL_Surface *destination;
  bool dessiner, rejouer;
  police *polices[4];
  int L, M, W, H, R, Cx, haut;
  // records
  htmlinfo **dernier;
  int ydepart;
  bool premiereligne = true; // nothing laid out yet in this call
  htmlinfo *ajout = nullptr; // the record added by this call (drawing adds one only)
  // running state
  int x = 0, u = 0, reste = 0, retrait = 0, style = HTMLCORPS;
  int dernierx = 0;
  char chemin[HTMLLIGNE] = {0};

  int y() const { return haut + u; }
  Note noter(long offset, int colonne) const { return Note{offset, colonne, u, x, reste, retrait, style}; }

  // A line (or a centred or plain picture) is about to be laid out: every
  // one but the first of the frame gets its position, unless replaying;
  // drawing records only the second one (where one line down starts).
  void enregistrer(const Note &n) {
    const bool premier = premiereligne;
    premiereligne = false;
    if (premier || rejouer || (dessiner && ajout != nullptr)) return;
    htmlinfo *r = htmlinfocreer(static_cast<int32_t>(n.offset), n.colonne, n.reste, n.u + ydepart, n.x - L, n.retrait,
                                n.style, n.reste > 0 ? chemin : nullptr);
    if (r == nullptr) return;
    htmlinfolier(*dernier, r);
    *dernier = r;
    ajout = r;
  }

  // After each line: a left picture's rest shrinks; once it has run out the
  // text stays beside it for one more line, then returns to the margin.
  void apresligne(int hauteur) {
    u += hauteur;
    if (reste > 0) {
      reste -= hauteur;
      if (reste <= 0) reste = -1;
    } else if (reste < 0) {
      reste = 0;
      x = L + 8;
    }
  }

  void imagecopier(SDL_Surface *image, int sy, int dx, int dy, int l, int h) {
    if (dessiner && image != nullptr && destination != nullptr)
      bitmapcopier(image, 0, static_cast<int16_t>(sy), destination, static_cast<int16_t>(dx), static_cast<int16_t>(dy),
                   static_cast<int16_t>(l), static_cast<int16_t>(h));
  }

  // Lays out one line of `texte` (or the whole of it, centred); returns what
  // is left of the text, none when it is all laid out.
  char *ligne(char *texte, bool centre);
};

char *Mise::ligne(char *texte, bool centre) {
  police *f = polices[std::clamp(style, 0, 3)];
  if (f != nullptr) f->couleur = 0xFFFFFF;
  texte = blancssauter(texte);
  if (centre) {
    int32_t e[2];
    TextExtent(destination, texte, f, e);
    const int gx = Cx - e[0] / 2;
    if (dessiner && f != nullptr) {
      f->x = static_cast<int16_t>(gx);
      f->y = static_cast<int16_t>(y());
      Text(destination, texte, f);
    }
    dernierx = gx;
    x = L + 8;
    apresligne(e[1]);
    return nullptr;
  }

  const int A = R - x;
  listeenfile<html> mots; // appended in one step each: a line may hold many words
  int n = 0, total = 0, somme = 0, hauteur = 0;
  char mot[HTMLLIGNE + 1];
  char *p = texte;
  while (*p != '\0') {
    char *q = p;
    while (*q != '\0' && !blanc(*q)) ++q;
    int k = 0;
    if (n > 0) mot[k++] = ' ';
    std::memcpy(mot + k, p, static_cast<size_t>(q - p));
    mot[k + (q - p)] = '\0';
    int32_t e[2];
    TextExtent(destination, mot, f, e);
    // The first word of a line is always placed, even when it is wider than
    // the line: otherwise a too long word would never be laid out and the
    // frame would fill with empty lines.
    if (n > 0 && total + e[0] + 10 > A) break;
    total += e[0] + 10;
    somme += e[0];
    hauteur = std::max(hauteur, static_cast<int>(e[1]));
    mots.ajouter(htmlcreer(mot, e[0]));
    ++n;
    p = blancssauter(q);
  }
  const bool derniere = *p == '\0';

  if (dessiner && f != nullptr) {
    const bool justifier = !derniere && style == HTMLCORPS && n > 1;
    const int ecart = justifier ? (A - somme) / (n - 1) : 10;
    int px = x;
    for (html *h = mots.premier; h != nullptr; h = h->suivant) {
      const int wx = (justifier && h->suivant == nullptr) ? R - h->largeur : px;
      f->x = static_cast<int16_t>(wx);
      f->y = static_cast<int16_t>(y());
      Text(destination, h->texte, f);
      px += h->largeur + ecart;
    }
  }
  htmlliberer(mots.premier);
  dernierx = x;
  apresligne(hauteur);
  return derniere ? nullptr : p;
}

// Tags of the pictures; the path runs to the next quote.
constexpr const char *IMGGAUCHE = "IMG ALIGN=LEFT SRC=\"";
constexpr const char *IMGCENTRE = "IMG ALIGN=CENTER SRC=\"";
constexpr const char *IMGSIMPLE = "IMG SRC=\"";

// The path of a picture tag, or none when the tag is not that picture kind or
// its path has no closing quote.
char *imagechemin(char *balise, const char *prefixe) {
  const size_t n = std::strlen(prefixe);
  if (std::strncmp(balise, prefixe, n) != 0) return nullptr;
  char *guillemet = std::strchr(balise + n, '"');
  if (guillemet == nullptr) return nullptr;
  *guillemet = '\0';
  return balise + n;
}

} // namespace

int htmlpage(SDL_Surface *cadre, SDL_Surface *destination, SDL_Surface *fond, FILE *fichier, char *tampon,
             htmlinfo **dernier, htmlinfo *depart, police *titre1, police *titre2, police *titre3, police *corps,
             int rejouer, int dessiner, int marge, int gauche, int haut) {
  // Nothing to lay out: the same as an empty page.
  if (cadre == nullptr || fichier == nullptr || tampon == nullptr || depart == nullptr || dernier == nullptr) return 1;
  if (std::fseek(fichier, depart->offset, SEEK_SET) != 0) {
    std::printf("[htmlpage] Erreur lors du fsek initial %i\n", depart->offset);
    return 0;
  }

  Mise m{};
  m.destination = destination;
  m.dessiner = dessiner != 0 && destination != nullptr;
  m.rejouer = rejouer != 0;
  m.polices[0] = titre1;
  m.polices[1] = titre2;
  m.polices[2] = titre3;
  m.polices[3] = corps;
  m.L = gauche;
  m.M = marge;
  m.W = cadre->w;
  m.H = cadre->h;
  m.R = m.W - (marge + 18);
  m.Cx = (m.W - 48) / 2;
  m.haut = haut;
  m.dernier = dernier;
  m.ydepart = depart->y;
  m.x = depart->gauche + gauche;
  m.reste = depart->resteimage;
  m.retrait = depart->retrait;
  m.style = std::clamp(depart->style, 0, 3);
  // A plain picture first in the frame has no line before it to align
  // with: it goes to the margin.
  m.dernierx = gauche + 8;

  char *texte = nullptr;
  long offsetligne = depart->offset;
  if (depart->colonne > 0 && lignelire(fichier, tampon)) {
    const size_t longueur = std::strlen(tampon);
    if (static_cast<size_t>(depart->colonne - 1) <= longueur) {
      texte = tampon + depart->colonne - 1;
      textefermer(texte, tampon);
    }
  }

  if (m.dessiner && fond != nullptr && fond != destination)
    bitmapcopier(fond, 0, 0, destination, 0, static_cast<int16_t>(haut), static_cast<int16_t>(m.W),
                 static_cast<int16_t>(m.H));

  if (m.reste > 0 && depart->cheminimage != nullptr) {
    std::snprintf(m.chemin, sizeof m.chemin, "%s", depart->cheminimage);
    int l = 0, h = 0;
    SDL_Surface *image = imagecharger(m.chemin, &l, &h);
    if (m.retrait != 0) {
      const int rangs = std::min(m.reste, h);
      m.imagecopier(image, h - rangs, m.L + 8, haut + 15, l, rangs);
    }
    if (image != nullptr) SDL_FreeSurface(image);
  }

  bool fin = false;
  bool centre = false;
  while (m.u < m.H) {
    if (texte != nullptr && *blancssauter(texte) == '\0') texte = nullptr;
    Note note;
    if (texte == nullptr) {
      centre = false;
      offsetligne = std::ftell(fichier);
      note = m.noter(offsetligne, 0);
      if (!lignelire(fichier, tampon)) {
        fin = true;
        break;
      }
      char *p = blancssauter(tampon);
      if (*p != '<') continue;
      char *fermeture = std::strchr(p + 1, '>');
      if (fermeture == nullptr) continue; // not a tag: ignored
      *fermeture = '\0';
      char *balise = p + 1;
      char *suite = fermeture + 1;
      textefermer(suite, tampon);

      int espace = 0, style = HTMLCORPS;
      bool ecrire = true;
      if (std::strcmp(balise, "P") == 0) {
        espace = 10;
      } else if (std::strcmp(balise, "H1") == 0) {
        espace = 30;
        style = HTMLTITRE1;
        m.x = m.L + 8;
      } else if (std::strcmp(balise, "H2") == 0) {
        espace = 20;
        style = HTMLTITRE2;
        m.x = m.L + 8;
      } else if (std::strcmp(balise, "H2 ALIGN=CENTER") == 0) {
        espace = 20;
        style = HTMLTITRE2;
        centre = true;
      } else if (std::strcmp(balise, "H3") == 0) {
        espace = 20;
        style = HTMLTITRE3;
      } else if (std::strcmp(balise, "H3 ALIGN=CENTER") == 0) {
        espace = 20;
        style = HTMLTITRE3;
        centre = true;
      } else {
        ecrire = false;
        char *chemin;
        int l = 0, h = 0;
        if (std::strcmp(balise, "BR") == 0) {
          espace = 10;
        } else if ((chemin = imagechemin(balise, IMGGAUCHE)) != nullptr) {
          // The text runs beside the picture until its height has passed.
          SDL_Surface *image = imagecharger(chemin, &l, &h);
          m.imagecopier(image, 0, m.L + 8, m.y() + 15, l, h);
          if (image != nullptr) SDL_FreeSurface(image);
          m.x = 2 * (m.L + 8) + l;
          m.reste = h;
          m.retrait = m.M + 18;
          std::snprintf(m.chemin, sizeof m.chemin, "%s", chemin);
          m.style = HTMLCORPS;
        } else {
          const bool centree = (chemin = imagechemin(balise, IMGCENTRE)) != nullptr;
          if (centree || (chemin = imagechemin(balise, IMGSIMPLE)) != nullptr) {
            m.u += 5;
            m.style = HTMLCORPS;
            m.enregistrer(note);
            SDL_Surface *image = imagecharger(chemin, &l, &h);
            const int px = centree ? m.Cx - l / 2 : m.dernierx;
            m.imagecopier(image, 0, px, m.y() + 5, l, h);
            if (image != nullptr) SDL_FreeSurface(image);
            m.u += h + 5;
            // The text after the picture starts at its left edge (the plain
            // picture's own placement rule); every draw applies it, so a
            // page looks the same whichever line a view starts from.
            m.x = centree ? m.Cx - l / 2 : m.W / 2 - l / 2;
            m.retrait = 0;
          }
        }
      }
      m.u += espace;
      m.style = style;
      if (!ecrire) continue;
      texte = *blancssauter(suite) != '\0' ? suite : nullptr;
      if (texte == nullptr) continue;
    } else {
      note = m.noter(offsetligne, static_cast<int>(texte - tampon) + 1);
    }
    m.enregistrer(note);
    texte = m.ligne(texte, centre);
  }

  if (!fin) return 0;
  if (m.dessiner) {
    if (m.ajout != nullptr && *dernier == m.ajout) htmlinfodernierretirer(dernier);
  } else if (!m.rejouer && *dernier != nullptr) {
    // Measuring: keep only the positions more than a frame above the last
    // line, so that the last view shows the end of the page.
    const int yfin = (*dernier)->y;
    while ((*dernier)->precedent != nullptr && yfin - (*dernier)->y <= m.H) htmlinfodernierretirer(dernier);
  }
  return 1;
}

// -------------------------------------------------------------- scrolling

namespace {
constexpr int DEFILEMENTHAUT = 48;

int positionbas(SDL_Surface *destination, const htmlinfo *vue) {
  return (destination != nullptr ? destination->h : 0) + (vue != nullptr ? vue->y : 0);
}
} // namespace

int htmllignesuivante(SDL_Surface *cadre, SDL_Surface *destination, SDL_Surface *fond, FILE *fichier, char *tampon,
                      htmlinfo **dernier, htmlinfo **vue, police *titre1, police *titre2, police *titre3, police *corps,
                      int marge, int *finatteinte) {
  if (*finatteinte == 0 && *vue != nullptr && (*vue)->suivant != nullptr) {
    htmlinfo *ancienne = *vue;
    *vue = (*vue)->suivant;
    *finatteinte = htmlpage(cadre, destination, fond, fichier, tampon, dernier, *vue, titre1, titre2, titre3, corps, 0,
                            1, marge, 0, DEFILEMENTHAUT);
    if (*finatteinte != 0) *vue = ancienne;
  }
  return positionbas(destination, *vue);
}

int htmlligneprecedente(SDL_Surface *cadre, SDL_Surface *destination, SDL_Surface *fond, FILE *fichier, char *tampon,
                        htmlinfo **dernier, htmlinfo **vue, police *titre1, police *titre2, police *titre3,
                        police *corps, int marge, int *finatteinte) {
  if (*vue != nullptr && (*vue)->precedent != nullptr) {
    *vue = (*vue)->precedent;
    htmlpage(cadre, destination, fond, fichier, tampon, dernier, *vue, titre1, titre2, titre3, corps, 1, 1, marge, 0,
             DEFILEMENTHAUT);
    if (*dernier != *vue) htmlinfodernierretirer(dernier);
    *finatteinte = 0;
  }
  return positionbas(destination, *vue);
}

int htmlpagesuivante(SDL_Surface *cadre, SDL_Surface *destination, SDL_Surface *fond, FILE *fichier, char *tampon,
                     htmlinfo **dernier, htmlinfo **vue, police *titre1, police *titre2, police *titre3, police *corps,
                     int marge, int *finatteinte) {
  if (*finatteinte == 0 && *vue != nullptr) {
    if ((*vue)->suivant != nullptr) *vue = (*vue)->suivant;
    htmlpage(cadre, destination, fond, fichier, tampon, dernier, *vue, titre1, titre2, titre3, corps, 0, 0, marge, 0,
             DEFILEMENTHAUT);
    *vue = *dernier;
    // The view is now the last recorded line start: when the measure ran
    // into the end of the page, that is the line just before the last view,
    // drawn too so the end stays reachable one line further down.
    *finatteinte = htmlpage(cadre, destination, fond, fichier, tampon, dernier, *vue, titre1, titre2, titre3, corps, 0,
                            1, marge, 0, DEFILEMENTHAUT);
  }
  return positionbas(destination, *vue);
}

int htmlpageprecedente(SDL_Surface *cadre, SDL_Surface *destination, SDL_Surface *fond, FILE *fichier, char *tampon,
                       htmlinfo **dernier, htmlinfo **vue, police *titre1, police *titre2, police *titre3,
                       police *corps, int marge, int *finatteinte) {
  if (*vue != nullptr && (*vue)->precedent != nullptr) {
    htmlinfodernierretirer(dernier);
    *vue = *dernier;
    const int ydepart = (*vue)->y;
    // One frame back: the text frame's height (a destination taller than
    // the frame, as the readers' page surface is, would go back further
    // than a frame down came).
    const int hauteur = cadre != nullptr ? cadre->h : destination != nullptr ? destination->h : 0;
    while ((*vue)->precedent != nullptr && ydepart - (*vue)->y <= hauteur) {
      htmlinfodernierretirer(dernier);
      *vue = *dernier;
    }
    htmlpage(cadre, destination, fond, fichier, tampon, dernier, *vue, titre1, titre2, titre3, corps, 0, 1, marge, 0,
             DEFILEMENTHAUT);
    *finatteinte = 0;
  }
  return positionbas(destination, *vue);
}

int htmltotal(SDL_Surface *cadre, SDL_Surface *destination, const char *chemin, police *titre1, police *titre2,
              police *titre3, police *corps, int marge) {
  char *tampon = nullptr;
  htmlinfo *dernier = nullptr;
  FILE *fichier = htmlouvrir(chemin, &tampon, &dernier, marge);
  if (fichier == nullptr) return 0;
  htmlinfo *premier = dernier, *vue = dernier;
  int fin = htmlpage(cadre, destination, nullptr, fichier, tampon, &dernier, vue, titre1, titre2, titre3, corps, 0, 1,
                     marge, 0, DEFILEMENTHAUT);
  int position = positionbas(destination, vue);
  while (fin == 0) {
    const htmlinfo *avant = vue;
    position = htmllignesuivante(cadre, destination, nullptr, fichier, tampon, &dernier, &vue, titre1, titre2, titre3,
                                 corps, marge, &fin);
    if (vue == avant && fin == 0) break; // no line start further down: the frame holds the rest
  }
  htmlinfosliberer(premier);
  std::free(tampon);
  std::fclose(fichier);
  return position;
}
