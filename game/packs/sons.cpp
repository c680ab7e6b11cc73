#include "sons.h"

#include "etatjeu.h"
#include "packformat.h"

#include <SDL/SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

const char *const NOMSMUSIQUES[SONS_MUSIQUES] = {"verbx_intro", "verbx_5", "verbx_6"};

Mix_Chunk *tableeffets[SONS_EMPLACEMENTS];
Mix_Music *tablemusiques[SONS_EMPLACEMENTS];

namespace {

constexpr const char *PACK = "sons/vblx.lsn";

// "sons/" + name + ".ogg". An index outside the name table names no file, so
// it behaves like a missing music file.
std::string musiquechemin(const char *const noms[], int index) {
  if (noms == nullptr) noms = NOMSMUSIQUES;
  if (index < 0 || index >= SONS_MUSIQUES || noms[index] == nullptr) return std::string();
  return std::string("sons/") + noms[index] + ".ogg";
}

int musiquechargernom(const char *const noms[], int index) {
  std::string chemin = musiquechemin(noms, index);
  return musiquecharger(chemin.c_str());
}

// The mixer's channel calls read freed memory once it has been closed, so
// channel work is done only while it is open.
bool melangeurouvert() {
  int frequence = 0, canaux = 0;
  Uint16 format = 0;
  return Mix_QuerySpec(&frequence, &format, &canaux) != 0;
}

// Lets the mixer decode one sound from memory, once it has been checked to
// be the plain PCM WAV our packs hold: the mixer's own reader trusts the
// chunk sizes and the rate it finds, and may allocate a declared size or
// crash converting an odd rate.
Mix_Chunk *sondecoder(const unsigned char *octets, size_t longueur) {
  if (!packformat::wavverifier(octets, longueur)) return nullptr;
  SDL_RWops *flux = SDL_RWFromConstMem(octets, static_cast<int>(longueur));
  if (flux == nullptr) return nullptr;
  return Mix_LoadWAV_RW(flux, 1); // the mixer closes the stream
}

// The opening shared by the effect requests: mixer, empty tables, sound pack,
// and at level 2 music names 0 and 1 (the slot of the second is kept).
bool activer(int niveau, int *ouvert, int16_t *emplacement, int lancermusique, const char *const noms[],
             const char *dossiertemp) {
  if (!sonactiver()) {
    Mix_CloseAudio(); // the flag stays 0: the next request tries again
    return false;
  }
  *ouvert = 1;
  *emplacement = 0;
  Mix_FadeOutMusic(SONS_FONDU);
  musiquesliberer();
  effetsestomper();
  effetsliberer();
  sonscharger(PACK, dossiertemp);
  if (niveau == 2) {
    *emplacement = static_cast<int16_t>(musiquechargernom(noms, 0));
    *emplacement = static_cast<int16_t>(musiquechargernom(noms, 1));
    if (lancermusique == 1) musiquejouer(SONS_VOLUME, 0, 1);
  }
  return true;
}

} // namespace

int sonscharger(const char *pack, const char *) {
  if (pack == nullptr) return 2;
  // The pack is read whole and, when shuffled, restored in memory; each sound
  // is decoded from memory. No file is written, so no link planted at a
  // temporary name is ever written through.
  std::vector<unsigned char> octets;
  const int lu = packformat::packlire(pack, "LSN", octets);
  if (lu != 0) {
    // Like an image pack, one line names a sound pack that cannot be loaded.
    std::printf("[sonscharger] %s could not be loaded\n", pack);
    std::fflush(stdout);
    return lu;
  }

  size_t pos = 3;
  auto champ = [&](int largeur, long long *valeur) {
    char texte[packformat::LSN_LONGUEUR] = {0};
    const size_t n = std::min(static_cast<size_t>(largeur), octets.size() - pos);
    std::memcpy(texte, octets.data() + pos, n);
    pos += n;
    *valeur = packformat::champlire(texte, largeur);
    return n == static_cast<size_t>(largeur);
  };
  long long compte = 0;
  champ(3, &compte); // a short count field reads as the digits present
  // The table has 99 slots; sounds announced beyond them are not read.
  const int nombre = static_cast<int>(std::min<long long>(compte, SONS_EMPLACEMENTS));

  for (int i = 0; i < nombre; ++i) {
    long long longueur = 0;
    if (!champ(packformat::LSN_LONGUEUR, &longueur)) break; // the pack ends here
    // A length beyond the end of the file: this sound is cut, and nothing
    // after it can be found; the slots already filled stay.
    if (longueur > static_cast<long long>(octets.size() - pos)) break;
    Mix_Chunk *effet = sondecoder(octets.data() + pos, static_cast<size_t>(longueur));
    pos += static_cast<size_t>(longueur);
    // The manager empties the table before loading; a leftover chunk is freed
    // rather than lost.
    if (tableeffets[i] != nullptr) Mix_FreeChunk(tableeffets[i]);
    tableeffets[i] = effet;
  }
  return 0;
}

int sonactiver() {
  // Already open (the level changes while sound runs): keep the tables so the
  // caller's release steps free what they hold, and do not open a second
  // time, since the mixer counts openings and one close would leave it open.
  if (melangeurouvert()) return 1;
  for (int i = 0; i < SONS_EMPLACEMENTS; ++i) {
    tableeffets[i] = nullptr;
    tablemusiques[i] = nullptr;
  }
  if (Mix_OpenAudio(SONS_FREQUENCE, SONS_FORMAT, SONS_CANAUX, SONS_TAMPON) < 0) {
    std::printf("[sonactiver] erreur lors de l'ouverture du gestionnaire\n");
    std::fflush(stdout);
    // A failed opening leaves SDL's audio marked as started without a
    // driver, and every later opening would fail the same way; stopping it
    // lets the next request start the driver afresh.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return 0;
  }
  return 1;
}

int musiquecharger(const char *chemin) {
  for (int i = 0; i < SONS_EMPLACEMENTS; ++i) {
    if (tablemusiques[i] == nullptr) {
      tablemusiques[i] = (chemin != nullptr && chemin[0] != '\0') ? Mix_LoadMUS(chemin) : nullptr;
      return i;
    }
  }
  return -1;
}

void musiqueliberer(int emplacement) {
  if (emplacement < 0 || emplacement >= SONS_EMPLACEMENTS || tablemusiques[emplacement] == nullptr) return;
  if (etatjeu.musique == tablemusiques[emplacement]) etatjeu.musique = nullptr;
  Mix_FreeMusic(tablemusiques[emplacement]);
  tablemusiques[emplacement] = nullptr;
}

void musiquesliberer() {
  for (int i = 0; i < SONS_EMPLACEMENTS; ++i) musiqueliberer(i);
}

void effetsliberer() {
  for (int i = 0; i < SONS_EMPLACEMENTS; ++i) {
    if (tableeffets[i] != nullptr) Mix_FreeChunk(tableeffets[i]);
    tableeffets[i] = nullptr;
  }
}

void effetsestomper() {
  if (melangeurouvert()) Mix_FadeOutChannel(-1, SONS_FONDU);
}

void musiquejouer(int volume, int emplacement, int boucle) {
  Mix_Music *musique = (emplacement >= 0 && emplacement < SONS_EMPLACEMENTS) ? tablemusiques[emplacement] : nullptr;
  Mix_FadeOutMusic(SONS_FONDU);
  Mix_VolumeMusic(volume);
  if (musique == nullptr) return; // a missing file: nothing plays
  Mix_FadeInMusic(musique, boucle == 1 ? -1 : 0, SONS_FONDU);
  etatjeu.musique = musique;
}

void effetjouer(int volume, int index) {
  Mix_Chunk *effet = (index >= 0 && index < SONS_EMPLACEMENTS) ? tableeffets[index] : nullptr;
  if (!melangeurouvert()) return;
  Mix_Volume(0, volume);
  if (effet != nullptr) Mix_PlayChannelTimed(0, effet, 0, -1);
}

void effetdeclencher(int n, int niveau, int *ouvert, int16_t *emplacement, int lancermusique, const char *const noms[],
                     const char *dossiertemp) {
  if (niveau < 1 || ouvert == nullptr || emplacement == nullptr) return;
  if (*ouvert != 1 && !activer(niveau, ouvert, emplacement, lancermusique, noms, dossiertemp)) return;
  effetjouer(SONS_VOLUME, n - 1);
}

void effetdeclenchervolume(int n, int volume, int niveau, int *ouvert, int16_t *emplacement, const char *dossiertemp) {
  if (niveau < 1 || ouvert == nullptr || emplacement == nullptr) return;
  if (*ouvert != 1 && !activer(niveau, ouvert, emplacement, 0, NOMSMUSIQUES, dossiertemp)) return;
  effetjouer(volume, n - 1);
}

void sonniveauchanger(int nouveau, int ancien, int *ouvert, int16_t *emplacement, int indexmusique,
                      const char *const noms[], const char *dossiertemp) {
  if (nouveau == ancien || ouvert == nullptr || emplacement == nullptr) return;
  if (nouveau != 0) {
    if (!sonactiver()) {
      Mix_CloseAudio();
      return;
    }
    *ouvert = 1;
    *emplacement = 0;
    Mix_FadeOutMusic(SONS_FONDU);
    musiquesliberer();
    effetsestomper();
    effetsliberer();
    sonscharger(PACK, dossiertemp);
    if (nouveau == 2) {
      *emplacement = static_cast<int16_t>(musiquechargernom(noms, 0));
      *emplacement = static_cast<int16_t>(musiquechargernom(noms, indexmusique));
      musiquejouer(SONS_VOLUME, *emplacement, 1);
    }
  } else if (*ouvert == 1) {
    Mix_FadeOutMusic(SONS_FONDU);
    musiquesliberer();
    effetsestomper();
    effetsliberer();
    Mix_CloseAudio();
    *emplacement = 0;
    *ouvert = 0;
  }
}

void musiquechanger(int index, etatson &son) {
  // Only while the mixer is open: a closed mixer has nothing to change, and
  // the next opening loads the music its caller asks for.
  if (son.ouvert != 1) return;
  if (index != son.musiquecourante) {
    Mix_FadeOutMusic(SONS_FONDU);
    musiqueliberer(son.emplacement);
    son.emplacement = 0;
    son.emplacement = static_cast<int16_t>(musiquechargernom(son.noms, index));
    // Slot 0 means the menu music was never loaded (sound level 1): keep the
    // level's music loaded but silent. -1 (table full) plays nothing either.
    if (son.emplacement > 0) musiquejouer(SONS_VOLUME, son.emplacement, 1);
  }
  son.musiquecourante = static_cast<int16_t>(index);
  etatjeu.musiquecourante = index;
}

void effetdeclencher(int n, etatson &son, int lancermusique) {
  effetdeclencher(n, son.niveau, &son.ouvert, &son.emplacement, lancermusique, son.noms, son.dossier);
}

void effetdeclenchervolume(int n, int volume, etatson &son) {
  effetdeclenchervolume(n, volume, son.niveau, &son.ouvert, &son.emplacement, son.dossier);
}

void sonniveauchanger(int nouveau, int ancien, etatson &son, int indexmusique) {
  sonniveauchanger(nouveau, ancien, &son.ouvert, &son.emplacement, indexmusique, son.noms, son.dossier);
}

void sonarreter(etatson &) {
  Mix_FadeOutMusic(SONS_FONDU);
  effetsliberer();
}

void musiquesarreter(etatson &son) {
  if (son.ouvert != 1) return;
  SDL_Delay(100);
  Mix_HaltMusic();
  musiquesliberer();
}

void sonfermer(etatson &son) {
  if (son.ouvert == 1) Mix_CloseAudio();
  son.ouvert = 0;
  son.emplacement = 0;
}
