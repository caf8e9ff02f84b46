#include "core/umrechnung.h"

#include <cmath>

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

const std::array<Ergebniszeile, 17> kErgebniszeilen = {{
    {"lBelgien", 1},
    {"lDeutschland", 2},
    {"lSpanien", 3},
    {"lFrankreich", 4},
    {"lIrland", 5},
    {"lItalien", 6},
    {"lLuxemburg", 7},
    {"lHolland", 8},
    {"lAustria", 9},
    {"lPortugal", 10},
    {"lFinnland", 11},
    {"lGriechenland", 13},
    {"lEuro", kEuroSlot},
    {"lAusgabe", kAusgabeZeile},
    {"lFremd1Wert", 14},
    {"lFremd2Wert", 15},
    {"lFremd3Wert", 16},
}};

namespace {

// Units per euro of slots 1 to 11, the nearest 80-bit values of the official rates.
constexpr std::array<long double, 12> kFesteKurse = {
    0.0L,     40.3399L, 1.95583L, 166.386L, 6.55957L, 0.787564L,
    1936.27L, 40.3399L, 2.20371L, 13.7603L, 200.482L, 5.94573L,
};
// The drachma came later and is held as a 32-bit float (exact for 340.75).
constexpr float kDrachmenKurs = 340.75f;
constexpr int kDrachmenSlot = 13;

// Slots 1 to 11, 13 to 16 only.
long double Kurs(const Umrechnung& u, int slot) {
    if (slot == kDrachmenSlot) return kDrachmenKurs;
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

Umrechnung::Umrechnung()
    : Waehrungscodes{"",    "BEF", "DEM", "ESP", "FRF", "IEP", "ITL", "LUF", "NLG",
                     "ATS", "PTE", "FIM", "EUR", "GRD", "FD1", "FD2", "FD3"} {}

const std::string& Umrechnung::Code(int slot) const {
    static const std::string kLeer;
    return GueltigerSlot(slot) ? Waehrungscodes[static_cast<std::size_t>(slot)] : kLeer;
}

long double Umrechnung::InEuro(std::string_view betrag) const {
    if (betrag.empty()) return 0.0L;
    const long double wert = ParseZahl(betrag, trennzeichen);
    if (Eingabewaehrung == kEuroSlot) return wert;
    if (!GueltigerSlot(Eingabewaehrung)) return 0.0L;
    const long double kurs = Kurs(*this, Eingabewaehrung);
    if (kurs == 0.0L) {
        throw GleitkommaFehler(wert == 0.0L ? GleitkommaFehler::Art::Ungueltig
                                            : GleitkommaFehler::Art::DivisionDurchNull);
    }
    return Geprueft(wert / kurs);
}

long double Umrechnung::AusEuro(long double euro, int ziel) const {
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
