#!/usr/bin/env python3
"""Writes the help pages the program shows beside its documents, in data/Files:

- Info<nn>.rtf, the page of each strengthening intervention, from the explanation Info<nn>rtf.txt
  that the expert system's report copies (nn 00-10 global interventions, 11 on those of walls);
- Rel-Base.rtf, the report opened when a project has none yet;
- Info_Recenti.rtf, the notes on the program's recent changes;
- TIRANTI.rtf, the steel types for tie rods that the walls window shows.

The pages are Windows-1252 RTF with CR LF line ends, like every text file of the program.

Usage: scripts/genera_pagine_info.py [Files folder]
"""
import glob
import os
import re
import sys

TESTA = (
    r"{\rtf1\ansi\ansicpg1252\deff0\deflang1040" "\r\n"
    r"{\fonttbl{\f0\froman\fprq2\fcharset0 Times New Roman;}{\f1\fswiss\fprq2\fcharset0 Arial;}}" "\r\n"
    r"{\colortbl;\red0\green0\blue0;\red0\green0\blue128;}" "\r\n"
    r"{\info{\title %s}}" "\r\n"
    r"\paperw11906\paperh16838\margl1134\margr1134\margt1134\margb1134" "\r\n"
    r"\pard\plain\f1\fs20 " "\r\n"
)
CODA = "\r\n\\par }\r\n"


def scrivi(percorso, testo):
    with open(percorso, "wb") as f:
        f.write(testo.encode("cp1252"))


def rtf(t):
    """Letters beyond ASCII as the RTF escapes of their Windows-1252 bytes."""
    return "".join(c if ord(c) < 128 else "\\'%02x" % c.encode("cp1252")[0] for c in t)


def titolo(t):
    return r"\par {\b\fs28\cf2 %s}" "\r\n" r"\par " "\r\n" % rtf(t)


def pagina_intervento(cartella, frammento):
    nn = int(re.match(r"Info(\d\d)rtf\.txt$", os.path.basename(frammento)).group(1))
    tipo = "Interventi su Pareti" if nn > 10 else "Interventi Globali"
    with open(frammento, "rb") as f:
        corpo = f.read().decode("cp1252").replace("\r\n", "\n").replace("\n", "\r\n")
    testo = TESTA % ("Sistema Esperto: " + tipo) + titolo(tipo) + corpo.rstrip("\r\n") + CODA
    scrivi(os.path.join(cartella, "Info%02d.rtf" % nn), testo)


RELAZIONE_BASE = [
    "Nessuna relazione di calcolo è stata ancora scritta per questo progetto.",
    "",
    "Una relazione si crea con il comando Stampa del menu File della finestra Progetto,",
    "dopo avere eseguito le analisi: i capitoli si scelgono nella finestra dei Parametri di Stampa",
    "e la relazione è scritta nella cartella di Output del progetto, dove questo comando la ritrova.",
    "",
    "Questo documento può essere usato come base per una relazione scritta a mano: è stato copiato",
    "nella cartella di Output del progetto e le modifiche salvate restano in quella copia.",
]

RECENTI = [
    "Navigatore: tutti i comandi delle barre degli strumenti in un albero, con la configurazione",
    "personale dei nodi aperti (menu Opzioni del Navigatore o clic con il tasto destro).",
    "Menu Opzioni: Barre degli Strumenti, Calcolatrice, Impostazioni per Annulla / Ripristina,",
    "Avvio rapido.",
    "Menu Manuali e Normativa: i documenti in formato PDF della cartella Manuali.",
    "File: apertura della relazione di calcolo, delle immagini BMP e dei disegni DXF del progetto",
    "con i programmi associati del sistema.",
    "Finestre di apertura e salvataggio: anteprima del commento e dell'immagine dei progetti.",
]


def pagina_testo(cartella, nome, titolo_pagina, righe):
    corpo = "".join(r"\par %s" "\r\n" % rtf(r) for r in righe)
    scrivi(os.path.join(cartella, nome), TESTA % rtf(titolo_pagina) + titolo(titolo_pagina) + corpo + CODA)


# Steel grades for tie rods: name, f,yk and f,tk in N/mm2, partial factor on f,yk.
ACCIAI_TIRANTI = [
    ("S235 (ex Fe 360)", 235, 360, 1.05),
    ("S275 (ex Fe 430)", 275, 430, 1.05),
    ("S355 (ex Fe 510)", 355, 510, 1.05),
    ("B450C (barre da c.a.)", 450, 540, 1.15),
    ("B450A (barre da c.a.)", 450, 540, 1.15),
]
INTESTAZIONE_TIRANTI = ["Acciaio", "f,yk (N/mm\u00b2)", "f,tk (N/mm\u00b2)", "Coeff. parziale",
                        "f,yd (N/mm\u00b2)", "f,yd (kg/cm\u00b2)"]
NOTE_TIRANTI = [
    "La tensione di calcolo f,yd = f,yk / coefficiente parziale è quella da indicare nel comando "
    "\"Tiro dai Tiranti\" della finestra Pareti (in kg/cm\u00b2: 1 N/mm\u00b2 = 10.197 kg/cm\u00b2).",
    "Per i tiranti in barra filettata si usa l'area resistente della filettatura, minore di quella "
    "nominale (circa 0.78 volte per i diametri correnti).",
    "I capochiave (piastre o paletti) vanno verificati a punzonamento della muratura: il tiro ammesso "
    "è il minore fra quello dell'acciaio e quello dell'ancoraggio (comando \"Verifica di Ancoraggio\").",
    "Per acciai di edifici esistenti senza certificazione si assumono i valori del tipo più debole "
    "compatibile con l'epoca della costruzione, ridotti del fattore di confidenza.",
]


def cella(testo, grassetto=False):
    return (r"\pard\intbl\qc %s%s%s\cell" "\r\n") % ("{\\b " if grassetto else "", rtf(testo),
                                                     "}" if grassetto else "")


def riga_tabella(celle, grassetto=False):
    bordi = r"\clbrdrt\brdrs\clbrdrl\brdrs\clbrdrb\brdrs\clbrdrr\brdrs"
    testa = r"\trowd\trgaph70\trleft0" + "".join(bordi + r"\cellx%d" % (2600 + 1400 * k)
                                                  for k in range(len(celle))) + "\r\n"
    return testa + "".join(cella(c, grassetto) for c in celle) + r"\row" "\r\n"


def pagina_tiranti(cartella):
    titolo_pagina = "Tipi di acciaio per tiranti"
    corpo = riga_tabella(INTESTAZIONE_TIRANTI, True)
    for nome, fyk, ftk, gamma in ACCIAI_TIRANTI:
        fyd = fyk / gamma
        corpo += riga_tabella([nome, str(fyk), str(ftk), "%.2f" % gamma, "%.1f" % fyd, "%.0f" % (fyd * 1e5 / 9806.65)])
    corpo += r"\pard\plain\f1\fs20" "\r\n"
    corpo += "".join(r"\par %s" "\r\n" % rtf(n) for n in [""] + NOTE_TIRANTI)
    scrivi(os.path.join(cartella, "TIRANTI.rtf"), TESTA % rtf(titolo_pagina) + titolo(titolo_pagina) + corpo + CODA)


def main():
    qui = os.path.dirname(os.path.abspath(__file__))
    cartella = sys.argv[1] if len(sys.argv) > 1 else os.path.join(qui, "..", "data", "Files")
    for frammento in sorted(glob.glob(os.path.join(cartella, "Info[0-9][0-9]rtf.txt"))):
        pagina_intervento(cartella, frammento)
    pagina_testo(cartella, "Rel-Base.rtf", "Relazione di Calcolo", RELAZIONE_BASE)
    pagina_testo(cartella, "Info_Recenti.rtf", "Novità più recenti di Rasolt", RECENTI)
    pagina_tiranti(cartella)


if __name__ == "__main__":
    main()
