#!/usr/bin/env python3
"""Writes data/Files/Acciaio.dat, the steel-section table, from the nominal dimensions of the
European hot-rolled sections (IPE, HE A/B/M, UPN, equal and unequal angles).

Each section's outline is built from its nominal dimensions with its root and toe radii, and
area, second moments and elastic moduli are integrated over that outline, the way the section
tables are computed. Records: "name",area,Jx,Jy,Wx,Wy in cm², cm⁴, cm³; Jx about the axis
parallel to the flanges (strong axis), for an angle about the axis parallel to the short leg.
Only angle sections carry an "L" in their name.
"""
import math
import sys

SEGMENTI_ARCO = 400


def raccorda(vertici):
    """The outline with each (x, y, r) corner rounded by an arc of radius r tangent to its edges."""
    n = len(vertici)
    punti = []
    for i, (x, y, r) in enumerate(vertici):
        if r == 0:
            punti.append((x, y))
            continue
        px, py, _ = vertici[i - 1]
        nx, ny, _ = vertici[(i + 1) % n]
        d1 = (x - px, y - py)
        l1 = math.hypot(*d1)
        d1 = (d1[0] / l1, d1[1] / l1)
        d2 = (nx - x, ny - y)
        l2 = math.hypot(*d2)
        d2 = (d2[0] / l2, d2[1] / l2)
        coseno = max(-1.0, min(1.0, d1[0] * d2[0] + d1[1] * d2[1]))
        phi = math.acos(coseno)
        tangente = r * math.tan(phi / 2)
        t1 = (x - d1[0] * tangente, y - d1[1] * tangente)
        t2 = (x + d2[0] * tangente, y + d2[1] * tangente)
        sinistra = d1[0] * d2[1] - d1[1] * d2[0] > 0
        normale = (-d1[1], d1[0]) if sinistra else (d1[1], -d1[0])
        c = (t1[0] + normale[0] * r, t1[1] + normale[1] * r)
        a1 = math.atan2(t1[1] - c[1], t1[0] - c[0])
        a2 = math.atan2(t2[1] - c[1], t2[0] - c[0])
        if sinistra:
            while a2 < a1:
                a2 += 2 * math.pi
        else:
            while a2 > a1:
                a2 -= 2 * math.pi
        for k in range(SEGMENTI_ARCO + 1):
            a = a1 + (a2 - a1) * k / SEGMENTI_ARCO
            punti.append((c[0] + r * math.cos(a), c[1] + r * math.sin(a)))
    return punti


def proprieta(punti):
    """Area, second moments about the centroidal axes parallel to x and y, elastic moduli (mm)."""
    a = sx = sy = ixx = iyy = 0.0
    n = len(punti)
    for i in range(n):
        x0, y0 = punti[i]
        x1, y1 = punti[(i + 1) % n]
        c = x0 * y1 - x1 * y0
        a += c / 2
        sx += (x0 + x1) * c / 6
        sy += (y0 + y1) * c / 6
        ixx += (y0 * y0 + y0 * y1 + y1 * y1) * c / 12
        iyy += (x0 * x0 + x0 * x1 + x1 * x1) * c / 12
    xg, yg = sx / a, sy / a
    jx = ixx - a * yg * yg
    jy = iyy - a * xg * xg
    vy = max(abs(y - yg) for _, y in punti)
    vx = max(abs(x - xg) for x, _ in punti)
    return a, jx, jy, jx / vy, jy / vx


def doppio_t(h, b, tw, tf, r):
    return [
        (-b / 2, -h / 2, 0), (b / 2, -h / 2, 0), (b / 2, -h / 2 + tf, 0), (tw / 2, -h / 2 + tf, r),
        (tw / 2, h / 2 - tf, r), (b / 2, h / 2 - tf, 0), (b / 2, h / 2, 0), (-b / 2, h / 2, 0),
        (-b / 2, h / 2 - tf, 0), (-tw / 2, h / 2 - tf, r), (-tw / 2, -h / 2 + tf, r), (-b / 2, -h / 2 + tf, 0),
    ]


def canale(h, b, tw, t, r1, r2):
    # Inner flange faces sloping 8 %, t measured at half the flange width; above 300 mm the
    # slope is 5 % and t is measured halfway along the flange's inner face.
    pendenza = 0.08 if h <= 300 else 0.05
    xt = b / 2 if h <= 300 else (b + tw) / 2

    def faccia(x):
        return h / 2 - t + pendenza * (x - xt)

    return [
        (0, -h / 2, 0), (b, -h / 2, 0), (b, -faccia(b), r2), (tw, -faccia(tw), r1),
        (tw, faccia(tw), r1), (b, faccia(b), r2), (b, h / 2, 0), (0, h / 2, 0),
    ]


def angolare(a, b, t, r1, r2):
    # Long leg a along y, short leg b along x, heel at the origin.
    return [(0, 0, 0), (b, 0, 0), (b, t, r2), (t, t, r1), (t, a, r2), (0, a, 0)]


IPE = [  # h, b, tw, tf, r
    (80, 46, 3.8, 5.2, 5), (100, 55, 4.1, 5.7, 7), (120, 64, 4.4, 6.3, 7), (140, 73, 4.7, 6.9, 7),
    (160, 82, 5.0, 7.4, 9), (180, 91, 5.3, 8.0, 9), (200, 100, 5.6, 8.5, 12), (220, 110, 5.9, 9.2, 12),
    (240, 120, 6.2, 9.8, 15), (270, 135, 6.6, 10.2, 15), (300, 150, 7.1, 10.7, 15), (330, 160, 7.5, 11.5, 18),
    (360, 170, 8.0, 12.7, 18), (400, 180, 8.6, 13.5, 21), (450, 190, 9.4, 14.6, 21), (500, 200, 10.2, 16.0, 21),
    (550, 210, 11.1, 17.2, 24), (600, 220, 12.0, 19.0, 24),
]

HEA = {  # size: h, b, tw, tf, r
    100: (96, 100, 5, 8, 12), 120: (114, 120, 5, 8, 12), 140: (133, 140, 5.5, 8.5, 12),
    160: (152, 160, 6, 9, 15), 180: (171, 180, 6, 9.5, 15), 200: (190, 200, 6.5, 10, 18),
    220: (210, 220, 7, 11, 18), 240: (230, 240, 7.5, 12, 21), 260: (250, 260, 7.5, 12.5, 24),
    280: (270, 280, 8, 13, 24), 300: (290, 300, 8.5, 14, 27), 320: (310, 300, 9, 15.5, 27),
    340: (330, 300, 9.5, 16.5, 27), 360: (350, 300, 10, 17.5, 27), 400: (390, 300, 11, 19, 27),
    450: (440, 300, 11.5, 21, 27), 500: (490, 300, 12, 23, 27), 550: (540, 300, 12.5, 24, 27),
    600: (590, 300, 13, 25, 27), 650: (640, 300, 13.5, 26, 27), 700: (690, 300, 14.5, 27, 27),
    800: (790, 300, 15, 28, 30), 900: (890, 300, 16, 30, 30), 1000: (990, 300, 16.5, 31, 30),
}

HEB = {
    100: (100, 100, 6, 10, 12), 120: (120, 120, 6.5, 11, 12), 140: (140, 140, 7, 12, 12),
    160: (160, 160, 8, 13, 15), 180: (180, 180, 8.5, 14, 15), 200: (200, 200, 9, 15, 18),
    220: (220, 220, 9.5, 16, 18), 240: (240, 240, 10, 17, 21), 260: (260, 260, 10, 17.5, 24),
    280: (280, 280, 10.5, 18, 24), 300: (300, 300, 11, 19, 27), 320: (320, 300, 11.5, 20.5, 27),
    340: (340, 300, 12, 21.5, 27), 360: (360, 300, 12.5, 22.5, 27), 400: (400, 300, 13.5, 24, 27),
    450: (450, 300, 14, 26, 27), 500: (500, 300, 14.5, 28, 27), 550: (550, 300, 15, 29, 27),
    600: (600, 300, 15.5, 30, 27), 650: (650, 300, 16, 31, 27), 700: (700, 300, 17, 32, 27),
    800: (800, 300, 17.5, 33, 30), 900: (900, 300, 18.5, 35, 30), 1000: (1000, 300, 19, 36, 30),
}

HEM = {
    100: (120, 106, 12, 20, 12), 120: (140, 126, 12.5, 21, 12), 140: (160, 146, 13, 22, 12),
    160: (180, 166, 14, 23, 15), 180: (200, 186, 14.5, 24, 15), 200: (220, 206, 15, 25, 18),
    220: (240, 226, 15.5, 26, 18), 240: (270, 248, 18, 32, 21), 260: (290, 268, 18, 32.5, 24),
    280: (310, 288, 18.5, 33, 24), 300: (340, 310, 21, 39, 27), 320: (359, 309, 21, 40, 27),
    340: (377, 309, 21, 40, 27), 360: (395, 308, 21, 40, 27), 400: (432, 307, 21, 40, 27),
    450: (478, 307, 21, 40, 27), 500: (524, 306, 21, 40, 27), 550: (572, 306, 21, 40, 27),
    600: (620, 305, 21, 40, 27), 650: (668, 305, 21, 40, 27), 700: (716, 304, 21, 40, 27),
    800: (814, 303, 21, 40, 30), 900: (910, 302, 21, 40, 30), 1000: (1008, 302, 21, 40, 30),
}

UPN = [  # h, b, tw, t, r1, r2
    (80, 45, 6, 8, 8, 4), (100, 50, 6, 8.5, 8.5, 4.5), (120, 55, 7, 9, 9, 4.5), (140, 60, 7, 10, 10, 5),
    (160, 65, 7.5, 10.5, 10.5, 5.5), (180, 70, 8, 11, 11, 5.5), (200, 75, 8.5, 11.5, 11.5, 6),
    (220, 80, 9, 12.5, 12.5, 6.5), (240, 85, 9.5, 13, 13, 6.5), (260, 90, 10, 14, 14, 7),
    (280, 95, 10, 15, 15, 7.5), (300, 100, 10, 16, 16, 8), (320, 100, 14, 17.5, 17.5, 8.75),
    (350, 100, 14, 16, 16, 8), (380, 102, 13.5, 16, 16, 8), (400, 110, 14, 18, 18, 9),
]

ANGOLARI_UGUALI = [  # a, t, r1 (toe radius r1 / 2)
    (20, 3, 3.5), (25, 3, 3.5), (25, 4, 3.5), (30, 3, 5), (30, 4, 5), (35, 4, 5), (40, 4, 6), (40, 5, 6),
    (45, 4.5, 7), (50, 4, 7), (50, 5, 7), (50, 6, 7), (60, 5, 8), (60, 6, 8), (60, 8, 8), (65, 7, 9),
    (70, 6, 9), (70, 7, 9), (75, 6, 9), (75, 8, 9), (80, 8, 10), (80, 10, 10), (90, 7, 11), (90, 8, 11),
    (90, 9, 11), (90, 10, 11), (100, 8, 12), (100, 10, 12), (100, 12, 12), (120, 10, 13), (120, 12, 13),
    (130, 12, 14), (150, 10, 16), (150, 12, 16), (150, 15, 16), (160, 15, 17), (180, 16, 18),
    (180, 18, 18), (200, 16, 18), (200, 18, 18), (200, 20, 18), (200, 24, 18),
]

ANGOLARI_DISUGUALI = [  # a, b, t, r1 (toe radius r1 / 2)
    (30, 20, 3, 4), (30, 20, 4, 4), (40, 20, 4, 4), (40, 25, 4, 4), (45, 30, 4, 4.5), (50, 30, 5, 5),
    (60, 30, 5, 5), (60, 40, 5, 6), (60, 40, 6, 6), (65, 50, 5, 6), (70, 50, 6, 7), (75, 50, 6, 7),
    (75, 50, 8, 7), (80, 40, 6, 7), (80, 40, 8, 7), (80, 60, 7, 8), (100, 50, 6, 9), (100, 50, 8, 9),
    (100, 65, 7, 10), (100, 65, 8, 10), (100, 65, 10, 10), (100, 75, 8, 10), (100, 75, 10, 10),
    (100, 75, 12, 10), (120, 80, 8, 11), (120, 80, 10, 11), (120, 80, 12, 11), (125, 75, 8, 11),
    (125, 75, 10, 11), (125, 75, 12, 11), (135, 65, 8, 11), (135, 65, 10, 11), (150, 75, 9, 12),
    (150, 75, 10, 12), (150, 75, 12, 12), (150, 75, 15, 12), (150, 90, 10, 12), (150, 90, 12, 12),
    (150, 90, 15, 12), (150, 100, 10, 12), (150, 100, 12, 12), (200, 100, 10, 15), (200, 100, 12, 15),
    (200, 100, 15, 15), (200, 150, 12, 15), (200, 150, 15, 15),
]


def numero(x):
    """Four significant digits in plain decimal notation, as the program writes numbers."""
    cifre = 4 - 1 - math.floor(math.log10(abs(x)))
    v = round(x, cifre)
    testo = f"{v:.{max(cifre, 0)}f}"
    if "." in testo:
        testo = testo.rstrip("0").rstrip(".")
    return testo


def misura(x):
    return f"{x:g}"


def sezioni():
    for h, b, tw, tf, r in IPE:
        yield f"IPE {h}", doppio_t(h, b, tw, tf, r)
    for serie, tabella in (("HEA", HEA), ("HEB", HEB), ("HEM", HEM)):
        for taglia, dimensioni in tabella.items():
            yield f"{serie} {taglia}", doppio_t(*dimensioni)
    for h, b, tw, t, r1, r2 in UPN:
        yield f"UPN {h}", canale(h, b, tw, t, r1, r2)
    for a, t, r1 in ANGOLARI_UGUALI:
        yield f"L {a}x{misura(t)}", angolare(a, a, t, r1, r1 / 2)
    for a, b, t, r1 in ANGOLARI_DISUGUALI:
        yield f"L {a}x{b}x{misura(t)}", angolare(a, b, t, r1, r1 / 2)


def main(percorso):
    righe = []
    for nome, vertici in sezioni():
        assert ("L" in nome) == nome.startswith("L "), nome
        a, jx, jy, wx, wy = proprieta(raccorda(vertici))
        valori = (a / 1e2, jx / 1e4, jy / 1e4, wx / 1e3, wy / 1e3)
        righe.append(f'"{nome}",' + ",".join(numero(v) for v in valori))
    with open(percorso, "w", encoding="cp1252", newline="\r\n") as f:
        for riga in righe:
            f.write(riga + "\n")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "data/Files/Acciaio.dat")
