// The info dialog's save of what the user typed: names, codes and rates,
// into no file or a file in one of the three encodings, then a load. A save
// the rates refuse changes nothing; otherwise everything saved reads back as
// the profile rules (profil_modell.h) say a stored text reads back, and the
// rates two and three to their fifteen digits.
//
// Input: separator set, file ("0" none, "1" Windows-1252, "2" UTF-8, "3"
// UTF-16; plus 4 for on top), then the three rate texts, three codes and
// three names, separated by "|".
#include <cfloat>
#include <cmath>
#include <vector>

#include "core/fehler.h"
#include "hilfen.h"
#include "profil_modell.h"
#include "settings/einstellungen.h"

namespace {

namespace fuzz = ww::fuzz;
namespace modell = ww::fuzz::modell;

std::vector<std::string> Felder(std::string_view rest) {
    std::vector<std::string> felder;
    while (felder.size() < 8) {
        const std::size_t ende = rest.find('|');
        if (ende == std::string_view::npos) break;
        felder.emplace_back(rest.substr(0, ende));
        rest.remove_prefix(ende + 1);
    }
    felder.emplace_back(rest);
    felder.resize(9);
    return felder;
}

// Codes are stored upper-cased: ASCII and the Latin-1 letters à to þ.
std::string Gross(std::string_view utf8) {
    std::u32string text = modell::AusUtf8(utf8);
    for (char32_t& z : text) {
        if ((z >= U'a' && z <= U'z') || (z >= 0xE0 && z <= 0xFE && z != 0xF7)) z -= 0x20;
    }
    // Back to bytes, invalid ones and surrogates as they were.
    std::string aus;
    for (const char32_t z : text) {
        if (z >= modell::kFremdesByte) {
            aus += static_cast<char>(z - modell::kFremdesByte);
        } else {
            ww::HaengeUtf8An(aus, z);
        }
    }
    return aus;
}

// As the load reads a rate: the locale's separator, else "," or ".".
double Kurs(const std::string& text, const ww::Trennzeichen& t, double standard) {
    long double wert = 0;
    bool gelesen = ww::TryParseZahl(text, t, wert);
    for (const char* dezimal : {",", "."}) {
        if (!gelesen && t.dezimal != dezimal) {
            gelesen = ww::TryParseZahl(text, ww::Trennzeichen{dezimal, ""}, wert);
        }
    }
    if (!gelesen || !(std::fabs(wert) <= static_cast<long double>(DBL_MAX))) return standard;
    return static_cast<double>(wert);
}

bool Nah(double gelesen, double gespeichert) {
    return std::fabs(gelesen - gespeichert) <= std::fabs(gespeichert) * 1e-14 + 1e-323;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse < 2) return 0;
    const ww::Trennzeichen& t = fuzz::Waehle(daten[0]);
    const int art = (daten[1] - '0') & 3;
    const bool ontop = ((daten[1] - '0') & 4) != 0;
    const std::vector<std::string> f =
        Felder({reinterpret_cast<const char*>(daten + 2), groesse - 2});

    const auto datei = fuzz::Arbeitsverzeichnis() / ww::kEinstellungsDatei;
    std::error_code egal;
    std::filesystem::remove(datei, egal);
    const std::string kAnsicht = "[Ansicht]\r\nW=5\r\n";
    std::optional<std::string> vorher;
    if (art == 1) vorher = kAnsicht;
    if (art == 2) vorher = "\xEF\xBB\xBF" + kAnsicht;
    if (art == 3) {
        vorher = "\xFF\xFE";
        for (const char c : kAnsicht) *vorher += std::string{c, '\0'};
    }
    if (vorher) fuzz::Schreibe(datei, *vorher);
    const modell::Form form = modell::Dekodiere(vorher.value_or("")).form;

    const ww::FremdEingabe eingabe{
        {f[0], f[1], f[2]}, {f[3], f[4], f[5]}, {f[6], f[7], f[8]}, ontop};
    try {
        ww::SpeichereFremd(datei, eingabe, t);
    } catch (const ww::KonvertierungsFehler&) {
        WW_PRUEFE(fuzz::Inhalt(datei) == vorher);
        return 0;
    } catch (const ww::GleitkommaFehler&) {
        WW_PRUEFE(fuzz::Inhalt(datei) == vorher);
        return 0;
    } catch (const ww::KursFehler&) {
        WW_PRUEFE(fuzz::Inhalt(datei) == vorher);
        return 0;
    }

    // Both parsed before the save, and within a double, or it had refused them.
    const double zwei = static_cast<double>(ww::ParseFestkomma(f[1], t)) / 10000;
    const auto drei = static_cast<double>(ww::ParseZahl(f[2], t));
    const ww::Einstellungen e = ww::Lade(datei, t);
    WW_PRUEFE(e.status == ww::Dateistatus::Gelesen);
    WW_PRUEFE(modell::Dekodiere(*fuzz::Inhalt(datei)).form == form);
    const ww::Einstellungen standard;
    // The first as typed where the file holds the text, else as the number.
    if (modell::Gespeichert(form, f[0]) == modell::AusUtf8(f[0])) {
        WW_PRUEFE(e.kurse[0] == Kurs(modell::ZurueckGelesen(form, f[0]), t, standard.kurse[0]));
    } else {
        WW_PRUEFE(e.kurse[0] == static_cast<double>(ww::ParseZahl(f[0], t)));
    }
    WW_PRUEFE(Nah(e.kurse[1], zwei));
    WW_PRUEFE(Nah(e.kurse[2], drei));
    for (std::size_t i = 0; i < 3; ++i) {
        WW_PRUEFE(e.iso[i] == modell::ZurueckGelesen(form, Gross(f[3 + i])));
        WW_PRUEFE(e.namen[i] == modell::ZurueckGelesen(form, f[6 + i]));
    }
    WW_PRUEFE(e.ontop == ontop);
    WW_PRUEFE(e.w == (vorher ? 5 : 2));
    return 0;
}
