#!/usr/bin/env bash
# wechselwerk-umrechnen against awk, side by side on the same million amounts
# ("123,45", DEM to EUR). Wall clock, best of three runs each.
# Usage: bench/cli_vs_awk.sh PATH/TO/wechselwerk-umrechnen [LINES]
set -euo pipefail

werkzeug=${1:?usage: $0 PATH/TO/wechselwerk-umrechnen [LINES]}
zeilen=${2:-1000000}
[[ -x $werkzeug ]] || { echo "$0: $werkzeug is not an executable" >&2; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Amounts from 0,00 to 999.999,99, spread over every order of magnitude.
LC_ALL=C awk -v n="$zeilen" 'BEGIN {
    srand(1999)
    for (i = 0; i < n; i++) printf "%d,%02d\n", int(10 ^ (rand() * 6)) - 1, int(rand() * 100)
}' >"$tmp/betraege"

# Best of three, in milliseconds; the output goes to a file, as in real use.
beste() {
    local beste= t0 t1 ms
    for _ in 1 2 3; do
        t0=$(date +%s%N)
        "$@" <"$tmp/betraege" >"$tmp/aus"
        t1=$(date +%s%N)
        ms=$(((t1 - t0) / 1000000))
        if [[ -z $beste || $ms -lt $beste ]]; then beste=$ms; fi
    done
    [[ $(wc -l <"$tmp/aus") -eq $zeilen ]] || { echo "$0: $1 gave the wrong number of lines" >&2; exit 1; }
    echo "$beste"
}

# awk in the C locale, its fastest setting.
awk_ms=$(beste env LC_ALL=C awk -F, '{printf "%.2f\n", ($1 + $2/100)/1.95583}')
ww_ms=$(beste "$werkzeug" --von DEM --nach EUR --dezimal , --tausender .)

printf '%s lines, DEM to EUR, wall clock, best of 3:\n' "$zeilen"
printf '  %-24s %6d ms  (%s)\n' awk "$awk_ms" "$(readlink -f "$(command -v awk)")"
printf '  %-24s %6d ms\n' wechselwerk-umrechnen "$ww_ms"
