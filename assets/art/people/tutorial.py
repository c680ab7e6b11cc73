"""The tutorial's spotlight masks, magnifiers and movement pictures.

vblx_tuto_masques (9 cells of 640x480, no key): cell p lights what page p
explains on level 1's start view. Pure black = lit, white = dimmed; the lit
shapes are rounded, one or more a page. The view: 8-px side strips, 48-px tiles from x 8 and
y 48, HUD bands 0-47 and 432-479 with 40-px icons (character icon at x 7,
lives 57, key icon 154, keys 204, score icon 301, digits 351, time icon
505, time 555); the player starts in column 2, row 5 (x 56-103, y 224-287
with the head rising into the row above).

vblx_tuto_loupes (4 cells of 200x220, key 0): the magnifier of each page
is placed at a fixed corner, so each lens sits where that corner puts it
over the lit area: 1 round loupe (time, page 6), 2 big pointing loupe
(player, cells, character, keys, score), 3 loupe held from above (hedges,
level number), 4 loupe held from above on the second letter.

vblx_tuto_depl (3 cells of 120x100, key 0): arrow keys, a mouse with the
screen's borders, a joystick.
"""
from PIL import Image

from common import draw as D
from common import palette as P

W, H = 640, 480
LIT, DIM = (0, 0, 0), (255, 255, 255)

# Lit areas of each page: (kind, box, corner radius) shapes. Rounded, a
# little larger than the element so the light does not cut it. Checked
# against the game's real first view of level 1 (the tutorial's screenshots).
PANEL = ("rect", (256, 438, 386, 480), 10)       # the word panel: target word and slots
SPOTS = {
    1: [("ellipse", (38, 198, 122, 310), 0)],    # the player
    # the letters right of the player, and the word they spell
    2: [("rect", (96, 230, 304, 298), 16), PANEL],
    # the hedge cross between the H and the I (it runs on under the band)
    3: [("rect", (338, 234, 494, 294), 12), ("rect", (386, 186, 446, 450), 14)],
    # H then I: both letters and the word panel
    4: [("rect", (194, 234, 254, 294), 12), ("rect", (482, 234, 542, 294), 12), PANEL],
    5: [("rect", (0, 436, 72, 480), 14)],          # "1/8" in the bottom band
    6: [("rect", (496, 0, 640, 48), 14)],          # time
    7: [("rect", (0, 0, 84, 48), 14)],             # character icon and lives
    8: [("rect", (144, 0, 230, 48), 14)],          # key icon and keys
    9: [("rect", (291, 0, 425, 48), 14)],          # score icon and digits
}


def mask(p):
    img = Image.new("RGB", (W, H), DIM)
    # drawn at 1x: the mask must stay pure black and white (no grey edge)
    from PIL import ImageDraw
    d = ImageDraw.Draw(img)
    for kind, box, radius in SPOTS[p]:
        x0, y0, x1, y1 = box
        if kind == "ellipse":
            d.ellipse((x0, y0, x1 - 1, y1 - 1), fill=LIT)
        else:
            d.rounded_rectangle((x0, y0, x1 - 1, y1 - 1), radius=radius, fill=LIT)
    return img


# ------------------------------------------------------------------ loupes
LW, LH = 200, 220
# lens centre and radius, handle end, of each magnifier (cell coordinates)
LOUPES = {
    1: ((133, 76), 44, (40, 200)),     # page 6: lens on the time (427, -52)
    2: ((80, 86), 52, (186, 206)),     # pages 1, 2, 7, 8, 9: lens on the player / icons
    3: ((88, 160), 46, (184, 20)),     # pages 3, 5: lens low, handle up to the right
    # page 4 at (412, 104): the lens low on the I, the page's line above it
    4: ((100, 160), 50, (190, 24)),
}


def loupe(n):
    (cx, cy), r, (hx, hy) = LOUPES[n]
    c = D.Canvas(LW, LH)
    # handle: from the rim towards (hx, hy)
    dx, dy = hx - cx, hy - cy
    length = (dx * dx + dy * dy) ** 0.5
    ux, uy = dx / length, dy / length
    sx, sy = cx + ux * (r + 4), cy + uy * (r + 4)
    c.shaded("line", [(sx, sy), (sx + ux * 14, sy + uy * 14)], P.GREY, width=12, line=2,
             depth=2, rim=1)
    c.shaded("line", [(sx + ux * 14, sy + uy * 14), (hx - ux * 8, hy - uy * 8)], P.RED, width=17,
             line=2, depth=3, rim=1.5)
    c.ellipse((hx - ux * 8 - 4, hy - uy * 8 - 4, hx - ux * 8 + 4, hy - uy * 8 + 4), P.RED[1])
    # the rim: a thick golden ring; the lens itself stays open (transparent)
    ring = D.mask_sub(c.mask("ellipse", (cx - r - 9, cy - r - 9, cx + r + 9, cy + r + 9)),
                      c.mask("ellipse", (cx - r, cy - r, cx + r, cy + r)))
    c.shade_mask(ring, P.YELLOW, line=2, depth=3, rim=1.5)
    # a glint on the glass edge (inside the ring, small, so the view stays clear)
    c.arc((cx - r + 5, cy - r + 5, cx + r - 5, cy + r - 5), 200, 250, P.WHITE, 3)
    c.arc((cx - r + 5, cy - r + 5, cx + r - 5, cy + r - 5), 258, 266, P.WHITE, 3)
    if n == 2:
        # the pointing loupe: an arrow from the rim to the lens
        tip = D.polar(cx, cy, r + 11, 225)
        back = D.polar(cx, cy, r + 40, 225)
        c.shaded("line", [back, D.polar(cx, cy, r + 26, 225)], P.PINK, width=7, line=1.5,
                 depth=1.5, rim=0.6)
        pts = [tip, D.polar(back[0], back[1], 0, 0)]
        head = [tip, D.polar(tip[0], tip[1], 20, 225 - 28), D.polar(tip[0], tip[1], 20, 225 + 28)]
        c.shaded("polygon", head, P.PINK, line=1.5, depth=2, rim=0.8)
    for x, y, s in ((cx + r + 18, cy - r - 4, 7), (cx - r - 4, cy + r + 12, 5)):
        if 8 < x < LW - 8 and 8 < y < LH - 8:
            c.polygon(D.star_points(x, y, s, s * 0.35, n=4, rot=0), P.YELLOW[1], line=1.2)
    return D.finish(c.result())


# ------------------------------------------------------------------ controls
DW, DH = 120, 100


def arrow_keys():
    c = D.Canvas(DW, DH)
    k = 32
    places = {"up": (44, 12), "left": (8, 52), "down": (44, 52), "right": (80, 52)}
    for name, (x, y) in places.items():
        c.shaded("rect", (x, y, x + k, y + k), P.KEYCAP, radius=6, line=1.5, depth=3, rim=1)
        mx, my = x + k / 2, y + k / 2 - 1
        tri = {"up": [(mx, my - 8), (mx + 8, my + 5), (mx - 8, my + 5)],
               "down": [(mx, my + 8), (mx + 8, my - 5), (mx - 8, my - 5)],
               "left": [(mx - 8, my), (mx + 5, my - 8), (mx + 5, my + 8)],
               "right": [(mx + 8, my), (mx - 5, my - 8), (mx - 5, my + 8)]}[name]
        c.polygon(tri, P.BLUE[0])
    return D.finish(c.result())


def mouse():
    c = D.Canvas(DW, DH)
    # the screen, its four borders lit: the player walks towards the border the
    # pointer is nearest to
    c.shaded("rect", (4, 6, 116, 94), D.tones(P.NAVY), radius=8, line=1.5, depth=2, rim=0.8)
    c.rect((12, 14, 108, 86), P.SCREEN_MID, radius=4)
    for box in ((14, 16, 106, 22), (14, 78, 106, 84), (14, 16, 20, 84), (100, 16, 106, 84)):
        c.rect(box, P.NEON_CYAN, radius=2)
    for tri in ([(60, 25), (55, 31), (65, 31)], [(60, 75), (55, 69), (65, 69)],
                [(23, 50), (29, 45), (29, 55)], [(97, 50), (91, 45), (91, 55)]):
        c.polygon(tri, P.YELLOW[1])
    # the mouse
    body = c.shaded("ellipse", (47, 34, 73, 72), P.SUIT_WHITE, line=1.5, depth=3, rim=1)
    c.fill_mask(D.mask_and(body, c.mask("rect", (47, 34, 60, 50))), P.BLUE[0])
    c.line([(60, 35), (60, 50)], P.OUTLINE, 1.2)
    c.line([(48, 50), (72, 50)], P.OUTLINE, 1.2)
    c.shaded("rect", (58, 38, 62, 46), P.GREY, radius=2, line=0.8, depth=1, rim=0)
    return D.finish(c.result())


def joystick():
    c = D.Canvas(DW, DH)
    c.shaded("rect", (14, 62, 106, 92), P.METAL, radius=10, line=1.5, depth=4, rim=1)
    c.shaded("ellipse", (86, 66, 100, 78), P.RED, line=1.2, depth=1.5, rim=0.6)
    c.shaded("ellipse", (22, 68, 34, 80), P.YELLOW, line=1.2, depth=1.5, rim=0.6)
    c.shaded("ellipse", (46, 64, 74, 76), P.GREY, line=1.2, depth=1.5, rim=0.5)
    c.shaded("line", [(60, 70), (52, 26)], P.GREY, width=7, line=1.5, depth=1.5, rim=0.6)
    c.shaded("ellipse", (38, 8, 64, 34), P.RED, line=1.5, depth=3, rim=1)
    c.highlight((44, 13, 52, 20), alpha=190)
    return D.finish(c.result())


def build(ctx):
    masks = [mask(p) for p in range(1, 10)]
    ctx.pack("vblx_tuto_masques", D.make_sheet(masks, 3, W, H, bg=DIM), W, H, 9)
    loupes = [loupe(n) for n in range(1, 5)]
    ctx.pack("vblx_tuto_loupes", D.make_sheet(loupes, 4, LW, LH), LW, LH, 4)
    ctx.pack("vblx_tuto_depl", D.make_sheet([arrow_keys(), mouse(), joystick()], 3, DW, DH),
             DW, DH, 3)
