"""The drill elephant, drawn at any size: the object that starts it and the
charging frames of vblx_elephants share this drawing."""
from common import draw as D
from common import palette as P

HIDE = ((150, 156, 178), (196, 200, 218), (104, 108, 134))
# The design box: tail tuft at x 0, drill tip at x WIDTH, hat top at y 0,
# soles at y HEIGHT.
WIDTH, HEIGHT = 47.5, 41.5


def draw_elephant(c, ox, oy, s, f, helmet=True):
    """A compact grey elephant in a hard hat, trotting right with a drill held
    out in its trunk (it breaks walls to the right).

    (ox, oy) is the top-left of its WIDTH x HEIGHT design box, s the scale and
    f the frame (0-3) of the trot: legs swap, the body bobs, the bit judders."""
    g = HIDE
    lift = (0, 1.0, 0, 1.0)[f % 4]
    step = ((3, -3), (1, -1), (-3, 3), (-1, 1))[f % 4]
    judder = (0, 0.3, -0.5, 0.1)[f % 4]

    def X(x):
        return ox + x * s

    def Y(y):
        return oy + y * s

    def B(x0, y0, x1, y1, up=True):
        """A box in design units; `up` boxes ride the body's bob."""
        k = lift if up else 0
        return (X(x0), Y(y0 - k), X(x1), Y(y1 - k))

    def P2(x, y):
        return (X(x), Y(y - lift))

    def leg(x, near, off):
        t = g if near else (g[2], g[0], P.OUTLINE)
        x0, y0, x1, y1 = B(x + off - 3.4, 25, x + off + 3.4, HEIGHT, up=False)
        c.shaded("rect", (x0, y0 - lift * s, x1, y1), t, radius=2 * s, line=0.9, depth=1,
                 rim=0.3 if near else 0)
        if near:
            c.rect((x0 + 0.5, y1 - 2.2 * s, x1 - 0.5, y1 - 0.6 * s), g[1], radius=1)

    leg(7.5, False, step[1])
    leg(19.5, False, step[0])
    # tail with a dark tuft
    c.line([(X(4.5), Y(17 - lift)), (X(1.8), Y(23 - lift))], g[2], 1.4 * s + 0.3)
    c.shaded("ellipse", B(0, 21.5, 3.6, 25.5), (P.OUTLINE, g[2], P.OUTLINE), line=0.5, depth=0,
             rim=0)
    c.shaded("ellipse", B(2.5, 10, 27, 34), g, line=1.0, depth=2.2, rim=1)
    leg(10.5, True, step[0])
    leg(22.5, True, step[1])
    # head, big and round
    c.shaded("ellipse", B(14.5, 5.5, 34, 27.5), g, line=1.0, depth=2, rim=0.8)
    # ear on the side of the head
    c.shaded("ellipse", B(12, 9.5, 22.5, 27), g, line=0.9, depth=1.4, rim=0.5)
    c.ellipse(B(14.5, 12.5, 20, 24), P.PINK[1])
    # eye and a determined brow
    c.ellipse(B(24.5, 11.5, 29.5, 18.5), P.WHITE)
    c.ellipse(B(25.8, 12.5, 29.3, 18.2), P.OUTLINE)
    c.ellipse(B(26.4, 13.2, 27.9, 14.8), P.WHITE)
    # the drill held out in front: orange motor and grip, grey chuck, a steel
    # bit with a spiral groove
    dx = judder
    c.shaded("polygon", [P2(40.5 + dx, 14.5), P2(WIDTH + dx, 18.3), P2(40.5 + dx, 22)], P.GREY,
             line=0.9, depth=1, rim=0.5)
    for k in range(3):
        x = 41.2 + k * 1.9 + dx
        c.line([P2(x, 15.6 + k * 0.7), P2(x + 1.5, 21 - k * 0.7)], P.GREY[2], 0.6)
    c.shaded("rect", B(35 + dx, 20, 39 + dx, 29), P.ORANGE, radius=1.2 * s, line=0.9, depth=1,
             rim=0.4)
    c.shaded("rect", B(31 + dx, 13.5, 40 + dx, 22), P.ORANGE, radius=2.2 * s, line=0.9, depth=1.2,
             rim=0.6)
    c.rect(B(33 + dx, 15.5, 36 + dx, 17), P.ORANGE[2], radius=0.5)
    c.shaded("rect", B(39.5 + dx, 15, 41.5 + dx, 21.5), P.GREY, radius=0.6, line=0.8, depth=0.6,
             rim=0)
    # trunk curled round the grip, tusk at its root
    c.shaded("line", [P2(30, 20), P2(33.5, 26.5), P2(37.5 + dx, 27.5), P2(39.5 + dx, 25)], g,
             width=3.8 * s, line=0.9, depth=0.8, rim=0.3)
    c.shaded("polygon", [P2(27.5, 22), P2(32, 22.5), P2(28.5, 25.5)], P.SUIT_WHITE, line=0.6,
             depth=0.5, rim=0)
    if helmet:
        # a yellow hard hat with a lamp: the elephant breaks walls for a living
        c.shaded("pieslice", (B(17.5, 0, 33, 15.5), 180, 360), P.YELLOW, line=0.9, depth=1, rim=0.5)
        c.shaded("rect", B(16, 6.5, 34.5, 8.8), P.YELLOW, radius=1, line=0.7, depth=0.6, rim=0)
        c.shaded("ellipse", B(29, 1, 33.3, 5.3), (P.WHITE, P.WHITE, P.YELLOW[1]), line=0.7,
                 depth=0.5, rim=0)


def chips(c, x, y, s, f, tones):
    """Little pieces of wall flying off the drill's tip (frame f)."""
    rnd = D.rng(40 + f)
    for k in range(3):
        a = -70 + k * 55 + rnd.uniform(-10, 10)
        r = (2.5 + k * 1.5 + f * 0.8) * s
        px, py = D.polar(x, y, r, a)
        q = 1.1 * s
        c.shaded("polygon", [(px - q, py - q * 0.6), (px + q * 0.8, py - q), (px + q, py + q * 0.7),
                             (px - q * 0.5, py + q)], tones, line=0.6, depth=0.5, rim=0)
