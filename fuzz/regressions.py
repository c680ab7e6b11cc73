#!/usr/bin/env python3
"""Writes the hand-made inputs of the regression corpus (fuzz/corpus/<entry>/):
the damaged and hostile files that made the loaders crash, hang or ask for
huge allocations before they checked what they read. Inputs the fuzzers
find are added beside them as they are. Run from anywhere; rewrites only the
files named here."""
import os
import struct
import zlib

ICI = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")


def ecrire(entree, nom, octets):
    d = os.path.join(ICI, entree)
    os.makedirs(d, exist_ok=True)
    with open(os.path.join(d, nom), "wb") as f:
        f.write(octets)


def lpm(image, nombre=4, l=32, h=32, longueur=None):
    n = len(image) if longueur is None else longueur
    return b"LPM%03d%03d%03d%015d" % (nombre, l, h, n) + image


def morceau(t, d):
    return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xFFFFFFFF)


def png(l, h, donnees=None):
    ihdr = struct.pack(">IIBBBBB", l, h, 8, 2, 0, 0, 0)
    if donnees is None:
        donnees = zlib.compress(b"".join(b"\0" + b"\x80" * (3 * l) for _ in range(h)))
    return b"\x89PNG\r\n\x1a\n" + morceau(b"IHDR", ihdr) + morceau(b"IDAT", donnees) + morceau(b"IEND", b"")


def melanger(octets):
    # Stored block i holds original quarter ORDRE[i] (game/core/packformat.h).
    ordre = (2, 0, 3, 1)
    q = len(octets) // 4
    return b"".join(octets[o * q:(o + 1) * q] for o in ordre) + octets[4 * q:]


def wav(frequence=22050, bits=16, canaux=1, donnees=b"\0\0" * 64, format_=1, taille_donnees=None, riff=None):
    bloc = canaux * bits // 8
    fmt = struct.pack("<HHIIHH", format_, canaux, frequence, frequence * bloc, bloc, bits)
    n = len(donnees) if taille_donnees is None else taille_donnees
    corps = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", n) + donnees
    return b"RIFF" + struct.pack("<I", len(corps) if riff is None else riff) + corps


def lsn(sons):
    return b"LSN%03d" % len(sons) + b"".join(b"%06d" % len(s) + s for s in sons)


# Image packs: every format but PNG, and PNG sides beyond the pack's own.
bmp = b"BM" + struct.pack("<IHHI", 70, 0, 0, 54) + struct.pack("<IiiHHIIiiII", 40, 4, -4, 1, 8, 0, 16, 0, 0, 0, 0) + b"\xff" * 16
ecrire("paquet_images", "bmp_dans_le_paquet.lpm", lpm(bmp))
xpm = b'/* XPM */\nstatic char *x[] = {\n"9999 9999 999 9",\n"a c #000000",\n};\n'
ecrire("paquet_images", "xpm_dans_le_paquet.lpm", lpm(xpm))
gif = b"GIF89a" + struct.pack("<HHBBB", 4, 4, 0x80, 0, 0) + b"\0" * 6 + b"!\xf9\x04\x00\x00\x00\x00\x00" + b",\0\0\0\0\x04\0\x04\0\0\x02\xff" + b"\xff" * 40
ecrire("paquet_images", "gif_sans_fin.lpm", lpm(gif))
webp = b"RIFF" + struct.pack("<I", 0xFFFFFFF0) + b"WEBPVP8X" + struct.pack("<I", 10) + b"\0" * 4 + b"\xff\xff\xff\xff\xff\xff"
ecrire("paquet_images", "webp_enorme.lpm", lpm(webp))
ecrire("paquet_images", "png_16000.lpm", lpm(png(16000, 16000, zlib.compress(b"\0" * 64)), nombre=999, l=999, h=999))
ecrire("paquet_images", "png_plus_grand_que_ses_cellules.lpm", lpm(png(600, 8), nombre=2, l=8, h=8))
ecrire("paquet_images", "png_coupe.lpm", lpm(png(64, 32))[:-40])
ecrire("paquet_images", "png_longueur_enorme.lpm", lpm(png(64, 32), longueur=999999999999999))
ecrire("paquet_images", "png_melange.lpm", melanger(lpm(png(64, 32), nombre=2)))
ecrire("paquet_images", "en_tete_seul.lpm", b"LPM004032032")
ecrire("paquet_images", "cellule_nulle.lpm", lpm(png(64, 32), l=0))

# Sound packs: the WAV the mixer must never see.
ecrire("paquet_sons", "wav_morceau_4_go.lsn", lsn([wav(taille_donnees=0xFFFFFFF0)]))
ecrire("paquet_sons", "wav_riff_4_go.lsn", lsn([wav(riff=0xFFFFFFF0)]))
ecrire("paquet_sons", "wav_40_hz.lsn", lsn([wav(frequence=40)]))
ecrire("paquet_sons", "wav_96000_hz.lsn", lsn([wav(frequence=96000)]))
ecrire("paquet_sons", "wav_adpcm.lsn", lsn([wav(format_=2)]))
ecrire("paquet_sons", "wav_24_bits.lsn", lsn([wav(bits=24)]))
ecrire("paquet_sons", "wav_6_canaux.lsn", lsn([wav(canaux=6)]))
ecrire("paquet_sons", "longueur_au_dela.lsn", lsn([wav()])[:-10])
ecrire("paquet_sons", "melange.lsn", melanger(lsn([wav(), wav(frequence=11025, bits=8)])))
ecrire("paquet_sons", "compte_999.lsn", b"LSN999" + b"000044" + wav()[:44])

# Saves, as plain text (the entry points scramble them).
ligne = "STP1 000  " + "0" * 16 + " 080" + "0" * 16
for x, y in ((1900, 144), (-999, 144), (9999, 9999), (192, -99)):
    ecrire("setup", "fenetre_%d_%d.txt" % (x, y), (ligne + "%-4d%-4d1\n" % (x, y)).encode()[:57])
ecrire("setup", "vide.txt", b"")
ecrire("setup", "coupe.txt", (ligne + "192 144 1\n").encode()[:30])
joueurs = "".join("PLAYER%s01 1\n" % (" " * 20) for _ in range(12))
for langue in ("-1", "99", "2147483647", "-2147483648", "99999999999"):
    ecrire("prefs", "langue_%s.txt" % langue, ("%s 2 1 0\n" % langue + joueurs).encode())
ecrire("prefs", "joueur_courant_hors_liste.txt", ("1 2 40 0\n" + joueurs).encode())
ecrire("prefs", "lignes_vides.txt", b"1 2 1 0\n" + b"\n" * 20000)
ecrire("prefs", "coupe.txt", ("1 2 3 0\n" + joueurs).encode()[:120])
ecrire("prefs", "caractere_hors_rang.txt", ("1 2 1 0\n" + joueurs.replace("01 1", "01 9")).encode())
ecrire("scores", "lignes_vides.txt", b"\n" * 20000)
ecrire("scores", "coupe.txt", b"PLAYER  100\nPLAY")
ecrire("caract", "lignes_vides.txt", b"\n" * 20000)
ecrire("messages", "lignes_vides.txt", b"01    003abc\n" * 20000)
ecrire("messages", "longueur_declaree.txt", b"01    999abc\n01    -5 x\n")

# Decor and level records.
ecrire("decor", "trop_grand.dec", b"DEC00000000009999999999")
ecrire("decor", "coupe.dec", b"DEC00000000000000200002" + b"0010000" * 3)
ecrire("niveau", "vide.txt", b"")
ecrire("pages", "ligne_sans_fin.html", b"<H1>" + b"a " * 20000 + b"\n")
ecrire("pages", "balises_ouvertes.html", b"<IMG ALIGN=LEFT SRC=\"\n<IMG SRC=\"x\n" + b"<" * 5000)

# A pack cut down to fewer cells than its header declares, and a whole one.
ecrire("paquet_images", "moins_de_cellules.lpm", lpm(png(64, 32), nombre=4))
ecrire("paquet_images", "entier.lpm", lpm(png(64, 32), nombre=2))

# Level records as the level table holds them (seeds more than faults).
ecrire("niveau", "tutoriel.txt", b"ABEILLEvblx_tu01.decvblx_tuto_blc.lpmvblx_sp00_enm.lpmvblx_obj.lpm02530000300510002050000001HI")
ecrire("niveau", "dernier.txt", b"TORNADEvblx_sp14.decvblx_sp03_blc.lpmvblx_sp03_enm.lpmvblx_obj.lpm02324000400509002020000002CORNER")
ecrire("niveau", "coupe.txt", b"ORAGEUXvblx_sp12.dec")
