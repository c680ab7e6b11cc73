"""vblx_options (highlighted) and vblx_options_nonsel (idle): 16 cells 88x56.

 1     worlds / levels: a little globe with a flag on it
 2     the portrait frame: a 2-px border round a flat inside (the portrait
       covers all but the border)
 3/4/5 sound: silent (speaker crossed out), effects (speaker and waves),
       effects + music (speaker, waves and a note)
 6-16  the languages' flags, waving: France, United Kingdom, Italy, Germany,
       Spain, Sweden, Russia, Mexico (Latin-American Spanish), Poland, Hungary,
       Brazil (the Portuguese messages are Brazilian)

Every cell is a rounded card. The menus load the sheets with a colour key
and the in-game options without one, so the corners round the cards are one
colour (cell 1's top-left pixel) used nowhere in the art: transparent in the
menus, a dark plum-blue behind the cards in the game.
"""
import math

import numpy as np
from PIL import Image

from common import draw as D
from common import palette as P
from menus import _kit as M

W, H = 88, 56
CORNER = D.mix(P.SCREEN_TOP, P.OUTLINE, 0.5)
# card and frame colours: highlighted (lit yellow border, light card) / idle
LOOK = {
    True: dict(card=(P.CREAM, P.WHITE, P.LETTER_TILE[2]), rim=P.YELLOW, frame=(P.ORANGE[0], P.YELLOW[1])),
    False: dict(card=P.SCREEN_HILL, rim=P.PURPLE, frame=(P.PURPLE[2], P.GREY[1])),
}
FRAME_INSIDE = P.SCREEN_MID


def card(lit):
    look = LOOK[lit]
    c = M.Canvas(W, H, bg=CORNER + (255,))
    rim = look["rim"]
    c.shaded("rect", (1, 1, W - 1, H - 1), rim, radius=11, line=1.0, depth=1.5, rim=0.8)
    c.shaded("rect", (4.5, 4.5, W - 4.5, H - 4.5), look["card"], radius=8, line=0.8, depth=1.6,
             rim=1.0)
    return c


# ---------------------------------------------------------------- flags
def stripes(w, h, cols, vertical=False):
    a = np.zeros((h, w, 3), np.uint8)
    n = len(cols)
    for i, col in enumerate(cols):
        if vertical:
            a[:, i * w // n:(i + 1) * w // n] = col
        else:
            a[i * h // n:(i + 1) * h // n, :] = col
    return Image.fromarray(a, "RGB")


FR_BLUE, FR_RED = (40, 70, 170), (226, 52, 60)
UK_BLUE = (30, 46, 120)
IT_GREEN = (30, 150, 70)
DE_BLACK, DE_GOLD = (44, 36, 48), (252, 204, 36)
ES_YELLOW = (252, 200, 30)
SE_BLUE, SE_YELLOW = (30, 104, 178), (252, 204, 36)
RU_BLUE = (36, 70, 170)
MX_GREEN = (20, 120, 72)
HU_GREEN = (58, 130, 70)
BR_GREEN, BR_BLUE = (30, 150, 70), (40, 56, 140)


def flag(lang, w, h):
    """The flag at w x h at 4x (RGB)."""
    from PIL import ImageDraw
    s = 4
    W4, H4 = w * s, h * s
    white = P.WHITE
    red = FR_RED
    if lang == 0:
        img = stripes(W4, H4, [FR_BLUE, white, red], vertical=True)
    elif lang == 1:
        img = Image.new("RGB", (W4, H4), UK_BLUE)
        d = ImageDraw.Draw(img)
        t = H4 / 5
        d.line([(0, 0), (W4, H4)], fill=white, width=int(t))
        d.line([(0, H4), (W4, 0)], fill=white, width=int(t))
        d.line([(0, 0), (W4, H4)], fill=red, width=int(t / 3))
        d.line([(0, H4), (W4, 0)], fill=red, width=int(t / 3))
        d.rectangle([W4 / 2 - t * 0.8, 0, W4 / 2 + t * 0.8, H4], fill=white)
        d.rectangle([0, H4 / 2 - t * 0.8, W4, H4 / 2 + t * 0.8], fill=white)
        d.rectangle([W4 / 2 - t * 0.45, 0, W4 / 2 + t * 0.45, H4], fill=red)
        d.rectangle([0, H4 / 2 - t * 0.45, W4, H4 / 2 + t * 0.45], fill=red)
    elif lang == 2:
        img = stripes(W4, H4, [IT_GREEN, white, red], vertical=True)
    elif lang == 3:
        img = stripes(W4, H4, [DE_BLACK, red, DE_GOLD])
    elif lang == 4:
        img = Image.new("RGB", (W4, H4), red)
        d = ImageDraw.Draw(img)
        d.rectangle([0, H4 / 4, W4, H4 * 3 / 4], fill=ES_YELLOW)
        # a simple crest: a small red-and-gold shield left of centre
        cx, cy, r = W4 * 0.32, H4 / 2, H4 * 0.16
        d.rounded_rectangle([cx - r, cy - r, cx + r, cy + r * 1.1], radius=r * 0.5, fill=red,
                            outline=(180, 120, 20), width=s)
        d.rectangle([cx - r * 0.35, cy - r * 0.45, cx + r * 0.35, cy + r * 0.45], fill=ES_YELLOW)
    elif lang == 5:
        img = Image.new("RGB", (W4, H4), SE_BLUE)
        d = ImageDraw.Draw(img)
        t = H4 / 5
        d.rectangle([W4 * 0.36 - t / 2, 0, W4 * 0.36 + t / 2, H4], fill=SE_YELLOW)
        d.rectangle([0, H4 / 2 - t / 2, W4, H4 / 2 + t / 2], fill=SE_YELLOW)
    elif lang == 6:
        img = stripes(W4, H4, [white, RU_BLUE, red])
    elif lang == 7:
        img = stripes(W4, H4, [MX_GREEN, white, red], vertical=True)
        d = ImageDraw.Draw(img)
        # the emblem, kept simple: a brown eagle-like bird on a green cactus
        cx, cy, r = W4 / 2, H4 / 2, H4 * 0.2
        d.ellipse([cx - r, cy - r * 0.2, cx + r, cy + r * 1.1], fill=(60, 140, 70))
        d.ellipse([cx - r * 0.7, cy - r * 1.1, cx + r * 0.7, cy + r * 0.5], fill=(140, 90, 50))
        d.ellipse([cx - r * 0.2, cy - r * 1.2, cx + r * 0.45, cy - r * 0.6], fill=(110, 70, 40))
    elif lang == 8:
        img = stripes(W4, H4, [white, red])
    elif lang == 9:
        img = stripes(W4, H4, [red, white, HU_GREEN])
    else:
        # Brazil: the messages are written in Brazilian Portuguese
        img = Image.new("RGB", (W4, H4), BR_GREEN)
        d = ImageDraw.Draw(img)
        mx, my = W4 * 0.09, H4 * 0.13
        d.polygon([(W4 / 2, my), (W4 - mx, H4 / 2), (W4 / 2, H4 - my), (mx, H4 / 2)], fill=ES_YELLOW)
        cx, cy, r = W4 / 2, H4 / 2, H4 * 0.25
        d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=BR_BLUE)
        d.arc([cx - r * 1.9, cy - r * 0.55, cx + r * 1.5, cy + r * 3.3], 232, 300, fill=white,
              width=int(r * 0.22))
        for x, y in ((-0.4, 0.35), (0.1, 0.5), (0.45, 0.3), (-0.1, 0.75)):
            rr = r * 0.07
            d.ellipse([cx + x * r - rr, cy + y * r - rr, cx + x * r + rr, cy + y * r + rr],
                      fill=white)
    return img


def waving(img, amp, light=0.10):
    """The flag bent in a gentle wave: columns shifted up and down, lit on
    the crests and darker in the troughs. Returns RGBA at 4x (taller by 2*amp)."""
    w, h = img.size
    pad = int(math.ceil(amp)) + 1
    src = np.asarray(img).astype(np.float32)
    out = np.zeros((h + 2 * pad, w, 4), np.float32)
    for x in range(w):
        ph = 2 * math.pi * x / w * 1.25
        dy = int(round(amp * math.sin(ph)))
        f = 1 + light * math.cos(ph)
        col = src[:, x] * f if f < 1 else src[:, x] + (255 - src[:, x]) * (f - 1)
        out[pad + dy:pad + dy + h, x, :3] = col
        out[pad + dy:pad + dy + h, x, 3] = 255
    return Image.fromarray(np.clip(out, 0, 255).astype(np.uint8), "RGBA")


def flag_cell(lang, lit):
    c = card(lit)
    fw, fh = 58, 36
    fl = waving(flag(lang, fw, fh), amp=1.6 * 4)
    x0, y0 = (W - fw) / 2 + 1, (H - fl.height / 4) / 2
    # pole on the left: a small grey staff with a gold knob
    c.shaded("rect", (x0 - 4, y0 - 2, x0 - 1, H - 7), P.GREY, line=0.8, depth=1.0, rim=0.5)
    c.shaded("ellipse", (x0 - 5, y0 - 5, x0, y0), P.YELLOW, line=0.8, depth=0.8, rim=0.5)
    m = fl.getchannel("A")
    mx, my = int(c.s(x0)), int(c.s(y0))
    line = Image.new("L", c.size, 0)
    line.paste(m, (mx, my))
    c.fill_mask(M.K.grow(line, c.s(1.0)), P.OUTLINE)
    c.img.alpha_composite(fl, (mx, my))
    return c.result()


# ---------------------------------------------------------------- icons
def globe_cell(lit):
    c = card(lit)
    cx, cy, r = 38, 31, 17
    c.shaded("ellipse", (cx - r, cy - r, cx + r, cy + r), P.BLUE, line=1.0, depth=2.5, rim=1.2)
    land = P.GREEN
    blobs = [(-12, -10, 2, 3), (-4, -15, 9, -6), (3, 0, 14, 13), (-15, 4, -5, 14)]
    clip = c.mask("ellipse", (cx - r + 1, cy - r + 1, cx + r - 1.5, cy + r - 1.5))
    for x0, y0, x1, y1 in blobs:
        m = D.mask_and(c.mask("ellipse", (cx + x0, cy + y0, cx + x1, cy + y1)), clip)
        c.shade_mask(m, land, line=0.6, depth=1.0, rim=0.6)
    c.highlight((cx - 13, cy - 14, cx - 4, cy - 7), P.WHITE, 150)
    # a little flag planted on top: the worlds to visit
    c.shaded("rect", (cx + 9, cy - r - 6, cx + 11, cy - r + 8), P.GREY, line=0.8, depth=0.8, rim=0)
    c.shaded("polygon", [(cx + 11, cy - r - 6), (cx + 22, cy - r - 2), (cx + 11, cy - r + 2)],
             P.RED, line=0.8, depth=1.0, rim=0.6)
    # three dots of a path to the next world
    for x, y in ((62, 45), (68, 39), (72, 32)):
        c.ellipse((x - 2, y - 2, x + 2, y + 2), P.ORANGE[0], line=0.7)
    return c.result()


def frame_cell(lit):
    """Outer 2 px = the visible frame, all inside one flat colour."""
    outer, inner = LOOK[lit]["frame"]
    a = np.zeros((H, W, 3), np.uint8)
    a[:] = outer
    a[1:-1, 1:-1] = inner
    a[2:-2, 2:-2] = FRAME_INSIDE
    return Image.fromarray(a, "RGB")


def speaker(c, x, cy, muted=False):
    c.shaded("rect", (x, cy - 6, x + 9, cy + 6), P.GREY, line=1.0, depth=1.2, rim=0.7)
    c.shaded("polygon", [(x + 8, cy - 6), (x + 19, cy - 15), (x + 19, cy + 15), (x + 8, cy + 6)],
             P.GREY, line=1.0, depth=1.5, rim=0.8)
    if muted:
        c.shaded("polygon", [(x + 8, cy - 6), (x + 19, cy - 15), (x + 19, cy + 15), (x + 8, cy + 6)],
                 (P.GREY[2], P.GREY[0], D.shade(P.GREY[2], -0.3)), line=1.0, depth=1.5, rim=0.8)


def waves(c, x, cy, n, tones=P.TEAL):
    for i in range(n):
        r = 7 + i * 6
        c.arc((x - r, cy - r, x + r, cy + r), -50, 50, P.OUTLINE, width=4.2)
        c.arc((x - r + 0.6, cy - r + 0.6, x + r - 0.6, cy + r - 0.6), -46, 46, tones[0], width=2.6)


def note(c, x, y):
    c.shaded("rect", (x + 5, y - 14, x + 7.5, y + 2), P.PINK, line=0.8, depth=0.6, rim=0)
    c.shaded("polygon", [(x + 5, y - 14), (x + 13, y - 9), (x + 13, y - 5), (x + 7.5, y - 8.5)],
             P.PINK, line=0.8, depth=0.6, rim=0)
    c.shaded("ellipse", (x - 2, y - 2, x + 7.5, y + 5), P.PINK, line=0.8, depth=1.0, rim=0.6)


def sound_cell(level, lit):
    c = card(lit)
    cy = 28
    if level == 0:
        x = 28
        speaker(c, x, cy, muted=True)
        for s in (-1, 1):
            c.line([(x + 25, cy - 7 * s), (x + 37, cy + 7 * s)], P.OUTLINE, 5.4)
        for s in (-1, 1):
            c.line([(x + 25, cy - 7 * s), (x + 37, cy + 7 * s)], P.RED[0], 3.2)
    elif level == 1:
        x = 26
        speaker(c, x, cy)
        waves(c, x + 20, cy, 3)
    else:
        x = 14
        speaker(c, x, cy)
        waves(c, x + 20, cy, 2)
        note(c, 58, cy + 5)
        c.shaded("polygon", D.star_points(68, 17, 5, 2.3), P.YELLOW, line=0.7, depth=0.6, rim=0.4)
    return c.result()


def unique_corner(img, corner_area):
    """Art pixels that round to the corner colour are nudged off it."""
    a = np.array(img.convert("RGB"))
    hit = np.all(a == np.array(CORNER, np.uint8), axis=-1) & ~corner_area
    a[hit] = np.clip(np.array(CORNER) + np.array([0, 0, 3]), 0, 255)
    return Image.fromarray(a, "RGB")


def corner_area():
    """Where the corner colour belongs: outside the card's rounded outline."""
    c = M.Canvas(W, H)
    m = c.mask("rect", (1, 1, W - 1, H - 1), radius=11)
    grown = np.asarray(M.K.grow(m, c.s(1.0)).resize((W, H), Image.BOX)) > 8
    return ~grown


def cells(lit):
    out = [globe_cell(lit), None] + [sound_cell(k, lit) for k in range(3)]
    out += [flag_cell(k, lit) for k in range(11)]
    area = corner_area()
    out = [unique_corner(img, area) if img is not None else None for img in out]
    out[1] = frame_cell(lit)
    return out


def build(ctx):
    for name, lit in (("vblx_options", True), ("vblx_options_nonsel", False)):
        sheet = D.make_sheet(cells(lit), 8, W, H, bg=CORNER)
        ctx.pack(name, sheet, W, H, 16)
