// The sound pack loader and the sound manager, with SDL's dummy audio driver.
#include "etatjeu.h"
#include "packformat.h"
#include "sons.h"

#include <gtest/gtest.h>

#include <SDL/SDL.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using Octets = std::vector<unsigned char>;
namespace fs = std::filesystem;

namespace {

// A mono 16-bit 22050 Hz WAV: 44 bytes of header, then `trames` samples.
Octets wav(int trames, double hauteur = 440.0) {
  Octets o;
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) o.push_back(static_cast<unsigned char>(v >> (8 * i)));
  };
  auto u16 = [&](uint16_t v) {
    o.push_back(static_cast<unsigned char>(v));
    o.push_back(static_cast<unsigned char>(v >> 8));
  };
  auto texte = [&](const char *t) { o.insert(o.end(), t, t + 4); };
  const uint32_t donnees = static_cast<uint32_t>(trames) * 2;
  texte("RIFF");
  u32(36 + donnees);
  texte("WAVE");
  texte("fmt ");
  u32(16);
  u16(1);
  u16(1);
  u32(22050);
  u32(44100);
  u16(2);
  u16(16);
  texte("data");
  u32(donnees);
  for (int i = 0; i < trames; ++i)
    u16(static_cast<uint16_t>(static_cast<int16_t>(9000 * std::sin(2 * M_PI * hauteur * i / 22050))));
  return o;
}

// Bytes of a mixer chunk made from a mono WAV of n samples (the mixer holds
// stereo 16-bit at the same rate).
uint32_t melange(int trames) { return static_cast<uint32_t>(trames) * 4; }

Octets texte(const std::string &t) { return Octets(t.begin(), t.end()); }

Octets operator+(Octets a, const Octets &b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// "LSN", the count (the number of sounds unless given), then each sound
// prefixed with its 6-digit length.
Octets lsn(const std::vector<Octets> &sons, int nombre = -1) {
  char champ[16];
  std::snprintf(champ, sizeof champ, "LSN%03d", nombre < 0 ? static_cast<int>(sons.size()) : nombre);
  Octets o = texte(champ);
  for (const Octets &s : sons) {
    std::snprintf(champ, sizeof champ, "%06zu", s.size());
    o = o + texte(champ) + s;
  }
  return o;
}

int ouvertures() {
  int frequence = 0, canaux = 0;
  Uint16 format = 0;
  return Mix_QuerySpec(&frequence, &format, &canaux);
}

int effetsremplis() {
  int n = 0;
  for (Mix_Chunk *c : tableeffets) n += c != nullptr;
  return n;
}

int musiquesremplies() {
  int n = 0;
  for (Mix_Music *m : tablemusiques) n += m != nullptr;
  return n;
}

// Every test works in a fresh folder of its own (the manager reads
// "sons/..." from the working directory) and leaves the mixer closed.
class Sons : public ::testing::Test {
protected:
  fs::path depart, dossier, courte;

  void SetUp() override {
    depart = fs::current_path();
    courte = depart / "courte.ogg";
    ASSERT_TRUE(fs::exists(courte)) << "the short music fixture is built with the test";
    dossier = depart / (std::string("essai_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dossier);
    fs::create_directories(dossier / "sons");
    fs::current_path(dossier);
  }

  void TearDown() override {
    // (channel calls on a mixer once closed read freed memory)
    if (ouvertures() > 0) Mix_HaltChannel(-1);
    Mix_HaltMusic();
    musiquesliberer();
    effetsliberer();
    while (ouvertures() > 0) Mix_CloseAudio();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    fs::current_path(depart);
    fs::remove_all(dossier);
  }

  static void ecrire(const char *chemin, const Octets &o) { ASSERT_TRUE(packformat::fichierecrire(chemin, o)); }

  // The effects of the manager tests: three sounds of a second each, long
  // enough to be still playing when the test looks.
  void jeu(bool intro = true, bool niveaux = false, bool tendue = true) {
    ecrire("sons/vblx.lsn", lsn({wav(22050, 330), wav(22050, 440), wav(22050, 550)}));
    if (intro) fs::copy_file(courte, "sons/verbx_intro.ogg");
    if (niveaux) fs::copy_file(courte, "sons/verbx_5.ogg");
    if (tendue) fs::copy_file(courte, "sons/verbx_6.ogg");
  }

  static bool temporaires() { return fs::exists("fichier.lsn") || fs::exists("son.wav"); }
};

// --- the sound pack ----------------------------------------------------------

TEST_F(Sons, PacksPlainAndShuffledFillTheirSlots) {
  const Octets a = wav(28), b = wav(300, 880);
  ASSERT_EQ(a.size(), 100u);
  Octets deux = lsn({a, b});
  Octets cinquante(deux.begin(), deux.end() - 10);
  struct Cas {
    const char *nom;
    Octets pack;
    int resultat;
    std::vector<uint32_t> longueurs; // mixed length per slot from 0, 0 = empty
  } cas[] = {
      // A WAV with no samples (a bare 44-byte header) is refused: its slot
      // stays empty and the next sound keeps slot 1.
      {"44-byte and 100-byte WAVs", lsn({wav(0), a}), 0, {0, melange(28)}},
      {"two sounds", deux, 0, {melange(28), melange(300)}},
      {"N = 0", texte("LSN000"), 0, {}},
      {"magic alone", texte("LSN"), 0, {}},
      {"count not a number", texte("LSNab2") + lsn({a}), 0, {}},
      {"count above the sounds present", lsn({a, b}, 5), 0, {melange(28), melange(300)}},
      {"a WAV the mixer rejects", lsn({a, texte("no sound in here"), b}), 0, {melange(28), 0, melange(300)}},
      {"length beyond the end of the file", lsn({a}, 2) + texte("999999") + b, 0, {melange(28), 0}},
      {"truncated last sound", cinquante, 0, {melange(28), 0}},
      {"length field cut short", lsn({a}, 2) + texte("00"), 0, {melange(28), 0}},
      {"not a pack", texte("this is not a sound pack at all"), 1, {}},
      {"empty file", Octets(), 1, {}},
  };
  ASSERT_EQ(sonactiver(), 1);
  for (const Cas &c : cas) {
    for (bool melange : {false, true}) {
      SCOPED_TRACE(std::string(c.nom) + (melange ? " (shuffled)" : ""));
      Octets contenu = melange ? packformat::melanger(c.pack) : c.pack;
      if (melange && contenu.size() >= 3 && std::string(contenu.begin(), contenu.begin() + 3) == "LSN") continue;
      ecrire("essai.lsn", contenu);
      effetsliberer();
      EXPECT_EQ(sonscharger("essai.lsn", ""), c.resultat);
      for (int i = 0; i < SONS_EMPLACEMENTS; ++i) {
        uint32_t attendu = i < static_cast<int>(c.longueurs.size()) ? c.longueurs[i] : 0;
        if (attendu == 0) {
          EXPECT_EQ(tableeffets[i], nullptr) << "slot " << i;
        } else {
          ASSERT_NE(tableeffets[i], nullptr) << "slot " << i;
          EXPECT_EQ(tableeffets[i]->alen, attendu) << "slot " << i;
        }
      }
      EXPECT_FALSE(temporaires());
    }
  }
}

TEST_F(Sons, PackAnnouncingMoreThan99SoundsFillsOnly99Slots) {
  std::vector<Octets> sons(100, wav(28));
  ecrire("essai.lsn", lsn(sons, 150));
  ASSERT_EQ(sonactiver(), 1);
  EXPECT_EQ(sonscharger("essai.lsn", ""), 0);
  EXPECT_EQ(effetsremplis(), 99);
  EXPECT_FALSE(temporaires());
}

TEST_F(Sons, MissingPackAndTemporaryDirectory) {
  ASSERT_EQ(sonactiver(), 1);
  EXPECT_EQ(sonscharger("sons/absent.lsn", ""), 2);
  EXPECT_EQ(effetsremplis(), 0);

  const Octets pack = lsn({wav(28), wav(40)});
  ecrire("plain.lsn", pack);
  ecrire("shuffled.lsn", packformat::melanger(pack));
  fs::create_directory("tmp");
  // The prefix places both temporaries, and both go away.
  EXPECT_EQ(sonscharger("shuffled.lsn", "tmp/"), 0);
  EXPECT_EQ(effetsremplis(), 2);
  EXPECT_TRUE(fs::is_empty("tmp"));
  EXPECT_FALSE(temporaires());
  effetsliberer();
  // The pack is restored and decoded in memory: the prefix of the
  // temporaries of old, naming no folder or too long, changes nothing.
  EXPECT_EQ(sonscharger("shuffled.lsn", "absent/"), 0);
  EXPECT_EQ(effetsremplis(), 2);
  effetsliberer();
  EXPECT_EQ(sonscharger("plain.lsn", std::string(3000, 'x').c_str()), 0);
  EXPECT_EQ(effetsremplis(), 2);
  effetsliberer();
  EXPECT_FALSE(temporaires());
}

// --- the manager ---------------------------------------------------------------

TEST_F(Sons, Level0OpensNothingAndPlaysNothing) {
  jeu();
  int ouvert = 0;
  int16_t emplacement = 0;
  effetdeclencher(1, 0, &ouvert, &emplacement, 1, NOMSMUSIQUES, "");
  effetdeclenchervolume(26, 10, 0, &ouvert, &emplacement, "");
  sonniveauchanger(0, 0, &ouvert, &emplacement, 0, NOMSMUSIQUES, "");
  EXPECT_EQ(ouvert, 0);
  EXPECT_EQ(ouvertures(), 0);
  EXPECT_EQ(effetsremplis(), 0);
}

TEST_F(Sons, Level1OpensOnTheFirstEffectWithEffectsAndNoMusic) {
  jeu();
  etatson son;
  son.niveau = 1;
  effetdeclencher(2, son, 1);
  ASSERT_EQ(son.ouvert, 1);
  int frequence = 0, canaux = 0;
  Uint16 format = 0;
  EXPECT_EQ(Mix_QuerySpec(&frequence, &format, &canaux), 1);
  EXPECT_EQ(frequence, 22050);
  EXPECT_EQ(format, AUDIO_S16LSB);
  EXPECT_EQ(canaux, 2);
  EXPECT_EQ(effetsremplis(), 3);
  EXPECT_EQ(musiquesremplies(), 0);
  EXPECT_EQ(son.emplacement, 0);
  EXPECT_FALSE(Mix_PlayingMusic());
  EXPECT_TRUE(Mix_Playing(0));
  EXPECT_EQ(Mix_GetChunk(0), tableeffets[1]);
  EXPECT_EQ(Mix_Volume(0, -1), 64);
  EXPECT_FALSE(temporaires());

  // One channel: the next effect cuts the one still playing.
  effetdeclencher(3, son, 1);
  EXPECT_EQ(Mix_GetChunk(0), tableeffets[2]);
  EXPECT_EQ(Mix_Playing(-1), 1);
  // Effect numbers without a sound play nothing and touch no memory.
  for (int n : {0, 4, 99, 100, -5}) effetdeclencher(n, son, 0);
  EXPECT_EQ(Mix_GetChunk(0), tableeffets[2]);
}

TEST_F(Sons, Level2FirstEffectStartsTheIntroInALoop) {
  jeu();
  etatson son;
  son.niveau = 2;
  effetdeclencher(5, son, 1);
  ASSERT_EQ(son.ouvert, 1);
  EXPECT_NE(tablemusiques[0], nullptr); // intro
  EXPECT_EQ(tablemusiques[1], nullptr); // music 1 is missing from this folder
  EXPECT_EQ(son.emplacement, 1);        // the slot of the second music loaded
  EXPECT_TRUE(Mix_PlayingMusic());
  EXPECT_EQ(Mix_VolumeMusic(-1), 64);
  EXPECT_EQ(etatjeu.musique, tablemusiques[0]);
  // The intro lasts a quarter of a second: only a loop keeps it going.
  SDL_Delay(1200);
  EXPECT_TRUE(Mix_PlayingMusic());
}

TEST_F(Sons, EffectWithItsOwnVolumeNeverStartsMusic) {
  jeu(true, true);
  etatson son;
  son.niveau = 2;
  effetdeclenchervolume(26, 10, son);
  ASSERT_EQ(son.ouvert, 1);
  EXPECT_EQ(musiquesremplies(), 2);
  EXPECT_EQ(son.emplacement, 1);
  EXPECT_FALSE(Mix_PlayingMusic());
  EXPECT_EQ(Mix_GetChunk(0), nullptr); // 26 is beyond this pack
  effetdeclenchervolume(1, 30, son);
  EXPECT_EQ(Mix_GetChunk(0), tableeffets[0]);
  EXPECT_EQ(Mix_Volume(0, -1), 30);
}

TEST_F(Sons, LevelChanges) {
  jeu();
  etatson son;
  // Start-up at level 2: the intro loaded twice over, the second one plays.
  sonniveauchanger(2, -1, son, 0);
  ASSERT_EQ(son.ouvert, 1);
  EXPECT_EQ(son.emplacement, 1);
  EXPECT_NE(tablemusiques[0], nullptr);
  EXPECT_NE(tablemusiques[1], nullptr);
  EXPECT_TRUE(Mix_PlayingMusic());
  EXPECT_EQ(effetsremplis(), 3);

  Mix_Chunk *avant = tableeffets[0];
  sonniveauchanger(2, 2, son, 1); // same level: nothing happens
  EXPECT_EQ(tableeffets[0], avant);

  // 2 to 0: music faded and freed, effects freed, mixer closed.
  sonniveauchanger(0, 2, son, 0);
  EXPECT_EQ(son.ouvert, 0);
  EXPECT_EQ(son.emplacement, 0);
  EXPECT_EQ(ouvertures(), 0);
  EXPECT_EQ(effetsremplis(), 0);
  EXPECT_EQ(musiquesremplies(), 0);

  // 0 to 2 reopens, loads the intro and the requested music, plays the latter.
  sonniveauchanger(2, 0, son, 2);
  ASSERT_EQ(son.ouvert, 1);
  EXPECT_EQ(son.emplacement, 1);
  EXPECT_NE(tablemusiques[0], nullptr);
  EXPECT_NE(tablemusiques[1], nullptr); // verbx_6 is in the folder
  EXPECT_TRUE(Mix_PlayingMusic());
  EXPECT_EQ(effetsremplis(), 3);
}

TEST_F(Sons, RequestedMusicIndexIsTheOneLoaded) {
  jeu(); // music 1 missing, music 2 present
  etatson son;
  sonniveauchanger(2, 0, son, 1);
  EXPECT_EQ(son.emplacement, 1);
  EXPECT_EQ(tablemusiques[1], nullptr);
  EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(Sons, ChangingLevelWhileOpenKeepsOneOpeningAndFreesTheOldSounds) {
  jeu();
  etatson son;
  sonniveauchanger(1, -1, son, 0);
  ASSERT_EQ(ouvertures(), 1);
  sonniveauchanger(2, 1, son, 0);
  EXPECT_EQ(ouvertures(), 1);
  EXPECT_EQ(effetsremplis(), 3);
  EXPECT_EQ(musiquesremplies(), 2);
  EXPECT_TRUE(Mix_PlayingMusic());
  // Closing once really closes: the device is not held on by a second opening.
  sonniveauchanger(0, 2, son, 0);
  EXPECT_EQ(ouvertures(), 0);
}

TEST_F(Sons, MusiquechangerSwitchesOnlyToAnotherIndex) {
  jeu();
  etatson son;
  sonniveauchanger(2, -1, son, 0);
  ASSERT_EQ(son.emplacement, 1);
  Mix_Music *intro = tablemusiques[1];

  musiquechanger(0, son); // the index already current
  EXPECT_EQ(tablemusiques[1], intro);
  EXPECT_EQ(son.emplacement, 1);
  EXPECT_TRUE(Mix_PlayingMusic());

  musiquechanger(2, son);
  EXPECT_EQ(son.emplacement, 1);
  EXPECT_NE(tablemusiques[1], nullptr);
  EXPECT_EQ(son.musiquecourante, 2);
  EXPECT_EQ(etatjeu.musiquecourante, 2);
  EXPECT_TRUE(Mix_PlayingMusic());
  EXPECT_NE(tablemusiques[0], nullptr); // the menu music stays loaded below it

  // With the mixer closed there is nothing to change.
  etatson ferme;
  musiquechanger(1, ferme);
  EXPECT_EQ(ferme.musiquecourante, 0);
  EXPECT_EQ(ferme.emplacement, 0);
}

TEST_F(Sons, MusicAtLevel1StaysLoadedButSilent) {
  jeu(true, true);
  etatson son;
  sonniveauchanger(1, -1, son, 0);
  musiquechanger(1, son);
  EXPECT_EQ(son.emplacement, 0);
  EXPECT_NE(tablemusiques[0], nullptr);
  EXPECT_FALSE(Mix_PlayingMusic());
  EXPECT_EQ(son.musiquecourante, 1);
}

TEST_F(Sons, NoAudioDeviceGoesOnSilentlyAndRetriesOnTheNextEffect) {
  jeu();
  // The driver is chosen when SDL's audio starts; closing the mixer stops it
  // in classic SDL 1.2 but not in its SDL 2 based form, so stop it here.
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  etatson son;
  son.niveau = 1;
  testing::internal::CaptureStdout();
  effetdeclencher(1, son, 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "[sonactiver] erreur lors de l'ouverture du gestionnaire\n");
  EXPECT_EQ(son.ouvert, 0);
  EXPECT_EQ(effetsremplis(), 0);

  setenv("SDL_AUDIODRIVER", "dummy", 1);
  effetdeclencher(1, son, 0);
  EXPECT_EQ(son.ouvert, 1);
  EXPECT_EQ(Mix_GetChunk(0), tableeffets[0]);
  EXPECT_TRUE(Mix_Playing(0));
}

TEST_F(Sons, MissingPackAndMusicGiveSilence) {
  etatson son; // an empty folder: no pack, no music
  son.niveau = 2;
  effetdeclencher(1, son, 1);
  EXPECT_EQ(son.ouvert, 1);
  EXPECT_EQ(effetsremplis(), 0);
  EXPECT_EQ(musiquesremplies(), 0);
  EXPECT_FALSE(Mix_Playing(-1));
  EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(Sons, ShutDownReleasesEverythingAndCloses) {
  jeu();
  etatson son;
  sonniveauchanger(2, -1, son, 0);
  sonarreter(son);
  musiquesarreter(son);
  sonfermer(son);
  EXPECT_EQ(son.ouvert, 0);
  EXPECT_EQ(ouvertures(), 0);
  EXPECT_EQ(effetsremplis(), 0);
  EXPECT_EQ(musiquesremplies(), 0);
  EXPECT_EQ(etatjeu.musique, nullptr);
}

} // namespace
