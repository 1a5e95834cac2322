#!/usr/bin/env python3
"""Writes data/Files/ColorCad.txt, the CAD palette of the drawings.

The 16 colours are the standard 16-colour palette the drawings name by number 0..15; each is
paired with the nearest entry of the DXF colour-index table (1 red, 2 yellow, 3 green, 4 cyan,
5 blue, 6 magenta, 7 black or white, 8 and 9 the greys; the dark colours are the shades at half
value of the hue rows 10..249). The file holds 16 records of a name and the DXF index of palette
colour i, then 16 records of red, green, blue and DXF index, in Windows-1252 with CR LF.

Usage: scripts/genera_colori_cad.py [output path]
"""
import os
import sys

# Name, (red, green, blue), DXF colour index.
PALETTE = [
    ("Nero", (0, 0, 0), 7),
    ("Blu scuro", (0, 0, 128), 176),
    ("Verde scuro", (0, 128, 0), 96),
    ("Ciano scuro", (0, 128, 128), 136),
    ("Rosso scuro", (128, 0, 0), 16),
    ("Magenta scuro", (128, 0, 128), 216),
    ("Giallo scuro", (128, 128, 0), 56),
    ("Grigio chiaro", (192, 192, 192), 9),
    ("Grigio scuro", (128, 128, 128), 8),
    ("Blu", (0, 0, 255), 5),
    ("Verde", (0, 255, 0), 3),
    ("Ciano", (0, 255, 255), 4),
    ("Rosso", (255, 0, 0), 1),
    ("Magenta", (255, 0, 255), 6),
    ("Giallo", (255, 255, 0), 2),
    ("Bianco", (255, 255, 255), 7),
]


def righe():
    for nome, _, indice in PALETTE:
        yield f'"{nome}",{indice}'
    for _, (r, g, b), indice in PALETTE:
        yield f"{r},{g},{b},{indice}"


def main():
    radice = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    percorso = sys.argv[1] if len(sys.argv) > 1 else os.path.join(radice, "data", "Files", "ColorCad.txt")
    with open(percorso, "wb") as f:
        f.write("".join(r + "\r\n" for r in righe()).encode("cp1252"))


if __name__ == "__main__":
    main()
