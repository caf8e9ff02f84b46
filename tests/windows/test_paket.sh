#!/usr/bin/env bash
# The Windows delivery as a user meets it, in a Wine prefix of its own: the
# unpacked zip, then the installer: silent install, what it put where, the
# installed programs with their icon, version and imports, the installed tool
# with the user's settings in %APPDATA%, silent uninstall, and the settings
# still there afterwards.
#   tests/windows/test_paket.sh ZIP SETUP.exe
set -euo pipefail

quelle=$(cd "$(dirname "$0")/../.." && pwd)
zip=$(realpath "$1")
setup=$(realpath "$2")
arbeit=$(mktemp -d)
export WINEPREFIX=$arbeit/wine WINEDEBUG=-all LC_ALL=C
trap 'wineserver -k 2>/dev/null || true; rm -rf "$arbeit"' EXIT

fehler=0
pruefe() {  # pruefe TEXT COMMAND...: runs the command, reports TEXT on failure
  local text=$1
  shift
  if "$@"; then echo "ok: $text"; else echo "FAILED: $text" >&2; fehler=1; fi
}
unix() { winepath -u "$(wine cmd /c echo "$1" | tr -d '\r')" 2>/dev/null; }
# The resources of an .exe as windres reads them back: the icon group that
# Explorer shows and the version block that names the file itself.
ressourcen() {  # ressourcen PROGRAMM.exe
  local rc
  rc=$(x86_64-w64-mingw32-windres -J coff -O rc "$1") || return 1
  grep -q 'RT_GROUP_ICON' <<<"$rc" &&
    grep -q "VALUE \"OriginalFilename\", \"$(basename "$1")\"" <<<"$rc" &&
    grep -q 'VALUE "ProductName", "Wechselwerk"' <<<"$rc"
}

wineboot --init 2>/dev/null
wineserver -w
programme=$(unix '%LOCALAPPDATA%')/Programs/Wechselwerk
startmenue=$(unix '%APPDATA%')/Microsoft/Windows/Start\ Menu/Programs/Wechselwerk
einstellungen=$(unix '%APPDATA%')/Wechselwerk
schluessel='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Wechselwerk'

# The zip: one folder, the texts for Windows editors, a tool that runs.
mkdir "$arbeit/zip"
(cd "$arbeit/zip" && cmake -E tar xf "$zip")
ordner=$arbeit/zip/Wechselwerk
echo "--- zip:"
(cd "$arbeit/zip" && find . -type f -printf '%s\t%P\n')
pruefe "zip holds the folder Wechselwerk only" test "$(ls -A "$arbeit/zip")" = Wechselwerk
pruefe "LIESMICH.txt in UTF-8 with BOM" test "$(head -c 3 "$ordner/LIESMICH.txt")" = $'\xef\xbb\xbf'
for text in LIESMICH.txt LICENSE.txt; do
  pruefe "$text with CRLF line ends only" \
    test "$(grep -c $'\r$' "$ordner/$text")" = "$(wc -l <"$ordner/$text")"
done
pruefe "tool from the zip runs" sh -c "wine '$ordner/wechselwerk-umrechnen.exe' --version | grep -q ."
pruefe "zip holds the window wechselwerk.exe" test -f "$ordner/wechselwerk.exe"
pruefe "LIESMICH.txt describes the window" grep -q '^wechselwerk\.exe' "$ordner/LIESMICH.txt"

# The user's own settings, from before the installation: a foreign currency.
mkdir -p "$einstellungen"
printf '[ISO]\r\nEins=XYZ\r\n[Kurse]\r\nEins=2\r\n' >"$einstellungen/Talvo.ini"
cp "$einstellungen/Talvo.ini" "$arbeit/Talvo.vorher"

start=$(date +%s%N)
wine "$setup" /S
wineserver -w
echo "installed in $(( ($(date +%s%N) - start) / 1000000 )) ms"
echo "--- installed:"
(cd "$programme/.." && find Wechselwerk -type f -printf '%s\t%p\n')
(cd "$startmenue/.." && find Wechselwerk -type f -printf '%p\n')
wine reg query "$schluessel" | tr -d '\r' | sed -n 's/^ *//p'
echo "---"

# Everything of the zip, and the uninstaller.
for datei in $(ls "$ordner") Deinstallieren.exe; do
  pruefe "$datei installed" test -f "$programme/$datei"
done
pruefe "Start menu folder with its links" test -f "$startmenue/Liesmich.lnk"
# A link keeps its target's path; Wine's may hold it in UTF-16 only.
pruefe "Start menu entry for the window" sh -c "test -f '$startmenue/Wechselwerk.lnk' &&
  { strings -a '$startmenue/Wechselwerk.lnk'; strings -a -el '$startmenue/Wechselwerk.lnk'; } |
  grep -qi 'wechselwerk\.exe'"
for exe in wechselwerk.exe wechselwerk-umrechnen.exe; do
  pruefe "installed $exe has its icon and version resource" ressourcen "$programme/$exe"
done
pruefe "installed programs need only Windows' own DLLs" \
  bash "$quelle/scripts/windows_importe.sh" "$programme/wechselwerk.exe" "$programme/wechselwerk-umrechnen.exe"
pruefe "uninstall entry shows the window's icon" \
  sh -c "wine reg query '$schluessel' /v DisplayIcon | grep -qi 'wechselwerk\.exe,0'"
pruefe "uninstaller registered for the user" \
  sh -c "wine reg query '$schluessel' /v QuietUninstallString | grep -q 'Deinstallieren.exe\" /S'"

aus=$(wine "$programme/wechselwerk-umrechnen.exe" --von EUR --nach DEM,XYZ --dezimal . --tausender= 10 |
  tr -d '\r') || true
pruefe "installed tool converts with the user's currency (got: $(echo $aus))" \
  test "$aus" = "$(printf '19.56\t20.00')"
pruefe "nothing written beside the installed programs" test ! -e "$programme/Talvo.ini"

wine "$programme/Deinstallieren.exe" /S
wineserver -w  # the uninstaller runs on as a copy of itself
pruefe "program folder removed" test ! -e "$programme"
pruefe "Start menu folder removed" test ! -e "$startmenue"
pruefe "registration removed" sh -c "! wine reg query '$schluessel' >/dev/null 2>&1"
pruefe "the user's settings kept" cmp -s "$einstellungen/Talvo.ini" "$arbeit/Talvo.vorher"
exit $fehler
