#pragma once
// How the tool reads an amount: the shared reader's grouped way, thousands
// separators in proper groups of three, so that the tool's own output reads back.
#include <string>
#include <string_view>

#include "core/umrechnung.h"

namespace ww::cli {

// The amount converted into euro, as Umrechnung::InEuro does it, but also from
// "1.955,83" and "-1.234.567"; "1.23,4" and "12.34" stay invalid. Throws
// KonvertierungsFehler with the whole text as it was given (control
// characters written visibly) or GleitkommaFehler.
long double BetragInEuro(const Umrechnung& u, std::string_view text);

// For messages, which quote input: every control character (C0, DEL, C1) as
// "\xHH" with its number, and every byte that is no UTF-8 character as "\xHH"
// with its value, so that no input can move the cursor, change the colours or
// cut a message short at a NUL. The backslash stays as it is (Windows paths),
// so a text passes through twice unchanged.
std::string Sichtbar(std::string_view text);

}  // namespace ww::cli
