#!/usr/bin/env bash
# The Windows build under Wine: size of the programs as built and as
# delivered (stripped), and the start time of the tool with a warm prefix,
# beside that of an empty program, which is Wine's own share, and of one
# that loads SHELL32 as the tool does. Uses hyperfine
# where installed, else a loop timed with date.
#   bench/windows_start.sh [BUILD DIR (build/windows)] [RUNS (20)]
set -euo pipefail

bau=${1:-build/windows}
laeufe=${2:-20}
tool=$bau/src/cli/wechselwerk-umrechnen.exe
[ -f "$tool" ] || { echo "$tool missing: build the windows preset first" >&2; exit 2; }

# A prefix of its own, so that stopping its server disturbs no test run.
export WINEPREFIX=$PWD/$bau/wine-bench WINEDEBUG=-all LC_ALL=C
trap 'wineserver -k 2>/dev/null || true' EXIT

echo "== sizes (bytes)"
for exe in $(find "$bau/src" -name 'wechselwerk*.exe' | sort); do
  gestrippt=$(mktemp)
  x86_64-w64-mingw32-strip --strip-all -o "$gestrippt" "$exe"
  printf '%-28s built %9d  stripped %9d\n' "$(basename "$exe")" "$(stat -c %s "$exe")" \
    "$(stat -c %s "$gestrippt")"
  rm -f "$gestrippt"
done

# Warm: the prefix exists, its files are in the page cache and the server
# stays up between the runs, as on a desktop where Wine already runs.
wineboot --init 2>/dev/null
wineserver -w
wineserver -p
for _ in 1 2 3; do wine "$tool" --version >/dev/null; done

leer=$WINEPREFIX/leer.exe
printf 'int main(void) { return 0; }\n' | x86_64-w64-mingw32-gcc -x c -O2 -s -static -o "$leer" -

# The same with SHELL32, which the tool imports for its command line: under
# Wine that DLL alone costs a good part of the start.
mit_shell32=$WINEPREFIX/leer-shell32.exe
printf '#include <windows.h>\n#include <shellapi.h>\nint main(void) { int n;
  LocalFree(CommandLineToArgvW(GetCommandLineW(), &n)); return 0; }\n' |
  x86_64-w64-mingw32-gcc -x c -O2 -s -static -o "$mit_shell32" - -lshell32

befehle=(
  "wine $leer"
  "wine $mit_shell32"
  "wine $tool --version"
  "wine $tool --von DEM --nach EUR,ITL --dezimal , --tausender . 100 1.955,83"
)
echo "== start time, $laeufe runs each, warm prefix"
if command -v hyperfine >/dev/null; then
  hyperfine -N --warmup 3 --runs "$laeufe" "${befehle[@]}"
  exit 0
fi
for befehl in "${befehle[@]}"; do
  zeiten=()
  for _ in $(seq "$laeufe"); do
    t0=$(date +%s%N)
    $befehl >/dev/null
    zeiten+=($(( ($(date +%s%N) - t0) / 1000 )))
  done
  printf '%s\n' "${zeiten[@]}" | sort -n | awk -v b="$befehl" '
    { t[NR] = $1; s += $1 }
    END { printf "%-70s min %6.1f ms  median %6.1f ms  mean %6.1f ms\n", b, t[1] / 1000,
          t[int((NR + 1) / 2)] / 1000, s / NR / 1000 }'
done
