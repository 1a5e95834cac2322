#!/usr/bin/env python3
"""Writes data/Files/Errori.txt, the message catalogue, from the entries below.

Each entry becomes: the code line, the title line, the "style,n" line and the n text lines,
in Windows-1252 with CR LF. Styles: 16 stop (failures), 48 exclamation (warnings),
64 information (notices).

Usage: scripts/genera_errori.py [output path]
"""
import os
import re
import sys

STOP, ATTENZIONE, INFO = 16, 48, 64

STATICA = "Analisi Statica interrotta durante la fase:"
SISMICA = "Analisi Sismica interrotta durante la fase:"

FASI_STATICHE = {
    -10: "Elaborazione Allineamenti",
    -11: "Trasmissione Carichi Sovrastanti dal Piano Superiore",
    -12: "Calcolo Pesi Propri",
    -13: "Calcolo Aree di Influenza e Carichi dai Solai",
    -14: "Calcolo Carichi da Travi",
    -15: "Calcolo Carichi da Strisce",
    -16: "Calcolo Pesi di Piano",
    -17: "Calcolo Baricentro delle Masse e Baricentro Geometrico",
    -18: "Calcolo Pesi Totali di Piano",
    -19: "Analisi Statica Fondazioni",
    -20: "Calcolo Dimensioni X Y",
    -21: "D.M. 20.11.1987: Dimensionamento Semplificato",
    -22: "Calcolo Azione Vento sui Piani",
    -23: "Distribuzione Azione Vento sulle Pareti",
    -24: "Spinta delle Terre",
    -25: "D.M. 20.11.1987: Verifiche a Carichi Verticali: Compressione",
    -26: "D.M. 20.11.1987: Verifiche a Forze Orizzontali: PressoFlessione",
    -27: "D.M. 20.11.1987: Verifiche a Forze Orizzontali: Taglio",
    -28: "Verifiche dei Setti a Ribaltamento",
}

FASI_SISMICHE = {
    -50: "D.M. 16.1.1996: Dimensionamento Semplificato",
    -51: "Calcolo Masse Sismiche",
    -52: "Calcolo Rapporto D/B",
    -53: "Calcolo Forze Sismiche",
    -54: "Piani Rigidi: D.M. 20.11.1987: Taglio",
    -55: "Piani Deformabili: D.M. 20.11.1987: Taglio",
    -56: "Piani Rigidi: D.M. 20.11.1987: PressoFlessione",
    -57: "Piani Deformabili: D.M. 20.11.1987: PressoFlessione",
    -58: "Piani Deformabili: Circ. 21745: Taglio",
    -59: "Piani Rigidi: Circ. 21745: PressoFlessione",
    -60: "Piani Deformabili: Circ. 21745: PressoFlessione",
    -61: "Metodi VeT e Por",
    -62: "Metodo PorFlex",
    -63: "Az.Ortogonali: D.M. 20.11.1987: PressoFlessione Pareti (vincolate)",
    -64: "Az.Ortogonali: Circ. 21745: PressoFlessione Pareti (vincolate)",
    -65: "Verifiche Muratura Armata e Elementi in C.a. / Acciaio",
    -66: "Calcolo Spostamenti per Analisi Globali a Taglio",
    -67: "Archiviazione Dominio di Resistenza",
    -68: "Az.Ortogonali: D.M. 20.11.1987: Ribaltamento e PressoFlessione Setti",
    -69: "Az.Ortogonali: Circ. 21745: Ribaltamento e PressoFlessione Setti",
    -70: "Verifiche Convenzionali a Taglio",
    -71: "Calcolo e Archiviazione Fondazioni",
    -72: "Calcolo e Archiviazione Caratteristiche Edificio",
}

# The findings of the data check-up: written to the check list, not shown in a box; the
# entries keep a sensible text should one ever be shown.
CHECK_UP = {
    -500: "Allineamento della parete non definito (X o Y).",
    -501: "Occorre almeno un elemento verticale portante per ognuna delle due direzioni X e Y.",
    -502: "Occorre almeno un elemento verticale di controvento per ognuna delle due direzioni X e Y.",
    -503: "Geometria: Lx o Ly della parete nulli.",
    -505: "Geometria: altezza Hb della trave nulla.",
    -506: "Geometria: altezze iniziale Hi e finale Hf della parete nulle.",
    -507: "Geometria: trave a pianta non rettangolare.",
    -508: "Geometria: altezza di calcolo Hcalc della parete nulla.",
    -509: "Materiali: Tau,k nulla.",
    -510: "Materiali: modulo G nullo.",
    -511: "Materiali: modulo E nullo.",
    -512: "Materiali: duttilità nulla.",
    -513: "Materiali: Sigma,K nulla.",
    -514: "Materiali: peso specifico della parete nullo.",
    -515: "Acciaio: sezione del pilastro inesistente nel file Acciaio.dat.",
    -516: "Geometria: Lx della fondazione nulla.",
    -517: "Geometria: Ly della fondazione nulla.",
    -518: "Geometria: spessore della suola di fondazione nullo.",
    -519: "Materiali: peso specifico della fondazione nullo.",
    -520: "Perimetro di Piano non definito.",
    -521: "Materiale non valido per la tipologia della parete.",
    -522: "Pareti Armate: copriferro non corretto.",
    -523: "Solaio a Volta: altezza di imposta non corretta.",
    -524: "Solaio biDirezionale: percentuale di carico non corretta.",
    -525: "Uno o più allineamenti del solaio assenti nel piano.",
    -526: "Fondazioni: occorre almeno una fondazione di tipo F (superficiale) o S (su pali).",
    -527: "Definizione non corretta degli allineamenti del solaio.",
}

# ShellExecute-style results of opening a document with its associated program (code -400 - r).
APERTURA = {
    0: "Memoria insufficiente per aprire il documento.",
    2: "Il documento da aprire non è stato trovato.",
    3: "Il percorso del documento da aprire non è stato trovato.",
    5: "Accesso negato al documento da aprire.",
    8: "Memoria insufficiente per aprire il documento.",
    11: "Il programma associato al documento non è valido.",
}

VOCI = [
    (-1, "Risultati Statica", ATTENZIONE, [
        "I risultati dell'Analisi Statica non sono disponibili o non sono aggiornati:",
        "eseguire l'Analisi Statica del progetto."]),
    (-2, "Risultati Sismica", ATTENZIONE, [
        "I risultati dell'Analisi Sismica non sono disponibili o non sono aggiornati:",
        "eseguire l'Analisi Sismica del progetto."]),
    (-3, "Annulla", INFO, [
        "Non è possibile annullare ulteriormente:",
        "è stato raggiunto il primo salvataggio disponibile."]),
    (-4, "Ripristina", INFO, [
        "Non è possibile ripristinare ulteriormente:",
        "è stato raggiunto l'ultimo salvataggio disponibile."]),
    (-5, "Risultati Sistema Esperto", ATTENZIONE, [
        "I risultati del Sistema Esperto non sono disponibili o non sono aggiornati:",
        "eseguire l'Analisi degli Interventi del Sistema Esperto."]),
    (-6, "Galleria", INFO, [
        "Nella cartella dei progetti in uso non è presente alcun progetto:",
        "la Galleria non può essere aperta."]),
    (-8, "Esportazione Pareti", ATTENZIONE, [
        "Nessuna parete selezionata: non è stato esportato alcun elemento."]),
    (-9, "Esportazione Fondazioni", ATTENZIONE, [
        "Nessuna fondazione selezionata: non è stato esportato alcun elemento."]),
    (-30, "Importazione Pareti", ATTENZIONE, [
        "Il file di scambio delle pareti (Exp-Par.txt) non è presente nella cartella Files:",
        "non è stato importato alcun elemento."]),
    (-31, "Importazione Fondazioni", ATTENZIONE, [
        "Il file di scambio delle fondazioni (Exp-Fon.txt) non è presente nella cartella Files:",
        "non è stato importato alcun elemento."]),
    (-73, "Setti", ATTENZIONE, [
        "Nessun setto definito nell'edificio:",
        "le verifiche dei setti non vengono eseguite."]),
    (-74, "Setti", ATTENZIONE, [
        "Definizione dei setti non coerente: un setto salta un piano intermedio",
        "o comprende pareti di tipologia diversa da M o C;",
        "le verifiche dei setti non vengono eseguite."]),
    (-75, "Trave Continua", ATTENZIONE, [
        "Calcolo della Trave Continua interrotto:",
        "il sistema risolvente è singolare (campata di rigidezza nulla).",
        "Verificare i dati dei setti."]),
    (-76, "Scheda Regionale", ATTENZIONE, [
        "Non sono disponibili i risultati dell'Analisi Sismica dello Stato Attuale:",
        "la Scheda dei coefficienti riporterà il solo Stato di Progetto."]),
    (-77, "Sistema Esperto", INFO, [
        "Per il progetto corrente non è stato individuato",
        "alcun intervento proponibile dal Sistema Esperto."]),
    (-78, "Sistema Esperto", ATTENZIONE, [
        "Il Sistema Esperto richiede i risultati aggiornati dell'Analisi Sismica:",
        "eseguire prima l'Analisi Sismica del progetto."]),
    (-79, "Sistema Esperto", INFO, [
        "Tutte le verifiche sismiche dell'edificio risultano soddisfatte:",
        "il Sistema Esperto non ha interventi da proporre."]),
    (-80, "Sistema Esperto", ATTENZIONE, [
        "Il Sistema Esperto è disponibile soltanto per gli edifici in muratura ordinaria",
        "privi di pannelli portanti in C.a."]),
    (-81, "Rinforzi Pareti", ATTENZIONE, [
        "I Rinforzi delle Pareti sono disponibili soltanto per gli edifici in muratura ordinaria",
        "privi di pannelli portanti in C.a."]),
    # A sheet template of Files the seismic run cannot use: its name and the defect follow the text.
    (-82, "Schede Sismiche", STOP, [
        "Analisi Sismica interrotta: il modello di scheda seguente, nella cartella Files,",
        "non può essere completato (ripristinare il modello originale):"]),
    (-83, "Scheda Regionale", INFO, [
        "Nessuna verifica sismica si applica all'edificio:",
        "la Scheda dei coefficienti non riporta alcun giudizio."]),
    # A run that reached a stage of the analysis not built yet: the stage's name follows the text.
    (-90, "Fase non disponibile", STOP, [
        "Analisi interrotta: la fase seguente non è ancora disponibile",
        "in questa versione del programma:"]),
    # An incremental storey analysis that reached its step limit: method, floor, direction and
    # load combination follow the text.
    (-91, "Analisi Sismica", STOP, [
        "Analisi Sismica interrotta: l'analisi incrementale del piano",
        "non ha raggiunto il collasso entro il numero massimo di passi:"]),
    (-99, "Unità di misura", INFO, [
        "Il sistema di unità di misura del progetto non può essere cambiato."]),
    (-110, "Riferimenti S/F/T", ATTENZIONE, [
        "Non è stato possibile riferire strisce, fasce e travi alle pareti:",
        "controllare gli allineamenti delle pareti del piano."]),
    (-111, "Riferimento Allineamenti", ATTENZIONE, [
        "Non è stato possibile assegnare gli allineamenti alle pareti:",
        "controllare la tabella degli allineamenti del piano."]),
    (-112, "Riferimento Allineamenti", INFO, [
        "Nessuna fondazione senza allineamento a cui assegnarne uno."]),
    (-113, "Anomalie", INFO, [
        "Le anomalie selezionate sono state corrette automaticamente",
        "e il progetto è stato archiviato."]),
    (-150, "Apertura Progetto", ATTENZIONE, [
        "Il file scelto non si trova in una delle cartelle dei progetti",
        "(Progetti, Es-Apprendi, Es-Progetti, Es-Validazione)."]),
    (-151, "Apertura Progetto", ATTENZIONE, [
        "Tipo di file non riconosciuto: è possibile aprire progetti (.rsl),",
        "progetti compressi (.z01), disegni DXF (.dxf) e file dati (.yzv)."]),
    (-153, "Salva con Nome", ATTENZIONE, [
        "Il progetto deve essere salvato nella cartella dei progetti in uso."]),
    (-155, "Salva con Nome", STOP, [
        "Errore nel salvataggio del progetto con il nuovo nome."]),
    (-156, "Salva con Nome", ATTENZIONE, [
        "Il nome Anonimo è riservato ai progetti senza nome:",
        "scegliere un altro nome per il progetto."]),
    (-157, "Progetto senza nome", ATTENZIONE, [
        "Prima di eseguire l'analisi il progetto deve essere salvato con un nome."]),
    (-158, "Lettura Progetto", STOP, [
        "Errore nella lettura del file di progetto:",
        "il file potrebbe essere danneggiato."]),
    (-159, "Apertura Progetto", ATTENZIONE, [
        "Il file del progetto scelto non è più presente nella cartella dei progetti."]),
    (-160, "File di Progetto", ATTENZIONE, [
        "Il file di progetto è in sola lettura o non può essere scritto:",
        "verificare i permessi del file e della cartella dei progetti."]),
    (-161, "Disegno DXF", ATTENZIONE, [
        "Il disegno DXF del progetto non è presente nella cartella dei progetti:",
        "il file deve avere lo stesso nome del progetto."]),
    (-162, "Archivio Compresso", ATTENZIONE, [
        "Il progetto non ha ancora un nome:",
        "salvarlo con un nome prima di archiviarlo."]),
    (-163, "Archivio Compresso", STOP, [
        "Errore nella creazione dell'archivio compresso del progetto."]),
    (-164, "Archivio Compresso", ATTENZIONE, [
        "Il progetto contenuto nell'archivio compresso esiste già nella cartella dei progetti:",
        "rinominare o rimuovere il progetto esistente prima di ripristinarlo."]),
    (-168, "Esportazione", ATTENZIONE, [
        "Il progetto non ha ancora un nome:",
        "salvarlo con un nome prima dell'esportazione."]),
    (-169, "Rimozione Progetto", STOP, [
        "Errore nella rimozione dei file del progetto."]),
    (-180, "Zoom Precedente", INFO, [
        "Il Disegno 2D non ha viste precedenti."]),
    (-181, "Zoom Successivo", INFO, [
        "Il Disegno 2D non ha viste successive."]),
    (-182, "Zoom Precedente", INFO, [
        "Il Disegno 3D non ha viste precedenti."]),
    (-183, "Zoom Successivo", INFO, [
        "Il Disegno 3D non ha viste successive."]),
    (-194, "Salva Disegno", ATTENZIONE, [
        "Il progetto non ha ancora un nome:",
        "salvarlo con un nome prima di creare il file del disegno."]),
    (-200, "Tipo di Disegno", ATTENZIONE, [
        "Il comando non è disponibile per il tipo di disegno corrente."]),
    (-201, "Salva Disegno DXF", ATTENZIONE, [
        "Il tipo di disegno corrente non può essere salvato in formato DXF."]),
    (-202, "Muratura Armata", ATTENZIONE, [
        "Con il coefficiente beta2 maggiore di 1",
        "la Muratura Armata richiede l'armatura diffusa aggiuntiva."]),
    (-203, "Selezione Fondazioni", INFO, [
        "Nessuna fondazione soddisfa i criteri di selezione."]),
    (-204, "Selezione Pareti", INFO, [
        "Nessuna parete selezionata."]),
    (-205, "Selezione Pareti", INFO, [
        "Nessuna parete selezionata nel piano visualizzato:",
        "sono selezionate soltanto pareti di altri piani."]),
    (-206, "Strumenti di Disegno", ATTENZIONE, [
        "Il comando non è disponibile per i diagrammi e le curve."]),
    (-210, "Ribaltamento", INFO, [
        "I risultati non contengono gruppi di ribaltamento da rappresentare."]),
    (-211, "Azioni Ortogonali", INFO, [
        "Le verifiche fuori piano delle pareti non sono state richieste",
        "nei parametri di calcolo: il disegno riporta i soli risultati disponibili."]),
    (-212, "Inserimento Solaio", ATTENZIONE, [
        "Aprire la finestra dei Solai prima di inserire un solaio dal disegno."]),
    (-213, "Inserimento Solaio", ATTENZIONE, [
        "Il piano del Disegno 2D deve coincidere con il piano della finestra dei Solai."]),
    (-214, "Inserimento Solaio", ATTENZIONE, [
        "Inserimento del solaio non avviato:",
        "premere prima Inizio Inserimento Solaio."]),
    (-215, "Disegna Vertici", ATTENZIONE, [
        "Il disegno dei vertici è disponibile soltanto con le sezioni reali degli elementi."]),
    (-216, "Strumenti di Disegno", ATTENZIONE, [
        "Il comando è disponibile soltanto per i disegni dei dati."]),
    (-223, "Inserimento Solaio", ATTENZIONE, [
        "Una delle pareti selezionate non ha un allineamento X o Y:",
        "la maglia del solaio non può essere definita."]),
    (-224, "Inserimento Solaio", ATTENZIONE, [
        "Selezionare almeno tre pareti per definire la maglia del solaio."]),
    (-225, "Inserimento Solaio", ATTENZIONE, [
        "Le pareti selezionate individuano meno di tre allineamenti:",
        "la maglia del solaio deve essere almeno triangolare."]),
    (-256, "Manuali", ATTENZIONE, [
        "Il manuale richiesto non è presente nella cartella Manuali."]),
    (-257, "Salva Relazione", ATTENZIONE, [
        "La relazione deve essere salvata come file .rtf",
        "nella cartella di Output del progetto."]),
    (-258, "Apri Relazione", INFO, [
        "Nessuna relazione di calcolo presente nella cartella di Output del progetto."]),
    (-260, "Nascondi Colonne", INFO, [
        "Selezionare almeno una colonna da nascondere."]),
    (-261, "Selezione", INFO, [
        "Nessun elemento selezionato."]),
    (-262, "Risultati Archiviati", ATTENZIONE, [
        "Errore nella lettura dei risultati archiviati del progetto:",
        "i risultati sono stati conservati ma vanno ricalcolati; eseguire nuovamente le analisi."]),
    (-263, "Parametri di Calcolo", INFO, [
        "Per un edificio nuovo in muratura ordinaria",
        "il coefficiente beta2 vale di norma 1."]),
    (-264, "Parametri di Calcolo", INFO, [
        "Per un edificio esistente in muratura ordinaria",
        "il coefficiente beta2 vale di norma 2."]),
    (-266, "Avvio", ATTENZIONE, [
        "Il programma è già in esecuzione:",
        "non è possibile avviarne una seconda copia."]),
    (-268, "Relazione di Calcolo", ATTENZIONE, [
        "Nessun capitolo della relazione è stato selezionato."]),
    (-270, "Scheda di Regolarità", INFO, [
        "La scheda di regolarità non è disponibile:",
        "eseguire l'Analisi Sismica del progetto."]),
    (-271, "Scheda di Vulnerabilità", INFO, [
        "La scheda di vulnerabilità convenzionale non è disponibile:",
        "eseguire l'Analisi Sismica del progetto."]),
    (-272, "Scheda dei Coefficienti", INFO, [
        "La scheda dei coefficienti C non è disponibile:",
        "eseguire l'Analisi Sismica del progetto."]),
    (-273, "Legenda", INFO, [
        "La legenda è disponibile soltanto durante la consultazione di un capitolo."]),
    (-274, "Immagini", INFO, [
        "Nessuna immagine (.bmp) presente nella cartella di Output del progetto."]),
    (-275, "Disegni DXF", INFO, [
        "Nessun disegno (.dxf) presente nella cartella di Output del progetto."]),
    (-276, "Relazione di Calcolo", INFO, [
        "Nessuna relazione presente nella cartella di Output del progetto:",
        "viene aperta la relazione di base."]),
    (-277, "Calcolatrice", ATTENZIONE, [
        "Impossibile avviare la calcolatrice."]),
    (-278, "Riepilogo Coefficienti", ATTENZIONE, [
        "Impossibile scrivere il riepilogo dei coefficienti:",
        "la cartella di Output del progetto non esiste."]),
    (-300, "Tipo Solaio", ATTENZIONE, [
        "Il tipo di solaio indicato non è presente nella tabella dei Tipi Solaio."]),
    (-301, "Schema D", ATTENZIONE, [
        "La percentuale di carico dello schema D deve essere maggiore di 0 e minore di 50."]),
    (-302, "Schema D", ATTENZIONE, [
        "La percentuale di carico è prevista soltanto per i solai con schema D."]),
    (-303, "Altezza di Imposta", ATTENZIONE, [
        "L'altezza di imposta della volta deve essere positiva",
        "e minore dell'altezza di interpiano più lo spessore del solaio."]),
    (-304, "Altezza di Imposta", ATTENZIONE, [
        "L'altezza di imposta è prevista soltanto per i solai a volta (schemi B e P)."]),
    (-306, "Vertici", ATTENZIONE, [
        "I vertici degli elementi in acciaio non sono modificabili."]),
    (-307, "Vertici", ATTENZIONE, [
        "I vertici delle travi non sono modificabili."]),
    (-308, "Unifica", ATTENZIONE, [
        "Il comando è disponibile soltanto per gli elementi a sezione rettangolare."]),
    (-312, "Importazione DXF", ATTENZIONE, [
        "Scala del disegno DXF non indicata: importazione annullata."]),
    (-313, "Intonaco Armato", ATTENZIONE, [
        "L'intervento di Intonaco armato (Circ. 21745)",
        "è applicabile soltanto agli edifici esistenti."]),
    (-314, "Iniezioni Cementizie", ATTENZIONE, [
        "L'intervento di Iniezioni cementizie (Circ. 21745)",
        "è applicabile soltanto agli edifici esistenti."]),
    (-315, "Intonaco Armato", INFO, [
        "La resistenza a taglio della parete raggiunge già",
        "il valore ottenibile con l'Intonaco armato."]),
    (-316, "Iniezioni Cementizie", INFO, [
        "La resistenza a taglio della parete raggiunge già",
        "il valore ottenibile con le Iniezioni cementizie."]),
    (-317, "Pannello", ATTENZIONE, [
        "Il pannello è applicabile soltanto a pareti in C.a. o a sezione rettangolare."]),
    (-318, "Pannello", ATTENZIONE, [
        "Dati del pannello non corretti:",
        "la sezione della parete non è stata modificata."]),
    (-319, "Applica alla Parete", ATTENZIONE, [
        "Il comando è disponibile soltanto per gli edifici esistenti."]),
    (-320, "Materiale", ATTENZIONE, [
        "Il materiale della parete non è del tipo D.M. 14.1.2008."]),
    (-321, "Materiale", ATTENZIONE, [
        "La descrizione del materiale non indica il livello di conoscenza (LC)."]),
    (-322, "Materiale", ATTENZIONE, [
        "La tipologia di muratura del materiale non è compresa tra 1 e 11."]),
    (-323, "Tabella C8A.2.2", STOP, [
        "Il file TabC8A22.txt non è presente nella cartella Files."]),
    (-336, "Navigatore", ATTENZIONE, [
        "Impossibile leggere la configurazione personale del Navigatore (TV_Personal.txt)."]),
    (-350, "Esportazione 2D", INFO, [
        "Nell'esportazione 2D ogni allineamento viene esportato",
        "come un telaio piano indipendente."]),
    (-351, "Esportazione", STOP, [
        "Esportazione verso Dalvin interrotta:",
        "controllare la correttezza dei dati."]),
    (-353, "Esportazione", INFO, [
        "Il programma Dalvin non è installato e non viene avviato:",
        "i file esportati sono nella cartella"]),
    (-354, "Esportazione", ATTENZIONE, [
        "Sono state esportate pareti a sezione non rettangolare:",
        "nel modello a telaio sono rappresentate dalla sezione rettangolare equivalente."]),
    (-355, "Esportazione", ATTENZIONE, [
        "Sono presenti materiali non definiti secondo il D.M. 14.1.2008:",
        "verificare le caratteristiche dei materiali esportati."]),
    (-356, "Esportazione", ATTENZIONE, [
        "L'altezza media degli elementi verticali di un piano",
        "è minore dell'altezza di interpiano: verificare le altezze di calcolo."]),
]


def tutte_le_voci():
    voci = list(VOCI)
    for codice, fase in FASI_STATICHE.items():
        voci.append((codice, "Analisi Statica", STOP, [STATICA, fase]))
    for codice, fase in FASI_SISMICHE.items():
        voci.append((codice, "Analisi Sismica", STOP, [SISMICA, fase]))
    for codice, testo in CHECK_UP.items():
        voci.append((codice, "Check-up Dati", STOP, [testo, "Consultare l'elenco degli errori del Check-up Dati."]))
    for r in range(0, 21):
        testo = APERTURA.get(r, "Impossibile aprire il documento con il programma associato.")
        voci.append((-400 - r, "Apertura Documento", ATTENZIONE, [testo]))
    voci.sort(key=lambda v: -v[0])
    return voci


# A line that the catalogue reader would take for a code line.
INIZIO_NUMERICO = re.compile(r"^[\s]*[-+]?[\s]*[0-9.&]")


def controlla(voci):
    codici = [v[0] for v in voci]
    assert len(codici) == len(set(codici)), "codice ripetuto"
    for codice, titolo, stile, righe in voci:
        assert righe, codice
        for riga in [titolo] + righe:
            assert not INIZIO_NUMERICO.match(riga), (codice, riga)
            riga.encode("cp1252")


def main():
    radice = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    uscita = sys.argv[1] if len(sys.argv) > 1 else os.path.join(radice, "data", "Files", "Errori.txt")
    voci = tutte_le_voci()
    controlla(voci)
    righe = []
    for codice, titolo, stile, testo in voci:
        righe += [str(codice), titolo, "%d,%d" % (stile, len(testo))] + testo
    with open(uscita, "wb") as f:
        f.write("".join(r + "\r\n" for r in righe).encode("cp1252"))


if __name__ == "__main__":
    main()
