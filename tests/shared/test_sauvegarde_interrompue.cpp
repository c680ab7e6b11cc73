// Saves interrupted by a kill or by a full disk leave the previous stored
// file or the new one, whole, and no plain copy behind.
#include "aide.h"
#include "prefs.h"
#include "scores.h"
#include "setupfichier.h"

#include <csignal>
#include <random>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Players numbered 1..n with levels k mod 9 and characters 1 to 8; 400 of them make a file far
// larger than twelve.
joueur *joueurs(int n, const char *nom) {
  joueur *l = nullptr;
  for (int k = 1; k <= n; ++k) l = listeajouter(l, joueurcreer(nom, "ABCDEFG", k % 9, k, k % 8 + 1));
  return l;
}

// n level rows with values 999 down to 1000 - n.
score *rangees(int n, const char *nom) {
  score *l = nullptr;
  for (int k = 0; k < n; ++k) l = listeajouter(l, scorecreer(nom, 999 - k, 0));
  return l;
}

// Two versions of every stored file, of different sizes.
struct Versions {
  // The versions differ in size, so a file cut short matches neither exactly.
  joueur *ja = joueurs(12, "ANNA"), *jb = joueurs(400, "BOB");
  score *sa = rangees(10, "ANNA"), *sb = rangees(600, "BOB");
  setupvaleurs va{}, vb{};
  Versions() {
    setupdefaut(&va);
    setupdefaut(&vb);
    // Two changed settings make vb's setup line differ from va's.
    vb.theme = 42;
    vb.fenetrex = 1234;
  }
  ~Versions() {
    listeliberer(ja);
    listeliberer(jb);
    listeliberer(sa);
    listeliberer(sb);
  }
  // Writes prefs, then setup, then scores from version A or B; a kill can leave files from
  // different versions, so each file is checked on its own.
  void sauver(const std::string &d, bool b) const {
    prefssauve((d + "texte/Verbolix.prefs").c_str(), b ? 6 : 1, 2, 1, 0, b ? jb : ja);
    setupsauve((d + "public/Verbolix.setup").c_str(), b ? &vb : &va);
    scoressauve((d + "texte/scores_niveaux.txt").c_str(), b ? sb : sa);
  }
};

} // namespace

using SauvegardeInterrompue = Dossier;

TEST_F(SauvegardeInterrompue, KilledInTheMiddleOfSavesEveryStoredFileIsWhole) {
  Versions v;
  // Expected plain contents of each version of each file.
  const std::string prefsA = prefstexte(1, 2, 1, 0, v.ja), prefsB = prefstexte(6, 2, 1, 0, v.jb);
  char la[58], lb[58];
  setupligne(&v.va, la);
  setupligne(&v.vb, lb);
  const std::string scoresA = scorestexte(v.sa), scoresB = scorestexte(v.sb);
  v.sauver(d, false);

  // A fixed seed makes the kill times the same on every run.
  std::mt19937 hasard(12345);
  int vus[2] = {0, 0};
  for (int tour = 0; tour < 100; ++tour) {
    // Flushing before fork keeps buffered output from being written by both processes.
    std::fflush(nullptr);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      // The child saves B then A without end, so at any kill time some file is being written.
      for (bool b = true;; b = !b) v.sauver(d, b);
    }
    ::usleep(hasard() % 20000);
    ::kill(pid, SIGKILL);
    int etat = 0;
    ::waitpid(pid, &etat, 0);

    std::string p1 = clair(p("texte/Verbolix.prefs"), cleprefs);
    std::string s1 = clair(p("public/Verbolix.setup"), clesetup);
    std::string n1 = clair(p("texte/scores_niveaux.txt"), clescores);
    // Each stored file must equal one whole version; a partly written or empty file fails here.
    ASSERT_TRUE(p1 == prefsA || p1 == prefsB) << "round " << tour << ": preferences of " << p1.size() << " bytes";
    ASSERT_TRUE(s1 == la || s1 == lb) << "round " << tour << ": setup " << s1;
    ASSERT_TRUE(n1 == scoresA || n1 == scoresB) << "round " << tour << ": scores of " << n1.size() << " bytes";
    // Counts which preferences version survived, printed after the loop.
    ++vus[p1 == prefsB];
    // No plain intermediate may be left in the data folders or the working directory.
    for (const char *plain : {"texte/prefs.txt", "public/setup.txt", "texte/scores.txt", "scores.txt"})
      ASSERT_FALSE(existe(p(plain))) << plain;
    ASSERT_FALSE(existe("scores.txt"));
    // The loaders read whatever the kill left.
    char nom[8], code[8];
    int niveau, langue, son, courant, perso, charset;
    joueur *l = nullptr;
    prefscharger(p("texte/Verbolix.prefs").c_str(), nom, code, &niveau, &l, &langue, &son, &courant, &perso, &charset);
    // Loading the survivor must give version A's language 1 or version B's 6.
    ASSERT_TRUE(langue == 1 || langue == 6);
    listeliberer(l);
  }
  std::printf("old version found %d times, new version %d times\n", vus[0], vus[1]);
}

TEST_F(SauvegardeInterrompue, AFullDiskKeepsTheOldFileAndReportsIt) {
  Versions v;
  v.sauver(d, false);
  const std::string avantprefs = lire(p("texte/Verbolix.prefs"));
  const std::string avantscores = lire(p("texte/scores_niveaux.txt"));
  std::fflush(nullptr);
  int tube[2];
  ASSERT_EQ(::pipe(tube), 0);
  pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // Files may not grow past 2 KB: the large versions cannot be written.
    ::dup2(tube[1], 1);
    // Ignoring SIGXFSZ makes writes past the 2048-byte limit fail instead of killing the child.
    std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit r = {2048, 2048};
    ::setrlimit(RLIMIT_FSIZE, &r);
    // Each save returns 0 on failure, so a sum of 0 means both failed.
    int ok = prefssauve((d + "texte/Verbolix.prefs").c_str(), 6, 2, 1, 0, v.jb) +
             scoressauve((d + "texte/scores_niveaux.txt").c_str(), v.sb);
    std::fflush(stdout);
    ::_exit(ok);
  }
  ::close(tube[1]);
  std::string sortie;
  char bloc[256];
  ssize_t n;
  while ((n = ::read(tube[0], bloc, sizeof bloc)) > 0) sortie.append(bloc, static_cast<size_t>(n));
  ::close(tube[0]);
  int etat = 0;
  ::waitpid(pid, &etat, 0);
  ASSERT_TRUE(WIFEXITED(etat));
  EXPECT_EQ(WEXITSTATUS(etat), 0); // both saves reported failure
  EXPECT_EQ(sortie, "\n [prefssauve] can't save preferences<scoressauve> impossible de charger le fichier.\n");
  // The stored files keep their exact previous bytes.
  EXPECT_EQ(lire(p("texte/Verbolix.prefs")), avantprefs);
  EXPECT_EQ(lire(p("texte/scores_niveaux.txt")), avantscores);
  EXPECT_FALSE(existe(p("texte/Verbolix.prefs.tmp")));
  EXPECT_FALSE(existe(p("texte/scores_niveaux.txt.tmp")));
  EXPECT_FALSE(existe(p("texte/prefs.txt")));
}
