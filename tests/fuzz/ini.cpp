// The INI reader and writer on any file. Reading never fails and gives valid
// UTF-8 of at most 2047 characters on one line; writing a key leaves every
// other line of the file as it was.
#include <algorithm>
#include <vector>

#include "hilfen.h"
#include "settings/ini.h"

namespace {

namespace fuzz = ww::fuzz;

std::vector<std::string> Zeilen(std::string_view text) {
    std::vector<std::string> zeilen;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto ende = std::min(text.find_first_of("\r\n", i), text.size());
        zeilen.emplace_back(text.substr(i, ende - i));
        i = ende + 1;
        if (ende + 1 < text.size() && text[ende] == '\r' && text[ende + 1] == '\n') ++i;
    }
    return zeilen;
}

bool IstKlein(char c, char klein) {
    return c == klein || c == klein - 'a' + 'A';
}

// A line "W=..." with any spaces and tabs around the name, in either case.
bool IstW(std::string_view zeile) {
    const auto anfang = zeile.find_first_not_of(" \t");
    if (anfang == std::string_view::npos || !IstKlein(zeile[anfang], 'w')) return false;
    const auto gleich = zeile.find_first_not_of(" \t", anfang + 1);
    return gleich != std::string_view::npos && zeile[gleich] == '=';
}

std::vector<std::string> OhneW(std::vector<std::string> zeilen) {
    std::erase_if(zeilen, IstW);
    return zeilen;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view inhalt(reinterpret_cast<const char*>(daten), groesse);
    const auto datei = fuzz::Arbeitsverzeichnis() / "Talvo.ini";
    fuzz::Schreibe(datei, inhalt);

    ww::IniDatei ini(datei);
    // The program's own names, one with an umlaut and one the code page lacks.
    constexpr std::string_view kNamen[][2] = {
        {"Kurse", "Eins"}, {"ISO", "Zwei"},      {"Bezeichnung", "Drei"}, {"Ansicht", "Ontop"},
        {"Ansicht", "W"},  {"Währung", "Größe"}, {"\u20ac", "\u2019x"},   {"", ""},
    };
    for (const auto& [sektion, schluessel] : kNamen) {
        const std::optional<std::string> wert = ini.Lies(sektion, schluessel);
        if (!wert) continue;
        const std::optional<std::size_t> zeichen = fuzz::Utf8Zeichen(*wert);
        WW_PRUEFE(zeichen && *zeichen <= 2047);
        WW_PRUEFE(wert->find_first_of("\r\n") == std::string::npos);
    }

    ini.Schreibe("Ansicht", "W", "7");
    WW_PRUEFE(ini.Lies("Ansicht", "W") == "7");
    const std::optional<std::string> neu = fuzz::Inhalt(datei);
    WW_PRUEFE(neu.has_value());
    // Apart from "W" lines only the section's header may have been added, at the end.
    std::vector<std::string> vorher = OhneW(Zeilen(inhalt));
    const std::vector<std::string> nachher = OhneW(Zeilen(*neu));
    if (nachher.size() == vorher.size() + 1) vorher.emplace_back("[Ansicht]");
    WW_PRUEFE(vorher == nachher);
    return 0;
}
