#!/usr/bin/env bash
# Checks the Debian package as a user meets it: lintian and the validators
# first, then both programs unpacked from it, run as an unprivileged user who
# may not write the installed tree, with a home of their own.
#   bash tests/paket/test_paket.sh <directory with the .deb>
set -euo pipefail

verzeichnis=${1:?directory with the .deb}
debs=("$verzeichnis"/wechselwerk_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "no single wechselwerk_*.deb in $verzeichnis" >&2; exit 1; }
deb=${debs[0]}
version=$(dpkg-deb -f "$deb" Version)
upstream=${version%%-*}  # what the programs say; the rest is the package's

fehler=0
pruefe() {  # pruefe NAME COMMAND...: runs a check, reports it, goes on either way
  local name=$1; shift
  if "$@"; then echo "ok:   $name"; else echo "FAIL: $name" >&2; fehler=$((fehler + 1)); fi
}

pruefe "lintian: no error, no warning" lintian --fail-on error,warning "$deb"
# One package per release: built on Debian N, its version ends in ~debN, and
# it installs on that release (dpkg-shlibdeps took the versions from it).
release=$(. /etc/os-release && echo "${ID:-}:${VERSION_ID:-}")
if [[ $release =~ ^debian:[0-9]+$ ]]; then
  pruefe "the version $version names Debian ${release#debian:}" \
    test "${version##*~}" = "deb${release#debian:}"
  pruefe "the Wayland platform plugin recommended" \
    grep -qw qt6-wayland <<<"$(dpkg-deb -f "$deb" Recommends)"
fi

arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
chmod 755 "$arbeit"
wurzel=$arbeit/wurzel
dpkg-deb -x "$deb" "$wurzel"
bin=$wurzel/usr/bin
pruefe "desktop-file-validate" desktop-file-validate "$wurzel"/usr/share/applications/*.desktop
pruefe "bash completion installed and readable" \
  bash -n "$wurzel"/usr/share/bash-completion/completions/wechselwerk-umrechnen
# The manual pages as man shows them: German header, no word broken by
# English hyphenation rules (groff marks such a break with U+2010).
manseite() {  # manseite NAME
  local seite=$wurzel/usr/share/man/man1/$1.1.gz text
  text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$seite") && head -n 1 <<<"$text" | grep -q "Benutzerbefehle" ||
    { echo "$1: header '$(head -n 1 <<<"$text")'" >&2; return 1; }
  text=$(LC_ALL=C.UTF-8 MANWIDTH=60 man -l "$seite") || return 1
  if grep -n $'\xe2\x80\x90$' <<<"$text" >&2; then echo "$1: hyphenated" >&2; return 1; fi
}
pruefe "manual page wechselwerk(1)" manseite wechselwerk
pruefe "manual page wechselwerk-umrechnen(1)" manseite wechselwerk-umrechnen
# Clean: nothing beyond the pedantic note on the id's capitals, which the
# desktop file name and the X11 window class share and cannot change.
appstream_sauber() {
  local aus
  aus=$(appstreamcli validate --pedantic --no-net "$wurzel"/usr/share/metainfo/*.metainfo.xml) ||
    { echo "$aus" >&2; return 1; }
  if grep -E '^[EWI]:' <<<"$aus" >&2; then return 1; fi
}
pruefe "appstreamcli validate" appstream_sauber

# The user: nobody when we are root, else ourselves; either way the unpacked
# tree is read-only for them.
if [ "$(id -u)" -eq 0 ]; then
  nutzer=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  eigner=65534:65534
else
  nutzer=()
  eigner=$(id -u):$(id -g)
fi
neues_heim() {
  local heim=$arbeit/$1
  mkdir -m 700 "$heim"
  chown "$eigner" "$heim"
  echo "$heim"
}
# Every program is exec'd in turn, so a background start's $! is the program's.
als_nutzer() {  # als_nutzer HOME COMMAND...
  local heim=$1; shift
  exec "${nutzer[@]}" env -i HOME="$heim" PATH=/usr/bin:/bin LANG=C.UTF-8 \
    XDG_RUNTIME_DIR="$heim" XDG_CONFIG_DIRS="$wurzel/etc/xdg" QT_QPA_PLATFORM=offscreen "$@"
}

# The window, closed by SIGTERM once it handles that signal, as a logout
# would close it. No error may be shown: a message box would keep it open.
fenster() {  # fenster HOME: 0 when it closed normally and wrote nothing to stderr that is ours
  local heim=$1 pid status=0
  (als_nutzer "$heim" "$bin/wechselwerk") 2>"$heim.err" &
  pid=$!
  # SigCgt bit 14 is SIGTERM: from then on it closes cleanly.
  for _ in $(seq 1 300); do
    grep -q '^SigCgt:' /proc/$pid/status 2>/dev/null &&
      (( 0x$(awk '/^SigCgt:/ {print $2}' /proc/$pid/status) & 0x4000 )) && break
    sleep 0.1
  done
  sleep 4  # the splash, then the main window
  kill -TERM $pid
  for _ in $(seq 1 300); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  if kill -0 $pid 2>/dev/null; then
    echo "the window did not close (an error box?)" >&2; kill -KILL $pid; wait $pid || true; return 1
  fi
  wait $pid || status=$?
  # Qt may warn about the environment; an error of ours would name the file.
  if grep -q "Talvo.ini\|Ordner" "$heim.err"; then cat "$heim.err" >&2; return 1; fi
  return $status
}

umrechnen() {  # umrechnen HOME EXPECTED ARGS...
  local heim=$1 erwartet=$2; shift 2
  local aus
  aus=$( (als_nutzer "$heim" "$bin/wechselwerk-umrechnen" "$@") ) && [ "$aus" = "$erwartet" ] ||
    { echo "got '$aus', expected '$erwartet'" >&2; return 1; }
}

chmod -R a-w "$wurzel"
heim=$(neues_heim anna)
pruefe "wechselwerk --version" \
  test "$( (als_nutzer "$heim" "$bin/wechselwerk" --version) )" = "wechselwerk $upstream"
pruefe "wechselwerk-umrechnen --version" \
  test "$( (als_nutzer "$heim" "$bin/wechselwerk-umrechnen" --version) 2>&1 | head -n 1)" = \
  "wechselwerk-umrechnen $upstream"
pruefe "a conversion" umrechnen "$heim" "1.000,00" \
  --von DEM --nach EUR --dezimal , --tausender . 1955,83
pruefe "the window closes normally" fenster "$heim"
ini=$heim/.config/Wechselwerk/Talvo.ini
pruefe "the user's file holds the view" grep -q '^\[Ansicht\]' "$ini"
pruefe "the user's directory is private" test "$(stat -c %a "$(dirname "$ini")")" = 700
pruefe "nothing written into the installed tree" test -z "$(find "$wurzel" -newer "$deb" -newer "$heim")"

# An administrator's file in $XDG_CONFIG_DIRS: read until the user has their
# own, and carried over into it by the window. One beside the installed
# program, where dpkg knows nothing of it, counts for nothing.
chmod u+w "$wurzel" "$bin"
mkdir -p "$wurzel/etc/xdg/Wechselwerk"
printf '[Kurse]\r\nEins=1,25\r\n[ISO]\r\nEins=CHF\r\n' > "$wurzel/etc/xdg/Wechselwerk/Talvo.ini"
printf '[Kurse]\r\nEins=4\r\n[ISO]\r\nEins=GBP\r\n' > "$bin/Talvo.ini"
chmod -R a-w "$wurzel"
heim=$(neues_heim bert)
pruefe "the tool reads the administrator's file" umrechnen "$heim" "2,00" \
  --von CHF --nach EUR --dezimal , --tausender . 2,5
pruefe "the window closes normally (administrator's file)" fenster "$heim"
ini=$heim/.config/Wechselwerk/Talvo.ini
pruefe "the user's file keeps the administrator's currencies" grep -q '^Eins=CHF' "$ini"
pruefe "... and holds the view" grep -q '^\[Ansicht\]' "$ini"

chmod -R u+w "$wurzel"
if [ $fehler -ne 0 ]; then echo "test-package: $fehler check(s) failed" >&2; exit 1; fi
echo "test-package: all checks passed"
