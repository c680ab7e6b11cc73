"""Shared machinery of the four tile sets: seamless textures, joined walls, floors.

A wall set is 16 tiles, one per neighbour mask (N=1, E=2, S=4, W=8; cell =
first cell of the set + mask, see TILES.md). A wall shows its top face and,
when nothing is joined below it, a darker front face (top-down three-quarter
view). Joined sides run to the tile edge without a line, so neighbouring wall
tiles make one wall; open sides stand back from the edge by a margin, with a
plum line and a soft shadow on the floor.
"""
from PIL import Image, ImageChops, ImageDraw, ImageFilter

from common import draw as D
from common import palette as P

T = 48
N, E, S, W = 1, 2, 4, 8
EXT = 10           # drawing margin round a tile so joined sides have no edge
SS = D.SS


# ------------------------------------------------------------------ textures
def tileable(paint, base, size=T):
    """A seamless size x size RGB texture: `paint(c, dx, dy)` is called for the
    nine wrapped copies so shapes crossing an edge come back on the other side."""
    c = D.Canvas(size, size, bg=base + (255,) if len(base) == 3 else base)
    for dy in (-size, 0, size):
        for dx in (-size, 0, size):
            paint(c, dx, dy)
    return c.result().convert("RGB")


def tiled(tex, size):
    """`tex` (T x T, seamless) laid over `size` so that the cell at (EXT, EXT)
    shows it exactly as an ordinary tile would."""
    w, h = size
    out = Image.new("RGB", (w, h))
    off = EXT % T
    for y in range(off - T, h, T):
        for x in range(off - T, w, T):
            out.paste(tex, (x, y))
    return out


def speckles(c, dx, dy, rnd, n, cols, r=(0.6, 1.4)):
    """Deterministic specks; the same `rnd` state must be replayed for each copy."""
    for _ in range(n):
        x, y = rnd.uniform(0, T), rnd.uniform(0, T)
        rr = rnd.uniform(*r)
        col = cols[rnd.randrange(len(cols))]
        c.ellipse((x + dx - rr, y + dy - rr, x + dx + rr, y + dy + rr), col)


def seeded(paint_with_rnd, seed):
    """Wraps a paint(c, dx, dy, rnd) so each wrapped copy sees the same randoms."""
    def paint(c, dx, dy):
        paint_with_rnd(c, dx, dy, D.rng(seed))
    return paint


# ------------------------------------------------------------------ walls
class WallStyle:
    """How one wall set looks. Override the texture and decoration hooks."""
    margin = 4          # inset of an open side (left, right)
    margin_top = 3      # inset of an open top
    margin_bottom = 2   # inset of an open bottom (under the front face)
    front = 14          # height of the front face
    radius = 7          # rounding of outer corners
    rim_col = None      # light line along the top face's open top edge
    edge_col = None     # line between top face and front face
    floor = None        # T x T RGB floor under the wall
    top_tex = None      # T x T RGB texture of the top face
    front_tex = None    # T x T RGB texture of the front face
    shadow_alpha = 90
    trim = None         # (base, light, dark) painted band along the top of the front face
    trim_h = 3.0
    line_width = 1.0    # plum line round the body (final px)

    def body_mask(self, c, box, mask):
        """Mask (SS) of the whole wall body; `box` in canvas px."""
        return c.mask("rect", box, radius=self.radius)

    def decorate(self, img, mask, geo):
        """Extra drawing on the composed RGBA canvas (EXT-extended)."""


def edge_fade(size, ramp=3):
    """L mask: 255 inside the cell, falling to 0 at its edge over `ramp` px."""
    m = Image.new("L", size, 0)
    d = ImageDraw.Draw(m)
    for k in range(ramp + 1):
        v = 255 * k // (ramp + 1)
        d.rectangle([EXT + k, EXT + k, EXT + T - 1 - k, EXT + T - 1 - k], fill=v)
    d.rectangle([EXT + ramp, EXT + ramp, EXT + T - 1 - ramp, EXT + T - 1 - ramp], fill=255)
    return m


def wall_tile(style, mask):
    size = (T + 2 * EXT, T + 2 * EXT)
    c = D.Canvas(*size)
    x0 = 0 if mask & W else EXT + style.margin
    x1 = size[0] if mask & E else EXT + T - style.margin
    y0 = 0 if mask & N else EXT + style.margin_top
    y1 = size[1] if mask & S else EXT + T - style.margin_bottom
    body = style.body_mask(c, (x0, y0, x1, y1), mask)
    if mask & S:
        front = D.blank_mask(c.size)
        top = body
    else:
        fy = y1 - style.front
        front = D.mask_and(body, c.mask("rect", (0, fy, size[0], size[1])))
        top = D.mask_sub(body, front)

    def small(m):
        return m.resize(size, Image.LANCZOS)

    body1, top1, front1 = small(body), small(top), small(front)
    img = tiled(style.floor, size).convert("RGBA")
    # soft shadow on the floor, down and to the right (light from the top-left)
    sh = ImageChops.offset(body1, 2, 3).filter(ImageFilter.GaussianBlur(1.6))
    sh = sh.point(lambda v: v * style.shadow_alpha // 255)
    # the shadow fades out before the tile's edge, so the floor of the next
    # cell meets this one without a seam
    sh = ImageChops.multiply(sh, edge_fade(size))
    img.paste(Image.new("RGBA", size, (20, 10, 30, 255)), (0, 0), sh)
    # plum line round the body
    line = D.grow_mask(body, SS * style.line_width)
    img.paste(Image.new("RGBA", size, P.OUTLINE + (255,)), (0, 0), small(line))
    img.paste(tiled(style.front_tex, size).convert("RGBA"), (0, 0), front1)
    img.paste(tiled(style.top_tex, size).convert("RGBA"), (0, 0), top1)
    geo = dict(mask=mask, box=(x0, y0, x1, y1), body=body, top=top, front=front, canvas=c,
               size=size)
    if not mask & S and style.edge_col:
        # line where the top face meets the front face
        edge = D.mask_and(front, D.shift_mask(top, 0, SS))
        img.paste(Image.new("RGBA", size, style.edge_col + (255,)), (0, 0), small(edge))
    if style.trim and not mask & S:
        fy = y1 - style.front
        band = D.mask_and(front, c.mask("rect", (0, fy, size[0], fy + style.trim_h)))
        img.paste(Image.new("RGBA", size, style.trim[0] + (255,)), (0, 0), small(band))
        hi = D.mask_and(band, c.mask("rect", (0, fy, size[0], fy + 1)))
        img.paste(Image.new("RGBA", size, style.trim[1] + (255,)), (0, 0), small(hi))
        lo = D.mask_and(front, c.mask("rect", (0, fy + style.trim_h, size[0],
                                               fy + style.trim_h + 0.8)))
        img.paste(Image.new("RGBA", size, style.trim[2] + (255,)), (0, 0), small(lo))
    if style.rim_col:
        rim = D.mask_sub(top, D.shift_mask(body, int(SS * 1.2), int(SS * 1.2)))
        img.paste(Image.new("RGBA", size, style.rim_col + (255,)), (0, 0), small(rim))
    style.decorate(img, mask, geo)
    return img.crop((EXT, EXT, EXT + T, EXT + T)).convert("RGB")


def overlay(img, paint):
    """Draws `paint(canvas)` over an RGBA picture (supersampled, composited)."""
    c = D.Canvas(*img.size)
    paint(c)
    img.alpha_composite(c.result())


def wall_set(style):
    return [wall_tile(style, m) for m in range(16)]


# ------------------------------------------------------------------ props
def prop_canvas(floor):
    """A canvas over a floor tile for a free-standing obstacle, and a finisher
    that adds the plum line, a soft shadow and returns the opaque tile."""
    c = D.Canvas(T, T)

    def done(shadow_box=(8, 34, 44, 47), line=True, glow=None):
        fig = c.result()
        if line:
            fig = D.outline(fig)
        base = floor.convert("RGBA")
        base.alpha_composite(D.soft_shadow((T, T), shadow_box, alpha=80, blur=2.2))
        if glow is not None:
            base.alpha_composite(glow)
        base.alpha_composite(fig)
        return base.convert("RGB")

    return c, done


def floor_with(base, paint):
    """A floor variant: the base texture with something painted on it."""
    c = D.Canvas(T, T)
    paint(c)
    out = base.convert("RGBA")
    out.alpha_composite(c.result())
    return out.convert("RGB")


def rubble(base, stones, seed, crack=P.OUTLINE, patch=None):
    """The floor a drilled wall leaves: the base floor with broken pieces
    lying on a patch (dug earth, chipped stone) and a few cracks."""
    rnd = D.rng(seed)

    def paint(c):
        if patch:
            # a round patch of dug ground with the broken pieces round its rim
            c.ellipse((8, 11, 40, 41), patch[1])
            c.ellipse((9, 12, 39, 40), patch[0])
            c.ellipse((14, 17, 34, 35), patch[2])
            spots = [D.polar(24, 26, rnd.uniform(11, 15), a + rnd.uniform(-15, 15))
                     for a in range(0, 360, 52)]
        else:
            c.ellipse((8, 30, 42, 44), (0, 0, 0, 40))
            spots = [(rnd.uniform(8, 38), rnd.uniform(10, 38)) for _ in range(9)]
        for x, y in spots:
            s = rnd.uniform(2.5, 5.0)
            pts = [D.polar(x, y, s * rnd.uniform(0.7, 1.2), a) for a in range(0, 360, 72)]
            c.shaded("polygon", pts, stones, line=0.7, depth=1, rim=0.5)
        if crack:
            for _ in range(3):
                x, y = rnd.uniform(6, 42), rnd.uniform(6, 42)
                c.line([(x, y), (x + rnd.uniform(-6, 6), y + rnd.uniform(3, 7))], crack, 0.7)
    return floor_with(base, paint)


def check_tiles(tiles):
    for i, t in enumerate(tiles):
        if t.size != (T, T) or t.mode != "RGB":
            raise ValueError(f"tile {i + 1} is {t.size} {t.mode}")
    return tiles


def draw_mask_debug(mask):
    """Neighbour mask as text, for the review sheets (N E S W)."""
    return "".join(ch for ch, bit in (("N", N), ("E", E), ("S", S), ("W", W)) if mask & bit) or "-"


__all__ = ["T", "N", "E", "S", "W", "EXT", "WallStyle", "wall_tile", "wall_set", "tileable",
           "seeded", "speckles", "prop_canvas", "floor_with", "rubble", "check_tiles", "ImageDraw"]


# ------------------------------------------------------------------ common textures
def bricks(tones, bw=12, bh=7, mortar=None, seed=1, jitter=0.12, bevel=True):
    """Seamless brick courses (bw and bh must divide T)."""
    base, lite, dk = tones
    mortar = mortar or D.shade(dk, -0.25)

    def paint(c, dx, dy, rnd):
        for row in range(T // bh + 1):
            off = (bw // 2) * (row % 2)
            for col in range(-1, T // bw + 1):
                x = col * bw + off + dx
                y = row * bh + dy
                f = rnd.uniform(-jitter, jitter)
                col_ = D.shade(base, f)
                c.rect((x + 0.5, y + 0.5, x + bw - 0.5, y + bh - 0.5), col_, radius=1)
                if bevel:
                    c.rect((x + 0.8, y + 0.6, x + bw - 0.8, y + 1.6), D.mix(col_, lite, 0.6))
                    c.rect((x + 0.8, y + bh - 1.6, x + bw - 0.8, y + bh - 0.6), D.mix(col_, dk, 0.6))
    return tileable(seeded(paint, seed), mortar)


def slabs(tones, sw=24, sh=16, mortar=None, seed=2, jitter=0.08, chips=6):
    """Seamless large flagstones."""
    base, lite, dk = tones
    mortar = mortar or dk

    def paint(c, dx, dy, rnd):
        for row in range(T // sh):
            off = (sw // 2) * (row % 2)
            for col in range(-1, T // sw + 1):
                x = col * sw + off + dx
                y = row * sh + dy
                col_ = D.shade(base, rnd.uniform(-jitter, jitter))
                c.rect((x + 0.6, y + 0.6, x + sw - 0.6, y + sh - 0.6), col_, radius=2)
                c.rect((x + 1.2, y + 1.0, x + sw - 1.5, y + 2.0), D.mix(col_, lite, 0.5), radius=1)
        for _ in range(chips):
            x, y = rnd.uniform(0, T), rnd.uniform(0, T)
            c.ellipse((x + dx - 0.8, y + dy - 0.6, x + dx + 0.8, y + dy + 0.6), dk)
    return tileable(seeded(paint, seed), mortar)


def studs(tones, seed=3, pitch=12):
    """Top of a toy brick: round studs on a plain face."""
    base, lite, dk = tones

    def paint(c, dx, dy, rnd):
        for y in range(pitch // 2, T, pitch):
            for x in range(pitch // 2, T, pitch):
                cx, cy = x + dx, y + dy
                c.ellipse((cx - 3.6, cy - 2.4, cx + 3.6, cy + 3.6), dk)
                c.ellipse((cx - 3.4, cy - 3.2, cx + 3.4, cy + 2.6), base)
                c.ellipse((cx - 2.6, cy - 2.8, cx + 0.6, cy - 0.4), lite)
    return tileable(seeded(paint, seed), base)


def toy_bricks(tones, seed=4):
    """Front of a toy brick wall: long bricks with a soft sheen."""
    base, lite, dk = tones

    def paint(c, dx, dy, rnd):
        bw, bh = 24, 8
        for row in range(T // bh):
            off = 12 * (row % 2)
            for col in range(-1, 3):
                x, y = col * bw + off + dx, row * bh + dy
                c.rect((x + 0.5, y + 0.5, x + bw - 0.5, y + bh - 0.5), base, radius=1.5)
                c.rect((x + 1.5, y + 1.2, x + bw - 4, y + 2.4), lite, radius=0.6)
    return tileable(seeded(paint, seed), D.shade(dk, -0.3))
