"""vblx_sp00_blc: the toy castle of levels 5-6, wall threshold 116.

Seven joined wall sets of 16 (cells 1-112: light stone with red trim, light
stone with blue banners, sandstone with gold trim, red, blue and yellow toy
bricks, mossy stone), 113-116 castle obstacles, 117 the rubble a drilled wall
leaves, 118-124 floors (see TILES.md).
"""
from common import draw as D
from common import palette as P
from play import _tiles as TL

T = TL.T
RED_B, BLUE_B, GOLD_B = P.RED, P.BLUE, P.YELLOW

FLAG = TL.slabs(P.FLAGSTONE, seed=51)
FLAG_MID = P.FLAGSTONE[0]
SAND = ((238, 184, 112), (252, 214, 156), (190, 132, 72))
MOSS = ((150, 170, 150), (190, 206, 184), (100, 120, 104))
# the castle's light stone, a fifth darker than the palette's so the walls
# stand off the flagstones
CASTLE = tuple(D.shade(t, -0.2) for t in P.STONE)


class Stone(TL.WallStyle):
    margin = 3
    margin_top = 3
    margin_bottom = 3
    front = 15
    radius = 3
    floor = FLAG

    def __init__(self, tones, trim=None, banner=None, seed=0, moss=False):
        self.top_tex = TL.slabs(tones, sw=16, sh=12, seed=60 + seed, chips=4)
        self.front_tex = TL.bricks((D.shade(tones[0], -0.12), tones[0], tones[2]), seed=70 + seed)
        self.edge_col = D.shade(tones[2], -0.4)
        self.rim_col = tones[1]
        self.trim = trim
        self.banner = banner
        self.moss = moss
        self.seed = seed
        self.tones = (D.shade(tones[0], 0.15), D.shade(tones[1], 0.3), tones[2])

    def decorate(self, img, mask, geo):
        x0, y0, x1, y1 = geo["box"]
        fy = y1 - self.front if not mask & TL.S else y1
        cx = TL.EXT + 24
        tones = self.tones

        def merlon(c, x, y, w, h):
            c.shaded("rect", (x, y, x + w, y + h), tones, radius=0.8, line=0.7, depth=1.2,
                     rim=0.5)

        def battlements(c):
            # merlons along the open sides of the top face, on a grid shared
            # by every tile so that neighbours line up
            grid = [TL.EXT + k * 8 + 1.5 for k in range(-1, 7)]
            if not mask & TL.N:
                for x in grid:
                    if x0 + 1 <= x and x + 5 <= x1 - 1:
                        merlon(c, x, y0 + 1, 5, 4)
            if not mask & TL.S:
                for x in grid:
                    if x0 + 1 <= x and x + 5 <= x1 - 1:
                        merlon(c, x, fy - 4.5, 5, 4)
            if not mask & TL.W:
                for y in grid:
                    if y0 + 1 <= y and y + 5 <= fy - 1:
                        merlon(c, x0 + 1, y, 4, 5)
            if not mask & TL.E:
                for y in grid:
                    if y0 + 1 <= y and y + 5 <= fy - 1:
                        merlon(c, x1 - 5, y, 4, 5)

        def paint(c):
            if not self.moss:
                battlements(c)
            if mask & TL.S:
                return
            if self.banner and mask & TL.E and mask & TL.W:
                # a pennant hanging over the front face
                t = self.banner
                c.shaded("polygon", [(cx - 6, fy - 1), (cx + 6, fy - 1), (cx + 6, fy + 11),
                                     (cx, fy + 14), (cx - 6, fy + 11)], t, line=0.8, depth=1.5,
                         rim=0.6)
                c.shaded("polygon", D.star_points(cx, fy + 6, 3.4, 1.5), P.YELLOW, line=0,
                         depth=0.5, rim=0)
            elif not self.banner and mask & TL.E and mask & TL.W and not self.moss:
                # an arrow slit
                c.rect((cx - 1.8, fy + 4, cx + 1.8, fy + 12.5), P.OUTLINE, radius=1.6)
            if self.moss:
                rnd = D.rng(self.seed * 100 + mask)
                for _ in range(4):
                    x = rnd.uniform(x0 + 4, x1 - 4)
                    y = rnd.uniform(fy + 2, y1 - 3)
                    c.ellipse((x - 3, y - 1.5, x + 3, y + 2), P.GREEN[0])
                    c.ellipse((x - 2, y - 1.5, x + 1, y + 0.3), P.GREEN[1])
        TL.overlay(img, paint)


class Toy(TL.WallStyle):
    """Plastic toy bricks: studs on top, long shiny bricks in front."""
    margin = 3
    margin_top = 3
    margin_bottom = 3
    front = 15
    radius = 4
    floor = FLAG

    def __init__(self, tones, seed=0):
        self.top_tex = TL.studs(tones, seed=80 + seed)
        self.front_tex = TL.toy_bricks((D.shade(tones[0], -0.2), tones[1], tones[2]), seed=90 + seed)
        self.edge_col = D.shade(tones[2], -0.45)
        self.rim_col = tones[1]


STONE_SETS = [
    Stone(CASTLE, trim=RED_B, seed=1),
    Stone(CASTLE, banner=BLUE_B, seed=2),
    Stone(SAND, trim=GOLD_B, seed=3),
    Toy(P.RED, seed=4),
    Toy(P.BLUE, seed=5),
    Toy(P.YELLOW, seed=6),
    Stone(MOSS, seed=7, moss=True),
]


# ------------------------------------------------------------------ obstacles
def turret():
    c, done = TL.prop_canvas(FLAG)
    c.shaded("rect", (10, 18, 38, 45), P.STONE, radius=3, line=1.0, depth=3, rim=1)
    for y in (24, 31, 38):
        c.line([(11, y), (37, y)], P.STONE[2], 0.7)
    c.rect((21, 30, 27, 44), P.OUTLINE, radius=3)
    c.shaded("polygon", [(24, 1), (41, 20), (7, 20)], P.RED, line=1.0, depth=2.5, rim=1)
    c.line([(24, 1), (24, -4)], P.OUTLINE, 0.8)
    c.shaded("polygon", [(24, 0), (31, 2), (24, 4.5)], P.YELLOW, line=0.6, depth=0.5, rim=0)
    return done((8, 38, 46, 47))


def barrels():
    c, done = TL.prop_canvas(FLAG)
    for (x, y) in ((6, 22), (25, 22), (15, 5)):
        c.shaded("rect", (x, y, x + 17, y + 21), P.BROWN, radius=5, line=1.0, depth=2.5, rim=0.8)
        for yy in (y + 5, y + 15):
            c.rect((x + 0.5, yy, x + 16.5, yy + 2), P.GREY[0])
        c.ellipse((x + 3, y + 1, x + 14, y + 4), P.BROWN[1])
    return done((4, 38, 46, 47))


def knight():
    """A toy knight statue: all of plain stone on a plinth (no eyes, no paint),
    so it never passes for the wind-up knight that walks."""
    c, done = TL.prop_canvas(FLAG)
    stone = P.STONE
    c.shaded("rect", (9, 37, 39, 46), CASTLE, radius=2, line=1.0, depth=1.5, rim=0.6)
    c.line([(10, 40), (38, 40)], CASTLE[2], 0.7)
    c.shaded("rect", (17, 22, 31, 38), stone, radius=4, line=1.0, depth=2, rim=0.8)
    c.shaded("ellipse", (16, 6, 32, 24), stone, line=1.0, depth=2, rim=0.8)
    c.rect((19, 13.5, 29, 15.2), stone[2], radius=0.8)
    c.shaded("polygon", [(24, 6), (27, 1), (30, 3), (26, 8)], stone, line=0.7, depth=0.8, rim=0.4)
    c.shaded("rect", (33, 8, 35.5, 38), stone, line=0.7, depth=0.6, rim=0)
    c.shaded("polygon", [(34.2, 2), (37.5, 9), (31, 9)], stone, line=0.7, depth=0.6, rim=0.3)
    c.shaded("polygon", [(11, 24), (20, 24), (20, 32), (15.5, 37), (11, 32)], stone, line=0.8,
             depth=1, rim=0.5)
    # a crack: it has stood here a long time
    c.line([(21, 27), (23, 31), (22, 34)], stone[2], 0.6)
    return done((8, 40, 42, 47))


def drum():
    c, done = TL.prop_canvas(FLAG)
    c.shaded("rect", (7, 14, 41, 43), P.RED, radius=4, line=1.0, depth=3, rim=0.8)
    c.shaded("ellipse", (7, 8, 41, 20), P.SUIT_WHITE, line=1.0, depth=1.5, rim=0.6)
    for i in range(5):
        x = 9 + i * 7.5
        c.line([(x, 19), (x + 3.7, 40), (x + 7.5, 19)], P.YELLOW[0], 1.0)
    c.rect((7.5, 38, 40.5, 42), P.YELLOW[2])
    c.shaded("line", [(16, 4), (26, 13)], P.BROWN, width=2, line=0.6, depth=0.4, rim=0)
    c.shaded("ellipse", (14, 2, 18.5, 6.5), P.SUIT_WHITE, line=0.6, depth=0.6, rim=0)
    return done((5, 38, 45, 47))


# ------------------------------------------------------------------ floors
def checker():
    a, b = P.FLAGSTONE[1], P.STONE[0]

    def paint(c, dx, dy, rnd):
        for y in range(0, T, 12):
            for x in range(0, T, 12):
                col = a if (x // 12 + y // 12) % 2 == 0 else b
                c.rect((x + dx, y + dy, x + dx + 12, y + dy + 12), col)
                c.rect((x + dx + 0.5, y + dy + 0.5, x + dx + 11.5, y + dy + 1.5), D.shade(col, 0.3))
    return TL.tileable(TL.seeded(paint, 1), a)


def carpet(col, border):
    """A rug lying on the flagstones: deep, muted colour (never the bright toy
    bricks' paint), a gold border and tasselled fringes at both ends. Each
    cell is one rug, so a run of carpet cells reads as a row of rugs."""
    deep = D.mix(col[2], P.OUTLINE, 0.25)
    base = (D.mix(deep, P.GREY[0], 0.15), D.mix(col[0], P.GREY[0], 0.35), D.mix(deep, P.OUTLINE, 0.3))
    gold = (D.mix(border[0], base[0], 0.3), border[1], border[2])

    def paint(c):
        # fringes, top and bottom
        for y0, y1 in ((1.5, 6), (42, 46.5)):
            c.rect((7.5, y0, 40.5, y1), P.OUTLINE, radius=1)
            for k in range(9):
                x = 9 + k * 3.75
                c.line([(x, y0 + 0.9), (x, y1 - 0.9)], P.CREAM, 1.5)
        c.shaded("rect", (5, 5, 43, 43), base, radius=1.5, line=1.0, depth=1.5, rim=0.6)
        c.rect((8, 8, 40, 40), gold[0], radius=1)
        c.rect((9.3, 9.3, 38.7, 38.7), base[0], radius=0.8)
        # the motif: a diamond in a diamond, small diamonds at the corners
        cx = cy = 24
        c.polygon([(cx, cy - 11), (cx + 11, cy), (cx, cy + 11), (cx - 11, cy)], base[2])
        c.polygon([(cx, cy - 8), (cx + 8, cy), (cx, cy + 8), (cx - 8, cy)], base[1])
        c.polygon([(cx, cy - 4), (cx + 4, cy), (cx, cy + 4), (cx - 4, cy)], gold[0])
        for x, y in ((13, 13), (35, 13), (13, 35), (35, 35)):
            c.polygon([(x, y - 2.2), (x + 2.2, y), (x, y + 2.2), (x - 2.2, y)], gold[0])
    return TL.floor_with(FLAG, paint)


def planks():
    wood = P.BROWN

    def paint(c, dx, dy, rnd):
        for i in range(4):
            x = i * 12 + dx
            c.rect((x + 0.5, dy, x + 11.5, dy + T), D.shade(wood[0], rnd.uniform(-0.06, 0.1)))
            c.line([(x + 3, dy + 6 + i * 9 % 30), (x + 3, dy + 12 + i * 9 % 30)], wood[2], 0.5)
            c.line([(x + 0.5, dy + 24 * (i % 2)), (x + 11.5, dy + 24 * (i % 2))], wood[2], 0.7)
            c.ellipse((x + 1.5, dy + 2 + 24 * (i % 2), x + 2.5, dy + 3 + 24 * (i % 2)), wood[2])
    return TL.tileable(TL.seeded(paint, 3), wood[2])


def crest_floor():
    """A crest inlaid in the flagstones: a flat round medallion, quartered in
    muted red and gold. Flat and round, nothing like the shield object."""
    red = D.mix(P.RED[2], FLAG_MID, 0.3)
    gold = D.mix(P.YELLOW[2], FLAG_MID, 0.3)

    def paint(c):
        c.ellipse((9, 9, 39, 39), P.FLAGSTONE[2])
        c.ellipse((10.5, 10.5, 37.5, 37.5), P.FLAGSTONE[1])
        c.ellipse((13, 13, 35, 35), gold)
        for a0 in (0, 180):
            c.fill_mask(c.mask("pieslice", ((13, 13, 35, 35), a0, a0 + 90)), red)
        c.line([(13, 24), (35, 24)], P.FLAGSTONE[2], 0.8)
        c.line([(24, 13), (24, 35)], P.FLAGSTONE[2], 0.8)
        c.ellipse((21.5, 21.5, 26.5, 26.5), P.FLAGSTONE[1])
    return TL.floor_with(FLAG, paint)


def cracked():
    def paint(c):
        c.line([(10, 8), (16, 16), (14, 24), (22, 30), (21, 40)], P.FLAGSTONE[2], 0.8)
        c.line([(16, 16), (26, 15)], P.FLAGSTONE[2], 0.7)
        c.ellipse((30, 30, 38, 35), P.GREEN[0])
        c.ellipse((31, 30, 35, 32.5), P.GREEN[1])
    return TL.floor_with(FLAG, paint)


def tiles():
    walls = []
    for st in STONE_SETS:
        walls += TL.wall_set(st)
    props = [turret(), barrels(), knight(), drum()]
    drilled = TL.rubble(FLAG, P.STONE, 52)
    floors = [drilled, FLAG, checker(), carpet(P.RED, P.YELLOW), planks(), crest_floor(),
              cracked(), carpet(P.BLUE, P.YELLOW)]
    return TL.check_tiles(walls + props + floors)


def build(ctx):
    t = tiles()
    assert len(t) == 124 and t[116] is not None
    ctx.pack("vblx_sp00_blc", D.make_sheet(t, 16, T, T, bg=P.OUTLINE), T, T, len(t))
