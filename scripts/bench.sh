#!/usr/bin/env bash
# Builds the benchmarks (the `bench` preset, optimised) and runs every one of them, then prints
# one table: benchmark, time per run, CPU time, iterations and the benchmark's counters (the
# analysis benchmarks' time of each stage in seconds). Extra arguments go to each benchmark
# (for example --benchmark_filter=Analisi or --benchmark_repetitions=5).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset bench >/dev/null
cmake --build --preset bench
risultati=$(mktemp -d)
trap 'rm -rf "$risultati"' EXIT
for programma in build/bench/bench/*_bench; do
  [ -x "$programma" ] || continue
  nome=$(basename "$programma")
  echo "== $nome" >&2
  "$programma" --benchmark_out="$risultati/$nome.json" --benchmark_out_format=json "$@" >/dev/null
done
python3 - "$risultati" <<'PY'
import json, pathlib, sys
unita = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
def leggibile(secondi):
    for nome, f in (("s", 1.0), ("ms", 1e-3), ("us", 1e-6)):
        if secondi >= f:
            return f"{secondi / f:10.3f} {nome}"
    return f"{secondi / 1e-9:10.0f} ns"
righe = []
for file in sorted(pathlib.Path(sys.argv[1]).glob("*.json")):
    for b in json.loads(file.read_text()).get("benchmarks", []):
        f = unita[b.get("time_unit", "ns")]
        if b.get("error_occurred"):
            righe.append((file.stem, b["name"], "errore: " + b.get("error_message", ""), "", "", ""))
        else:
            standard = {"name", "family_index", "per_family_instance_index", "run_name", "run_type", "repetitions",
                        "repetition_index", "threads", "iterations", "real_time", "cpu_time", "time_unit",
                        "aggregate_name", "aggregate_unit"}
            contatori = "  ".join(f"{k}={v:.4g}" for k, v in b.items()
                                  if k not in standard and isinstance(v, (int, float)))
            righe.append((file.stem, b["name"], leggibile(b["real_time"] * f), leggibile(b["cpu_time"] * f),
                          str(b.get("iterations", "")), contatori))
larghezza = max(len(r[1]) for r in righe) if righe else 10
print(f"{'programma':<28} {'benchmark':<{larghezza}} {'tempo':>13} {'CPU':>13} {'iterazioni':>10}  contatori")
for programma, nome, tempo, cpu, it, contatori in righe:
    print(f"{programma:<28} {nome:<{larghezza}} {tempo:>13} {cpu:>13} {it:>10}  {contatori}")
PY
