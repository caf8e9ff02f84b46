// What the transport does the same on every platform: the address is checked
// before any connection, redirects are followed here one at a time (so every
// target passes the same check, and https never leads to http), and an answer
// other than 2xx becomes a message.
#include <algorithm>
#include <atomic>

#include "kurse/abruf_intern.h"

namespace ww::kurse {

namespace {

// Atomic, since fetches may run on several threads at once.
std::atomic<std::size_t> anfragen{0};

std::string Name(const Adresse& a) {
    return FuerMeldung(a.host);
}

// Other 3xx codes, such as 300 and 304, are left out, so Hole reports them as errors.
bool IstUmleitung(long status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

}  // namespace

void ZaehleAnfrage() {
    ++anfragen;
}
std::size_t AnzahlAnfragen() {
    return anfragen.load();
}

namespace meldung {
std::string KeineVerbindung(const Adresse& a) {
    return "Keine Verbindung zu " + Name(a);
}
std::string AntwortetNicht(const Adresse& a) {
    return Name(a) + " antwortet nicht";
}
std::string ZuGross(const Adresse& a) {
    return "Die Antwort von " + Name(a) + " ist zu groß";
}
std::string Zertifikat(const Adresse& a) {
    return "Das Zertifikat von " + Name(a) + " ist nicht vertrauenswürdig";
}
std::string NichtSicher(const Adresse& a) {
    return "Keine sichere Verbindung zu " + Name(a) + " möglich";
}
std::string Abgebrochen(const Adresse& a) {
    return "Die Verbindung zu " + Name(a) + " brach ab";
}
std::string Unlesbar(const Adresse& a) {
    return "Die Antwort von " + Name(a) + " ist nicht lesbar";
}
std::string Sonstiges(const Adresse& a, const std::string& ursache) {
    return "Der Abruf von " + Name(a) + " schlug fehl (" + ursache + ")";
}
}  // namespace meldung

Antwort Hole(const std::string& text, const std::string& caDatei, const Grenzen& grenzen) {
    // One deadline for the whole chain: each HoleEinmal gets the same end time, so a redirect does
    // not start the clock afresh.
    const Uhr::time_point bis = Uhr::now() + grenzen.gesamt;
    Antwort antwort;
    auto adresse = LiesAdresse(text, antwort.fehler);
    if (!adresse) return antwort;
    for (int umleitungen = 0;; ++umleitungen) {
        Einzelantwort e = HoleEinmal(*adresse, caDatei, grenzen, bis);
        // A failed transfer is reported before the status is looked at.
        if (!e.fehler.empty()) {
            antwort.fehler = std::move(e.fehler);
            return antwort;
        }
        if (e.status >= 200 && e.status <= 299) {
            antwort.ok = true;
            antwort.inhalt = std::move(e.inhalt);
            return antwort;
        }
        // A redirect that names no target cannot be followed and ends here too, reported with its
        // status.
        if (!IstUmleitung(e.status) || e.ort.empty()) {
            antwort.fehler = Name(*adresse) + " meldet Fehler " + std::to_string(e.status);
            return antwort;
        }
        // Tested before following: with a limit of 3, umleitungen runs from 0 to 3, so up to four
        // requests are made and a fourth redirect is the error.
        if (umleitungen == grenzen.maxUmleitungen) {
            antwort.fehler = Name(*adresse) + " leitet zu oft weiter";
            return antwort;
        }
        auto ziel = Umleitungsziel(*adresse, e.ort, antwort.fehler);
        if (!ziel) return antwort;
        // The comparison is with the address just left, not the first one: http to https is
        // allowed, but a later step back to http is refused.
        if (adresse->schema == "https" && ziel->schema != "https") {
            antwort.fehler = Name(*adresse) + " leitet auf eine unverschlüsselte Adresse weiter";
            return antwort;
        }
        // Checked once the target is known, so the message names the host that would have been
        // asked next.
        if (Uhr::now() >= bis) {
            antwort.fehler = meldung::AntwortetNicht(*ziel);
            return antwort;
        }
        adresse = std::move(ziel);
    }
}

Antwort Hole(const std::string& adresse, const std::string& ca_datei) {
    return Hole(adresse, ca_datei, Grenzen{});
}

}  // namespace ww::kurse
