/*
 * Checks one level against its decor map, records errors, warnings, counts and a winning plan in a
 * verification, and can then format that verification as a text report. niveauverifier copies the
 * decor into a carte and checks tiles, border, start cell, objects and enemies. It numbers each
 * object a plan must take, then floods the map with atteignables to find cells that can never be
 * reached. It then runs chercher up to three times with looser letter rules. chercher is a
 * Dijkstra search over etat values whose moves are the step cells region finds by breadth-first
 * search, each applied by appliquer. Regions are cached under cleregion, since they depend only on
 * position, taken steps and broken walls, while cleetat adds the word, side and keys to tell
 * states apart.
 */
#include "levelcheck.h"

#include "ennemis_creer.h"

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <queue>
#include <set>
#include <sstream>
#include <unordered_map>

namespace {

constexpr int LARGEURTUILE = 48;   // pixels of a tile
constexpr int PIXELSPARSECONDE = 250; // the player's speed

// Types a decor may place (the others belong to the game: missiles, the
// drill, explosions, the player's missile, or have no images).
bool typedecor(int type) { return (type >= 1 && type <= 5) || (type >= 10 && type <= 27); }
// Enemies of these types stay on their cell; classer and atteignables treat such an enemy as a
// cell the player cannot cross.
bool immobile(int type) { return type == 5 || (type >= 16 && type <= 19); }

// How a cell acts while planning: libre is walked across, mur and bloque stop the walk, etape
// holds an object a plan must take before going on.
enum class genre { libre, mur, bloque, etape };

// Objects with no effect on the word or the way (score, time, freeze, invincible, missile,
// darkness, life, decoration, nothing, by objetnom's names) are libre; surprise, barrier and
// restart are bloque; every letter and each other number is an etape.
genre objetgenre(int n) {
  switch (n) {
  case 35: case 36: case 37: case 38: case 39: case 41: case 45: case 46: case 47: case 52: case 53: case 54:
    return genre::libre;
  case 43: case 50: case 55:
    return genre::bloque;
  default:
    return genre::etape;
  }
}

std::string format(const char *f, ...) __attribute__((format(printf, 1, 2)));
// Longer results are cut to the 199 characters the buffer holds.
std::string format(const char *f, ...) {
  char t[200];
  va_list args;
  va_start(args, f);
  std::vsnprintf(t, sizeof t, f, args);
  va_end(args);
  return t;
}

// Cells are stored row by row, 0-based: index = row * colonnes + column.
struct carte {
  int colonnes = 0, lignes = 0, seuil = 0;
  std::vector<decorcase> cases;
  std::vector<int> etapeindex; // cell -> index among the plan steps, -1

  // A cell holds either an enemy (type > 0, nombre its first image) or an object (type <= 0,
  // nombre the object number, 0 for none).
  int objet(int i) const { return cases[i].type <= 0 ? cases[i].nombre : 0; }
  bool ennemi(int i) const { return cases[i].type > 0 && cases[i].nombre >= 1; }
  // d is 0 left, 1 right, 2 up, anything else down; -1 when the move would leave the grid, so
  // callers need no bounds checks.
  int voisin(int i, int d) const {
    int c = i % colonnes, r = i / colonnes;
    switch (d) {
    case 0: return c > 0 ? i - 1 : -1;
    case 1: return c + 1 < colonnes ? i + 1 : -1;
    case 2: return r > 0 ? i - colonnes : -1;
    default: return r + 1 < lignes ? i + colonnes : -1;
    }
  }
};

// One planning state: position is the start or the cell of the last step taken, pris is a bitset
// indexed by the cells' etapeindex.
struct etat {
  int position = 0;
  std::string mot;
  int sens = 1; // 1: letters at the end, 0: in front
  int cles = 0;
  std::vector<uint64_t> pris;
  std::vector<int> casses; // walls broken by the drill, sorted
  bool gagne = false;

  // k must be a valid step index and pris must hold at least k / 64 + 1 words.
  bool estpris(int k) const { return (pris[k / 64] >> (k % 64)) & 1u; }
  void prendre(int k) { pris[k / 64] |= uint64_t{1} << (k % 64); }
  bool casse(int i) const { return std::binary_search(casses.begin(), casses.end(), i); }
};

// Holds everything region reads from a state: the raw bytes of the position, the taken-step bits
// and the broken walls in sorted order, so equal states give equal keys.
std::string cleregion(const etat &e) {
  std::string k(reinterpret_cast<const char *>(&e.position), sizeof e.position);
  k.append(reinterpret_cast<const char *>(e.pris.data()), e.pris.size() * sizeof(uint64_t));
  for (int c : e.casses) k.append(reinterpret_cast<const char *>(&c), sizeof c);
  return k;
}

// The '|' follows the binary region part; the key count is stored as a single char.
std::string cleetat(const etat &e) {
  std::string k = cleregion(e);
  k += '|';
  k += e.mot;
  k += static_cast<char>('0' + e.sens);
  k += static_cast<char>(e.cles);
  return k;
}

// Order matters: a broken wall is floor, an immobile enemy blocks even on floor, and a step
// already taken is free floor that the walk may cross.
genre classer(const carte &m, const etat &e, int i) {
  if (m.cases[i].tuile <= m.seuil && !e.casse(i)) return genre::mur;
  if (m.ennemi(i) && immobile(m.cases[i].type)) return genre::bloque;
  int n = m.objet(i);
  if (n == 0) return genre::libre;
  genre g = objetgenre(n);
  if (g == genre::etape && e.estpris(m.etapeindex[i])) return genre::libre;
  return g;
}

// The drill leaves the cell it was taken in towards the right and turns the
// next two walls of its row into floor; it stops before the last column.
void forer(const carte &m, etat &e, int depart) {
  int restants = 2;
  int r = depart / m.colonnes;
  // 0-based columns; reaching the last column removes the drill.
  for (int c = depart % m.colonnes + 1; c < m.colonnes - 1 && restants > 0; ++c) {
    int i = r * m.colonnes + c;
    if (m.cases[i].tuile <= m.seuil && !e.casse(i)) {
      // upper_bound keeps casses sorted for the binary_search in casse. Example: with 10 columns
      // and the drill in column 3, columns 4 to 8 are scanned and the first two unbroken walls
      // among them break.
      e.casses.insert(std::upper_bound(e.casses.begin(), e.casses.end(), i), i);
      --restants;
    }
  }
}

// sens 1 appends, sens 0 puts the letter in front.
void ajouter(std::string &mot, char c, int sens) {
  if (sens == 1) mot += c;
  else mot.insert(mot.begin(), c);
}

// How freely a search takes letters.
enum class recherche {
  directe, // only a letter that is right for its place in the word
  sobre,   // any letter of the word, never to a full word
  entiere, // anything
};

// Applies object n taken at cell i. False when the step is not one a plan
// may count on (a door without a key, a random result), or one the kind of
// search leaves out.
bool appliquer(const carte &m, etat &e, int i, int n, const std::string &cible, recherche mode) {
  // L and T are taken before any change, so each case tests the word as it was when the object was
  // reached.
  const size_t L = e.mot.size(), T = cible.size();
  bool comparer = false;
  // Numbers 27 to 55 are the named objects; any other number is a letter, n + 64, so 1 to 26 give
  // A to Z.
  if (n >= 27 && n <= 55) {
    switch (n) {
    // Outside the tested range an object is still taken but leaves the word unchanged.
    case 27:
      if (L >= 2 && L <= T) {
        std::swap(e.mot.front(), e.mot.back());
        comparer = true;
      }
      break;
    case 28:
      if (L >= 1 && L < T) {
        e.mot.insert(e.mot.begin(), e.mot.front());
        comparer = true;
      }
      break;
    case 29:
      if (L >= 1 && L < T) {
        e.mot += e.mot.back();
        comparer = true;
      }
      break;
    case 30:
      if (L >= 1) e.mot.erase(e.mot.begin());
      break;
    case 31:
      if (L >= 1) e.mot.pop_back();
      break;
    case 32: e.sens = 0; break;
    case 33: e.sens = 1; break;
    case 34:
      if (L < T) {
        // Adds the letter the next place needs. Example: target CAT, side 0, word T: cible[3 - 1 -
        // 1] is A, giving AT.
        ajouter(e.mot, e.sens == 1 ? cible[L] : cible[T - L - 1], e.sens);
        comparer = true;
      }
      break;
    case 40:
      if (L >= 1) {
        // Collects every word one removal can give; the step is only usable when all removals
        // agree. Example: AA gives only A, while ABB gives BB and AB and is refused.
        std::set<std::string> issues;
        for (size_t p = 0; p < L; ++p) issues.insert(e.mot.substr(0, p) + e.mot.substr(p + 1));
        if (issues.size() != 1) return false;
        e.mot = *issues.begin();
      }
      break;
    case 42:
      if (L >= 2) {
        for (size_t p = 0; p + 1 < L; ++p)
          if (e.mot[p] != e.mot[p + 1]) return false; // some draw changes the word
        comparer = true;
      }
      break;
    // Broken walls enter the region key, so the next region call sees the new floor.
    case 44: forer(m, e, i); break;
    case 48: ++e.cles; break;
    case 49:
      // A door counts as a plan step only while a key is held; it uses one up.
      if (e.cles < 1) return false;
      --e.cles;
      break;
    case 51: e.gagne = true; break;
    default: return false; // walked freely or never walked onto
    }
  } else {
    char lettre = static_cast<char>(n + 64);
    // In directe and sobre modes a letter is refused when the word is already full or the letter
    // is not in the target; directe also demands the exact letter for the next place, e.g. target
    // CAT, word C, side 1: only A passes.
    if (mode != recherche::entiere && (L >= T || cible.find(lettre) == std::string::npos)) return false;
    if (mode == recherche::directe && lettre != (e.sens == 1 ? cible[L] : cible[T - L - 1])) return false;
    // In entiere mode a letter taken with a full word is still taken, just not added.
    if (L < T) {
      ajouter(e.mot, lettre, e.sens);
      comparer = true;
    }
  }
  // Only steps that add or reorder letters set comparer and so can win by spelling; the exit wins
  // on its own.
  if (comparer && e.mot == cible) e.gagne = true;
  // Marks the step taken, so classer treats its cell as free floor from now on, and moves the
  // player there.
  e.prendre(m.etapeindex[i]);
  e.position = i;
  return true;
}

// A step cell region found and the number of cells walked to reach it.
struct atteinte {
  int cellule, distance;
};

// Plan steps reachable from the state's position, with the cells walked.
std::vector<atteinte> region(const carte &m, const etat &e) {
  // Breadth-first from the position: free cells are expanded, step cells are recorded but not
  // expanded, so each listed step is reachable without taking any other step first. The position
  // itself is never classified.
  std::vector<int> dist(m.cases.size(), -1);
  std::vector<atteinte> cibles;
  std::queue<int> file;
  dist[e.position] = 0;
  file.push(e.position);
  while (!file.empty()) {
    int u = file.front();
    file.pop();
    for (int d = 0; d < 4; ++d) {
      int v = m.voisin(u, d);
      if (v < 0 || dist[v] >= 0) continue;
      genre g = classer(m, e, v);
      if (g == genre::mur || g == genre::bloque) continue;
      dist[v] = dist[u] + 1;
      if (g == genre::etape) cibles.push_back({v, dist[v]});
      else file.push(v);
    }
  }
  return cibles;
}

// parent indexes the node this state came from, -1 for the start, and is used to rebuild the plan.
struct noeud {
  etat e;
  int cout;
  int parent;
};

// Dijkstra over the states, the cost being the cells walked. Returns false
// when the budget ran out.
bool chercher(const carte &m, const std::string &cible, int depart, int etapes, long budget, recherche mode,
              verification &v) {
  // noeuds keeps every state ever queued; vus maps a cleetat key to its cheapest node; cache maps
  // a cleregion key to region's result.
  std::vector<noeud> noeuds;
  std::unordered_map<std::string, int> vus;
  std::unordered_map<std::string, std::vector<atteinte>> cache;
  using entree = std::pair<int, int>;
  // Min-heap of (cost, node id): the cheapest state is expanded first.
  std::priority_queue<entree, std::vector<entree>, std::greater<entree>> file;
  etat e0;
  e0.position = depart;
  // One bit per step plus a spare word: 0 steps give 1 word, 64 give 2.
  e0.pris.assign(static_cast<size_t>((etapes + 63) / 64 + 1), 0);
  noeuds.push_back({e0, 0, -1});
  vus[cleetat(e0)] = 0;
  file.push({0, 0});
  int gagnant = -1;
  while (!file.empty()) {
    auto [c, id] = file.top();
    file.pop();
    if (c > noeuds[id].cout) continue;
    // Costs only grow along a path, so the first winning state taken from the heap has the
    // shortest walk.
    if (noeuds[id].e.gagne) {
      gagnant = id;
      break;
    }
    ++v.etats;
    // The budget also bounds the states kept, and so the memory.
    if (--budget < 0 || noeuds.size() > 8 * static_cast<size_t>(budget + v.etats)) return false;
    std::string kr = cleregion(noeuds[id].e);
    auto it = cache.find(kr);
    if (it == cache.end()) {
      // Emptying the whole cache bounds its memory; regions are recomputed on demand.
      if (cache.size() > 200000) cache.clear();
      it = cache.emplace(kr, region(m, noeuds[id].e)).first;
    }
    const std::vector<atteinte> cibles = it->second;
    for (const atteinte &a : cibles) {
      etat suite = noeuds[id].e;
      if (!appliquer(m, suite, a.cellule, m.objet(a.cellule), cible, mode)) continue;
      int nc = c + a.distance;
      std::string k = cleetat(suite);
      auto vu = vus.find(k);
      // A state already known at the same or lower cost is not queued again.
      if (vu != vus.end() && noeuds[vu->second].cout <= nc) continue;
      int nid = static_cast<int>(noeuds.size());
      noeuds.push_back({std::move(suite), nc, id});
      vus[k] = nid;
      file.push({nc, nid});
    }
  }
  // The queue ran dry without a win: the search finished and v is left as it was.
  if (gagnant < 0) return true;
  v.gagnable = true;
  // True for the directe and sobre searches, which take no letter foreign to the word.
  v.sobre = mode != recherche::entiere;
  v.chemin = noeuds[gagnant].cout;
  // Walks parents from the winner to the start, skipping the start node, recording 1-based column
  // and row, the object and the word after it.
  for (int id = gagnant; noeuds[id].parent >= 0; id = noeuds[id].parent) {
    const etat &e = noeuds[id].e;
    v.plan.push_back({e.position % m.colonnes + 1, e.position / m.colonnes + 1, m.objet(e.position), e.mot});
  }
  std::reverse(v.plan.begin(), v.plan.end());
  return true;
}

// Cells the player could ever reach: every object walked over, doors open,
// every drill used; only walls, barriers and still enemies stop it.
std::vector<bool> atteignables(const carte &m, int depart) {
  // One word for pris suffices: only forer and casse use this state.
  etat e;
  e.pris.assign(1, 0);
  std::vector<bool> vu(m.cases.size(), false);
  std::set<int> forets;
  // Each pass floods from the start; the first time a drill is reached it breaks walls and forces
  // another pass, since those walls may open cells already skipped. A pass that finds no new drill
  // ends the loop, so there is at most one pass per drill plus one.
  for (;;) {
    std::fill(vu.begin(), vu.end(), false);
    std::queue<int> file;
    vu[depart] = true;
    file.push(depart);
    bool nouveau = false;
    while (!file.empty()) {
      int u = file.front();
      file.pop();
      if (m.objet(u) == 44 && forets.insert(u).second) {
        forer(m, e, u);
        nouveau = true;
      }
      for (int d = 0; d < 4; ++d) {
        int w = m.voisin(u, d);
        if (w < 0 || vu[w]) continue;
        if (m.cases[w].tuile <= m.seuil && !e.casse(w)) continue;
        vu[w] = true; // reached, even when the player can only touch it
        // Barriers and immobile enemies are reached but not crossed; doors and every other object
        // are crossed without condition.
        if (m.objet(w) == 50 || (m.ennemi(w) && immobile(m.cases[w].type))) continue;
        file.push(w);
      }
    }
    if (!nouveau) return vu;
  }
}

} // namespace

std::string objetnom(int n) {
  // Letters 1 to 26 give A to Z, 27 to 55 index the 29 names, any other number is shown as "letter
  // n".
  if (n >= 1 && n <= 26) return std::string(1, static_cast<char>('A' + n - 1));
  static const char *const noms[] = {"swap ends", "repeat first", "repeat last", "remove first", "remove last",
                                     "letters in front", "letters at end", "hint", "score +10", "time +30",
                                     "freeze", "invincible", "missile", "remove random", "score -10",
                                     "random swap", "surprise", "drill", "time -30", "darkness", "life", "key",
                                     "door", "barrier", "exit", "decoration", "decoration", "nothing", "restart"};
  if (n >= 27 && n <= 55) return noms[n - 27];
  return "letter " + std::to_string(n);
}

verification niveauverifier(const decorfichier &decor, const niveauinfo &niveau, const verifpacks &packs,
                            long budget) {
  // Problems are collected rather than stopping, except where later checks would read outside the
  // grid or lack a start.
  verification v;
  carte m;
  m.colonnes = decor.colonnes;
  m.lignes = decor.lignes;
  m.seuil = niveau.seuilmur;
  m.cases = decor.cases;
  const std::string cible = niveau.mot;
  // Every later step indexes cases with row * colonnes + column, so the cell count must match the
  // size.
  if (m.colonnes < 1 || m.lignes < 1 || m.cases.size() != static_cast<size_t>(m.colonnes) * m.lignes) {
    v.erreurs.push_back("the decor has no cells");
    return v;
  }
  if (cible.empty()) v.erreurs.push_back("the level has no target word");
  if (m.colonnes < 14 || m.lignes < 9)
    v.avertissements.push_back(format("grid %d x %d is smaller than the 14 x 9 cells the view draws", m.colonnes,
                                      m.lignes));
  const int nb = static_cast<int>(m.cases.size());
  auto ou = [&](int i) { return format("(%d,%d)", i % m.colonnes + 1, i / m.colonnes + 1); };
  auto mur = [&](int i) { return m.cases[i].tuile <= m.seuil; };

  // Tiles and the border.
  // An unknown tile pack bounds nothing but tile 0.
  const int tuilesmax = packs.tuiles >= 0 ? packs.tuiles : 999;
  int bordouvert = 0, tuilesfausses = 0;
  for (int i = 0; i < nb; ++i) {
    int c = i % m.colonnes, r = i / m.colonnes;
    // The first bad tile is reported with its place, the total only when there are more.
    if (m.cases[i].tuile < 1 || m.cases[i].tuile > tuilesmax) {
      if (tuilesfausses++ == 0)
        v.erreurs.push_back("tile " + std::to_string(m.cases[i].tuile) + " at " + ou(i) + " is not in the tile pack (1-" +
                            std::to_string(tuilesmax) + ")");
    }
    // Only the first open border cell is named; bordouvert counts the rest unreported.
    if ((c == 0 || r == 0 || c == m.colonnes - 1 || r == m.lignes - 1) && !mur(i)) {
      if (bordouvert++ == 0) v.erreurs.push_back("the border is open at " + ou(i));
    }
  }
  if (tuilesfausses > 1) v.erreurs.push_back(format("%d cells in all have tiles outside the pack", tuilesfausses));

  // The start cell.
  int depart = -1;
  if (niveau.colonne < 1 || niveau.colonne > m.colonnes || niveau.ligne < 1 || niveau.ligne > m.lignes) {
    v.erreurs.push_back(format("start (%d,%d) is outside the grid", niveau.colonne, niveau.ligne));
  } else {
    // 1-based start to index. Example: column 3, row 2, 20 columns: (2 - 1) * 20 + 2 = 22.
    depart = (niveau.ligne - 1) * m.colonnes + (niveau.colonne - 1);
    if (mur(depart)) v.erreurs.push_back("the start cell " + ou(depart) + " is a wall");
    if (m.objet(depart) != 0) v.erreurs.push_back("an object lies on the start cell " + ou(depart));
    if (m.ennemi(depart)) v.erreurs.push_back("an enemy stands on the start cell " + ou(depart));
  }
  // A header of 0 and 0 records no start and is not compared.
  if ((decor.entetea != 0 || decor.enteteb != 0) &&
      (decor.entetea != niveau.colonne || decor.enteteb != niveau.ligne))
    v.erreurs.push_back(format("the map was drawn for start (%d,%d), the level record says (%d,%d)", decor.entetea,
                               decor.enteteb, niveau.colonne, niveau.ligne));

  // Objects and enemies.
  const int objetsmax = packs.objets >= 0 ? packs.objets : 55;
  // Defaults when the pack size is unknown (packs value below 0).
  const int ennemismax = packs.ennemis >= 0 ? packs.ennemis : 83;
  int etapes = 0;
  m.etapeindex.assign(nb, -1);
  for (int i = 0; i < nb; ++i) {
    const decorcase &k = m.cases[i];
    if (k.type > 0) {
      // An enemy without image is reported and left out of every other count and check.
      if (k.nombre < 1) {
        v.erreurs.push_back("enemy type " + std::to_string(k.type) + " at " + ou(i) + " has no image");
        continue;
      }
      ++v.ennemisparttype[k.type];
      if (!typedecor(k.type)) v.erreurs.push_back("enemy type " + std::to_string(k.type) + " at " + ou(i) +
                                                 " cannot be placed in a decor");
      if (mur(i)) v.erreurs.push_back("enemy at " + ou(i) + " stands in a wall");
      int etendue = ennemietendue(k.type);
      // Images nombre to nombre + etendue - 1 must exist. Example: nombre 80, extent 6 needs 80 to
      // 85, over 83.
      if (etendue > 0 && k.nombre + etendue - 1 > ennemismax)
        v.erreurs.push_back(format("enemy at (%d,%d) needs images %d-%d, the pack has %d", i % m.colonnes + 1,
                                   i / m.colonnes + 1, k.nombre, k.nombre + etendue - 1, ennemismax));
      // Every image the enemy shows must be of one kind: thief (1-16),
      // hurting with missile 6 (17-32), hurting with missile 8 (33 on).
      if (etendue > 0) {
        // Type 27 shows images from 12 past nombre. Example: nombre 14, extent 4, other type: a =
        // 14, b = 17 crosses 16 and is refused.
        int a = k.nombre + (k.type == 27 ? 12 : 0), b = k.nombre + etendue - 1;
        if ((a <= 16 && b > 16) || (a <= 32 && b > 32))
          v.erreurs.push_back(format("enemy at (%d,%d): images %d-%d mix two kinds", i % m.colonnes + 1,
                                     i / m.colonnes + 1, a, b));
      }
      // A patrol goes back and forth along its row (14, 24, 26) or column
      // (15, 25, 27): with walls on both sides there, it never moves.
      bool horizontale = k.type == 14 || k.type == 24 || k.type == 26;
      bool verticale = k.type == 15 || k.type == 25 || k.type == 27;
      if ((horizontale || verticale) && !mur(i)) {
        // The two neighbours along the patrol's line; off-grid counts as wall.
        int a = m.voisin(i, horizontale ? 0 : 2), b = m.voisin(i, horizontale ? 1 : 3);
        if ((a < 0 || mur(a)) && (b < 0 || mur(b)))
          v.avertissements.push_back("patrol at " + ou(i) + " has nowhere to go");
      }
      if (depart >= 0 && !mur(i)) {
        // Manhattan distance 1: the four cells beside the start; an enemy on the start is already
        // an error.
        int dc = std::abs(i % m.colonnes - depart % m.colonnes), dr = std::abs(i / m.colonnes - depart / m.colonnes);
        if (dc + dr <= 1 && i != depart) v.avertissements.push_back("enemy at " + ou(i) + " is next to the start");
      }
      continue;
    }
    int n = k.nombre;
    if (n == 0) continue;
    ++v.objetsparnumero[n];
    // Letters are counted by their character, n + 64, which runs past Z for numbers above 55.
    if (n <= 26 || n > 55) ++v.lettresdisponibles[static_cast<char>(n + 64)];
    if (n > objetsmax) v.erreurs.push_back("object " + std::to_string(n) + " at " + ou(i) + " is not in the object pack");
    else if (n > 55) v.avertissements.push_back("object " + std::to_string(n) + " at " + ou(i) + " counts as a letter");
    if (mur(i)) v.erreurs.push_back("object " + objetnom(n) + " at " + ou(i) + " lies in a wall");
    // Plan steps are numbered 0, 1, 2 in cell order; these numbers index the pris bits.
    if (objetgenre(n) == genre::etape) m.etapeindex[i] = etapes++;
  }
  // Reachability and search need a start cell that is floor.
  if (depart < 0 || mur(depart)) return v;

  std::vector<bool> vu = atteignables(m, depart);
  for (int i = 0; i < nb; ++i) {
    if (vu[i]) continue;
    // Cells in walls are left out: they are already reported as errors.
    if (m.objet(i) != 0 && !mur(i)) v.objetsinaccessibles.push_back({i % m.colonnes + 1, i / m.colonnes + 1});
    if (m.ennemi(i) && !mur(i)) v.ennemisinaccessibles.push_back({i % m.colonnes + 1, i / m.colonnes + 1});
  }
  for (auto [c, r] : v.objetsinaccessibles)
    v.avertissements.push_back("object " + objetnom(m.objet((r - 1) * m.colonnes + c - 1)) +
                               format(" at (%d,%d) can never be reached", c, r));

  if (cible.empty()) return v;
  // Plans that take each letter in its place come first, then plans that
  // take no letter foreign to the word: they are the ones a player follows
  // and they are found quickly. Only when there is none does the search try
  // everything, and only that last search can prove a level cannot be won.
  bool fini = chercher(m, cible, depart, etapes, budget, recherche::directe, v);
  if (!v.gagnable) chercher(m, cible, depart, etapes, budget, recherche::sobre, v);
  if (!v.gagnable) fini = chercher(m, cible, depart, etapes, budget, recherche::entiere, v);
  // Only a search that ran out of budget without a win leaves the question open.
  v.budgetdepasse = !v.gagnable && !fini;
  if (v.budgetdepasse) v.erreurs.push_back("the search gave up before finding a winning plan");
  else if (!v.gagnable) v.erreurs.push_back("the level cannot be won: no plan spells " + cible);
  else {
    // Integer seconds. Example: 100 cells give 100 * 48 / 250 = 19 s, and 2 * 19 > 30 warns for a
    // 30 s level.
    int secondes = v.chemin * LARGEURTUILE / PIXELSPARSECONDE;
    if (2 * secondes > niveau.temps)
      v.avertissements.push_back(format("the shortest plan walks for %d s of the %d s allowed", secondes,
                                        niveau.temps));
  }
  return v;
}

// Decoys are map letters beyond what the word needs. Example: word BOOK, map B x1, O x3, K x1, Z
// x2: one spare O and two Z, 3 decoys.
std::string rapportecrire(int numero, const niveauinfo &niveau, const decorfichier &decor, const verification &v) {
  std::ostringstream o;
  o << "Level " << numero << " (" << niveau.decor << ", word " << niveau.mot << ")\n";
  o << "  size: " << decor.colonnes << " x " << decor.lignes << " cells, start (" << niveau.colonne << ","
    << niveau.ligne << "), wall threshold " << niveau.seuilmur << ", time " << niveau.temps << " s\n";
  o << "  letters needed:";
  std::map<char, int> besoin;
  for (char c : std::string(niveau.mot)) ++besoin[c];
  for (char c : std::string(niveau.mot)) o << ' ' << c;
  o << "; on the map:";
  for (auto [c, n] : v.lettresdisponibles) o << ' ' << c << 'x' << n;
  int leurres = 0;
  for (auto [c, n] : v.lettresdisponibles) leurres += std::max(0, n - besoin[c]);
  o << " (" << leurres << " decoys)\n";
  if (v.gagnable) {
    o << "  shortest winning path: " << v.chemin << " cells (" << v.chemin * LARGEURTUILE / PIXELSPARSECONDE
      << " s of walking" << (v.sobre ? ", no decoy taken" : "") << "), " << v.etats
      << " states searched\n  plan:";
    for (const verifetape &e : v.plan) o << ' ' << objetnom(e.objet) << '(' << e.colonne << ',' << e.ligne << ")=" << e.mot;
    o << '\n';
  } else {
    o << "  NOT WINNABLE (" << v.etats << " states searched)\n";
  }
  o << "  enemies:";
  if (v.ennemisparttype.empty()) o << " none";
  for (auto [t, n] : v.ennemisparttype) o << " type " << t << " x" << n << ';';
  o << "\n  objects:";
  if (v.objetsparnumero.empty()) o << " none";
  for (auto [t, n] : v.objetsparnumero) o << ' ' << t << " (" << objetnom(t) << ") x" << n << ';';
  o << "\n  unreachable objects: " << v.objetsinaccessibles.size() << ", unreachable enemies: "
    << v.ennemisinaccessibles.size() << '\n';
  for (const std::string &e : v.erreurs) o << "  ERROR: " << e << '\n';
  for (const std::string &a : v.avertissements) o << "  warning: " << a << '\n';
  return o.str();
}
