#!/usr/bin/env python3
"""Writes the standard tables and default-parameter files of data/Files from the rows below:
Mat-New.std, Mat-Old.std, Sol.std, Frp.txt, ParamCal.txt, ParamStp.txt, ParamDis.txt, and the user
tables Mat-New.tab and Mat-Old.tab as first installed (equal to the standard ones).

Files are Windows-1252 with CR LF. Numbers are written as the program writes them: plain
decimal notation, the shortest text that reads back as the same Single.

New-building materials (kg/cm2): f,k from f,bk and the mortar class by the D.M. 20.11.1987
table, f,vko by the same rules the materials window applies, E = 1000 f,k, G = 0.4 E.
Existing-building materials (t/m2): Tau,k and S,k by the Circolare 21745/1981 values for
existing and strengthened masonry, G = 1100 Tau,k, E = 6 G, S,tr = 1.5 Tau,k.

Usage: scripts/genera_librerie.py [output folder]
"""
import decimal
import os
import struct
import sys


def singolo(x):
    """The shortest plain decimal text that reads back as the same Single."""
    f32 = struct.unpack("f", struct.pack("f", float(x)))[0]
    for cifre in range(1, 10):
        testo = "%.*g" % (cifre, f32)
        if struct.unpack("f", struct.pack("f", float(testo)))[0] == f32:
            break
    testo = format(decimal.Decimal(testo), "f")
    if "." in testo:
        testo = testo.rstrip("0").rstrip(".")
    return "0" if testo in ("-0", "") else testo


def voce(v):
    if isinstance(v, bool):
        return "-1" if v else "0"
    if isinstance(v, int):
        return str(v)
    if isinstance(v, float):
        return singolo(v)
    return '"' + v + '"'


def riga(*voci):
    return ",".join(voce(v) for v in voci)


def scrivi(cartella, nome, righe):
    with open(os.path.join(cartella, nome), "wb") as f:
        f.write(("\r\n".join(righe) + "\r\n").encode("cp1252"))


def rgb(r, g, b):
    return r + 256 * g + 65536 * b


# f,k (kg/cm2) by f,bk and mortar class M1..M4 (D.M. 20.11.1987).
PUNTI_FBK = [20, 30, 50, 75, 100, 150, 200, 300, 400]
TABELLA_FK = {
    1: [12, 22, 35, 50, 62, 82, 97, 120, 143],
    2: [12, 22, 34, 45, 53, 67, 80, 100, 120],
    3: [12, 22, 33, 41, 47, 60, 70, 86, 104],
    4: [12, 20, 30, 35, 41, 51, 61, 72, None],
}


def calcola_fk(tipo, fbk, classe):
    punti = list(PUNTI_FBK)
    valori = list(TABELLA_FK[classe])
    if tipo == 7:
        punti[0], valori[0] = 15, 10
    for i, p in enumerate(punti):
        if p == fbk:
            return valori[i]
        if p > fbk:
            v = valori[i - 1] + (valori[i] - valori[i - 1]) * (fbk - punti[i - 1]) / (p - punti[i - 1])
            return int(round(v))
    raise ValueError("f,bk fuori tabella")


def calcola_fvko(tipo, fbk, classe):
    if tipo <= 4:
        return 2 if fbk <= 150 else 3
    return 1 if classe == 4 or fbk <= 30 else 2


# Masonry of new buildings: description, colour, type, f,bk, f',bk, mortar class, ductility,
# unit weight (kg/m3). Row 3 is the material of every new wall.
MURATURE_NUOVE = [
    ("Laterizio semipieni fbk 100 - malta M2", rgb(255, 128, 64), 5, 100, 15, 2, 2.0, 1500),
    ("Laterizio semipieni fbk 150 - malta M2", rgb(255, 160, 96), 5, 150, 20, 2, 2.0, 1500),
    ("Laterizio semipieni fbk 100 - malta M3", rgb(255, 192, 128), 5, 100, 15, 3, 2.0, 1500),
    ("Laterizio semipieni fbk 50 - malta M4", rgb(255, 224, 160), 5, 50, 10, 4, 2.0, 1400),
    ("Laterizio pieni fbk 200 - malta M2", rgb(192, 0, 0), 4, 200, 60, 2, 2.0, 1800),
    ("Laterizio pieni fbk 150 - malta M3", rgb(224, 64, 64), 4, 150, 45, 3, 2.0, 1800),
    ("Laterizio pieni fbk 300 - malta M1", rgb(160, 0, 0), 4, 300, 90, 1, 2.0, 1800),
    ("Calcestruzzo pieni fbk 100 - malta M2", rgb(160, 160, 160), 6, 100, 50, 2, 2.0, 2000),
    ("Calcestruzzo pieni fbk 75 - malta M3", rgb(176, 176, 176), 6, 75, 40, 3, 2.0, 2000),
    ("Calcestruzzo semipieni fbk 50 - malta M3", rgb(208, 208, 208), 7, 50, 10, 3, 2.0, 1600),
    ("Calcestruzzo semipieni fbk 30 - malta M4", rgb(224, 224, 224), 7, 30, 8, 4, 2.0, 1500),
    ("Pietra squadrata fbk 300 - malta M2", rgb(128, 128, 0), 3, 300, 0, 2, 1.5, 2200),
    ("Tufo squadrato fbk 40 - malta M2", rgb(255, 255, 128), 3, 40, 0, 2, 1.5, 1600),
    ("Pietra listata fbk 100 - malta M3", rgb(128, 64, 0), 2, 100, 0, 3, 1.5, 2100),
    ("Pietra non squadrata fbk 30 - malta M2", rgb(96, 96, 48), 1, 30, 0, 2, 1.5, 2100),
    ("Pietra non squadrata fbk 20 - malta M3", rgb(112, 112, 64), 1, 20, 0, 3, 1.5, 2000),
]


def materiali_nuovi():
    # Rows 1 and 2 are the concrete and the steel that RC and steel elements require.
    righe = [
        (rgb(128, 128, 128), "Calcestruzzo armato Rck 250", 0, 0, 0, 0, 250.0, 5.3, 285000.0, 118750.0, 2.0, 2500.0),
        (rgb(0, 0, 255), "Acciaio Fe 430", 0, 0, 0, 0, 2750.0, 1590.0, 2100000.0, 810000.0, 3.0, 7850.0),
    ]
    for descr, colore, tipo, fbk, fbk1, classe, duttilita, peso in MURATURE_NUOVE:
        fk = calcola_fk(tipo, fbk, classe)
        righe.append((colore, descr, tipo, fbk, fbk1, classe, float(fk), float(calcola_fvko(tipo, fbk, classe)),
                      1000.0 * fk, 400.0 * fk, duttilita, float(peso)))
    out = ["TABELLA MATERIALI per EDIFICI NUOVI", riga(len(righe))]
    out += [riga(i, *r) for i, r in enumerate(righe, 1)]
    return out


# Existing masonry: description, colour, Tau,k, S,k (t/m2), ductility, unit weight (kg/m3).
MURATURE_ESISTENTI = [
    ("Mattoni pieni e malta bastarda", rgb(128, 0, 0), 12, 300, 1.5, 1800),
    ("Mattoni pieni e malta di calce", rgb(192, 64, 64), 10, 250, 1.5, 1800),
    ("Mattoni pieni e malta di calce scadente", rgb(224, 128, 128), 6, 150, 1.5, 1800),
    ("Mattoni semipieni e malta cementizia", rgb(255, 0, 255), 18, 300, 1.5, 1500),
    ("Pietrame in cattive condizioni", rgb(0, 128, 0), 2, 50, 1.5, 2000),
    ("Pietrame grossolanamente squadrato", rgb(192, 192, 192), 4, 150, 1.5, 2000),
    ("Pietrame listato con ricorsi in mattoni", rgb(0, 160, 96), 5, 180, 1.5, 2000),
    ("Pietrame in buone condizioni", rgb(0, 255, 0), 7, 200, 1.5, 2100),
    ("Blocchi lapidei squadrati", rgb(255, 0, 0), 20, 500, 1.5, 2200),
    ("Tufo in buone condizioni", rgb(128, 0, 128), 8, 250, 1.5, 1600),
    ("Tufo in condizioni mediocri", rgb(160, 64, 160), 4, 150, 1.5, 1600),
    ("Muratura mista di pietrame e mattoni", rgb(128, 128, 0), 5, 150, 1.5, 1900),
    ("Muratura mista di mattoni e tufo", rgb(160, 128, 64), 6, 200, 1.5, 1700),
    ("Blocchi di calcestruzzo e malta cementizia", rgb(0, 255, 255), 10, 300, 1.5, 2000),
]

# Rows 17 to 30: the same masonries strengthened by grout injections or by reinforced plaster
# (Tau,k and S,k of the strengthened wall).
MURATURE_CONSOLIDATE = [
    ("Pietrame in cattive condizioni consolidato con iniezioni", rgb(0, 128, 128), 11, 300, 1.5, 2100),
    ("Pietrame in cattive condizioni con intonaco armato", rgb(128, 128, 0), 18, 500, 2.0, 2100),
    ("Pietrame squadrato consolidato con iniezioni", rgb(0, 192, 192), 12, 300, 1.5, 2100),
    ("Pietrame squadrato con intonaco armato", rgb(160, 160, 0), 20, 500, 2.0, 2100),
    ("Pietrame in buone condizioni consolidato con iniezioni", rgb(0, 224, 224), 14, 350, 1.5, 2200),
    ("Pietrame in buone condizioni con intonaco armato", rgb(192, 192, 0), 22, 500, 2.0, 2200),
    ("Mattoni pieni e malta di calce consolidati con iniezioni", rgb(255, 128, 0), 15, 350, 1.5, 1900),
    ("Mattoni pieni e malta di calce con intonaco armato", rgb(255, 160, 0), 22, 500, 2.0, 1900),
    ("Mattoni pieni e malta bastarda consolidati con iniezioni", rgb(255, 192, 0), 18, 400, 1.5, 1900),
    ("Mattoni pieni e malta bastarda con intonaco armato", rgb(255, 255, 0), 24, 500, 2.0, 1900),
    ("Tufo consolidato con iniezioni", rgb(128, 128, 255), 10, 300, 1.5, 1700),
    ("Tufo con intonaco armato", rgb(160, 160, 255), 16, 400, 2.0, 1700),
    ("Muratura mista consolidata con iniezioni", rgb(0, 0, 128), 11, 300, 1.5, 2000),
    ("Muratura mista con intonaco armato", rgb(64, 64, 160), 18, 450, 2.0, 2000),
]


def materiali_esistenti():
    righe = [
        (rgb(128, 128, 128), "Calcestruzzo armato Rck 250", 53.0, 1187500.0, 2850000.0, 2.0, 2500.0, 200.0, 2500.0),
        (rgb(0, 0, 255), "Acciaio Fe 430", 15900.0, 8100000.0, 21000000.0, 3.0, 27500.0, 27500.0, 7850.0),
    ]
    for descr, colore, tau, sk, duttilita, peso in MURATURE_ESISTENTI + MURATURE_CONSOLIDATE:
        g = 1100.0 * tau
        righe.append((colore, descr, float(tau), g, 6.0 * g, duttilita, float(sk), 1.5 * tau, float(peso)))
    assert len(righe) == 30
    out = ["TABELLA MATERIALI per EDIFICI ESISTENTI", riga(len(righe))]
    out += [riga(i, *r) for i, r in enumerate(righe, 1)]
    return out


# Slab types: description, thickness (cm), own weight, permanent and live load (kg/m2), live
# load reduction coefficient s, combination coefficient, vault rise (cm). Live loads of
# D.M. 16.1.1996: 200 dwellings, 300 rooms open to the public, 400 crowded rooms, balconies and
# stairs, 100 roofs and lofts for maintenance only, 250 garages, 600 archives.
TIPI_SOLAIO = [
    ("Latero-cemento 16+4 - abitazione", 20, 250, 250, 200, 0.33, 1.0, 0),
    ("Latero-cemento 20+4 - abitazione", 24, 300, 250, 200, 0.33, 1.0, 0),
    ("Latero-cemento 24+4 - abitazione", 28, 340, 250, 200, 0.33, 1.0, 0),
    ("Latero-cemento 20+4 - uffici aperti al pubblico", 24, 300, 250, 300, 0.33, 1.0, 0),
    ("Latero-cemento 20+4 - ambienti affollati", 24, 300, 250, 400, 0.5, 1.0, 0),
    ("Latero-cemento 20+4 - autorimesse", 24, 300, 250, 250, 0.5, 1.0, 0),
    ("Legno con tavolato", 25, 80, 150, 200, 0.33, 1.0, 0),
    ("Legno con soletta collaborante", 30, 200, 200, 200, 0.33, 1.0, 0),
    ("Putrelle e tavelloni", 22, 220, 250, 200, 0.33, 1.0, 0),
    ("Putrelle e voltine in laterizio", 22, 300, 250, 200, 0.33, 1.0, 0),
    ("Volta a botte in mattoni", 12, 600, 200, 200, 0.33, 1.0, 100),
    ("Volta a crociera in mattoni", 12, 650, 200, 200, 0.33, 1.0, 120),
    ("Volta in pietrame", 30, 900, 200, 200, 0.33, 1.0, 150),
    ("Soletta piena in c.a. 15 cm - balconi e scale", 15, 375, 150, 400, 0.33, 1.0, 0),
    ("Soletta piena in c.a. 20 cm - archivi", 20, 500, 200, 600, 1.0, 1.0, 0),
    ("Sottotetto praticabile per sola manutenzione", 20, 250, 100, 100, 0.33, 1.0, 0),
    ("Copertura in legno e coppi", 25, 60, 120, 100, 0.33, 1.0, 0),
    ("Copertura in latero-cemento 16+4", 20, 250, 150, 100, 0.33, 1.0, 0),
]


def tipi_solaio():
    out = ["TABELLA SOLAI", riga(len(TIPI_SOLAIO))]
    out += [riga(i, d, sp, pp, g, q, float(s), float(c), h) for i, (d, sp, pp, g, q, s, c, h) in enumerate(TIPI_SOLAIO, 1)]
    return out


# FRP products: name, density (kg/m3), thickness (mm), E (GPa), f,tk (MPa), ultimate strain (%).
# Row 1 is the laminate of the standard calculation parameters 30 to 35.
PRODOTTI_FRP = [
    ("CFRP tessuto unidirezionale 300 g/mq", 1820, 0.165, 230, 3430, 1.5),
    ("CFRP tessuto unidirezionale 200 g/mq", 1820, 0.11, 230, 3430, 1.5),
    ("CFRP tessuto unidirezionale 600 g/mq", 1820, 0.33, 230, 3430, 1.5),
    ("CFRP tessuto unidirezionale alto modulo 400 g/mq", 1820, 0.22, 390, 3000, 0.8),
    ("CFRP tessuto bidirezionale 360 g/mq", 1800, 0.1, 230, 3430, 1.5),
    ("CFRP lamina pultrusa 1.2 mm", 1600, 1.2, 165, 2800, 1.7),
    ("CFRP lamina pultrusa 1.4 mm alto modulo", 1600, 1.4, 210, 2500, 1.2),
    ("GFRP tessuto unidirezionale 430 g/mq", 2600, 0.165, 73, 2000, 2.7),
    ("GFRP tessuto unidirezionale 900 g/mq", 2600, 0.346, 73, 2000, 2.7),
    ("GFRP tessuto bidirezionale 300 g/mq", 2600, 0.06, 72, 1800, 2.5),
    ("GFRP rete preformata per intonaco armato", 1900, 0.3, 23, 400, 1.7),
    ("GFRP lamina pultrusa 2.0 mm", 1900, 2.0, 40, 900, 2.2),
]


def prodotti_frp():
    out = ["CATALOGO PRODOTTI FRP", riga(len(PRODOTTI_FRP))]
    out += [riga(i, n, d, float(s), e, f, float(u)) for i, (n, d, s, e, f, u) in enumerate(PRODOTTI_FRP, 1)]
    return out


# Calculation parameters 1..35 (meanings in the calculation-parameter window).
PARAMETRI_CALCOLO = [
    5,      # 1 divisor of the reference compressive stress (sigma,k / 5)
    60,     # 2 wind pressure (kg/m2)
    30,     # 3 wind suction (kg/m2)
    9,      # 4 seismicity grade S: C,rif = 0.07
    1,      # 5 C,Sic: seismic upgrading
    1,      # 6 response coefficient R
    1,      # 7 foundation coefficient epsilon
    2,      # 8 structure coefficient beta1
    2,      # 9 structure coefficient beta2: K = 0.07 * 2 * 2 = 0.28
    1,      # 10 protection coefficient I
    0,      # 11 reference elevation of the distribution coefficients (m)
    0,      # 12 angle of the principal seismic direction (degrees)
    15,     # 13 angle step of the Por resistance domains (degrees)
    15,     # 14 angle step of the PorFlex domain (degrees)
    90,     # 15 north orientation (degrees from +X, counter-clockwise)
    2,      # 16 slenderness h/b for the combined-bending checks
    0,      # 17 X side of the plan rectangle (0: computed)
    0,      # 18 Y side of the plan rectangle (0: computed)
    0,      # 19 deviation b1 (m)
    0,      # 20 deviation b2 (m)
    0.4,    # 21 reference conventional resistance coefficient
    6,      # 22 bearing capacity q,lim (kg/cm2): allowable 2
    30,     # 23 angle of internal friction of the soil (degrees)
    0,      # 24 cohesion of the soil (kg/cm2)
    1.8,    # 25 unit weight of the soil (t/m3)
    0,      # 26 ground elevation above the bottom of the foundations (m)
    2,      # 27 bars at each edge of reinforced walls
    12,     # 28 bar diameter (mm)
    3,      # 29 concrete cover (cm)
    1,      # 30 FRP catalogue row
    1820,   # 31 FRP density (kg/m3)
    0.165,  # 32 FRP thickness (mm)
    230,    # 33 FRP elastic modulus (GPa)
    3430,   # 34 FRP tensile strength f,tk (MPa)
    1.5,    # 35 FRP ultimate strain (%)
]

# Calculation options 0..43 that are set; the option groups have exactly one set.
OPZIONI_CALCOLO = {
    1,   # floor loads given in the floor data are added
    4,   # masses by complete floors
    7,   # masses at the foundation level negligible
    9,   # normal stress of the shear checks at mid-height
    13,  # the project models the actual state
    15,  # RC and steel elements contribute
    18,  # cracking of the section never ignored
    22,  # out-of-plane checks of walls not in setti
    23,  # out-of-plane checks of walls in setti
    31,  # shears on staggered foundations floor by floor
    32,  # conventional coefficient with the computed q
    33,  # Por displacement increments of 5/100 mm
    37,  # conventional checks neglect slender walls
    40,  # FRP shear resistance by EuroCodice 6
}


def parametri_calcolo():
    assert len(PARAMETRI_CALCOLO) == 35
    out = ["PARAMETRI DI CALCOLO"]
    out += [riga(i, float(v)) for i, v in enumerate(PARAMETRI_CALCOLO, 1)]
    out += [riga(i, i in OPZIONI_CALCOLO) for i in range(44)]
    return out


def parametri_stampa():
    return ["PARAMETRI DI STAMPA"] + [riga(i, True) for i in range(47)]


# Drawing options 0..60 that are set: numbering, labels, alignments, the floor below, slab
# spans and numbers, axes, north, kerns and principal axes, the notable points, fills, grid
# off, highlight, variable scale, the force and stress values with their checks, hidden
# surfaces, white backgrounds (56 in 2D, 59 in 3D).
OPZIONI_DISEGNO = {0, 2, 3, 5, 7, 8, 11, 13, 19, 20, 21, 22, 23, 24, 26, 28, 30, 31, 33, 35, 36, 39, 40, 41,
                   42, 43, 44, 46, 47, 48, 49, 56, 59}


def parametri_disegno():
    out = ["PARAMETRI DI DISEGNO"]
    out += [riga(k, k in OPZIONI_DISEGNO) for k in range(61)]
    out.append(riga(50, 20, 5))  # grid step, rectangle and polygon rectification (cm)
    out += [
        riga(11),    # vertical loads: total
        riga(2),     # thrusts from vaults: total
        riga(0),     # load combination: static (1), ( G + Q ) + W
        riga(True),  # seismic direction X
        riga(4),     # representation: force-displacement diagram
        riga(50),    # displacement magnification
        riga(False),  # with out-of-plane effects
        riga(False),  # both methods
        riga(2),     # limit state: ultimate
        riga(0),     # out-of-plane results for walls
        riga(True),  # values of the seismic coefficients
        riga(False),  # stiffnesses
        riga(True),  # deformed shape
    ]
    return out


def main():
    cartella = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "data", "Files")
    scrivi(cartella, "Mat-New.std", materiali_nuovi())
    scrivi(cartella, "Mat-Old.std", materiali_esistenti())
    scrivi(cartella, "Mat-New.tab", materiali_nuovi())
    scrivi(cartella, "Mat-Old.tab", materiali_esistenti())
    scrivi(cartella, "Sol.std", tipi_solaio())
    scrivi(cartella, "Frp.txt", prodotti_frp())
    scrivi(cartella, "ParamCal.txt", parametri_calcolo())
    scrivi(cartella, "ParamStp.txt", parametri_stampa())
    scrivi(cartella, "ParamDis.txt", parametri_disegno())


if __name__ == "__main__":
    main()
