// Sound effects and music: the LSN sound pack loader and the sound manager.
//
// Sound level (from the preferences): 0 silence (mixer closed), 1 effects,
// 2 effects and music. The mixer opens lazily: the first effect asked for at
// a non-zero level opens it, empties both tables and loads "sons/vblx.lsn"
// (and, at level 2, the music). Every effect plays on mixer channel 0, so a
// new effect cuts the one still playing. Music always changes with a 3-second
// fade-out and a 3-second fade-in.
//
// Effect numbers count from 1: effect n is the n-th WAV of the pack, held in
// slot n - 1 of the effect table. Music n is "sons/" + name + ".ogg" with the
// names in NOMSMUSIQUES.
//
// Paths are relative to the working directory (the data directory). The pack
// is read, restored and decoded in memory, and no file is written: the
// temporary directory argument is kept for the callers only. Each sound must
// be the plain PCM WAV our pack is made of (see wavverifier) before the mixer
// sees it; any other leaves its slot empty.
//
// Who calls what (son is the etatson the main loop keeps):
//   start-up          sonniveauchanger(son.niveau, -1, son, 0)
//   level change      sonniveauchanger(new, old, son, music index)
//   level start       musiquechanger(music number of the level, son), then
//                     effetdeclencher(5, son, 1)
//   menu entry        son.musiquecourante = 0 and, after the first visit,
//                     when open with a slot above 0:
//                     musiquejouer(64, son.emplacement - 1, 1)
//   shut-down         sonarreter(son), musiquesarreter(son), sonfermer(son)
// A music change waits for the 3-second fade-out to end (the mixer frees a
// fading music only once it is silent), so those calls take 3 s while
// music plays.
#pragma once

#include <SDL/SDL_mixer.h>
#include <cstdint>

constexpr int SONS_EMPLACEMENTS = 99; // slots of each table
constexpr int SONS_FREQUENCE = 22050;
constexpr Uint16 SONS_FORMAT = AUDIO_S16LSB;
constexpr int SONS_CANAUX = 2;
constexpr int SONS_TAMPON = 4096; // samples
constexpr int SONS_VOLUME = 64;   // of the mixer's 0-128
constexpr int SONS_FONDU = 3000;  // ms, every fade
constexpr int SONS_MUSIQUES = 3;  // names in NOMSMUSIQUES

// Music names by index: 0 start-up, welcome and menus; 1 levels 1-6;
// 2 levels 7 and 8.
extern const char *const NOMSMUSIQUES[SONS_MUSIQUES];

// The two tables. A slot holds a mixer chunk/music or none.
extern Mix_Chunk *tableeffets[SONS_EMPLACEMENTS];
extern Mix_Music *tablemusiques[SONS_EMPLACEMENTS];

// The sound state the main loop holds for the whole run (in its `partie`)
// and hands, field by field, to every screen that plays sound:
//   effetdeclencher(25, son.niveau, &son.ouvert, &son.emplacement, 0,
//                   son.noms, son.dossier);
struct etatson {
  int niveau = 0;              // sound level from the preferences: 0, 1, 2
  int ouvert = 0;              // 1 while the mixer is open
  int16_t emplacement = 0;     // music slot loaded last (the one playing)
  int16_t musiquecourante = 0; // index into noms of the music now chosen
  const char *const *noms = NOMSMUSIQUES;
  const char *dossier = ""; // prefix of the temporary files
};

// Reads a sound pack (plain or shuffled) into the effect table: sound i of
// the pack goes into slot i. Returns 2 when the pack cannot be opened, 1 when
// it is no "LSN" pack, even restored, 0 otherwise; the first two print one
// line naming the pack. A sound that is not a plain PCM WAV, or that the
// mixer cannot read, leaves its slot empty.
int sonscharger(const char *pack, const char *dossiertemp);

// Empties both tables (when the mixer is closed) and opens the mixer with
// the format above. 1 on success; on failure prints its message and gives 0.
int sonactiver();

// Loads a music file into the first empty music slot and returns the slot
// (a failed load leaves none in it), or -1 when all slots are in use.
int musiquecharger(const char *chemin);
void musiqueliberer(int emplacement);
void musiquesliberer();
void effetsliberer();
// Fades every effect channel out over 3 s.
void effetsestomper();
// Fades the current music out, then fades the music of the slot in; boucle 1
// repeats it forever, 0 plays it once.
void musiquejouer(int volume, int emplacement, int boucle);
// Plays slot index of the effect table on channel 0.
void effetjouer(int volume, int index);

// Plays effect n (from 1) at volume 64, opening the mixer first when it is
// closed and the level is not 0. lancermusique 1 starts the intro music when
// that opening happens at level 2.
void effetdeclencher(int n, int niveau, int *ouvert, int16_t *emplacement, int lancermusique, const char *const noms[],
                     const char *dossiertemp);
// The same opening (never starting music), then effect n at the given volume.
void effetdeclenchervolume(int n, int volume, int niveau, int *ouvert, int16_t *emplacement, const char *dossiertemp);
// Applies a changed sound level. At level 2 it plays music name 0 loaded
// first, then music name indexmusique, which it starts.
void sonniveauchanger(int nouveau, int ancien, int *ouvert, int16_t *emplacement, int indexmusique,
                      const char *const noms[], const char *dossiertemp);
// Level start: switches to music index when it is not the current one (only
// while the mixer is open); the index becomes the current one.
void musiquechanger(int index, etatson &son);

// The same operations on the state record.
void effetdeclencher(int n, etatson &son, int lancermusique);
void effetdeclenchervolume(int n, int volume, etatson &son);
void sonniveauchanger(int nouveau, int ancien, etatson &son, int indexmusique);
// Shut-down, in three steps of the closing progress bar: the music fades
// out and the effects are released; when the mixer is open, 100 ms later
// the music is halted and released; then the mixer is closed.
void sonarreter(etatson &son);
void musiquesarreter(etatson &son);
void sonfermer(etatson &son);
