#!/usr/bin/env bash
# A manual check of what a screen reader says in the main window: runs the
# program and Orca on a display of their own (Xvfb under openbox) with a
# session bus and the accessibility bus, drives the window with xdotool and
# prints every line Orca would have spoken. Needs orca, at-spi2-core,
# dbus-x11, xdotool and python3-pyatspi (`bash scripts/deps.sh orca`); not
# part of the automatic tests.
#
#   bash tests/qt/mit_orca.sh build/default/src/qt/wechselwerk [LOGDATEI]
set -euo pipefail

programm=$(realpath "$1")
protokoll=${2:-/tmp/orca-wechselwerk.log}
for noetig in Xvfb openbox dbus-launch orca xdotool; do
  command -v "$noetig" >/dev/null || { echo "missing: $noetig" >&2; exit 77; }
done

arbeit=$(mktemp -d)
pids=()
aufraeumen() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  [ -n "${DBUS_SESSION_BUS_PID:-}" ] && kill "$DBUS_SESSION_BUS_PID" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$arbeit"
}
trap aufraeumen EXIT

mkfifo "$arbeit/anzeige"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$arbeit/anzeige" 2>/dev/null &
pids+=($!)
read -r -t 20 nummer <"$arbeit/anzeige"
export DISPLAY=":$nummer" HOME="$arbeit" XDG_RUNTIME_DIR="$arbeit/run"
export XDG_CONFIG_HOME="$arbeit/config" XDG_DATA_HOME="$arbeit/data"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
eval "$(dbus-launch --sh-syntax)"
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
# Qt and Orca both find the accessibility bus through the session bus.
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)
sleep 2
export LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
orca --replace --debug-file="$protokoll" >/dev/null 2>&1 &
pids+=($!)
sleep 6

# Orca writes its log late; each step's words are found by their time.
marken="$arbeit/marken"
echo "$(date +%H:%M:%S.%6N) - === Start" >"$marken"
printf '[Ansicht]\nW=2\nA=12\nMaximized=0\n' >"$arbeit/Talvo.ini"
QT_QPA_PLATFORM=xcb "$programm" --einstellungen "$arbeit/Talvo.ini" &
pids+=($!)
# The splash screen stays three seconds.
sleep 8

schritt() {  # NAME then xdotool arguments
  echo "$(date +%H:%M:%S.%6N) - === $1" >>"$marken"
  shift
  xdotool "$@"
  sleep 4
}
# The window's accessibility tree as Orca sees it: role, name, states.
baum() {
  /usr/bin/python3 - <<'PY'
import pyatspi
def zeige(o, tiefe):
    zustand = o.getState()
    merk = [n for n, s in (("showing", pyatspi.STATE_SHOWING), ("focused", pyatspi.STATE_FOCUSED),
                            ("focusable", pyatspi.STATE_FOCUSABLE)) if zustand.contains(s)]
    inhalt = ""
    if o.getRole() == pyatspi.ROLE_TEXT:
        text = o.queryText()
        inhalt = " | Text %r, Zeichen %d" % (text.getText(0, -1), text.characterCount)
    print("  " * tiefe + "%s | %s | %s%s" % (o.getRoleName(), o.name, " ".join(merk), inhalt))
    for kind in o:
        zeige(kind, tiefe + 1)
for app in pyatspi.Registry.getDesktop(0):
    if app and app.name == "Wechselwerk":
        for fenster in app:
            zeige(fenster, 0)
PY
}
echo "=== Baum ==="
baum
schritt "1 0 0 tippen" type --delay 150 100
schritt "F2" key F2
echo "=== Baum erweitert: $(baum | grep -c '| showing') Objekte zu sehen"
schritt "F2 zurueck" key F2
schritt "F4 Runter Enter" key F4 sleep 1 key Down sleep 1 key Return
schritt "Strg+C" key ctrl+c
schritt "F1" key F1
echo "=== Baum mit Dialog ==="
baum
schritt "Esc" key Escape
sleep 2
echo "=== Gesagt ==="
{ cat "$marken"; grep -a "SPEECH OUTPUT" "$protokoll" | grep -v "SPEECH OUTPUT: ''"; } | sort -s -k1,1
