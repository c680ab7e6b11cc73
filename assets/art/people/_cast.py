"""The eight characters as cheering busts for the people pictures.

The head and shoulders come from common/faces.py (the same faces as the HUD
icons, matching the play sprites); this adds the arms: waving one hand or
cheering with both. Coordinates in head units as in faces.py (head circle of
radius 13 round (0, 0)), placed with (cx, cy, k) on a draw.Canvas.
"""
from common import draw as D
from common import faces as F
from common import palette as P

# Theme colour of each character (cards, backgrounds, bunting).
THEME = {1: P.RED, 2: P.PURPLE, 3: P.GREEN, 4: P.YELLOW, 5: P.TEAL, 6: P.BLUE,
         7: P.ORANGE, 8: P.SKY}

# Sleeve and hand of each character's arm (Pip's flipper has no hand).
ARM = {1: (P.RED, P.SKIN), 2: (P.PURPLE, P.SKIN_TAN), 3: (P.YELLOW, P.SKIN),
       4: (P.YELLOW, P.SKIN_DEEP), 5: (P.GREY, P.GREY), 6: (P.SUIT_WHITE, P.BLUE),
       7: (P.BROWN, P.BROWN), 8: (P.PENGUIN, None)}


def _arm(h, who, side, raised):
    sleeve, hand = ARM[who]
    sx, sy = side * 9.5, 16.0
    if raised:
        hx, hy = side * 21.0, -5.0
    else:
        hx, hy = side * 17.0, 25.0
    if who == 8:
        # a flipper: a long pointed oval from the side of the body
        mx, my = (sx + hx) / 2, (sy + hy) / 2
        pts = [(sx - side * 2, sy + 3), (mx + side * 2.5, my - 1), (hx, hy),
               (mx - side * 1.5, my + 1), (sx + side * 2, sy - 4)]
        h.sh("polygon", pts, sleeve, depth=1.2, rim=0.5)
        return
    w = 4.2 if who != 7 else 4.8
    h.c.shaded("line", h.geom("line", [(sx, sy), (hx, hy)]), sleeve, line=1.0 * h.k,
               depth=1.2 * h.k, rim=0.5 * h.k, width=5.5 * h.k)
    h.sh("ellipse", (hx - w / 2 - 0.3, hy - w / 2, hx + w / 2 + 0.3, hy + w / 2), hand, depth=0.8,
         rim=0.4)
    if who == 7:
        h.c.ellipse(h.box(hx - 1.3, hy - 1.0, hx + 1.3, hy + 1.3), P.BROWN[1])
    elif who != 5:
        # a thumb, so the hand reads as an open hand
        h.sh("ellipse", (hx - side * 3.2 - 1.2, hy - 0.2, hx - side * 3.2 + 1.2, hy + 2.6), hand,
             line=0.6, depth=0.4, rim=0)


# Torso below the shoulders for the half-body pictures: (half width, tones).
TORSO = {1: (13, P.RED), 2: (12, P.PURPLE), 3: (15, P.YELLOW), 4: (14, P.YELLOW),
         5: (11, P.TEAL), 6: (13, P.SUIT_WHITE), 7: (12, P.BROWN)}


def torso(h, who, bottom=60.0):
    """Carries the shoulders of faces.py straight down (Pip is an egg already)."""
    if who not in TORSO:
        return
    hw, tones = TORSO[who]
    top = 20.0 if who != 5 else 16.0
    m = h.mask("rect", (-hw, top, hw, bottom))
    below = h.mask("rect", (-60, top, 60, bottom + 20))
    h.c.fill_mask(D.mask_and(D.grow_mask(m, h.c.s(1.0 * h.k)), below), P.OUTLINE)
    h.c.shade_mask(m, tones, line=0, depth=2.0 * h.k, rim=0)
    if who == 3:   # green overalls over the yellow shirt
        h.sh("rect", (-11, 24, 11, bottom + 4), P.GREEN, radius=2, line=1.0, depth=1.5, rim=0.5)
        h.fl("rect", (-4, 28, 4, 33), P.GREEN[2], radius=1)
    elif who == 4:  # raincoat buttons
        for y in (25, 33, 41):
            h.sh("ellipse", (-1.6, y - 1.6, 1.6, y + 1.6), P.RED, line=0.6, depth=0.5, rim=0)
    elif who == 6:  # the suit's belt and badge
        h.sh("rect", (-hw, 26, hw, 30), P.BLUE, line=0.8, depth=0.8, rim=0)
        h.sh("ellipse", (-6, 19, -2, 23), P.RED, line=0.6, depth=0.5, rim=0)
    elif who == 5:  # a panel light on the robot's chest
        h.sh("rect", (-5, 21, 5, 27), P.NIGHT, radius=1.5, line=0.6, depth=0.5, rim=0)
        h.fl("ellipse", (-3, 23, -1, 25), P.NEON_LIME)
        h.fl("ellipse", (1, 23, 3, 25), P.NEON_PINK)
    elif who == 7:  # the paler tummy
        h.fl("ellipse", (-7, 22, 7, 44), P.BROWN[1])


def bust(c, who, cx, cy, k, arms="wave", mood="normal", body=False):
    """Character `who` (1-8): head centre at (cx, cy), scale k.

    arms: "wave" (one hand up, on the picture's right), "both" (cheering),
    "none" (the plain head and shoulders). body: a torso below the
    shoulders (half-body pictures)."""
    h = F.Head(c, cx, cy, k)
    if arms in ("wave", "both"):
        _arm(h, who, 1, True)
    if arms == "both":
        _arm(h, who, -1, True)
    F.head(c, who, cx, cy, k, mood)
    if body:
        torso(h, who)


def sparkles(c, pts, col=None):
    for x, y, r in pts:
        F.sparkle(c, x, y, r, col)
