#!/usr/bin/env bash
# Started where there is no display, the window program says so in German on
# stderr, and nothing else, and ends with status 1 instead of aborting.
#   bash ohne_anzeige_test.sh <wechselwerk>
programm=${1:?wechselwerk}
erwartet="wechselwerk: Keine grafische Anzeige gefunden (DISPLAY oder WAYLAND_DISPLAY ist nicht gesetzt oder nicht erreichbar)."
heim=$(mktemp -d)
trap 'rm -rf "$heim"' EXIT

fehler=0
pruefe() {  # pruefe NAME ENV-ASSIGNMENTS... -- ARGS...
  local name=$1; shift
  local umgebung=()
  while [ "$1" != -- ]; do umgebung+=("$1"); shift; done
  shift
  local status=0 aus
  aus=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
    HOME="$heim" XDG_RUNTIME_DIR="$heim" "${umgebung[@]}" "$programm" "$@" 2>&1 >/dev/null) ||
    status=$?
  if [ $status -ne 1 ] || [ "$aus" != "$erwartet" ]; then
    echo "FAIL: $name: status $status, stderr:" >&2
    printf '%s\n' "$aus" >&2
    fehler=$((fehler + 1))
  fi
}

pruefe "nothing set" --
pruefe "a display that is not there" DISPLAY=:4711 --
pruefe "a Wayland socket that is not there" WAYLAND_DISPLAY=nirgends XDG_SESSION_TYPE=wayland --
pruefe "the platform named" -- -platform xcb

[ $fehler -eq 0 ] || exit 1
echo "no display: all checks passed"
