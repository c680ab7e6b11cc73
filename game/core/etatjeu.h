// The play state: the one global record whose values the play loop and its
// routines share. Zero at program start.
#pragma once

#include "records.h"

#include <cstdint>

// The music is only pointed at here: the play state builds without SDL.
struct _Mix_Music;
typedef struct _Mix_Music Mix_Music;

struct etatjeu_t {
  // Display
  int16_t bureaulargeur, bureauhauteur; // desktop size, 0 when unknown
  int16_t ecranlargeur, ecranhauteur;   // 640 x 480
  int32_t profondeur;                   // 32
  uint32_t videodrapeaux;
  int32_t sourisx, sourisy;

  // Pack metrics
  packmetrique blocs, ennemis, objets, joueur, lettres, indicateur, plc, elephants;

  // Level geometry
  int32_t colonnes, lignes;
  int32_t seuilmur;       // tiles up to this number are walls
  int32_t piege;          // trap tile value
  int32_t invincibiliteduree;
  int32_t delaitir;       // enemy fire delay in moves
  int32_t entetea, enteteb; // the two decor header values

  // View
  int32_t colonnesvisibles, lignesvisibles;
  int32_t demicolonnes, demilignes;
  int32_t limitecolonne, limiteligne;
  int32_t premierecolonne, premiereligne;
  int32_t decalagex, decalagey;
  int32_t defilementx, defilementy;

  // Player
  int32_t colonne, ligne;
  int32_t x, y;               // level pixels
  int32_t ecranx, ecrany;
  int32_t direction, dernierhorizontal, derniervertical;
  int32_t haut, bas, gauche, droite; // held directions
  int32_t bloque;
  int32_t cumulx, cumuly;
  int32_t imagejoueur[4];     // first frames of the chosen character
  int32_t viescaract, resistancevol;
  int32_t pasjoueur;          // 1

  // Play values
  int32_t score, vies, temps, tempsbonus, cles;
  int32_t sensmot;            // word-building direction
  int32_t pause;
  int32_t gel, invincibilite, delaivol, obscurite, mursapercer;

  // Animation
  int32_t compteurennemis;    // starts at 5
  int32_t compteurmissiles;
  int32_t signepoursuite;
  int32_t pasennemis;         // 2

  // Sound
  Mix_Music *musique;
  int32_t musiquecourante;

  // HUD sprites and cursors shared by the play loop and the HUD routines
  sprite *hud;
  pixelmap *curseurplc;
  int32_t indexplc;

  // Play-screen drawing. The pop-up beside the player is started and advanced
  // by the play logic and drawn with the player; while it runs, the mark of
  // the value that caused it makes the HUD show that icon pleased
  // (marquesens 1, after an increase) or hurt (0, after a decrease).
  sprite *popup;        // made at level set-up from record 1 of vblx_indicateurs_anim
  int32_t popupactif;   // 1 while a pop-up runs
  int32_t popupimage;   // 1-4: the image of the animation shown
  int32_t popupdelai;   // steps left before the next image
  int32_t marquevies, marquecles, marquescore;
  int32_t marquesens;
  int32_t obscuriterayon; // darkness window margin round the player (20 at the start)

  // Play logic (movement, enemies and missiles, objects; game/play/logique.h).
  packmetrique missiles, explosion, anim; // player missile, explosion and pop-up packs
  int32_t chapeau;        // 1 when the held direction came from the joystick hat
  int32_t redemarrer;     // 1: the level set-up must be done (again)
  int32_t quitter;        // the level ends at once (leave effect, tutorial)
  int32_t retourecran;    // 1: back to the menu without the end-of-level screen
  int32_t motcomplet;     // the word equals the target (or the exit was taken)
  int32_t imagecourante;  // record of the player pack the player shows
  int32_t delaianimation, derniereanimation; // player walk animation (15, 5)
  int32_t cadencemissiles, cadenceennemis, compteurseconde; // loop cadences (1, 2, 250)
  int32_t visible, compteurclignotement; // blink while invincible (1, 15)
  int32_t ennemidevant;   // an enemy stands in front of the player: draw the player first
};

extern etatjeu_t etatjeu;
