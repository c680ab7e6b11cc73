// What the benchmarks share: CPU and wall clocks, medians, the reference
// figure and the memory figures.
//
// The reference is one full-screen textured quad (a 1024 x 512 texture in the
// framebuffer's byte order drawn over the 640 x 480 window, finished) on the
// display the benchmark runs on, measured in the same run: the figures of a
// software renderer swing with the machine's load, their ratio to the
// reference much less. Every figure ends as one summary line
//   name: value unit (reference value unit)
#pragma once

#include <GL/gl.h>
#include <SDL/SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <unistd.h>
#include <string>
#include <vector>

#ifndef GL_BGRA
#define GL_BGRA 0x80E1
#endif
#ifndef GL_UNSIGNED_INT_8_8_8_8_REV
#define GL_UNSIGNED_INT_8_8_8_8_REV 0x8367
#endif

namespace mesure {

inline double cpu() { // ms of CPU used by the process
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

inline double mur() { // ms of wall time
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

inline double mediane(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

inline double maximum(const std::vector<double> &v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

// Median CPU ms of one full-screen textured quad, drawn and finished.
inline double reference(int n = 200) {
  std::vector<uint32_t> pixels(1024 * 512);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0xFF000000u | static_cast<uint32_t>(i * 2654435761u >> 8);
  GLuint t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1024, 512, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, pixels.data());
  auto quad = [] {
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex3f(0, 0, 0);
    glTexCoord2f(640.0f / 1024, 0);
    glVertex3f(640, 0, 0);
    glTexCoord2f(640.0f / 1024, 480.0f / 512);
    glVertex3f(640, 480, 0);
    glTexCoord2f(0, 480.0f / 512);
    glVertex3f(0, 480, 0);
    glEnd();
    glFinish();
  };
  // The same state in every run, whatever the program set: texels replace
  // the colour, no blending.
  GLint mode = GL_MODULATE;
  glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &mode);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  const GLboolean melange = glIsEnabled(GL_BLEND);
  glDisable(GL_BLEND);
  for (int i = 0; i < 10; ++i) quad(); // the renderer compiles its code for the state on first use
  std::vector<double> v;
  for (int i = 0; i < n; ++i) {
    const double a = cpu();
    quad();
    v.push_back(cpu() - a);
  }
  glDeleteTextures(1, &t);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, mode);
  if (melange) glEnable(GL_BLEND);
  return mediane(v);
}

// The process's memory, MB. `propre`: the pages of the heap, of the anonymous
// mappings and of the program itself (shared libraries, the GL driver's
// among them, left out); `crete`: the peak resident set (VmHWM).
struct memoire {
  double propre = 0, crete = 0, resident = 0;
};

inline memoire memoirelire() {
  memoire m;
  char programme[4096] = {};
  const ssize_t n = readlink("/proc/self/exe", programme, sizeof programme - 1);
  if (n > 0) programme[n] = '\0';
  if (FILE *f = std::fopen("/proc/self/smaps", "r")) {
    char ligne[4096];
    bool compte = false;
    while (std::fgets(ligne, sizeof ligne, f)) {
      unsigned long debut = 0, fin = 0;
      char chemin[4096] = {};
      if (std::sscanf(ligne, "%lx-%lx %*s %*s %*s %*s %4095[^\n]", &debut, &fin, chemin) >= 2) {
        const char *c = chemin;
        while (*c == ' ') ++c;
        compte = *c == '\0' || *c == '[' || std::strcmp(c, programme) == 0;
        continue;
      }
      long ko = 0;
      if (std::sscanf(ligne, "Rss: %ld kB", &ko) == 1) {
        m.resident += static_cast<double>(ko) / 1024;
        if (compte) m.propre += static_cast<double>(ko) / 1024;
      }
    }
    std::fclose(f);
  }
  if (FILE *f = std::fopen("/proc/self/status", "r")) {
    char ligne[256];
    long ko = 0;
    while (std::fgets(ligne, sizeof ligne, f))
      if (std::sscanf(ligne, "VmHWM: %ld kB", &ko) == 1) m.crete = static_cast<double>(ko) / 1024;
    std::fclose(f);
  }
  return m;
}

} // namespace mesure
