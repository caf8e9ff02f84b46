/*
 * Converts amounts from one currency slot to another by way of the euro, and decides which numbers
 * may serve as rates. An amount text is parsed and divided by the input slot's rate, the euro
 * value is multiplied by the target slot's rate, and the result is formatted only at the end, so
 * nothing is rounded to the display decimals in between. Rates come from constant tables, except
 * for slots 14 to 16, which are read from the object on each call.
 */
#include "core/umrechnung.h"

#include <cmath>
#include <limits>

#include "core/fehler.h"

namespace ww {

const std::array<Waehrung, 13> kFesteWaehrungen = {{
    {12, "Euro", "Euro"},
    {1, "Belg. Franken", "Belg. Franken"},
    {2, "Deut. Mark", "Deut. Mark"},
    {3, "Span. Pesten", "Span. Peseten"},
    {4, "Franz. Franken", "Franz. Franken"},
    {5, "Irische Pfund", "Irische Pfund"},
    {6, "Ital. Lire", "Ital. Lire"},
    {7, "Luxem. Franken", "Luxem. Franken"},
    {8, "Niederl. Gulden", "Niederl. Gulden"},
    {9, "Österr. Schilling", "Österr. Schilling"},
    {10, "Port. Escudos", "Port. Escudos"},
    {11, "Finnmark", "Finnmark"},
    {13, "Griech. Drachmen", "Griech. Drachmen"},
}};

const std::array<Waehrung, 9> kWeitereWaehrungen = {{
    {17, "Slowen. Tolar", "Slowen. Tolar"},
    {18, "Zypern-Pfund", "Zypern-Pfund"},
    {19, "Maltes. Lira", "Maltes. Lira"},
    {20, "Slowak. Krone", "Slowak. Krone"},
    {21, "Estn. Krone", "Estn. Krone"},
    {22, "Lett. Lats", "Lett. Lats"},
    {23, "Lit. Litas", "Lit. Litas"},
    {24, "Kroat. Kuna", "Kroat. Kuna"},
    {25, "Bulg. Lew", "Bulg. Lew"},
}};

// The order matters on errors: RechneNeu stops at the first row that throws, so an overflow first
// met in slots 14 to 16 leaves the fourteen rows above them written.
const std::array<Ergebniszeile, 17> kErgebniszeilen = {{
    {1},
    {2},
    {3},
    {4},
    {5},
    {6},
    {7},
    {8},
    {9},
    {10},
    {11},
    {13},
    {kEuroSlot},
    {kAusgabeZeile},
    {14},
    {15},
    {16},
}};

namespace {

// Units per euro of slots 1 to 11, the nearest 80-bit values of the official rates.
constexpr std::array<long double, 12> kFesteKurse = {
    0.0L,     40.3399L, 1.95583L, 166.386L, 6.55957L, 0.787564L,
    1936.27L, 40.3399L, 2.20371L, 13.7603L, 200.482L, 5.94573L,
};
// Units per euro of slots 17 to 25 as the Council fixed them, held like the
// first eleven as the nearest 80-bit values.
constexpr std::array<long double, 9> kWeitereKurse = {
    239.640L,   // SIT
    0.585274L,  // CYP
    0.429300L,  // MTL
    30.1260L,   // SKK
    15.6466L,   // EEK
    0.702804L,  // LVL
    3.45280L,   // LTL
    7.53450L,   // HRK
    1.95583L,   // BGN
};
// The drachma came later and is held as a 32-bit float (exact for 340.75).
constexpr float kDrachmenKurs = 340.75f;
constexpr int kDrachmenSlot = 13;

// Every valid slot but the euro's.
long double Kurs(const Umrechnung& u, int slot) {
    // Must come first: 13 lies past the end of kFesteKurse, which stops at index 11.
    if (slot == kDrachmenSlot) return kDrachmenKurs;
    // Tested before kErsterFremdSlot, since these slots pass that test too: slot 20 takes index 3
    // here (30.1260), but would run past the three FremdKurse.
    if (slot >= kErsterWeitererSlot)
        return kWeitereKurse[static_cast<std::size_t>(slot - kErsterWeitererSlot)];
    if (slot >= kErsterFremdSlot)
        return u.FremdKurse[static_cast<std::size_t>(slot - kErsterFremdSlot)];
    return kFesteKurse[static_cast<std::size_t>(slot)];
}

// The FPU would just carry on with an infinity or a NaN; we refuse them.
long double Geprueft(long double x) {
    if (std::isnan(x)) throw GleitkommaFehler(GleitkommaFehler::Art::Ungueltig);
    if (std::isinf(x)) throw GleitkommaFehler(GleitkommaFehler::Art::Ueberlauf);
    return x;
}

}  // namespace

Kursmangel PruefeKurs(long double wert) {
    // Runs before the cast below, which needs a value within double's range. A NaN fails both
    // tests here and is caught by the negated comparison that follows.
    if (std::isinf(wert) || std::fabs(wert) > std::numeric_limits<double>::max()) {
        return Kursmangel::ZuGross;
    }
    if (!(wert > 0)) return Kursmangel::NichtPositiv;
    if (!std::isnormal(static_cast<double>(wert))) return Kursmangel::ZuKlein;
    return Kursmangel::Keiner;
}

Umrechnung::Umrechnung()
    : Waehrungscodes{"",    "BEF", "DEM", "ESP", "FRF", "IEP", "ITL", "LUF", "NLG",
                     "ATS", "PTE", "FIM", "EUR", "GRD", "FD1", "FD2", "FD3", "SIT",
                     "CYP", "MTL", "SKK", "EEK", "LVL", "LTL", "HRK", "BGN"} {}

const std::string& Umrechnung::Code(int slot) const {
    static const std::string kLeer;
    return GueltigerSlot(slot) ? Waehrungscodes[static_cast<std::size_t>(slot)] : kLeer;
}

long double Umrechnung::InEuro(std::string_view betrag) const {
    // An empty text is zero whatever the slot or its rate; a text of spaces alone reaches the
    // parser and throws.
    if (betrag.empty()) return 0.0L;
    const long double wert = ParseZahl(betrag, trennzeichen);
    if (Eingabewaehrung == kEuroSlot) return wert;
    if (!GueltigerSlot(Eingabewaehrung)) return 0.0L;
    const long double kurs = Kurs(*this, Eingabewaehrung);
    // Caught before dividing, because Geprueft would report 5 / 0 as an overflow.
    if (kurs == 0.0L) {
        throw GleitkommaFehler(wert == 0.0L ? GleitkommaFehler::Art::Ungueltig
                                            : GleitkommaFehler::Art::DivisionDurchNull);
    }
    return Geprueft(wert / kurs);
}

long double Umrechnung::AusEuro(long double euro, int ziel) const {
    // An invalid target passes the euro value through, whereas an invalid input slot makes InEuro
    // return 0.
    if (ziel == kEuroSlot || !GueltigerSlot(ziel)) return euro;
    return Geprueft(euro * Kurs(*this, ziel));
}

std::string Umrechnung::Format(long double wert) const {
    return FormatZahl(wert, 18, Nachkommastellen, trennzeichen);
}

std::string Umrechnung::Umrechnen(std::string_view betrag, int ziel) const {
    return Format(AusEuro(InEuro(betrag), ziel));
}

}  // namespace ww
