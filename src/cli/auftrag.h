#pragma once
// What one run of wechselwerk-umrechnen converts: the conversion state set up
// from the options and the settings, and the conversion of one amount into the
// lines the tool prints.
#include <array>
#include <string>
#include <string_view>

#include "cli/optionen.h"
#include "core/umrechnung.h"

namespace ww::cli {

struct Auftrag {
    Umrechnung umrechnung;  // Eingabewaehrung is the --von slot
    bool alle = false;      // --nach alle: every slot in the window's order
    int ziel = kEuroSlot;   // otherwise the one target slot
};

// Separators (regional unless overridden), foreign currencies (--kurse, the
// settings file, or the defaults), the two slots. Throws OptionsFehler.
Auftrag BereiteVor(const Optionen& optionen, const Trennzeichen& regional);

// Appends the result lines of one amount to `aus`: one text, or for "alle" one
// "CODE\tTEXT" line per slot; on an error only "Fehler: " and its message.
// Returns false on an error.
bool RechneBetrag(const Auftrag& auftrag, std::string_view betrag, std::string& aus);

}  // namespace ww::cli
