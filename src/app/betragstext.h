#pragma once
// The amount field's text rules that need no widget: the normalisation of a
// text set by the program or pasted, and the grouped display. Qt Core only, so
// that they can be tested and fuzzed on their own.
#include <QString>

#include "core/zahlen.h"

namespace ww {

inline constexpr long double kMaxBetrag = 999999999.99L;

// Trims spaces at both ends, drops the thousands separator (unless it equals the
// decimal separator), reads "." and "," as the decimal separator where neither
// is a separator of the locale; "" becomes "0" and "-" becomes "-0".
QString NormalisierterBetrag(QString text, const Trennzeichen& t);

// The text that replaces a text set by the program: normalised, parsed
// (KonvertierungsFehler), clamped to 0 .. kMaxBetrag and written with at most
// two decimals and no grouping; empty for 0.
QString BetragAusProgrammtext(const QString& text, const Trennzeichen& t);

// The grouped two-decimal display of a raw text; a text that is no number is
// shown as it is.
QString BetragsAnzeige(const QString& roh, const Trennzeichen& t);

}  // namespace ww
