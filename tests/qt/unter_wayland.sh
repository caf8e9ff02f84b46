#!/usr/bin/env bash
# Runs a program on a headless Wayland desktop of its own (sway, 1024 x 768,
# without XWayland), as the windows are in a Wayland session. Exits 77, which
# ctest counts as skipped, when sway is not installed.
#   bash unter_wayland.sh PROGRAM [ARGS...]
set -euo pipefail

if ! command -v sway >/dev/null; then
  echo "SKIP: sway is not installed (bash scripts/deps.sh wayland installs it)" >&2
  exit 77
fi

arbeit=$(mktemp -d)
sway=""
aufraeumen() {
  [ -n "$sway" ] && kill "$sway" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$arbeit"
}
trap aufraeumen EXIT

# sway refuses to run as root; there it runs as nobody, and the program
# reaches its socket by the full path.
laufzeit="$arbeit/sway"
mkdir -m 700 "$laufzeit" "$arbeit/eigen"
als=()
if [ "$(id -u)" -eq 0 ]; then
  chmod 711 "$arbeit"
  chown 65534:65534 "$laufzeit"
  als=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
printf 'output HEADLESS-1 resolution 1024x768\nxwayland disable\n' >"$arbeit/config"
chmod 644 "$arbeit/config"

env -i PATH="$PATH" HOME="$laufzeit" XDG_RUNTIME_DIR="$laufzeit" WLR_BACKENDS=headless \
  WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman "${als[@]}" sway -c "$arbeit/config" \
  >"$arbeit/sway.log" 2>&1 &
sway=$!
ende=$((SECONDS + 60))
socket=""
while [ "$SECONDS" -lt "$ende" ] && [ -z "$socket" ]; do
  if ! kill -0 "$sway" 2>/dev/null; then break; fi
  socket=$(find "$laufzeit" -maxdepth 1 -name 'wayland-*' -type s | head -n 1)
  [ -n "$socket" ] || sleep 0.1
done
if [ -z "$socket" ]; then
  echo "sway did not start:" >&2
  cat "$arbeit/sway.log" >&2
  exit 1
fi

unset DISPLAY
export WAYLAND_DISPLAY="$socket" XDG_RUNTIME_DIR="$arbeit/eigen"
export QT_QPA_PLATFORM=wayland XDG_SESSION_TYPE=wayland
"$@"
