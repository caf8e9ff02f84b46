#include "core/betrag.h"

#include <gtest/gtest.h>

#include <string>

#include "attrappe.h"
#include "core/fehler.h"
#include "ui/betragsfeld.h"

namespace ww {
namespace {

using test::kDeCH;
using test::kDeDE;
using test::kEnUS;
using test::kFrFR;

// One text read in every way; "-" for a way that refuses it, else the value
// written with two decimals in the C locale.
struct Lesefall {
    // The cases fill these fields by position, so the four expected texts must keep the order
    // typed, set by the program, pasted, grouped.
    const char* name;
    Trennzeichen t;
    std::string text;
    const char* getippt;
    const char* programm;
    const char* eingefuegt;
    const char* gruppiert;
};

// The output separators are fixed whatever `t` was used for reading: "1.234,56" read as German and
// "1,234.56" read as US both come out as "1234.56".
std::string Gelesen(const std::string& text, Betragsart art, const Trennzeichen& t) {
    long double wert = 0;
    if (!LiesBetrag(text, art, t, wert)) return "-";
    return FormatFestkomma(wert, 18, 2, Trennzeichen{".", ""});
}

class Betragsleser : public ::testing::TestWithParam<Lesefall> {};

TEST_P(Betragsleser, LiestJedeArtNachIhrerRegel) {
    const Lesefall& f = GetParam();
    EXPECT_EQ(Gelesen(f.text, Betragsart::Getippt, f.t), f.getippt);
    EXPECT_EQ(Gelesen(f.text, Betragsart::VomProgramm, f.t), f.programm);
    EXPECT_EQ(Gelesen(f.text, Betragsart::Eingefuegt, f.t), f.eingefuegt);
    EXPECT_EQ(Gelesen(f.text, Betragsart::Gruppiert, f.t), f.gruppiert);
}

// With "1.23.4,5" the dropped points leave "1234,5", so program text and paste give 1234.50;
// typing refuses the point itself, and the grouped way refuses groups of two digits and one. The
// names become part of the test names and must be unique, of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Gebietsschemata, Betragsleser,
    ::testing::Values(
        // German: the paste rule is the old one, every "." dropped before the check.
        Lesefall{"deDE_plain", kDeDE, "1234,56", "1234.56", "1234.56", "1234.56", "1234.56"},
        Lesefall{"deDE_grouped", kDeDE, "1.234,56", "-", "1234.56", "1234.56", "1234.56"},
        Lesefall{"deDE_badGroups", kDeDE, "1.23.4,5", "-", "1234.50", "1234.50", "-"},
        Lesefall{"deDE_twoCommas", kDeDE, "1,2,3", "-", "-", "-", "-"},
        Lesefall{"deDE_letters", kDeDE, "12abc", "-", "-", "-", "-"},
        Lesefall{"deDE_empty", kDeDE, "", "-", "0.00", "-", "-"},
        Lesefall{"deDE_spaces", kDeDE, " 5 ", "5.00", "5.00", "5.00", "5.00"},
        Lesefall{"deDE_negative", kDeDE, "-5", "-5.00", "-5.00", "-5.00", "-5.00"},
        Lesefall{"deDE_bigGrouped", kDeDE, "1.234.567,89", "-", "1234567.89", "1234567.89",
                 "1234567.89"},
        // The grouped way, which the tool reads with, keeps the parser's exponent
        // and refuses what follows the groups when the parser does.
        Lesefall{"deDE_groupedExponent", kDeDE, "1.000E3", "-", "1000000.00", "1000000.00",
                 "1000000.00"},
        Lesefall{"deDE_groupedThenText", kDeDE, "1.234,5x", "-", "-", "-", "-"},
        Lesefall{"deDE_fourAfterGroup", kDeDE, "1.2345", "-", "12345.00", "12345.00", "-"},
        // Swiss: "." is the decimal separator, U+2019 groups.
        Lesefall{"deCH_grouped", kDeCH, "1\u2019234.56", "-", "1234.56", "1234.56", "1234.56"},
        Lesefall{"deCH_comma", kDeCH, "12,5", "-", "12.50", "-", "-"},
        // US: "," groups; the window's own output pastes back.
        Lesefall{"enUS_grouped", kEnUS, "1,234.56", "-", "1234.56", "1234.56", "1234.56"},
        Lesefall{"enUS_plain", kEnUS, "1234.56", "1234.56", "1234.56", "1234.56", "1234.56"},
        Lesefall{"enUS_badGroups", kEnUS, "12,34.5", "-", "1234.50", "1234.50", "-"},
        // French: U+202F groups, "." is neither separator and reads as the decimal one
        // only where the program sets the text.
        Lesefall{"frFR_grouped", kFrFR, "1\u202f234,56", "-", "1234.56", "1234.56", "1234.56"},
        Lesefall{"frFR_point", kFrFR, "12.5", "-", "12.50", "-", "-"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Programmtext, NormalisiertBegrenztOhneEndnullen) {
    EXPECT_EQ(BetragAusProgrammtext("1.234,50", kDeDE), "1234,5");
    EXPECT_EQ(BetragAusProgrammtext("12,345", kDeDE), "12,35");
    EXPECT_EQ(BetragAusProgrammtext("1234567890", kDeDE), "999999999,99");
    EXPECT_EQ(BetragAusProgrammtext("-5", kDeDE), "");
    EXPECT_EQ(BetragAusProgrammtext("", kDeDE), "");
    EXPECT_EQ(BetragAusProgrammtext("1,234.5", kEnUS), "1234.5");
    EXPECT_THROW(BetragAusProgrammtext("12abc", kDeDE), KonvertierungsFehler);
}

TEST(Anzeigeformat, GruppiertMitZweiStellen_LaesstNichtzahlen) {
    EXPECT_EQ(BetragsAnzeige("1234,5", kDeDE), "1.234,50");
    EXPECT_EQ(BetragsAnzeige("", kDeDE), "0,00");
    EXPECT_EQ(BetragsAnzeige("1234.5", kDeCH), "1\u2019234.50");
    EXPECT_EQ(BetragsAnzeige("12abc", kDeDE), "12abc");
}

// The field's own test for a character typed at the end of a text.
struct Feldfall {
    const char* name;
    std::string text;
    char32_t zeichen;
    // The expected decision; `Piepen` and `Nichts` both leave the text alone, but only the first
    // is audible.
    Tastenwirkung wirkung;
};

class Feldtest : public ::testing::TestWithParam<Feldfall> {};

TEST_P(Feldtest, TypedCharacter) {
    const Feldfall& f = GetParam();
    // Cursor behind the last character with nothing selected, counted in characters as
    // `Feldzustand` expects.
    const Feldzustand feld{f.text, Zeichenzahl(f.text), 0};
    EXPECT_EQ(FeldTaste(f.zeichen, feld, kDeDE), f.wirkung);
}

// A character that would spoil the number beeps, as the 4 that would make "1,234" with three
// decimals. A digit too many is dropped silently: "123456789012" already has twelve characters,
// while eleven still take one more.
INSTANTIATE_TEST_SUITE_P(
    Regeln, Feldtest,
    ::testing::Values(Feldfall{"digit", "12", U'3', Tastenwirkung::Einfuegen},
                      Feldfall{"firstComma", "12", U',', Tastenwirkung::Einfuegen},
                      Feldfall{"secondComma", "1,2", U',', Tastenwirkung::Piepen},
                      Feldfall{"thirdDecimal", "1,23", U'4', Tastenwirkung::Piepen},
                      Feldfall{"letter", "1", U'x', Tastenwirkung::Piepen},
                      Feldfall{"minusMakesNegative", "", U'-', Tastenwirkung::Piepen},
                      Feldfall{"exponentPrefix", "1", U'E', Tastenwirkung::Piepen},
                      Feldfall{"enterDropped", "1", kWagenruecklauf, Tastenwirkung::Nichts},
                      Feldfall{"escapeDropped", "1", 27, Tastenwirkung::Nichts},
                      Feldfall{"backspace", "1", kRueckschritt, Tastenwirkung::Rueckschritt},
                      Feldfall{"twelveIsFull", "123456789012", U'3', Tastenwirkung::Nichts},
                      Feldfall{"elevenTakesOne", "12345678901", U'2', Tastenwirkung::Einfuegen}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Feldtest, AuswahlErsetzt_RuecktasteLoeschtSie) {
    const Feldzustand feld{"1,23", 2, 2};  // "23" selected
    EXPECT_EQ(FeldTaste(U'4', feld, kDeDE), Tastenwirkung::Einfuegen);
    EXPECT_EQ(NachTaste(Tastenwirkung::Einfuegen, U'4', feld).text, "1,4");
    EXPECT_EQ(NachTaste(Tastenwirkung::Rueckschritt, 0, feld).text, "1,");
    EXPECT_EQ(NachTaste(Tastenwirkung::Rueckschritt, 0, Feldzustand{"1\u2019", 2, 0}).text, "1");
}

TEST(Feldtest, JederPunktWirdDezimaltrenner_AusserBeimGruppieren) {
    EXPECT_EQ(AlsDezimalzeichen(U'.', kDeDE), U'.');  // groups in German
    EXPECT_EQ(AlsDezimalzeichen(U'.', kFrFR), U',');
    EXPECT_EQ(AlsDezimalzeichen(U',', kDeCH), U'.');
    EXPECT_EQ(AlsDezimalzeichen(U',', kEnUS), U',');
    EXPECT_EQ(AlsDezimalzeichen(U'5', kFrFR), U'5');
}

// The field with the focus shows what is typed, at the typing limit; without
// it the grouped display, with no limit, and the raw text stays behind it.
TEST(Feldanzeige, RohMitFokus_GruppiertOhne_RohtextBleibt) {
    Feldanzeige f(false);
    EXPECT_EQ(f.Roh("1234567,5"), "1234567,5");
    EXPECT_FALSE(f.ZeigeRoh());  // raw already

    const auto gruppiert = f.ZeigeGruppiert("1234567,5", kDeDE);
    ASSERT_TRUE(gruppiert);
    EXPECT_EQ(gruppiert->text, "1.234.567,50");
    EXPECT_TRUE(gruppiert->gruppiert);
    EXPECT_FALSE(gruppiert->grenze);  // longer than the twelve typed characters
    EXPECT_EQ(f.Roh("1.234.567,50"), "1234567,5");
    EXPECT_FALSE(f.ZeigeGruppiert("1.234.567,50", kDeDE));

    EXPECT_EQ(f.Neugruppiert(kDeCH), "1\u2019234\u2019567.50");

    const auto roh = f.ZeigeRoh();
    ASSERT_TRUE(roh);
    EXPECT_EQ(roh->text, "1234567,5");
    EXPECT_FALSE(roh->gruppiert);
    EXPECT_EQ(roh->grenze, kMaxBetragslaenge);
    EXPECT_FALSE(f.Neugruppiert(kDeDE));

    // A text that is no number is shown as it is.
    Feldanzeige g(false);
    EXPECT_EQ(g.ZeigeGruppiert("abc", kDeDE)->text, "abc");
    EXPECT_TRUE(Feldanzeige().Gruppiert());
}

// Grouped only when the focus stays in the window: after a menu or a visit to
// another window the user goes on typing where he was.
TEST(Feldanzeige, GruppiertNurWennDerFokusImFensterBleibt) {
    for (const Fokusziel ziel : {Fokusziel::Menue, Fokusziel::AnderesFenster}) {
        Feldanzeige f(false);
        EXPECT_FALSE(f.FokusVerloren(ziel, "1234,5", kDeDE));
        EXPECT_FALSE(f.Gruppiert());
        EXPECT_FALSE(f.FokusErhalten());  // nothing to switch back
    }
    Feldanzeige f(false);
    const auto bild = f.FokusVerloren(Fokusziel::Fenster, "1234,5", kDeDE);
    ASSERT_TRUE(bild);
    EXPECT_EQ(bild->text, "1.234,50");
    const auto zurueck = f.FokusErhalten();
    ASSERT_TRUE(zurueck);
    EXPECT_EQ(zurueck->text, "1234,5");
    EXPECT_EQ(zurueck->grenze, kMaxBetragslaenge);
}

TEST(Feldanzeige, ProgrammtextGehtHinter_DieGruppierteAnzeige) {
    Feldanzeige f;
    EXPECT_FALSE(f.SetzeRoh("", "", kDeDE));  // no change
    EXPECT_EQ(f.SetzeRoh("1000", "", kDeDE), "1.000,00");
    EXPECT_EQ(f.Roh("1.000,00"), "1000");
    EXPECT_FALSE(f.SetzeRoh("1000", "1.000,00", kDeDE));
    EXPECT_EQ(f.ZeigeRoh()->text, "1000");

    // While raw, the field's own text is the raw text.
    EXPECT_FALSE(f.SetzeRoh("1000", "1000", kDeDE));
    EXPECT_EQ(f.SetzeRoh("5", "1000", kDeDE), "5");
    EXPECT_EQ(f.Roh("5"), "5");
}

}  // namespace
}  // namespace ww
