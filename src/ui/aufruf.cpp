/*
 * Turns the command line into either a finished answer with an exit status or the settings file to
 * start the window with. The scan runs from left to right, and the first help, version or faulty
 * word ends it, so later words are not looked at. When it reaches the end, `ende` stays unset.
 */
#include "ui/aufruf.h"

namespace ww {

namespace {

Aufruf Unbrauchbar(const std::string& meldung) {
    return {2, "wechselwerk: " + meldung + "\nMehr mit --help.\n", std::nullopt};
}

}  // namespace

std::string Hilfetext(std::string_view eigenes) {
    return std::string(
               "Aufruf: wechselwerk [--einstellungen DATEI]\n"
               "\n"
               "Rechnet Beträge zwischen Euro, den alten Landeswährungen und drei\n"
               "Fremdwährungen um.\n"
               "\n"
               "  --einstellungen DATEI  Einstellungen aus DATEI lesen und dorthin speichern\n"
               "  -h, --help, --hilfe    diese Hilfe\n"
               "  -V, --version          die Versionsnummer\n"
               "\n") +
           std::string(eigenes) +
           "\n"
           "Rückgabewert: 0 beendet, 1 der Ordner für die Einstellungen ist unbrauchbar,\n"
           "2 unbrauchbare Optionen.\n";
}

Aufruf LiesAufruf(const std::vector<std::string>& argumente, bool fremdeSindFehler,
                  std::string_view hilfe) {
    Aufruf aufruf;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string& a = argumente[i];
        if (a == "-h" || a == "--help" || a == "--hilfe") return {0, std::string(hilfe), {}};
        if (a == "-V" || a == "--version") return {0, "wechselwerk " WW_VERSION "\n", {}};
        if (a == "--einstellungen") {
            if (i + 1 == argumente.size()) return Unbrauchbar("--einstellungen braucht eine Datei");
            // Takes the next word whatever it looks like: "--einstellungen --help" names a file
            // "--help". If the option is repeated, the last name wins.
            aufruf.einstellungen = argumente[++i];
        } else if (a.starts_with("--einstellungen=")) {
            // Cuts at the first "=", so the file name may contain more of them.
            aufruf.einstellungen = a.substr(a.find('=') + 1);
        } else if (!fremdeSindFehler) {
            continue;
        } else if (a.starts_with('-')) {
            return Unbrauchbar("unbekannte Option '" + a + "'");
        } else {
            return Unbrauchbar("unerwartetes Argument '" + a + "'");
        }
        // Only the two settings branches arrive here, so `einstellungen` is set; the others
        // continue or return.
        if (aufruf.einstellungen->empty()) return Unbrauchbar("--einstellungen braucht eine Datei");
    }
    return aufruf;
}

}  // namespace ww
