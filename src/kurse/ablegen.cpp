/*
 * Picks the address the rates are fetched from and turns a fetched list into entries for the
 * settings file, which is set up before the rates are written to it.
 */
#include "kurse/ablegen.h"

#include <optional>

#include "kurse/datum.h"
#include "kurse/quelle.h"

namespace ww::kurse {

std::string Kursquelle(const Ablage& ablage) {
    if (std::optional<std::string> adresse = Kursadresse(ablage)) return *adresse;
    return kStandardAdresse;
}

std::vector<Listenkurs> AlsListenkurse(const Kursliste& liste) {
    std::vector<Listenkurs> kurse;
    kurse.reserve(liste.kurse.size());
    for (const Kurs& k : liste.kurse) kurse.push_back({k.code, k.text, k.wert});
    return kurse;
}

Kursabgleich SpeichereGeholt(const Ablage& ablage, const Kursliste& liste, const Trennzeichen& t) {
    RichteAblageEin(ablage);
    return SpeichereKursliste(ablage.datei, IsoDatum(liste.stand), AlsListenkurse(liste), t);
}

std::string MitTrenner(std::string text, const Trennzeichen& t) {
    // Only the first point is replaced: "0.86135" with a comma becomes "0,86135". Text without a
    // point comes back unchanged.
    if (const std::size_t punkt = text.find('.'); punkt != std::string::npos) {
        text.replace(punkt, 1, t.dezimal);
    }
    return text;
}

}  // namespace ww::kurse
