#!/usr/bin/env bash
# wechselwerk-umrechnen against awk, side by side on the same million amounts,
# DEM to EUR: whole lines ("123,45"), and the fourth field of a CSV file with
# five ";"-separated fields. Wall clock, best of three runs each; the tool's
# peak memory on the CSV file, which does not grow with the input.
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
LC_ALL=C awk -F, '{ printf "%d;Artikel %d;Gruppe %d;%s;%d\n", NR, NR % 977, NR % 13, $0, NR % 7 }' \
    "$tmp/betraege" >"$tmp/liste.csv"

# Best of three, in milliseconds; the output goes to a file, as in real use.
beste() {
    local eingabe=$1 beste= t0 t1 ms
    shift
    for _ in 1 2 3; do
        t0=$(date +%s%N)
        "$@" <"$eingabe" >"$tmp/aus"
        t1=$(date +%s%N)
        ms=$(((t1 - t0) / 1000000))
        if [[ -z $beste || $ms -lt $beste ]]; then beste=$ms; fi
    done
    [[ $(wc -l <"$tmp/aus") -eq $zeilen ]] || { echo "$0: $1 gave the wrong number of lines" >&2; exit 1; }
    echo "$beste"
}

# awk in the C locale, its fastest setting; it splits the decimal comma itself.
awk_ms=$(beste "$tmp/betraege" env LC_ALL=C awk -F, '{printf "%.2f\n", ($1 + $2/100)/1.95583}')
ww_ms=$(beste "$tmp/betraege" "$werkzeug" --von DEM --nach EUR --dezimal , --tausender .)
awk_feld_ms=$(beste "$tmp/liste.csv" env LC_ALL=C awk -F';' -v OFS=';' \
    '{split($4, t, ","); $4 = sprintf("%.2f", (t[1] + t[2]/100)/1.95583); print}')
feld=("$werkzeug" --von DEM --nach EUR --dezimal , --tausender . --feld 4 --trenner ';')
ww_feld_ms=$(beste "$tmp/liste.csv" "${feld[@]}")

printf '%s lines, DEM to EUR, wall clock, best of 3:\n' "$zeilen"
printf '  %-34s %6d ms  (%s)\n' "awk, whole lines" "$awk_ms" "$(readlink -f "$(command -v awk)")"
printf '  %-34s %6d ms\n' "wechselwerk-umrechnen, whole lines" "$ww_ms"
printf '  %-34s %6d ms\n' "awk, field 4 of 5 (;)" "$awk_feld_ms"
printf '  %-34s %6d ms\n' "wechselwerk-umrechnen --feld 4" "$ww_feld_ms"
if [[ -x /usr/bin/time ]]; then
    kb=$(/usr/bin/time -f %M "${feld[@]}" <"$tmp/liste.csv" 2>&1 >/dev/null | tail -n 1)
    printf '  %-34s %6d KiB peak (input %d KiB)\n' "wechselwerk-umrechnen --feld 4" "$kb" \
        $(($(wc -c <"$tmp/liste.csv") / 1024))
fi
