// The number parser and the fixed-point parser on any text, under every
// separator set. The parser claims the nearest 80-bit value, so glibc's
// strtold, which rounds correctly too, must agree bit for bit once the decimal
// separator is a "." (the C locale's, which this process never leaves).
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/fehler.h"
#include "hilfen.h"

namespace {

using ww::fuzz::Waehle;

// strtold on the text the grammar accepted; false when strtold did not read
// all of it (a lone separator, which is zero to us and nothing to strtold).
bool NachStrtold(std::string_view text, const ww::Trennzeichen& t, long double& wert) {
    std::string s(text);
    if (const auto i = s.find(t.dezimal); t.dezimal != "." && i != std::string::npos) {
        s.replace(i, t.dezimal.size(), ".");
    }
    const auto ende = s.find_last_not_of(' ') + 1;
    s.resize(ende);
    const char* anfang = s.c_str();
    char* rest = nullptr;
    wert = std::strtold(anfang, &rest);
    return rest == anfang + s.size();
}

void PruefeFestkomma(std::string_view text, const ww::Trennzeichen& t, bool gueltig,
                     long double wert) {
    try {
        const std::int64_t festkomma = ww::ParseFestkomma(text, t);
        WW_PRUEFE(gueltig);
        // Four decimals, rounded at the fifth: never more than half a unit off.
        const long double abstand = std::fabs(static_cast<long double>(festkomma) / 10000 - wert);
        WW_PRUEFE(abstand <= 0.00005L + std::fabs(wert) * 0x1p-60L);
    } catch (const ww::KonvertierungsFehler& f) {
        WW_PRUEFE(f.text() == text);
        // Only a text that is no number, or a value beyond 2^63 ten-thousandths.
        WW_PRUEFE(!gueltig || std::fabs(wert) >= 922337203685477.0L);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse == 0) return 0;
    const ww::Trennzeichen& t = Waehle(daten[0]);
    const std::string_view text(reinterpret_cast<const char*>(daten + 1), groesse - 1);

    long double wert = 0;
    const bool gueltig = ww::TryParseZahl(text, t, wert);
    try {
        const long double geworfen = ww::ParseZahl(text, t);
        WW_PRUEFE(gueltig);
        WW_PRUEFE(geworfen == wert && std::signbit(geworfen) == std::signbit(wert));
    } catch (const ww::KonvertierungsFehler& f) {
        WW_PRUEFE(!gueltig);
        WW_PRUEFE(f.text() == text);
    }

    if (gueltig) {
        WW_PRUEFE(std::isfinite(wert));
        long double erwartet = 0;
        if (NachStrtold(text, t, erwartet)) {
            WW_PRUEFE(wert == erwartet && std::signbit(wert) == std::signbit(erwartet));
        } else {
            WW_PRUEFE(wert == 0);
        }
    }
    PruefeFestkomma(text, t, gueltig, wert);
    return 0;
}
