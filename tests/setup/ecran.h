// A private X display (Xvfb) for one test, and the helpers that drive the
// real launcher on it with xdotool: windows by title, keys, screenshots.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// Waits used only so that a broken run fails instead of hanging; nothing is
// measured.
constexpr auto delaimax = std::chrono::seconds(60);

inline void pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

class Ecran {
public:
  std::string nom; // ":N"
  pid_t pid = -1;

  bool demarrer() {
    int tube[2];
    if (::pipe(tube) != 0) return false;
    pid = ::fork();
    if (pid < 0) return false;
    if (pid == 0) {
      ::close(tube[0]);
      // The server ends with its test, whatever way the test ends, and holds
      // none of the test runner's pipes.
      ::prctl(PR_SET_PDEATHSIG, SIGTERM);
      std::FILE *nul = std::fopen("/dev/null", "r+");
      if (nul != nullptr) {
        ::dup2(fileno(nul), 0);
        ::dup2(fileno(nul), 1);
        ::dup2(fileno(nul), 2);
      }
      std::string fd = std::to_string(tube[1]);
      // -noreset: a server that resets when its last client leaves refuses
      // the connections that arrive meanwhile.
      ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset",
               static_cast<char *>(nullptr));
      ::_exit(127);
    }
    ::close(tube[1]);
    // Xvfb writes its display number once it accepts connections.
    std::string numero;
    char c;
    while (::read(tube[0], &c, 1) == 1 && c != '\n') numero += c;
    ::close(tube[0]);
    if (numero.empty()) return false;
    nom = ":" + numero;
    // The display must answer before anything is started on it.
    auto limite = std::chrono::steady_clock::now() + delaimax;
    while (sortie("xdotool getdisplaygeometry") != "1024 768\n") {
      if (std::chrono::steady_clock::now() > limite) return false;
      pause(50);
    }
    return true;
  }

  ~Ecran() {
    if (pid > 0) {
      ::kill(pid, SIGTERM);
      ::waitpid(pid, nullptr, 0);
    }
  }

  std::string sortie(const std::string &commande) const {
    std::string cmd = "DISPLAY=" + nom + " " + commande + " 2>/dev/null";
    std::FILE *f = ::popen(cmd.c_str(), "r");
    std::string s;
    if (f == nullptr) return s;
    char bloc[256];
    size_t n;
    while ((n = std::fread(bloc, 1, sizeof bloc, f)) > 0) s.append(bloc, n);
    ::pclose(f);
    return s;
  }

  // Windows whose title matches the regular expression.
  std::vector<std::string> fenetres(const std::string &titre) const {
    std::string s = sortie("xdotool search --name '" + titre + "'");
    std::vector<std::string> ids;
    size_t debut = 0, fin;
    while ((fin = s.find('\n', debut)) != std::string::npos) {
      if (fin > debut) ids.push_back(s.substr(debut, fin - debut));
      debut = fin + 1;
    }
    return ids;
  }

  void xdotool(const std::string &arguments) const { sortie("xdotool " + arguments); }

  void capture(const std::string &fichier) const { sortie("import -window root " + fichier); }
};

// The launcher started from a data directory, with its output kept.
class Lanceur {
public:
  pid_t pid = -1;
  int etat = 0;
  bool fini = false;

  bool demarrer(const std::string &programme, const std::string &dossier, const Ecran &ecran,
                const std::string &chemins) {
    std::fflush(nullptr);
    pid = ::fork();
    if (pid < 0) return false;
    if (pid == 0) {
      if (::chdir(dossier.c_str()) != 0) ::_exit(126);
      std::FILE *out = std::fopen("launcher.out", "w");
      if (out != nullptr) {
        ::dup2(fileno(out), 1);
        ::dup2(fileno(out), 2);
      }
      ::setenv("DISPLAY", ecran.nom.c_str(), 1);
      // The toolkit keeps caches until exit; that is not ours to report.
      ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
      std::string path = chemins + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin");
      ::setenv("PATH", path.c_str(), 1);
      ::execl(programme.c_str(), programme.c_str(), static_cast<char *>(nullptr));
      ::_exit(127);
    }
    return true;
  }

  bool termine() {
    if (fini) return true;
    if (::waitpid(pid, &etat, WNOHANG) == pid) fini = true;
    return fini;
  }

  // True once the launcher has ended by itself.
  bool attendrefin() {
    auto limite = std::chrono::steady_clock::now() + delaimax;
    while (!termine() && std::chrono::steady_clock::now() < limite) pause(50);
    return fini;
  }

  ~Lanceur() {
    if (pid > 0 && !termine()) {
      ::kill(pid, SIGTERM);
      ::waitpid(pid, &etat, 0);
    }
  }
};

// The first window with this title, or "" once the launcher has ended or the
// wait ran out.
inline std::string attendrefenetre(const Ecran &ecran, Lanceur &lanceur, const std::string &titre) {
  auto limite = std::chrono::steady_clock::now() + delaimax;
  while (std::chrono::steady_clock::now() < limite) {
    std::vector<std::string> f = ecran.fenetres(titre);
    if (!f.empty()) return f.front();
    if (lanceur.termine()) return "";
    pause(100);
  }
  return "";
}
