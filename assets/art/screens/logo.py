"""vblx_logo: the maker's animated logo, and images/qw_logo.png (its last picture).

The little story, 100 ms a frame (the game plays its sounds at fixed frames):
  0-15   an inkpot pops up; a quill swoops in (whoosh after frame 5), dips
         into the ink (plop after frame 8), rises with a drop on its nib and
         hovers at the start of the line;
         -- grey flash --
  16-31  the quill writes "Quillworks" (a second whoosh after frame 21), then
         a flourish under the name ending in an ink star that pops
         (sound after frame 26);
         -- grey flash, closing jingle --
  32-39  silent tail: the quill flies home into the inkpot, the star twinkles.
Every frame is on pure white paper (copied without a key onto a white screen).
"""
import math

from PIL import Image, ImageChops

from common import palette as P, screenkit as K

W, H = 420, 200
FRAMES = 40
COLS = 4

POT_X, POT_Y = 54, 152          # centre of the inkpot body
MOUTH_Y = 116                   # top of the pot's neck
TEXT_BOX = (124, 54, 374, 120)  # where the name is written
FLOURISH_Y = 140


# ---------------------------------------------------------------- pieces

def quill_parts(art, tip, angle, length=104):
    """Draws the quill with its nib at tip, leaning `angle` degrees right."""
    a = math.radians(angle)
    ux, uy = math.sin(a), -math.cos(a)      # nib -> top of the feather
    nx, ny = math.cos(a), math.sin(a)       # across, to the right

    def at(t, s):
        return (tip[0] + ux * t + nx * s, tip[1] + uy * t + ny * s)

    L = length
    # vane: asymmetric leaf with a gentle curl towards its top
    left, right = [], []
    n = 24
    for i in range(n + 1):
        f = i / n
        t = 26 + f * (L - 26)
        width = math.sin(math.pi * min(1.0, f * 1.08)) ** 0.7
        bend = 7 * f * f
        right.append(at(t, bend + 15 * width))
        left.append(at(t, bend - 10 * width))
    vane = art.new().polygon(right + left[::-1])
    notches = art.new()
    for f, side in ((0.35, 1), (0.55, -1), (0.72, 1), (0.45, -1)):
        t = 30 + f * (L - 30)
        w = 15 if side > 0 else 10
        bend = 7 * f * f
        edge = bend + side * w * math.sin(math.pi * f) ** 0.7
        notches.polygon([at(t + 3, edge + side * 2), at(t - 6, edge * 0.45), at(t - 2, edge + side * 2)])
    vmask = art.m(vane) & ~art.m(notches)
    art.part(vmask, P.TEAL, line=1.4, depth=2.2, rim=1.0)
    # barbs: a few lighter strokes running out from the shaft
    barbs = art.new()
    for i in range(7):
        f = 0.18 + i * 0.11
        t = 30 + f * (L - 30)
        bend = 7 * f * f
        barbs.line([at(t, bend + 1), at(t + 9, bend + 11 * math.sin(math.pi * f))], 1.1)
        barbs.line([at(t, bend - 1), at(t + 8, bend - 7 * math.sin(math.pi * f))], 1.1)
    art.fill(art.m(barbs) & vmask, P.TEAL[1])
    tipcol = art.new()
    tipcol.polygon([at(L - 26, -12), at(L + 4, 0), at(L - 26, 20)])
    art.fill(art.m(tipcol) & vmask, P.BLUE[0])
    # shaft
    shaft = art.new().line([at(12, 0), at(L - 6, 7)], 2.6)
    art.part(shaft, (P.CREAM, P.WHITE, P.LETTER_TILE[2]), line=1.0, depth=0.8, rim=0)
    # nib
    nib = art.new().polygon([at(0, 0), at(9, 4.2), at(16, 3.4), at(16, -3.4), at(9, -4.2)])
    art.part(nib, P.YELLOW, line=1.2, depth=1.2, rim=0.6)
    slit = art.new().line([at(1.5, 0), at(9, 0)], 0.9)
    art.fill(slit, P.OUTLINE)


def inkpot(art, squash=1.0, front=True, back=True):
    """The pot, with its base on the paper; squash < 1 flattens it (pop-in)."""
    sy = squash
    sx = 1.0 / max(0.6, squash) ** 0.5
    cx, base = POT_X, POT_Y + 34

    def bx(x0, y0, x1, y1):
        return (cx + (x0 - cx) * sx, base + (y0 - base) * sy, cx + (x1 - cx) * sx, base + (y1 - base) * sy)

    if back:
        shadow = art.new().ellipse(bx(cx - 40, base - 6, cx + 44, base + 6))
        art.fill(shadow, P.OUTLINE, 0.12)
        mouth = art.new().ellipse(bx(cx - 15, MOUTH_Y - 5, cx + 15, MOUTH_Y + 5))
        art.part(mouth, (P.LOGO_INK[2], P.LOGO_INK[2], P.LOGO_INK[2]), line=1.4, depth=0, rim=0)
    if front:
        body = art.new().ellipse(bx(cx - 34, POT_Y - 30, cx + 34, base))
        body.rect(bx(cx - 33, POT_Y, cx + 33, base - 8))
        neck = art.new().rect(bx(cx - 15, MOUTH_Y, cx + 15, POT_Y - 22))
        art.part(neck, P.LOGO_INK, line=1.6, depth=2.0, rim=1.4)
        art.part(body, P.LOGO_INK, line=1.8, depth=4.0, rim=2.0)
        glint = art.new().ellipse(bx(cx - 24, POT_Y - 22, cx - 14, POT_Y - 4))
        art.fill(glint, P.LOGO_INK[1])
        label = art.new().rounded(bx(cx - 20, POT_Y - 8, cx + 22, POT_Y + 16), 4)
        art.part(label, (P.CREAM, P.WHITE, P.LETTER_TILE[2]), line=1.2, depth=1.5, rim=0.8)
        q = art.new().text(cx + 1 * sx, base + (POT_Y + 4 - base) * sy, "Q", "serifbold", 16 * sy)
        art.fill(q, P.LOGO_INK[0])


def star(art, cx, cy, r, spin=0.0, rays=0.0):
    if rays > 0:
        pen = art.new()
        for i in range(8):
            a = math.radians(spin + i * 45)
            rr = r * (1.9 if i % 2 == 0 else 1.5) * rays
            pen.line([(cx + math.cos(a) * r * 1.15, cy + math.sin(a) * r * 1.15),
                      (cx + math.cos(a) * rr, cy + math.sin(a) * rr)], 1.6)
        art.fill(pen, P.YELLOW[0])
    s = art.new().star(cx, cy, r, r * 0.48, 5, rot=-90 + spin * 0.2)
    art.part(s, P.YELLOW, line=1.6, depth=max(1.0, r / 7), rim=max(0.6, r / 12))
    eye = art.new()
    eye.circle(cx - r * 0.17, cy - r * 0.05, r * 0.08).circle(cx + r * 0.17, cy - r * 0.05, r * 0.08)
    art.fill(eye, P.OUTLINE)
    smile = art.new().arc((cx - r * 0.17, cy - r * 0.05, cx + r * 0.17, cy + r * 0.22), 20, 160, r * 0.07)
    art.fill(smile, P.OUTLINE)


def sparkle(art, cx, cy, r, colour):
    art.fill(art.new().star(cx, cy, r, r * 0.3, 4, rot=0), colour)


def drop(art, x, y, r):
    d = art.new().circle(x, y, r)
    d.polygon([(x - r * 0.8, y - r * 0.5), (x, y - r * 2.2), (x + r * 0.8, y - r * 0.5)])
    art.part(d, P.LOGO_INK, line=1.0, depth=r * 0.3, rim=r * 0.2)


# ---------------------------------------------------------------- static layers

def name_layer():
    """The full name, ink with a glossy rim, as RGBA."""
    art = K.Art(W, H)
    m = K.glyph_mask((W, H), TEXT_BOX, "Quillworks", "serifbold", keep_ratio=True, slant=0.22)
    art.part(m, P.LOGO_INK, line=1.3, depth=2.2, rim=1.0)
    return art.image()


def flourish_points():
    """The swash under the name: a small curl under the Q, then a long wave
    that rises to the star. Each point carries the stroke's half width."""
    pts = []
    x0, y0 = TEXT_BOX[0] + 6, FLOURISH_Y
    for i in range(18):                     # the curl, drawn inwards out
        a = math.radians(120 + i * 17)
        r = 3 + i * 0.45
        pts.append((x0 + 8 + r * math.cos(a), y0 - 2 + r * math.sin(a), 0.8 + i * 0.06))
    sx, sy, _ = pts[-1]
    ex, ey = STAR_AT[0] - 16, STAR_AT[1] + 6
    for i in range(1, 70):
        f = i / 69
        x = sx + (ex - sx) * f
        y = sy + (ey - sy) * f * f + 6 * math.sin(f * math.pi * 1.6) * (1 - f)
        pts.append((x, y, 0.9 + 1.6 * math.sin(math.pi * min(1.0, f * 1.1)) ** 0.8))
    return pts


STAR_AT = (TEXT_BOX[2] + 14, TEXT_BOX[3] + 8)
FLOURISH = flourish_points()


def flourish_layer(fraction):
    n = max(2, int(len(FLOURISH) * fraction))
    pts = FLOURISH[:n]
    art = K.Art(W, H)
    pen = art.new()
    for (xa, ya, ra), (xb, yb, rb) in zip(pts, pts[1:]):
        pen.line([(xa, ya), (xb, yb)], ra + rb)
    art.part(pen, P.LOGO_INK, line=1.0, depth=0.8, rim=0)
    return art.image(), pts[-1][:2]


# ---------------------------------------------------------------- the story

def lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


REST = ((POT_X + 6, MOUTH_Y + 18), 24)      # nib in the pot, leaning right
READY = ((TEXT_BOX[0] + 2, TEXT_BOX[3] - 6), 30)
# frames 2-7: the quill swoops in from the right, nose first
FLIGHT = [((452, 176), 74), ((382, 142), 70), ((306, 116), 62), ((226, 108), 48),
          ((158, 96), 30), ((104, 84), 14)]
HOME = [((300, 104), 52), ((214, 92), 40), ((134, 90), 28), ((POT_X + 8, MOUTH_Y + 8), 24)]


def plan(k):
    """What frame k shows: the quill's pose (nib, lean), pot squash, how much
    of the name and the flourish, the star (radius, spin, rays)."""
    s = dict(pot=1.0, text=0.0, flourish=0.0, star=None, quill=None, trail=[], splash=0,
             nibdrop=False)
    if k <= 15:
        s["pot"] = (0.55, 1.12, 0.95, 1.0)[k] if k < 4 else 1.0
        if 2 <= k <= 7:
            s["quill"] = FLIGHT[k - 2]
            s["trail"] = [FLIGHT[j][0] for j in range(max(0, k - 4), k - 2)]
        elif k == 8:
            s["quill"] = ((POT_X + 2, MOUTH_Y + 22), 4)
            s["splash"] = 1
        elif k == 9:
            s["quill"] = ((POT_X + 3, MOUTH_Y - 4), 8)
            s["splash"] = 2
            s["nibdrop"] = True
        elif k >= 10:
            t = min(1.0, (k - 10) / 4.0)
            t = t * t * (3 - 2 * t)
            tip = lerp((POT_X + 12, MOUTH_Y - 12), READY[0], t)
            tip = (tip[0], tip[1] - 8 * math.sin(math.pi * t) + (1.5 if k % 2 else 0))
            s["quill"] = (tip, 8 + (READY[1] - 8) * t)
            s["nibdrop"] = True
    elif k <= 31:
        j = k - 16
        if j <= 10:
            f = (j + 1) / 11.0
            s["text"] = f
            x = TEXT_BOX[0] + f * (TEXT_BOX[2] - TEXT_BOX[0])
            y = TEXT_BOX[3] - 8 - (18 if j % 2 else 2)
            s["quill"] = ((x, y), READY[1] + (3 if j % 2 else -2))
        else:
            s["text"] = 1.0
            j2 = j - 11                    # 0..4
            s["flourish"] = min(1.0, (j2 + 1) / 3.0)
            if j2 <= 2:
                s["quill"] = ("flourish", READY[1] + 4 * j2)
            elif j2 == 3:
                s["quill"] = ((STAR_AT[0] - 40, STAR_AT[1] - 24), 20)
                s["star"] = (17, 10, 1.0)
            else:
                s["quill"] = ((STAR_AT[0] - 70, STAR_AT[1] - 44), 44)
                s["star"] = (13, 30, 0.7)
                s["trail"] = [(STAR_AT[0] - 40, STAR_AT[1] - 24)]
    else:
        j = k - 32
        s["text"], s["flourish"] = 1.0, 1.0
        s["star"] = (12, 30 + j * 22, 0.55 if j % 2 == 0 else 0.85)
        s["quill"] = HOME[j] if j < len(HOME) else REST
        if j == 0:
            s["trail"] = [(STAR_AT[0] - 70, STAR_AT[1] - 44)]
        elif j < 3:
            s["trail"] = [HOME[j - 1][0]]
    return s


def piece(cx, cy, rx, ry):
    """A small Art around (cx, cy), clipped to the frame."""
    x0, y0 = max(0, int(cx - rx)), max(0, int(cy - ry))
    x1, y1 = min(W, int(cx + rx)), min(H, int(cy + ry))
    return K.Art(max(1, x1 - x0), max(1, y1 - y0), x0=x0, y0=y0)


_pots = {}


def pot_layers(squash):
    if squash not in _pots:
        back = piece(POT_X, POT_Y, 64, 64)
        inkpot(back, squash, front=False)
        front = piece(POT_X, POT_Y, 64, 64)
        inkpot(front, squash, back=False)
        _pots[squash] = (back.image(), front.image(), back.x0, back.y0)
    return _pots[squash]


def frame(k, name):
    s = plan(k)
    pic = Image.new("RGBA", (W, H), P.LOGO_PAPER + (255,))
    back, front, px0, py0 = pot_layers(s["pot"])
    pic.alpha_composite(back, (px0, py0))
    for i, (x, y) in enumerate(s["trail"]):
        art = piece(x, y, 48, 30)
        for d in range(3):
            art.fill(art.new().circle(x + 14 + d * 11, y - 3 + d * 3, 2.6 - d * 0.6), P.LOGO_INK[1])
        sparkle(art, x + 8, y + 12, 5 - i, P.YELLOW[0])
        art.put(pic)
    if s["text"] > 0:
        layer = name.copy()
        if s["text"] < 1.0:
            xf = int(TEXT_BOX[0] + s["text"] * (TEXT_BOX[2] - TEXT_BOX[0]))
            cut = Image.new("L", (W, H), 0)
            cut.paste(255, (0, 0, xf, H))
            layer.putalpha(ImageChops.darker(layer.getchannel("A"), cut))
        pic.alpha_composite(layer)
    nib_end = None
    if s["flourish"] > 0:
        fl, nib_end = flourish_layer(s["flourish"])
        pic.alpha_composite(fl)
    if s["star"]:
        r, spin, rays = s["star"]
        art = piece(STAR_AT[0], STAR_AT[1], 40, 40)
        star(art, STAR_AT[0], STAR_AT[1], r, spin, rays)
        if k >= 32:
            for i, (dx, dy) in enumerate(((-26, -14), (20, -22), (-18, 18))):
                if (k + i) % 3 != 0:
                    sparkle(art, STAR_AT[0] + dx, STAR_AT[1] + dy, 4 + (k + i) % 2 * 2, P.YELLOW[0])
        art.put(pic)
    q = s["quill"]
    if q:
        tip, ang = q
        if tip == "flourish":
            tip = nib_end
        art = piece(tip[0] + 40, tip[1] - 60, 120, 90)
        quill_parts(art, tip, ang)
        if s["nibdrop"]:
            drop(art, tip[0] - 0.5, tip[1] + 6, 2.6)
        art.put(pic)
    if s["splash"]:
        art = piece(POT_X, MOUTH_Y, 50, 40)
        for dx, dy, r in ((-20, -10, 3.2), (18, -14, 2.8), (-10, -24, 2.4), (24, -2, 2.2),
                          (-28, 0, 2.0)):
            if s["splash"] == 2:
                dx, dy = dx * 1.5, dy * 0.7 + 12
            drop(art, POT_X + dx, MOUTH_Y + dy, r)
        art.put(pic)
    # the front of the pot hides the nib when it is in the ink
    pic.alpha_composite(front, (px0, py0))
    return pic.convert("RGB")


def frames():
    name = name_layer()
    return [frame(k, name) for k in range(FRAMES)]


def build(ctx):
    pics = frames()
    rows = (FRAMES + COLS - 1) // COLS
    sheet = Image.new("RGB", (COLS * W, rows * H), P.LOGO_PAPER)
    for i, p in enumerate(pics):
        sheet.paste(p, ((i % COLS) * W, (i // COLS) * H))
    ctx.pack("vblx_logo", sheet, W, H, FRAMES)
    ctx.picture("images/qw_logo.png", pics[-1])
