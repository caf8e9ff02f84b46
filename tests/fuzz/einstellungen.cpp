// The settings load on any file, under every separator set (the first byte
// picks it): slots stay valid, rates are finite, texts valid UTF-8.
// Saving the view afterwards changes the view's three keys and nothing else.
#include <cmath>
#include <cstring>

#include "core/umrechnung.h"
#include "hilfen.h"
#include "settings/einstellungen.h"

namespace {

namespace fuzz = ww::fuzz;

void PruefeGeladen(const ww::Einstellungen& e) {
    WW_PRUEFE(ww::GueltigerSlot(e.w) && ww::GueltigerSlot(e.a));
    for (const double kurs : e.kurse) WW_PRUEFE(std::isfinite(kurs));
    for (const auto* texte : {&e.iso, &e.namen}) {
        for (const std::string& text : *texte) {
            const std::optional<std::size_t> zeichen = fuzz::Utf8Zeichen(text);
            WW_PRUEFE(zeichen && *zeichen <= 2047);
        }
    }
}

bool GleichBisAufAnsicht(const ww::Einstellungen& a, const ww::Einstellungen& b) {
    // Compared by bits: a rate may be -0.
    for (std::size_t i = 0; i < a.kurse.size(); ++i) {
        if (std::memcmp(&a.kurse[i], &b.kurse[i], sizeof(double)) != 0) return false;
    }
    return a.iso == b.iso && a.namen == b.namen && a.ontop == b.ontop;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse == 0) return 0;
    const ww::Trennzeichen& t = fuzz::Waehle(daten[0]);
    const auto datei = fuzz::Arbeitsverzeichnis() / ww::kEinstellungsDatei;
    fuzz::Schreibe(datei, {reinterpret_cast<const char*>(daten + 1), groesse - 1});

    const ww::Einstellungen e = ww::Lade(datei, t);
    PruefeGeladen(e);
    if (e.status == ww::Dateistatus::UnbekannteKodierung) {
        // Never written into.
        const std::optional<std::string> vorher = fuzz::Inhalt(datei);
        bool geschrieben = true;
        try {
            ww::SpeichereAnsicht(datei, 3, 12, false, t);
        } catch (const ww::SchreibFehler&) {
            geschrieben = false;
        }
        WW_PRUEFE(!geschrieben && fuzz::Inhalt(datei) == vorher);
        return 0;
    }

    // Other slots than the loaded ones, so that every key really changes.
    const int w = e.w % ww::kLetzterSlot + 1;
    const int a = (e.a + 4) % ww::kLetzterSlot + 1;
    ww::SpeichereAnsicht(datei, w, a, !e.maximized, t);
    const ww::Einstellungen danach = ww::Lade(datei, t);
    PruefeGeladen(danach);
    WW_PRUEFE(danach.w == w && danach.a == a && danach.maximized == !e.maximized);
    WW_PRUEFE(GleichBisAufAnsicht(e, danach));
    return 0;
}
