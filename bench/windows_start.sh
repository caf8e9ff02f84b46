#!/usr/bin/env bash
# The Windows build under Wine: size of the programs as built and as
# delivered (stripped); the start time of the tool with a warm prefix, beside
# that of an empty program, which is Wine's own share, and of one that loads
# SHELL32 as the tool does; and the window's start: process start until the
# splash and until the main window are mapped, and the peak memory of the
# running window, beside the same figures of the Linux Qt window where the
# default preset is built. Everything runs on a display of its own (Xvfb
# under openbox), so that Wine's desktop has a real X server, as on a
# desktop. A benchmark: it prints figures and judges none.
#   bench/windows_start.sh [BUILD DIR (build/windows)] [RUNS (20)] [WINDOW STARTS (5)]
set -euo pipefail

bau=${1:-build/windows}
laeufe=${2:-20}
fensterstarts=${3:-5}
quelle=$(cd "$(dirname "$0")/.." && pwd)
tool=$bau/src/cli/wechselwerk-umrechnen.exe
fenster=$bau/src/win32/wechselwerk.exe
[ -f "$tool" ] || { echo "$tool missing: build the windows preset first" >&2; exit 2; }

# Once more on a display of its own; the wrapper stops Xvfb and openbox
# when this script has ended.
if [ -z "${WW_BENCH_ANZEIGE:-}" ]; then
  for programm in xdotool xprop; do
    command -v "$programm" >/dev/null ||
      { echo "$programm missing: bash scripts/deps.sh bench-windows installs it" >&2; exit 2; }
  done
  WW_BENCH_ANZEIGE=1 bash "$quelle/tests/qt/mit_fenstermanager.sh" bash "$0" "$@"
  exit
fi

# A prefix of its own, so that stopping its server disturbs no test run.
export WINEPREFIX=$(cd "$bau" && pwd)/wine-bench WINEDEBUG=-all LC_ALL=C
arbeit=$(mktemp -d)
trap 'wineserver -k 2>/dev/null || true; rm -rf "$arbeit"' EXIT

echo "== sizes (bytes)"
for exe in $(find "$bau/src" -name 'wechselwerk*.exe' | sort); do
  x86_64-w64-mingw32-strip --strip-all -o "$arbeit/gestrippt.exe" "$exe"
  printf '%-28s built %9d  stripped %9d\n' "$(basename "$exe")" "$(stat -c %s "$exe")" \
    "$(stat -c %s "$arbeit/gestrippt.exe")"
done

# Warm: the prefix exists, its files are in the page cache and the server
# stays up between the runs, as on a desktop where Wine already runs. With a
# display Wine would offer to download Mono and Gecko on a new prefix, which
# none of the programs uses.
WINEDLLOVERRIDES="mscoree,mshtml=" wineboot --init 2>/dev/null
wineserver -w
wineserver -p
for _ in 1 2 3; do wine "$tool" --version >/dev/null; done

leer=$arbeit/leer.exe
printf 'int main(void) { return 0; }\n' | x86_64-w64-mingw32-gcc -x c -O2 -s -static -o "$leer" -

# The same with SHELL32, which the tool imports for its command line: under
# Wine that DLL alone costs a good part of the start.
mit_shell32=$arbeit/leer-shell32.exe
printf '#include <windows.h>\n#include <shellapi.h>\nint main(void) { int n;
  LocalFree(CommandLineToArgvW(GetCommandLineW(), &n)); return 0; }\n' |
  x86_64-w64-mingw32-gcc -x c -O2 -s -static -o "$mit_shell32" - -lshell32

befehle=(
  "wine $leer"
  "wine $mit_shell32"
  "wine $tool --version"
  "wine $tool --von DEM --nach EUR,ITL --dezimal , --tausender . 100 1.955,83"
)
echo "== start time of the tool, $laeufe runs each, warm prefix"
if command -v hyperfine >/dev/null; then
  hyperfine -N --warmup 3 --runs "$laeufe" "${befehle[@]}"
else
  for befehl in "${befehle[@]}"; do
    zeiten=()
    for _ in $(seq "$laeufe"); do
      t0=$(date +%s%N)
      $befehl >/dev/null
      zeiten+=($(( ($(date +%s%N) - t0) / 1000 )))
    done
    etikett=${befehl//$arbeit\//}
    printf '%s\n' "${zeiten[@]}" | sort -n | awk -v b="${etikett//$bau\/src\/cli\//}" '
      { t[NR] = $1; s += $1 }
      END { printf "%-70s min %6.1f ms  median %6.1f ms  mean %6.1f ms\n", b, t[1] / 1000,
            t[int((NR + 1) / 2)] / 1000, s / NR / 1000 }'
  done
fi

# The window's start, seen from the display: polled with xdotool until a
# window of the program is viewable (the splash, whatever its title) and
# until the main window "Brennholtbank" is; the time is taken when the poll
# that saw it returns, so each figure is late by up to one poll. Then the
# peak resident memory (VmHWM) of the process that owns the main window, read
# just before it is closed with Alt+F4 as a user would, which openbox turns
# into WM_DELETE_WINDOW and Wine into WM_CLOSE.
ergebnisse=$arbeit/ergebnisse
: >"$ergebnisse"

# ein_start NAME SUCHE -- PROGRAMM ARGS...: one start; SUCHE are the xdotool
# search options that find the program's windows, @PID@ in them the started
# process. Appends "NAME splash_ms main_ms vmhwm_kib polls" to the results.
# Times come from EPOCHREALTIME: on a loaded machine every process the poll
# starts costs tens of milliseconds, so it starts only xdotool.
ein_start() {
  local name=$1 suche=() splash=- haupt_ms="" haupt="" polls=0 sichtbar w pid hwm
  shift
  while [ "$1" != -- ]; do suche+=("$1"); shift; done
  shift
  local t0=${EPOCHREALTIME/[.,]/}
  "$@" >/dev/null 2>&1 &
  local starter=$!
  suche=("${suche[@]/#@PID@/$starter}")
  while :; do
    if ! kill -0 "$starter" 2>/dev/null || (( ${EPOCHREALTIME/[.,]/} - t0 > 60000000 )); then
      echo "$name: no main window; $(kill -0 "$starter" 2>/dev/null && echo "still none after 60 s" ||
        echo "the program ended")" >&2
      kill "$starter" 2>/dev/null || true
      wait "$starter" 2>/dev/null || true
      return 1
    fi
    polls=$((polls + 1))
    if [ "$splash" = - ]; then
      sichtbar=$(xdotool search --onlyvisible "${suche[@]}" 2>/dev/null) || sichtbar=""
      [ -n "$sichtbar" ] || continue
      local gesehen=$(( (${EPOCHREALTIME/[.,]/} - t0) / 1000 ))
    fi
    haupt=$(xdotool search --onlyvisible --name '^Brennholtbank$' 2>/dev/null) || haupt=""
    haupt=${haupt%%$'\n'*}
    if [ "$splash" = - ]; then
      for w in $sichtbar; do
        [ "$w" != "$haupt" ] || continue
        splash=$gesehen
        [ "${name#warm-up:}" = "$name" ] ||
          echo "  splash of ${name#warm-up:}: \"$(xdotool getwindowname "$w" 2>/dev/null || true)\"," \
            "class $(xprop -id "$w" WM_CLASS 2>/dev/null | sed 's/.*= //')"
        break
      done
    fi
    if [ -n "$haupt" ]; then
      haupt_ms=$(( (${EPOCHREALTIME/[.,]/} - t0) / 1000 ))
      break
    fi
  done
  pid=$(xdotool getwindowpid "$haupt")
  hwm=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || true)
  [ "${name#warm-up:}" = "$name" ] ||
    echo "  main window of ${name#warm-up:}: process $pid, $(cat "/proc/$pid/comm" 2>/dev/null || true)"
  timeout 10 xdotool windowactivate --sync "$haupt" key --clearmodifiers alt+F4 || true
  local ende=$((SECONDS + 30))
  while kill -0 "$starter" 2>/dev/null && [ "$SECONDS" -lt "$ende" ]; do sleep 0.05; done
  if kill -0 "$starter" 2>/dev/null; then
    echo "$name: still running 30 s after Alt+F4; stopped" >&2
    kill "$starter" 2>/dev/null || true
  fi
  local status=0
  wait "$starter" || status=$?
  [ "$status" -eq 0 ] || echo "$name: ended with status $status" >&2
  echo "$name $splash $haupt_ms ${hwm:--} $polls" >>"$ergebnisse"
}

# fenster NAME STARTS SUCHE -- PROGRAMM ARGS...: one start to warm up, then
# the measured ones.
fenster() {
  local name=$1 starts=$2
  shift 2
  ein_start "warm-up:$name" "$@" || return 0
  for _ in $(seq "$starts"); do ein_start "$name" "$@" || return 0; done
}

echo "== window start, $fensterstarts starts each after one to warm up (Xvfb + openbox)"
if [ -f "$fenster" ]; then
  # Settings in a file of the run's own, not beside the program in the build.
  fenster "wechselwerk.exe(Wine)" "$fensterstarts" --classname '^wechselwerk\.exe$' -- \
    wine "$fenster" --einstellungen "$(winepath -w "$arbeit/wine.ini")"
else
  echo "$fenster missing: build the target wechselwerk of the windows preset"
fi
qt=$quelle/build/default/src/qt/wechselwerk
if [ -x "$qt" ]; then
  fenster "wechselwerk(Qt,Linux)" "$fensterstarts" --pid @PID@ -- "$qt" --einstellungen "$arbeit/qt.ini"
else
  echo "$qt missing: the Linux window is measured once the default preset is built (make build)"
fi

# Per program: the median of each figure over its starts. The splash pause of
# three seconds is the program's own; "main - 3 s" is what is left of it.
awk '$1 !~ /^warm-up:/ { n[$1]++; s[$1, n[$1]] = $2; h[$1, n[$1]] = $3; m[$1, n[$1]] = $4
                       p[$1] += $5; einzeln[$1] = einzeln[$1] " " $3 }
  function median(a, name, anzahl,   i, j, t, w) {
    for (i = 1; i <= anzahl; i++) w[i] = a[name, i]
    for (i = 2; i <= anzahl; i++) for (j = i; j > 1 && w[j - 1] + 0 > w[j] + 0; j--) {
      t = w[j]; w[j] = w[j - 1]; w[j - 1] = t }
    return w[int((anzahl + 1) / 2)]
  }
  END {
    printf "%-24s %10s %10s %12s %11s   %s\n", "median of the starts", "splash ms", "main ms",
      "main - 3 s", "VmHWM KiB", "main ms of each start"
    for (name in n) {
      sp = median(s, name, n[name])
      ha = median(h, name, n[name])
      printf "%-24s %10s %10d %12d %11d  %s\n", name, sp == "-" ? "not seen" : sp, ha, ha - 3000,
        median(m, name, n[name]), einzeln[name]
    }
  }' "$ergebnisse" | sort
echo "(a splash shown as \"not seen\" was never mapped; the poll took $(awk '
  $1 !~ /^warm-up:/ { p += $5; z += $3 } END { if (p) printf "%.0f", z / p }' "$ergebnisse") ms on average)"

# The Linux side's own benchmark: process start until the splash is painted
# and synchronised with the display server, here on the same display.
start_bench=$quelle/build/default/bench/wechselwerk-bench-start
echo "== Linux: wechselwerk-bench-start (process start until the splash is painted)"
if [ -x "$start_bench" ]; then
  "$start_bench" 2>&1 | grep -E '^(BM_|Run on|qt_platform|Benchmark|-)' || true
else
  echo "not built: make build-all (or cmake --preset default &&" \
    "cmake --build --preset default --target wechselwerk-bench-start) builds it"
fi
