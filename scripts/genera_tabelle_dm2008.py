#!/usr/bin/env python3
"""Writes the two D.M. 14.1.2008 tables of data/Files for existing masonry buildings, from the
public Tables C8A.2.1 and C8A.2.2 of the Circolare of 2 February 2009:

- Materiali2008.txt: the masonry types 1 to 11 at the knowledge levels LC1, LC2 and LC3, in the
  layout the materials table appends (the count, then per material: its number, colour,
  description, Tau,k, G, E, ductility, S,k, S,tr in t/m2 and the unit weight in kg/m3). Each
  description holds the two-digit masonry type before "-LC " and ends with "(D.M. 14.1.2008)".
- TabC8A22.txt: a title line, then the improvement coefficients of Table C8A.2.2, one line per
  masonry type, in the order: good mortar, thin joints, courses, transverse connection, poor
  core, grout injections, reinforced plaster. A cell the Table leaves empty ("-") is 1.

Values of Table C8A.2.1 (f,m and tau,0 in N/cm2, E and G in N/mm2, w in kN/m3), converted with
g = 9.80665 m/s2. Strengths by level: LC1 the minimum of the range, LC2 and LC3 its mean, each
divided by the confidence factor of the level (1.35, 1.20, 1.00); moduli the mean of the range.
Tau,k = tau,0, S,k = f,m, S,tr = 1.5 Tau,k and ductility 1.5, as in the library of existing
buildings.

Usage: scripts/genera_tabelle_dm2008.py [output folder]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from genera_librerie import rgb, riga, scrivi  # noqa: E402

G = 9.80665
# N/cm2 -> t/m2, N/mm2 -> t/m2, kN/m3 -> kg/m3.
DA_N_CM2 = 1e4 / G / 1000
DA_N_MM2 = 1e6 / G / 1000
DA_KN_M3 = 1000 / G

# Type, short name, f,m min-max, tau,0 min-max, E min-max, G min-max, w, colour.
TIPOLOGIE = [
    (1, "Pietrame disordinato", (100, 180), (2.0, 3.2), (690, 1050), (230, 350), 19, rgb(128, 128, 0)),
    (2, "Conci sbozzati, paramento e nucleo", (200, 300), (3.5, 5.1), (1020, 1440), (340, 480), 20,
     rgb(160, 120, 60)),
    (3, "Pietre a spacco, buona tessitura", (260, 380), (5.6, 7.4), (1500, 1980), (500, 660), 21,
     rgb(96, 96, 160)),
    (4, "Conci di pietra tenera (tufo, calcarenite)", (140, 240), (2.8, 4.2), (900, 1260), (300, 420), 16,
     rgb(200, 180, 80)),
    (5, "Blocchi lapidei squadrati", (600, 800), (9.0, 12.0), (2400, 3200), (780, 940), 22, rgb(0, 0, 255)),
    (6, "Mattoni pieni e malta di calce", (240, 400), (6.0, 9.2), (1200, 1800), (400, 600), 18, rgb(192, 0, 0)),
    (7, "Mattoni semipieni e malta cementizia", (500, 800), (24.0, 32.0), (3500, 5600), (875, 1400), 15,
     rgb(255, 0, 255)),
    (8, "Blocchi laterizi semipieni", (400, 600), (30.0, 40.0), (3600, 5400), (1080, 1620), 12, rgb(255, 128, 0)),
    (9, "Blocchi laterizi semipieni, giunti verticali a secco", (300, 400), (10.0, 13.0), (2700, 3600),
     (810, 1080), 11, rgb(255, 160, 120)),
    (10, "Blocchi di calcestruzzo o argilla espansa", (150, 200), (9.5, 12.5), (1200, 1600), (300, 400), 12,
     rgb(128, 128, 128)),
    (11, "Blocchi di calcestruzzo semipieni", (300, 440), (18.0, 24.0), (2400, 3520), (600, 880), 14,
     rgb(0, 128, 128)),
]

# Table C8A.2.2: good mortar, thin joints, courses, transverse connection, poor core, injections,
# reinforced plaster; None where the Table has "-".
COEFFICIENTI = {
    1: (1.5, None, 1.3, 1.5, 0.9, 2.0, 2.5),
    2: (1.4, 1.2, 1.2, 1.5, 0.8, 1.7, 2.0),
    3: (1.3, None, 1.1, 1.3, 0.8, 1.5, 1.5),
    4: (1.5, 1.5, None, 1.5, 0.9, 1.7, 2.0),
    5: (1.2, 1.2, None, 1.2, 0.7, 1.2, 1.2),
    6: (1.5, 1.5, None, 1.3, 0.7, 1.5, 1.5),
    7: (1.2, 1.2, None, None, None, None, 1.3),
    8: (1.2, None, None, None, None, None, 1.3),
    9: (1.2, None, None, None, None, None, 1.3),
    10: (1.2, None, None, None, None, None, 1.3),
    11: (1.2, None, None, None, None, None, 1.3),
}

# Level, confidence factor, strengths at the minimum (True) or the mean of the range.
LIVELLI = [(1, 1.35, True), (2, 1.20, False), (3, 1.00, False)]


def media(intervallo):
    return (intervallo[0] + intervallo[1]) / 2


def materiali_dm2008():
    righe = [riga(len(TIPOLOGIE) * len(LIVELLI))]
    n = 0
    for tipo, nome, fm, tau, e, g, w, colore in TIPOLOGIE:
        for livello, fc, minimo in LIVELLI:
            n += 1
            fm_l = (fm[0] if minimo else media(fm)) / fc
            tau_l = (tau[0] if minimo else media(tau)) / fc
            tauk = round(tau_l * DA_N_CM2, 1)
            descrizione = "%02d-LC %d %s (D.M. 14.1.2008)" % (tipo, livello, nome)
            righe.append(riga(n, colore, descrizione, tauk, float(round(media(g) * DA_N_MM2)),
                              float(round(media(e) * DA_N_MM2)), 1.5, float(round(fm_l * DA_N_CM2)),
                              round(1.5 * tauk, 1), float(round(w * DA_KN_M3 / 10) * 10)))
    return righe


def tabella_c8a22():
    righe = ["Tabella C8A.2.2: coefficienti migliorativi (malta buona, giunti sottili, ricorsi, connessione,"
             " nucleo scadente, iniezioni, intonaco armato) per le tipologie 1-11"]
    for tipo in range(1, 12):
        righe.append(riga(*(float(c if c is not None else 1) for c in COEFFICIENTI[tipo])))
    return righe


def main():
    cartella = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "data", "Files")
    scrivi(cartella, "Materiali2008.txt", materiali_dm2008())
    scrivi(cartella, "TabC8A22.txt", tabella_c8a22())


if __name__ == "__main__":
    main()
