"""The four end pictures shown after the last level (images/verbx5, 6, 9,
10.png, 640x480, in this order): a celebration story.

5: the eight friends cheer with the letters flying round them;
6: a parade through the garden with bunting and balloons;
9: fireworks over the toy castle at night;
10: the group picture, "THE END" spelled in letter tiles.
"""
from PIL import Image, ImageDraw

from common import draw as D
from common import palette as P
from people import _cast as C

W, H = 640, 480
SS = 2   # big pictures: half the usual supersampling keeps the build quick


def canvas_sky(top, bottom):
    c = D.Canvas(W, H, ss=SS)
    c.img.paste(D.vgradient(c.size, top, bottom), (0, 0))
    return c


def tile(c, x, y, ch, size=40, angle=0.0, lit=False):
    """A letter tile centred at (x, y), turned by `angle` degrees."""
    t = D.Canvas(size + 8, size + 8, ss=SS)
    tones = P.YELLOW if lit else P.LETTER_TILE
    t.shaded("rect", (4, 4, size + 4, size + 4), tones, radius=size / 5, line=2, depth=size / 12,
             rim=size / 24)
    t.text((size / 2 + 4, size / 2 + 3), ch, size * 0.7, P.LETTER_INK)
    img = t.img.rotate(angle, resample=Image.BICUBIC, expand=True)
    c.img.alpha_composite(img, (int(c.s(x) - img.width / 2), int(c.s(y) - img.height / 2)))


def confetti(c, seed, n, area=(0, 0, W, H)):
    r = D.rng(seed)
    cols = [P.RED[0], P.YELLOW[0], P.BLUE[0], P.GREEN[0], P.PINK[0], P.TEAL[0], P.ORANGE[0]]
    for _ in range(n):
        x, y = r.uniform(area[0], area[2]), r.uniform(area[1], area[3])
        a = r.uniform(0, 180)
        p = [D.polar(x, y, 4, a), D.polar(x, y, 4, a + 150), D.polar(x, y, 4, a + 180),
             D.polar(x, y, 4, a + 330)]
        c.polygon(p, r.choice(cols))


def hills(c, y, tones, bumps, seed):
    r = D.rng(seed)
    pts = [(0, H)]
    for i in range(bumps + 1):
        x = i * W / bumps
        pts.append((x, y + r.uniform(-18, 18)))
    pts.append((W, H))
    # smooth the ridge with a fan of ellipses along it
    m = c.mask("polygon", pts)
    for (x0, y0), (x1, y1) in zip(pts[1:-2], pts[2:-1]):
        m = D.mask_or(m, c.mask("ellipse", (x0 - 10, min(y0, y1) - 20, x1 + 10, max(y0, y1) + 40)))
    c.shade_mask(m, tones, line=2, depth=0, rim=2)


def sun(c, x, y, r):
    for i in range(12):
        a = i * 30 + 8
        c.polygon([D.polar(x, y, r * 1.6, a), D.polar(x, y, r * 1.1, a - 9),
                   D.polar(x, y, r * 1.1, a + 9)], P.YELLOW[1])
    c.shaded("ellipse", (x - r, y - r, x + r, y + r), P.YELLOW, line=2, depth=3, rim=1.5)


def cloud(c, x, y, s):
    m = D.blank_mask(c.size)
    for dx, dy, r in ((0, 0, 1.0), (-1.1, 0.35, 0.7), (1.1, 0.3, 0.75), (0.5, -0.45, 0.7)):
        m = D.mask_or(m, c.mask("ellipse", (x + (dx - r) * s, y + (dy - r) * s, x + (dx + r) * s,
                                            y + (dy + r) * s)))
    c.shade_mask(m, (P.WHITE, P.WHITE, P.SNOW[0]), line=2, depth=3, rim=0)


def row_of_friends(c, y, k, order, arms="both", mood="pleased", xs=None):
    xs = xs or [W * (i + 0.5) / len(order) for i in range(len(order))]
    for x, who in zip(xs, order):
        C.bust(c, who, x, y, k, arms=arms, mood=mood, body=True)


def cheer():
    c = canvas_sky(P.SKY[2], P.SKY[1])
    sun(c, 560, 74, 36)
    cloud(c, 110, 80, 26)
    cloud(c, 330, 56, 20)
    hills(c, 330, P.HEDGE, 5, 1)
    hills(c, 370, P.GRASS, 4, 2)
    # the letters fly up round the friends
    # the game's name in an arch, a few loose letters tumbling beside it
    for i, ch in enumerate("VERBOLIX"):
        t = (i - 3.5) / 3.5
        tile(c, 320 + t * 200, 200 - (1 - t * t) * 90, ch, size=44, angle=-t * 18,
             lit=ch in "VX")
    r = D.rng(5)
    for i, (ch, x, y) in enumerate((("A", 60, 120), ("W", 586, 150), ("S", 236, 36),
                                    ("D", 600, 236), ("O", 470, 36))):
        tile(c, x, y, ch, size=28, angle=r.uniform(-30, 30))
    confetti(c, 7, 70, (0, 0, W, 260))
    order = [1, 2, 3, 4, 5, 6, 7, 8]
    xs = [48 + i * 78 for i in range(8)]
    for n, (x, who) in enumerate(zip(xs, order)):
        C.bust(c, who, x, 338 + (n % 2) * 30, 2.0, arms="both", mood="pleased", body=True)
    return c.result()


def bunting(c, y0, y1, seed):
    pts = [(i * W / 40, y0 + (y1 - y0) * (1 - ((i - 20) / 20) ** 2)) for i in range(41)]
    c.line(pts, P.OUTLINE, 1.5)
    cols = [P.RED, P.YELLOW, P.BLUE, P.GREEN, P.PINK]
    for i in range(1, 40, 2):
        x, y = pts[i]
        c.shaded("polygon", [(x - 10, y), (x + 10, y), (x, y + 22)], cols[i % 5], line=1.5,
                 depth=1.5, rim=0.6)


def parade():
    c = canvas_sky(P.SKY[1], D.mix(P.SKY[1], P.WHITE, 0.6))
    cloud(c, 500, 70, 24)
    hills(c, 200, P.HEDGE, 6, 3)
    c.rect((0, 240, W, H), P.GRASS[0])
    # the garden path winding towards us
    c.polygon([(250, 240), (330, 240), (560, H), (120, H)], P.PATH[0], line=2)
    r = D.rng(11)
    for _ in range(40):
        x, y = r.uniform(0, W), r.uniform(250, H)
        if 150 + (y - 240) * -0.5 < x < 330 + (y - 240) * 1.0:
            continue
        s = 3 + (y - 240) / 40
        for i in range(5):
            px, py = D.polar(x, y, s, i * 72)
            c.ellipse((px - s * 0.8, py - s * 0.8, px + s * 0.8, py + s * 0.8),
                      r.choice([P.FLOWER[0], P.WHITE, P.YELLOW[1]]))
        c.ellipse((x - s * 0.6, y - s * 0.6, x + s * 0.6, y + s * 0.6), P.YELLOW[0])
    # hedges on either side
    for x0, x1 in ((-20, 120), (520, 660)):
        c.shaded("rect", (x0, 196, x1, 262), P.HEDGE, radius=14, line=2, depth=6, rim=2)
    bunting(c, 20, 90, 4)
    # the friends march down the path, the far ones smaller, balloons up
    march = [(8, 300, 262, 0.9), (5, 330, 292, 1.05), (2, 250, 300, 1.1), (6, 360, 336, 1.3),
             (1, 220, 350, 1.4), (3, 420, 390, 1.6), (4, 160, 400, 1.65), (7, 510, 430, 1.85)]
    for who, x, y, k in march:
        bx, by = x + 24 * k, y - 66 * k
        c.line([(x + 19 * k, y - 6 * k), (bx, by + 14 * k)], P.OUTLINE, max(1.0, k * 0.8))
        col = C.THEME[who] if who != 8 else P.RED
        c.shaded("ellipse", (bx - 11 * k, by - 14 * k, bx + 11 * k, by + 14 * k), col, line=1.5,
                 depth=2 * k, rim=k)
        c.highlight((bx - 7 * k, by - 10 * k, bx - 3 * k, by - 4 * k), alpha=170)
        C.bust(c, who, x, y, 1.5 * k, arms="wave", mood="pleased", body=True)
    confetti(c, 13, 40, (0, 100, W, 240))
    return c.result()


def castle(c):
    st = P.STONE
    base_y = 380
    c.shaded("rect", (150, 230, 490, base_y), st, line=2, depth=6, rim=2)
    for x0, w_, top in ((110, 80, 170), (450, 80, 170), (270, 100, 130)):
        c.shaded("rect", (x0, top, x0 + w_, base_y), st, line=2, depth=6, rim=2)
        for i in range(4):
            bx = x0 + i * w_ / 4 + 2
            c.shaded("rect", (bx, top - 16, bx + w_ / 4 - 6, top + 2), st, line=2, depth=3, rim=1)
        roof = [(x0 - 10, top - 16), (x0 + w_ + 10, top - 16), (x0 + w_ / 2, top - 90)]
        c.shaded("polygon", roof, P.BLUE if x0 != 270 else P.RED, line=2, depth=5, rim=2)
        fx, fy = x0 + w_ / 2, top - 90
        c.line([(fx, fy), (fx, fy - 30)], P.OUTLINE, 2)
        c.shaded("polygon", [(fx, fy - 30), (fx + 26, fy - 23), (fx, fy - 16)], P.YELLOW, line=1.5,
                 depth=1.5)
        for wy in (top + 40, top + 110):
            if wy < base_y - 40:
                c.shaded("rect", (fx - 10, wy, fx + 10, wy + 26), (P.YELLOW[1], P.WHITE, P.YELLOW[0]),
                         radius=10, line=2, depth=0, rim=0)
    for i in range(8):
        bx = 152 + i * 42
        c.shaded("rect", (bx, 214, bx + 30, 232), st, line=2, depth=3, rim=1)
    c.shaded("rect", (290, 300, 350, base_y), P.BROWN, radius=28, line=2, depth=4, rim=1)
    c.rect((150, 262, 490, 270), P.BANNER[0])


def firework(c, x, y, r, col, seed):
    rr = D.rng(seed)
    for i in range(16):
        a = i * 22.5 + rr.uniform(-4, 4)
        p0 = D.polar(x, y, r * 0.3, a)
        p1 = D.polar(x, y, r, a)
        c.line([p0, p1], col, 3)
        c.ellipse((p1[0] - 3.5, p1[1] - 3.5, p1[0] + 3.5, p1[1] + 3.5), P.WHITE)
    for i in range(8):
        p1 = D.polar(x, y, r * 0.55, i * 45 + 11)
        c.ellipse((p1[0] - 2.5, p1[1] - 2.5, p1[0] + 2.5, p1[1] + 2.5), P.YELLOW[1])
    c.ellipse((x - 5, y - 5, x + 5, y + 5), P.WHITE)


def fireworks():
    c = canvas_sky(P.NIGHT[2], P.SCREEN_LOW)
    r = D.rng(17)
    for _ in range(70):
        x, y = r.uniform(0, W), r.uniform(0, 300)
        s = r.uniform(0.8, 1.8)
        c.ellipse((x - s, y - s, x + s, y + s), P.WHITE)
    glow = D.blank_mask(c.size)
    for (x, y, rad, col, seed) in ((150, 100, 70, P.NEON_PINK, 1), (330, 60, 56, P.YELLOW[0], 2),
                                   (500, 110, 76, P.NEON_CYAN, 3), (240, 200, 40, P.NEON_LIME, 4),
                                   (585, 250, 36, P.ORANGE[0], 5), (60, 230, 34, P.BLUE[1], 6)):
        firework(c, x, y, rad, col, seed)
    castle(c)
    hills(c, 390, P.SCREEN_HILL, 5, 8)
    # the friends watch from the front, delighted
    order = [2, 5, 1, 8, 7, 3, 6, 4]
    for i, who in enumerate(order):
        C.bust(c, who, 40 + i * 80, 440 + (i % 2) * 14, 1.4, arms="wave" if i % 3 == 0 else "none",
               mood="pleased", body=True)
    return c.result()


def group():
    c = canvas_sky(P.SCREEN_MID, P.PURPLE[1])
    # rays from the middle of the picture
    m = D.blank_mask(c.size)
    d = ImageDraw.Draw(m)
    for i in range(18):
        a = i * 20
        d.polygon([(c.s(W / 2), c.s(300))] + [tuple(c.s(v) for v in D.polar(W / 2, 300, 700, a + e))
                                                for e in (0, 9)], fill=40)
    c.fill_mask(m, P.WHITE)
    confetti(c, 23, 80)
    # THE END in big tiles
    for i, ch in enumerate("THE"):
        tile(c, 200 + i * 62, 62, ch, size=54, angle=(i - 1) * -4)
    for i, ch in enumerate("END"):
        tile(c, 318 + i * 62, 130, ch, size=54, angle=(i - 1) * 4, lit=True)
    # two rows, the back one on a step
    row_of_friends(c, 276, 2.3, [5, 6, 2, 7], arms="both", mood="pleased",
                   xs=[130, 250, 390, 510])
    row_of_friends(c, 372, 2.5, [1, 4, 8, 3], arms="wave", mood="normal",
                   xs=[80, 240, 400, 560])
    C.sparkles(c, [(60, 40, 12), (590, 60, 14), (110, 180, 8), (545, 200, 9)])
    return c.result()


def build(ctx):
    for name, fn in (("verbx5", cheer), ("verbx6", parade), ("verbx9", fireworks),
                     ("verbx10", group)):
        ctx.picture(f"images/{name}.png", D.on_background(fn(), P.NIGHT[2]))
