#pragma once
// The one reader of amounts, for the window and the tool alike: text to
// number, nothing else. An amount arrives in four ways, and each has its rule:
//  - typed: character by character into the window's amount field;
//  - set by the program: normalised, clamped and rewritten (BetragAusProgrammtext);
//  - pasted: the clipboard's text, which may be any result the window showed,
//    thousands separators and all;
//  - grouped: a result as the window and the tool write it, with thousands
//    separators in proper groups of three.
#include <string>
#include <string_view>

#include "core/zahlen.h"

namespace ww {

inline constexpr long double kMaxBetrag = 999999999.99L;

enum class Betragsart { Getippt, VomProgramm, Eingefuegt, Gruppiert };

// Trims spaces at both ends, drops the thousands separator (unless it equals the
// decimal separator), reads "." and "," as the decimal separator where neither
// is a separator of the locale; "" becomes "0" and "-" becomes "-0".
std::string NormalisierterBetrag(std::string_view text, const Trennzeichen& t);

// The grouped way's first step: the text without the thousands separators
// that group the integer digits in threes (after spaces and one sign). False
// when a separator stands anywhere else; a text without one stays as it is.
bool OhneTausendergruppen(std::string_view text, const Trennzeichen& t, std::string& aus);

// Whether a text is an amount in the given way, and its value.
//  Getippt: the plain number parser, as the field holds it.
//  VomProgramm: the parser after NormalisierterBetrag.
//  Eingefuegt: not empty; without the locale's thousands separators it is a
//    number, and it stays one after NormalisierterBetrag, so the field takes it.
//  Gruppiert: the parser after OhneTausendergruppen.
bool LiesBetrag(std::string_view text, Betragsart art, const Trennzeichen& t, long double& wert);

// The text that replaces a text set by the program: normalised, parsed
// (KonvertierungsFehler), clamped to 0 .. kMaxBetrag and written with at most
// two decimals and no grouping; empty for 0.
std::string BetragAusProgrammtext(std::string_view text, const Trennzeichen& t);

// The grouped two-decimal display of a raw text; a text that is no number is
// shown as it is.
std::string BetragsAnzeige(std::string_view roh, const Trennzeichen& t);

}  // namespace ww
