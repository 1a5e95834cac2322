#!/bin/bash
# No two folders of analysis/ include each other's headers: the run frame at the top, the shared
# pieces in comuni/, and the pipelines each only include downwards (sismica builds on statica,
# esperto on both). The top folder counts as one folder among its subfolders.
# Usage: cartelle_analisi.sh SOURCE_DIR
set -u
radice=${1:?source folder}
cd "$radice/analysis" || exit 2

# One line per include that crosses folders: the file's folder, the header's folder, file, header
# ("." is the top folder).
archi=$(grep -rHoE --include='*.cpp' --include='*.h' '^#include "analysis/[^"]+"' . | awk -F: '
  { f = $1; sub(/^\.\//, "", f); h = $2; sub(/^#include "analysis\//, "", h); sub(/"$/, "", h)
    df = f; if (sub(/\/[^\/]*$/, "", df) == 0) df = "."
    dh = h; if (sub(/\/[^\/]*$/, "", dh) == 0) dh = "."
    if (df != dh) print df, dh, f, h }')

# Every pair of folders with includes both ways, with the first few includes of each way.
cerchi=$(awk '
  { n[$1 " " $2]++; if (n[$1 " " $2] <= 3) esempi[$1 " " $2] = esempi[$1 " " $2] "  " $3 " includes " $4 "\n" }
  END { for (k in n) { split(k, p, " "); r = p[2] " " p[1]
          if ((r in n) && p[1] < p[2])
            printf "analysis/%s and analysis/%s include each other:\n%s%s", p[1], p[2], esempi[k], esempi[r] } }' <<<"$archi")
esito=0
if [ -n "$cerchi" ]; then
  echo "$cerchi"
  esito=1
fi
exit $esito
