#!/usr/bin/env python3
"""Writes the example drawings of data/Progetti/Es-Progetti, as a CAD program would (python3-ezdxf).

Pianta-Cad.dxf: a two-floor building of 10 x 8 m drawn in centimetres, to open as a new project
  (scale 100): strip footings on PARETI00, masonry piers on PARETI01 and PARETI02 with a window in
  the south wall (its spandrel on STRISCExx and the masonry below it on SOTTOFINxx, one outline
  each), slabs on SOLAI01 and SOLAI02, and dimension lines and a title on layers the import skips.
Ampliamento.dxf: the drawing of the example project Ampliamento (6 x 5 m, one floor, in
  centimetres) with a room to add on its "$" layers ($PARETI01 walls, $PARETI00 footings).

The project Ampliamento.rsl, the same room, is built by tests/genera_dati.

Usage: scripts/genera_disegni_esempio.py [output folder]
"""
import os
import sys

import ezdxf


def rettangolo(x1, y1, x2, y2):
    return [(x1, y1), (x1, y2), (x2, y2), (x2, y1)]


def contorno(msp, strato, x1, y1, x2, y2):
    msp.add_lwpolyline(rettangolo(x1, y1, x2, y2), close=True, dxfattribs={"layer": strato})


def pianta_cad(percorso):
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    # Footings 60 cm wide under every wall.
    for x1, y1, x2, y2 in ((-15, -15, 1015, 45), (-15, 755, 1015, 815), (-15, 45, 45, 755),
                           (955, 45, 1015, 755), (585, 45, 645, 755)):
        contorno(msp, "PARETI00", x1, y1, x2, y2)
    for piano in ("01", "02"):
        # The south wall has a window from x 400 to 520: two piers beside it.
        for x1, y1, x2, y2 in ((0, 0, 400, 30), (520, 0, 1000, 30), (0, 770, 1000, 800),
                               (0, 30, 30, 770), (970, 30, 1000, 770), (600, 30, 630, 770)):
            contorno(msp, "PARETI" + piano, x1, y1, x2, y2)
        contorno(msp, "STRISCE" + piano, 400, 0, 520, 30)
        contorno(msp, "SOTTOFIN" + piano, 400, 0, 520, 30)
        contorno(msp, "SOLAI" + piano, 0, 0, 1000, 800)
    msp.add_line((0, -100), (1000, -100), dxfattribs={"layer": "QUOTE"})
    msp.add_text("1000", dxfattribs={"layer": "QUOTE", "height": 20, "insert": (480, -90)})
    msp.add_text("PIANTA PIANO TERRA E PRIMO", dxfattribs={"layer": "TESTI", "height": 30, "insert": (0, 900)})
    doc.saveas(percorso)


def ampliamento(percorso):
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    for x1, y1, x2, y2 in ((-15, -15, 615, 45), (-15, 455, 615, 515), (-15, 45, 45, 455), (555, 45, 615, 455)):
        contorno(msp, "PARETI00", x1, y1, x2, y2)
    for x1, y1, x2, y2 in ((0, 0, 600, 30), (0, 470, 600, 500), (0, 30, 30, 470), (570, 30, 600, 470)):
        contorno(msp, "PARETI01", x1, y1, x2, y2)
    contorno(msp, "SOLAI01", 0, 0, 600, 500)
    # The room to add on the east side, against the project's east wall.
    for x1, y1, x2, y2 in ((615, -15, 915, 45), (615, 455, 915, 515), (855, 45, 915, 455)):
        contorno(msp, "$PARETI00", x1, y1, x2, y2)
    for x1, y1, x2, y2 in ((600, 0, 900, 30), (600, 470, 900, 500), (870, 30, 900, 470)):
        contorno(msp, "$PARETI01", x1, y1, x2, y2)
    doc.saveas(percorso)


def main(cartella):
    os.makedirs(cartella, exist_ok=True)
    pianta_cad(os.path.join(cartella, "Pianta-Cad.dxf"))
    ampliamento(os.path.join(cartella, "Ampliamento.dxf"))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else
         os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "Progetti", "Es-Progetti"))
