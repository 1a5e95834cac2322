#!/usr/bin/env bash
# The layering of the program, checked on what the build made:
#  - no object of a core library included a Qt header (the compiler's dependencies, as Ninja
#    recorded them);
#  - no core library refers to a symbol that a Qt library defines;
#  - rasolt-batch neither links Qt Widgets nor refers to a symbol of it.
#
# Usage: strati.sh NINJA BUILD_DIR QT_INCLUDE_DIRS QT_LIBRARIES WIDGETS_LIBRARY BATCH_EXE TARGET=LIBRARY...
#   QT_INCLUDE_DIRS and QT_LIBRARIES are lists separated by ':'; each TARGET=LIBRARY names a core
#   library target and its archive.
set -euo pipefail
export LC_ALL=C

if [ $# -lt 7 ]; then
  echo "uso: $0 NINJA CARTELLA_BUILD INCLUDE_QT LIBRERIE_QT LIBRERIA_WIDGETS RASOLT_BATCH BERSAGLIO=ARCHIVIO..." >&2
  exit 2
fi
ninja=$1 build=$2 include_qt=$3 librerie_qt=$4 widgets=$5 batch=$6
shift 6

lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT
errori=0

# The symbols a set of shared libraries define, without their version suffix.
definiti() { nm -D --defined-only --format=just-symbols "$@" | sed 's/@.*//' | sort -u; }

IFS=: read -r -a librerie <<<"$librerie_qt"
definiti "${librerie[@]}" >"$lavoro/qt"
definiti "$widgets" >"$lavoro/widgets"
if [ ! -s "$lavoro/qt" ] || [ ! -s "$lavoro/widgets" ]; then
  echo "nessun simbolo letto dalle librerie Qt: $librerie_qt" >&2
  exit 2
fi

# Every dependency of every object, as "object<TAB>file".
"$ninja" -C "$build" -t deps |
  awk '/^[^ \t].*: #deps/ { oggetto = $1; sub(/:$/, "", oggetto); next }
       /^[ \t]+[^ \t]/ { sub(/^[ \t]+/, ""); print oggetto "\t" $0 }' >"$lavoro/dipendenze"

IFS=: read -r -a cartelle_qt <<<"$include_qt"
for voce in "$@"; do
  bersaglio=${voce%%=*} archivio=${voce#*=}
  if [ ! -f "$archivio" ]; then
    echo "$bersaglio: l'archivio $archivio non esiste" >&2
    errori=1
    continue
  fi
  oggetti=$(grep -c "CMakeFiles/$bersaglio\.dir/" "$lavoro/dipendenze" || true)
  if [ "$oggetti" -eq 0 ]; then
    echo "$bersaglio: nessuna dipendenza registrata da Ninja" >&2
    errori=1
  fi
  for cartella in "${cartelle_qt[@]}"; do
    # Only Qt's own folders: a system folder a Qt target also names holds the standard headers.
    case "$cartella" in *[Qq]t6*) ;; *) continue ;; esac
    awk -F '\t' -v b="CMakeFiles/$bersaglio.dir/" -v c="$cartella/" \
      'index($1, b) && index($2, c) == 1 { print $1 " include " $2 }' "$lavoro/dipendenze"
  done | sort -u >"$lavoro/inclusi"
  if [ -s "$lavoro/inclusi" ]; then
    echo "$bersaglio include intestazioni Qt:"
    head -n 10 "$lavoro/inclusi" | sed 's/^/  /'
    errori=1
  fi
  nm --undefined-only --format=just-symbols "$archivio" 2>/dev/null | sort -u >"$lavoro/indefiniti"
  comm -12 "$lavoro/indefiniti" "$lavoro/qt" >"$lavoro/comuni"
  if [ -s "$lavoro/comuni" ]; then
    echo "$bersaglio usa simboli Qt:"
    head -n 10 "$lavoro/comuni" | c++filt | sed 's/^/  /'
    errori=1
  fi
done

if readelf -d "$batch" | grep -q 'NEEDED.*libQt6Widgets'; then
  echo "$batch è collegato a Qt Widgets"
  errori=1
fi
nm -D --undefined-only --format=just-symbols "$batch" | sed 's/@.*//' | sort -u >"$lavoro/batch"
comm -12 "$lavoro/batch" "$lavoro/widgets" >"$lavoro/comuni"
if [ -s "$lavoro/comuni" ]; then
  echo "$batch usa simboli di Qt Widgets:"
  head -n 10 "$lavoro/comuni" | c++filt | sed 's/^/  /'
  errori=1
fi

if [ "$errori" -eq 0 ]; then
  echo "strati rispettati: $# librerie del nucleo senza Qt, rasolt-batch senza Qt Widgets"
fi
exit "$errori"
