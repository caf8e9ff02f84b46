#!/usr/bin/env bash
# Runs a program on a display of its own (Xvfb, 1024 x 768) under a real
# window manager (openbox), as users see the windows. Exits 77, which ctest
# counts as skipped, when either is not installed.
set -euo pipefail

for programm in Xvfb openbox xprop; do
  if ! command -v "$programm" >/dev/null; then
    echo "SKIP: $programm is not installed (scripts/deps.sh installs it)" >&2
    exit 77
  fi
done

arbeit=$(mktemp -d)
xvfb=""
wm=""
aufraeumen() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$arbeit"
}
trap aufraeumen EXIT

# Xvfb picks a free display and writes its number to the pipe. Two runs
# started together (ctest -j) can reach for the same display, and one of them
# then has a server nobody can open: such a start is tried again, and says so.
# The limits are generous: on a loaded machine a start can take many seconds.
starte() {
  rm -f "$arbeit/anzeige"
  mkfifo "$arbeit/anzeige"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$arbeit/anzeige" 2>"$arbeit/xvfb.log" &
  xvfb=$!
  nummer=""
  read -r -t 60 nummer <"$arbeit/anzeige" || true
  if [ -z "$nummer" ]; then
    echo "Xvfb did not start:" >&2
    cat "$arbeit/xvfb.log" >&2
    return 1
  fi
  export DISPLAY=":$nummer"

  # Nothing of openbox's goes to a directory that other runs share.
  HOME="$arbeit" XDG_CONFIG_HOME="$arbeit/config" XDG_CACHE_HOME="$arbeit/cache" \
    XDG_DATA_HOME="$arbeit/data" openbox --sm-disable >"$arbeit/openbox.log" 2>&1 &
  wm=$!
  local ende=$((SECONDS + 60))
  while [ "$SECONDS" -lt "$ende" ]; do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; then return 0; fi
    if ! kill -0 "$wm" 2>/dev/null; then break; fi
    sleep 0.1
  done
  echo "openbox did not start:" >&2
  cat "$arbeit/openbox.log" >&2
  return 1
}

for versuch in 1 2 3; do
  if starte; then break; fi
  kill "$wm" "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  wm=""
  xvfb=""
  if [ "$versuch" -eq 3 ]; then
    echo "giving up after $versuch starts of Xvfb and openbox" >&2
    exit 1
  fi
  echo "starting Xvfb and openbox again (start $((versuch + 1)) of 3)" >&2
done

# The program's runtime files (Qt's, the toolkit's) in this run's own directory.
XDG_RUNTIME_DIR="$arbeit" QT_QPA_PLATFORM=xcb "$@"
