#!/usr/bin/env bash
# The real wechselwerk.exe under Wine's X11 driver on the display that
# tests/qt/mit_fenstermanager.sh provides (Xvfb and openbox), in a Wine
# prefix of its own, with Talvo.ini beside the .exe:
#   - a file with stay-on-top gives a window the window manager keeps above
#     another one that is started after it and takes the focus;
#   - typed keys and Ctrl+C put the output result on X11's clipboard;
#   - F2 and then the close box, as the window manager asks for it, save the
#     size into the file.
# Keys go through XTest and the clipboard is read through Xlib (x11.py), as
# xdotool and xclip are not needed (x11-utils brings XTest's library and
# xmessage). Exits 77 (skipped) without wine or python3.
#   mit_fenstermanager.sh bash unter_x11.sh path/to/wechselwerk.exe
set -euo pipefail

programm=$1
hier=$(cd "$(dirname "$0")" && pwd)
for p in wine wineserver python3 xprop xwininfo xmessage; do
  if ! command -v "$p" >/dev/null; then
    echo "SKIP: $p is not installed" >&2
    exit 77
  fi
done

arbeit=$(mktemp -d)
export WINEPREFIX="$arbeit/wine" WINEDEBUG=-all LC_ALL=C
wine_pid=""
anderes_pid=""
aufraeumen() {
  [ -n "$anderes_pid" ] && kill "$anderes_pid" 2>/dev/null || true
  [ -n "$wine_pid" ] && kill "$wine_pid" 2>/dev/null || true
  # Only the processes of this run's own prefix.
  [ -d "$WINEPREFIX" ] && wineserver -k 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$arbeit"
}
trap aufraeumen EXIT

fehler=0
pruefe() {  # pruefe "what" command...
  local was=$1
  shift
  if "$@"; then
    echo "ok: $was"
  else
    echo "FAILED: $was" >&2
    fehler=1
  fi
}

# Runs the command until it succeeds, at most $1 seconds.
warte() {
  local ende=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -ge "$ende" ] && return 1
    sleep 0.1
  done
}

fenster_namens() {  # the client window whose WM_NAME is $1
  local id
  for id in $(xprop -root _NET_CLIENT_LIST | grep -o '0x[0-9a-f]*'); do
    if xprop -id "$id" WM_NAME 2>/dev/null | grep -qF "= \"$1\""; then
      echo "$id"
      return 0
    fi
  done
  return 1
}

mkdir "$arbeit/programm"
cp "$programm" "$arbeit/programm/wechselwerk.exe"
ini="$arbeit/programm/Talvo.ini"
printf '[Ansicht]\r\nOntop=1\r\nMaximized=0\r\nW=2\r\nA=12\r\n' >"$ini"

wine wineboot --init >"$arbeit/wineboot.log" 2>&1
(cd "$arbeit/programm" && exec wine wechselwerk.exe) >"$arbeit/wine.log" 2>&1 &
wine_pid=$!

fenster=""
finde_fenster() { fenster=$(fenster_namens Brennholtbank); }
if ! warte 90 finde_fenster; then
  echo "FAILED: the main window did not appear" >&2
  cat "$arbeit/wine.log" >&2
  exit 1
fi
echo "main window: $fenster"

# Typing and Ctrl+C once the window has the focus.
aktiv() { xprop -root _NET_ACTIVE_WINDOW | grep -q "$fenster"; }
python3 "$hier/x11.py" aktiviere "$fenster"
pruefe "the window has the focus" warte 20 aktiv
python3 "$hier/x11.py" tasten 1 0 0 Control_L+c
ablage_ist() { [ "$(python3 "$hier/x11.py" ablage 2>/dev/null)" = "51.13" ]; }
pruefe "Ctrl+C puts 51.13 on X11's clipboard" warte 20 ablage_ist

# F2 makes the window tall; the close box then saves that.
hoehe() { xwininfo -id "$fenster" | sed -n 's/^ *Height: *//p'; }
vorher=$(hoehe)
python3 "$hier/x11.py" tasten F2
hoeher() { [ "$(hoehe)" -gt "$((vorher * 3))" ]; }
pruefe "F2 expands the window (height $vorher before)" warte 20 hoeher

# Another window after it, which openbox focuses and raises: the one that
# stays on top is still above it.
xmessage -geometry 400x300+0+0 "ein anderes Fenster" >/dev/null 2>&1 &
anderes_pid=$!
anderes=""
finde_anderes() { anderes=$(fenster_namens xmessage); }
pruefe "xmessage appeared" warte 20 finde_anderes
stapel() { xprop -root _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*' | tr '\n' ' '; }
oben() {  # the main window later (higher) in the stacking list than xmessage
  local s
  s=$(stapel)
  [ -n "$anderes" ] && [[ "$s" == *"$anderes"*"$fenster"* ]]
}
anderes_gestapelt() { [ -n "$anderes" ] && [[ "$(stapel)" == *"$anderes"* ]]; }
warte 20 anderes_gestapelt || true
pruefe "_NET_WM_STATE_ABOVE on the window" \
  bash -c "xprop -id $fenster _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE"
pruefe "the window stays above xmessage (stacking: $(stapel))" oben

# The close box as the window manager sends it.
python3 "$hier/x11.py" schliessen "$fenster"
beendet() { ! kill -0 "$wine_pid" 2>/dev/null; }
pruefe "the close request ends the program" warte 30 beendet
wine_pid=""
gespeichert() { grep -aq '^Maximized=1' "$ini" && grep -aq '^W=2' "$ini" && grep -aq '^A=12' "$ini"; }
pruefe "Talvo.ini beside the .exe holds the expanded view" gespeichert
if [ "$fehler" -ne 0 ]; then
  echo "--- Talvo.ini:" >&2
  cat -A "$ini" >&2
fi
exit "$fehler"
