// The play screen as the play loop draws it: the level's drawing set-up (band
// texture, darkness texture, HUD sprites, pop-up and player sprites), the
// drawing of one frame, and the player, pop-up and darkness draws.
#pragma once

#include "bandeaux.h"
#include "cellule.h"
#include "decor.h"
#include "etatjeu.h"
#include "jeuniveau.h"
#include "polices.h"
#include "records.h"

#include <SDL/SDL.h>

// The packs the play screen draws from, all in texture mode; they belong to
// whoever loaded them (the level cycle and the start-up).
struct packsjeu {
  pack blocs, objets, ennemis; // the level's tiles, objects and enemies
  pack joueur, lettres, lettresmini, indicateur, gain, perte, anim, plc;
  pack explosion, missiles, elephants; // drawn through the play records; the capture reads them
};

// Where the HUD elements stand (top band), from the icon width iw, the digit
// cell width dw and height dh. g is the gap between the groups.
struct hudplan {
  int g;
  int caracterex, caracterey, viesx, viesy;
  int clex, cley, clesx, clesy;
  int scorex, scorey, chiffresx, chiffresy;
  int tempsiconex, tempsiconey, tempsx, tempsy;
};
hudplan hudplanifier(int iw, int dw, int dh);

// Creates the HUD sprites of character c (1-8) with the given values, in the
// order character icon, lives, key icon, keys, score icon, four score digits,
// time icon, five time sprites, each drawn once into `destination` (or the
// back buffer for textured packs). The pleased and hurt pictures come from
// the gain and loss packs (score 1, key 3, character c + 4). Returns false
// when a sprite could not be allocated (the list is then released).
bool hudcreer(SDL_Surface *destination, indicateurs *ind, const pack &indicateur, const pack &gain,
              const pack &perte, const pack &plc, int caractere, int vies, int cles, int score, int temps);

// What the level keeps for drawing, from its set-up to its end.
struct scenejeu {
  indicateurs hud;
  sprite *joueur = nullptr;
  uint32_t bandeau = 0; // band texture and its sides
  int bandeaul = 0, bandeauh = 0;
  uint32_t nuit = 0; // darkness texture and its sides
  int nuitl = 0, nuith = 0;
};

// Level set-up, first step: the band texture from the level texts and level
// number (fondl x fondh: the background picture's size), both bands drawn
// once, and the darkness texture from "images/vblx_nuit.png".
void scenebandeaux(scenejeu *sc, SDL_Surface *ecran, cellule *textes, police *p, int niveau, pixelmap **curseurfond,
                   int *indexfond, int fondl, int fondh);
// Level set-up, after the player's start cell is known: the HUD sprites (with
// the lives, keys, score and time of etatjeu), the pop-up sprite (into
// etatjeu.popup, idle) and the player sprite from record `imagejoueur`
// (1-based) of the player pack at the player's screen position. The lives
// cursor of etatjeu starts again at the digit pack's first record.
void scenesprites(scenejeu *sc, SDL_Surface *ecran, const packsjeu *pk, int caractere, int imagejoueur);
// End of a level: the HUD, pop-up and player sprites.
void scenefermer(scenejeu *sc);
// End of the level cycle, and before the display mode changes: the band and
// darkness textures.
void scenetexturesliberer(scenejeu *sc);

// What one frame shows besides the values of etatjeu.
struct imagejeu {
  decor *premiere = nullptr;  // first visible cell
  ennemi **ennemis = nullptr; // sorted by y before drawing
  ennemi *missiles = nullptr;
  ennemi *explosions = nullptr;
  bonus **objets = nullptr; // rebuilt by the decor draw
  const char *cible = "", *mot = "";
  int ennemidevant = 0;  // an enemy stands in front of the player: the player goes behind
  int joueurvisible = 1; // 0 while blinking invisible
  int fin = 0;           // the level is ending: the player shows even while blinking
};

// The picture of a level as it stands: its lists and the player's state in
// etatjeu, with the target word and the word spelled so far (fin left at 0).
imagejeu imagejeude(jeuniveau &j, const char *cible, const char *mot);

// Screen position of the player sprite's top-left corner.
void joueurposition(const packsjeu *pk, float *x, float *y);
// The view's position in level pixels, from the first visible cell (or the
// first visible column and row of etatjeu when none) and the view offsets.
void vueposition(const packsjeu *pk, const decor *premiere, int *x, int *y);

// The player (when visible or the level is ending) and, while it runs, its
// pop-up indicator at the sprite's top-right corner, with blending.
void joueurafficher(scenejeu *sc, const packsjeu *pk, bool visible);
// The darkness: the viewport covered except a window of (player cell width +
// 2r) x (player cell height + 2r) round the player, whose corners are
// rounded with the darkness texture.
void obscuriteafficher(const scenejeu *sc, const packsjeu *pk, int rayon);
// The records of a missile list with blending, each drawn (cell height - tile
// height) above its cell and clipped to the viewport.
void missilesafficher(ennemi *premier, int vuex, int vuey, int tuileh, int vuehauteur);

// Draws one frame (no present): HUD and word panel, decor and objects,
// missiles, enemies and explosions, darkness and the player.
void frameafficher(scenejeu *sc, const packsjeu *pk, const imagejeu *im);
// The play loop's frame: the back buffer cleared, then frameafficher.
void ecranjeudessiner(scenejeu *sc, const packsjeu *pk, const imagejeu *im);
