#!/usr/bin/env bash
# Runs every fuzz target for FUZZ_SECONDS (default 30) on a copy of its seed
# corpus, so that the committed corpus never grows by itself; with FUZZ_RUNS
# a target also stops after that many executions, whichever comes first. The
# targets are every fuzz_* program built and every seed corpus, so a new
# target needs no entry here. Ends with a table of executions and findings per
# target and fails when a target finds anything; the inputs are left in
# <build>/fuzz-funde/<target>/, to be kept in the seed corpus once fixed.
# Usage: tests/fuzz/run.sh [build dir] [target ...]
set -uo pipefail
cd "$(dirname "$0")/../.."

build=${1:-build/fuzz}
shift || true
sekunden=${FUZZ_SECONDS:-30}
laeufe_hoechstens=${FUZZ_RUNS:-}
ziele=("$@")
if [ ${#ziele[@]} -eq 0 ]; then
  mapfile -t ziele < <(
    {
      for d in tests/fuzz/corpus/*/; do [ -d "$d" ] && basename "$d"; done
      for p in "$build"/tests/fuzz/fuzz_*; do [ -x "$p" ] && basename "$p" | sed 's/^fuzz_//'; done
    } | sort -u
  )
fi

export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
if command -v llvm-symbolizer >/dev/null; then
  export ASAN_SYMBOLIZER_PATH=$(command -v llvm-symbolizer)
fi

grenze=()
if [ -n "$laeufe_hoechstens" ]; then grenze=(-runs="$laeufe_hoechstens"); fi

# One row of the closing table.
zeile() { printf '%-22s %12s %9s' "$@"; }

tabelle=()
bestanden=0
gescheitert=0
for ziel in "${ziele[@]}"; do
  programm=$build/tests/fuzz/fuzz_$ziel
  korpus=$build/fuzz-korpus/$ziel
  funde=$build/fuzz-funde/$ziel
  protokoll=$build/fuzz-funde/$ziel.log
  if [ ! -x "$programm" ]; then
    echo "fuzz_$ziel: not built ($programm)"
    tabelle+=("$(zeile "fuzz_$ziel" - "not built")")
    gescheitert=$((gescheitert + 1))
    continue
  fi
  rm -rf "$korpus" "$funde"
  mkdir -p "$korpus" "$funde"
  if [ -d tests/fuzz/corpus/"$ziel" ]; then cp tests/fuzz/corpus/"$ziel"/* "$korpus"/ 2>/dev/null; fi

  beginn=$SECONDS
  "$programm" -max_total_time="$sekunden" "${grenze[@]}" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$funde/" "$korpus" >"$protokoll" 2>&1
  rc=$?
  dauer=$((SECONDS - beginn))
  laeufe=$(sed -n 's/^stat::number_of_executed_units: *//p' "$protokoll" | tail -n 1)
  befunde=$(find "$funde" -maxdepth 1 -type f | wc -l)
  if [ $rc -eq 0 ]; then
    echo "fuzz_$ziel: ${laeufe:-?} executions in ${dauer} s, no finding"
    bestanden=$((bestanden + 1))
  else
    [ "$befunde" -eq 0 ] && befunde=1  # a crash of the runner itself
    echo "fuzz_$ziel: FINDING after ${laeufe:-?} executions (exit $rc), input in $funde/"
    grep -v -E '^#[0-9]+|^INFO:|^stat::' "$protokoll" | tail -n 40
    gescheitert=$((gescheitert + 1))
  fi
  tabelle+=("$(zeile "fuzz_$ziel" "${laeufe:-?}" "$befunde")")
done

echo
zeile target executions findings
echo
printf '%s\n' "${tabelle[@]}"
echo "fuzz: $bestanden passed, $gescheitert failed"
[ $gescheitert -eq 0 ]
