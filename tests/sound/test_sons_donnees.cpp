// The sounds the build made: the effects of "sons/vblx.lsn" read by the game's
// own loader, and the three music files decoded with oggdec. Prints the table
// of effect durations and levels.
#include "sons.h"

#include <gtest/gtest.h>

#include <SDL/SDL.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::string donnees() {
  const char *d = std::getenv("VERBOLIX_DATA_DIR");
  return d ? d : "";
}

double dbfs(double v) { return 20 * std::log10(std::max(v, 1e-9)); }

struct Pcm {
  int frequence = 0, canaux = 0;
  std::vector<int16_t> echantillons;
  size_t trames() const { return canaux ? echantillons.size() / canaux : 0; }
  double at(size_t trame, int canal) const { return echantillons[trame * canaux + canal] / 32768.0; }
};

// A 16-bit PCM WAV as oggdec writes it: walks the chunks up to "data".
bool wavlire(const std::string &chemin, Pcm &pcm) {
  std::FILE *f = std::fopen(chemin.c_str(), "rb");
  if (!f) return false;
  unsigned char entete[12];
  bool ok = std::fread(entete, 1, 12, f) == 12 && std::string(entete, entete + 4) == "RIFF";
  while (ok) {
    unsigned char c[8];
    if (std::fread(c, 1, 8, f) != 8) {
      ok = false;
      break;
    }
    uint32_t taille = c[4] | c[5] << 8 | c[6] << 16 | static_cast<uint32_t>(c[7]) << 24;
    std::string nom(c, c + 4);
    if (nom == "fmt ") {
      std::vector<unsigned char> fmt(taille);
      ok = std::fread(fmt.data(), 1, taille, f) == taille && taille >= 16 && fmt[14] == 16;
      pcm.canaux = fmt[2] | fmt[3] << 8;
      pcm.frequence = fmt[4] | fmt[5] << 8 | fmt[6] << 16 | fmt[7] << 24;
    } else if (nom == "data") {
      // oggdec may leave the length at its maximum when it streams
      std::vector<int16_t> tampon(1 << 16);
      size_t n;
      while ((n = std::fread(tampon.data(), 2, tampon.size(), f)) > 0)
        pcm.echantillons.insert(pcm.echantillons.end(), tampon.begin(), tampon.begin() + static_cast<long>(n));
      break;
    } else {
      ok = std::fseek(f, taille + (taille & 1), SEEK_CUR) == 0;
    }
  }
  std::fclose(f);
  return ok && pcm.canaux > 0 && !pcm.echantillons.empty();
}

TEST(SonsDonnees, The27EffectsLoadWithSaneLengthsAndLevels) {
  const std::string pack = donnees() + "/sons/vblx.lsn";
  ASSERT_EQ(sonactiver(), 1);
  ASSERT_EQ(sonscharger(pack.c_str(), ""), 0) << pack;
  std::printf("effect  seconds  peak dBFS  RMS dBFS\n");
  for (int i = 0; i < SONS_EMPLACEMENTS; ++i) {
    Mix_Chunk *c = tableeffets[i];
    if (i >= 27) {
      EXPECT_EQ(c, nullptr) << "slot " << i;
      continue;
    }
    ASSERT_NE(c, nullptr) << "effect " << i + 1;
    // the mixer holds 22050 Hz, 16-bit stereo
    const auto *e = reinterpret_cast<const int16_t *>(c->abuf);
    const size_t n = c->alen / 2;
    double crete = 0, somme = 0;
    for (size_t k = 0; k < n; ++k) {
      double v = e[k] / 32768.0;
      crete = std::max(crete, std::fabs(v));
      somme += v * v;
    }
    const double secondes = static_cast<double>(n) / 2 / 22050;
    std::printf("%6d  %7.3f  %9.2f  %8.2f\n", i + 1, secondes, dbfs(crete), dbfs(std::sqrt(somme / n)));
    EXPECT_GE(secondes, 0.05) << "effect " << i + 1;
    EXPECT_LE(secondes, 2.0) << "effect " << i + 1;
    EXPECT_GE(dbfs(crete), -6.0) << "effect " << i + 1;
    EXPECT_LE(dbfs(crete), -1.0) << "effect " << i + 1;
    // no click: every effect starts and ends at silence
    EXPECT_LE(std::abs(e[0]) + std::abs(e[1]), 2) << "effect " << i + 1 << " start";
    EXPECT_LE(std::abs(e[n - 1]) + std::abs(e[n - 2]), 2) << "effect " << i + 1 << " end";
  }
  effetsliberer();
  Mix_CloseAudio();
}

TEST(SonsDonnees, MusicDecodesLastsAMinuteAndLoopsWithoutAJump) {
  ASSERT_EQ(sonactiver(), 1);
  std::printf("music         seconds  seam jump  local p95\n");
  for (const char *nom : NOMSMUSIQUES) {
    SCOPED_TRACE(nom);
    const std::string ogg = donnees() + "/sons/" + nom + ".ogg";
    Mix_Music *m = Mix_LoadMUS(ogg.c_str());
    EXPECT_NE(m, nullptr) << Mix_GetError();
    EXPECT_EQ(Mix_GetMusicType(m), MUS_OGG);
    if (m) Mix_FreeMusic(m);

    const std::string wav = std::string(nom) + ".decoded.wav";
    ASSERT_EQ(std::system(("oggdec --quiet -o '" + wav + "' '" + ogg + "'").c_str()), 0);
    Pcm pcm;
    ASSERT_TRUE(wavlire(wav, pcm));
    std::remove(wav.c_str());
    EXPECT_EQ(pcm.frequence, 22050);
    EXPECT_EQ(pcm.canaux, 2);
    const size_t n = pcm.trames();
    const double secondes = static_cast<double>(n) / pcm.frequence;
    EXPECT_GE(secondes, 60.0);

    // The loop joins last sample to first: that step must look like any
    // other step of the music around it.
    double saut = 0;
    for (int c = 0; c < pcm.canaux; ++c) saut = std::max(saut, std::fabs(pcm.at(0, c) - pcm.at(n - 1, c)));
    std::vector<double> pas;
    for (size_t k = n - 1024; k + 1 < n + 1024; ++k)
      for (int c = 0; c < pcm.canaux; ++c) pas.push_back(std::fabs(pcm.at((k + 1) % n, c) - pcm.at(k % n, c)));
    std::sort(pas.begin(), pas.end());
    const double p95 = pas[pas.size() * 95 / 100];
    std::printf("%-12s  %7.2f  %9.4f  %9.4f\n", nom, secondes, saut, p95);
    EXPECT_LE(saut, p95);
  }
  Mix_CloseAudio();
}

} // namespace
