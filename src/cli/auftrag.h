#pragma once
// What one run of wechselwerk-umrechnen converts: the conversion state set up
// from the options and the settings, and the conversion of one amount into the
// text the tool prints.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/optionen.h"
#include "core/umrechnung.h"

namespace ww::cli {

// Targets from the last fetched rate list that are none of the slots (--nach
// CHF) are numbered from here, in the order of Auftrag::listenKurse.
inline constexpr int kErsterListenZiel = 1000;

struct Auftrag {
    Umrechnung umrechnung;  // Eingabewaehrung is the --von slot
    // Target slots in the order named; "alle" names every slot in the window's order.
    std::vector<int> ziele{kEuroSlot};
    bool alle = false;     // --nach alle: whole lines give a "CODE\tTEXT" line per slot
    std::size_t feld = 0;  // --feld, counted from 1; 0 converts whole lines
    char trenner = '\t';   // between fields, also between the results of several targets
    bool anhaengen = false;
    bool kopfzeile = false;
    // Messages from setting up (a settings file that could not be used), for
    // main to write as the tool's own.
    std::vector<std::string> hinweise;
    // Code and rate of each list target.
    std::vector<std::pair<std::string, double>> listenKurse;
    // --von a code of the list: its rate; Eingabewaehrung is then the euro's slot.
    double vonListenKurs = 0;

    // An amount text in euro, and a target's code and the euro amount in it,
    // for slots and list currencies alike.
    long double InEuro(std::string_view betrag) const;
    std::string Code(int ziel) const;
    long double AusEuro(long double euro, int ziel) const;
};

// Separators (regional unless overridden), foreign currencies (--kurse, the
// settings file, or the defaults), the slots, the field options. Throws
// OptionsFehler. Says once on standard error when fetched rates that the
// conversion uses are older than seven days.
Auftrag BereiteVor(const Optionen& optionen, const Trennzeichen& regional);

// Appends the output of one whole-line amount to `aus`: the results of the
// targets separated by the field separator, or for "alle" one "CODE\tTEXT" line
// per slot; on an error only "Fehler: " and its message. Each line ends in
// `zeilenende`. Returns false on an error.
bool RechneBetrag(const Auftrag& auftrag, std::string_view betrag, std::string& aus,
                  char zeilenende = '\n');

// A field as a CSV writer puts it: in double quotes (inner quotes doubled) when
// asked to or when it holds the separator, a quote or a line break.
void HaengeFeldAn(std::string& aus, std::string_view text, char trenner, bool zitiert);

}  // namespace ww::cli
