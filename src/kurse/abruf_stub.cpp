// A stand-in for the transport until it is built: fetches nothing and says so.
#include "kurse/abruf.h"

namespace ww::kurse {

Antwort Hole(const std::string& adresse, const std::string&) {
    Antwort a;
    a.fehler = "Keine Verbindung zu " + adresse +
               ": das Holen über das Netz ist in dieser Ausgabe nicht verfügbar";
    return a;
}

}  // namespace ww::kurse
