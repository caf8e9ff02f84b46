#pragma once
// How the tool reads an amount: the shared reader's grouped way, thousands
// separators in proper groups of three, so that the tool's own output reads back.
#include <string>
#include <string_view>

#include "core/umrechnung.h"

namespace ww::cli {

// The amount converted into euro, as Umrechnung::InEuro does it, but also from
// "1.955,83" and "-1.234.567"; "1.23,4" and "12.34" stay invalid. Throws
// KonvertierungsFehler with the whole text as it was given (a NUL written
// visibly) or GleitkommaFehler.
long double BetragInEuro(const Umrechnung& u, std::string_view text);

// The text with every NUL written as "\0", so that a message shows all of it.
std::string MitSichtbaremNul(std::string_view text);
// For messages on a terminal: every control character written as "\0", "\t"
// or "\xHH", so that no input can move the cursor or change the colours.
std::string Sichtbar(std::string_view text);

}  // namespace ww::cli
