#!/usr/bin/env bash
# The parallel expert search under ThreadSanitizer: builds the tsan preset, runs the tests of the
# trials on workers (ProveParallele.*, EspertoBatch.*) and a batch run of the expert system with
# four workers on Casa-Esistente. Any data race or lock-order report stops it with exit status 1.
# Not part of CI (it would double its time); docs/robustness.md keeps its last result.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset tsan >/dev/null
cmake --build --preset tsan --target test_analysis test_app rasolt-batch

# The first report ends the program with an error; without address-space randomisation, which
# recent kernels make too wide for ThreadSanitizer's memory layout.
export TSAN_OPTIONS="halt_on_error=1 exitcode=66 second_deadlock_stack=1"
senza_aslr() { setarch "$(uname -m)" -R "$@"; }

senza_aslr build/tsan/tests/test_analysis --gtest_filter='ProveParallele.*'
senza_aslr build/tsan/tests/test_app --gtest_filter='EspertoBatch.*'

lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT
printf 'Si\nSi\nNo\n' >"$lavoro/risposte.txt"
if ! senza_aslr build/tsan/app/rasolt-batch --home "$lavoro/R" --no-pause --lavoratori 4 \
    --answers "$lavoro/risposte.txt" Es-Progetti/Casa-Esistente sismica esperto >"$lavoro/uscita.txt" 2>&1; then
  tail -n 60 "$lavoro/uscita.txt"
  echo "tsan: rasolt-batch --lavoratori 4 sismica esperto è fallito" >&2
  exit 1
fi
grep -c "" "$lavoro/uscita.txt" | xargs printf 'rasolt-batch --lavoratori 4 sismica esperto: %s righe, nessuna segnalazione\n'
echo "tsan: nessuna segnalazione"
