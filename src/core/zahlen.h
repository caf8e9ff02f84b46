#pragma once
// Number parser and the three float formats. Independent of the C library's
// locale: the separators are always passed in.
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

static_assert(std::numeric_limits<long double>::digits == 64,
              "Wechselwerk needs long double to be the x87 80-bit extended type");

namespace ww {

// The user's separators, as UTF-8 text (a separator may be several bytes,
// e.g. U+2019 in de_CH, U+202F in fr_FR, U+00A0 in de_AT).
struct Trennzeichen {
    std::string dezimal{","};
    std::string tausender{"."};
    bool operator==(const Trennzeichen&) const = default;
};

// Leading/trailing spaces; optional sign; digits; optional decimal separator and
// digits; optional exponent. Returns the nearest 80-bit value.
// Throws KonvertierungsFehler with the whole text.
long double ParseZahl(std::string_view text, const Trennzeichen& t);

// Same grammar, no exception; false when the text is not a number.
bool TryParseZahl(std::string_view text, const Trennzeichen& t, long double& wert) noexcept;

// Fixed-point parse with four decimals (a currency value): returns value * 10000,
// an exact half at the fifth decimal going to the even neighbour.
// Throws KonvertierungsFehler (also when the value does not fit).
std::int64_t ParseFestkomma(std::string_view text, const Trennzeichen& t);

// Number format: grouped integer digits, exactly D decimals; general format when
// the value has more than P integer digits.
std::string FormatZahl(long double wert, int praezision, int dezimalen, const Trennzeichen& t);
// As FormatZahl, without thousands separators.
std::string FormatFestkomma(long double wert, int praezision, int dezimalen, const Trennzeichen& t);
// Shortest form with at most P significant digits; exponent form outside 1E-4 .. 1E(P).
std::string FormatAllgemein(long double wert, int praezision, const Trennzeichen& t);

}  // namespace ww
