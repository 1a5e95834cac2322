#!/usr/bin/env bash
# Builds the fuzz targets (preset "fuzz": clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs every target for the given number of seconds (default 60)
# on a fresh working copy of its seed corpus fuzz/corpus/<target>/, the targets side by side.
# Prints each target's executions and coverage. Exits with 1 when a target found a crash, a
# leak, a timeout or a violated property; the input that did it is in build/fuzz/trovati/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
secondi="${1:-60}"

scripts/setup.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz >/dev/null

# The longest input of each target: a few times its largest seed, far beyond what a reader needs
# to meet every branch, small enough to keep the executions fast. No input that short has any
# need of a single allocation of 256 MB: one is reported as a fault (-malloc_limit_mb).
declare -A lunghezza=(
  [lettore_testo]=4096
  [progetto]=65536
  [progetto_v300]=8192
  [parametri_calcolo]=4096
  [impostazioni]=2048
  [parametri_predefiniti]=4096
  [librerie]=8192
  [acciai]=16384
  [archivio_progetto]=8192
  [archivio_risultati]=16384
  [messaggi]=32768
  [annulla]=16384
  [progetti_recenti]=1024
  [relazione]=8192
  [disegni]=16384
  [dxf]=65536
  [yzv]=8192
  [scambio]=32768
  [analisi_statica]=65536
  [colori_cad]=2048
  [posizioni_finestre]=2048
  [rtf]=16384
  [modelli_dxf]=8192
  [risultati_esperto]=4096
  [esportazione]=65536
  [schede_sismiche]=16384
  [cinematismi]=4096
  [navigatore]=16384
  [analisi_sismica]=32768
  [materiali_dm2008]=16384
  [tabella_c8a22]=2048
  [galleria]=16384
)
obiettivi=(progetto progetto_v300 annulla archivio_progetto archivio_risultati parametri_calcolo librerie
           parametri_predefiniti impostazioni progetti_recenti acciai messaggi lettore_testo relazione disegni
           dxf yzv scambio colori_cad posizioni_finestre rtf risultati_esperto esportazione cinematismi
           modelli_dxf analisi_statica navigatore schede_sismiche analisi_sismica materiali_dm2008 tabella_c8a22
           galleria)

bin=build/fuzz/fuzz
lavoro=build/fuzz/lavoro
trovati=build/fuzz/trovati
rm -rf "$lavoro" "$trovati"
# The readers' temporary installations go to memory when the machine has a tmpfs.
temporanea="${TMPDIR:-/tmp}"
[ -d /dev/shm ] && [ -w /dev/shm ] && temporanea=/dev/shm

esegui() {
  local t="$1"
  mkdir -p "$lavoro/$t/corpus" "$trovati/$t"
  cp fuzz/corpus/"$t"/* "$lavoro/$t/corpus/"
  TMPDIR="$temporanea" \
  ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" \
  UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
    "$bin/fuzz_$t" -max_total_time="$secondi" -rss_limit_mb=2048 -malloc_limit_mb=256 -timeout=10 \
      -max_len="${lunghezza[$t]}" \
      -print_final_stats=1 -artifact_prefix="$trovati/$t/" "$lavoro/$t/corpus" >"$lavoro/$t/log" 2>&1
}

paralleli=$(nproc)
esiti=()
pids=()
for t in "${obiettivi[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$paralleli" ]; do sleep 0.2; done
  esegui "$t" &
  pids+=($!)
done
for i in "${!obiettivi[@]}"; do
  if wait "${pids[$i]}"; then esiti[$i]=0; else esiti[$i]=1; fi
done

falliti=0
printf '%-24s %12s %8s %8s  %s\n' obiettivo esecuzioni copertura caratt. esito
for i in "${!obiettivi[@]}"; do
  t="${obiettivi[$i]}"
  log="$lavoro/$t/log"
  esecuzioni=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  copertura=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
  caratteristiche=$(grep -o 'ft: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
  if [ "${esiti[$i]}" -eq 0 ]; then
    esito=ok
  else
    esito="FALLITO (vedi $log e $trovati/$t/)"
    falliti=1
  fi
  printf '%-24s %12s %8s %8s  %s\n' "$t" "${esecuzioni:-?}" "${copertura:-?}" "${caratteristiche:-?}" "$esito"
done
exit "$falliti"
