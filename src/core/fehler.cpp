/*
 * Builds the message each error hands to its base class, so what() gives the finished German text,
 * while the text or kind that caused it stays readable on its own.
 */
#include "core/fehler.h"

namespace ww {

KonvertierungsFehler::KonvertierungsFehler(const std::string& text)
    : Fehler("'" + text + "' ist kein gültiger Gleitkommawert"), text_(text) {}

namespace {

const char* Meldung(GleitkommaFehler::Art art) {
    switch (art) {
        case GleitkommaFehler::Art::DivisionDurchNull:
            return "Gleitkommadivision durch Null";
        case GleitkommaFehler::Art::Ueberlauf:
            return "Gleitkommaüberlauf";
        // Leaves the switch for the return below, which serves as the default too.
        case GleitkommaFehler::Art::Ungueltig:
            break;
    }
    return "Ungültige Gleitkommaoperation";
}

}  // namespace

GleitkommaFehler::GleitkommaFehler(Art art) : Fehler(Meldung(art)), art_(art) {}

}  // namespace ww
