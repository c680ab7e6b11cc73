"""Pictures of the manual and about pages (images/manuel/*.png).

They are cut out of the packs this art build has just written into the data
directory, so the manual always shows exactly what the game shows: objects
as they lie on the floor, enemies standing on a floor of their level, menu
and screen icons on a small card. build.py runs this group after the others
for that reason.

The page renderer blits a picture as it is (no colour key, no alpha), over
the reader's background: every picture is a plain 24-bit RGB rectangle.
Keyed art is therefore laid on a card, and an enemy on its level's floor.

The page sources (assets/texts/pages/manual.txt, apropos.txt) name these
files; their test checks that every named picture exists and loads.
"""
import os
import sys

from PIL import Image, ImageDraw

from common import palette as P

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "review"))
import lpm  # noqa: E402

FOLDER = "images/manuel"

# The floor an enemy of each world stands on: (tile pack, first floor of its
# tile set, as in assets/levels/tilesets.txt).
FLOORS = {
    "sp00": ("vblx_sp00_blc", 118),
    "sp02": ("vblx_sp02_blc", 86),
    "sp03": ("vblx_sp03_blc", 25),
}
ENEMY_PACK = {world: f"vblx_{world}_enm" for world in FLOORS}

# Card under keyed art: a calm plum-blue panel (the colour of the play bands)
# with a plum line and a light rim, so icons read on the reader's night sky.
CARD, CARD_RIM, CARD_LINE = P.BAND[0], P.BAND[1], P.OUTLINE
PAD = 4   # room between a card's edge and the art on it
GAP = 4   # between two pieces of art on one card

# Objects of vblx_obj shown together: pairs that are two sides of one idea.
OBJECTS = [(27,), (42,), (28, 29), (30, 31), (40,), (32, 33), (34,), (35, 41), (36, 45),
           (47,), (55,), (48,), (49,), (50,), (37,), (38,), (39,), (44,), (46,), (43,),
           (54,), (51,), (52, 53)]

# Enemy pictures: one frame facing the player of a few creatures per kind,
# (world, pack cell). Thieves are cells 1-16 of every pack (they steal while
# their frame is at most 16); the others are examples of how the levels use
# them (assets/levels/*.map).
ENEMIES = {
    "voleurs": [("sp00", 1), ("sp02", 1), ("sp03", 1)],          # raccoon, snow fox, grabber
    "rodeurs": [("sp00", 17), ("sp00", 33)],                     # bee, hedgehog
    "poursuivants": [("sp00", 49), ("sp03", 33)],                # wind-up knight, zap jelly
    "patrouilles": [("sp02", 33), ("sp03", 61)],                 # yeti cub, roller facing left
    "tireurs": [("sp02", 17), ("sp02", 49), ("sp03", 17)],       # ice bat, crystal imp, drone
    # the missiles they throw: type 6 (first image 65) and type 8 (72)
    "missiles": [("sp02", 65), ("sp02", 72), ("sp03", 65), ("sp03", 72)],
}


class Packs:
    """The data directory's packs, read once each."""

    def __init__(self, data_dir):
        self.data_dir = data_dir
        self.cache = {}

    def __call__(self, name):
        if name not in self.cache:
            self.cache[name] = lpm.Pack(os.path.join(self.data_dir, "blocs", name + ".lpm"))
        return self.cache[name]

    def art(self, name, n):
        """Cell n as RGBA, the pack's key colour transparent (keyed packs only)."""
        p = self(name)
        return p.cell_rgba(n, keyed=p.key() == P.KEY or name in KEYED_OTHER)


# Packs keyed on another colour than magenta (their sheet's top-left pixel).
KEYED_OTHER = {"vblx_options", "vblx_options_nonsel", "vblx_clavier"}


def scaled(img, factor):
    if factor == 1:
        return img
    size = (round(img.width * factor), round(img.height * factor))
    # premultiplied, so the transparent surround does not darken the edges
    return img.convert("RGBa").resize(size, Image.LANCZOS).convert("RGBA")


def card(pieces, cols=None, factor=1.0):
    """Keyed art on a card: pieces (RGBA) in a grid of `cols` columns, in
    reading order (left to right, then down)."""
    pieces = [scaled(p, factor) for p in pieces]
    cols = cols or len(pieces)
    rows = (len(pieces) + cols - 1) // cols
    cw = max(p.width for p in pieces)
    ch = max(p.height for p in pieces)
    w = 2 * PAD + cols * cw + (cols - 1) * GAP
    h = 2 * PAD + rows * ch + (rows - 1) * GAP
    out = Image.new("RGBA", (w, h), CARD + (255,))
    d = ImageDraw.Draw(out)
    d.rectangle((1, 1, w - 2, h - 2), outline=CARD_RIM + (255,))
    d.rectangle((0, 0, w - 1, h - 1), outline=CARD_LINE + (255,))
    for i, p in enumerate(pieces):
        x = PAD + (i % cols) * (cw + GAP) + (cw - p.width) // 2
        y = PAD + (i // cols) * (ch + GAP) + (ch - p.height) // 2
        out.alpha_composite(p, (x, y))
    return out.convert("RGB")


def floor_patch(packs, world, w, h):
    """A patch of the world's floor, tiles joined as on the play field, its
    bottom row of tiles ending at the patch's bottom edge."""
    name, n = FLOORS[world]
    tile = packs(name).cell(n)
    out = Image.new("RGB", (w, h))
    for y in range(h - tile.height, -tile.height, -tile.height):
        for x in range(0, w, tile.width):
            out.paste(tile, (x, y))
    return out


def on_floor(packs, figures):
    """Enemy cells side by side, each on its own world's floor (48x64: the
    bottom 48x48 is the cell it stands in, the head rises above it)."""
    tiles = []
    for world, n in figures:
        fig = packs.art(ENEMY_PACK[world], n)
        ground = floor_patch(packs, world, fig.width, fig.height).convert("RGBA")
        ground.alpha_composite(fig)
        tiles.append(ground.convert("RGB"))
    out = Image.new("RGB", (sum(t.width for t in tiles), max(t.height for t in tiles)))
    x = 0
    for t in tiles:
        out.paste(t, (x, out.height - t.height))
        x += t.width
    return out


def row(images):
    """Opaque cells joined side by side (objects: each brings its own plate)."""
    out = Image.new("RGB", (sum(i.width for i in images), max(i.height for i in images)))
    x = 0
    for i in images:
        out.paste(i, (x, 0))
        x += i.width
    return out


def word_panel(packs, word, taken):
    """The target word in the small letters over the first `taken` letters
    in the big ones, followed by the highlighted next place (cell 28)."""
    mini, big = packs("vblx_lettres_mini"), packs("vblx_lettres")
    small = [mini.cell(ord(ch) - 64) for ch in word]
    large = [big.cell(ord(ch) - 64) for ch in word[:taken]] + [big.cell(28)]
    w = 2 * PAD + max(len(small) * (small[0].width + 2), len(large) * (large[0].width + 2)) - 2
    h = 2 * PAD + small[0].height + GAP + large[0].height
    out = card([Image.new("RGBA", (w - 2 * PAD, h - 2 * PAD))])
    for i, c in enumerate(small):
        out.paste(c, (PAD + i * (c.width + 2), PAD))
    for i, c in enumerate(large):
        out.paste(c, (PAD + i * (c.width + 2), PAD + small[0].height + GAP))
    return out


def pictures(packs):
    """File name (in FOLDER) -> picture."""
    obj = packs("vblx_obj")
    out = {}

    # --- how to play: a word lying on the floor; the bottom band's word
    # panel (the word to spell in small letters, the word so far in big
    # ones, the next place lit); the top band's icons one by one
    out["mot.png"] = row([obj.cell(n) for n in (19, 15, 19)])  # S O S
    out["panneau.png"] = word_panel(packs, "SOS", 2)
    for name, n in (("vies", 5), ("cles", 3), ("score", 1), ("temps", 2)):  # 5: Robin
        out[f"hud_{name}.png"] = card([packs.art("vblx_indicateur", n)])

    # --- controls: the tutorial's pictures of the three ways to move
    depl = "vblx_tuto_depl"
    out["clavier.png"] = card([packs.art(depl, 1)], factor=0.8)
    out["souris.png"] = card([packs.art(depl, 2)], factor=0.6)
    out["manette.png"] = card([packs.art(depl, 3)], factor=0.6)

    # --- objects
    for group in OBJECTS:
        out["obj" + "_".join(str(n) for n in group) + ".png"] = row([obj.cell(n) for n in group])

    # --- enemies, missiles and the drill
    for name, figures in ENEMIES.items():
        out[name + ".png"] = on_floor(packs, figures)
    drill = packs.art("vblx_elephants", 1)
    ground = floor_patch(packs, "sp02", drill.width, drill.height).convert("RGBA")
    ground.alpha_composite(drill)
    out["perceuse.png"] = ground.convert("RGB")

    # --- screens: main menu entries (highlighted pictures 1-6)
    for n, name in enumerate(("jouer", "preferences", "scores", "manuel", "apropos", "quitter"), 1):
        out[f"menu_{name}.png"] = card([packs.art("vblx_menu_principal", n)], factor=0.75)
    # the reader's buttons: back, page up, line up, line down, page down
    out["lecteur.png"] = card([packs.art("vblx_interface", n) for n in (3, 7, 1, 2, 8)])
    # the eight characters' icons, in their order on the player choice screen
    out["personnages.png"] = card([packs.art("vblx_indicateur", n) for n in range(5, 13)], cols=4)
    # preferences: the eleven flags, the three sound levels
    out["drapeaux.png"] = card([packs.art("vblx_options", n) for n in range(6, 17)], cols=6, factor=0.4)
    out["son.png"] = card([packs.art("vblx_options", n) for n in (3, 4, 5)], factor=0.5)
    # a level's picture on the world screen
    out["niveau.png"] = card([packs("vblx_sc").cell(5).convert("RGBA")], factor=0.5)
    # users screen buttons: choose, new player, rename, back
    out["joueurs.png"] = card([packs.art("vblx_interface", n) for n in (26, 16, 30, 3)])
    out["podium.png"] = card([packs.art("vblx_podium", 1)], factor=0.4)
    out["loupe.png"] = card([packs.art("vblx_tuto_loupes", 2)], factor=0.4)

    # --- about pages: the title picture and the maker's logo
    out["titre.png"] = packs("vblx_640x480").cell(1).resize((288, 216), Image.LANCZOS)
    logo = Image.open(os.path.join(packs.data_dir, "images", "qw_logo.png")).convert("RGB")
    out["quillworks.png"] = logo.resize((logo.width * 2 // 5, logo.height * 2 // 5), Image.LANCZOS)
    return out


def build(ctx):
    packs = Packs(ctx.data_dir)
    for name, img in pictures(packs).items():
        ctx.picture(f"{FOLDER}/{name}", img.convert("RGB"))
