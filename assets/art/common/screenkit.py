"""Drawing kit of the start-up, HUD and screen pictures.

Everything is drawn at SS times the final size on numpy layers and
downscaled with LANCZOS at the end. A figure is built from parts: each part
is a mask (drawn with PIL in final-pixel coordinates) painted with a base
colour, a cel-shaded dark side (bottom-right, the light comes from the
top-left), a light rim (top-left) and a dark plum outline around it.
"""
import math
import os

import numpy as np
from PIL import Image, ImageDraw, ImageFont

from common import palette as P

SS = 4
FONT_DIR = "/usr/share/fonts/truetype/dejavu"
FONTS = {
    "sans": "DejaVuSans.ttf",
    "bold": "DejaVuSans-Bold.ttf",
    "serif": "DejaVuSerif.ttf",
    "serifbold": "DejaVuSerif-Bold.ttf",
    "mono": "DejaVuSansMono-Bold.ttf",
}


def font(kind, size):
    return ImageFont.truetype(os.path.join(FONT_DIR, FONTS[kind]), int(round(size)))


# ---------------------------------------------------------------- masks

class Pen:
    """PIL drawing on a big mask with coordinates in final pixels."""

    def __init__(self, image, s, ox=0.0, oy=0.0):
        self.im = image
        self.d = ImageDraw.Draw(image)
        self.s = s
        self.ox, self.oy = ox, oy

    def _p(self, x, y):
        return ((x + self.ox) * self.s, (y + self.oy) * self.s)

    def _box(self, box):
        x0, y0, x1, y1 = box
        a, b = self._p(x0, y0)
        c, d = self._p(x1, y1)
        return [min(a, c), min(b, d), max(a, c), max(b, d)]

    def ellipse(self, box, v=255):
        self.d.ellipse(self._box(box), fill=v)
        return self

    def circle(self, cx, cy, r, v=255):
        return self.ellipse((cx - r, cy - r, cx + r, cy + r), v)

    def rect(self, box, v=255):
        self.d.rectangle(self._box(box), fill=v)
        return self

    def rounded(self, box, r, v=255):
        self.d.rounded_rectangle(self._box(box), radius=r * self.s, fill=v)
        return self

    def polygon(self, pts, v=255):
        self.d.polygon([self._p(x, y) for x, y in pts], fill=v)
        return self

    def line(self, pts, width, v=255, round_ends=True):
        q = [self._p(x, y) for x, y in pts]
        w = max(1, int(round(width * self.s)))
        self.d.line(q, fill=v, width=w, joint="curve")
        if round_ends:
            for x, y in (q[0], q[-1]):
                r = w / 2
                self.d.ellipse([x - r, y - r, x + r, y + r], fill=v)
        return self

    def arc(self, box, a0, a1, width, v=255):
        self.d.arc(self._box(box), a0, a1, fill=v, width=max(1, int(round(width * self.s))))
        return self

    def text(self, x, y, txt, fnt_kind, size, v=255, anchor="mm", stroke=0.0):
        f = font(fnt_kind, size * self.s)
        self.d.text(self._p(x, y), txt, font=f, fill=v, anchor=anchor,
                    stroke_width=int(round(stroke * self.s)), stroke_fill=v)
        return self

    def star(self, cx, cy, r_out, r_in, n=5, rot=-90, v=255):
        pts = []
        for i in range(2 * n):
            r = r_out if i % 2 == 0 else r_in
            a = math.radians(rot + i * 180.0 / n)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        return self.polygon(pts, v)


def shift(m, dx, dy):
    """m moved by (dx, dy) big pixels, empty where it came from outside."""
    out = np.zeros_like(m)
    h, w = m.shape
    xs0, xs1 = max(0, -dx), min(w, w - dx)
    ys0, ys1 = max(0, -dy), min(h, h - dy)
    if xs1 > xs0 and ys1 > ys0:
        out[ys0 + dy:ys1 + dy, xs0 + dx:xs1 + dx] = m[ys0:ys1, xs0:xs1]
    return out


def dilate(m, r):
    """Round-ish dilation by r big pixels."""
    out = m.copy()
    for i in range(int(r)):
        n = out.copy()
        n[1:, :] |= out[:-1, :]
        n[:-1, :] |= out[1:, :]
        n[:, 1:] |= out[:, :-1]
        n[:, :-1] |= out[:, 1:]
        if i % 2 == 1:  # alternate cross and square steps: an octagon
            n[1:, 1:] |= out[:-1, :-1]
            n[:-1, :-1] |= out[1:, 1:]
            n[1:, :-1] |= out[:-1, 1:]
            n[:-1, 1:] |= out[1:, :-1]
        out = n
    return out


# ---------------------------------------------------------------- layer

class Art:
    """An RGBA picture drawn at SS times its final size w x h."""

    def __init__(self, w, h, s=SS, bg=None, x0=0, y0=0):
        """x0, y0: where this picture's top-left corner lies in the
        coordinates the pens use (a small piece of a bigger scene)."""
        self.w, self.h, self.s = int(w), int(h), s
        self.x0, self.y0 = int(x0), int(y0)
        w, h = self.w, self.h
        self.rgb = np.zeros((h * s, w * s, 3), np.float32)
        self.a = np.zeros((h * s, w * s), np.float32)
        if bg is not None:
            self.rgb[:] = bg
            self.a[:] = 1.0

    # masks
    def new(self):
        return Pen(Image.new("L", (self.w * self.s, self.h * self.s), 0), self.s, -self.x0, -self.y0)

    @staticmethod
    def m(pen_or_mask):
        if isinstance(pen_or_mask, Pen):
            return np.asarray(pen_or_mask.im) >= 128
        if isinstance(pen_or_mask, Image.Image):
            return np.asarray(pen_or_mask) >= 128
        return pen_or_mask

    def put(self, dst):
        """Composite this picture's final image onto an RGBA picture at (x0, y0)."""
        img = self.image()
        x, y = self.x0, self.y0
        cx, cy = max(0, -x), max(0, -y)
        if cx >= img.width or cy >= img.height:
            return dst
        dst.alpha_composite(img.crop((cx, cy, img.width, img.height)), (x + cx, y + cy))
        return dst

    def px(self, v):
        """Final pixels to big pixels."""
        return int(round(v * self.s))

    # painting
    def fill(self, mask, colour, alpha=1.0):
        m = self.m(mask)
        c = np.array(colour[:3], np.float32)
        if alpha >= 1.0:
            self.rgb[m] = c
            self.a[m] = 1.0
        else:
            self.rgb[m] = self.rgb[m] * (1 - alpha) + c * alpha
            self.a[m] = self.a[m] * (1 - alpha) + alpha
        return self

    def outline(self, mask, width=1.0, colour=P.OUTLINE):
        m = self.m(mask)
        ring = dilate(m, self.px(width)) & ~m
        self.fill(ring, colour)
        return self

    def part(self, mask, tones, line=1.0, depth=2.0, rim=0.8, ocol=P.OUTLINE):
        """Cel-shaded part in the style of draw.Canvas.shaded: (base, light,
        dark) tones, a dark side `depth` px wide bottom-right, a light rim
        `rim` px wide top-left and a plum line `line` px wide round it."""
        m = self.m(mask)
        if not m.any():
            return self
        base, light, dark = tones
        if line:
            self.outline(m, line, ocol)
        self.fill(m, dark if depth else base)
        k = self.px(depth)
        body = m & shift(m, -k, -k) if depth else m
        self.fill(body, base)
        if rim:
            r = max(1, self.px(rim))
            self.fill(body & ~shift(m, r, r), light)
        return self

    # output
    def image(self):
        """Final-size RGBA picture."""
        rgba = np.dstack([self.rgb, self.a[..., None] * 255.0])
        big = Image.fromarray(np.clip(rgba + 0.5, 0, 255).astype(np.uint8), "RGBA")
        if self.s == 1:
            return big
        return big.resize((self.w, self.h), Image.LANCZOS)


def glyph(ch, kind="bold", px=200):
    """The glyph of one character as a tight L mask (big, for fitting)."""
    f = font(kind, px)
    l, t, r, b = f.getbbox(ch)
    im = Image.new("L", (r - l + 4, b - t + 4), 0)
    ImageDraw.Draw(im).text((2 - l, 2 - t), ch, font=f, fill=255)
    return im.crop(im.getbbox() or (0, 0, 1, 1))


def glyph_mask(size, box, ch, kind="bold", ss=SS, keep_ratio=False, slant=0.0):
    """A mask of size (w, h) final px at ss scale with the glyph fitted into
    box (x0, y0, x1, y1) final px; slant shears it to the right (italic)."""
    g = glyph(ch, kind)
    if slant:
        w, h = g.size
        extra = int(abs(slant) * h)
        g = g.transform((w + extra, h), Image.AFFINE, (1, slant, -extra if slant > 0 else 0, 0, 1, 0),
                        Image.BICUBIC)
        g = g.crop(g.getbbox())
    x0, y0, x1, y1 = box
    bw, bh = (x1 - x0) * ss, (y1 - y0) * ss
    if keep_ratio:
        k = min(bw / g.width, bh / g.height)
        nw, nh = g.width * k, g.height * k
        x0 = x0 * ss + (bw - nw) / 2
        y0 = y0 * ss + (bh - nh) / 2
        bw, bh = nw, nh
    else:
        x0, y0 = x0 * ss, y0 * ss
    g = g.resize((max(1, int(round(bw))), max(1, int(round(bh)))), Image.LANCZOS)
    m = Image.new("L", (size[0] * ss, size[1] * ss), 0)
    m.paste(g, (int(round(x0)), int(round(y0))))
    return m


def grow(mask, r):
    """draw.grow_mask done with numpy shifts: the same round-ish dilation of
    an L mask, fast on big canvases."""
    r = int(round(r))
    if r <= 0:
        return mask
    m = dilate(np.asarray(mask) >= 128, r)
    return Image.fromarray(m.astype(np.uint8) * 255, "L")


def fast_canvas_class():
    """draw.Canvas with the plum line grown by numpy (same look, much faster
    for lines of 2 px and more at 4x)."""
    from common import draw as D

    class FastCanvas(D.Canvas):
        def shape(self, kind, geom, fill, radius=0, line=0.0, line_color=P.OUTLINE):
            m = self.mask(kind, geom, radius=radius)
            if line:
                self.fill_mask(grow(m, self.s(line)), line_color)
            self.fill_mask(m, fill)
            return m

        def shade_mask(self, m, tones, line=1.0, depth=2.0, rim=0.8, line_color=P.OUTLINE):
            base, lite, dk = tones
            if line:
                self.fill_mask(grow(m, self.s(line)), line_color)
            self.fill_mask(m, dk)
            k = self.s(depth)
            body = D.mask_and(m, D.shift_mask(m, -k, -k))
            self.fill_mask(body, base)
            if rim:
                r = self.s(rim)
                self.fill_mask(D.mask_sub(body, D.shift_mask(m, r, r)), lite)

    return FastCanvas


FastCanvas = fast_canvas_class()


class Piece:
    """A draw.Canvas covering only the rectangle (x0, y0, w, h) of a bigger
    picture, drawn with the big picture's coordinates (small canvases are
    much faster than full-screen ones). put() composites it back."""

    def __new__(cls, x0, y0, w, h, ss=SS):
        Canvas = FastCanvas
        x0, y0 = int(x0), int(y0)

        class _Piece(Canvas):
            def bx(self, box):
                return Canvas.bx(self, (box[0] - x0, box[1] - y0, box[2] - x0, box[3] - y0))

            def pts(self, points):
                return Canvas.pts(self, [(x - x0, y - y0) for x, y in points])

            def text(self, xy, *a, **k):
                return Canvas.text(self, (xy[0] - x0, xy[1] - y0), *a, **k)

            def put(self, dst):
                img = self.result()
                cx, cy = max(0, -x0), max(0, -y0)
                if cx < img.width and cy < img.height:
                    dst.alpha_composite(img.crop((cx, cy, img.width, img.height)),
                                        (x0 + cx, y0 + cy))
                return dst

        return _Piece(int(w), int(h), ss=ss)
