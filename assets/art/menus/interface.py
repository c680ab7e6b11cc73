"""vblx_interface: the buttons and small pieces of the menu screens, 32x32.

 1/2   previous/next (readers: line up/down; pictures: left/right). Used both
       across and down, so they point diagonally: up-left / down-right.
 3/4   back (a red turn-back arrow) / go on (a green "play" arrow)
 5, 6, 13  spare: blank buttons
 7/8   page up / page down (double chevrons)
 9-12, 14, 15  pressed 1-4, 7, 8
 16/18 next/previous of the choice carousels: small purple pills, drawn
       stacked (16 sits 25 px under 18), so 18 keeps its bottom 7 rows and
       16 its top 7 rows transparent. 17/19 pressed.
 20-22 scroll track top / middle / bottom; 23-25 thumb top / middle / bottom
       (middle pieces repeat down the bar: every row of them is the same)
 26/27 OK, 28/29 information, 30/31 rename (normal / pressed)
 32-34 abilities: lives (heart), courage (a star medal), alertness (an eye
       on a shield, over a sack)
Keyed on the top-left pixel.
"""
from common import draw as D
from common import palette as P
from menus import _kit as M

S = 32
WHITE = P.WHITE
BLANK = P.GREY


def button(face, pressed, shape="round", box=None):
    """A cel-shaded button and the canvas to draw its icon on; returns (c, dy)."""
    c = M.Canvas(S, S)
    dy = 1.0 if pressed else 0.0
    tones = M.pressed_tones(face) if pressed else face
    if box is None:
        box = (2, 2, S - 2, S - 3)
    x0, y0, x1, y1 = box
    if shape == "round":
        # a dark rim under the button (its side), then the face
        if not pressed:
            c.ellipse((x0, y0 + 1.5, x1, y1 + 1.5), D.shade(face[2], -0.3))
        c.shaded("ellipse", (x0, y0 + dy, x1, y1 + dy), tones, line=0, depth=1.6, rim=1.0)
    else:
        r = min(x1 - x0, y1 - y0) / 2.6
        if not pressed:
            c.rect((x0, y0 + 1.5, x1, y1 + 1.5), D.shade(face[2], -0.3), radius=r)
        c.shaded("rect", (x0, y0 + dy, x1, y1 + dy), tones, radius=r, line=0, depth=1.6, rim=1.0)
    return c, dy


def diag_button(nxt, pressed):
    c, dy = button(P.TEAL, pressed)
    M.arrow(c, 16, 15.5 + dy, 45 if nxt else 225, 17, WHITE, width=5.2, head=0.5)
    return M.finish(c)


def back_button(pressed):
    c, dy = button(P.RED, pressed)
    cy = 15.5 + dy
    # a turn-back arrow: its head points left at the top, the stem bends
    # round on the right and comes back underneath
    t, b = cy - 6, cy + 7
    c.arc((11, t, 24, b), 270, 90, WHITE, width=3.6)
    c.line([(12.5, t), (17.5, t)], WHITE, 3.6)
    c.line([(17.5, b), (10.5, b)], WHITE, 3.6)
    c.polygon([(5.5, t), (13.5, t - 6), (13.5, t + 6)], WHITE)
    return M.finish(c)


def go_button(pressed):
    c, dy = button(P.GREEN, pressed)
    cy = 15.5 + dy
    c.polygon([(12, cy - 8), (23.5, cy), (12, cy + 8)], WHITE)
    return M.finish(c)


def page_button(down, pressed):
    c, dy = button(P.BLUE, pressed, shape="rect", box=(3, 2, S - 3, S - 3))
    deg = 90 if down else -90
    cy = 15.5 + dy
    for off in (-4.2, 3.2):
        M.chevron(c, 16, cy + (off if down else -off), deg, 12, WHITE, 3.0)
    return M.finish(c)


def blank_button():
    c, dy = button(BLANK, False)
    # a soft dimple in the middle, so it reads as a button with nothing on it
    c.shaded("ellipse", (11, 10, 21, 20), (BLANK[0], BLANK[2], BLANK[1]), line=0, depth=1.2,
             rim=1.0)
    return M.finish(c)


def pill_button(nxt, pressed):
    """Small carousel buttons. 18 (previous) lies in rows 0-24, 16 (next) in
    rows 7-31 (pressed: 1 px lower)."""
    top = 8 if nxt else 1
    c, dy = button(P.PURPLE, pressed, shape="rect", box=(4, top, S - 4, top + 20))
    cy = top + 10 + dy
    M.arrow(c, 16, cy, 30 if nxt else 210, 16, WHITE, width=4.6, head=0.5)
    return M.finish(c)


def symbol_button(face, draw, pressed):
    c, dy = button(face, pressed)
    draw(c, 15.5 + dy)
    return M.finish(c)


def ok_icon(c, cy):
    M.check(c, 16, cy + 0.5, 15, WHITE, 3.8)


def info_icon(c, cy):
    c.ellipse((14, cy - 9.5, 18.4, cy - 5.1), WHITE)
    c.rect((13.4, cy - 3, 18.6, cy + 8.5), WHITE, radius=1.2)
    c.rect((11.5, cy - 3, 16, cy - 0.6), WHITE)
    c.rect((11.5, cy + 6.2, 20.5, cy + 8.6), WHITE)


def rename_icon(c, cy):
    # a cream label with a pencil writing on it
    c.rect((6, cy - 1, 22, cy + 7), P.CREAM, radius=1.5, line=0.8)
    c.line([(8.5, cy + 3), (14.5, cy + 3)], P.NAVY, 1.4)
    M.pencil(c, 20, cy - 3.5, 16)


def track(kind, thumb):
    """Scroll track (a sunken lilac groove) or thumb (a raised blue bar)."""
    half = 4.0 if thumb else 5.5
    tones = P.BLUE if thumb else (P.GROOVE[2], P.GROOVE[0], D.shade(P.GROOVE[2], -0.25))
    c = M.Canvas(S, S)
    top = {"top": 2.0 if thumb else 1.0, "mid": -20.0, "bot": -20.0}[kind]
    bot = {"top": S + 20.0, "mid": S + 20.0, "bot": S - (2.0 if thumb else 1.0)}[kind]
    c.shaded("rect", (16 - half, top, 16 + half, bot), tones, radius=half, line=0,
             depth=1.4, rim=1.0)
    if thumb:
        # grip lines on the middle piece
        if kind == "mid":
            for y in (12, 16, 20):
                c.line([(13, y), (19, y)], P.BLUE[2], 1.0)
    img = c.result()
    if kind == "mid":
        # every row the same: the piece repeats without a seam
        row = img.crop((0, 10 if not thumb else 4, S, 11 if not thumb else 5))
        if thumb:
            flat = img.copy()
            for y in range(S):
                flat.paste(row, (0, y))
            grips = img.crop((0, 11, S, 22))
            flat.paste(grips, (0, 11))
            img = flat
        else:
            for y in range(S):
                img.paste(row, (0, y))
    fin = D.finish(img)
    if kind != "top":
        # no outline across the top where the piece above continues it
        fin.paste(fin.crop((0, 1, S, 2)), (0, 0))
    if kind != "bot":
        fin.paste(fin.crop((0, S - 2, S, S - 1)), (0, S - 1))
    return fin


def scroll_pieces(thumb):
    """Top, middle and bottom pieces; the straight part of the end pieces is
    the middle piece's row, so the three join without a step."""
    top, mid, bot = (track(k, thumb) for k in ("top", "mid", "bot"))
    row = mid.crop((0, 0, S, 1))
    for y in range(12, S):
        top.paste(row, (0, y))
    for y in range(0, S - 12):
        bot.paste(row, (0, y))
    return [top, mid, bot]


def lives_icon():
    c = M.Canvas(S, S)
    M.heart(c, 16, 16.5, 0.82)
    return M.finish(c)


def courage_icon():
    c = M.Canvas(S, S)
    # a medal: two ribbon tails, a round gold medal with a star
    c.shaded("polygon", [(9, 2), (15, 2), (19, 14), (13, 14)], P.RED, line=0.8, depth=0.8, rim=0)
    c.shaded("polygon", [(17, 2), (23, 2), (19, 14), (13, 14)], P.BLUE, line=0.8, depth=0.8,
             rim=0)
    c.shaded("ellipse", (6.5, 10.5, 25.5, 29.5), P.ORANGE, line=1.0, depth=1.5, rim=0.9)
    M.star(c, 16, 20.3, 7.2, P.YELLOW, line=0.7)
    return M.finish(c)


def alert_icon():
    c = M.Canvas(S, S)
    # the sack it guards, behind the shield
    c.shaded("ellipse", (15, 14, 30, 30), P.BROWN, line=1.0, depth=1.4, rim=0.8)
    c.shaded("polygon", [(20, 15), (22.5, 10.5), (25, 15)], P.BROWN, line=0.8, depth=0.6, rim=0)
    c.line([(19.5, 15.5), (25.5, 15.5)], P.YELLOW[2], 1.2)
    shield = [(3, 4), (10, 1.5), (17, 4), (17, 15), (10, 25), (3, 15)]
    c.shaded("polygon", shield, P.TEAL, line=1.0, depth=1.6, rim=0.9)
    M.eye(c, 10, 12, 11, 7.2, line=0.8)
    return M.finish(c)


def cells():
    def pair(make):
        return make(False), make(True)

    prev_n, prev_p = pair(lambda p: diag_button(False, p))
    next_n, next_p = pair(lambda p: diag_button(True, p))
    back_n, back_p = pair(back_button)
    go_n, go_p = pair(go_button)
    up_n, up_p = pair(lambda p: page_button(False, p))
    dn_n, dn_p = pair(lambda p: page_button(True, p))
    nx_n, nx_p = pair(lambda p: pill_button(True, p))
    pv_n, pv_p = pair(lambda p: pill_button(False, p))
    ok_n, ok_p = pair(lambda p: symbol_button(P.GREEN, ok_icon, p))
    in_n, in_p = pair(lambda p: symbol_button(P.BLUE, info_icon, p))
    rn_n, rn_p = pair(lambda p: symbol_button(P.ORANGE, rename_icon, p))
    blank = blank_button()
    return [prev_n, next_n, back_n, go_n, blank, blank, up_n, dn_n,
            prev_p, next_p, back_p, go_p, blank, up_p, dn_p,
            nx_n, nx_p, pv_n, pv_p,
            *scroll_pieces(False), *scroll_pieces(True),
            ok_n, ok_p, in_n, in_p, rn_n, rn_p,
            lives_icon(), courage_icon(), alert_icon()]


def build(ctx):
    cs = cells()
    ctx.pack("vblx_interface", D.make_sheet(cs, 10, S, S), S, S, len(cs))
