#!/bin/bash
# Product code names every calculation option and parameter through model/opzioni_calcolo.h:
# no OpzioniCalcolo(<number>) or ParametriCalcolo(<number>), no constant of its own for an
# option or a parameter, no other name handed to them. Usage: nomi_opzioni.sh SOURCE_DIR
set -u
radice=${1:?source folder}
cd "$radice" || exit 2
intestazione=model/opzioni_calcolo.h
[ -f "$intestazione" ] || { echo "$intestazione missing"; exit 2; }

cartelle=()
for d in */; do
  case "${d%/}" in tests | build | data | docs | scripts) ;; *) cartelle+=("${d%/}") ;; esac
done
sorgenti() { grep -rlE --include='*.cpp' --include='*.h' "$@" "${cartelle[@]}"; }

esito=0
numeri=$(grep -rnE --include='*.cpp' --include='*.h' '\b(OpzioniCalcolo|ParametriCalcolo)\(\s*[0-9]+\s*\)' "${cartelle[@]}")
if [ -n "$numeri" ]; then
  echo "Options or parameters by number (use the names of $intestazione):"
  echo "$numeri"
  esito=1
fi

costanti=$(grep -rnE --include='*.cpp' --include='*.h' 'constexpr[^=;(]*\bk(Opzione|Parametro)[A-Z][A-Za-z0-9]*\s*=' \
  "${cartelle[@]}" | grep -v "^$intestazione:")
if [ -n "$costanti" ]; then
  echo "Option or parameter constants outside $intestazione:"
  echo "$costanti"
  esito=1
fi

# Any other k-name handed to them must be one of the header's.
nomi=$(grep -oE '\bk(Opzione|Parametro)[A-Za-z0-9]+ = [0-9]+' "$intestazione" | cut -d' ' -f1 | sort -u)
[ -n "$nomi" ] || { echo "no names read from $intestazione"; exit 2; }
estranei=$(sorgenti '(OpzioniCalcolo|ParametriCalcolo)\(\s*k' | while read -r f; do
  grep -noE '\b(OpzioniCalcolo|ParametriCalcolo)\(\s*k[A-Za-z0-9_]+' "$f" | while IFS=: read -r riga uso; do
    nome=${uso##*(}
    nome=${nome// /}
    grep -qxF "$nome" <<<"$nomi" || echo "$f:$riga: $nome"
  done
done)
if [ -n "$estranei" ]; then
  echo "Names of their own for an option or a parameter (use those of $intestazione):"
  echo "$estranei"
  esito=1
fi
exit $esito
