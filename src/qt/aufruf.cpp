#include "qt/aufruf.h"

#include <cstdio>
#include <string_view>

namespace ww {

namespace {

constexpr std::string_view kHilfe =
    "Aufruf: wechselwerk [--einstellungen DATEI]\n"
    "\n"
    "Rechnet Beträge zwischen Euro, den alten Landeswährungen und drei\n"
    "Fremdwährungen um.\n"
    "\n"
    "  --einstellungen DATEI  Einstellungen aus DATEI lesen und dorthin speichern\n"
    "  -h, --help, --hilfe    diese Hilfe\n"
    "  -V, --version          die Versionsnummer\n"
    "\n"
    "Ohne --einstellungen gilt Talvo.ini neben dem Programm, solange dort\n"
    "geschrieben werden darf und das Programm nicht für alle installiert ist;\n"
    "sonst die eigene Datei jedes Benutzers, $XDG_CONFIG_HOME/Wechselwerk/Talvo.ini\n"
    "(meist ~/.config/Wechselwerk/Talvo.ini).\n"
    "Dazu versteht das Programm die Optionen von Qt, etwa -platform.\n"
    "\n"
    "Rückgabewert: 0 beendet, 1 der Ordner für die Einstellungen ist unbrauchbar,\n"
    "2 unbrauchbare Optionen.\n";

}  // namespace

Aufruf LiesAufruf(const std::vector<std::string>& argumente, bool qtOptionenEntfernt) {
    return LiesAufruf(argumente, qtOptionenEntfernt, kHilfe);
}

int GibAus(const Aufruf& aufruf) {
    std::fputs(aufruf.ausgabe.c_str(), aufruf.ende == 0 ? stdout : stderr);
    return aufruf.ende.value_or(0);
}

}  // namespace ww
