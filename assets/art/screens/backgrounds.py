"""vblx_640x480: the full-screen pictures (surfaces, no key), 14 cells.

 1     the start picture: a sunny meadow, the name "VERBOLIX" on eight letter
       blocks, each held up by one of the eight characters;
 2     the general background (keyboard screens, story and reading pages) and
       the source of the play screen's HUD: rows 80-127 (top band) and
       280-327 (bottom band, white text at (5, 305), the word panel's letter
       cells whose corners are BAND[0]) and columns 50-57 of rows 0-383 (the
       side strips) are kept plain BAND colour, nothing drawn across them;
 3     the main menu: the same night as cell 2 (the menu repaints the area
       under the player's frame from cell 2, so the top-right corner is left
       identical), with a moon, a pile of letter blocks and flowery hills
       where no menu entry or label stands;
 4-13  the fade masks, played in this order by every masked fade (two fade
       steps each): black = that pixel fades at half speed. Together they
       are one little film: a swirling iris opens from the centre with stars
       running ahead of it, so fades open (and close) from the middle out;
 14    a copy of cell 2 (a reader that takes "the cell after" a fade's
       cursor finds the general background there as well).
"""
import math

import numpy as np
from PIL import Image, ImageFilter

from common import draw as D
from common import faces as F
from common import palette as P
from common import screenkit as K

W, H = 640, 480
COLS = 4
S2 = 2                       # scale of the big soft layers (gradients, hills)

TOP_BAND = (80, 128)
LOW_BAND = (280, 328)
STRIP = (50, 58)
STRIP_ROWS = 384


# ------------------------------------------------------------------ the night

def calm_weight():
    """1 where decorations may go, 0 on the HUD bands and the side strip."""
    w = np.ones((H, W), np.float32)
    ramp = 10
    y = np.arange(H, dtype=np.float32)[:, None]
    x = np.arange(W, dtype=np.float32)[None, :]
    for a, b in (TOP_BAND, LOW_BAND):
        d = np.maximum(a - ramp - y, y - (b + ramp))           # <0 inside the padded band
        w = np.minimum(w, np.clip(d / ramp, 0, 1))
    d = np.maximum(STRIP[0] - ramp - x, x - (STRIP[1] + ramp))
    ws = np.where(y < STRIP_ROWS + ramp, np.clip(d / ramp, 0, 1), 1.0)
    return np.minimum(w, ws)


def sky_rows():
    """The night's colour row by row: dark plum-blue at the top, BAND colour
    through both bands, violet at the bottom."""
    stops = [(0, P.SCREEN_TOP), (TOP_BAND[0] - 6, P.BAND[0]), (TOP_BAND[1] + 6, P.BAND[0]),
             (204, P.SCREEN_MID), (LOW_BAND[0] - 6, P.BAND[0]), (LOW_BAND[1] + 6, P.BAND[0]),
             (H - 1, P.SCREEN_LOW)]
    rows = np.zeros((H, 3), np.float32)
    for (y0, c0), (y1, c1) in zip(stops, stops[1:]):
        for y in range(y0, y1 + 1):
            t = (y - y0) / max(1, y1 - y0)
            t = t * t * (3 - 2 * t)
            rows[y] = np.array(c0) * (1 - t) + np.array(c1) * t
    return rows


def night_base(seed=7):
    """The shared night of cells 2, 3 and 14 (RGB float array H x W x 3)."""
    img = np.repeat(sky_rows()[:, None, :], W, axis=1)
    calm = calm_weight()[..., None]
    # glows may cross the top band and the strips (soft and calm), but not
    # the bottom band, whose colour the word panel's letter corners repeat
    y = np.arange(H, dtype=np.float32)[:, None, None]
    soft = np.clip(np.maximum(LOW_BAND[0] - 8 - y, y - LOW_BAND[1] - 8) / 40.0, 0, 1)
    rnd = D.rng(seed)
    # soft glows
    glow = Image.new("L", (W, H), 0)
    g = K.Pen(glow, 1)
    for _ in range(9):
        x, y, r = rnd.uniform(0, W), rnd.uniform(0, 420), rnd.uniform(40, 110)
        g.circle(x, y, r, v=int(rnd.uniform(18, 34)))
    glow = np.asarray(glow.filter(ImageFilter.GaussianBlur(28)), np.float32)[..., None] / 255.0
    img = img * (1 - glow * soft) + np.array(P.SCREEN_GLOW) * glow * soft
    # a few big letters floating faintly in the night (the game is about words)
    faint = Image.new("L", (W, H), 0)
    for ch, x, y, size, ang in (("A", 150, 200, 90, -12), ("Z", 470, 176, 80, 10),
                                ("W", 300, 30, 60, 6), ("Q", 560, 382, 64, -8),
                                ("K", 250, 372, 58, 14), ("E", 96, 18, 52, -6)):
        g = K.glyph(ch, "bold", 160)
        g = g.resize((int(g.width * size / g.height), size), Image.LANCZOS).rotate(
            ang, resample=Image.BICUBIC, expand=True)
        faint.paste(g, (int(x - g.width / 2), int(y - g.height / 2)), g)
    fa = np.asarray(faint, np.float32)[..., None] / 255.0 * 0.07 * calm
    img = img * (1 - fa) + np.array(P.SCREEN_GLOW) * fa
    # stars: dots and a few four-point twinkles, never on the bands
    stars = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    for i in range(70):
        x, y = rnd.uniform(4, W - 4), rnd.uniform(4, 400)
        col = (P.CREAM, P.YELLOW[1], P.SKY[1])[i % 3]
        a = int(rnd.uniform(70, 170))
        cv = K.Piece(x - 6, y - 6, 12, 12)
        if i % 7 == 0:
            r = rnd.uniform(3.0, 4.5)
            cv.polygon(D.star_points(x, y, r, r * 0.3, n=4, rot=0), col + (a,))
        else:
            r = rnd.uniform(0.6, 1.3)
            cv.ellipse((x - r, y - r, x + r, y + r), col + (a,))
        cv.put(stars)
    sa = np.asarray(stars, np.float32)
    k = sa[..., 3:4] / 255.0 * calm
    img = img * (1 - k) + sa[..., :3] * k
    return img


def hills(art, layers, seed):
    """Rolling hills along the bottom (drawn into art)."""
    rnd = D.rng(seed)
    for i, (top, amp, tones) in enumerate(layers):
        pts = [(0, H + 4)]
        ph = rnd.uniform(0, 6.28)
        for x in range(0, W + 9, 8):
            y = top + amp * math.sin(x / 97.0 + ph) + amp * 0.5 * math.sin(x / 41.0 + ph * 2)
            pts.append((x, y))
        pts.append((W, H + 4))
        m = art.new().polygon(pts)
        art.part(m, tones, line=1.5, depth=0, rim=2.0)


def flower(pic, x, y, r, col, turn=0):
    c = K.Piece(x - r * 2.4, y - r * 2.4, r * 4.8, r * 4.8 + 12)
    c.line([(x, y + r), (x + 1, y + r + 8)], P.HEDGE[2], 1.4)
    for j in range(5):
        a = math.radians(j * 72 + turn)
        px, py = x + math.cos(a) * r * 0.8, y + math.sin(a) * r * 0.8
        c.shaded("ellipse", (px - r * 0.6, py - r * 0.6, px + r * 0.6, py + r * 0.6), col, line=1.2,
                 depth=0.8, rim=0)
    c.ellipse((x - r * 0.42, y - r * 0.42, x + r * 0.42, y + r * 0.42), P.YELLOW[1], line=0.8)
    c.put(pic)


def flowers(pic, n, y0, y1, seed, avoid=(), size=(3.5, 5.5)):
    rnd = D.rng(seed)
    cols = (P.PINK, P.YELLOW, P.PURPLE, P.RED, P.SKY)
    for i in range(n):
        x, y = rnd.uniform(10, W - 10), rnd.uniform(y0, y1)
        r = rnd.uniform(*size)
        if any(a <= x <= b for a, b in avoid):
            continue
        flower(pic, x, y, r, cols[i % 5], i * 17)


def to_image(arr):
    return Image.fromarray(np.clip(arr + 0.5, 0, 255).astype(np.uint8), "RGB")


def general_background(base):
    """Cell 2: the calm night with low hills under the text areas."""
    pic = to_image(base).convert("RGBA")
    art = K.Art(W, H, s=S2)
    hills(art, [(438, 7, P.SCREEN_HILL), (458, 6, (D.mix(P.SCREEN_HILL[0], P.OUTLINE, 0.25),
                                                      P.SCREEN_HILL[0], P.SCREEN_HILL[2]))], 3)
    pic.alpha_composite(art.image())
    return pic.convert("RGB")


# ------------------------------------------------------------------ main menu

def moon(c, cx, cy, r):
    body = c.mask("ellipse", (cx - r, cy - r, cx + r, cy + r))
    bite = c.mask("ellipse", (cx - r * 0.35, cy - r * 1.15, cx + r * 1.45, cy + r * 0.85))
    c.shade_mask(D.mask_sub(body, bite), (P.CREAM, P.WHITE, P.YELLOW[0]), line=2, depth=r * 0.12,
                 rim=r * 0.06)
    # a sleepy face on the crescent
    ex, ey = cx - r * 0.5, cy + r * 0.1
    c.arc((ex - r * 0.14, ey - r * 0.08, ex + r * 0.14, ey + r * 0.12), 10, 170, P.OUTLINE,
          r * 0.06)
    c.arc((cx - r * 0.62, cy + r * 0.26, cx - r * 0.22, cy + r * 0.56), 30, 120, P.OUTLINE,
          r * 0.06)
    c.ellipse((ex - r * 0.32, ey + r * 0.18, ex - r * 0.1, ey + r * 0.32), P.CHEEK)


def block(c, x, y, s, ch, tones=P.LETTER_TILE, ink=P.LETTER_INK):
    """A toy letter block seen slightly from above: top face and front face."""
    top = s * 0.22
    c.shaded("rect", (x, y + top, x + s, y + s + top), (tones[2], tones[0], D.mix(tones[2], P.OUTLINE, 0.3)),
             radius=s * 0.14, line=2, depth=s * 0.05, rim=0)
    c.shaded("rect", (x, y, x + s, y + s), tones, radius=s * 0.14, line=2, depth=s * 0.06,
             rim=s * 0.04)
    c.text((x + s / 2, y + s / 2), ch, s * 0.68, ink)


def menu_background(base):
    """Cell 3."""
    pic = to_image(base).convert("RGBA")
    art = K.Art(W, H, s=S2)
    hills(art, [(404, 12, (D.mix(P.SCREEN_HILL[0], P.SCREEN_GLOW, 0.25), P.SCREEN_HILL[1],
                           P.SCREEN_HILL[0])), (432, 9, P.SCREEN_HILL),
                (456, 7, (D.mix(P.SCREEN_HILL[0], P.OUTLINE, 0.25), P.SCREEN_HILL[0],
                          P.SCREEN_HILL[2]))], 11)
    pic.alpha_composite(art.image())
    # flowers on the hills, clear of the centred footer lines
    flowers(pic, 30, 428, 470, 11, avoid=((150, 490),), size=(2.6, 4.0))
    # the moon, below the player's frame (that corner stays as in cell 2)
    c = K.Piece(566, 162, 70, 70)
    moon(c, 600, 196, 26)
    c.put(pic)
    # a pile of letter blocks on a knoll, right of the menu's labels (x >= 470,
    # above entry 6's row); Kiko peeks over the top block and holds on
    c = K.Piece(462, 196, 178, 250)
    c.shaded("ellipse", (468, 366, 660, 440), P.SCREEN_HILL, line=1.5, depth=0, rim=2.0)
    for (x, y), ch in (((482, 326), "A"), ((530, 330), "B"), ((578, 324), "C"),
                       ((502, 278), "D"), ((552, 280), "E")):
        block(c, x, y, 44, ch)
    F.head(c, 5, 548, 218, 1.3)
    block(c, 526, 232, 44, "F")
    for i in (-1, 1):
        c.shaded("ellipse", (548 + i * 13 - 5, 227, 548 + i * 13 + 5, 237), P.TEAL, line=1.5,
                 depth=1.5, rim=0.8)
    c.put(pic)
    return pic.convert("RGB")


# ------------------------------------------------------------------ start picture

def cloud(pic, x, y, s):
    c = K.Piece(x - 4, y - 4, s * 1.7 + 8, s * 1.3 + 8)
    pen = c.mask("ellipse", (x, y + s * 0.35, x + s * 1.6, y + s))
    for dx, dy, r in ((0.35, 0.35, 0.34), (0.8, 0.22, 0.42), (1.2, 0.42, 0.3)):
        pen = D.mask_or(pen, c.mask("ellipse", (x + (dx - r) * s, y + (dy - r) * s + s * 0.2,
                                                x + (dx + r) * s, y + (dy + r) * s + s * 0.2)))
    c.shade_mask(pen, P.SNOW, line=2, depth=s * 0.08, rim=s * 0.03)
    c.put(pic)


def sun(pic, cx, cy, r):
    c = K.Piece(cx - r * 1.9, cy - r * 1.9, r * 3.8, r * 3.8)
    for i in range(12):
        a = math.radians(i * 30 + 8)
        c.shaded("polygon", [(cx + math.cos(a - 0.12) * r * 1.15, cy + math.sin(a - 0.12) * r * 1.15),
                             (cx + math.cos(a) * r * (1.75 if i % 2 else 1.55),
                              cy + math.sin(a) * r * (1.75 if i % 2 else 1.55)),
                             (cx + math.cos(a + 0.12) * r * 1.15, cy + math.sin(a + 0.12) * r * 1.15)],
                 P.YELLOW, line=2, depth=1.5, rim=0)
    c.shaded("ellipse", (cx - r, cy - r, cx + r, cy + r), P.YELLOW, line=2, depth=r * 0.12,
             rim=r * 0.06)
    for i in (-1, 1):
        c.arc((cx + i * r * 0.35 - r * 0.13, cy - r * 0.15, cx + i * r * 0.35 + r * 0.13,
               cy + r * 0.1), 190, 350, P.OUTLINE, r * 0.07)
    c.arc((cx - r * 0.3, cy - r * 0.05, cx + r * 0.3, cy + r * 0.45), 20, 160, P.OUTLINE, r * 0.07)
    for i in (-1, 1):
        c.ellipse((cx + i * r * 0.6 - r * 0.13, cy + r * 0.12, cx + i * r * 0.6 + r * 0.13,
                   cy + r * 0.3), P.ORANGE[1])
    c.put(pic)


TITLE = "VERBOLIX"
HAND = {1: P.SKIN, 2: P.SKIN_TAN, 3: P.SKIN, 4: P.SKIN_DEEP, 5: P.TEAL, 6: P.BLUE, 7: P.BROWN,
        8: P.PENGUIN}
TINT = (P.RED, P.PURPLE, P.GREEN, P.YELLOW, P.TEAL, P.BLUE, P.BROWN, P.SKY)


def title_block(who, ch, tint):
    """One letter block held up by a character (its head above the block,
    its hands on the top edge), RGBA 120 x 170."""
    bw, bh = 120, 170
    c = K.FastCanvas(bw, bh)
    s = 70
    x, y = (bw - s) / 2, 64
    F.head(c, who, bw / 2, y - 15, 1.75)
    tones = (D.mix(P.LETTER_TILE[0], tint[1], 0.18), P.LETTER_TILE[1],
             D.mix(P.LETTER_TILE[2], tint[0], 0.3))
    block(c, x, y, s, ch, tones)
    c.rect((x + 8, y + s + 2, x + s - 8, y + s + s * 0.2 - 3), tint[0], radius=3)
    for i in (-1, 1):
        hx = bw / 2 + i * 23
        c.shaded("ellipse", (hx - 7.5, y - 7, hx + 7.5, y + 7), HAND[who], line=2, depth=1.8, rim=0.8)
    return c.result()


def lying_letter(pic, x, y, ch, s=26):
    c = K.Piece(x - 4, y - 4, s + 10, s * 1.25 + 10)
    c.ellipse((x + 2, y + s * 0.5, x + s + 4, y + s * 1.3), P.SHADOW)
    block(c, x, y, s, ch)
    c.put(pic)


def start_picture():
    """Cell 1."""
    sky = np.zeros((H, W, 3), np.float32)
    for y in range(H):
        t = min(1.0, y / 330.0)
        sky[y, :] = np.array(P.SKY[2]) * (1 - t) + np.array(P.SKY[1]) * t
    pic = to_image(sky).convert("RGBA")
    sun(pic, 74, 70, 34)
    cloud(pic, 430, 40, 70)
    cloud(pic, 232, 78, 44)
    cloud(pic, 566, 124, 34)
    art = K.Art(W, H, s=S2)
    hills(art, [(318, 16, P.HEDGE), (356, 14, P.GRASS),
                (404, 10, (P.GRASS[1], D.mix(P.GRASS[1], P.WHITE, 0.3), P.GRASS[0]))], 5)
    path = art.new().polygon([(276, H + 2), (364, H + 2), (336, 402), (320, 402)])
    art.part(path, P.PATH, line=1.5, depth=0, rim=2)
    pic.alpha_composite(art.image())
    flowers(pic, 40, 416, H - 8, 21, avoid=((262, 378),))
    # The lying letters keep their blocks and shadows (1.3 block heights)
    # inside the picture: the lowest ends 8 pixels above its bottom edge.
    for x, y, ch in ((92, 414, "A"), (488, 408, "W"), (186, 430, "O"), (560, 428, "R"),
                     (40, 438, "D")):
        lying_letter(pic, x, y, ch)
    # the name on eight blocks, each held by a character, in a gentle wave
    for i, ch in enumerate(TITLE):
        blk = title_block(i + 1, ch, TINT[i])
        ang = (-5, 4, -3, 5, -4, 3, -5, 4)[i]
        blk = blk.rotate(ang, resample=Image.BICUBIC, center=(60, 100))
        x = 8 + i * 78
        y = 166 + int(10 * math.sin(i * 1.3))
        pic.alpha_composite(blk, (x - 22, y))
    return pic.convert("RGB")


# ------------------------------------------------------------------ fade masks

def masks():
    """Ten binary masks: a swirling iris opening from the centre, stars ahead."""
    yy, xx = np.mgrid[0:H, 0:W].astype(np.float32)
    dx, dy = xx - W / 2, (yy - H / 2) * 1.1
    r = np.hypot(dx, dy)
    th = np.arctan2(dy, dx)
    rnd = D.rng(13)
    stars = [(rnd.uniform(20, W - 20), rnd.uniform(20, H - 20), rnd.uniform(7, 15)) for _ in range(40)]
    out = []
    for k in range(10):
        t = (k + 1) / 10.0
        R = 30 + t * 330          # the last mask still leaves swirl tips in the corners
        edge = R * (1 + 0.22 * np.sin(5 * th - r / 38.0 + k * 0.9))
        lit = r < edge
        img = Image.fromarray(np.where(lit, 255, 0).astype(np.uint8), "L")
        pen = K.Pen(img, 1)
        for (sx, sy, sr) in stars:
            d = math.hypot(sx - W / 2, (sy - H / 2) * 1.1)
            ahead = R + 130 - d           # stars light up just before the iris reaches them
            if 0 < ahead:
                size = sr * min(1.0, ahead / 90.0)
                pen.star(sx, sy, size, size * 0.45, 5, rot=-90 + k * 12)
        fast = np.asarray(img) >= 128
        m = np.zeros((H, W, 3), np.uint8)
        m[fast] = P.MASK_FAST
        m[~fast] = P.MASK_SLOW
        out.append(Image.fromarray(m, "RGB"))
    return out


def cells():
    base = night_base()
    general = general_background(base)
    return [start_picture(), general, menu_background(base)] + masks() + [general.copy()]


def build(ctx):
    pics = cells()
    ctx.pack("vblx_640x480", D.make_sheet(pics, COLS, W, H, bg=P.SCREEN_TOP), W, H, len(pics))
