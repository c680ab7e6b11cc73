"""vblx_sp03_blc: the night factory of level 8, wall threshold 23.

1-16 joined metal walls with a neon stripe, 17-23 factory obstacles, 24 the
broken plate a drilled wall leaves, 25-30 floors (see TILES.md).
"""
from PIL import Image, ImageChops

from common import draw as D
from common import palette as P
from play import _tiles as TL

T = TL.T
NEON_P = (P.NEON_PINK, D.mix(P.NEON_PINK, P.WHITE, 0.6), D.shade(P.NEON_PINK, -0.35))
NEON_C = (P.NEON_CYAN, D.mix(P.NEON_CYAN, P.WHITE, 0.6), D.shade(P.NEON_CYAN, -0.4))
FLOOR_T = (D.mix(P.NIGHT[0], P.METAL[0], 0.35), P.NIGHT[1], P.NIGHT[2])
# wall tops in light steel, well above the dark floors
STEEL = (D.shade(P.METAL[0], 0.3), D.shade(P.METAL[1], 0.4), P.METAL[0])


# ------------------------------------------------------------------ textures
def plates(tones, size=24, seed=1, rivets=True):
    base, lite, dk = tones

    def paint(c, dx, dy, rnd):
        for y in range(0, T, size):
            for x in range(0, T, size):
                X, Y = x + dx, y + dy
                c.rect((X + 0.6, Y + 0.6, X + size - 0.6, Y + size - 0.6),
                       D.shade(base, rnd.uniform(-0.05, 0.05)), radius=1.5)
                c.rect((X + 1.2, Y + 1.0, X + size - 1.5, Y + 1.8), D.mix(base, lite, 0.6))
                if rivets:
                    for rx, ry in ((3, 3), (size - 3, 3), (3, size - 3), (size - 3, size - 3)):
                        c.ellipse((X + rx - 1, Y + ry - 1, X + rx + 1, Y + ry + 1), lite)
                        c.ellipse((X + rx - 0.4, Y + ry, X + rx + 1, Y + ry + 1), dk)
    return TL.tileable(TL.seeded(paint, seed), dk)


def ribs(tones, seed=2):
    base, lite, dk = tones

    def paint(c, dx, dy, rnd):
        for x in range(0, T, 8):
            c.rect((x + dx + 0.5, dy, x + dx + 7.5, dy + T), base)
            c.rect((x + dx + 1.2, dy, x + dx + 2.6, dy + T), D.mix(base, lite, 0.5))
            c.rect((x + dx + 6, dy, x + dx + 7.5, dy + T), D.mix(base, dk, 0.5))
    return TL.tileable(TL.seeded(paint, seed), dk)


def diamond_plate(tones, seed=3):
    base, lite, dk = tones

    def paint(c, dx, dy, rnd):
        for y in range(0, T, 8):
            for x in range(0, T, 8):
                X, Y = x + dx + (4 if (y // 8) % 2 else 0), y + dy
                c.line([(X + 1, Y + 5), (X + 5, Y + 1)], lite, 0.9)
                c.line([(X + 1.5, Y + 5.8), (X + 5.8, Y + 1.5)], dk, 0.6)
    return TL.tileable(TL.seeded(paint, seed), base)


FLOOR = plates(FLOOR_T, seed=301, rivets=False)


class Metal(TL.WallStyle):
    margin = 3
    margin_top = 3
    margin_bottom = 3
    front = 15
    radius = 3
    floor = FLOOR
    top_tex = diamond_plate(STEEL, seed=311)
    front_tex = ribs((D.shade(P.METAL[0], -0.1), P.METAL[1], P.METAL[2]), seed=312)
    edge_col = D.shade(P.METAL[2], -0.5)
    rim_col = None
    trim = NEON_P
    trim_h = 2.5

    def decorate(self, img, mask, geo):
        x0, y0, x1, y1 = geo["box"]
        # a cyan neon tube along every open edge of the top face (the pink
        # stripe lines the edge above the front face)
        top, c0 = geo["top"], geo["canvas"]
        inner = ImageChops.invert(D.grow_mask(ImageChops.invert(top), D.SS * 1.6))
        tube = D.mask_sub(top, inner)
        if not mask & TL.S:
            fy = y1 - self.front
            tube = D.mask_sub(tube, c0.mask("rect", (0, fy - 2, geo["size"][0], geo["size"][1])))
        small = tube.resize(geo["size"], Image.LANCZOS)
        img.paste(Image.new("RGBA", geo["size"], NEON_C[0] + (255,)), (0, 0), small)
        core = D.mask_sub(top, ImageChops.invert(D.grow_mask(ImageChops.invert(top),
                                                             D.SS * 0.6)))
        core = D.mask_and(core, tube).resize(geo["size"], Image.LANCZOS)
        img.paste(Image.new("RGBA", geo["size"], NEON_C[1] + (255,)), (0, 0), core)

        def paint(c):
            # yellow and plum hazard corners on the open top corners
            if not mask & TL.N and not mask & TL.W:
                c.polygon([(x0 + 1.5, y0 + 1.5), (x0 + 8, y0 + 1.5), (x0 + 1.5, y0 + 8)],
                          P.YELLOW[0])
            if not mask & TL.N and not mask & TL.E:
                c.polygon([(x1 - 1.5, y0 + 1.5), (x1 - 8, y0 + 1.5), (x1 - 1.5, y0 + 8)],
                          P.YELLOW[0])
            if mask & TL.S:
                return
            fy = y1 - self.front
            if mask & TL.E and mask & TL.W:
                # a small lit window in long walls
                cx = TL.EXT + 24
                c.rect((cx - 6, fy + 5, cx + 6, fy + 11.5), P.OUTLINE, radius=1)
                c.rect((cx - 5, fy + 6, cx + 5, fy + 10.5), NEON_C[2], radius=0.8)
                c.rect((cx - 4.5, fy + 6.5, cx - 1, fy + 8), NEON_C[1], radius=0.5)
        TL.overlay(img, paint)


# ------------------------------------------------------------------ obstacles
def crates():
    c, done = TL.prop_canvas(FLOOR)
    wood = (P.ORANGE[2], P.ORANGE[0], D.shade(P.ORANGE[2], -0.3))
    for (x, y, s) in ((5, 22, 20), (23, 24, 20), (13, 5, 20)):
        c.shaded("rect", (x, y, x + s, y + s), wood, radius=1.5, line=1.0, depth=2, rim=0.7)
        c.rect((x + 2, y + 2, x + s - 2, y + s - 2), wood[0], radius=1)
        c.line([(x + 2.5, y + 2.5), (x + s - 2.5, y + s - 2.5)], wood[2], 1.4)
        c.line([(x + 2.5, y + s - 2.5), (x + s - 2.5, y + 2.5)], wood[2], 1.4)
    return done((4, 38, 46, 47))


def drums():
    c, done = TL.prop_canvas(FLOOR)
    for (x, y, t) in ((6, 18, P.BLUE), (25, 20, P.TEAL)):
        c.shaded("rect", (x, y, x + 17, y + 25), t, radius=3, line=1.0, depth=2.5, rim=0.8)
        c.ellipse((x + 1, y + 0.5, x + 16, y + 5), t[1])
        c.ellipse((x + 5, y + 1.5, x + 8, y + 3.5), P.GREY[2])
        for yy in (y + 9, y + 17):
            c.rect((x + 0.5, yy, x + 16.5, yy + 1.5), t[2])
        c.polygon(D.star_points(x + 8.5, y + 13, 3, 1.3), P.YELLOW[1])
    return done((4, 38, 46, 47))


def pipes():
    """Two grey pipes joined by a cross pipe with a big green hand wheel: a
    plain valve, nothing that could go off."""
    c, done = TL.prop_canvas(FLOOR)
    for x in (10, 38):
        c.shaded("rect", (x - 5, -2, x + 5, 44), P.GREY, line=1.0, depth=2.5, rim=1)
        for y in (6, 36):
            c.shaded("rect", (x - 6.5, y, x + 6.5, y + 4), (P.GREY[2], P.GREY[0], P.OUTLINE),
                     radius=1, line=0.7, depth=0.8, rim=0.3)
    c.shaded("rect", (14, 20, 34, 28), P.GREY, line=1.0, depth=2, rim=0.8)
    # the wheel: rim, four spokes, hub
    c.shaded("rect", (22, 14, 26, 24), P.GREY, line=0.8, depth=1, rim=0.4)
    wheel = c.mask("ellipse", (14.5, 4, 33.5, 23))
    wheel = D.mask_sub(wheel, c.mask("ellipse", (18, 7.5, 30, 19.5)))
    for a in (45, 135):
        wheel = D.mask_or(wheel, c.mask("line", [D.polar(24, 13.5, 8, a), D.polar(24, 13.5, 8, a + 180)],
                                        width=2.2))
    c.shade_mask(wheel, P.GREEN, line=1.0, depth=1.2, rim=0.6)
    c.shaded("ellipse", (21.5, 11, 26.5, 16), P.GREEN, line=0.8, depth=0.8, rim=0.4)
    return done((2, 38, 46, 47))


def console():
    c, done = TL.prop_canvas(FLOOR)
    c.shaded("rect", (4, 14, 44, 44), P.METAL, radius=3, line=1.0, depth=3, rim=1)
    c.shaded("polygon", [(4, 16), (10, 4), (38, 4), (44, 16)], P.METAL, line=1.0, depth=1.5,
             rim=0.6)
    c.rect((11, 6, 37, 14), P.OUTLINE, radius=1)
    c.rect((12, 7, 36, 13), (24, 60, 70), radius=1)
    c.line([(13, 11), (17, 9), (21, 12), (26, 8), (30, 11), (35, 9)], P.NEON_LIME, 0.8)
    for i, col in enumerate((P.RED, P.YELLOW, P.GREEN, P.BLUE)):
        x = 11 + i * 8.5
        c.shaded("ellipse", (x - 3, 20, x + 3, 26), col, line=0.7, depth=0.8, rim=0.5)
    c.rect((10, 31, 38, 34), P.OUTLINE, radius=1)
    c.rect((11, 31.8, 26, 33.2), P.NEON_CYAN, radius=0.5)
    c.shaded("rect", (30, 36, 38, 41), P.GREY, radius=1, line=0.6, depth=0.6, rim=0)
    return done((2, 38, 46, 47))


def generator():
    c, done = TL.prop_canvas(FLOOR)
    c.shaded("rect", (8, 30, 40, 45), P.METAL, radius=2, line=1.0, depth=2, rim=0.8)
    c.shaded("rect", (18, 8, 30, 32), P.GREY, radius=3, line=1.0, depth=2, rim=0.8)
    for y in range(11, 30, 4):
        c.rect((17, y, 31, y + 2), P.ORANGE[0], radius=1)
    c.shaded("ellipse", (16, 1, 32, 11), P.GREY, line=1.0, depth=1.5, rim=0.6)
    c.line([(12, 4), (16, 8), (13, 10), (17, 14)], P.NEON_CYAN, 1.0)
    c.line([(36, 4), (32, 8), (35, 10), (31, 14)], P.NEON_CYAN, 1.0)
    c.highlight((20, 3, 25, 6), alpha=200)
    for x in (13, 35):
        c.shaded("ellipse", (x - 2.5, 35, x + 2.5, 40), P.RED, line=0.6, depth=0.6, rim=0.3)
    return done((6, 38, 44, 47))


def vent():
    c, done = TL.prop_canvas(FLOOR)
    c.shaded("rect", (5, 8, 43, 44), P.METAL, radius=4, line=1.0, depth=3, rim=1)
    c.ellipse((9, 11, 39, 39), P.OUTLINE)
    c.ellipse((10, 12, 38, 38), P.NIGHT[2])
    for a in range(0, 360, 72):
        p1 = D.polar(24, 25, 3, a)
        p2 = D.polar(24, 25, 12.5, a + 25)
        p3 = D.polar(24, 25, 12.5, a + 55)
        c.polygon([p1, p2, p3], P.METAL[1])
    c.shaded("ellipse", (20.5, 21.5, 27.5, 28.5), P.YELLOW, line=0.6, depth=0.6, rim=0.3)
    return done((4, 38, 46, 47))


def lamp():
    c, done = TL.prop_canvas(FLOOR)
    glow = D.soft_shadow((T, T), (6, 0, 42, 28), alpha=120, blur=4, color=P.NEON_PINK)
    c.shaded("rect", (16, 38, 32, 45), P.METAL, radius=2, line=1.0, depth=1.2, rim=0.5)
    c.shaded("rect", (22, 12, 26, 40), P.GREY, line=0.9, depth=1, rim=0.4)
    c.shaded("rect", (12, 4, 36, 14), NEON_P, radius=5, line=1.0, depth=1.5, rim=0.8)
    c.rect((15, 7, 33, 9), P.WHITE, radius=1)
    return done((12, 40, 38, 47), glow=glow)


# ------------------------------------------------------------------ floors
def grating():
    def paint(c, dx, dy, rnd):
        c.rect((dx, dy, dx + T, dy + T), P.METAL[2])
        for y in range(0, T, 6):
            c.rect((dx, y + dy + 0.6, dx + T, y + dy + 3.6), P.NIGHT[2])
            c.rect((dx, y + dy + 0.6, dx + T, y + dy + 1.2), P.OUTLINE)
        for x in range(0, T, 12):
            c.rect((x + dx, dy, x + dx + 1.5, dy + T), P.METAL[0])
    return TL.tileable(TL.seeded(paint, 4), P.METAL[2])


def hazard():
    """Hazard stripes painted on the floor plates: worn, flat, dark enough to
    stay floor beside the light steel walls."""
    paint_y = D.mix(P.YELLOW[2], FLOOR_T[0], 0.35)

    def paint(c):
        band = D.mask_sub(c.mask("rect", (3, 3, T - 3, T - 3), radius=2),
                          c.mask("rect", (9, 9, T - 9, T - 9), radius=1))
        stripes = c.mask("rect", (0, 0, 0, 0))
        for k in range(-4, 6):
            x = k * 10
            stripes = D.mask_or(stripes, c.mask("polygon", [(x, 48), (x + 5, 48), (x + 53, 0),
                                                            (x + 48, 0)]))
        c.fill_mask(band, paint_y)
        c.fill_mask(D.mask_and(band, stripes), FLOOR_T[2])
    return TL.floor_with(FLOOR, paint)


def neon_line():
    def paint(c):
        c.rect((0, 20, T, 28), (P.NEON_CYAN[0], P.NEON_CYAN[1], P.NEON_CYAN[2], 60))
        c.rect((0, 22.5, T, 25.5), P.NEON_CYAN)
        c.rect((0, 23.3, T, 24.3), P.WHITE)
    return TL.floor_with(FLOOR, paint)


def rivet_plate():
    """Riveted plates in the floor's own dark tone: studs, no raised look."""
    return plates((D.shade(FLOOR_T[0], 0.06), D.mix(FLOOR_T[0], P.METAL[1], 0.5), P.NIGHT[2]),
                  size=24, seed=5)


def puddle():
    def paint(c):
        c.ellipse((7, 14, 41, 38), (30, 36, 70))
        c.ellipse((9, 15, 39, 36), (40, 50, 96))
        c.line([(14, 22), (22, 22)], P.NEON_PINK, 1.0)
        c.line([(25, 29), (34, 29)], P.NEON_CYAN, 1.0)
        c.line([(18, 32), (22, 32)], P.NEON_PINK, 0.7)
    return TL.floor_with(FLOOR, paint)


def broken_plate():
    base = TL.rubble(FLOOR, P.METAL, 330, crack=P.OUTLINE)

    def paint(c):
        c.line([(10, 12), (14, 16)], P.YELLOW[1], 0.7)
        c.line([(36, 30), (33, 35)], P.YELLOW[1], 0.7)
    return TL.floor_with(base, paint)


def tiles():
    walls = TL.wall_set(Metal())
    props = [crates(), drums(), pipes(), console(), generator(), vent(), lamp()]
    floors = [broken_plate(), FLOOR, grating(), hazard(), neon_line(), rivet_plate(), puddle()]
    return TL.check_tiles(walls + props + floors)


def build(ctx):
    t = tiles()
    assert len(t) == 30
    ctx.pack("vblx_sp03_blc", D.make_sheet(t, 16, T, T, bg=P.OUTLINE), T, T, len(t))
