// The INI reader and writer on any file, in any of its encodings. Every
// value read must be what the profile rules say (an independent model of them,
// profil_modell.h); writing a key leaves every other line and the encoding of
// the file as they were.
#include <algorithm>
#include <vector>

#include "hilfen.h"
#include "profil_modell.h"
#include "settings/ini.h"

namespace {

namespace fuzz = ww::fuzz;
namespace modell = ww::fuzz::modell;

// The program's own names, one with an umlaut and one the code page lacks.
constexpr ww::IniName kNamen[] = {
    {"Kurse", "Eins"}, {"ISO", "Zwei"},      {"Bezeichnung", "Drei"}, {"Ansicht", "Ontop"},
    {"Ansicht", "W"},  {"Währung", "Größe"}, {"\u20ac", "\u2019x"},   {"", ""},
};
constexpr std::size_t kW = 4;

// A line "W=..." with any spaces and tabs around the name, in either case.
bool IstW(std::u32string_view zeile) {
    zeile = modell::Getrimmt(zeile);
    if (zeile.empty() || (zeile[0] != U'w' && zeile[0] != U'W')) return false;
    zeile = modell::Getrimmt(zeile.substr(1));
    return !zeile.empty() && zeile[0] == U'=';
}

std::vector<std::u32string_view> OhneW(std::u32string_view text) {
    std::vector<std::u32string_view> zeilen = modell::Zeilen(text);
    std::erase_if(zeilen, IstW);
    return zeilen;
}

std::vector<std::optional<std::string>> ImModell(const modell::Dekodiert& datei) {
    std::vector<std::optional<std::string>> werte;
    for (const auto& [sektion, schluessel] : kNamen) {
        werte.push_back(modell::Wert(datei, sektion, schluessel));
    }
    return werte;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view inhalt(reinterpret_cast<const char*>(daten), groesse);
    const auto datei = fuzz::Arbeitsverzeichnis() / "Talvo.ini";
    fuzz::Schreibe(datei, inhalt);

    ww::IniDatei ini(datei);
    const modell::Dekodiert vorher = modell::Dekodiere(inhalt);
    if (vorher.form == modell::Form::Unbekannt) {
        // Not read, and never written into.
        ww::Dateistatus status{};
        const auto werte = ini.Lies(kNamen, &status);
        WW_PRUEFE(status == ww::Dateistatus::UnbekannteKodierung);
        WW_PRUEFE(std::all_of(werte.begin(), werte.end(), [](const auto& w) { return !w; }));
        bool geschrieben = true;
        try {
            ini.Schreibe("Ansicht", "W", "7");
        } catch (const ww::SchreibFehler&) {
            geschrieben = false;
        }
        WW_PRUEFE(!geschrieben && fuzz::Inhalt(datei) == std::string(inhalt));
        return 0;
    }
    const std::vector<std::optional<std::string>> erwartet = ImModell(vorher);
    // All keys from one reading, and one of them (by the size) on its own,
    // as the model says.
    WW_PRUEFE(ini.Lies(kNamen) == erwartet);
    const std::size_t einer = groesse % std::size(kNamen);
    WW_PRUEFE(ini.Lies(kNamen[einer].sektion, kNamen[einer].schluessel) == erwartet[einer]);

    ini.Schreibe("Ansicht", "W", "7");
    const std::optional<std::string> neu = fuzz::Inhalt(datei);
    WW_PRUEFE(neu.has_value());
    const modell::Dekodiert nachher = modell::Dekodiere(*neu);
    WW_PRUEFE(nachher.form == vorher.form);
    std::vector<std::optional<std::string>> geschrieben = erwartet;
    geschrieben[kW] = "7";
    WW_PRUEFE(ImModell(nachher) == geschrieben);
    WW_PRUEFE(ini.Lies(kNamen) == geschrieben);

    // Apart from "W" lines only the section's header may have been added, at the end.
    std::vector<std::u32string_view> alt = OhneW(vorher.text);
    const std::vector<std::u32string_view> jetzt = OhneW(nachher.text);
    if (jetzt.size() == alt.size() + 1) alt.emplace_back(U"[Ansicht]");
    WW_PRUEFE(alt == jetzt);
    return 0;
}
