"""Player choice carousel: the eight characters as portrait cards.

vblx_joueur_portraits (200x220, key 0): the selected character, big and
cheerful, waving from a card in its own colour. The left and right neighbour
forms (140x160, key 0) are the same cards smaller, a little muted and leaning
towards the middle of the carousel, so the eye stays on the selection.
"""
import numpy as np
from PIL import Image, ImageDraw

from common import draw as D
from common import palette as P
from people import _cast as C

SEL_W, SEL_H = 200, 220
SIDE_W, SIDE_H = 140, 160
# Head centre and scale on the selected card (hats and antennas stay inside).
HEAD = {1: (96, 3.3), 2: (96, 3.3), 3: (100, 3.25), 4: (100, 3.25), 5: (98, 3.3),
        6: (104, 3.0), 7: (96, 3.3), 8: (98, 3.2)}
# How much of the screen's violet the neighbours take on.
MUTE = 0.3
LEAN = 5.0  # degrees


def card(who):
    """The selected portrait as an RGBA picture at 4x (before reduction)."""
    w, h = SEL_W, SEL_H
    c = D.Canvas(w, h)
    theme = C.THEME[who]
    box = (6, 6, w - 6, h - 6)
    inside = c.mask("rect", box, radius=22)
    c.fill_mask(D.grow_mask(inside, c.s(2)), P.OUTLINE)
    top = D.mix(theme[1], P.WHITE, 0.55)
    low = theme[1]
    grad = D.vgradient(c.size, top, low)
    c.img.paste(grad, (0, 0), inside)
    # a sunburst behind the head
    rays = D.blank_mask(c.size)
    rd = ImageDraw.Draw(rays)
    cy = HEAD[who][0]
    for i in range(12):
        a0 = i * 30
        p = [(c.s(w / 2), c.s(cy))] + [tuple(c.s(v) for v in D.polar(w / 2, cy, 190, a0 + d))
                                       for d in (0, 12)]
        rd.polygon(p, fill=90)
    c.fill_mask(D.mask_and(rays, inside), P.WHITE)
    # confetti dots in the card
    r = D.rng(100 + who)
    dots = Image.new("RGBA", c.size, (0, 0, 0, 0))
    dc = D.Canvas(w, h)
    for _ in range(14):
        x, y = r.uniform(16, w - 16), r.uniform(16, h - 60)
        col = r.choice([P.YELLOW[0], P.PINK[0], P.TEAL[0], P.ORANGE[0], P.WHITE])
        s = r.uniform(2.0, 3.4)
        dc.ellipse((x - s, y - s, x + s, y + s), col)
    dots = dc.img
    c.img.paste(dots, (0, 0), D.mask_and(dots.getchannel("A"), inside))
    # the character, clipped to the card
    fig = D.Canvas(w, h)
    hy, k = HEAD[who]
    C.bust(fig, who, w / 2 - 4, hy, k, arms="wave", body=True)
    C.sparkles(fig, [(w - 30, 34, 7), (28, 52, 5.5), (w - 22, 96, 4.5)])
    c.img.paste(fig.img, (0, 0), D.mask_and(fig.img.getchannel("A"), inside))
    # a plum rim on top, 2 px on a big picture
    rim = D.mask_sub(D.grow_mask(inside, c.s(2)), inside)
    c.fill_mask(rim, P.OUTLINE)
    return c


def selected(who):
    return D.finish(card(who).result())


def neighbour(who, side):
    """side -1: left neighbour (leans right, to the middle); +1: right."""
    big = card(who).img
    big = big.rotate(side * LEAN, resample=Image.BICUBIC, expand=True)
    # fit the rotated card into the neighbour cell, keeping its proportions
    scale = min((SIDE_W - 4) / big.width, (SIDE_H - 4) / big.height)
    small = D.downscale(big, (round(big.width * scale), round(big.height * scale)))
    a = np.array(small).astype(np.float32)
    grey = a[..., :3].mean(axis=-1, keepdims=True)
    rgb = a[..., :3] * 0.65 + grey * 0.35
    rgb = rgb * (1 - MUTE) + np.array(D.mix(P.SCREEN_GLOW, P.GREY[0], 0.5), np.float32) * MUTE
    a[..., :3] = rgb
    small = Image.fromarray(np.clip(a, 0, 255).astype(np.uint8), "RGBA")
    out = Image.new("RGBA", (SIDE_W, SIDE_H), (0, 0, 0, 0))
    out.alpha_composite(small, ((SIDE_W - small.width) // 2, (SIDE_H - small.height) // 2))
    return D.finish(out)


def build(ctx):
    sel = [selected(w) for w in range(1, 9)]
    ctx.pack("vblx_joueur_portraits", D.make_sheet(sel, 4, SEL_W, SEL_H), SEL_W, SEL_H, 8)
    for name, side in (("gauche", -1), ("droite", 1)):
        cells = [neighbour(w, side) for w in range(1, 9)]
        ctx.pack("vblx_joueur_portraits_nonsel_" + name, D.make_sheet(cells, 4, SIDE_W, SIDE_H),
                 SIDE_W, SIDE_H, 8)
