"""The drill elephant, drawn at any size: the object that starts it and the
charging frames of vblx_elephants share this drawing."""
from common import palette as P

HIDE = ((150, 156, 178), (196, 200, 218), (104, 108, 134))


def draw_elephant(c, ox, oy, s, f, helmet=True):
    """A grey elephant in a hard hat charging right.

    (ox, oy) is the top-left of its 56 x 52 design box, s the scale and f the
    frame (0-3) of the trot: legs swap, the body bobs, the trunk swings."""
    g = HIDE
    lift = (0, 1.2, 0, 1.2)[f % 4]
    step = ((4, -4), (1, -1), (-4, 4), (-1, 1))[f % 4]
    swing = (0, -2, -3, -1)[f % 4]

    def X(x):
        return ox + x * s

    def Y(y):
        return oy + y * s

    def leg(x, near, off):
        t = g if near else (g[2], g[0], P.OUTLINE)
        c.shaded("rect", (X(x + off - 4), Y(34 - lift), X(x + off + 4), Y(51)), t, radius=2 * s,
                 line=0.9, depth=1, rim=0.3 if near else 0)
        if near:
            c.rect((X(x + off - 3.5), Y(48.5), X(x + off + 3.5), Y(50.5)), g[1], radius=1)

    leg(8, False, step[1])
    leg(27, False, step[0])
    # tail
    c.line([(X(3), Y(24 - lift)), (X(-1.5), Y(31 - lift))], g[2], 1.6 * s + 0.3)
    c.shaded("ellipse", (X(-3.5), Y(30 - lift), X(0.5), Y(34 - lift)), (P.OUTLINE, g[2], P.OUTLINE),
             line=0.5, depth=0, rim=0)
    c.shaded("ellipse", (X(2), Y(15 - lift), X(40), Y(44 - lift)), g, line=1.0, depth=2.5, rim=1)
    leg(12, True, step[0])
    leg(31, True, step[1])
    # head
    c.shaded("ellipse", (X(28), Y(5 - lift), X(51.5), Y(33 - lift)), g, line=1.0, depth=2, rim=0.8)
    # trunk raised forward, swinging with the trot
    c.shaded("line", [(X(46), Y(25 - lift)), (X(51), Y(33 - lift)), (X(55), Y(31 + swing - lift)),
                      (X(57), Y(26 + swing - lift))], g, width=5.5 * s, line=0.9, depth=1, rim=0.3)
    c.shaded("polygon", [(X(42), Y(29 - lift)), (X(50.5), Y(28.5 - lift)), (X(43), Y(33 - lift))],
             P.SUIT_WHITE, line=0.6, depth=0.5, rim=0)
    # ear on the side of the head
    c.shaded("ellipse", (X(20.5), Y(11 - lift), X(33.5), Y(33 - lift)), g, line=0.9, depth=1.5,
             rim=0.5)
    c.ellipse((X(23.5), Y(15 - lift), X(30.5), Y(29 - lift)), P.PINK[1])
    # eye and a determined brow
    c.ellipse((X(40), Y(15 - lift), X(45), Y(22 - lift)), P.OUTLINE)
    c.ellipse((X(40.8), Y(15.8 - lift), X(42.6), Y(18 - lift)), P.WHITE)
    c.line([(X(38.5), Y(12.8 - lift)), (X(46), Y(14.6 - lift))], P.OUTLINE, max(0.8, 1.1 * s))
    if helmet:
        # a yellow hard hat with a lamp: the elephant breaks walls for a living
        c.shaded("pieslice", ((X(31), Y(1 - lift), X(49), Y(19 - lift)), 180, 360), P.YELLOW,
                 line=0.9, depth=1, rim=0.5)
        c.shaded("rect", (X(29.5), Y(8.5 - lift), X(50.5), Y(11 - lift)), P.YELLOW, radius=1,
                 line=0.7, depth=0.6, rim=0)
        c.shaded("ellipse", (X(45), Y(2.5 - lift), X(50), Y(7.5 - lift)), (P.WHITE, P.WHITE,
                                                                          P.YELLOW[1]),
                 line=0.7, depth=0.5, rim=0)
