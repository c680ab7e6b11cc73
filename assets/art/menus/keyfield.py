"""The on-screen keyboard's surroundings.

vblx_clavier_contour (1 cell, 254x240, keyed): the rounded panel drawn behind
  the keyboard. The keys (7 x 32 px wide, 4 rows) sit 15 px in from its left
  edge and 75 px below its top; the pink text field (224 x 42) 67 px above the
  keys. The panel is also the profile box of the identification screen,
  whose portrait frame (56 high) needs 170 px more: 240 covers both.
vblx_clavier_ecran (28 cells, 32x32, keyed): the letters typed into the
  field, A-Z in navy, cel-shaded, plum-lined, for the pink field; 27 a space
  mark and 28 a text cursor (laid out but not drawn by the game).
"""
import string

from common import draw as D
from common import palette as P
from menus import _kit as M

CW, CH = 254, 240
KEY = 32
KEYS_X, KEYS_Y = 15, 75
FIELD_Y = KEYS_Y - 67
INK = (P.LETTER_INK, D.shade(P.LETTER_INK, 0.35), D.shade(P.LETTER_INK, -0.35))


def contour():
    c = M.Canvas(CW, CH)
    # the outer rim: a raised purple band all round
    c.shaded("rect", (1, 1, CW - 1, CH - 1), P.PURPLE, radius=18, line=1.0, depth=2.5, rim=1.2)
    # the inside: a calm plum-blue plate, lighter towards the top
    inner = c.mask("rect", (7, 7, CW - 7, CH - 7), radius=13)
    c.fill_mask(M.K.grow(inner, c.s(1.0)), P.OUTLINE)
    grad = D.vgradient(c.size, P.BAND[1], P.BAND[2])
    c.img.paste(grad, (0, 0), inner)
    # a soft shelf under the field and a darker bed under the keys
    c.shaded("rect", (KEYS_X - 5, FIELD_Y - 3, CW - KEYS_X + 5, FIELD_Y + 47), P.SCREEN_HILL,
             radius=8, line=0.8, depth=1.5, rim=0)
    c.shaded("rect", (KEYS_X - 4, KEYS_Y - 4, CW - KEYS_X + 4, KEYS_Y + 4 * KEY + 4),
             (P.KEYBOARD_GAP, P.SCREEN_HILL[0], P.OUTLINE), radius=7, line=0.8, depth=1.2,
             rim=0.8)
    # bolts in the rim's corners and little stars at the top, a toy's panel
    for x, y in ((8, 8), (CW - 8, 8), (8, CH - 8), (CW - 8, CH - 8)):
        c.shaded("ellipse", (x - 3, y - 3, x + 3, y + 3), P.YELLOW, line=0.8, depth=0.8,
                 rim=0.5)
    for x, y, r in ((CW / 2 - 40, 4, 3), (CW / 2, 3.6, 3.4), (CW / 2 + 40, 4, 3)):
        M.star(c, x, y + 0.5, r, P.YELLOW, line=0.7)
    # under the keys, a strip of small coloured lamps
    lamps = (P.RED, P.ORANGE, P.YELLOW, P.GREEN, P.TEAL, P.BLUE, P.PINK)
    y = KEYS_Y + 4 * KEY + 16
    for i in range(21):
        x = 25 + i * 10.2
        t = lamps[i % len(lamps)]
        c.shaded("ellipse", (x - 3, y - 3, x + 3, y + 3), t, line=0.8, depth=0.9, rim=0.6)
    # a calm zone for the footers: nothing else is drawn below the lamps
    return M.finish(c)


def field_letter(ch):
    c = M.Canvas(KEY, KEY)
    m = M.K.glyph_mask((KEY, KEY), (3, 1, 29, 23), ch, keep_ratio=True)
    c.shade_mask(m, INK, line=0, depth=1.4, rim=0.9)
    return M.finish(c, pockets=False)


def space_mark():
    c = M.Canvas(KEY, KEY)
    m = c.mask("line", [(7, 13), (7, 21), (25, 21), (25, 13)], width=3.6)
    c.shade_mask(m, INK, line=0, depth=1.2, rim=0.8)
    return M.finish(c)


def text_cursor():
    c = M.Canvas(KEY, KEY)
    c.shaded("rect", (14, 4, 18.5, 28), INK, radius=1.5, line=0, depth=1.2, rim=0.8)
    c.shaded("rect", (10, 3, 22.5, 6), INK, radius=1.0, line=0, depth=0.8, rim=0.5)
    c.shaded("rect", (10, 26, 22.5, 29), INK, radius=1.0, line=0, depth=0.8, rim=0.5)
    return M.finish(c)


def build(ctx):
    ctx.pack("vblx_clavier_contour", D.make_sheet([contour()], 1, CW, CH), CW, CH, 1)
    letters = [field_letter(ch) for ch in string.ascii_uppercase] + [space_mark(), text_cursor()]
    ctx.pack("vblx_clavier_ecran", D.make_sheet(letters, 14, KEY, KEY), KEY, KEY, 28)
