"""vblx_podium: the podium of the scores screen, one cell 420x190, keyed.

Three blocks seen slightly from above (a light top face, a front face):
place 1 in the middle and highest, place 2 on the left, place 3 on the right,
each with its medal (gold, silver, bronze) and number on the front. The
space above the blocks stays clear: the names and the players' pictures are
drawn there.
"""
from common import draw as D
from common import palette as P
from menus import _kit as M

W, H = 420, 190
TOP = 12            # depth of the top faces
# place: (x0, x1, top of the top face), medal tones
BLOCKS = {
    2: (14, 146, 96, P.GREY),
    1: (146, 274, 56, P.YELLOW),
    3: (274, 406, 122, P.ORANGE),
}
FACE = {1: P.RED, 2: P.BLUE, 3: P.GREEN}


def block(c, place):
    x0, x1, y, medal = BLOCKS[place]
    face = FACE[place]
    bottom = H - 14
    # the top face (lighter) and the front face
    c.shaded("polygon", [(x0 + 6, y), (x1 - 6, y), (x1, y + TOP), (x0, y + TOP)],
             (face[1], D.shade(face[1], 0.4), face[0]), line=1.5, depth=1.5, rim=1.0)
    c.shaded("rect", (x0, y + TOP, x1, bottom), face, line=1.5, depth=4.0, rim=1.5)
    # a painted stripe round the top of the front
    c.rect((x0 + 1, y + TOP + 5, x1 - 4, y + TOP + 9), D.shade(face[1], 0.2))
    # the medal and its number
    cx = (x0 + x1) / 2
    cy = y + TOP + 22 + (bottom - y - TOP - 44) / 2
    r = 19 if place == 1 else 16
    c.shaded("polygon", [(cx - 10, cy - r - 12), (cx - 2, cy - r - 12), (cx + 4, cy - r + 6),
                         (cx - 4, cy - r + 6)], P.PURPLE, line=1.0, depth=1.0, rim=0)
    c.shaded("polygon", [(cx + 2, cy - r - 12), (cx + 10, cy - r - 12), (cx + 4, cy - r + 6),
                         (cx - 4, cy - r + 6)], P.TEAL, line=1.0, depth=1.0, rim=0)
    c.shaded("ellipse", (cx - r, cy - r, cx + r, cy + r), medal, line=1.5, depth=2.5, rim=1.5)
    c.shaded("ellipse", (cx - r + 5, cy - r + 5, cx + r - 5, cy + r - 5),
             (medal[1], D.shade(medal[1], 0.4), medal[0]), line=0, depth=1.2, rim=0)
    c.text((cx + 1, cy + 1), str(place), r * 1.3, medal[2])
    c.text((cx, cy), str(place), r * 1.3, P.WHITE, stroke=0.8, stroke_fill=medal[2])
    # stars on the winner's block
    if place == 1:
        for dx in (-40, 40):
            M.star(c, cx + dx, cy - 6, 8, P.YELLOW, line=1.0)


def podium():
    c = M.Canvas(W, H)
    # a carpet under the blocks
    c.shaded("rect", (2, H - 22, W - 2, H - 2), P.PURPLE, radius=6, line=1.5, depth=3, rim=1.2)
    for place in (2, 3, 1):
        block(c, place)
    # dots along the carpet's edge
    for i in range(20):
        x = 12 + i * 20.8
        c.ellipse((x - 2, H - 8, x + 2, H - 4), P.YELLOW[1])
    return M.finish(c)


def build(ctx):
    ctx.pack("vblx_podium", D.make_sheet([podium()], 1, W, H), W, H, 1)
