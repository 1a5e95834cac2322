#!/usr/bin/env python3
"""Writes the help pages the program shows beside its documents, in data/Files:

- Info<nn>.rtf, the page of each strengthening intervention, from the explanation Info<nn>rtf.txt
  that the expert system's report copies (nn 00-10 global interventions, 11 on those of walls);
- Rel-Base.rtf, the report opened when a project has none yet;
- Info_Recenti.rtf, the notes on the program's recent changes.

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


def main():
    qui = os.path.dirname(os.path.abspath(__file__))
    cartella = sys.argv[1] if len(sys.argv) > 1 else os.path.join(qui, "..", "data", "Files")
    for frammento in sorted(glob.glob(os.path.join(cartella, "Info[0-9][0-9]rtf.txt"))):
        pagina_intervento(cartella, frammento)
    pagina_testo(cartella, "Rel-Base.rtf", "Relazione di Calcolo", RELAZIONE_BASE)
    pagina_testo(cartella, "Info_Recenti.rtf", "Novità più recenti di Rasolt", RECENTI)


if __name__ == "__main__":
    main()
