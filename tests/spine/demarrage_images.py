"""Checks the screenshots of a game start-up and shutdown against the packs
they were drawn from, and keeps one screenshot of each stage for review.

usage: demarrage_images.py SHOTS_DIR DATA_DIR OUTPUT_DIR
"""
import io
import os
import sys

import numpy as np
from PIL import Image

# The window: 640 x 480 at the position the default setup asks for
# ("SDL_VIDEO_WINDOW_POS" = x + 2, y + 26 of 192, 144; no window manager).
WX, WY, W, H = 194, 170, 640, 480
ORDRE = (2, 0, 3, 1)  # stored block i holds quarter ORDRE[i] of a shuffled pack


def pack(chemin):
    """(cell count, cell w, cell h, sheet as RGBA array) of an image pack."""
    octets = open(chemin, "rb").read()
    if octets[:3] != b"LPM":
        q = len(octets) // 4
        quarts = [None] * 4
        for i in range(4):
            quarts[ORDRE[i]] = octets[i * q:(i + 1) * q]
        octets = b"".join(quarts) + octets[4 * q:]
    n, cl, ch, lg = int(octets[3:6]), int(octets[6:9]), int(octets[9:12]), int(octets[12:27])
    feuille = Image.open(io.BytesIO(octets[27:27 + lg])).convert("RGBA")
    return n, cl, ch, np.asarray(feuille).astype(np.int32)


def cellule(feuille, cl, ch, k):
    colonnes = feuille.shape[1] // cl
    x, y = (k % colonnes) * cl, (k // colonnes) * ch
    return feuille[y:y + ch, x:x + cl]


def sur_blanc(c, cle=None):
    """A cell drawn onto white: alpha blended, the key colour transparent."""
    rgb, a = c[..., :3], c[..., 3:4]
    if cle is not None:
        a = np.where(np.all(c == cle, axis=-1, keepdims=True), 0, a)
    return (rgb * a + 255 * (255 - a)) // 255


def ecart(a, b):
    return float(np.abs(a.astype(np.int32) - b.astype(np.int32)).mean())


def main():
    dossier, data, sortie = sys.argv[1:4]
    vues = []
    for nom in sorted(os.listdir(dossier)):
        try:
            img = np.asarray(Image.open(os.path.join(dossier, nom)).convert("RGB")).astype(np.int32)
        except OSError:
            continue  # a screenshot cut short when the game ended
        vues.append((nom, img[WY:WY + H, WX:WX + W]))
    print(f"{len(vues)} screenshots")

    nl, ll, lh, logo = pack(os.path.join(data, "blocs/vblx_logo.lpm"))
    _, sl, sh, prog = pack(os.path.join(data, "blocs/vblx_progression.lpm"))
    _, fl, fh, fonds = pack(os.path.join(data, "blocs/vblx_640x480.lpm"))
    haut = H // 2 - lh // 2
    lx = W // 2 - ll // 2
    barrey = haut + lh + 20
    x0 = W // 2 - ((sl + 1) * 11) // 2
    cle = prog[0, 0]
    vide = sur_blanc(cellule(prog, sl, sh, 0), cle)
    plein = sur_blanc(cellule(prog, sl, sh, 1), cle)
    images = [sur_blanc(cellule(logo, ll, lh, k)) for k in range(nl)]
    premiere = cellule(fonds, fl, fh, 0)[..., :3]
    qw = np.asarray(Image.open(os.path.join(data, "images/qw_logo.png")).convert("RGBA")).astype(np.int32)
    qw = sur_blanc(qw)

    def blanc(v, x, y, l, h):
        return bool((v[y:y + h, x:x + l] == 255).all())

    def segment(v, k):
        return v[barrey:barrey + sh, x0 + k * (sl + 1):x0 + k * (sl + 1) + sl]

    def barre(v, c):
        return all(ecart(segment(v, k), c) < 12 for k in range(11))

    def progression(v):
        """The bar filled from the left: filled segments, then empty ones."""
        etats = ["plein" if ecart(segment(v, k), plein) < 12 else "vide" if ecart(segment(v, k), vide) < 12 else "?"
                 for k in range(11)]
        n = etats.count("plein")
        return etats == ["plein"] * n + ["vide"] * (11 - n)

    trouve = {}
    for nom, v in vues:
        coins = blanc(v, 0, 0, 40, 40) and blanc(v, W - 40, H - 40, 40, 40)
        if coins and "logo" not in trouve:
            zone = v[haut:haut + lh, lx:lx + ll]
            # A frame of the animation with its first part drawn, before the bar.
            for k, f in enumerate(images[4:], 4):
                if ecart(zone, f) < 3 and not (zone == 255).all() and blanc(v, 0, barrey, W, sh):
                    trouve["logo"] = (nom, v, f"frame {k}")
                    break
        if coins and "barre" not in trouve and barre(v, plein):
            if ecart(v[haut:haut + lh, lx:lx + ll], images[-1]) < 3:
                trouve["barre"] = (nom, v, "full bar under the last frame")
        if "image" not in trouve and ecart(v, premiere) < 12:
            trouve["image"] = (nom, v, "first picture of the 640x480 pack")
        if coins and "fin" not in trouve:
            qy, qx = (H - qw.shape[0]) // 2, (W - qw.shape[1]) // 2
            zone = v[qy:qy + qw.shape[0], qx:qx + qw.shape[1]]
            if "image" in trouve and ecart(zone, qw) < 3 and progression(v):
                trouve["fin"] = (nom, v, "shutdown logo over its bar")

    ok = True
    for etape in ("logo", "barre", "image", "fin"):
        if etape in trouve:
            nom, v, quoi = trouve[etape]
            print(f"ok   {etape}: {nom} ({quoi})")
            Image.fromarray(v.astype(np.uint8)).save(os.path.join(sortie, f"e2e_{etape}.png"))
        else:
            print(f"FAIL {etape}: no screenshot shows it")
            ok = False
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
