#!/usr/bin/env python3
"""decorc: compiles a readable level map into a "DEC" decor file.

usage: decorc.py TILESETS MAP OUTPUT.dec

A map (assets/levels/*.map, UTF-8 or ASCII) has a few header lines, an
optional legend and the map itself, one character per cell:

    # comment
    tileset: tuto              (a tileset of TILESETS)
    start: 2 5                 (column row, 1-based; must be the "@" cell)
    legend:
      t = tile tree            (a named or numbered tile of the tileset)
      h = wall moss            (a joined wall of another wall set)
      , = floor flowers        (a floor)
      1 = enemy 10 1           (enemy type 10, first image 1)
      2 = enemy 14 17 on path  (on a given floor)
      q = obj 52               (an object by number)
    map:
    ##############
    #@...H....I..#
    ##############

Built-in symbols (a legend line may redefine them):
    #  wall of the tileset's first wall set    .  floor, spread as the tileset says
    @  the start cell (plain floor)            ,  plain floor
    A-Z letters (objects 1-26)
    ~ 27 swap ends       ( 28 repeat first     ) 29 repeat last
    [ 30 remove first    ] 31 remove last      < 32 letters in front
    > 33 letters at end  ? 34 hint             $ 35 score +10
    + 36 time +30        * 37 freeze           ! 38 invincible
    ^ 39 missile         x 40 remove random    - 41 score -10
    s 42 random swap     & 43 surprise         e 44 drill
    _ 45 time -30        n 46 darkness         h 47 life
    k 48 key             d 49 door             b 50 barrier
    / 51 exit            : 54 nothing          z 55 restart

Walls join up: a wall cell's tile is FIRST + the mask of its sides whose
neighbour is a wall of the same set, or the outside of the map (N=1, E=2,
S=4, W=8). Objects and enemies stand on the first floor of the tileset
unless their legend line says "on FLOOR".

The decor file: "DEC", start column (5 digits), start row (5), columns (5),
rows (5), then per cell tile (3 digits), object or enemy image (3) and the
type character chr(48 + enemy type) ("0" for none).
"""
import sys
import zlib

OBJECTS = {
    "~": 27, "(": 28, ")": 29, "[": 30, "]": 31, "<": 32, ">": 33, "?": 34, "$": 35,
    "+": 36, "*": 37, "!": 38, "^": 39, "x": 40, "-": 41, "s": 42, "&": 43, "e": 44,
    "_": 45, "n": 46, "h": 47, "k": 48, "d": 49, "b": 50, "/": 51, ":": 54, "z": 55,
}
DECOR_TYPES = set(range(1, 6)) | set(range(10, 28))
N, E, S, W = 1, 2, 4, 8


class MapError(Exception):
    pass


class Tileset:
    def __init__(self, name, threshold, count):
        self.name = name
        self.threshold = threshold
        self.count = count
        self.wallsets = {}   # name -> first tile
        self.tiles = {}      # name -> tile number
        self.floors = []     # floor names, first = default
        self.scatter = []    # (name, weight)

    def first_wallset(self):
        return next(iter(self.wallsets))

    def tile(self, ref, where):
        """A tile by name or number."""
        if ref.isdigit():
            n = int(ref)
        elif ref in self.tiles:
            n = self.tiles[ref]
        else:
            raise MapError(f"{where}: tileset {self.name} has no tile {ref!r}")
        if not 1 <= n <= self.count:
            raise MapError(f"{where}: tile {n} is not in tileset {self.name} (1-{self.count})")
        return n

    def floor(self, ref, where):
        n = self.tile(ref, where)
        if n <= self.threshold:
            raise MapError(f"{where}: tile {ref} is a wall in tileset {self.name}")
        return n


def read_tilesets(path):
    sets = {}
    cur = None
    with open(path, encoding="utf-8") as f:
        for lineno, raw in enumerate(f, 1):
            line = raw.split("#", 1)[0].split()
            where = f"{path}:{lineno}"
            if not line:
                continue
            key = line[0]
            try:
                if key == "tileset":
                    cur = Tileset(line[1], int(line[3]), int(line[5]))
                    sets[cur.name] = cur
                elif cur is None:
                    raise MapError(f"{where}: {key} before any tileset")
                elif key == "wallset":
                    first = int(line[2])
                    if first < 1 or first + 15 > cur.threshold:
                        raise MapError(f"{where}: wall set {line[1]} runs past the threshold")
                    cur.wallsets[line[1]] = first
                elif key in ("tile", "floor"):
                    n = int(line[2])
                    if not 1 <= n <= cur.count:
                        raise MapError(f"{where}: tile {n} past the count")
                    if key == "floor":
                        if n <= cur.threshold:
                            raise MapError(f"{where}: floor {line[1]} is a wall tile")
                        cur.floors.append(line[1])
                    cur.tiles[line[1]] = n
                elif key == "scatter":
                    pairs = line[1:]
                    cur.scatter = [(pairs[i], int(pairs[i + 1])) for i in range(0, len(pairs), 2)]
                else:
                    raise MapError(f"{where}: unknown line {key}")
            except (IndexError, ValueError):
                raise MapError(f"{where}: cannot read this line")
    for t in sets.values():
        if not t.wallsets or not t.floors:
            raise MapError(f"{path}: tileset {t.name} needs a wall set and a floor")
        for name, _ in t.scatter:
            if name not in t.floors:
                raise MapError(f"{path}: tileset {t.name} scatters {name}, not one of its floors")
    return sets


# A cell meaning: ("wall", set) | ("tile", n) | ("floor", n or None=scatter)
#                 | ("obj", n, floor) | ("enemy", type, image, floor) | ("start",)
def parse_meaning(words, ts, where):
    kind = words[0] if words else ""
    rest = words[1:]
    floor = None
    if "on" in rest:
        i = rest.index("on")
        if i + 2 != len(rest):
            raise MapError(f"{where}: 'on' takes one floor")
        floor = ts.floor(rest[i + 1], where)
        rest = rest[:i]
    if kind == "wall" and len(rest) == 1:
        if rest[0] not in ts.wallsets:
            raise MapError(f"{where}: tileset {ts.name} has no wall set {rest[0]!r}")
        return ("wall", rest[0])
    if kind == "tile" and len(rest) == 1:
        return ("tile", ts.tile(rest[0], where))
    if kind == "floor" and len(rest) == 1:
        return ("floor", ts.floor(rest[0], where))
    if kind == "obj" and len(rest) == 1 and rest[0].isdigit():
        n = int(rest[0])
        if not 1 <= n <= 55:
            raise MapError(f"{where}: object {n} is not one of 1-55")
        return ("obj", n, floor)
    if kind == "enemy" and len(rest) == 2 and rest[0].isdigit() and rest[1].isdigit():
        t, k = int(rest[0]), int(rest[1])
        if t not in DECOR_TYPES:
            raise MapError(f"{where}: enemy type {t} cannot be placed (1-5, 10-27)")
        if not 1 <= k <= 999:
            raise MapError(f"{where}: enemy image {k} out of range")
        return ("enemy", t, k, floor)
    raise MapError(f"{where}: cannot read {' '.join(words)!r}")


def default_legend(ts):
    legend = {"#": ("wall", ts.first_wallset()), ".": ("floor", None),
              ",": ("floor", ts.tiles[ts.floors[0]]), "@": ("start",)}
    for i in range(26):
        legend[chr(65 + i)] = ("obj", i + 1, None)
    for sym, n in OBJECTS.items():
        legend[sym] = ("obj", n, None)
    return legend


def parse_map(path, tilesets):
    header = {}
    legend_lines = []
    rows = []
    section = "header"
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    for lineno, raw in enumerate(lines, 1):
        where = f"{path}:{lineno}"
        if section == "map":
            if raw.strip():
                rows.append((raw.rstrip("\r"), where))
            continue
        text = raw.strip()
        is_legend = section == "legend" and len(text) >= 3 and text[1:].lstrip()[:1] == "="
        if not text or (text.startswith("#") and not is_legend):
            continue
        if text == "legend:":
            section = "legend"
        elif text == "map:":
            section = "map"
        elif section == "legend":
            if not is_legend:
                raise MapError(f"{where}: a legend line is 'SYMBOL = meaning'")
            legend_lines.append((text[0], text[1:].lstrip()[1:].split("#", 1)[0].split(), where))
        else:
            key, _, value = text.partition(":")
            if not _ or key.strip() not in ("tileset", "start"):
                raise MapError(f"{where}: unknown header line")
            header[key.strip()] = (value.strip(), where)

    if "tileset" not in header:
        raise MapError(f"{path}: no 'tileset:' line")
    name, where = header["tileset"]
    if name not in tilesets:
        raise MapError(f"{where}: no tileset {name!r}")
    ts = tilesets[name]
    legend = default_legend(ts)
    for sym, words, where in legend_lines:
        if sym in " \t@":
            raise MapError(f"{where}: {sym!r} cannot be redefined")
        legend[sym] = parse_meaning(words, ts, where)
    if not rows:
        raise MapError(f"{path}: no map")
    width = len(rows[0][0])
    grid = []
    start = None
    for r, (row, where) in enumerate(rows, 1):
        if len(row) != width:
            raise MapError(f"{where}: row is {len(row)} cells wide, the first is {width}")
        cells = []
        for c, sym in enumerate(row, 1):
            if sym not in legend:
                raise MapError(f"{where}: column {c}: {sym!r} is not in the legend")
            m = legend[sym]
            if m[0] == "start":
                if start is not None:
                    raise MapError(f"{where}: a second start cell")
                start = (c, r)
            cells.append(m)
        grid.append(cells)
    if start is None:
        raise MapError(f"{path}: no start cell '@'")
    if "start" in header:
        value, where = header["start"]
        try:
            said = tuple(int(v) for v in value.split())
        except ValueError:
            raise MapError(f"{where}: start is 'column row'")
        if said != start:
            raise MapError(f"{where}: start says {said}, the '@' is at {start}")
    return ts, grid, start


def scatter_floor(ts, seed, c, r):
    if not ts.scatter:
        return ts.tiles[ts.floors[0]]
    total = sum(w for _, w in ts.scatter)
    h = zlib.crc32(f"{seed}:{c}:{r}".encode()) % total
    for name, w in ts.scatter:
        if h < w:
            return ts.tiles[name]
        h -= w
    return ts.tiles[ts.floors[0]]


def compile_map(ts, grid, start, seed):
    rows, cols = len(grid), len(grid[0])
    default_floor = ts.tiles[ts.floors[0]]

    def wall_set_at(c, r):
        if not (0 <= c < cols and 0 <= r < rows):
            return "outside"
        m = grid[r][c]
        return m[1] if m[0] == "wall" else None

    out = bytearray(b"DEC%05d%05d%05d%05d" % (start[0], start[1], cols, rows))
    for r in range(rows):
        for c in range(cols):
            m = grid[r][c]
            number, type_ = 0, 0
            if m[0] == "wall":
                mask = 0
                for bit, dc, dr in ((N, 0, -1), (E, 1, 0), (S, 0, 1), (W, -1, 0)):
                    if wall_set_at(c + dc, r + dr) in (m[1], "outside"):
                        mask |= bit
                tile = ts.wallsets[m[1]] + mask
            elif m[0] == "tile":
                tile = m[1]
            elif m[0] == "floor":
                tile = m[1] if m[1] is not None else scatter_floor(ts, seed, c, r)
            elif m[0] == "obj":
                tile, number = m[2] or default_floor, m[1]
            elif m[0] == "enemy":
                tile, type_, number = m[3] or default_floor, m[1], m[2]
            else:  # start
                tile = default_floor
            out += b"%03d%03d%c" % (tile, number, 48 + type_)
    return bytes(out)


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    tilesets_path, map_path, out_path = sys.argv[1:]
    try:
        tilesets = read_tilesets(tilesets_path)
        ts, grid, start = parse_map(map_path, tilesets)
    except MapError as e:
        sys.exit(f"decorc: {e}")
    seed = out_path.replace("\\", "/").rsplit("/", 1)[-1]
    data = compile_map(ts, grid, start, seed)
    with open(out_path, "wb") as f:
        f.write(data)


if __name__ == "__main__":
    main()
