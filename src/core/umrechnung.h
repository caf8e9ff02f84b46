#pragma once
// The currency slots and the conversion through the euro.
#include <array>
#include <string>
#include <string_view>

#include "core/zahlen.h"

namespace ww {

inline constexpr int kEuroSlot = 12;
inline constexpr int kErsterFremdSlot = 14;
// The currencies that changed over after 2002 follow the foreign ones, so the
// slot numbers that settings files already hold keep their meaning.
inline constexpr int kErsterWeitererSlot = 17;
inline constexpr int kLetzterSlot = 25;

constexpr bool GueltigerSlot(int slot) {
    return slot >= 1 && slot <= kLetzterSlot;
}

// Why a number is no rate (units per euro), checked the same for every source
// of rates: rates are 64-bit floats; zero would divide by zero, a negative one
// turn every result, and a denormal has too few digits left to convert exactly.
enum class Kursmangel {
    Keiner,
    ZuGross,       // beyond a 64-bit float, or not finite
    NichtPositiv,  // zero, negative, or not a number
    ZuKlein,       // a denormal, or below even those
};
Kursmangel PruefeKurs(long double wert);

// One row of the result table as the window shows it (top to bottom), with the
// caption of the row's name label and of its currency-menu item.
struct Waehrung {
    int slot;
    std::string_view name;      // row caption, e.g. "Deut. Mark"
    std::string_view menuName;  // menu caption (slot 3 differs: "Span. Peseten")
};
// The thirteen fixed currencies in the window's order: Euro, BEF ... FIM, GRD.
// The three foreign currencies (slots 14 to 16) follow them in every table.
extern const std::array<Waehrung, 13> kFesteWaehrungen;
// The nine that changed over from 2007 to 2026, oldest first (slots 17 to 25).
// They have no row of their own; they can be the input or the output currency.
extern const std::array<Waehrung, 9> kWeitereWaehrungen;

// The order in which all seventeen results are computed and written; slot 0
// stands for the current output currency (Ausgabewaehrung). Which control shows
// each result is the windows' business.
struct Ergebniszeile {
    int slot;
};
inline constexpr int kAusgabeZeile = 0;
extern const std::array<Ergebniszeile, 17> kErgebniszeilen;

// The conversion state the main window owns; tests make as many as they like.
class Umrechnung {
public:
    Umrechnung();

    // Codes by slot; index 0 is unused. 14 to 16 come from the settings.
    std::array<std::string, kLetzterSlot + 1> Waehrungscodes;
    // Units per euro of slots 14, 15, 16; zero until the settings are loaded.
    std::array<double, 3> FremdKurse{};
    int Eingabewaehrung = 2;
    int Ausgabewaehrung = kEuroSlot;
    int Nachkommastellen = 2;
    Trennzeichen trennzeichen;

    // The code of a slot, or the empty string for a slot outside 1 to kLetzterSlot.
    const std::string& Code(int slot) const;

    // The amount text converted from Eingabewaehrung into the target slot,
    // formatted as the window shows it. Throws KonvertierungsFehler or GleitkommaFehler.
    std::string Umrechnen(std::string_view betrag, int ziel) const;

    // The seventeen result texts in the order of kErgebniszeilen. Each text is
    // handed to schreibe(index, text) before the next one is computed, so on an
    // error the earlier rows are written and the later ones are not.
    template <class Schreiben>
    void RechneNeu(std::string_view betrag, Schreiben&& schreibe) const {
        const long double euro = InEuro(betrag);
        for (std::size_t i = 0; i < kErgebniszeilen.size(); ++i) {
            const int slot = kErgebniszeilen[i].slot == kAusgabeZeile ? Ausgabewaehrung
                                                                      : kErgebniszeilen[i].slot;
            schreibe(i, Format(AusEuro(euro, slot)));
        }
    }

    // Building blocks of Umrechnen, exposed for RechneNeu and the command-line tool.
    long double InEuro(std::string_view betrag) const;      // parse and divide
    long double AusEuro(long double euro, int ziel) const;  // multiply
    std::string Format(long double wert) const;  // number format, P = 18, D = Nachkommastellen
};

}  // namespace ww
