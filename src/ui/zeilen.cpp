/*
 * Holds the constant tables of currency rows and written-out names, and joins them by slot number.
 * A result's index leads through kErgebniszeilen to a slot and on to its row or label; a caption
 * leads through FesteWaehrung to a slot's spoken name. The lookups are linear searches that change
 * nothing, so they need no order of calls.
 */
#include "ui/zeilen.h"

#include <algorithm>

#include "ui/plan.h"

namespace ww {

// A slot is not an index: the euro, slot 12, is row 0, and slot 13 is row 12. Rows lie 16 apart,
// but 24 before the first foreign one (280 to 304).
const std::array<Fensterzeile, 16> kFensterzeilen{{
    {12, "lWaehrung1", "lEuro", "Label13", "Euro", 88, true},
    {1, "Label1", "lBelgien", "Label12", "Belgien", 104, false},
    {2, "Label2", "lDeutschland", "Label14", "Deutschland", 120, true},
    {3, "Label3", "lSpanien", "Label15", "Spanien", 136, false},
    {4, "Label4", "lFrankreich", "Label16", "Frankreich", 152, true},
    {5, "Label5", "lIrland", "Label17", "Irland", 168, false},
    {6, "Label6", "lItalien", "Label18", "Italien", 184, true},
    {7, "Label7", "lLuxemburg", "Label19", "Luxembourg", 200, false},
    {8, "Label8", "lHolland", "Label20", "Holland", 216, true},
    {9, "Label9", "lAustria", "Label21", "Austria", 232, false},
    {10, "Label10", "lPortugal", "Label22", "Portugal", 248, true},
    {11, "Label11", "lFinnland", "Label23", "Finnland", 264, false},
    {13, "Label24", "lGriechenland", "Label26", "Griechenland", 280, true},
    {14, "lFremd1Text", "lFremd1Wert", "lFremd1Iso", "Fremd1", 304, false},
    {15, "lFremd2Text", "lFremd2Wert", "lFremd2Iso", "Fremd2", 320, true},
    {16, "lFremd3Text", "lFremd3Wert", "lFremd3Iso", "Fremd3", 336, false},
}};

namespace {

struct Gesprochen {
    int slot;
    std::string_view name;
};
// Slots 14 to 16, the foreign rows, are left out; 17 to 25 have a name here but no row above.
constexpr std::array<Gesprochen, 22> kSprechnamen{{
    {12, "Euro"},
    {1, "Belgische Franken"},
    {2, "Deutsche Mark"},
    {3, "Spanische Peseten"},
    {4, "Französische Franken"},
    {5, "Irische Pfund"},
    {6, "Italienische Lire"},
    {7, "Luxemburgische Franken"},
    {8, "Niederländische Gulden"},
    {9, "Österreichische Schilling"},
    {10, "Portugiesische Escudos"},
    {11, "Finnmark"},
    {13, "Griechische Drachmen"},
    {17, "Slowenische Tolar"},
    {18, "Zypern-Pfund"},
    {19, "Maltesische Lira"},
    {20, "Slowakische Kronen"},
    {21, "Estnische Kronen"},
    {22, "Lettische Lats"},
    {23, "Litauische Litas"},
    {24, "Kroatische Kuna"},
    {25, "Bulgarische Lew"},
}};

}  // namespace

std::string_view ErgebnisLabel(std::size_t index) {
    const int slot = kErgebniszeilen[index].slot;
    // The output line's label is not in the table, so it is answered before the row search.
    if (slot == kAusgabeZeile) return kAusgabeLabel;
    return ZeileDesSlots(slot)->ergebnisLabel;
}

bool KopiertBeiDoppelklick(std::size_t index) {
    const int slot = kErgebniszeilen[index].slot;
    if (slot == kAusgabeZeile)
        return !PlanElement(kHauptfensterPlan, kAusgabeLabel).hinweis.empty();
    const Fensterzeile* z = ZeileDesSlots(slot);
    // ZeilenElemente takes the row's position, not its slot: slot 13 gives 12. Its texts stay
    // empty, as only the hint is read.
    const auto zeile = static_cast<std::size_t>(z - kFensterzeilen.data());
    return !ZeilenElemente(zeile, {}, {}).ergebnis.hinweis.empty();
}

const Fensterzeile* ZeileDesSlots(int slot) {
    const auto z = std::find_if(kFensterzeilen.begin(), kFensterzeilen.end(),
                                [slot](const Fensterzeile& f) { return f.slot == slot; });
    return z == kFensterzeilen.end() ? nullptr : &*z;
}

const Waehrung* FesteWaehrung(int slot) {
    for (const auto* tabelle : {kFesteWaehrungen.data(), kWeitereWaehrungen.data()}) {
        // The tables differ in length, so the start pointer tells which size applies.
        const std::size_t n = tabelle == kFesteWaehrungen.data() ? kFesteWaehrungen.size()
                                                                 : kWeitereWaehrungen.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (tabelle[i].slot == slot) return &tabelle[i];
        }
    }
    return nullptr;
}

std::string_view Sprechname(int slot) {
    for (const Gesprochen& g : kSprechnamen) {
        if (g.slot == slot) return g.name;
    }
    return {};
}

// Searches backwards, from each spoken name's slot to its captions: "Span. Pesten" matches slot 3.
// Slots without a currency are skipped.
std::string Ausgeschrieben(std::string_view name) {
    for (const Gesprochen& g : kSprechnamen) {
        const Waehrung* w = FesteWaehrung(g.slot);
        if (w != nullptr && (w->name == name || w->menuName == name)) return std::string(g.name);
    }
    return std::string(name);
}

}  // namespace ww
