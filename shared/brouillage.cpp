#include "brouillage.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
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

// A stored file the player made read-only stays as it is, as it would if it
// were rewritten in place.
bool remplacable(const char *chemin) { return ::access(chemin, F_OK) != 0 || ::access(chemin, W_OK) == 0; }

// Creates a temporary of its own beside chemin: a unique name, created
// exclusively, so a link planted there is never followed and two programs
// saving the same file at once never share one. -1 on failure.
int temporaireouvrir(const char *chemin, std::string *tmp) {
  if (!remplacable(chemin)) return -1;
  std::string modele = std::string(chemin) + ".XXXXXX.tmp";
  int fd = ::mkostemps(&modele[0], 4, O_CLOEXEC);
  if (fd < 0) return -1;
  // mkostemps makes the file private; a save keeps the usual permissions,
  // or those of the file it replaces.
  struct stat avant;
  mode_t mode = 0644;
  if (::stat(chemin, &avant) == 0) mode = avant.st_mode & 07777;
  ::fchmod(fd, mode);
  *tmp = modele;
  return fd;
}

// Makes the temporary durable and puts it in place of chemin; on any failure
// removes it and keeps the old file. The rename replaces a link at chemin
// rather than writing through it.
bool temporaireinstaller(int fd, const std::string &tmp, const char *chemin, bool ecrit) {
  bool ok = ecrit && ::fsync(fd) == 0;
  if (::close(fd) != 0) ok = false;
  if (ok && std::rename(tmp.c_str(), chemin) != 0) ok = false;
  if (!ok) ::unlink(tmp.c_str());
  return ok;
}

} // namespace

int fichierremplacer(const char *chemin, const std::string &donnees) {
  std::string tmp;
  int fd = temporaireouvrir(chemin, &tmp);
  if (fd < 0) return 0;
  bool ecrit = toutecrire(fd, reinterpret_cast<const unsigned char *>(donnees.data()), donnees.size());
  return temporaireinstaller(fd, tmp, chemin, ecrit) ? 1 : 0;
}

int fichierbrouiller(const char *source, const char *destination, const char *cle) {
  std::FILE *src = std::fopen(source, "rb");
  if (src == nullptr) return 0;
  std::string tmp;
  int fd = temporaireouvrir(destination, &tmp);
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
  return temporaireinstaller(fd, tmp, destination, ecrit) ? 1 : 0;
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

namespace {

bool toutlire(const char *chemin, std::string *octets) {
  std::FILE *f = std::fopen(chemin, "rb");
  if (f == nullptr) return false;
  char bloc[4096];
  size_t n;
  while ((n = std::fread(bloc, 1, sizeof bloc, f)) > 0) octets->append(bloc, n);
  bool ok = !std::ferror(f);
  std::fclose(f);
  return ok;
}

} // namespace

int fichierendommage(const char *chemin) {
  std::string octets, deja;
  if (!toutlire(chemin, &octets)) return 0;
  const std::string copie = std::string(chemin) + ".damaged";
  // The same damage met again (the launcher reads the preferences twice, a
  // game that cannot save starts again) is kept once.
  if (toutlire(copie.c_str(), &deja) && deja == octets) return 1;
  if (!fichierremplacer(copie.c_str(), octets)) return 0;
  std::printf("%s could not be read whole: kept as %s\n", chemin, copie.c_str());
  std::fflush(stdout);
  return 1;
}
