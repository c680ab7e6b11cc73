"""Shared pieces of the menu-screen packs: buttons, small icons, flags.

Coordinates are final pixels on a draw.Canvas (drawn at 4x). Buttons are
round or rounded, cel-shaded with the light from the top-left, plum-lined,
their icon in white or cream; pressed = darker and 1 px lower.
"""
import math

from common import draw as D
from common import palette as P
from common import screenkit as K

Canvas = K.FastCanvas


def pressed_tones(t):
    """The same button a step darker (pressed)."""
    base, lite, dark = t
    return (D.mix(base, dark, 0.45), D.mix(lite, base, 0.5), D.shade(dark, -0.25))


def heart_points(cx, cy, k, n=48):
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        x = 16 * math.sin(t) ** 3
        y = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
        pts.append((cx + x * k, cy + (y + 1) * k))
    return pts


def heart(c, cx, cy, k, tones=P.RED, line=1.0):
    m = c.mask("polygon", heart_points(cx, cy, k))
    c.shade_mask(m, tones, line=line, depth=max(1.0, k * 3), rim=0.8)
    # a small gloss on the upper left lobe
    c.highlight((cx - 9 * k, cy - 7 * k, cx - 3 * k, cy - 2 * k), P.WHITE, 170)


def star(c, cx, cy, r, tones=P.YELLOW, line=1.0):
    c.shaded("polygon", D.star_points(cx, cy, r, r * 0.47), tones, line=line,
             depth=max(0.8, r / 7), rim=0.7)


def arrow(c, cx, cy, deg, size, col, width=None, head=0.55):
    """A fat arrow pointing at angle deg (0 = right, 90 = down), length size."""
    w = width if width is not None else size * 0.28
    hl = size * head
    hw = w * 1.9
    pts = [(-size / 2, -w / 2), (size / 2 - hl, -w / 2), (size / 2 - hl, -hw),
           (size / 2, 0), (size / 2 - hl, hw), (size / 2 - hl, w / 2), (-size / 2, w / 2)]
    a = math.radians(deg)
    ca, sa = math.cos(a), math.sin(a)
    c.polygon([(cx + x * ca - y * sa, cy + x * sa + y * ca) for x, y in pts], col)


def chevron(c, cx, cy, deg, size, col, width):
    """An open chevron (>) pointing at angle deg."""
    a = math.radians(deg)
    ca, sa = math.cos(a), math.sin(a)

    def p(x, y):
        return (cx + x * ca - y * sa, cy + x * sa + y * ca)
    c.line([p(-size / 4, -size / 2), p(size / 4, 0), p(-size / 4, size / 2)], col, width)


def check(c, cx, cy, s, col, width):
    c.line([(cx - s * 0.5, cy), (cx - s * 0.12, cy + s * 0.4), (cx + s * 0.55, cy - s * 0.45)],
           col, width)


def pencil(c, cx, cy, s, line=0.8):
    """A yellow pencil lying diagonally, tip bottom-left."""
    a = math.radians(-45)
    ca, sa = math.cos(a), math.sin(a)

    def p(x, y):
        return (cx + x * ca - y * sa, cy + x * sa + y * ca)
    w = s * 0.2
    body = [p(-s * 0.22, -w), p(s * 0.42, -w), p(s * 0.42, w), p(-s * 0.22, w)]
    c.shaded("polygon", body, P.YELLOW, line=line, depth=0.8, rim=0.5)
    c.shaded("polygon", [p(s * 0.42, -w), p(s * 0.55, -w), p(s * 0.55, w), p(s * 0.42, w)],
             P.PINK, line=line, depth=0.6, rim=0)
    c.polygon([p(-s * 0.22, -w), p(-s * 0.5, 0), p(-s * 0.22, w)], P.SKIN[0], line=line)
    c.polygon([p(-s * 0.4, -w * 0.35), p(-s * 0.5, 0), p(-s * 0.4, w * 0.35)], P.OUTLINE)


def eye(c, cx, cy, w, h, line=1.0):
    """A wide-open friendly eye: white almond, blue iris, dark pupil, gloss."""
    m = c.mask("ellipse", (cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2))
    c.shade_mask(m, (P.WHITE, P.WHITE, P.SNOW[2]), line=line, depth=0.9, rim=0)
    r = h * 0.36
    c.ellipse((cx - r, cy - r, cx + r, cy + r), P.BLUE[0], line=0.6)
    r2 = r * 0.5
    c.ellipse((cx - r2, cy - r2, cx + r2, cy + r2), P.OUTLINE)
    c.ellipse((cx - r * 0.7, cy - r * 0.75, cx - r * 0.15, cy - r * 0.2), P.WHITE)


def finish(c, line=True, pockets=True):
    """Canvas -> RGBA with hard alpha and the plum outline round it. Small
    pockets the outline closed (between touching parts) are filled with the
    outline colour: the key shows only round the picture (pockets=False
    keeps real holes, as in letters)."""
    img = D.finish(c.result(), line=line)
    return fill_pockets(img) if pockets else img


POCKET = 24   # closed gaps up to this many pixels are filled; bigger holes are meant


def components(mask):
    """The 4-connected components of a boolean array, as lists of (y, x)."""
    seen = mask.copy()
    h, w = mask.shape
    out = []
    for y0, x0 in zip(*mask.nonzero()):
        if not seen[y0, x0]:
            continue
        seen[y0, x0] = False
        todo, comp = [(y0, x0)], []
        while todo:
            y, x = todo.pop()
            comp.append((y, x))
            for ny, nx in ((y + 1, x), (y - 1, x), (y, x + 1), (y, x - 1)):
                if 0 <= ny < h and 0 <= nx < w and seen[ny, nx]:
                    seen[ny, nx] = False
                    todo.append((ny, nx))
        out.append(comp)
    return out


def fill_pockets(img):
    import numpy as np
    from PIL import Image
    a = np.array(img)
    clear = a[..., 3] == 0
    border = np.zeros_like(clear)
    border[0, :] = border[-1, :] = True
    border[:, 0] = border[:, -1] = True
    for comp in components(clear):
        if len(comp) <= POCKET and not any(border[y, x] for y, x in comp):
            for y, x in comp:
                a[y, x] = P.OUTLINE + (255,)
    return Image.fromarray(a, "RGBA")
