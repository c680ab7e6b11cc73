#include "brouillage.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

const char *const clesetup = "MARMOTTEDORTSOUSLESNEIGE";
const char *const cleprefs = "cerf_hiboux_chouettes.pak";
const char *const clecaract = "cerf_hiboux_chouettes_grives_merles.pak";
const char *const clescores = "TORTUEVERTE";
const char *const clescorestemps = "PAPILLON";

void brouiller(unsigned char *octets, size_t n, const char *cle, size_t *i) {
  size_t lg = std::strlen(cle);
  size_t k = *i;
  for (size_t j = 0; j < n; ++j) {
    // An empty key combines every byte with key byte 0.
    unsigned char c = lg > 0 ? static_cast<unsigned char>(cle[k]) : 0;
    octets[j] = static_cast<unsigned char>(~(c ^ octets[j]));
    k = (lg > 0 && k + 1 < lg) ? k + 1 : 0;
  }
  *i = k;
}

namespace {

bool toutecrire(int fd, const unsigned char *p, size_t n) {
  while (n > 0) {
    ssize_t e = ::write(fd, p, n);
    if (e < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += e;
    n -= static_cast<size_t>(e);
  }
  return true;
}

std::string temporaire(const char *chemin) { return std::string(chemin) + ".tmp"; }

// A stored file the player made read-only stays as it is, as it would if it
// were rewritten in place.
bool remplacable(const char *chemin) { return ::access(chemin, F_OK) != 0 || ::access(chemin, W_OK) == 0; }

// Opens the temporary of chemin for writing; -1 on failure.
int temporaireouvrir(const char *chemin) {
  if (!remplacable(chemin)) return -1;
  return ::open(temporaire(chemin).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

// Makes the temporary durable and puts it in place of chemin; on any failure
// removes it and keeps the old file.
bool temporaireinstaller(int fd, const char *chemin, bool ecrit) {
  std::string tmp = temporaire(chemin);
  bool ok = ecrit && ::fsync(fd) == 0;
  if (::close(fd) != 0) ok = false;
  if (ok && std::rename(tmp.c_str(), chemin) != 0) ok = false;
  if (!ok) ::unlink(tmp.c_str());
  return ok;
}

} // namespace

int fichierremplacer(const char *chemin, const std::string &donnees) {
  int fd = temporaireouvrir(chemin);
  if (fd < 0) return 0;
  bool ecrit = toutecrire(fd, reinterpret_cast<const unsigned char *>(donnees.data()), donnees.size());
  return temporaireinstaller(fd, chemin, ecrit) ? 1 : 0;
}

int fichierbrouiller(const char *source, const char *destination, const char *cle) {
  std::FILE *src = std::fopen(source, "rb");
  if (src == nullptr) return 0;
  int fd = temporaireouvrir(destination);
  if (fd < 0) {
    std::fclose(src);
    return 0;
  }
  unsigned char bloc[4096];
  size_t i = 0;
  bool ecrit = true;
  size_t n;
  while (ecrit && (n = std::fread(bloc, 1, sizeof bloc, src)) > 0) {
    brouiller(bloc, n, cle, &i);
    ecrit = toutecrire(fd, bloc, n);
  }
  if (std::ferror(src)) ecrit = false;
  std::fclose(src);
  return temporaireinstaller(fd, destination, ecrit) ? 1 : 0;
}

int brouilleenregistrer(const char *chemin, const std::string &clair, const char *cle) {
  std::string octets = clair;
  size_t i = 0;
  brouiller(reinterpret_cast<unsigned char *>(&octets[0]), octets.size(), cle, &i);
  return fichierremplacer(chemin, octets);
}

int lecteurouvrir(lecteurbrouille *l, const char *chemin, const char *cle) {
  l->f = std::fopen(chemin, "rb");
  l->cle = cle;
  l->i = 0;
  return l->f != nullptr ? 1 : 0;
}

size_t lecteurligne(lecteurbrouille *l, char *tampon, size_t taille) {
  if (l->f == nullptr || taille < 2) return 0;
  size_t n = 0;
  while (n + 1 < taille) {
    int c = std::getc(l->f);
    if (c == EOF) break;
    unsigned char o = static_cast<unsigned char>(c);
    brouiller(&o, 1, l->cle, &l->i);
    tampon[n++] = static_cast<char>(o);
    if (o == '\n') break;
  }
  tampon[n] = '\0';
  return n;
}

void lecteurfermer(lecteurbrouille *l) {
  if (l->f != nullptr) std::fclose(l->f);
  l->f = nullptr;
}
