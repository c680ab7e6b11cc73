"""The 27 avatar pictures a player can take as his picture (public/avatars/).

120x120 opaque pictures. The game shows them cut from the centre to the
size of the picture frame (about 84x52), so every face or motif keeps its
eyes, mouth or shape inside the middle band (x 18-102, y 34-86); the rest
of the square is background and the tops of hats and ears.
Avatars 1-8 are the eight characters, 9-18 animals, 19-27 things of the
game (a letter tile, a star coin, a key, ...).
"""
from common import draw as D
from common import faces as F
from common import palette as P
from people import _cast as C

S = 120
CX, CY = 60, 60


def background(tones, seed):
    c = D.Canvas(S, S)
    c.img.paste(D.vgradient(c.size, D.mix(tones[1], P.WHITE, 0.35), tones[0]), (0, 0))
    c.ellipse((CX - 46, CY - 46, CX + 46, CY + 46), D.mix(tones[1], P.WHITE, 0.55))
    r = D.rng(seed)
    for _ in range(9):
        x, y = r.uniform(6, S - 6), r.uniform(6, S - 6)
        if (x - CX) ** 2 + (y - CY) ** 2 < 50 ** 2:
            continue
        s = r.uniform(1.5, 3.0)
        c.ellipse((x - s, y - s, x + s, y + s), D.mix(tones[1], P.WHITE, 0.7))
    return c


def character(who):
    c = background(C.THEME[who], who)
    k = 2.0 if who != 6 else 1.85
    C.bust(c, who, CX, CY + (2 if who == 8 else 0), k, arms="none")
    return c


# ------------------------------------------------------------------ animals
def eyes(c, y, spread, w=7, h=9):
    for i in (-1, 1):
        x = CX + i * spread
        c.ellipse((x - w / 2, y - h / 2, x + w / 2, y + h / 2), P.OUTLINE)
        c.ellipse((x - w / 2 + 1.2, y - h / 2 + 1.2, x - w / 2 + 3.8, y - h / 2 + 3.8), P.WHITE)


def cheeks(c, y, spread):
    for i in (-1, 1):
        x = CX + i * spread
        c.ellipse((x - 4.5, y - 2.5, x + 4.5, y + 2.5), P.CHEEK)


def smile(c, y, w=6):
    c.arc((CX - w, y - 4, CX + w, y + 4), 20, 160, P.OUTLINE, 2)


def cat(c, fur=P.ORANGE, stripes=True):
    for i in (-1, 1):
        c.shaded("polygon", [(CX + i * 14, 40), (CX + i * 30, 22), (CX + i * 28, 50)], fur, line=2)
        c.polygon([(CX + i * 18, 41), (CX + i * 27, 29), (CX + i * 26, 46)], P.PINK[1])
    c.shaded("ellipse", (CX - 30, 34, CX + 30, 88), fur, line=2, depth=4, rim=1.5)
    if stripes:
        for dx in (-6, 0, 6):
            c.line([(CX + dx, 36), (CX + dx, 43)], fur[2], 2.2)
    c.ellipse((CX - 13, 62, CX + 13, 82), P.WHITE)
    eyes(c, 56, 12)
    c.polygon([(CX - 4, 65), (CX + 4, 65), (CX, 69)], P.PINK[0])
    smile(c, 71, 5)
    for i in (-1, 1):
        for dy in (-2, 3):
            c.line([(CX + i * 15, 68 + dy), (CX + i * 29, 65 + dy * 2)], P.OUTLINE, 1.0)


def dog(c):
    fur = P.BROWN
    c.shaded("ellipse", (CX - 29, 33, CX + 29, 88), (fur[1], P.SKIN[1], fur[0]), line=2, depth=4,
             rim=1.5)
    for i in (-1, 1):
        c.shaded("ellipse", (CX + i * 30 - 10, 30, CX + i * 30 + 10, 74), fur, line=2, depth=3)
    c.ellipse((CX - 4, 44, CX + 16, 62), fur[0])
    c.ellipse((CX - 14, 64, CX + 14, 84), P.SKIN[1])
    eyes(c, 56, 11)
    c.shaded("ellipse", (CX - 6, 63, CX + 6, 71), (P.OUTLINE, P.GREY[0], P.OUTLINE), line=0,
             depth=0, rim=1)
    c.arc((CX - 7, 68, CX, 78), 0, 150, P.OUTLINE, 2)
    c.arc((CX, 68, CX + 7, 78), 30, 180, P.OUTLINE, 2)
    c.shaded("ellipse", (CX - 4, 77, CX + 4, 86), P.RED, line=1.2, depth=1, rim=0)


def rabbit(c):
    fur = P.SUIT_WHITE
    for i in (-1, 1):
        c.shaded("ellipse", (CX + i * 13 - 8, -4, CX + i * 13 + 8, 46), fur, line=2, depth=3)
        c.ellipse((CX + i * 13 - 3.5, 4, CX + i * 13 + 3.5, 40), P.PINK[1])
    c.shaded("ellipse", (CX - 28, 34, CX + 28, 88), fur, line=2, depth=4, rim=1.5)
    eyes(c, 56, 11)
    cheeks(c, 68, 17)
    c.polygon([(CX - 4, 64), (CX + 4, 64), (CX, 68)], P.PINK[0])
    c.line([(CX, 68), (CX, 72)], P.OUTLINE, 1.5)
    smile(c, 72, 5)
    c.rect((CX - 4, 75, CX + 4, 81), P.WHITE, radius=1.5, line=1)


def fox(c):
    fur = P.ORANGE
    for i in (-1, 1):
        c.shaded("polygon", [(CX + i * 10, 40), (CX + i * 32, 16), (CX + i * 30, 52)], fur, line=2)
        c.polygon([(CX + i * 16, 40), (CX + i * 28, 26), (CX + i * 27, 46)], P.OUTLINE)
    c.shaded("polygon", [(CX - 34, 46), (CX - 20, 34), (CX + 20, 34), (CX + 34, 46), (CX + 22, 72),
                         (CX, 88), (CX - 22, 72)], fur, line=2, depth=4, rim=1.5)
    c.polygon([(CX - 32, 50), (CX - 10, 62), (CX, 87), (CX + 10, 62), (CX + 32, 50), (CX + 20, 72),
               (CX, 86), (CX - 20, 72)], P.WHITE)
    eyes(c, 55, 12)
    c.ellipse((CX - 4.5, 76, CX + 4.5, 82), P.OUTLINE)


def mouse(c):
    fur = P.GREY
    for i in (-1, 1):
        c.shaded("ellipse", (CX + i * 26 - 17, 18, CX + i * 26 + 17, 52), fur, line=2, depth=3)
        c.ellipse((CX + i * 26 - 11, 24, CX + i * 26 + 11, 46), P.PINK[1])
    c.shaded("ellipse", (CX - 25, 36, CX + 25, 86), fur, line=2, depth=4, rim=1.5)
    eyes(c, 58, 10, w=6, h=8)
    cheeks(c, 70, 15)
    c.shaded("ellipse", (CX - 4, 68, CX + 4, 74), P.PINK, line=1.2, depth=1, rim=0)
    for i in (-1, 1):
        for dy in (-2, 3):
            c.line([(CX + i * 7, 72 + dy), (CX + i * 27, 69 + dy * 2)], P.OUTLINE, 1.0)
    smile(c, 77, 4)


def frog(c):
    g = P.GREEN
    c.shaded("ellipse", (CX - 34, 42, CX + 34, 88), g, line=2, depth=4, rim=1.5)
    for i in (-1, 1):
        c.shaded("ellipse", (CX + i * 17 - 13, 28, CX + i * 17 + 13, 54), g, line=2, depth=2)
        c.ellipse((CX + i * 17 - 8, 33, CX + i * 17 + 8, 49), P.WHITE, line=1.2)
        c.ellipse((CX + i * 17 - 4, 36, CX + i * 17 + 4, 47), P.OUTLINE)
        c.ellipse((CX + i * 17 - 3, 37, CX + i * 17, 40), P.WHITE)
    cheeks(c, 70, 21)
    c.arc((CX - 18, 58, CX + 18, 80), 20, 160, P.OUTLINE, 2.2)


def owl(c):
    f = P.BROWN
    for i in (-1, 1):
        c.shaded("polygon", [(CX + i * 14, 36), (CX + i * 30, 20), (CX + i * 30, 44)], f, line=2)
    c.shaded("ellipse", (CX - 31, 30, CX + 31, 92), f, line=2, depth=4, rim=1.5)
    for i in (-1, 1):
        c.ellipse((CX + i * 14 - 13, 42, CX + i * 14 + 13, 68), P.CREAM, line=1.2)
        c.ellipse((CX + i * 14 - 7, 48, CX + i * 14 + 7, 62), P.OUTLINE)
        c.ellipse((CX + i * 14 - 5, 50, CX + i * 14 - 1, 54), P.WHITE)
    c.shaded("polygon", [(CX - 5, 64), (CX + 5, 64), (CX, 74)], P.ORANGE, line=1.2, depth=1)
    for dx in (-10, 0, 10):
        c.arc((CX + dx - 5, 76, CX + dx + 5, 84), 20, 160, f[2], 1.6)


def lion(c):
    mane = P.ORANGE
    pts = [D.polar(CX, CY + 2, 38 if i % 2 == 0 else 31, i * 18) for i in range(20)]
    c.shaded("polygon", pts, mane, line=2, depth=3, rim=1)
    c.shaded("ellipse", (CX - 24, 38, CX + 24, 86), P.YELLOW, line=2, depth=3, rim=1.2)
    for i in (-1, 1):
        c.shaded("ellipse", (CX + i * 20 - 7, 34, CX + i * 20 + 7, 48), P.YELLOW, line=1.5, depth=1)
    eyes(c, 56, 10)
    c.ellipse((CX - 11, 64, CX + 11, 82), P.YELLOW[1])
    c.polygon([(CX - 5, 64), (CX + 5, 64), (CX, 70)], P.BROWN[2])
    smile(c, 74, 5)


def panda(c):
    dark = P.PENGUIN
    for i in (-1, 1):
        c.shaded("ellipse", (CX + i * 22 - 10, 28, CX + i * 22 + 10, 48), dark, line=2, depth=2)
    c.shaded("ellipse", (CX - 30, 34, CX + 30, 88), P.SUIT_WHITE, line=2, depth=4, rim=1.5)
    for i in (-1, 1):
        c.ellipse((CX + i * 12 - 9, 48, CX + i * 12 + 8, 64), dark[0])
        c.ellipse((CX + i * 12 - 3, 52, CX + i * 12 + 3, 59), P.WHITE)
        c.ellipse((CX + i * 12 - 1.5, 54, CX + i * 12 + 1.5, 58), P.OUTLINE)
    cheeks(c, 71, 19)
    c.ellipse((CX - 5, 65, CX + 5, 71), P.OUTLINE)
    smile(c, 75, 4)


def pig(c):
    p = P.PINK
    for i in (-1, 1):
        c.shaded("polygon", [(CX + i * 12, 38), (CX + i * 28, 28), (CX + i * 28, 48)], p, line=2)
    c.shaded("ellipse", (CX - 30, 34, CX + 30, 88), (p[1], P.WHITE, p[0]), line=2, depth=4,
             rim=1.5)
    eyes(c, 54, 12)
    c.shaded("ellipse", (CX - 12, 60, CX + 12, 76), p, line=1.5, depth=2, rim=0.8)
    for i in (-1, 1):
        c.ellipse((CX + i * 5 - 2, 66, CX + i * 5 + 2, 71), p[2])
    smile(c, 80, 5)


ANIMALS = [(cat, P.TEAL), (dog, P.GREEN), (rabbit, P.PINK), (fox, P.BLUE), (mouse, P.YELLOW),
           (frog, P.SKY), (owl, P.PURPLE), (lion, P.RED), (panda, P.GREEN), (pig, P.TEAL)]


# ------------------------------------------------------------------ things
def letter(c):
    c.shaded("rect", (CX - 30, CY - 28, CX + 30, CY + 30), P.LETTER_TILE, radius=10, line=2,
             depth=5, rim=2)
    c.text((CX - 1, CY - 1), "A", 44, P.LETTER_INK)


def star_coin(c):
    c.shaded("ellipse", (CX - 28, CY - 28, CX + 28, CY + 28), P.YELLOW, line=2, depth=4, rim=2)
    c.ellipse((CX - 20, CY - 20, CX + 20, CY + 20), P.YELLOW[2])
    c.shaded("polygon", D.star_points(CX, CY + 1, 17, 7), P.YELLOW, line=1.5, depth=2, rim=1)
    c.highlight((CX - 22, CY - 22, CX - 10, CY - 12), alpha=170)


def key(c):
    g = P.YELLOW
    ring = D.mask_sub(c.mask("ellipse", (CX - 40, CY - 16, CX - 8, CY + 16)),
                      c.mask("ellipse", (CX - 31, CY - 7, CX - 17, CY + 7)))
    c.shade_mask(ring, g, line=2, depth=3, rim=1.2)
    c.shaded("rect", (CX - 10, CY - 5, CX + 38, CY + 5), g, line=2, depth=2, rim=1, radius=2)
    for x in (CX + 22, CX + 31):
        c.shaded("rect", (x, CY + 3, x + 6, CY + 15), g, line=2, depth=2, rim=0)


def heart(c):
    m = D.mask_or(D.mask_or(c.mask("ellipse", (CX - 28, CY - 24, CX + 2, CY + 4)),
                            c.mask("ellipse", (CX - 2, CY - 24, CX + 28, CY + 4))),
                  c.mask("polygon", [(CX - 27, CY - 6), (CX + 27, CY - 6), (CX, CY + 28)]))
    c.shade_mask(m, P.RED, line=2, depth=4, rim=1.5)
    c.highlight((CX - 20, CY - 18, CX - 10, CY - 9), alpha=190)


def sun(c):
    for i in range(12):
        a = i * 30
        c.shaded("polygon", [D.polar(CX, CY, 42, a), D.polar(CX, CY, 26, a - 11),
                             D.polar(CX, CY, 26, a + 11)], P.ORANGE, line=1.5, depth=1.5)
    c.shaded("ellipse", (CX - 27, CY - 27, CX + 27, CY + 27), P.YELLOW, line=2, depth=4, rim=1.5)
    eyes(c, CY - 4, 9, w=6, h=8)
    cheeks(c, CY + 6, 15)
    smile(c, CY + 8, 7)


def flower(c):
    c.shaded("line", [(CX, CY + 10), (CX + 4, CY + 58)], P.GREEN, width=5, line=1.5)
    for i in range(6):
        x, y = D.polar(CX, CY - 2, 18, i * 60 - 90)
        c.shaded("ellipse", (x - 13, y - 13, x + 13, y + 13), P.PINK, line=2, depth=2, rim=1)
    c.shaded("ellipse", (CX - 13, CY - 15, CX + 13, CY + 11), P.YELLOW, line=2, depth=2, rim=1)
    eyes(c, CY - 4, 5, w=3.5, h=5)
    smile(c, CY + 2, 4)


def rocket(c):
    for i in (-1, 1):
        c.shaded("polygon", [(CX + i * 10, CY + 6), (CX + i * 26, CY + 26), (CX + i * 10, CY + 24)],
                 P.RED, line=2, depth=2)
    c.shaded("polygon", [(CX - 8, CY + 26), (CX + 8, CY + 26), (CX, CY + 46)], P.ORANGE, line=1.5)
    body = D.mask_and(c.mask("ellipse", (CX - 16, CY - 44, CX + 16, CY + 60)),
                      c.mask("rect", (CX - 20, CY - 50, CX + 20, CY + 28)))
    c.shade_mask(body, P.SUIT_WHITE, line=2, depth=3, rim=1.2)
    c.shaded("ellipse", (CX - 9, CY - 14, CX + 9, CY + 4), P.GLASS, line=2, depth=2, rim=1)
    nose = D.mask_and(body, c.mask("rect", (CX - 20, CY - 50, CX + 20, CY - 26)))
    c.shade_mask(nose, P.RED, line=0, depth=2, rim=0.8)


def crown(c):
    pts = [(CX - 32, CY + 18), (CX - 34, CY - 18), (CX - 17, CY - 2), (CX, CY - 26),
           (CX + 17, CY - 2), (CX + 34, CY - 18), (CX + 32, CY + 18)]
    c.shaded("polygon", pts, P.YELLOW, line=2, depth=4, rim=1.5)
    c.shaded("rect", (CX - 33, CY + 10, CX + 33, CY + 24), P.YELLOW, line=2, depth=2, rim=1,
             radius=3)
    for x, col in ((CX - 18, P.RED), (CX, P.BLUE), (CX + 18, P.GREEN)):
        c.shaded("ellipse", (x - 5, CY + 12, x + 5, CY + 22), col, line=1.2, depth=1.5, rim=0.6)
    for x, y in ((CX - 34, CY - 20), (CX, CY - 28), (CX + 34, CY - 20)):
        c.shaded("ellipse", (x - 4.5, y - 4.5, x + 4.5, y + 4.5), P.PINK, line=1.2, depth=1)


def balloons(c):
    c.line([(CX - 14, CY + 10), (CX + 2, CY + 56)], P.OUTLINE, 1.2)
    c.line([(CX + 16, CY + 6), (CX + 2, CY + 56)], P.OUTLINE, 1.2)
    for x, y, col in ((CX - 14, CY - 14, P.RED), (CX + 16, CY - 18, P.BLUE)):
        c.shaded("ellipse", (x - 17, y - 21, x + 17, y + 21), col, line=2, depth=3, rim=1.2)
        c.polygon([(x - 3, y + 24), (x + 3, y + 24), (x, y + 19)], col[2], line=1)
        c.highlight((x - 11, y - 15, x - 4, y - 6), alpha=190)


THINGS = [(letter, P.BLUE), (star_coin, P.PURPLE), (key, P.TEAL), (heart, P.PINK),
          (sun, P.SKY), (flower, P.GREEN), (rocket, P.PURPLE), (crown, P.RED),
          (balloons, P.YELLOW)]


def pictures():
    out = [character(w) for w in range(1, 9)]
    for n, (fn, tones) in enumerate(ANIMALS + THINGS, 9):
        c = background(tones, n)
        fn(c)
        out.append(c)
    return [D.on_background(c.result(), P.WHITE) for c in out]


def build(ctx):
    for n, img in enumerate(pictures(), 1):
        ctx.picture(f"public/avatars/avatar{n:02d}.png", img)
