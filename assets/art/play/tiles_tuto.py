"""vblx_tuto_blc: the sunny garden of the tutorial levels (1-4), wall threshold 25.

1-16 trimmed hedge by neighbour mask, 17-25 garden obstacles, 26 the grass a
drilled hedge leaves, 27-32 grass, flowers and path floors (see TILES.md).
"""

from common import draw as D
from common import palette as P
from play import _tiles as TL

T = TL.T


# ------------------------------------------------------------------ floors
def _grass(c, dx, dy, rnd):
    g = P.GRASS
    for _ in range(46):
        x, y = rnd.uniform(0, T), rnd.uniform(0, T)
        col = g[2] if rnd.random() < 0.55 else g[1]
        h = rnd.uniform(1.6, 2.8)
        c.line([(x + dx - 1, y + dy), (x + dx, y + dy - h), (x + dx + 1, y + dy)], col, 0.6)
    for _ in range(6):
        x, y = rnd.uniform(0, T), rnd.uniform(0, T)
        c.ellipse((x + dx - 3, y + dy - 2, x + dx + 3, y + dy + 2), D.shade(g[0], 0.12))


GRASS = TL.tileable(TL.seeded(_grass, 11), P.GRASS[0])


def daisy(c, x, y, petal=P.WHITE, heart=P.YELLOW[0], r=2.2):
    for a in range(0, 360, 60):
        px, py = D.polar(x, y, r, a)
        c.ellipse((px - 1.3, py - 1.3, px + 1.3, py + 1.3), petal)
    c.ellipse((x - 1.1, y - 1.1, x + 1.1, y + 1.1), heart)


def flowers_floor(seed, cols):
    rnd = D.rng(seed)

    def paint(c):
        for _ in range(7):
            x, y = rnd.uniform(7, 41), rnd.uniform(7, 41)
            col = cols[rnd.randrange(len(cols))]
            c.line([(x, y + 1), (x, y + 4)], P.GRASS[2], 0.7)
            daisy(c, x, y, petal=col)
    return TL.floor_with(GRASS, paint)


def clover_floor():
    rnd = D.rng(5)

    def paint(c):
        for _ in range(5):
            x, y = rnd.uniform(8, 40), rnd.uniform(8, 40)
            for a in (-90, 30, 150):
                px, py = D.polar(x, y, 1.8, a)
                c.ellipse((px - 1.8, py - 1.8, px + 1.8, py + 1.8), P.GRASS[1])
            c.ellipse((x - 0.6, y - 0.6, x + 0.6, y + 0.6), P.GRASS[2])
    return TL.floor_with(GRASS, paint)


def _path(c, dx, dy, rnd):
    p = P.PATH
    for _ in range(26):
        x, y = rnd.uniform(0, T), rnd.uniform(0, T)
        r = rnd.uniform(0.6, 1.4)
        c.ellipse((x + dx - r, y + dy - r, x + dx + r, y + dy + r), p[2] if rnd.random() < 0.6
                  else p[1])


PATH = TL.tileable(TL.seeded(_path, 12), P.PATH[0])


def stepping_stones():
    def paint(c):
        for (x, y, w, h) in ((6, 8, 16, 11), (26, 14, 16, 12), (9, 27, 17, 12), (28, 32, 13, 10)):
            c.shaded("ellipse", (x, y, x + w, y + h), P.GREY, line=0.8, depth=1.5, rim=0.6)
    return TL.floor_with(GRASS, paint)


def mushrooms():
    def paint(c):
        for x, y, s in ((14, 30, 1.0), (31, 22, 0.8), (26, 36, 0.65)):
            c.shaded("rect", (x - 2 * s, y, x + 2 * s, y + 6 * s), P.SUIT_WHITE, radius=1,
                     line=0.7, depth=0.8, rim=0)
            c.shaded("pieslice", ((x - 6 * s, y - 5 * s, x + 6 * s, y + 5 * s), 180, 360), P.RED,
                     line=0.7, depth=1, rim=0.5)
            c.ellipse((x - 2.5 * s, y - 3.5 * s, x - 0.5 * s, y - 1.5 * s), P.WHITE)
            c.ellipse((x + 1.5 * s, y - 2.5 * s, x + 3 * s, y - 1 * s), P.WHITE)
    return TL.floor_with(GRASS, paint)


# ------------------------------------------------------------------ hedge
def _leaves(base, n, seed):
    def paint(c, dx, dy, rnd):
        t = base
        for _ in range(n):
            x, y = rnd.uniform(0, T), rnd.uniform(0, T)
            r = rnd.uniform(2.2, 3.8)
            c.ellipse((x + dx - r, y + dy - r * 0.8, x + dx + r, y + dy + r * 0.8), t[2])
            c.ellipse((x + dx - r + 0.8, y + dy - r * 0.8, x + dx + r - 1.2, y + dy + r * 0.4),
                      t[0])
            if rnd.random() < 0.5:
                c.ellipse((x + dx - r * 0.5, y + dy - r * 0.6, x + dx, y + dy - r * 0.1), t[1])
    return TL.tileable(TL.seeded(paint, seed), base[0])


class Hedge(TL.WallStyle):
    margin = 4
    margin_top = 4
    margin_bottom = 3
    front = 13
    radius = 9
    floor = GRASS
    top_tex = _leaves(P.HEDGE, 60, 21)
    front_tex = _leaves((D.shade(P.HEDGE[0], -0.25), P.HEDGE[0], D.shade(P.HEDGE[2], -0.3)), 55,
                        22)
    edge_col = D.shade(P.HEDGE[2], -0.35)
    rim_col = P.HEDGE[1]

    def body_mask(self, c, box, mask):
        """Rounded hedge with leafy bumps along its open sides (they stay
        inside the margin, so grass shows all round an open side)."""
        m = c.mask("rect", box, radius=self.radius)
        x0, y0, x1, y1 = box
        r, k = 2.4, 1.2
        bumps = []
        if not mask & TL.N:
            bumps += [(x, y0 + k) for x in range(TL.EXT % 6, 70, 6) if x0 + 4 < x < x1 - 4]
        if not mask & TL.S:
            bumps += [(x, y1 - k) for x in range(TL.EXT % 6 + 3, 70, 6) if x0 + 4 < x < x1 - 4]
        if not mask & TL.W:
            bumps += [(x0 + k, y) for y in range(TL.EXT % 6, 70, 6) if y0 + 4 < y < y1 - 4]
        if not mask & TL.E:
            bumps += [(x1 - k, y) for y in range(TL.EXT % 6 + 3, 70, 6) if y0 + 4 < y < y1 - 4]
        for x, y in bumps:
            m = D.mask_or(m, c.mask("ellipse", (x - r, y - r, x + r, y + r)))
        return m


# ------------------------------------------------------------------ obstacles
def round_tree():
    c, done = TL.prop_canvas(GRASS)
    c.shaded("rect", (20, 30, 28, 45), P.BROWN, radius=2, depth=1.5)
    for (x, y, r) in ((24, 16, 13), (14, 22, 8), (34, 22, 8), (24, 26, 9)):
        c.shaded("ellipse", (x - r, y - r, x + r, y + r), P.HEDGE, line=1.0, depth=2.5, rim=1)
    for (x, y) in ((18, 14), (30, 20), (22, 24), (33, 12)):
        c.shaded("ellipse", (x - 2, y - 2, x + 2, y + 2), P.RED, line=0.6, depth=0.8, rim=0.4)
    return done((10, 36, 42, 47))


def pine_tree():
    c, done = TL.prop_canvas(GRASS)
    c.shaded("rect", (21, 36, 27, 46), P.BROWN, radius=1.5, depth=1.2)
    dark = (D.shade(P.HEDGE[0], -0.15), P.HEDGE[1], P.HEDGE[2])
    for (y, w) in ((26, 19), (17, 15), (9, 10)):
        c.shaded("polygon", [(24, y - 10), (24 + w, y + 11), (24 - w, y + 11)], dark, line=1.0,
                 depth=2, rim=0.8)
    return done((10, 38, 40, 47))


def flower_bush():
    c, done = TL.prop_canvas(GRASS)
    for (x, y, r) in ((16, 28, 10), (32, 28, 10), (24, 20, 12), (24, 32, 10)):
        c.shaded("ellipse", (x - r, y - r * 0.9, x + r, y + r * 0.9), P.GREEN, line=1.0, depth=2,
                 rim=0.8)
    rnd = D.rng(3)
    for _ in range(9):
        x, y = rnd.uniform(12, 36), rnd.uniform(14, 36)
        daisy(c, x, y, petal=P.PINK[0], heart=P.YELLOW[1], r=1.8)
    return done((8, 34, 42, 46))


def big_rock():
    c, done = TL.prop_canvas(GRASS)
    c.shaded("polygon", [(7, 40), (9, 24), (17, 12), (31, 10), (41, 20), (43, 38), (34, 44),
                         (14, 44)], P.GREY, line=1.0, depth=3, rim=1)
    c.line([(20, 22), (25, 28), (24, 34)], P.GREY[2], 0.8)
    c.ellipse((12, 36, 20, 41), P.GRASS[1])
    c.ellipse((32, 38, 40, 43), P.GRASS[1])
    return done((6, 36, 46, 47))


def pond():
    c, done = TL.prop_canvas(GRASS)
    water = (P.SKY[0], P.SKY[1], P.BLUE[0])
    c.shaded("ellipse", (4, 8, 44, 44), P.GREY, line=1.0, depth=1.5, rim=0.8)
    c.shaded("ellipse", (7, 11, 41, 41), (water[2], water[0], P.BLUE[2]), line=0, depth=3, rim=0)
    c.ellipse((10, 14, 36, 36), water[0])
    c.arc((14, 18, 30, 30), 200, 300, water[1], 1.0)
    c.shaded("ellipse", (24, 24, 34, 30), P.GREEN, line=0.7, depth=1, rim=0.4)
    daisy(c, 28, 26, petal=P.PINK[1], r=1.6)
    return done((6, 30, 46, 47), line=False)


def fence():
    c, done = TL.prop_canvas(GRASS)
    wood = (P.SUIT_WHITE[0], P.WHITE, P.SUIT_WHITE[2])
    c.shaded("rect", (0, 20, 48, 25), wood, line=0.8, depth=1, rim=0.4)
    c.shaded("rect", (0, 31, 48, 36), wood, line=0.8, depth=1, rim=0.4)
    for x in (5, 17, 29, 41):
        c.shaded("polygon", [(x - 3, 44), (x - 3, 14), (x, 10), (x + 3, 14), (x + 3, 44)], wood,
                 line=0.9, depth=1.2, rim=0.5)
    return done((0, 40, 48, 47))


def well():
    c, done = TL.prop_canvas(GRASS)
    c.shaded("rect", (10, 10, 14, 34), P.BROWN, line=0.8, depth=1, rim=0.3)
    c.shaded("rect", (34, 10, 38, 34), P.BROWN, line=0.8, depth=1, rim=0.3)
    c.shaded("polygon", [(5, 14), (24, 3), (43, 14), (39, 17), (9, 17)], P.RED, line=1.0, depth=2,
             rim=0.7)
    c.shaded("ellipse", (8, 24, 40, 46), P.GREY, line=1.0, depth=2, rim=0.8)
    c.ellipse((12, 27, 36, 38), P.OUTLINE)
    c.ellipse((15, 29, 33, 36), P.BLUE[2])
    c.line([(24, 17), (24, 27)], P.BROWN[2], 0.8)
    c.shaded("rect", (21, 25, 27, 30), P.BROWN, radius=1, line=0.7, depth=0.8, rim=0)
    return done((6, 38, 44, 47))


def sunflowers():
    c, done = TL.prop_canvas(GRASS)
    c.shaded("rect", (5, 34, 43, 45), P.BROWN, radius=3, line=1.0, depth=2, rim=0.5)
    for x, y in ((13, 15), (35, 13), (24, 22)):
        c.line([(x, y + 4), (x, 36)], P.GREEN[2], 1.6)
        c.shaded("ellipse", (x - 1, y + 8, x + 6, y + 12), P.GREEN, line=0.6, depth=0.8, rim=0)
        for a in range(0, 360, 30):
            px, py = D.polar(x, y, 5.5, a)
            c.shaded("ellipse", (px - 2.4, py - 2.4, px + 2.4, py + 2.4), P.YELLOW, line=0.6,
                     depth=0.6, rim=0)
        c.shaded("ellipse", (x - 3.6, y - 3.6, x + 3.6, y + 3.6), P.BROWN, line=0.6, depth=1,
                 rim=0.4)
    return done((4, 38, 46, 47))


def hay_bale():
    c, done = TL.prop_canvas(GRASS)
    c.shaded("rect", (6, 14, 42, 44), P.YELLOW, radius=8, line=1.0, depth=3, rim=1)
    c.ellipse((6, 14, 42, 26), P.YELLOW[1])
    c.arc((12, 16, 36, 24), 0, 360, P.YELLOW[2], 0.8)
    c.arc((18, 18, 30, 22), 0, 360, P.YELLOW[2], 0.8)
    for x in range(9, 41, 4):
        c.line([(x, 28), (x + 1, 42)], P.YELLOW[2], 0.6)
    c.rect((6, 30, 42, 32), P.RED[0])
    return done((6, 36, 46, 47))


def tiles():
    walls = TL.wall_set(Hedge())
    props = [round_tree(), pine_tree(), flower_bush(), big_rock(), pond(), fence(), well(),
             sunflowers(), hay_bale()]
    drilled = TL.rubble(GRASS, P.HEDGE, 31, crack=None, patch=(P.PATH[2], P.GRASS[2], P.BROWN[0]))
    floors = [drilled, GRASS, flowers_floor(41, [P.WHITE, P.YELLOW[1], P.PINK[1]]), clover_floor(),
              PATH, stepping_stones(), mushrooms()]
    return TL.check_tiles(walls + props + floors)


def build(ctx):
    t = tiles()
    assert len(t) == 32
    ctx.pack("vblx_tuto_blc", D.make_sheet(t, 16, T, T, bg=P.OUTLINE), T, T, len(t))
