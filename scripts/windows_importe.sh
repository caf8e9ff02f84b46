#!/usr/bin/env bash
# Checks that each given Windows program needs only DLLs that every Windows
# has: the C and C++ runtimes and winpthread are linked in, so any other DLL
# (libstdc++-6, libgcc_s_seh-1, libwinpthread-1, a toolkit) would be missing
# on a bare Windows. Prints the imports; exit status 1 names what is foreign.
#   scripts/windows_importe.sh PROGRAMM.exe...
set -euo pipefail

objdump=${OBJDUMP:-x86_64-w64-mingw32-objdump}
# Windows' own libraries, lower case; api-ms-win-* are its API sets.
erlaubt='^(kernel32|user32|gdi32|shell32|comctl32|comdlg32|advapi32|oleacc|ole32|oleaut32|uxtheme|dwmapi|shlwapi|version|winmm|imm32|msimg32|ws2_32|bcrypt|winhttp|msvcrt|ucrtbase|api-ms-win-[a-z0-9-]+)\.dll$'

if [ $# -eq 0 ]; then
  echo "usage: $0 PROGRAMM.exe..." >&2
  exit 2
fi

fremd=0
for programm in "$@"; do
  # objdump prints nothing for a file it cannot read as PE; that must not pass.
  kopf=$("$objdump" -p "$programm") || exit 2
  if ! grep -q '^The Import Tables' <<<"$kopf"; then
    echo "$programm: no import table found" >&2
    exit 2
  fi
  dlls=$(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$kopf" | tr -d '\r' | sort -fu)
  echo "$programm: $(tr '\n' ' ' <<<"$dlls")"
  while read -r dll; do
    [ -n "$dll" ] || continue
    if ! grep -Eq "$erlaubt" <<<"${dll,,}"; then
      echo "$programm: needs $dll, which Windows does not bring" >&2
      fremd=1
    fi
  done <<<"$dlls"
done
exit $fremd
