#!/usr/bin/env bash
# Started where there is no display, the window program says so in German on
# stderr, naming each display it tried and why that failed, and nothing else,
# and ends with status 1 instead of aborting.
#   bash ohne_anzeige_test.sh <wechselwerk>
programm=${1:?wechselwerk}
kopf="wechselwerk: Keine grafische Anzeige nutzbar."
ohne_x11="  X11-Anzeige: DISPLAY ist nicht gesetzt."
heim=$(mktemp -d)
trap 'rm -rf "$heim"' EXIT

fehler=0
pruefe() {  # pruefe NAME EXPECTED ENV-ASSIGNMENTS... -- ARGS...
  local name=$1 erwartet=$2; shift 2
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
    echo "expected:" >&2
    printf '%s\n' "$erwartet" >&2
    fehler=$((fehler + 1))
  fi
}

nl=$'\n'
pruefe "nothing set" "$kopf$nl$ohne_x11" --
pruefe "a display that is not there" "$kopf$nl  X11-Anzeige „:4711“: nicht erreichbar." \
  DISPLAY=:4711 --
pruefe "a Wayland socket that is not there" \
  "$kopf$nl  Wayland-Anzeige „nirgends“: nicht erreichbar.$nl$ohne_x11" \
  WAYLAND_DISPLAY=nirgends XDG_SESSION_TYPE=wayland --
# Only WAYLAND_DISPLAY tells of a Wayland desktop: it is tried all the same.
pruefe "only WAYLAND_DISPLAY" "$kopf$nl  Wayland-Anzeige „nirgends“: nicht erreichbar.$nl$ohne_x11" \
  WAYLAND_DISPLAY=nirgends --
pruefe "Wayland asked for" \
  "$kopf$nl  Wayland-Anzeige „wayland-0“: nicht erreichbar (WAYLAND_DISPLAY ist nicht gesetzt)." \
  QT_QPA_PLATFORM=wayland --
pruefe "the platform named" "$kopf$nl$ohne_x11" -- -platform xcb

[ $fehler -eq 0 ] || exit 1
echo "no display: all checks passed"
