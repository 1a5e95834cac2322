#!/usr/bin/env python3
"""Writes the DXF drawings the exchange tests read, with ezdxf, as a CAD program would write them.

Usage: disegni_ezdxf.py OUTPUT_FOLDER
Lengths are in centimetres (the tests import them with scale 100).
"""
import os
import sys

import ezdxf


def rettangolo(x, y, lx, ly):
    return [(x, y), (x, y + ly), (x + lx, y + ly), (x + lx, y)]


def main(cartella):
    os.makedirs(cartella, exist_ok=True)

    # R12: one wall as a POLYLINE with its VERTEX entities.
    doc = ezdxf.new("R12")
    doc.modelspace().add_polyline2d(rettangolo(0, 0, 250, 30), close=True, dxfattribs={"layer": "PARETI01"})
    doc.saveas(os.path.join(cartella, "r12-parete.dxf"))

    # R2000: the same wall as an LWPOLYLINE, among entities that start nothing (a text reading
    # "POLYLINE", a line) and with the subclass markers of the format.
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    msp.add_text("POLYLINE", dxfattribs={"layer": "PARETI01"})
    msp.add_line((0, 0), (500, 500), dxfattribs={"layer": "PARETI01"})
    msp.add_lwpolyline(rettangolo(0, 0, 250, 30), close=True, dxfattribs={"layer": "PARETI01"})
    doc.saveas(os.path.join(cartella, "r2000-parete.dxf"))

    # R2018: the wall among what a drawing of today holds on its layer: a hatch of it, a
    # paragraph text, an arc, a spline, and a dimension on another layer.
    doc = ezdxf.new("R2018", setup=True)
    msp = doc.modelspace()
    msp.add_lwpolyline(rettangolo(0, 0, 250, 30), close=True, dxfattribs={"layer": "PARETI01"})
    tratteggio = msp.add_hatch(color=2, dxfattribs={"layer": "PARETI01"})
    tratteggio.paths.add_polyline_path(rettangolo(0, 0, 250, 30), is_closed=True)
    msp.add_mtext("Muro in mattoni pieni", dxfattribs={"layer": "PARETI01"})
    msp.add_arc((0, 0), 50, 0, 90, dxfattribs={"layer": "PARETI01"})
    msp.add_spline([(0, 0), (10, 10), (20, 0), (30, 10)], dxfattribs={"layer": "PARETI01"})
    msp.add_linear_dim(base=(0, -50), p1=(0, 0), p2=(250, 0), dxfattribs={"layer": "QUOTE"}).render()
    doc.saveas(os.path.join(cartella, "r2018-parete.dxf"))

    # R2000: a wall drawn with the extrusion pointing down, as a mirrored block leaves it.
    doc = ezdxf.new("R2000")
    doc.modelspace().add_lwpolyline(rettangolo(100, 0, 250, 30), close=True,
                                    dxfattribs={"layer": "PARETI01", "extrusion": (0, 0, -1)})
    doc.saveas(os.path.join(cartella, "r2000-specchiata.dxf"))

    # Walls that give nothing: four LINEs on PARETI01, the wall as a block inserted on layer 0,
    # and a closed outline on a layer of another name; then the R12 wall saved as binary DXF.
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    punti = rettangolo(0, 0, 250, 30)
    for a, b in zip(punti, punti[1:] + punti[:1]):
        msp.add_line(a, b, dxfattribs={"layer": "PARETI01"})
    doc.saveas(os.path.join(cartella, "linee.dxf"))

    doc = ezdxf.new("R2000")
    blocco = doc.blocks.new(name="MURI")
    blocco.add_lwpolyline(rettangolo(0, 0, 250, 30), close=True, dxfattribs={"layer": "PARETI01"})
    doc.modelspace().add_blockref("MURI", (0, 0), dxfattribs={"layer": "0"})
    doc.saveas(os.path.join(cartella, "blocco.dxf"))

    doc = ezdxf.new("R2000")
    doc.modelspace().add_lwpolyline(rettangolo(0, 0, 250, 30), close=True, dxfattribs={"layer": "MURI"})
    doc.saveas(os.path.join(cartella, "altri-strati.dxf"))

    doc = ezdxf.new("R12")
    doc.modelspace().add_polyline2d(rettangolo(0, 0, 250, 30), close=True, dxfattribs={"layer": "PARETI01"})
    doc.saveas(os.path.join(cartella, "binario.dxf"), fmt="bin")

    # A small building: strip footings and a pile, walls, a beam, slabs, and walls to add.
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    for punti in (rettangolo(-40, -40, 580, 80), rettangolo(-40, 360, 580, 80)):
        msp.add_lwpolyline(punti, close=True, dxfattribs={"layer": "PARETI00"})
    msp.add_circle((250, 120), 20, dxfattribs={"layer": "PARETI00"})
    for punti in (rettangolo(0, -15, 500, 30), rettangolo(0, 385, 500, 30),
                  rettangolo(-15, 15, 30, 370), rettangolo(485, 15, 30, 370)):
        msp.add_lwpolyline(punti, close=True, dxfattribs={"layer": "PARETI01"})
    msp.add_lwpolyline(rettangolo(15, 185, 470, 30), close=True, dxfattribs={"layer": "TRAVI01"})
    msp.add_lwpolyline(rettangolo(0, 0, 500, 400), close=True, dxfattribs={"layer": "SOLAI01"})
    msp.add_lwpolyline(rettangolo(600, 0, 30, 200), close=True, dxfattribs={"layer": "$PARETI01"})
    doc.saveas(os.path.join(cartella, "edificio.dxf"))


if __name__ == "__main__":
    main(sys.argv[1])
