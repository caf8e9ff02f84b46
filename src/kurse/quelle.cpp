/*
 * Gets a document from the transport or from a file and passes it through the strict reader, so
 * that the caller receives either a complete list or one German message. Errors in fetching pass
 * on unchanged; a refused document gets its source named before the reader's reason.
 */
#include "kurse/quelle.h"

#include <utility>

namespace ww::kurse {

bool IstAdresse(const std::string& quelle) {
    return quelle.find("://") != std::string::npos;
}

Geholt HoleKursliste(const std::string& quelle, std::chrono::sys_days heute) {
    const bool adresse = IstAdresse(quelle);
    const Antwort antwort = adresse ? Hole(quelle) : LiesQuelldatei(quelle);
    Geholt g;
    if (!antwort.ok) {
        g.fehler = antwort.fehler;
        return g;
    }
    Gelesen gelesen = LiesKursliste(antwort.inhalt, heute);
    if (!gelesen.ok) {
        g.fehler = (adresse ? "Die Antwort von " + quelle : "Die Datei '" + quelle + "'") +
                   " ist keine Kursliste: " + gelesen.fehler;
        return g;
    }
    g.ok = true;
    g.liste = std::move(gelesen.liste);
    return g;
}

}  // namespace ww::kurse
