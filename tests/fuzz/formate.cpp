// The three float formats on every 80-bit bit pattern: infinities, NaNs and
// the x87 encodings that are no number must raise GleitkommaFehler, never
// reach a text; every proper value must format, and its text must read back
// close to the value.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#include "core/fehler.h"
#include "core/ziffern.h"
#include "hilfen.h"

namespace {

using ww::fuzz::Ohne;

// The encodings the x87 itself produces for finite values: zero and the
// denormals without the explicit integer bit, the normal numbers with it.
bool Kanonisch(const std::uint8_t* bytes) {
    std::uint64_t mantisse = 0;
    std::uint16_t vorzeichenUndExponent = 0;
    std::memcpy(&mantisse, bytes, 8);
    std::memcpy(&vorzeichenUndExponent, bytes + 8, 2);
    const int exponent = vorzeichenUndExponent & 0x7FFF;
    const bool ganzzahlbit = (mantisse >> 63) != 0;
    if (exponent == 0) return !ganzzahlbit;
    return exponent != 0x7FFF && ganzzahlbit;
}

// Only digits, "-" at the start or after the "E", at most one "E", once the
// separators are taken out.
void PruefeZeichen(const std::string& text, const ww::Trennzeichen& t) {
    const std::string rest = Ohne(Ohne(text, t.tausender), t.dezimal);
    WW_PRUEFE(!rest.empty());
    bool e = false;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const char c = rest[i];
        if (c == 'E') {
            WW_PRUEFE(!e && i > 0);
            e = true;
        } else if (c == '-') {
            WW_PRUEFE(i == 0 || rest[i - 1] == 'E');
        } else {
            WW_PRUEFE(c >= '0' && c <= '9');
        }
    }
}

// The general format with P = 18 and "." built from glibc's 18 digits, which
// are exact and rounded to even like ours.
std::string NachPrintf(long double wert) {
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%.17Le", wert);
    std::string_view s(puffer);
    std::string text;
    if (s.front() == '-') {
        text = "-";
        s.remove_prefix(1);
    }
    std::string ziffern = std::string(1, s[0]) + std::string(s.substr(2, 17));
    const int x = std::atoi(puffer + (s.data() - puffer) + 20) + 1;
    while (!ziffern.empty() && ziffern.back() == '0') ziffern.pop_back();
    if (ziffern.empty()) return "0";
    const auto anzahl = static_cast<int>(ziffern.size());
    if (x > 18 || x < -3) {
        text += ziffern[0];
        if (anzahl > 1) text += "." + ziffern.substr(1);
        return text + "E" + std::to_string(x - 1);
    }
    if (x > 0) {
        text += ziffern.substr(0, static_cast<std::size_t>(std::min(x, anzahl)));
        if (x > anzahl) text.append(static_cast<std::size_t>(x - anzahl), '0');
        if (anzahl > x) text += "." + ziffern.substr(static_cast<std::size_t>(x));
        return text;
    }
    return text + "0." + std::string(static_cast<std::size_t>(-x), '0') + ziffern;
}

// The text read back lies within `toleranz` of the value, or the value is so
// close to the largest one that the rounded text may lie beyond it (with three
// digits, 1.1864E4932 is written 1,19E4932).
void PruefeRueckweg(const std::string& text, const ww::Trennzeichen& t, long double wert,
                    long double toleranz) {
    long double zurueck = 0;
    if (!ww::TryParseZahl(text, t, zurueck)) {
        WW_PRUEFE(std::fabs(wert) + toleranz > std::numeric_limits<long double>::max());
        return;
    }
    WW_PRUEFE(std::fabs(zurueck - wert) <= toleranz);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse < 13) return 0;
    long double wert = 0;  // the six bytes above the ten stay zero
    std::memcpy(&wert, daten, 10);
    const int p = static_cast<std::int8_t>(daten[10]);
    const int d = static_cast<std::int8_t>(daten[11]);
    const ww::Trennzeichen& t = ww::fuzz::Waehle(daten[12]);
    const bool kanonisch = Kanonisch(daten);

    std::string zahl;
    std::string festkomma;
    std::string allgemein;
    try {
        zahl = ww::FormatZahl(wert, p, d, t);
        festkomma = ww::FormatFestkomma(wert, p, d, t);
        allgemein = ww::FormatAllgemein(wert, p, t);
    } catch (const ww::GleitkommaFehler&) {
        WW_PRUEFE(!kanonisch);
        return 0;
    }
    WW_PRUEFE(!std::isnan(wert) && !std::isinf(wert));
    for (const std::string* text : {&zahl, &festkomma, &allgemein}) PruefeZeichen(*text, t);
    if (!kanonisch) return 0;  // what such a pattern is worth is the x87's business

    // The formats cut after P significant digits (1 to 18) and after D
    // decimals (0 to 18); twice the rounding error covers the 18-digit image
    // that comes first.
    const int pGueltig = std::clamp(p, 1, ww::intern::kBildStellen);
    const int dGueltig = std::clamp(d, 0, ww::intern::kBildStellen);
    const long double relativ = std::fabs(wert) * std::pow(10.0L, 1 - pGueltig);
    const long double kleinster = 0x1p-16445L;
    PruefeRueckweg(allgemein, t, wert, relativ + kleinster);
    WW_PRUEFE(ww::FormatAllgemein(wert, 18, ww::fuzz::kTrennzeichen[1]) == NachPrintf(wert));
    PruefeRueckweg(festkomma, t, wert, relativ + std::pow(10.0L, -dGueltig) + kleinster);

    // The number format is the fixed-point one with thousands separators, and
    // unless it fell back to the general format it has exactly D decimals.
    WW_PRUEFE(Ohne(zahl, t.tausender) == festkomma);
    if (festkomma.find('E') == std::string::npos) {
        const auto komma = festkomma.find(t.dezimal);
        if (dGueltig == 0) {
            WW_PRUEFE(komma == std::string::npos);
        } else {
            WW_PRUEFE(komma != std::string::npos && festkomma.size() - komma - t.dezimal.size() ==
                                                        static_cast<std::size_t>(dGueltig));
        }
    }
    return 0;
}
