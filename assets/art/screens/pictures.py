"""Single pictures of the game and the launcher.

images/vblx_icon.bmp    32x32 window icon: the "V" letter block with a star
images/vblx_nuit.png    640x480 darkness overlay (object 46): one uniform
                        opaque night colour; the game cuts the lit window
                        round the player itself, and its top-left corner
                        feeds the rounded corners of that window
images/setup.png        the launcher's title banner (500x90)
images/verbx_enn1.png   the bumblebee of the garden, 100x94 (launcher)
images/verbx_enn3.png   the hedgehog of the garden, 100x100 (launcher)
The launcher pictures keep an alpha channel (wxWidgets shows it); the game's
pictures are plain RGB.
"""
import math

from PIL import Image

from common import draw as D
from common import faces as F
from common import palette as P
from common import screenkit as K


def block(c, x, y, s, ch, tones=P.LETTER_TILE, line=1.5):
    top = s * 0.2
    c.shaded("rect", (x, y + top, x + s, y + s + top),
             (tones[2], tones[0], D.mix(tones[2], P.OUTLINE, 0.3)), radius=s * 0.16, line=line,
             depth=s * 0.05, rim=0)
    c.shaded("rect", (x, y, x + s, y + s), tones, radius=s * 0.16, line=line, depth=s * 0.07,
             rim=s * 0.04)
    c.text((x + s / 2, y + s / 2), ch, s * 0.7, P.LETTER_INK)


# ------------------------------------------------------------------ game

def icon():
    c = K.FastCanvas(32, 32, bg=P.SCREEN_TOP + (255,))
    block(c, 2.5, 1.5, 25, "V", line=1.2)
    c.polygon(D.star_points(25.5, 6.5, 6.2, 2.6), P.YELLOW[0], line=1.0)
    return c.result().convert("RGB")


def night():
    return Image.new("RGB", (640, 480), P.NIGHT_OVERLAY)


# ------------------------------------------------------------------ launcher

def banner():
    w, h = 500, 90
    c = K.FastCanvas(w, h)
    panel = c.mask("rect", (2, 2, w - 2, h - 2), radius=16)
    sky = D.vgradient((w * c.ss, h * c.ss), P.SKY[2], P.SKY[1])
    c.fill_mask(K.grow(panel, c.s(1.5)), P.OUTLINE)
    c.img.paste(sky, (0, 0), panel)
    # hills along the bottom of the panel
    hill = D.mask_and(panel, c.mask("polygon", [(0, h), (0, 70)] + [
        (x, 68 + 5 * math.sin(x / 40.0)) for x in range(0, w + 10, 10)] + [(w, h)]))
    c.shade_mask(hill, P.GRASS, line=1.0, depth=0, rim=1.5)
    for x, y, r in ((60, 30, 2.2), (130, 14, 1.6), (380, 20, 2.0), (450, 40, 1.4), (250, 10, 1.2)):
        c.polygon(D.star_points(x, y, r * 2.4, r * 0.8, n=4, rot=0), P.WHITE)
    s = 42
    x0 = (w - 8 * (s + 6)) / 2 + 3
    for i, ch in enumerate("VERBOLIX"):
        block(c, x0 + i * (s + 6), 16 + (4 if i % 2 else 0), s, ch)
    res = c.result()
    # two of the cast peek in at the ends
    for who, x in ((1, 30), (8, w - 30)):
        hc = F.icon(who, 40)
        res.alpha_composite(hc.result(), (x - 20, 44))
    return res


def bee():
    w, h = 100, 94
    c = K.FastCanvas(w, h)
    cx, cy = 52, 54
    c.ellipse((22, 82, 82, 92), P.SHADOW)
    for i, (dx, ang) in enumerate(((-18, -20), (16, 20))):
        wing = c.mask("ellipse", (cx + dx - 14, cy - 44, cx + dx + 14, cy - 10))
        wing = wing.rotate(ang, center=(c.s(cx + dx), c.s(cy - 27)))
        c.shade_mask(wing, (P.WHITE, P.WHITE, P.ICE[0]), line=1.5, depth=2, rim=0)
    body = c.mask("ellipse", (cx - 32, cy - 20, cx + 32, cy + 30))
    c.shade_mask(body, P.YELLOW, line=2, depth=4, rim=1.6)
    for k in range(2):
        band = c.mask("rect", (cx - 2 + k * 14, 0, cx + 6 + k * 14, h))
        c.fill_mask(D.mask_and(body, band), P.OUTLINE)
    c.shaded("polygon", [(cx + 30, cy + 2), (cx + 44, cy + 8), (cx + 30, cy + 14)], P.GREY, line=1.5,
             depth=1, rim=0)
    # head with antennae, a big smile: the launcher shows the bee at its friendliest
    hx, hy = cx - 24, cy - 4
    for i in (-1, 1):
        c.line([(hx + i * 8, hy - 18), (hx + i * 14, hy - 32)], P.OUTLINE, 2.2)
        c.ellipse((hx + i * 14 - 3.5, hy - 36, hx + i * 14 + 3.5, hy - 29), P.OUTLINE)
    c.shaded("ellipse", (hx - 22, hy - 22, hx + 22, hy + 22), P.YELLOW, line=2, depth=3.5, rim=1.4)
    for i in (-1, 1):
        ex = hx + i * 8
        c.ellipse((ex - 4.5, hy - 8, ex + 4.5, hy + 4), P.OUTLINE)
        c.ellipse((ex - 3, hy - 6.5, ex - 0.2, hy - 3.5), P.WHITE)
        c.ellipse((hx + i * 14 - 4, hy + 5, hx + i * 14 + 4, hy + 9.5), P.CHEEK)
    c.shape("pieslice", ((hx - 7, hy + 4, hx + 7, hy + 16), 0, 180), P.OUTLINE)
    return c.result()


def hedgehog():
    w, h = 100, 100
    c = K.FastCanvas(w, h)
    cx, cy = 50, 60
    c.ellipse((16, 88, 84, 98), P.SHADOW)
    quill = P.HEDGEHOG
    pts = []
    n = 13
    for k in range(n * 2 + 1):
        a = math.radians(160 + k * (220 / (n * 2)))
        r = 40 if k % 2 == 0 else 31
        pts.append((cx + math.cos(a) * r, cy + 4 + math.sin(a) * r * 0.95))
    pts.append((cx + 30, cy + 32))
    pts.append((cx - 30, cy + 32))
    c.shaded("polygon", pts, quill, line=2, depth=4, rim=1.6)
    for k in range(6):
        a = math.radians(200 + k * 28)
        c.line([(cx + math.cos(a) * 16, cy + math.sin(a) * 16 + 2),
                (cx + math.cos(a) * 29, cy + math.sin(a) * 29 + 2)], quill[2], 1.6)
    face = (P.SKIN_TAN[1], P.WHITE, P.SKIN_TAN[0])
    c.shaded("polygon", [(cx - 24, cy + 4), (cx - 14, cy - 8), (cx + 14, cy - 8), (cx + 24, cy + 4),
                         (cx + 9, cy + 34), (cx - 9, cy + 34)], face, line=2, depth=3, rim=1.2)
    for i in (-1, 1):
        ex = cx + i * 9
        c.ellipse((ex - 4.5, cy + 2, ex + 4.5, cy + 13), P.OUTLINE)
        c.ellipse((ex - 3, cy + 3.5, ex - 0.3, cy + 6.5), P.WHITE)
        c.ellipse((cx + i * 15 - 4, cy + 15, cx + i * 15 + 4, cy + 19), P.CHEEK)
    c.shaded("ellipse", (cx - 4, cy + 27, cx + 4, cy + 33), (P.OUTLINE, P.GREY[0], P.OUTLINE),
             line=0, depth=0, rim=1.0)
    c.arc((cx - 7, cy + 12, cx, cy + 22), 30, 150, P.OUTLINE, 1.8)
    c.arc((cx, cy + 12, cx + 7, cy + 22), 30, 150, P.OUTLINE, 1.8)
    for i in (-1, 1):
        c.shaded("ellipse", (cx + i * 14 - 8, cy + 30, cx + i * 14 + 8, cy + 38), face, line=1.6,
                 depth=1.5, rim=0)
    # a little apple on its back, as hedgehogs in picture books carry
    c.shaded("ellipse", (cx + 14, cy - 42, cx + 32, cy - 24), P.RED, line=1.6, depth=2.5, rim=1)
    c.line([(cx + 23, cy - 42), (cx + 25, cy - 48)], P.BROWN[2], 2)
    c.shaded("ellipse", (cx + 25, cy - 50, cx + 35, cy - 44), P.GREEN, line=1.2, depth=1, rim=0)
    return c.result()


def build(ctx):
    ctx.picture("images/vblx_icon.bmp", icon())
    ctx.picture("images/vblx_nuit.png", night())
    ctx.picture("images/setup.png", banner())
    ctx.picture("images/verbx_enn1.png", bee())
    ctx.picture("images/verbx_enn3.png", hedgehog())
