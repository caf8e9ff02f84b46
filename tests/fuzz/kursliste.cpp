// The strict reader of the rate list: any bytes, never a crash, and what it
// accepts is a list as its users rely on: a date no later than tomorrow, at
// least one currency, three capitals each and none twice, every rate a normal
// positive double that its text gives to within the last bit.
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <set>

#include "hilfen.h"
#include "kurse/datum.h"
#include "kurse/kursliste.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    using namespace std::chrono;
    const sys_days heute = sys_days{year{2026} / 12 / 31};
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    const ww::kurse::Gelesen g = ww::kurse::LiesKursliste(text, heute);
    WW_PRUEFE(g.ok == g.fehler.empty());
    if (!g.ok) return 0;
    WW_PRUEFE(groesse <= ww::kurse::kMaxKursliste);
    WW_PRUEFE(g.liste.stand <= heute + days{1});
    WW_PRUEFE(ww::kurse::LiesDatum(ww::kurse::IsoDatum(g.liste.stand)) == g.liste.stand);
    WW_PRUEFE(!g.liste.kurse.empty());
    std::set<std::string> codes;
    for (const ww::kurse::Kurs& k : g.liste.kurse) {
        WW_PRUEFE(k.code.size() == 3 && codes.insert(k.code).second);
        for (const char c : k.code) WW_PRUEFE(c >= 'A' && c <= 'Z');
        WW_PRUEFE(std::isnormal(k.wert) && k.wert > 0);
        const double c = std::strtod(k.text.c_str(), nullptr);
        WW_PRUEFE(k.wert == c || std::nextafter(k.wert, c) == c);
    }
    return 0;
}
