#!/usr/bin/env bash
# Runs every fuzz target for FUZZ_SECONDS (default 30) on a copy of its seed
# corpus, so that the committed corpus never grows by itself. Fails when a
# target finds a crash; the input that caused it is left in
# <build>/fuzz-funde/<target>/, to be kept in the seed corpus once fixed.
# Usage: tests/fuzz/run.sh [build dir] [target ...]
set -uo pipefail
cd "$(dirname "$0")/../.."

build=${1:-build/fuzz}
shift || true
sekunden=${FUZZ_SECONDS:-30}
ziele=("$@")
if [ ${#ziele[@]} -eq 0 ]; then
  for d in tests/fuzz/corpus/*/; do ziele+=("$(basename "$d")"); done
fi

export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
if command -v llvm-symbolizer-14 >/dev/null; then
  export ASAN_SYMBOLIZER_PATH=$(command -v llvm-symbolizer-14)
fi

bestanden=0
gescheitert=0
for ziel in "${ziele[@]}"; do
  programm=$build/tests/fuzz/fuzz_$ziel
  korpus=$build/fuzz-korpus/$ziel
  funde=$build/fuzz-funde/$ziel
  protokoll=$build/fuzz-funde/$ziel.log
  if [ ! -x "$programm" ]; then
    echo "fuzz_$ziel: not built ($programm)"
    gescheitert=$((gescheitert + 1))
    continue
  fi
  rm -rf "$korpus" "$funde"
  mkdir -p "$korpus" "$funde"
  cp tests/fuzz/corpus/"$ziel"/* "$korpus"/

  "$programm" -max_total_time="$sekunden" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$funde/" "$korpus" >"$protokoll" 2>&1
  rc=$?
  laeufe=$(sed -n 's/^stat::number_of_executed_units: *//p' "$protokoll" | tail -n 1)
  if [ $rc -eq 0 ]; then
    echo "fuzz_$ziel: ${laeufe:-?} executions in ${sekunden} s, no finding"
    bestanden=$((bestanden + 1))
  else
    echo "fuzz_$ziel: FINDING after ${laeufe:-?} executions (exit $rc), input in $funde/"
    grep -v -E '^#[0-9]+|^INFO:|^stat::' "$protokoll" | tail -n 40
    gescheitert=$((gescheitert + 1))
  fi
done

echo "fuzz: $bestanden passed, $gescheitert failed"
[ $gescheitert -eq 0 ]
