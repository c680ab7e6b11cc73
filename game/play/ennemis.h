// Enemies, missiles, the drill and explosions on the move, and their contacts
// with the player.
//
// Every moving record walks the grid like the player: at a cell edge (its
// position on the axis of its motion a multiple of the tile size) it decides
// which cell to enter; between two edges it keeps going by its step (2
// pixels). A record entering a cell writes its frame and type into the cell
// and gives the cell it leaves back the enemy image it found there.
//
// Tile sizes, the wall threshold, the player's cell and direction, the fire
// delay and the shared counters come from etatjeu.
#pragma once

#include "jeuniveau.h"

// Single step into the neighbouring cell in the routine's direction;
// `precedente` is the record's direction before its behaviour chose this one
// (the frames switch to the new direction's set when they differ).
void ennemigauche(ennemi *e, int precedente, int pas);
void ennemidroite(ennemi *e, int precedente, int pas);
void ennemihaut(ennemi *e, int precedente, int pas);
void ennemibas(ennemi *e, int precedente, int pas);

// Behaviours, one move each.
void ennemierrer(ennemi *e, int pas);                        // wander: the base movement
void ennemitourner(ennemi *e, int pas);                      // random turn at each cell, then wander
void ennemipoursuivre(ennemi *e, int pas);                   // chase the player, then wander
void ennemicopier(ennemi *e, int pas);                       // copy the player's direction, then wander
void ennemipatrouiller(ennemi *e, int pas, bool horizontal); // back and forth along one axis
// Straight missile step; true when the missile has ended (wall or grid edge
// ahead), its cell then given back.
bool missileavancer(ennemi *e, int pas);

// One frame of animation for every record of a list (back to the first frame
// after the last one).
void ennemisanimer(ennemi *liste);

// The enemy update (every third logic step): animation, behaviours, firing.
void ennemisbouger(jeuniveau &j);
// The missile update (every second logic step): enemy missiles, the drill,
// the player's missile with its hits (explosion, + 50, sound 14).
void missilesbouger(jeuniveau &j);
// Every explosion advances one frame; finished ones are removed.
void explosionsavancer(ennemi **explosions);

// Collision rectangles: a record is solid from (x, y) over its cell width and
// one tile height (the part of its picture above the cell is not).
// The player's missile against an enemy.
bool missiletoucheennemi(const ennemi *missile, const ennemi *e);
// The player at (x, y) against an enemy, and against an enemy missile.
bool joueurtoucheennemi(int x, int y, const ennemi *e);
bool joueurtouchemissile(int x, int y, const ennemi *missile);

// The contact test, run while the player is not invincible: the
// enemy-in-front flag, then the first enemy (else enemy missile) touching the
// player costs a life, or, for a thief, maybe a letter.
void contacttester(jeuniveau &j);

// Removes a record from its list after giving its cell back the enemy image
// it found there; returns the new first record and its successor in *suite.
ennemi *ennemiretirer(ennemi *premier, ennemi *e, ennemi **suite);
