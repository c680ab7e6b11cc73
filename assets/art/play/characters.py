"""vblx_joueur: the eight playable characters, 16 cells of 48x64 each.

Cells of character c: 16c-15 .. 16c; +0..3 facing down, +4..7 up, +8..11
right, +12..15 left; four walk frames each (contact, pass, contact, pass).
Only the bottom 48x48 of a cell is the solid cell; heads rise into the top.
Left-facing frames are drawn (not mirrored pixels) so the light stays top-left.
"""
from common import draw as D
from common import palette as P
from play._figure import CX, FOOT, H, W, Fig, eye, finish

DIRS = ("down", "up", "right", "left")

# A child must tell them apart: silhouette first (cap brim, pigtails, wide
# overalls, pointed hood, antenna box, bubble helmet, round ears, egg shape),
# then the main colour.
CAST = [
    dict(name="Robin", kind="child", skin=P.SKIN, hair=P.HAIR_BROWN, hair_style="short",
         hat="cap", hat_col=P.RED, shirt=P.RED, legs=P.DENIM, shoes=P.BROWN, width=17),
    dict(name="Lila", kind="child", skin=P.SKIN_TAN, hair=P.HAIR_DARK, hair_style="pigtails",
         hat=None, bow=P.PINK, shirt=P.PURPLE, dress=True, legs=P.SKIN_TAN, shoes=P.PINK,
         width=16),
    dict(name="Max", kind="child", skin=P.SKIN, hair=P.HAIR_GINGER, hair_style="tuft",
         hat=None, shirt=P.YELLOW, overalls=P.GREEN, legs=P.GREEN, shoes=P.BROWN, width=22),
    dict(name="Zoe", kind="child", skin=P.SKIN_DEEP, hair=P.HAIR_DARK, hair_style="short",
         hat="hood", hat_col=P.YELLOW, shirt=P.YELLOW, coat=True, legs=P.DENIM, shoes=P.RED,
         width=18),
    dict(name="Kiko", kind="robot"),
    dict(name="Nora", kind="child", skin=P.SKIN_TAN, hair=P.HAIR_BROWN, hair_style="short",
         hat="helmet", shirt=P.SUIT_WHITE, suit=P.BLUE, legs=P.SUIT_WHITE, shoes=P.BLUE,
         width=19),
    dict(name="Bruno", kind="bear"),
    dict(name="Pip", kind="penguin"),
]


# ------------------------------------------------------------------ parts
def face(fg, cy, skin, mouth=True, cheeks=True, spread=5.2):
    """Eyes, cheeks and smile on a round head centred at (CX, cy)."""
    b = fg.bob
    if fg.d == "down":
        for i in (-1, 1):
            eye(fg, CX + i * spread, cy + 2 + b)
        if cheeks:
            for i in (-1, 1):
                fg.c.ellipse((CX + i * 8.5 - 2, cy + 5 + b, CX + i * 8.5 + 2, cy + 7.5 + b), P.CHEEK)
        if mouth:
            fg.c.arc((CX - 3, cy + 4 + b, CX + 3, cy + 9 + b), 20, 160, P.OUTLINE, 1.0)
    elif fg.side:
        eye(fg, CX + 7, cy + 2 + b)
        eye(fg, CX + 0.5, cy + 2 + b, w=2.6, h=4.6)
        if cheeks:
            fg.fl("ellipse", (CX + 5, cy + 5.5 + b, CX + 9, cy + 8 + b), P.CHEEK)
        if mouth:
            fg.fl("line", [(CX + 6, cy + 8.5 + b), (CX + 9, cy + 8 + b)], P.OUTLINE, width=1.0)


def legs(fg, pants, shoes, hip, gap=4.5, w=5.5, skirt_only=False):
    """Two legs with shoes; walk from the frame number."""
    b = fg.bob
    if fg.side:
        # legs swing from the hip: an open stride on contact frames, together
        # on passing frames; the far leg is darker
        sw = (5, 0, -5, 0)[fg.f]
        for order, off in ((0, -sw), (1, sw)):   # back leg first
            dk = order == 0
            pt = (pants[2], pants[0], P.OUTLINE) if dk else pants
            st = (shoes[2], shoes[0], P.OUTLINE) if dk else shoes
            foot = FOOT - (1 if order == 1 and sw > 0 else 0)
            fx = CX + off
            fg.sh("line", [(CX + off * 0.2, hip + 1 + b), (fx, foot - 3)], pt, width=w, depth=1,
                  rim=0)
            fg.sh("ellipse", (fx - 3, foot - 4.5, fx + 5, foot), st, depth=1, rim=0.5)
    else:
        for i in (-1, 1):
            lift = 2 if fg.step == i else 0
            x = CX + i * gap
            foot = FOOT - lift
            if not skirt_only:
                fg.sh("rect", (x - w / 2, hip + b, x + w / 2, foot - 2), pants, radius=2, depth=1,
                      rim=0)
            else:
                fg.sh("rect", (x - 2, hip + b, x + 2, foot - 2), pants, radius=1.5, depth=1, rim=0)
            fg.sh("ellipse", (x - 4, foot - 5, x + 4, foot), shoes, depth=1.2, rim=0.5)


def arms(fg, sleeve, hand, top, half, length=10, front=True):
    """Arms beside a torso of half-width `half`; swing with the walk."""
    b = fg.bob
    if fg.side:
        # the near arm swings against the near leg; its sleeve is a shade
        # darker than the body so it reads as an arm, not a strap
        sw = (-4, 0, 4, 0)[fg.f]
        x0, y0 = CX + 0.5, top + 2.5 + b
        x1, y1 = CX + sw + 0.5, top + length + b
        if front:
            sl = (D.shade(sleeve[0], -0.12), sleeve[0], sleeve[2])
            fg.sh("line", [(x0, y0), (x1, y1)], sl, width=6, depth=1, rim=0.5)
            fg.sh("ellipse", (x1 - 3, y1 - 1.5, x1 + 3, y1 + 4), hand, depth=0.8, rim=0.4)
        return
    for i in (-1, 1):
        swing = fg.step * i if fg.d == "down" else -fg.step * i
        ax = CX + i * (half + 1.8)
        y0 = top + 1.5 + b
        y1 = top + length + b - swing
        fg.sh("rect", (ax - 2.8, y0, ax + 2.8, y1), sleeve, radius=2.5, depth=1, rim=0)
        fg.sh("ellipse", (ax - 2.7, y1 - 2, ax + 2.7, y1 + 3.2), hand, depth=0.8, rim=0)


# ------------------------------------------------------------------ children
def child(p, d, f):
    fg = Fig(d, f)
    b = fg.bob
    half = p["width"] / 2
    hip = 50
    top = 37
    head = (CX - 13, 12, CX + 13, 38)
    skin = p["skin"]

    # hair that hangs behind the body (pigtails seen from the back, long hair)
    if p["hair_style"] == "pigtails":
        for i in (-1, 1):
            if fg.side and i == 1:
                continue
            px = CX + i * 14 if not fg.side else CX - 12
            fg.sh("ellipse", (px - 4, 26 + b, px + 4, 40 + b), p["hair"], depth=1.2, rim=0.5)
            fg.sh("ellipse", (px - 3.5, 22.5 + b, px + 3.5, 27 + b), p["bow"], depth=1, rim=0.4)

    # legs, dress or coat
    if p.get("dress"):
        legs(fg, p["legs"], p["shoes"], hip, skirt_only=True)
    else:
        legs(fg, p["legs"], p["shoes"], hip)

    # back arm in side views
    if fg.side:
        sw = (-4, 0, 4, 0)[f]
        x0, y0 = CX - 0.5, top + 2 + b
        x1, y1 = CX - sw, top + 10 + b
        dk = (p["shirt"][2], p["shirt"][0], P.OUTLINE)
        fg.sh("line", [(x0, y0), (x1, y1)], dk, width=5, depth=1, rim=0)

    # torso
    tw = half if not fg.side else half * 0.8
    if p.get("dress"):
        fg.sh("polygon", [(CX - tw + 2, top + b), (CX + tw - 2, top + b), (CX + tw + 4, 54 + b),
                          (CX - tw - 4, 54 + b)], p["shirt"], depth=2, rim=0.8)
        fg.fl("rect", (CX - tw - 3, 51 + b, CX + tw + 3, 53 + b), p["shirt"][1], radius=1)
    elif p.get("coat"):
        fg.sh("polygon", [(CX - tw + 1, top + b), (CX + tw - 1, top + b), (CX + tw + 2, 54 + b),
                          (CX - tw - 2, 54 + b)], p["shirt"], depth=2, rim=0.8)
        if fg.d == "down":
            fg.fl("line", [(CX, top + 3 + b), (CX, 53 + b)], p["shirt"][2], width=1)
            for yy in (42, 47):
                fg.c.ellipse((CX + 1.5, yy + b, CX + 3.5, yy + 2 + b), P.OUTLINE)
    else:
        fg.sh("rect", (CX - tw, top + b, CX + tw, 53 + b), p["shirt"], radius=5, depth=2, rim=0.8)
    if p.get("overalls"):
        o = p["overalls"]
        fg.sh("rect", (CX - tw, 45 + b, CX + tw, 54 + b), o, radius=3, depth=1.5, rim=0, line=0.6)
        if fg.d == "down":
            fg.sh("rect", (CX - 5, 40 + b, CX + 5, 47 + b), o, radius=1.5, depth=1, rim=0, line=0.6)
            for i in (-1, 1):
                fg.fl("line", [(CX + i * 4.5, 41 + b), (CX + i * (tw - 1.5), top + 1 + b)], o[0],
                      width=1.6)
                fg.c.ellipse((CX + i * 4 - 1, 41 + b, CX + i * 4 + 1, 43 + b), P.YELLOW[1])
        elif fg.d == "up":
            fg.fl("polygon", [(CX - tw + 2, top + 1 + b), (CX - 2, 46 + b), (CX + 2, 46 + b),
                              (CX + tw - 2, top + 1 + b), (CX + tw - 4, top + 1 + b),
                              (CX, 44 + b), (CX - tw + 4, top + 1 + b)], o[0])
    if p.get("suit"):
        s = p["suit"]
        fg.sh("rect", (CX - tw, 47 + b, CX + tw, 53 + b), s, radius=2, depth=1, rim=0, line=0.5)
        if fg.d == "down":
            fg.sh("rect", (CX - 4, 40 + b, CX + 4, 46 + b), s, radius=1.5, depth=1, rim=0, line=0.5)
            fg.c.ellipse((CX - 2.5, 41.5 + b, CX - 0.5, 43.5 + b), P.RED[1])
            fg.c.ellipse((CX + 0.5, 41.5 + b, CX + 2.5, 43.5 + b), P.YELLOW[1])
        elif fg.d == "up":
            fg.sh("rect", (CX - 8, 36 + b, CX + 8, 50 + b), P.SUIT_WHITE, radius=3, depth=1.5)
            fg.sh("rect", (CX - 6, 39 + b, CX + 6, 44 + b), s, radius=1.5, depth=1, rim=0)
        else:
            fg.sh("rect", (CX - 13, 37 + b, CX - 6, 50 + b), P.SUIT_WHITE, radius=2.5, depth=1)

    # arms
    sleeve = p["shirt"] if not p.get("suit") else P.SUIT_WHITE
    hand = skin if not p.get("suit") else p["suit"]
    if p.get("dress"):
        hand = skin
    arms(fg, sleeve, hand, top, tw, front=True)

    # head
    hb = (head[0], head[1] + b, head[2], head[3] + b)
    if p["hat"] == "hood":
        # the hood frames the face and comes to a point on top
        hood = p["hat_col"]
        hood_poly = [(CX - 15, 28), (CX - 13, 17), (CX - 5, 10), (CX + 2, 6), (CX + 5, 10),
                     (CX + 13, 17), (CX + 15, 28), (CX + 12, 38), (CX - 12, 38)]
        fg.sh("polygon", [(x, y + b) for x, y in hood_poly], hood, depth=2, rim=0.8)
        if fg.d == "down":
            fg.sh("ellipse", (CX - 10, 17 + b, CX + 10, 37 + b), skin, depth=1.5, rim=0.6,
                  line=0.8)
            fg.fl("polygon", [(CX - 10, 24 + b), (CX - 6, 18 + b), (CX, 16.5 + b),
                              (CX + 6, 18 + b), (CX + 10, 24 + b), (CX + 6, 21 + b),
                              (CX, 20 + b), (CX - 6, 21 + b)], p["hair"][0])
            face(fg, 24, skin, spread=4.6)
        elif fg.side:
            fg.sh("ellipse", (CX - 3, 17 + b, CX + 12, 37 + b), skin, depth=1.5, rim=0.6, line=0.8)
            fg.fl("polygon", [(CX - 3, 25 + b), (CX + 1, 18 + b), (CX + 8, 17 + b),
                              (CX + 10, 21 + b), (CX + 3, 21 + b)], p["hair"][0])
            eye(fg, CX + 7, 26 + b)
            fg.c.ellipse(fg.box(CX + 5, 29.5 + b, CX + 9, 32 + b), P.CHEEK)
            fg.fl("line", [(CX + 6, 33 + b), (CX + 9, 32.5 + b)], P.OUTLINE, width=1.0)
        else:
            fg.fl("line", [(CX, 9 + b), (CX, 36 + b)], hood[2], width=1.0)
    else:
        if p["hat"] == "helmet":
            helmet_back(fg, b)
            hb = (CX - 11, 14 + b, CX + 11, 36 + b)
        fg.sh("ellipse", hb, skin, depth=2, rim=0.8)
        hair(fg, p, b, hb)
        if fg.d != "up":
            face(fg, 24, skin, spread=5.2 if p["hat"] != "helmet" else 4.4)
        if p["hat"] == "cap":
            cap(fg, p["hat_col"], b)
        elif p["hat"] == "helmet":
            helmet(fg, p["suit"], b)
    return finish(fg)


def hair(fg, p, b, hb):
    c = fg.c
    hairt = p["hair"]
    head = fg.mask("ellipse", (hb[0] - 0.5, hb[1] - 0.5, hb[2] + 0.5, hb[3] + 0.5))
    style = p["hair_style"]
    if fg.d == "up":
        m = head
        if style == "short" and p["hat"] is None:
            m = D.mask_and(head, fg.mask("rect", (0, 0, 48, 36 + b)))
        c.shade_mask(m, hairt, depth=2, rim=0.8, line=0)
        if style == "tuft":
            fg.sh("polygon", [(CX - 4, 13 + b), (CX, 7 + b), (CX + 2, 12 + b), (CX + 6, 8 + b),
                              (CX + 6, 14 + b)], hairt, depth=1, rim=0.5)
        return
    if fg.d == "down":
        fringe = [(CX - 14, 30), (CX - 12, 20), (CX - 8, 22), (CX - 3, 18), (CX + 2, 21),
                  (CX + 7, 18), (CX + 11, 22), (CX + 14, 30), (CX + 15, 0), (CX - 15, 0)]
        if style == "pigtails":
            fringe = [(CX - 14, 34), (CX - 12, 22), (CX - 4, 21), (CX, 17), (CX + 4, 21),
                      (CX + 12, 22), (CX + 14, 34), (CX + 15, 0), (CX - 15, 0)]
        m = D.mask_and(head, fg.mask("polygon", [(x, y + b) for x, y in fringe]))
    else:
        back = [(CX - 15, 36), (CX - 15, 0), (CX + 15, 0), (CX + 14, 18), (CX + 8, 17),
                (CX + 3, 22), (CX - 1, 20), (CX - 3, 30), (CX - 6, 36)]
        m = D.mask_and(head, fg.mask("polygon", [(x, y + b) for x, y in back]))
    c.shade_mask(m, hairt, depth=1.5, rim=0.8, line=0)
    if style == "tuft":
        fg.sh("polygon", [(CX - 5, 14 + b), (CX - 2, 6 + b), (CX + 1, 12 + b), (CX + 5, 7 + b),
                          (CX + 6, 14 + b)], hairt, depth=1, rim=0.5)
    if fg.side:
        fg.sh("ellipse", (CX - 4, 25 + b, CX + 0.5, 31 + b), p["skin"], depth=0.8, rim=0,
              line=0.6)


def cap(fg, col, b):
    dome = fg.mask("ellipse", (CX - 13.5, 10 + b, CX + 13.5, 34 + b))
    dome = D.mask_and(dome, fg.mask("rect", (0, 0, 48, 21 + b)))
    fg.c.shade_mask(dome, col, depth=2, rim=0.8, line=0.8)
    if fg.d == "down":
        fg.sh("ellipse", (CX - 12, 17.5 + b, CX + 12, 23.5 + b), (col[2], col[0], P.OUTLINE),
              depth=1.2, rim=0.5, line=0.8)
        fg.c.ellipse((CX - 2, 12 + b, CX + 2, 16 + b), P.WHITE)
    elif fg.side:
        fg.sh("polygon", [(CX + 4, 18.5 + b), (CX + 18, 19 + b), (CX + 18, 21.5 + b),
                          (CX + 4, 22 + b)], (col[2], col[0], P.OUTLINE), depth=1, rim=0.4,
              line=0.8)
    else:
        fg.fl("rect", (CX - 4, 18 + b, CX + 4, 21 + b), P.WHITE, radius=1)


def helmet_back(fg, b):
    """The inside of Nora's glass bubble, drawn before her head."""
    c = fg.c
    glass = fg.mask("ellipse", (CX - 16, 8 + b, CX + 16, 40 + b))
    c.fill_mask(D.grow_mask(glass, c.s(1.0)), P.OUTLINE)
    c.fill_mask(glass, P.GLASS[1] if fg.d != "up" else P.GLASS[0])


def helmet(fg, suit, b):
    """The rim, collar and gloss of the bubble, drawn over her head."""
    c = fg.c
    glass = fg.mask("ellipse", (CX - 16, 8 + b, CX + 16, 40 + b))
    inner = fg.mask("ellipse", (CX - 14.8, 9.2 + b, CX + 14.8, 38.8 + b))
    ring = D.mask_sub(glass, inner)
    c.fill_mask(ring, P.SUIT_WHITE[1])
    c.fill_mask(D.mask_sub(ring, D.shift_mask(glass, -c.s(1.2), -c.s(1.2))), P.SUIT_WHITE[2])
    # a faint glass tint over the head
    c.fill_mask(inner.point(lambda v: v * 40 // 255), P.GLASS[1])
    c.highlight(fg.box(CX - 12, 12 + b, CX - 6, 17 + b), alpha=200)
    c.highlight(fg.box(CX - 13, 18 + b, CX - 11, 22 + b), alpha=160)
    fg.sh("rect", (CX - 12, 35 + b, CX + 12, 41 + b), suit, radius=2.5, depth=1, rim=0.4,
          line=0.8)
    fg.sh("rect", (CX - 1, 3 + b, CX + 1, 9 + b), P.GREY, depth=0.5, rim=0, line=0.6)
    fg.sh("ellipse", (CX - 2.2, 1.5 + b, CX + 2.2, 5.5 + b), P.RED, depth=0.8, rim=0.3, line=0.6)


# ------------------------------------------------------------------ Kiko, the robot
def robot(d, f):
    fg = Fig(d, f)
    b = fg.bob
    body = P.TEAL
    metal = P.GREY
    dn = 4   # a small robot: everything sits lower
    # legs: short metal rods with round feet
    legs(fg, metal, body, 52, gap=5, w=4)
    if fg.side:
        sw = (3, 0, -3, 0)[f]
        fg.sh("line", [(CX - 0.5, 42 + b), (CX - sw, 48 + b)], (metal[2], metal[0], P.OUTLINE),
              width=3.5, depth=0.8, rim=0)
    # body box
    tw = 9 if not fg.side else 7
    fg.sh("rect", (CX - tw, 38 + b, CX + tw, 53 + b), body, radius=3, depth=2, rim=0.8)
    if fg.d == "down":
        fg.sh("rect", (CX - 5, 42 + b, CX + 5, 49 + b), P.NIGHT, radius=1.5, depth=1, rim=0,
              line=0.5)
        fg.c.ellipse((CX - 3.5, 44 + b, CX - 1, 46.5 + b), P.RED[1])
        fg.c.ellipse((CX + 1, 44 + b, CX + 3.5, 46.5 + b), P.YELLOW[1])
    elif fg.d == "up":
        for yy in (42, 45, 48):
            fg.fl("line", [(CX - 5, yy + b), (CX + 5, yy + b)], body[2], width=1)
    # arms: metal with round teal hands
    if fg.side:
        sw = (3, 0, -3, 0)[f]
        fg.sh("line", [(CX + 0.5, 41 + b), (CX + sw * 1.2 + 1, 48 + b)], metal, width=3.5,
              depth=0.8, rim=0)
        fg.sh("ellipse", (CX + sw * 1.2 - 1.5, 47 + b, CX + sw * 1.2 + 3.5, 52 + b), body,
              depth=0.8, rim=0)
    else:
        for i in (-1, 1):
            swing = fg.step * i
            ax = CX + i * (tw + 2.5)
            fg.sh("rect", (ax - 1.6, 40 + b, ax + 1.6, 47 + b - swing), metal, radius=1.5,
                  depth=0.6, rim=0)
            fg.sh("ellipse", (ax - 2.8, 45 + b - swing, ax + 2.8, 50.5 + b - swing), body,
                  depth=0.8, rim=0)
    # neck and head
    fg.sh("rect", (CX - 3, 35 + b, CX + 3, 39 + b), metal, depth=0.6, rim=0, line=0.5)
    hx0, hx1 = (CX - 12, CX + 12) if not fg.side else (CX - 10, CX + 11)
    fg.sh("line", [(CX, 10 + dn + b), (CX, 16 + dn + b)], metal, width=1.6, depth=0.4, rim=0)
    fg.sh("ellipse", (CX - 2.6, 7 + dn + b, CX + 2.6, 12 + dn + b), P.YELLOW, depth=0.8, rim=0.3)
    fg.sh("rect", (hx0, 15 + dn + b, hx1, 35 + b), body, radius=6, depth=2, rim=0.8)
    if fg.d == "down":
        for i in (-1, 1):
            fg.sh("ellipse", (CX + i * 13 - 2, 21 + dn + b, CX + i * 13 + 2, 28 + dn + b), metal,
                  depth=0.6, rim=0)
        fg.sh("rect", (CX - 9, 18 + dn + b, CX + 9, 32 + b), P.NIGHT, radius=4, depth=1, rim=0,
              line=0.5)
        for i in (-1, 1):
            fg.c.rect((CX + i * 4.5 - 2, 22 + dn + b, CX + i * 4.5 + 2, 27 + dn + b), P.NEON_CYAN,
                      radius=1)
        fg.c.arc((CX - 3, 24 + dn + b, CX + 3, 30 + dn + b), 20, 160, P.NEON_CYAN, 1.0)
    elif fg.side:
        fg.sh("rect", (CX - 1, 18 + dn + b, CX + 10, 32 + b), P.NIGHT, radius=3, depth=1, rim=0,
              line=0.5)
        fg.c.rect(fg.box(CX + 5, 22 + dn + b, CX + 8.5, 27 + dn + b), P.NEON_CYAN, radius=1)
        fg.sh("ellipse", (CX - 8, 20 + dn + b, CX - 3, 28 + dn + b), metal, depth=0.6, rim=0)
    else:
        fg.sh("rect", (CX - 6, 19 + dn + b, CX + 6, 28 + dn + b), metal, radius=2, depth=1, rim=0,
              line=0.5)
        for yy in (21, 24):
            fg.fl("line", [(CX - 4, yy + dn + b), (CX + 4, yy + dn + b)], metal[2], width=0.8)
    return finish(fg)


# ------------------------------------------------------------------ Bruno, the bear cub
def bear(d, f):
    fg = Fig(d, f)
    b = fg.bob
    fur = P.BROWN
    pale = (P.BROWN[1], P.SKIN[1], P.BROWN[0])
    legs(fg, fur, fur, 49, gap=5, w=7)
    if fg.side:
        sw = (3, 0, -3, 0)[f]
        fg.sh("line", [(CX - 0.5, 40 + b), (CX - sw * 1.2, 48 + b)], (fur[2], fur[0], P.OUTLINE),
              width=6, depth=1, rim=0)
    tw = 11 if not fg.side else 9
    fg.sh("ellipse", (CX - tw, 35 + b, CX + tw, 56 + b), fur, depth=2, rim=0.8)
    if fg.d == "down":
        fg.sh("ellipse", (CX - 6, 40 + b, CX + 6, 54 + b), pale, depth=1, rim=0, line=0)
    elif fg.d == "up":
        fg.sh("ellipse", (CX - 3, 49 + b, CX + 3, 55 + b), fur, depth=1, rim=0.4)
    else:
        fg.sh("ellipse", (CX + 1, 41 + b, CX + tw - 0.5, 53 + b), pale, depth=1, rim=0, line=0)
    arms(fg, fur, fur, 37, tw - 1, length=10)
    # scarf
    fg.sh("rect", (CX - 10, 34 + b, CX + 10, 39 + b), P.ORANGE, radius=2.5, depth=1, rim=0.4)
    if fg.d == "up":
        fg.sh("rect", (CX + 2, 37 + b, CX + 6, 45 + b), P.ORANGE, radius=1.5, depth=1, rim=0)
    elif fg.side:
        fg.sh("rect", (CX - 9, 36 + b, CX - 5, 45 + b), P.ORANGE, radius=1.5, depth=1, rim=0)
    # ears then head
    if fg.side:
        fg.sh("ellipse", (CX - 10, 11 + b, CX - 1, 20 + b), fur, depth=1.2, rim=0.5)
        fg.c.ellipse(fg.box(CX - 8, 13 + b, CX - 3, 18 + b), pale[0])
    else:
        for i in (-1, 1):
            fg.sh("ellipse", (CX + i * 10 - 5, 11 + b, CX + i * 10 + 5, 21 + b), fur, depth=1.2,
                  rim=0.5)
            if fg.d == "down":
                fg.c.ellipse((CX + i * 10 - 2.5, 13.5 + b, CX + i * 10 + 2.5, 18.5 + b), pale[0])
    fg.sh("ellipse", (CX - 13, 13 + b, CX + 13, 37 + b), fur, depth=2, rim=0.8)
    if fg.d == "down":
        fg.sh("ellipse", (CX - 6, 26 + b, CX + 6, 35 + b), pale, depth=1, rim=0, line=0)
        fg.sh("ellipse", (CX - 2.5, 26.5 + b, CX + 2.5, 29.5 + b), (P.OUTLINE, P.GREY[0],
                                                                      P.OUTLINE), depth=0, rim=0.4,
              line=0)
        fg.c.arc((CX - 2.5, 28 + b, CX + 2.5, 33 + b), 20, 160, P.OUTLINE, 1.0)
        for i in (-1, 1):
            eye(fg, CX + i * 5.5, 23 + b, w=3.2, h=4.2)
    elif fg.side:
        fg.sh("ellipse", (CX + 4, 25 + b, CX + 16, 34 + b), pale, depth=1, rim=0, line=0.7)
        fg.sh("ellipse", (CX + 12.5, 25.5 + b, CX + 16.5, 29 + b), (P.OUTLINE, P.GREY[0], P.OUTLINE),
              depth=0, rim=0.4, line=0)
        eye(fg, CX + 5.5, 22 + b, w=3.2, h=4.2)
    return finish(fg)


# ------------------------------------------------------------------ Pip, the penguin
def penguin(d, f):
    fg = Fig(d, f)
    b = fg.bob
    body = P.PENGUIN
    belly = P.SUIT_WHITE
    beak = P.ORANGE
    # waddle: the body rocks sideways with the step in front and back views
    wx = fg.step * 1.0 if not fg.side else 0
    # feet
    if fg.side:
        sw = (3, 0, -3, 0)[f]
        for off, dk in ((-sw, True), (sw, False)):
            t = (beak[2], beak[0], P.OUTLINE) if dk else beak
            fg.sh("ellipse", (CX + off - 3, FOOT - 4, CX + off + 6, FOOT), t, depth=0.8, rim=0.3)
    else:
        for i in (-1, 1):
            lift = 2 if fg.step == i else 0
            fg.sh("ellipse", (CX + i * 5 - 4.5, FOOT - 4 - lift, CX + i * 5 + 4.5, FOOT - lift),
                  beak, depth=0.8, rim=0.3)
    # flippers behind
    # egg body
    bx0, bx1 = (CX - 14 + wx, CX + 14 + wx) if not fg.side else (CX - 12, CX + 12)
    m = fg.mask("ellipse", (bx0, 12 + b, bx1, 60 + b))
    fg.c.shade_mask(m, body, depth=2.2, rim=0.9)
    if fg.d == "down":
        bel = fg.mask("ellipse", (CX - 10 + wx, 21 + b, CX + 10 + wx, 59 + b))
        bel = D.mask_or(bel, fg.mask("ellipse", (CX - 9 + wx, 17 + b, CX + 9 + wx, 33 + b)))
        fg.c.shade_mask(D.mask_and(bel, m), belly, depth=1.5, rim=0, line=0)
        for i in (-1, 1):
            eye(fg, CX + wx + i * 4.5, 25 + b, w=3.2, h=4.4)
            fg.c.ellipse((CX + wx + i * 7 - 1.6, 29 + b, CX + wx + i * 7 + 1.6, 31 + b), P.CHEEK)
        fg.sh("polygon", [(CX + wx - 3, 29 + b), (CX + wx + 3, 29 + b), (CX + wx, 33.5 + b)],
              beak, depth=0.8, rim=0.3, line=0.6)
    elif fg.side:
        bel = fg.mask("ellipse", (CX - 2, 22 + b, CX + 12, 59 + b))
        fg.c.shade_mask(D.mask_and(bel, m), belly, depth=1.5, rim=0, line=0)
        fg.sh("ellipse", (CX + 1, 18 + b, CX + 11, 30 + b), belly, depth=1, rim=0, line=0)
        eye(fg, CX + 6, 24 + b, w=3.2, h=4.4)
        fg.sh("polygon", [(CX + 10, 26 + b), (CX + 17, 28.5 + b), (CX + 10, 31 + b)], beak,
              depth=0.8, rim=0.3, line=0.6)
    # flippers
    if fg.side:
        sw = (3, 0, -3, 0)[f]
        fg.sh("polygon", [(CX - 3, 34 + b), (CX + 2, 34 + b), (CX - 2 + sw, 49 + b),
                          (CX - 5 + sw, 47 + b)], body, depth=1, rim=0.4, line=0.7)
    else:
        for i in (-1, 1):
            fl = fg.step * i
            x = CX + wx + i * 13
            fg.sh("polygon", [(x - i * 1, 33 + b), (x + i * 3.5, 44 + b - fl), (x + i * 1, 48 + b - fl),
                              (x - i * 1.5, 44 + b)], body, depth=1, rim=0.4, line=0.7)
    # a little blue bobble hat so Pip is Pip
    hat = P.SKY
    hm = D.mask_and(fg.mask("ellipse", (CX - 11 + wx, 10 + b, CX + 11 + wx, 30 + b)),
                    fg.mask("rect", (0, 0, 48, 17.5 + b)))
    fg.c.shade_mask(hm, hat, depth=1.5, rim=0.6, line=0.8)
    fg.sh("rect", (CX - 11 + wx, 15 + b, CX + 11 + wx, 19 + b), P.RED, radius=2, depth=1, rim=0.3,
          line=0.7)
    fg.sh("ellipse", (CX - 3 + wx, 6 + b, CX + 3 + wx, 12 + b), P.RED, depth=1, rim=0.4, line=0.7)
    return finish(fg)


def draw(p, d, f):
    k = p["kind"]
    if k == "robot":
        return robot(d, f)
    if k == "bear":
        return bear(d, f)
    if k == "penguin":
        return penguin(d, f)
    return child(p, d, f)


def cells():
    out = []
    for p in CAST:
        for d in DIRS:
            for f in range(4):
                out.append(draw(p, d, f))
    return out


def build(ctx):
    sheet = D.make_sheet(cells(), 16, W, H)
    ctx.pack("vblx_joueur", sheet, W, H, 128)
