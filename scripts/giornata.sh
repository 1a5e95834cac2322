#!/usr/bin/env bash
# A working day with the batch front end, on a copy of the existing-building example in a
# temporary installation: open the copy, check the data, run the static and the seismic
# analysis, print the report with every chapter, save a result drawing as DXF and as BMP, run
# the expert system and write its report; then a damaged copy of the project is refused on open,
# the previous project stays and no result file is lost. Every step is checked on the files it
# leaves: the report and the expert report are read by LibreOffice and the DXF is audited by
# ezdxf when they are installed, the BMP has the size asked for.
#
#   scripts/giornata.sh [RASOLT-BATCH]     (default build/release/app/rasolt-batch)
set -euo pipefail
cd "$(dirname "$0")/.."
batch="$(realpath "${1:-build/release/app/rasolt-batch}")"
lavoro="$(mktemp -d)"
trap 'rm -rf "$lavoro"' EXIT
home="$lavoro/Rasolt"
progetti="$home/Es-Progetti"
uscita="$home/Output/Giornata"

fallito=0
errore() { echo "giornata: $*" >&2; fallito=1; }
# A line of the run's output, as printed.
ha() { grep -qF -- "$2" "$1" || errore "manca nell'uscita ($1): $2"; }
esiste() { [ -s "$1" ] || errore "manca o è vuoto: $1"; }
passo() { echo "== $*"; }
# rasolt-batch with the answers given one per argument; the printed lines go to $lavoro/<name>.txt.
esegui() {
  local nome="$1" atteso="$2"
  shift 2
  local risposte=()
  while [ "$1" != "--" ]; do risposte+=("$1"); shift; done
  shift
  printf '%s\n' "${risposte[@]}" >"$lavoro/$nome.risposte"
  local stato=0
  "$batch" --home "$home" --no-pause --answers "$lavoro/$nome.risposte" "$@" >"$lavoro/$nome.txt" 2>&1 || stato=$?
  if [ "$stato" -ne "$atteso" ]; then
    errore "$nome: stato di uscita $stato invece di $atteso"
    grep -v '^FASE' "$lavoro/$nome.txt" | tail -20 >&2
  fi
}

passo "copia dell'esempio"
esegui copia 0 "$progetti/Giornata.rsl" -- Es-Progetti/Casa-Esistente salva-con-nome
esiste "$progetti/Giornata.rsl"

passo "giornata: apri, controllo, statica, sismica, stampa, dxf, bmp, esperto, risultati-esperto, grafico-esperto"
# The print takes the boxes as ticked (every chapter with data), the expert system goes on at
# both questions and its results are consulted.
esegui giorno 0 "$progetti/Giornata.rsl" "" Giornata \
  "finestra=2d tipo=17 piano=1 file=por.dxf" "finestra=2d tipo=17 piano=1 dimensioni=640x480 file=por.bmp" \
  Si Si Si -- \
  Es-Progetti/Casa-Nuova apri controllo statica sismica stampa dxf bmp esperto risultati-esperto grafico-esperto
g="$lavoro/giorno.txt"
ha "$g" "STATO E' stato aperto il file $progetti/Giornata.rsl"
ha "$g" "Check-up Dati eseguito: nessun errore intercettabile è stato rilevato."
ha "$g" "STATO E' stata eseguita l'Analisi Statica."
ha "$g" "STATO E' stata eseguita l'Analisi Sismica."
ha "$g" "Sono stati scelti 2 interventi migliorativi."
ha "$g" "TESTO [ Grafico Risultati Analisi Sistema Esperto]"
# The day shows no warning but the check-up's verdict.
if grep '^MESSAGGIO \[ Rasolt' "$g" | grep -v "Check-up Dati eseguito" >&2; then errore "un messaggio inatteso"; fi
# Every box of the print options is offered ticked, so the report has every chapter.
if grep -F "Capitoli della relazione da stampare" "$g" | sed 's/.*abilitate://; s/(.*//' | grep -qE '(^| )[0-9]+ '; then
  errore "una casella della stampa non è spuntata: $(grep -F 'Capitoli della relazione' "$g")"
fi
for f in Giornata.ast Giornata.asm Giornata.ase Giornata_Esperto.rsl Giornata_Esperto.asm; do esiste "$progetti/$f"; done
for f in Giornata.rtf DatiPareti.txt Scheda3.rtf Scheda3C.rtf Scheda4C.rtf por.dxf por.bmp Risultati_Esperto.rtf; do
  esiste "$uscita/$f"
done
# The expert system's results: the initial state, then a line per chosen intervention.
[ "$(grep -c . "$progetti/Giornata.ase")" -eq 3 ] || errore "Giornata.ase non ha tre righe"
for f in Giornata.rtf Risultati_Esperto.rtf; do
  [ "$(head -c 5 "$uscita/$f")" = '{\rtf' ] || errore "$f non è un documento RTF"
done
[ "$(tail -c 16 "$uscita/por.dxf" | tr -d '\r')" = "$(printf 'ENDSEC\n0\nEOF\n')" ] || errore "por.dxf non finisce con EOF"
# The BMP header: "BM", 24 bits, 640 x 480.
read -r firma larghezza altezza bit < <(python3 - "$uscita/por.bmp" <<'FINE'
import struct, sys
d = open(sys.argv[1], 'rb').read(54)
print(d[:2].decode('latin-1'), *struct.unpack('<ii', d[18:26]), struct.unpack('<H', d[28:30])[0])
FINE
)
[ "$firma $larghezza $altezza $bit" = "BM 640 480 24" ] || errore "por.bmp: $firma $larghezza x $altezza, $bit bit"

if /usr/bin/env python3 -c 'import ezdxf' 2>/dev/null || /usr/bin/python3 -c 'import ezdxf' 2>/dev/null; then
  passo "verifica ezdxf del DXF"
  py=python3
  $py -c 'import ezdxf' 2>/dev/null || py=/usr/bin/python3
  $py -m ezdxf audit "$uscita/por.dxf" >"$lavoro/audit.txt" 2>&1 || true
  grep -q "No errors found" "$lavoro/audit.txt" || { errore "ezdxf trova errori in por.dxf"; cat "$lavoro/audit.txt" >&2; }
else
  echo "(python3-ezdxf assente: il DXF non si verifica)"
fi

if command -v soffice >/dev/null 2>&1; then
  passo "LibreOffice legge la relazione e i risultati dell'esperto"
  (cd "$lavoro" && soffice -env:UserInstallation="file://$lavoro/profilo" --headless --convert-to 'txt:Text (encoded):UTF8' \
    --outdir "$lavoro" "$uscita/Giornata.rtf" "$uscita/Risultati_Esperto.rtf" >/dev/null 2>&1) ||
    errore "LibreOffice non converte i documenti"
  ha "$lavoro/Giornata.txt" "Esempio: edificio esistente in muratura"
  ha "$lavoro/Giornata.txt" "COMPUTO MATERIALI PER ELEMENTI STRUTTURALI"
  ha "$lavoro/Giornata.txt" "Riferimento teorico per la valutazione della Resistenza a Taglio"
  esiste "$lavoro/Risultati_Esperto.txt"
else
  echo "(LibreOffice assente: i documenti non si leggono)"
fi

passo "un progetto danneggiato si rifiuta"
impronta() { (cd "$progetti" && md5sum Giornata.ast Giornata.asm Giornata.ase Giornata_Esperto.rsl); }
prima="$(impronta)"
# The first wall record of the project file becomes unreadable.
sed -i '/^DATI PARETI\r$/{n;n;s/.*/parete illeggibile\r/}' "$progetti/Giornata.rsl"
esegui guasto 1 "$progetti/Giornata.rsl" -- Es-Progetti/Casa-Nuova apri
x="$lavoro/guasto.txt"
grep -q '^MESSAGGIO ' "$x" || errore "l'apertura del progetto danneggiato non mostra un messaggio"
ha "$x" "STATO Errore nell'apertura del file"
# The project open before stays the open one.
[ "$(grep -F "STATO E' stato aperto il file" "$x" | tail -1)" = "STATO E' stato aperto il file $progetti/Casa-Nuova.rsl" ] ||
  errore "il progetto precedente non è rimasto aperto"
[ "$(impronta)" = "$prima" ] || errore "un file di risultati è cambiato o è sparito"

if [ "$fallito" -ne 0 ]; then
  echo "giornata: FALLITA (uscite in $lavoro)" >&2
  trap - EXIT
  exit 1
fi
echo "giornata: ok"
