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

Aufruf Unbrauchbar(const std::string& meldung) {
    return {2, "wechselwerk: " + meldung + "\nMehr mit --help.\n", std::nullopt};
}

}  // namespace

Aufruf LiesAufruf(const std::vector<std::string>& argumente, bool qtOptionenEntfernt) {
    Aufruf aufruf;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string& a = argumente[i];
        if (a == "-h" || a == "--help" || a == "--hilfe") return {0, std::string(kHilfe), {}};
        if (a == "-V" || a == "--version") return {0, "wechselwerk " WW_VERSION "\n", {}};
        if (a == "--einstellungen") {
            if (i + 1 == argumente.size()) return Unbrauchbar("--einstellungen braucht eine Datei");
            aufruf.einstellungen = argumente[++i];
        } else if (a.starts_with("--einstellungen=")) {
            aufruf.einstellungen = a.substr(a.find('=') + 1);
        } else if (!qtOptionenEntfernt) {
            continue;
        } else if (a.starts_with('-')) {
            return Unbrauchbar("unbekannte Option '" + a + "'");
        } else {
            return Unbrauchbar("unerwartetes Argument '" + a + "'");
        }
        if (aufruf.einstellungen->empty()) return Unbrauchbar("--einstellungen braucht eine Datei");
    }
    return aufruf;
}

int GibAus(const Aufruf& aufruf) {
    std::fputs(aufruf.ausgabe.c_str(), aufruf.ende == 0 ? stdout : stderr);
    return aufruf.ende.value_or(0);
}

}  // namespace ww
