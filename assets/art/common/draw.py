"""Shared drawing helpers: supersampled canvas, cel shading, outlines, keyed output.

Every figure is drawn on a Canvas at SS times its final size, with coordinates
given in final pixels (floats are fine), then reduced with LANCZOS. Figures
that go on keyed sheets are finished with `finish()`: a hard one-pixel plum
outline is added around the reduced figure and the alpha is thresholded, so
no pixel blends towards the key colour (no pink fringe in the game).

    c = Canvas(48, 64)
    c.shaded("ellipse", (10, 20, 38, 50), palette.RED)   # 3-tone body + line
    c.ellipse((18, 8, 30, 20), palette.SKIN[0])           # flat shape
    cell = finish(c.result())                             # RGBA, hard alpha
    sheet = make_sheet([cell, ...], cols=16, w=48, h=64)  # RGB, key behind

Light comes from the top-left: shaded shapes keep a dark rim bottom-right and
a light rim top-left.
"""
import math
import os

import numpy as np
from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

from common import palette as P

SS = 4
FONT_DIR = "/usr/share/fonts/truetype/dejavu"


# ---------------------------------------------------------------- fonts
_fonts = {}


def font(size, bold=True):
    """DejaVu Sans (Bold) at a pixel size; cached."""
    k = (int(round(size)), bold)
    if k not in _fonts:
        name = "DejaVuSans-Bold.ttf" if bold else "DejaVuSans.ttf"
        _fonts[k] = ImageFont.truetype(os.path.join(FONT_DIR, name), k[0])
    return _fonts[k]


# ---------------------------------------------------------------- masks
def blank_mask(size):
    return Image.new("L", size, 0)


def shift_mask(mask, dx, dy):
    """Mask moved by (dx, dy) without wrapping."""
    out = blank_mask(mask.size)
    out.paste(mask, (int(dx), int(dy)))
    return out


def grow_mask(mask, r):
    """Mask dilated by r pixels with a round brush (max over the disc's offsets)."""
    r = int(round(r))
    box = mask.getbbox()
    if r <= 0 or box is None:
        return mask
    # work on the bounding box grown by r only
    x0, y0 = max(0, box[0] - r), max(0, box[1] - r)
    x1, y1 = min(mask.width, box[2] + r), min(mask.height, box[3] + r)
    a = np.asarray(mask.crop((x0, y0, x1, y1)))
    h, w = a.shape
    p = np.pad(a, r)
    out = a.copy()
    for dy in range(-r, r + 1):
        for dx in range(-r, r + 1):
            if dx * dx + dy * dy <= r * r + r * 0.8:
                np.maximum(out, p[r + dy:r + dy + h, r + dx:r + dx + w], out=out)
    full = blank_mask(mask.size)
    full.paste(Image.fromarray(out, "L"), (x0, y0))
    return full


def mask_and(a, b):
    return ImageChops.darker(a, b)


def mask_or(a, b):
    return ImageChops.lighter(a, b)


def mask_sub(a, b):
    return ImageChops.subtract(a, b)


# ---------------------------------------------------------------- canvas
class Canvas:
    """An RGBA picture drawn at SS x size; coordinates in final pixels."""

    def __init__(self, w, h, bg=None, ss=SS):
        self.w, self.h, self.ss = w, h, ss
        self.size = (w * ss, h * ss)
        self.img = Image.new("RGBA", self.size, bg if bg is not None else (0, 0, 0, 0))
        self.d = ImageDraw.Draw(self.img)

    # coordinate helpers
    def s(self, v):
        return v * self.ss

    def pts(self, points):
        return [(x * self.ss, y * self.ss) for x, y in points]

    def bx(self, box):
        x0, y0, x1, y1 = box
        return [x0 * self.ss, y0 * self.ss, x1 * self.ss - 1, y1 * self.ss - 1]

    # masks of shapes
    def mask(self, kind, geom, radius=0, width=1.0):
        m = blank_mask(self.size)
        md = ImageDraw.Draw(m)
        if kind == "ellipse":
            md.ellipse(self.bx(geom), fill=255)
        elif kind == "rect":
            if radius:
                md.rounded_rectangle(self.bx(geom), radius=self.s(radius), fill=255)
            else:
                md.rectangle(self.bx(geom), fill=255)
        elif kind == "polygon":
            md.polygon(self.pts(geom), fill=255)
        elif kind == "line":
            md.line(self.pts(geom), fill=255, width=max(1, int(self.s(width))), joint="curve")
            r = self.s(width) / 2
            for x, y in self.pts(geom)[:: max(1, len(geom) - 1)]:
                md.ellipse([x - r, y - r, x + r, y + r], fill=255)
        elif kind == "pieslice":
            box, a0, a1 = geom
            md.pieslice(self.bx(box), a0, a1, fill=255)
        else:
            raise ValueError(kind)
        return m

    def fill_mask(self, mask, color):
        box = mask.getbbox()
        if box is None:
            return
        # only the mask's bounding box is touched: shapes are small, canvases not
        layer = Image.new("RGBA", (box[2] - box[0], box[3] - box[1]), _rgba(color))
        self.img.paste(layer, box[:2], mask.crop(box))

    # flat shapes
    def ellipse(self, box, fill, line=0.0):
        self.shape("ellipse", box, fill, line=line)

    def rect(self, box, fill, radius=0, line=0.0):
        self.shape("rect", box, fill, radius=radius, line=line)

    def polygon(self, points, fill, line=0.0):
        self.shape("polygon", points, fill, line=line)

    def line(self, points, fill, width=1.0):
        self.fill_mask(self.mask("line", points, width=width), fill)

    def arc(self, box, a0, a1, fill, width=1.0):
        self.d.arc(self.bx(box), a0, a1, fill=_rgba(fill), width=max(1, int(self.s(width))))

    def shape(self, kind, geom, fill, radius=0, line=0.0, line_color=P.OUTLINE):
        """A flat shape, with an optional plum line of `line` final pixels round it."""
        m = self.mask(kind, geom, radius=radius)
        if line:
            self.fill_mask(grow_mask(m, self.s(line)), line_color)
        self.fill_mask(m, fill)
        return m

    def shaded(self, kind, geom, tones, radius=0, line=1.0, depth=2.0, rim=0.8,
               line_color=P.OUTLINE, width=1.0):
        """A cel-shaded shape: (base, light, dark) tones, light from the top-left.

        depth: width of the dark side bottom-right (final px); rim: width of the
        light rim top-left (0 = none); line: plum line round it (0 = none);
        width: thickness of a "line" shape."""
        m = self.mask(kind, geom, radius=radius, width=width)
        self.shade_mask(m, tones, line=line, depth=depth, rim=rim, line_color=line_color)
        return m

    def shade_mask(self, m, tones, line=1.0, depth=2.0, rim=0.8, line_color=P.OUTLINE):
        base, lite, dk = tones
        if line:
            self.fill_mask(grow_mask(m, self.s(line)), line_color)
        self.fill_mask(m, dk)
        k = self.s(depth)
        body = mask_and(m, shift_mask(m, -k, -k))
        self.fill_mask(body, base)
        if rim:
            r = self.s(rim)
            edge = mask_sub(body, shift_mask(m, r, r))
            self.fill_mask(edge, lite)

    def highlight(self, box, color=(255, 255, 255), alpha=150):
        """A small soft gloss spot (eyes, glass, metal)."""
        self.fill_mask(self.mask("ellipse", box).point(lambda v: v * alpha // 255), color)

    def text(self, xy, s, size, fill, bold=True, anchor="mm", stroke=0.0,
             stroke_fill=P.OUTLINE):
        f = font(self.s(size), bold)
        self.d.text((self.s(xy[0]), self.s(xy[1])), s, font=f, fill=_rgba(fill), anchor=anchor,
                    stroke_width=int(self.s(stroke)), stroke_fill=_rgba(stroke_fill))

    def paste(self, other, xy=(0, 0)):
        """Another Canvas (same ss) or an RGBA picture at SS scale, alpha-composited."""
        src = other.img if isinstance(other, Canvas) else other
        self.img.alpha_composite(src, (int(self.s(xy[0])), int(self.s(xy[1]))))

    def result(self):
        """The picture at its final size (RGBA)."""
        return downscale(self.img, (self.w, self.h))


def _rgba(c):
    if len(c) == 4:
        return tuple(c)
    return (c[0], c[1], c[2], 255)


# ---------------------------------------------------------------- finishing
def downscale(img, size):
    # Pillow premultiplies RGBA for resampling, so edges do not darken.
    return img.resize(size, Image.LANCZOS)


def outline(img, color=P.OUTLINE, width=1, threshold=48):
    """Adds a hard plum outline of `width` px round the figure in an RGBA image.

    Pixels of the figure with alpha below `threshold` are dropped; the figure's
    soft edge is laid over the outline colour, so the result has hard alpha."""
    a = img.getchannel("A").point(lambda v: 255 if v >= threshold else 0)
    ring = a
    for _ in range(width):  # a plus-shaped step gives rounded corners
        ring = mask_or(ring, mask_or(mask_or(shift_mask(ring, 1, 0), shift_mask(ring, -1, 0)),
                                     mask_or(shift_mask(ring, 0, 1), shift_mask(ring, 0, -1))))
    out = Image.new("RGBA", img.size, (0, 0, 0, 0))
    out.paste(Image.new("RGBA", img.size, _rgba(color)), (0, 0), ring)
    fig = img.copy()
    fig.putalpha(ImageChops.darker(img.getchannel("A"), ring))
    out.alpha_composite(fig)
    return hard_alpha(out)


def hard_alpha(img, threshold=128, under=P.OUTLINE):
    """Alpha becomes 0 or 255; kept edge pixels are blended over `under`."""
    a = img.getchannel("A")
    solid = Image.new("RGBA", img.size, _rgba(under))
    solid.alpha_composite(img)
    solid.putalpha(a.point(lambda v: 255 if v >= threshold else 0))
    return solid


def finish(img, line=True, width=1):
    """Final step for a figure of a keyed sheet: outline (optional) + hard alpha."""
    return outline(img, width=width) if line else hard_alpha(img)


def keyed(img, key=P.KEY):
    """RGBA with hard alpha -> RGB with the key colour where transparent.

    A drawn pixel that happens to equal the key is nudged off it."""
    a = np.array(hard_alpha(img))
    rgb = a[:, :, :3]
    hit = np.all(rgb == np.array(key, np.uint8), axis=2)
    rgb[hit] = P.KEY_NUDGE
    rgb[a[:, :, 3] == 0] = key
    return Image.fromarray(np.ascontiguousarray(rgb), "RGB")


def on_background(img, bg):
    """Alpha-composites an RGBA picture on an opaque colour or picture -> RGB."""
    if isinstance(bg, tuple):
        base = Image.new("RGBA", img.size, _rgba(bg))
    else:
        base = bg.convert("RGBA").copy()
    base.alpha_composite(img)
    return base.convert("RGB")


# ---------------------------------------------------------------- shadows
def soft_shadow(size, box, alpha=70, blur=2.0, color=(0, 0, 0)):
    """A blurred ellipse (RGBA) for pictures with an opaque floor (tiles, objects)."""
    m = blank_mask(size)
    ImageDraw.Draw(m).ellipse(list(box), fill=alpha)
    m = m.filter(ImageFilter.GaussianBlur(blur))
    layer = Image.new("RGBA", size, _rgba(color))
    layer.putalpha(m)
    return layer


def dither_shadow(size, box, color=P.OUTLINE):
    """A checker-dithered ellipse (hard alpha) for keyed sprites: reads as a
    half-shadow on any floor without needing partial transparency."""
    m = blank_mask(size)
    ImageDraw.Draw(m).ellipse(list(box), fill=255)
    a = np.array(m)
    yy, xx = np.mgrid[0:size[1], 0:size[0]]
    a[(xx + yy) & 1 == 1] = 0
    m = Image.fromarray(a, "L")
    layer = Image.new("RGBA", size, (0, 0, 0, 0))
    layer.paste(Image.new("RGBA", size, _rgba(color)), (0, 0), m)
    return layer


def under(fig, layer):
    """`layer` placed under `fig` (both RGBA, same size)."""
    out = layer.copy()
    out.alpha_composite(fig)
    return out


# ---------------------------------------------------------------- fills
def vgradient(size, top, bottom):
    """Vertical gradient RGBA from `top` to `bottom`."""
    w, h = size
    img = Image.new("RGBA", size)
    d = ImageDraw.Draw(img)
    for y in range(h):
        t = y / max(1, h - 1)
        d.line([(0, y), (w, y)], fill=mix(top, bottom, t) + (255,))
    return img


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def shade(c, f):
    """Colour lighter (f > 0, towards white) or darker (f < 0, towards plum)."""
    return mix(c, (255, 255, 255), f) if f >= 0 else mix(c, P.OUTLINE, -f)


def tones(c, lf=0.35, df=0.3):
    """(base, light, dark) from one colour."""
    return (tuple(c[:3]), shade(c, lf), shade(c, -df))


# ---------------------------------------------------------------- letters
def letter_tile(w, h, ch, radius=None, ink=P.LETTER_INK, tile=P.LETTER_TILE, line=1.0,
                size=None):
    """A cream letter tile with a navy capital (word panel, floor letters).

    Returns RGBA at w x h; the tile fills the cell minus its line."""
    c = Canvas(w, h)
    r = radius if radius is not None else max(2, min(w, h) // 5)
    inset = line + 0.01
    c.shaded("rect", (inset, inset, w - inset, h - inset), tile, radius=r, line=line,
             depth=max(1.0, h / 12), rim=max(0.6, h / 24))
    fs = size if size is not None else h * 0.72
    c.text((w / 2, h / 2 - h * 0.02), ch, fs, ink)
    return c.result()


# ---------------------------------------------------------------- sheets
def make_sheet(cells, cols, w, h, key=P.KEY, bg=None):
    """Lays cells (RGBA or RGB, w x h) out row by row.

    Keyed sheets (bg None): transparent pixels become `key`, and cell 1's
    top-left pixel must be transparent so the game picks the key up there.
    Unkeyed sheets: pass bg (a colour) for the unused area; cells must be opaque."""
    rows = (len(cells) + cols - 1) // cols
    if bg is None:
        sheet = Image.new("RGBA", (cols * w, rows * h), (0, 0, 0, 0))
    else:
        sheet = Image.new("RGBA", (cols * w, rows * h), _rgba(bg))
    for i, cell in enumerate(cells):
        if cell.size != (w, h):
            raise ValueError(f"cell {i + 1} is {cell.size}, not {(w, h)}")
        sheet.paste(cell.convert("RGBA"), ((i % cols) * w, (i // cols) * h))
    if bg is None:
        out = keyed(sheet, key)
        if out.getpixel((0, 0)) != key:
            raise ValueError("cell 1's top-left pixel must be transparent on a keyed sheet")
        return out
    return sheet.convert("RGB")


def rng(seed):
    """A deterministic random generator: the same art on every build."""
    import random
    return random.Random(seed)


def polar(cx, cy, r, deg):
    a = math.radians(deg)
    return (cx + r * math.cos(a), cy + r * math.sin(a))


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        pts.append(polar(cx, cy, r, rot + i * 180 / n))
    return pts
