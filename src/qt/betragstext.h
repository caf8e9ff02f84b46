#pragma once
// The amount field's text rules for Qt's strings; the rules themselves are
// those of core/betrag.h.
#include <QString>

#include "core/betrag.h"
#include "core/zahlen.h"

namespace ww {

// The text that replaces a text set by the program: normalised, parsed
// (KonvertierungsFehler), clamped to 0 .. kMaxBetrag and written with at most
// two decimals and no grouping; empty for 0.
QString BetragAusProgrammtext(const QString& text, const Trennzeichen& t);

// The grouped two-decimal display of a raw text; a text that is no number is
// shown as it is.
QString BetragsAnzeige(const QString& roh, const Trennzeichen& t);

}  // namespace ww
