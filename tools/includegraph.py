#!/usr/bin/env python3
"""The include graph between the game's folders.

Prints one line per pair of folders that include each other's headers
("from -> to: n includes"), then checks that the graph has no circle and
that the folders meant to build without SDL include no SDL or OpenGL header.
Exit status 1 when a check fails.

Usage: tools/includegraph.py [GAME_DIR]   (default: game/ beside this tool)
"""
import collections
import os
import re
import sys

# Folders whose code must build and link without SDL (the play logic runs in
# the replay and level-check tools and in the logic tests).
SANS_SDL = {"core", "play"}

INCLURE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)[>"]')


def lire(racine):
    """Header name -> folder, and every (folder, file, include, system?)."""
    entetes, inclusions = {}, []
    for dossier in sorted(os.listdir(racine)):
        chemin = os.path.join(racine, dossier)
        if not os.path.isdir(chemin):
            continue
        for nom in sorted(os.listdir(chemin)):
            if nom.endswith(".h"):
                entetes[nom] = dossier
            if not nom.endswith((".h", ".cpp")):
                continue
            with open(os.path.join(chemin, nom), encoding="utf-8", errors="replace") as f:
                for ligne in f:
                    m = INCLURE.match(ligne)
                    if m:
                        inclusions.append((dossier, nom, m.group(2), m.group(1) == "<"))
    return entetes, inclusions


def cercle(aretes):
    """A circle of the graph as a list of folders, or None."""
    etat = {}

    def visiter(n, pile):
        etat[n] = 1
        pile.append(n)
        for m in sorted(aretes.get(n, ())):
            if etat.get(m) == 1:
                return pile[pile.index(m):] + [m]
            if m not in etat:
                trouve = visiter(m, pile)
                if trouve:
                    return trouve
        pile.pop()
        etat[n] = 2
        return None

    for n in sorted(aretes):
        if n not in etat:
            trouve = visiter(n, [])
            if trouve:
                return trouve
    return None


def main():
    racine = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "game")
    entetes, inclusions = lire(racine)
    compte = collections.Counter()
    aretes = collections.defaultdict(set)
    fautes = []
    for dossier, fichier, inclus, systeme in inclusions:
        if systeme:
            if dossier in SANS_SDL and re.match(r"(SDL|GL)/", inclus):
                fautes.append(f"{dossier}/{fichier} includes <{inclus}>: {dossier} builds without SDL")
            continue
        cible = entetes.get(os.path.basename(inclus))
        if cible and cible != dossier:
            compte[(dossier, cible)] += 1
            aretes[dossier].add(cible)
    for (a, b), n in sorted(compte.items()):
        print(f"{a} -> {b}: {n} includes")
    c = cercle(aretes)
    if c:
        fautes.append("circle: " + " -> ".join(c))
    for f in fautes:
        print("FAIL:", f)
    if not fautes:
        print("no circle; core and play include no SDL or OpenGL header")
    return 1 if fautes else 0


if __name__ == "__main__":
    sys.exit(main())
