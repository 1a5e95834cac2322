#!/usr/bin/env python3
"""Writes data/Files/Navigatore_Rsl.txt, the navigator's tree, from the seven button files.

The first line holds the number of nodes (read and skipped by the program); then one line per
node: number, bar, button (or grid column), image, "command|caption", enabled flag, the parent
numbers at levels 1, 2 and 3, the target window. A first-level node has level 2 = 0; a
second-level node names its first-level parent and a non-zero level 2; a third-level node names
its second-level parent in level 2 and a non-zero level 3.

- One first-level group per toolbar, each button (not the gaps) a node that presses it, with the
  button's tooltip as caption and its image.
- "Comandi delle Finestre": nodes that open a data window and leave it a command, grouped by
  window, with the node numbers the program gives those actions.

Usage: scripts/genera_navigatore.py [Files folder]
"""
import os
import sys

BARRE = [
    (1, "TbTop.txt", "Standard", 41),
    (2, "TbTop2.txt", "Modifica", 31),
    (3, "TbLeft.txt", "Grafica: Visualizzazione I", 30),
    (4, "TbLeft2.txt", "Grafica: Visualizzazione II", 27),
    (5, "TbLeft3.txt", "Grafica: Elaborazioni", 23),
    (6, "TbRight.txt", "Gestione Finestre", 21),
    (7, "TbRight2.txt", "Varie", 20),
]
# Images that are indicators or gaps, not commands.
NON_COMANDI = {231, 191, 193, 194, 195, 196}

# Window commands: (group caption, window, [(node, command, caption)]).
COMANDI = [
    ("Progetto", 1, [
        (6, "%FF", "Salva progetto in formato compresso"),
        (7, "%FO", "Rimuovi progetto"),
        (8, "%FI", "Imposta come progetto di Avvio"),
        (10, "%FT", "Stampa Relazione di Calcolo"),
        (11, "%FE", "Esci"),
        (198, "%OG", "Finestra Galleria"),
        (17, "F4", "Esportazione verso Dalvin: 2D (Telai piani)"),
        (170, "+F4", "Esportazione verso Dalvin: 3D (Telaio spaziale)"),
        (203, "%GM", "Analisi Cinematica"),
    ]),
    ("Pareti", 3, [
        (33, "%MO", "Ottimizza allineamenti"),
        (32, "%MX", "Ottimizza origine XY"),
        (35, "%OH", "H parete = H piano"),
        (36, "%OO", "Tiro delle catene"),
        (37, "%OC", "Tipi di acciaio per Tiranti"),
        (38, "%OV", "Verifica degli ancoraggi"),
        (40, "", "Menu Opzioni"),
        (42, "", "Menu Edit"),
    ]),
    ("Fondazioni", 4, [
        (49, "%OF", "Crea fondazioni dalle pareti"),
        (66, "%EO", "Allarga tutte le fondazioni"),
        (51, "", "Menu Edit"),
    ]),
    ("Solai", 5, [
        (53, "", "Menu Comandi"),
        (54, "", "Menu Opzioni"),
    ]),
    ("Pareti o Fondazioni (finestra dati corrente)", -1, [
        (61, "%ES", "Sposta"),
        (62, "%ET", "Stira"),
        (63, "%EC", "Copia"),
        (64, "%EU", "Unisci"),
        (65, "%ED", "Dividi"),
    ]),
    ("Stato Limite (per i Metodi Por, PorFlex)", -2, [
        (208, "", "Elastico"),
        (209, "", "Fessurazione"),
        (210, "", "Ultimo"),
        (211, "", "Primo collasso"),
        (212, "", "Stato di Verifica"),
    ]),
    ("Informazioni", 0, [
        (215, "", "Novità più recenti"),
        (216, "", "Per iniziare con Rasolt"),
    ]),
]


def pulsanti(cartella, file, quanti):
    righe = open(os.path.join(cartella, file), "rb").read().decode("cp1252").splitlines()
    for riga in righe[:quanti]:
        indice, immagine, testo = riga.split(",", 2)
        yield int(indice), int(immagine), testo.strip().strip('"')


def riga(numero, barra, pulsante, immagine, testo, abilitato, l1, l2, l3, finestra):
    testo = testo.replace('"', "'")
    return '%d,%d,%d,%d,"%s",%d,%d,%d,%d,%d' % (numero, barra, pulsante, immagine, testo, abilitato, l1, l2, l3, finestra)


def main():
    qui = os.path.dirname(os.path.abspath(__file__))
    cartella = sys.argv[1] if len(sys.argv) > 1 else os.path.join(qui, "..", "data", "Files")
    nodi = []
    for barra, file, nome, quanti in BARRE:
        gruppo = 1000 + barra
        nodi.append(riga(gruppo, 0, 0, 0, nome, -1, 0, 0, 0, 0))
        for indice, immagine, testo in pulsanti(cartella, file, quanti):
            if immagine in NON_COMANDI or not testo:
                continue
            bersaglio = -2 if barra in (3, 4, 5) else -1
            nodi.append(riga(1000 + barra * 100 + indice, barra, indice, immagine, testo, -1, gruppo, 1, 0, bersaglio))
    radice = 1900
    nodi.append(riga(radice, 0, 0, 0, "Comandi delle Finestre", -1, 0, 0, 0, 0))
    for g, (nome, finestra, voci) in enumerate(COMANDI, start=1):
        gruppo = radice + g
        nodi.append(riga(gruppo, 0, 0, 0, nome, -1, radice, 1, 0, 0))
        for numero, comando, testo in voci:
            nodi.append(riga(numero, 0, 0, 0, comando + "|" + testo if comando else testo, -1, radice, gruppo, 1, finestra))
    testo = "%d\r\n" % len(nodi) + "".join(n + "\r\n" for n in nodi)
    with open(os.path.join(cartella, "Navigatore_Rsl.txt"), "wb") as f:
        f.write(testo.encode("cp1252"))


if __name__ == "__main__":
    main()
