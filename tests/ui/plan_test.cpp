/*
 * Checks the window plan and the tables beside it against each other: names, row geometry, the
 * slot order shared by currencies, rows and menu, key bindings, and the texts built for
 * announcements and screen readers. The tests read the tables and call the lookup functions
 * directly, without opening a window. Row labels are not among the main window's plan elements;
 * ZeilenElemente makes them from a row index.
 */
#include "ui/plan.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "ui/zeilen.h"

namespace ww {
namespace {

// The set is new for each plan, so two windows may share a name, but one window may not hold it
// twice.
TEST(Plan, JederNameEinmaligInSeinemFenster) {
    for (const Fensterplan* plan : {&kHauptfensterPlan, &kInfoPlan, &kSplashPlan}) {
        std::set<std::string_view> namen;
        for (const Element& e : plan->elemente) EXPECT_TRUE(namen.insert(e.name).second) << e.name;
        // The row labels join the same set, so a label that clashes with a fixed element fails as
        // well as one that clashes with another row.
        if (plan == &kHauptfensterPlan) {
            for (std::size_t i = 0; i < kFensterzeilen.size(); ++i) {
                const Zeilenplan z = ZeilenElemente(i, "", "");
                for (const Element* e : {&z.name, &z.ergebnis, &z.code}) {
                    EXPECT_TRUE(namen.insert(e->name).second) << e->name;
                }
            }
        }
        for (std::string_view name : plan->tabFolge) {
            if (plan == &kInfoPlan && name.starts_with("ed")) continue;  // the rows
            EXPECT_NO_THROW(PlanElement(*plan, name)) << name;
        }
    }
}

TEST(Plan, HauptfensterBehaeltSeinenPlan) {
    EXPECT_EQ(kHauptfensterPlan.breite, 322);
    const Element& feld = PlanElement(kHauptfensterPlan, "edWaehrung");
    EXPECT_EQ(feld.lage.x, 144);
    EXPECT_EQ(feld.maxLaenge, 12);
    EXPECT_EQ(PlanElement(kHauptfensterPlan, "sbGroesse").hinweis, "Grösse");
    EXPECT_FALSE(PlanElement(kHauptfensterPlan, "Button1").sichtbar);
    // Every row 16 pixels below the one before, results ending at x = 273.
    for (std::size_t i = 0; i < kFensterzeilen.size(); ++i) {
        const Zeilenplan z = ZeilenElemente(i, "", "");
        EXPECT_EQ(z.ergebnis.lage.x + z.ergebnis.lage.breite, 273) << i;
        // Row 0 has no predecessor, and the step into the first foreign row is not held to 16.
        if (i > 0 && i != kErsteFremdzeile) {
            EXPECT_EQ(kFensterzeilen[i].y - kFensterzeilen[i - 1].y, 16) << i;
        }
    }
    EXPECT_TRUE(ZeilenElemente(12, "", "").ergebnis.hinweis.empty());  // the drachma copies nothing
}

TEST(Zeilen, FolgenDenTabellen_JederPlatzEinErgebnislabel) {
    for (std::size_t i = 0; i < kFesteWaehrungen.size(); ++i) {
        EXPECT_EQ(kFensterzeilen[i].slot, kFesteWaehrungen[i].slot) << i;
    }
    // The set drops duplicates, so equal sizes mean that no two result rows write to the same
    // label.
    std::set<std::string_view> labels;
    for (std::size_t i = 0; i < kErgebniszeilen.size(); ++i) labels.insert(ErgebnisLabel(i));
    EXPECT_EQ(labels.size(), kErgebniszeilen.size());
    EXPECT_EQ(ErgebnisLabel(12), "lEuro");
    EXPECT_EQ(ErgebnisLabel(13), "lAusgabe");
    for (int slot = 1; slot <= kLetzterSlot; ++slot) {
        // Half-open range: the foreign slots end just before kErsterWeitererSlot. Exactly these
        // have no built-in spoken name, since theirs come from the settings.
        const bool fremd = slot >= kErsterFremdSlot && slot < kErsterWeitererSlot;
        EXPECT_EQ(Sprechname(slot).empty(), fremd) << slot;
    }
}

// A result is heard with its currency's name before and its code after the
// text as shown; without a name it gets none.
TEST(Zeilen, ErgebnisSprechname_NameTextCode) {
    EXPECT_EQ(ErgebnisSprechname("Euro", "51,13", "EUR"), "Euro, 51,13 EUR");
    // An empty result keeps both separators, hence the two spaces before GRD.
    EXPECT_EQ(ErgebnisSprechname("Griechische Drachme", "", "GRD"), "Griechische Drachme,  GRD");
    EXPECT_EQ(ErgebnisSprechname("", "51,13", "EUR"), "");
}

// A self-sizing label keeps the edge its rule names and its height.
TEST(Plan, Textlage_BehaeltDieKanteDerRegel) {
    constexpr Rechteck platz{40, 88, 100, 13};
    const auto gleich = [](Rechteck a, Rechteck b) {
        return a.x == b.x && a.y == b.y && a.breite == b.breite && a.hoehe == b.hoehe;
    };
    EXPECT_TRUE(gleich(Textlage(platz, 30, Groessenregel::LinksFest), {40, 88, 30, 13}));
    // The right edge stays at 40 + 100 = 140, so a width of 30 puts x at 110. A text wider than
    // its place grows to the left: 140 - 130 = 10.
    EXPECT_TRUE(gleich(Textlage(platz, 30, Groessenregel::RechtsFest), {110, 88, 30, 13}));
    EXPECT_TRUE(gleich(Textlage(platz, 130, Groessenregel::RechtsFest), {10, 88, 130, 13}));
    EXPECT_TRUE(gleich(Textlage(platz, 30, Groessenregel::Fest), platz));
}

TEST(Menue, SiebzehnEintraege_DannWeitereWaehrungenAeltesteZuerst) {
    // Entries 0 to 12 are the fixed currencies, 13 the separator and 14 to 16 the foreign ones.
    // The assert ends the test before the indexes below are used.
    ASSERT_EQ(kWaehrungsmenue.size(), 17u);
    EXPECT_EQ(kWaehrungsmenue[0].name, "Euro");
    EXPECT_EQ(kWaehrungsmenue[3].text, "Span. Peseten");
    EXPECT_EQ(kWaehrungsmenue[13].name, kTrennername);
    EXPECT_EQ(kWaehrungsmenue[kErsterFremdeintrag].slot, kErsterFremdSlot);
    for (std::size_t i = 0; i < kFesteWaehrungen.size(); ++i) {
        EXPECT_EQ(kWaehrungsmenue[i].slot, kFesteWaehrungen[i].slot);
        EXPECT_EQ(kWaehrungsmenue[i].text, kFesteWaehrungen[i].menuName);
        EXPECT_EQ(kWaehrungsmenue[i].name, kFensterzeilen[i].menueEintrag);
    }
    ASSERT_EQ(kWeitereMenue.size(), kWeitereWaehrungen.size());
    for (std::size_t i = 0; i < kWeitereMenue.size(); ++i) {
        EXPECT_EQ(kWeitereMenue[i].slot, kWeitereWaehrungen[i].slot);
        EXPECT_EQ(kWeitereMenue[i].text, kWeitereWaehrungen[i].menuName);
    }
    EXPECT_EQ(kUntermenuetext, "Weitere Euro-Währungen");
}

TEST(Tasten, JederBefehlHatSeineTaste) {
    std::set<Befehl> befehle;
    for (const Tastenbelegung& t : kHauptfensterTasten) befehle.insert(t.befehl);
    // Equal sizes mean that no command appears in two bindings.
    EXPECT_EQ(befehle.size(), kHauptfensterTasten.size());
    EXPECT_EQ(kHauptfensterTasten[3].taste, "Shift+F4");
}

TEST(Ansagen, FuellenIhrePlaetzeJeEinmal) {
    EXPECT_EQ(MitEinsatz(kAnsagen.kopiert, "51,13"), "Kopiert: 51,13");
    EXPECT_EQ(MitEinsatz(kAnsagen.start, "Deutsche Mark", "Euro"),
              "Betrag in Deutsche Mark, Ergebnis in Euro");
    // A text that itself holds a place marker is not filled again.
    EXPECT_EQ(MitEinsatz(kAnsagen.wahl, "%2", "%1"), "%2, Ergebnis %1");
    // The number picks the argument, not the position in the text: "a" goes to %1 although %2
    // comes first.
    EXPECT_EQ(MitEinsatz("%2 vor %1", "a", "b"), "b vor a");
}

// More than the abbreviation can change: Krone becomes Kronen, and both Pesten and Peseten end as
// Peseten, while Lew stays. "Span." with no word after it, names without an abbreviation and the
// empty text come back as they were.
TEST(Ausgeschrieben, SchreibtAbkuerzungenAus_BehaeltAndere) {
    const std::pair<const char*, const char*> faelle[] = {
        {"Span. Pesten", "Spanische Peseten"},
        {"Span. Peseten", "Spanische Peseten"},
        {"Österr. Schilling", "Österreichische Schilling"},
        {"Slowak. Krone", "Slowakische Kronen"},
        {"Bulg. Lew", "Bulgarische Lew"},
        {"Euro", "Euro"},
        {"Finnmark", "Finnmark"},
        {"US Dollar", "US Dollar"},
        {"Span.", "Span."},
        {"", ""}};
    for (const auto& [kurz, lang] : faelle) EXPECT_EQ(Ausgeschrieben(kurz), lang) << kurz;
}

}  // namespace
}  // namespace ww
