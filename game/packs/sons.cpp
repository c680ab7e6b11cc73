#include "sons.h"

#include "etatjeu.h"
#include "packformat.h"

#include <SDL/SDL.h>

#include <cstdio>
#include <cstring>
#include <new>
#include <string>

const char *const NOMSMUSIQUES[SONS_MUSIQUES] = {"verbx_intro", "verbx_5", "verbx_6"};

Mix_Chunk *tableeffets[SONS_EMPLACEMENTS];
Mix_Music *tablemusiques[SONS_EMPLACEMENTS];

namespace {

constexpr int CHEMIN = 2048; // path buffers
constexpr const char *PACK = "sons/vblx.lsn";

// prefix + name into a path buffer; false when it does not fit (a cut name
// would point at some other file).
bool cheminfaire(char (&chemin)[CHEMIN], const char *prefixe, const char *nom) {
  int n = std::snprintf(chemin, CHEMIN, "%s%s", prefixe, nom);
  return n >= 0 && n < CHEMIN;
}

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

bool lire(std::FILE *f, void *tampon, size_t n) { return std::fread(tampon, 1, n, f) == n; }

// Writes one sound to the temporary WAV and lets the mixer decode it.
Mix_Chunk *sondecoder(const unsigned char *octets, size_t longueur, const char *cheminson) {
  std::FILE *w = std::fopen(cheminson, "wb");
  if (w == nullptr) return nullptr;
  bool ok = std::fwrite(octets, 1, longueur, w) == longueur;
  ok = std::fclose(w) == 0 && ok;
  if (!ok) return nullptr;
  SDL_RWops *flux = SDL_RWFromFile(cheminson, "rb");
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

int sonscharger(const char *pack, const char *dossiertemp) {
  if (pack == nullptr) return 2;
  if (dossiertemp == nullptr) dossiertemp = "";
  std::FILE *f = std::fopen(pack, "rb");
  if (f == nullptr) return 2;

  char cheminpack[CHEMIN], cheminson[CHEMIN];
  // Temporary names that do not fit the buffers: nothing can be restored or
  // decoded, so treat it like a pack that cannot be restored.
  if (!cheminfaire(cheminpack, dossiertemp, "fichier.lsn") || !cheminfaire(cheminson, dossiertemp, "son.wav")) {
    std::fclose(f);
    return 1;
  }

  bool restaure = false;
  char magie[3] = {0, 0, 0};
  if (!lire(f, magie, 3) || std::memcmp(magie, "LSN", 3) != 0) {
    std::fclose(f);
    if (!fichierdemeler(pack, cheminpack)) return 1;
    restaure = true;
    f = std::fopen(cheminpack, "rb");
    std::memset(magie, 0, sizeof magie);
    if (f == nullptr || !lire(f, magie, 3) || std::memcmp(magie, "LSN", 3) != 0) {
      if (f != nullptr) std::fclose(f);
      std::remove(cheminpack);
      return 1;
    }
  }

  char champ[packformat::LSN_LONGUEUR] = {0};
  std::fread(champ, 1, 3, f); // a short count field reads as the digits present
  int nombre = static_cast<int>(packformat::champlire(champ, 3));
  // The table has 99 slots; sounds announced beyond them are not read.
  if (nombre > SONS_EMPLACEMENTS) nombre = SONS_EMPLACEMENTS;

  for (int i = 0; i < nombre; ++i) {
    std::memset(champ, 0, sizeof champ);
    if (!lire(f, champ, packformat::LSN_LONGUEUR)) break; // the pack ends here
    const long longueur = static_cast<long>(packformat::champlire(champ, packformat::LSN_LONGUEUR));
    unsigned char *octets = new (std::nothrow) unsigned char[static_cast<size_t>(longueur) + 1];
    if (octets == nullptr) {
      // Skip this sound's bytes so the following sounds keep their slots.
      std::fseek(f, longueur, SEEK_CUR);
      continue;
    }
    if (!lire(f, octets, static_cast<size_t>(longueur))) {
      // A length beyond the end of the file: this sound is cut, and nothing
      // after it can be found; the slots already filled stay.
      delete[] octets;
      break;
    }
    Mix_Chunk *effet = sondecoder(octets, static_cast<size_t>(longueur), cheminson);
    delete[] octets;
    // The manager empties the table before loading; a leftover chunk is freed
    // rather than lost.
    if (tableeffets[i] != nullptr) Mix_FreeChunk(tableeffets[i]);
    tableeffets[i] = effet;
  }

  std::remove(cheminson);
  std::fclose(f);
  if (restaure) std::remove(cheminpack);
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
