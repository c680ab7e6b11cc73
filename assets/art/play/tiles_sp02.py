"""vblx_sp02_blc: the ice cave of level 7, wall threshold 84.

Five joined wall sets of 16 (cells 1-80: pale ice, deep ice, violet crystal,
snowy rock, frosted bricks), 81-84 cave obstacles, 85 the shards a drilled
wall leaves, 86-92 snow and ice floors (see TILES.md).
"""
import numpy as np
from PIL import Image, ImageDraw

from common import draw as D
from common import palette as P
from play import _tiles as TL

T = TL.T
DEEP = ((84, 140, 214), (150, 196, 246), (50, 86, 160))
ROCK = ((120, 128, 150), (166, 172, 192), (80, 84, 106))


# ------------------------------------------------------------------ textures
def snow_tex(seed, base=P.SNOW):
    def paint(c, dx, dy, rnd):
        for _ in range(10):
            x, y = rnd.uniform(0, T), rnd.uniform(0, T)
            w, h = rnd.uniform(6, 14), rnd.uniform(3, 6)
            c.ellipse((x + dx - w, y + dy - h, x + dx + w, y + dy + h), D.mix(base[0], base[2], 0.25))
            c.ellipse((x + dx - w + 1, y + dy - h, x + dx + w - 1, y + dy + h - 1.5), base[0])
        for _ in range(8):
            x, y = rnd.uniform(0, T), rnd.uniform(0, T)
            c.ellipse((x + dx - 0.7, y + dy - 0.7, x + dx + 0.7, y + dy + 0.7), P.WHITE)
    return TL.tileable(TL.seeded(paint, seed), base[0])


def facets(tones, seed):
    base, lite, dk = tones

    def paint(c, dx, dy, rnd):
        for row in range(4):
            for col in range(4):
                x, y = col * 12 + dx + (6 if row % 2 else 0), row * 12 + dy
                f = rnd.choice((base, D.mix(base, lite, 0.3), D.mix(base, dk, 0.2),
                                D.mix(base, lite, 0.15)))
                c.polygon([(x, y), (x + 12, y + 2), (x + 10, y + 12), (x - 2, y + 10)], f)
                c.line([(x, y), (x + 12, y + 2)], D.mix(lite, P.WHITE, 0.5), 0.5)
    return TL.tileable(TL.seeded(paint, seed), dk)


def _wrapped_nearest(sites, size):
    """Index of the nearest site and the offset from it, for every pixel of a
    size x size torus, so the cells (facets) tile seamlessly."""
    yy, xx = np.mgrid[0:size, 0:size].astype(np.float32)
    best = np.full((size, size), np.inf, np.float32)
    idx = np.zeros((size, size), np.int32)
    ox = np.zeros((size, size), np.float32)
    oy = np.zeros((size, size), np.float32)
    for i, (sx, sy) in enumerate(sites):
        ddx = (xx - sx + size / 2) % size - size / 2
        ddy = (yy - sy + size / 2) % size - size / 2
        d = ddx ** 2 + ddy ** 2
        hit = d < best
        best[hit] = d[hit]
        idx[hit] = i
        ox[hit] = ddx[hit]
        oy[hit] = ddy[hit]
    return idx, ox, oy


def _streaks(img, tones, rnd, n=2):
    """Glassy shine: pairs of slanted light streaks (a wide one and a thin one),
    wrapped round the tile. Drawn translucent over an SS-scale RGBA image."""
    size = img.width
    ss = size // T
    layer = Image.new("L", img.size, 0)
    d = ImageDraw.Draw(layer)
    for _ in range(n):
        x = rnd.uniform(0, T)
        for off, w, a in ((0, 3.2, 110), (5.0, 1.2, 90)):
            for k in (-T, 0, T):
                x0 = (x + off + k) * ss
                d.polygon([(x0, 0), (x0 + w * ss, 0), (x0 + (w - 14) * ss, size),
                           (x0 - 14 * ss, size)], fill=a)
    img.paste(Image.new("RGBA", img.size, D.mix(tones[1], P.WHITE, 0.6) + (255,)), (0, 0), layer)


def ice_facets(tones, seed, grid=3, extra=3, shine=2):
    """Top face of an ice wall: flat crystal facets, each a plane tilted its
    own way (its own tone, a slight slope of light across it), thin lit edges
    on their top-left, and shine streaks."""
    base, lite, dk = tones
    rnd = D.rng(seed)
    ss = D.SS
    size = T * ss
    step = size / grid
    sites = [((gx + 0.5 + rnd.uniform(-0.4, 0.4)) * step, (gy + 0.5 + rnd.uniform(-0.4, 0.4)) * step)
             for gy in range(grid) for gx in range(grid)]
    sites += [(rnd.uniform(0, size), rnd.uniform(0, size)) for _ in range(extra)]
    idx, ox, oy = _wrapped_nearest(sites, size)
    tone = np.array([rnd.uniform(-0.5, 0.7) for _ in sites], np.float32)[idx]
    slope = np.array([(rnd.uniform(-1, 1), rnd.uniform(-1, 1)) for _ in sites], np.float32)
    tone += (slope[idx, 0] * ox + slope[idx, 1] * oy) / step * 0.35
    tone = np.clip(tone, -0.7, 0.9)[..., None]
    b, l, d = (np.array(t, np.float32) for t in (base, lite, dk))
    rgb = np.where(tone >= 0, b + (l - b) * tone, b + (d - b) * (-tone) * 0.8)
    k = ss // 2
    up = np.roll(idx, k, 0) != idx          # a facet edge just above / to the left
    left = np.roll(idx, k, 1) != idx
    down = np.roll(idx, -k, 0) != idx
    right = np.roll(idx, -k, 1) != idx
    rgb[down | right] = rgb[down | right] * 0.55 + d * 0.45
    rgb[up | left] = rgb[up | left] * 0.3 + np.array(D.mix(lite, P.WHITE, 0.5)) * 0.7
    img = Image.fromarray(np.clip(rgb, 0, 255).astype(np.uint8), "RGB").convert("RGBA")
    _streaks(img, tones, rnd, shine)
    return D.downscale(img, (T, T)).convert("RGB")


def ice_front(tones, seed):
    """Front face of an ice wall, clearly darker than the top: upright ridges
    of ice, each with a light left edge, and a deeper foot."""
    base, lite, dk = tones

    def paint(c, dx, dy, rnd):
        x = 0.0
        while x < T:
            w = rnd.uniform(5, 9)
            f = rnd.uniform(-0.2, 0.25)
            col = D.mix(base, lite, f) if f > 0 else D.mix(base, dk, -f)
            c.rect((x + dx, dy, x + w + dx, T + dy), col)
            # the foot of the face (rows 40-47 of a tile) lies in the wall's shadow
            c.rect((x + dx, 40 + rnd.uniform(-1, 1) + dy, x + w + dx, T + dy), D.mix(col, dk, 0.5))
            c.rect((x + dx, dy, x + 1.0 + dx, T + dy), D.mix(col, lite, 0.6))
            c.rect((x + w - 0.7 + dx, dy, x + w + dx, T + dy), D.mix(col, dk, 0.6))
            x += w
    return TL.tileable(TL.seeded(paint, seed), base)


def ice_floor(seed):
    """Ice underfoot: flat, nearly white, with fine cracks. No facets and no
    shine streaks, so it never reads as the top of an ice wall."""
    base = D.mix(P.SNOW[0], P.ICE[1], 0.6)
    crack = D.mix(P.ICE[0], P.ICE[2], 0.5)

    def paint(c, dx, dy, rnd):
        for _ in range(4):
            x, y = rnd.uniform(0, T), rnd.uniform(0, T)
            w, h = rnd.uniform(8, 14), rnd.uniform(5, 9)
            c.ellipse((x + dx - w, y + dy - h, x + dx + w, y + dy + h), D.mix(base, P.ICE[1], 0.35))
        for _ in range(3):
            x, y = rnd.uniform(0, T), rnd.uniform(0, T)
            pts = [(x + dx, y + dy)]
            for _ in range(3):
                x += rnd.uniform(-7, 7)
                y += rnd.uniform(3, 7)
                pts.append((x + dx, y + dy))
            c.line(pts, crack, 0.6)
            # a short branch and the crack's lit lip
            bx, by = pts[1]
            c.line([(bx, by), (bx + rnd.choice((-5, 5)), by + rnd.uniform(-1, 3))], crack, 0.5)
            c.line([(px + 0.7, py + 0.6) for px, py in pts], P.WHITE, 0.4)
    return TL.tileable(TL.seeded(paint, seed), base)


ICE_FLOOR = ice_floor(201)
SNOW = snow_tex(202)


class Ice(TL.WallStyle):
    margin = 3
    margin_top = 3
    margin_bottom = 3
    front = 14
    radius = 6
    floor = SNOW
    line_width = 1.5    # a firm line: walls must stand out on pale snow

    def __init__(self, top, front, tones, seed, icicles=True, shards=False, snowy=False):
        self.top_tex = top
        self.front_tex = front
        self.edge_col = D.shade(tones[2], -0.3)
        self.rim_col = P.WHITE
        self.tones = tones
        self.icicles = icicles
        self.shards = shards
        self.snowy = snowy
        self.seed = seed

    def decorate(self, img, mask, geo):
        x0, y0, x1, y1 = geo["box"]
        rnd = D.rng(self.seed * 100 + mask)

        def paint(c):
            if self.snowy:
                # snow lying in soft heaps on the rock
                for _ in range(3):
                    x = rnd.uniform(max(x0, TL.EXT) + 6, min(x1, TL.EXT + T) - 6)
                    y = rnd.uniform(max(y0, TL.EXT) + 5, (y1 - self.front if not mask & TL.S
                                                           else TL.EXT + T) - 5)
                    c.ellipse((x - 7, y - 3, x + 7, y + 3.5), P.SNOW[2])
                    c.ellipse((x - 6.5, y - 3.5, x + 6.5, y + 2.5), P.SNOW[0])
            if self.shards:
                # crystal points standing on the top face
                for _ in range(2):
                    x = rnd.uniform(max(x0, TL.EXT) + 8, min(x1, TL.EXT + T) - 8)
                    y = rnd.uniform(max(y0, TL.EXT) + 10, (y1 - self.front if not mask & TL.S
                                                            else TL.EXT + T) - 2)
                    h = rnd.uniform(7, 11)
                    c.shaded("polygon", [(x - 3, y), (x - 1.5, y - h), (x + 1, y - h - 2),
                                         (x + 3, y)], P.CRYSTAL, line=0.7, depth=1, rim=0.5)
            if mask & TL.S or not self.icicles:
                return
            fy = y1 - self.front
            for k in range(6):
                x = TL.EXT + 4 + k * 8 + rnd.uniform(-1.5, 1.5)
                if x < x0 + 4 or x > x1 - 4:
                    continue
                h = rnd.uniform(4, 9)
                c.shaded("polygon", [(x - 2, fy), (x + 2, fy), (x, fy + h)],
                         (P.ICE[1], P.WHITE, P.ICE[0]), line=0.6, depth=0.6, rim=0.3)
        TL.overlay(img, paint)


PALE_FRONT = (D.shade(P.ICE[2], -0.05), D.mix(P.ICE[0], P.ICE[2], 0.4), D.shade(P.ICE[2], -0.35))
DEEP_FRONT = (D.shade(DEEP[2], -0.05), DEEP[0], D.shade(DEEP[2], -0.4))

SETS = [
    Ice(ice_facets(P.ICE, 211), ice_front(PALE_FRONT, 221), P.ICE, 1),
    Ice(ice_facets(DEEP, 212), ice_front(DEEP_FRONT, 222), DEEP, 2),
    Ice(facets(P.CRYSTAL, 213), facets((D.shade(P.CRYSTAL[0], -0.3), P.CRYSTAL[0], P.CRYSTAL[2]),
                                       223), P.CRYSTAL, 3, icicles=False, shards=True),
    Ice(TL.slabs(ROCK, sw=16, sh=12, seed=214, chips=6),
        TL.slabs((D.shade(ROCK[0], -0.1), ROCK[0], ROCK[2]), sw=16, sh=8, seed=224, chips=8), ROCK, 4,
        snowy=True),
    Ice(TL.slabs((D.mix(P.ICE[0], P.ICE[1], 0.3), P.WHITE, P.ICE[2]), sw=16, sh=12, seed=215),
        TL.bricks((D.shade(P.ICE[0], -0.1), P.ICE[1], P.ICE[2]), seed=225), P.ICE, 5),
]


# ------------------------------------------------------------------ obstacles
def crystal_cluster():
    c, done = TL.prop_canvas(SNOW)
    # teal and blue: the violet crystals are the imp that walks
    for (x, y, w, h, t) in ((12, 44, 7, 22, P.TEAL), (34, 44, 7, 24, P.TEAL),
                            (24, 45, 9, 38, DEEP), (17, 45, 5, 14, P.ICE),
                            (31, 45, 5, 16, P.ICE)):
        c.shaded("polygon", [(x - w / 2, y), (x - w / 2, y - h * 0.75), (x, y - h),
                             (x + w / 2, y - h * 0.75), (x + w / 2, y)], t, line=1.0, depth=2,
                 rim=0.8)
        c.line([(x, y - h + 2), (x, y - 2)], D.mix(t[1], P.WHITE, 0.5), 0.6)
    c.highlight((20, 12, 23, 16), alpha=220)
    return done((6, 38, 44, 47))


def ice_pillar():
    c, done = TL.prop_canvas(SNOW)
    c.shaded("rect", (13, 6, 35, 44), P.ICE, radius=6, line=1.0, depth=3, rim=1)
    c.polygon([(18, 8), (22, 8), (17, 42), (14, 42)], P.ICE[1])
    c.shaded("ellipse", (10, 2, 38, 12), P.SNOW, line=1.0, depth=1.2, rim=0.5)
    c.shaded("ellipse", (9, 38, 39, 47), P.SNOW, line=1.0, depth=1.2, rim=0.5)
    return done((8, 38, 44, 47))


def snowman():
    c, done = TL.prop_canvas(SNOW)
    c.shaded("ellipse", (9, 24, 39, 46), P.SNOW, line=1.0, depth=2.5, rim=1)
    c.shaded("ellipse", (14, 8, 34, 28), P.SNOW, line=1.0, depth=2, rim=0.8)
    c.shaded("rect", (12, 23, 36, 28), P.RED, radius=2, line=0.8, depth=1, rim=0.4)
    c.shaded("rect", (28, 26, 33, 36), P.RED, radius=1.5, line=0.8, depth=1, rim=0.4)
    for x in (20.5, 27.5):
        c.ellipse((x - 1.5, 14, x + 1.5, 17.5), P.OUTLINE)
    c.shaded("polygon", [(23, 18), (26, 18), (24.5, 24)], P.ORANGE, line=0.6, depth=0.5, rim=0)
    for y in (31, 37):
        c.ellipse((22.5, y, 25.5, y + 3), P.OUTLINE)
    c.shaded("rect", (15, 4, 33, 9), P.BLUE, radius=2, line=0.8, depth=1, rim=0.4)
    c.shaded("ellipse", (21, 0, 27, 6), P.SNOW, line=0.7, depth=0.8, rim=0.3)
    c.line([(10, 32), (3, 26)], P.BROWN[2], 1.2)
    c.line([(38, 32), (45, 26)], P.BROWN[2], 1.2)
    return done((8, 40, 42, 47))


def stalagmite():
    c, done = TL.prop_canvas(SNOW)
    for (x, h, w) in ((15, 26, 12), (31, 36, 16), (24, 18, 9)):
        c.shaded("polygon", [(x - w / 2, 45), (x - 1, 45 - h), (x + 1, 45 - h), (x + w / 2, 45)],
                 DEEP, line=1.0, depth=2, rim=0.8)
        c.polygon([(x - 1, 47 - h), (x + 1, 47 - h), (x + 2, 51 - h), (x - 2, 51 - h)], P.SNOW[0])
    return done((6, 38, 44, 47))


# ------------------------------------------------------------------ floors
def footprints():
    def paint(c):
        for i, (x, y) in enumerate(((14, 40), (22, 30), (16, 20), (24, 10))):
            c.ellipse((x - 2.5, y - 3.5, x + 2.5, y + 3.5), P.SNOW[2])
            c.ellipse((x - 2, y - 3, x + 2, y + 2.5), D.mix(P.SNOW[2], P.SNOW[0], 0.5))
    return TL.floor_with(SNOW, paint)


def sparkles(base, seed):
    rnd = D.rng(seed)

    def paint(c):
        for _ in range(5):
            x, y = rnd.uniform(8, 40), rnd.uniform(8, 40)
            r = rnd.uniform(2.5, 4)
            c.polygon(D.star_points(x, y, r, r * 0.3, n=4, rot=0), P.WHITE)
    return TL.floor_with(base, paint)


def small_crystals():
    rnd = D.rng(7)

    def paint(c):
        for _ in range(4):
            x, y = rnd.uniform(10, 38), rnd.uniform(14, 40)
            c.shaded("polygon", [(x - 2.5, y), (x - 1, y - 6), (x + 1.5, y - 7), (x + 2.5, y)],
                     P.TEAL, line=0.6, depth=0.8, rim=0.4)
    return TL.floor_with(SNOW, paint)


def frozen_puddle():
    def paint(c):
        c.shaded("ellipse", (6, 10, 42, 40), P.ICE, line=0.8, depth=2, rim=0.8)
        c.polygon([(16, 14), (21, 14), (13, 36), (9, 32)], P.ICE[1])
        c.line([(26, 18), (30, 26), (27, 32)], P.ICE[2], 0.6)
    return TL.floor_with(SNOW, paint)


def drift():
    def paint(c, dx, dy, rnd):
        for k in range(3):
            y = k * 16 + 6 + dy
            c.arc((dx - 8, y, dx + 28, y + 12), 200, 340, P.SNOW[2], 0.8)
            c.arc((dx + 20, y + 4, dx + 56, y + 16), 200, 340, P.SNOW[2], 0.8)
    return TL.tileable(TL.seeded(paint, 9), P.SNOW[0])


def tiles():
    walls = []
    for st in SETS:
        walls += TL.wall_set(st)
    props = [crystal_cluster(), ice_pillar(), snowman(), stalagmite()]
    drilled = TL.rubble(SNOW, P.ICE, 230, crack=P.ICE[2])
    floors = [drilled, SNOW, footprints(), ICE_FLOOR, sparkles(ICE_FLOOR, 3), small_crystals(),
              frozen_puddle(), drift()]
    return TL.check_tiles(walls + props + floors)


def build(ctx):
    t = tiles()
    assert len(t) == 92
    ctx.pack("vblx_sp02_blc", D.make_sheet(t, 16, T, T, bg=P.OUTLINE), T, T, len(t))
