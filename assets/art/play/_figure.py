"""A figure of a 48x64 sprite cell: mirrored drawing for left-facing frames,
eyes, shadow and finishing. Shared by the characters and the enemies."""
from common import draw as D
from common import palette as P

W, H = 48, 64
CX = 24
FOOT = 61          # bottom of the feet


class Fig:
    """A canvas with a horizontal mirror for left-facing frames."""

    def __init__(self, d, f):
        self.c = D.Canvas(W, H)
        self.d = d
        self.f = f
        self.s = -1 if d == "left" else 1
        self.bob = -1 if f % 2 else 0
        self.step = (1, 0, -1, 0)[f]

    def x(self, x):
        return CX + self.s * (x - CX)

    def box(self, x0, y0, x1, y1):
        a, b = self.x(x0), self.x(x1)
        return (min(a, b), y0, max(a, b), y1)

    def pts(self, pts):
        return [(self.x(x), y) for x, y in pts]

    def sh(self, kind, geom, tones, **kw):
        if kind in ("ellipse", "rect"):
            geom = self.box(*geom)
        elif kind in ("polygon", "line"):
            geom = self.pts(geom)
        return self.c.shaded(kind, geom, tones, **kw)

    def fl(self, kind, geom, col, **kw):
        if kind in ("ellipse", "rect"):
            geom = self.box(*geom)
        elif kind in ("polygon", "line"):
            geom = self.pts(geom)
        if kind == "line":
            self.c.line(geom, col, kw.get("width", 1.0))
            return None
        return self.c.shape(kind, geom, col, radius=kw.get("radius", 0), line=kw.get("line", 0))

    def mask(self, kind, geom, **kw):
        if kind in ("ellipse", "rect"):
            geom = self.box(*geom)
        elif kind in ("polygon", "line"):
            geom = self.pts(geom)
        return self.c.mask(kind, geom, **kw)

    @property
    def side(self):
        return self.d in ("right", "left")


def eye(fg, x, y, w=3.6, h=5.0):
    fg.fl("ellipse", (x - w / 2, y - h / 2, x + w / 2, y + h / 2), P.OUTLINE)
    # the glint sits top-left on screen whichever way the figure faces
    gx = fg.x(x) - w / 2 + 0.6
    fg.c.ellipse((gx, y - h / 2 + 0.6, gx + 1.4, y - h / 2 + 2.0), P.WHITE)


def shadow(box=(10, 56, 38, 64)):
    return D.dither_shadow((W, H), box)


def finish(fg, shadow_box=(10, 56, 38, 64)):
    fig = D.finish(fg.c.result())
    return D.under(fig, shadow(shadow_box)) if shadow_box else fig
