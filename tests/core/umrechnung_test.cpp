#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/fehler.h"
#include "core/umrechnung.h"

namespace ww {
namespace {

// The state after a load of the default settings.
Umrechnung MitStandardKursen(int eingabe = 2) {
    Umrechnung u;
    u.FremdKurse = {1.1718, 0.707, 131.39};
    u.Waehrungscodes[14] = "USD";
    u.Waehrungscodes[15] = "GBP";
    u.Waehrungscodes[16] = "JPY";
    u.Eingabewaehrung = eingabe;
    return u;
}

std::vector<std::string> AlleZeilen(const Umrechnung& u, std::string_view betrag) {
    std::vector<std::string> texte(kErgebniszeilen.size(), "alt");
    u.RechneNeu(betrag, [&](std::size_t i, std::string text) { texte[i] = std::move(text); });
    return texte;
}

// The texts by the slot of their row; kAusgabeZeile for the output currency's.
std::map<int, std::string> NachSlot(const std::vector<std::string>& texte) {
    std::map<int, std::string> m;
    for (std::size_t i = 0; i < texte.size(); ++i) m[kErgebniszeilen[i].slot] = texte[i];
    return m;
}

struct UmrechnenFall {
    int eingabe;
    const char* betrag;
    int ziel;
    const char* erwartet;
};

void PrintTo(const UmrechnenFall& f, std::ostream* os) {
    *os << f.eingabe << " \"" << f.betrag << "\" -> " << f.ziel;
}

class Umrechnen : public ::testing::TestWithParam<UmrechnenFall> {};

TEST_P(Umrechnen, GehtUeberDenEuro) {
    const UmrechnenFall& f = GetParam();
    EXPECT_EQ(MitStandardKursen(f.eingabe).Umrechnen(f.betrag, f.ziel), f.erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Umrechnen,
    ::testing::Values(UmrechnenFall{2, "100", 12, "51,13"}, UmrechnenFall{2, "100", 2, "100,00"},
                      UmrechnenFall{2, "100", 4, "335,39"}, UmrechnenFall{2, "100", 6, "98.999,91"},
                      UmrechnenFall{2, "100", 1, "2.062,55"}, UmrechnenFall{12, "1", 6, "1.936,27"},
                      UmrechnenFall{12, "1", 5, "0,79"}, UmrechnenFall{12, "1", 13, "340,75"},
                      UmrechnenFall{12, "1", 14, "1,17"}, UmrechnenFall{12, "1", 16, "131,39"},
                      UmrechnenFall{14, "1,1718", 12, "1,00"},
                      UmrechnenFall{13, "340,75", 12, "1,00"},
                      UmrechnenFall{12, "999999999,99", 6, "1.936.269.999.980,64"},
                      UmrechnenFall{12, "999999999999", 6, "1.936.269.999.998.063,73"},
                      UmrechnenFall{12, "1E18", 12, "1E18"},
                      UmrechnenFall{12, "1E17", 2, "195.583.000.000.000.000,00"},
                      UmrechnenFall{12, "1E18", 2, "1,95583E18"}, UmrechnenFall{12, "", 6, "0,00"},
                      UmrechnenFall{12, "-1", 6, "-1.936,27"}, UmrechnenFall{12, ",", 6, "0,00"},
                      // a slot outside 1 to 25: source gives 0, target the euro amount
                      UmrechnenFall{2, "100", 0, "51,13"}, UmrechnenFall{2, "100", 26, "51,13"},
                      UmrechnenFall{0, "100", 6, "0,00"}, UmrechnenFall{-3, "100", 6, "0,00"}));

// ---------------------------------------------------------------------------
// The nine currencies that changed over from 2007 to 2026 (slots 17 to 25).

enum Slot : int { DEM = 2, EUR = 12, SIT = 17, CYP, MTL, SKK, EEK, LVL, LTL, HRK, BGN };

TEST(Umrechnung, CodesDerSpaeterenWaehrungen) {
    const Umrechnung u = MitStandardKursen();
    const std::pair<int, const char*> codes[] = {{SIT, "SIT"}, {CYP, "CYP"}, {MTL, "MTL"},
                                                 {SKK, "SKK"}, {EEK, "EEK"}, {LVL, "LVL"},
                                                 {LTL, "LTL"}, {HRK, "HRK"}, {BGN, "BGN"}};
    for (const auto& [slot, code] : codes) EXPECT_EQ(u.Code(slot), code) << slot;
}

// The expected texts were worked out apart from this code, with exact
// fractions: amount / rate * rate with the decimal rates, rounded half up to
// cents, and again modelling the 80-bit steps (amount, rates, quotient and
// product each rounded to a 64-bit significand, then 18 significant digits,
// then cents). Both agree for every row, and no exact value lies within
// 0.01 cent of a rounding boundary.
INSTANTIATE_TEST_SUITE_P(
    WeitereWaehrungen, Umrechnen,
    ::testing::Values(
        // into the euro
        UmrechnenFall{SIT, "100", EUR, "0,42"}, UmrechnenFall{CYP, "100", EUR, "170,86"},
        UmrechnenFall{MTL, "100", EUR, "232,94"}, UmrechnenFall{SKK, "100", EUR, "3,32"},
        UmrechnenFall{EEK, "100", EUR, "6,39"}, UmrechnenFall{LVL, "100", EUR, "142,29"},
        UmrechnenFall{LTL, "100", EUR, "28,96"}, UmrechnenFall{HRK, "100", EUR, "13,27"},
        UmrechnenFall{BGN, "100", EUR, "51,13"},
        // out of the euro: the rate itself
        UmrechnenFall{EUR, "100", SIT, "23.964,00"}, UmrechnenFall{EUR, "100", CYP, "58,53"},
        UmrechnenFall{EUR, "100", MTL, "42,93"}, UmrechnenFall{EUR, "100", SKK, "3.012,60"},
        UmrechnenFall{EUR, "100", EEK, "1.564,66"}, UmrechnenFall{EUR, "100", LVL, "70,28"},
        UmrechnenFall{EUR, "100", LTL, "345,28"}, UmrechnenFall{EUR, "100", HRK, "753,45"},
        UmrechnenFall{EUR, "100", BGN, "195,58"},
        // across, always through the euro
        UmrechnenFall{HRK, "100", BGN, "25,96"}, UmrechnenFall{BGN, "100", HRK, "385,23"},
        UmrechnenFall{SIT, "100", SKK, "12,57"}, UmrechnenFall{CYP, "100", MTL, "73,35"},
        UmrechnenFall{EEK, "100", LVL, "4,49"}, UmrechnenFall{LTL, "100", SIT, "6.940,45"},
        UmrechnenFall{EEK, "1234567,89", CYP, "46.180,03"},
        UmrechnenFall{EUR, "999999999,99", SIT, "239.639.999.997,60"},
        UmrechnenFall{MTL, "0,01", SIT, "5,58"}, UmrechnenFall{SKK, "-250", HRK, "-62,52"},
        // the lev was pegged to the mark's rate: the two convert one to one
        UmrechnenFall{DEM, "100", BGN, "100,00"}, UmrechnenFall{BGN, "100", DEM, "100,00"},
        UmrechnenFall{LVL, "100", LVL, "100,00"}));

TEST(RechneNeu, SpaetereWaehrung_EinUndAus) {
    Umrechnung u = MitStandardKursen(HRK);
    u.Ausgabewaehrung = BGN;
    const auto zeilen = NachSlot(AlleZeilen(u, "100"));
    EXPECT_EQ(zeilen.at(kEuroSlot), "13,27");
    EXPECT_EQ(zeilen.at(kAusgabeZeile), "25,96");
    EXPECT_EQ(zeilen.at(2), "25,96");
}

TEST(RechneNeu, LeererBetrag_UeberallNull) {
    for (const auto& text : AlleZeilen(MitStandardKursen(), "")) EXPECT_EQ(text, "0,00");
}

TEST(RechneNeu, HundertMark_InJederZeile) {
    Umrechnung u = MitStandardKursen(2);
    u.Ausgabewaehrung = 6;
    const auto zeilen = NachSlot(AlleZeilen(u, "100"));
    EXPECT_EQ(zeilen.at(kEuroSlot), "51,13");
    EXPECT_EQ(zeilen.at(2), "100,00");
    EXPECT_EQ(zeilen.at(4), "335,39");
    EXPECT_EQ(zeilen.at(6), "98.999,91");
    EXPECT_EQ(zeilen.at(1), "2.062,55");
    EXPECT_EQ(zeilen.at(kAusgabeZeile), "98.999,91");
    EXPECT_EQ(zeilen.at(14), "59,91");
    u.Ausgabewaehrung = 99;  // unchecked from the settings file: the euro amount
    EXPECT_EQ(NachSlot(AlleZeilen(u, "100")).at(kAusgabeZeile), "51,13");
}

TEST(RechneNeu, BelgischerUndLuxemburgischerFranken_Gleich) {
    for (const int eingabe : {1, 2, 7, 12, 14}) {
        for (const char* betrag : {"1", "0,01", "123456,78", "999999999,99", "-42,5", "3E-7"}) {
            const auto texte = AlleZeilen(MitStandardKursen(eingabe), betrag);
            EXPECT_EQ(texte[0], texte[6]) << eingabe << " " << betrag;
        }
    }
}

TEST(RechneNeu, JederPlatz_GenauEineZeile) {
    std::multiset<int> slots;
    for (const auto& z : kErgebniszeilen) slots.insert(z.slot);
    for (int slot = 0; slot < kErsterWeitererSlot; ++slot) EXPECT_EQ(slots.count(slot), 1u) << slot;
    // the later currencies show only as the input or the output currency
    for (int slot = kErsterWeitererSlot; slot <= kLetzterSlot; ++slot)
        EXPECT_EQ(slots.count(slot), 0u) << slot;
}

// ---------------------------------------------------------------------------
// Errors: which rows are written before one.

struct FehlerFall {
    const char* name;
    int eingabe;
    double fremdKurs1;
    const char* betrag;
    const char* meldung;
    std::size_t geschriebeneZeilen;
};

void PrintTo(const FehlerFall& f, std::ostream* os) {
    *os << f.name;
}

class RechneNeuFehler : public ::testing::TestWithParam<FehlerFall> {};

TEST_P(RechneNeuFehler, BehaeltSpaetereZeilenUndMeldet) {
    const FehlerFall& f = GetParam();
    Umrechnung u = MitStandardKursen(f.eingabe);
    u.FremdKurse[0] = f.fremdKurs1;
    std::vector<std::size_t> geschrieben;
    try {
        u.RechneNeu(f.betrag, [&](std::size_t i, const std::string&) { geschrieben.push_back(i); });
        FAIL() << "no error";
    } catch (const Fehler& e) {
        EXPECT_STREQ(e.what(), f.meldung);
    }
    ASSERT_EQ(geschrieben.size(), f.geschriebeneZeilen);
    for (std::size_t i = 0; i < geschrieben.size(); ++i) EXPECT_EQ(geschrieben[i], i);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, RechneNeuFehler,
    ::testing::Values(
        FehlerFall{"KeinBetrag", 2, 1.1718, "12abc", "'12abc' ist kein gültiger Gleitkommawert", 0},
        FehlerFall{"Tausender", 2, 1.1718, "1.234,56",
                   "'1.234,56' ist kein gültiger Gleitkommawert", 0},
        FehlerFall{"ZuGross", 2, 1.1718, "1E5000", "'1E5000' ist kein gültiger Gleitkommawert", 0},
        FehlerFall{"KursNull", 14, 0.0, "5", "Gleitkommadivision durch Null", 0},
        FehlerFall{"KursNullBetragNull", 14, 0.0, "0", "Ungültige Gleitkommaoperation", 0},
        // IEP: dividing by 0.787564 leaves the range
        FehlerFall{"UeberlaufInEuro", 5, 1.1718, "1,1E4932", "Gleitkommaüberlauf", 0},
        // BEF and DEM still fit, ESP (x 166.386) does not
        FehlerFall{"UeberlaufInZeile", 12, 1.1718, "1E4930", "Gleitkommaüberlauf", 2},
        // a foreign rate that became infinite: 0 x inf in the row of slot 14
        FehlerFall{"KursUnendlich", 12, HUGE_VAL, "0", "Ungültige Gleitkommaoperation", 14}));

TEST(RechneNeu, ZeilenVorUeberlauf_BehaltenNeueTexte) {
    Umrechnung u = MitStandardKursen(12);
    auto texte = AlleZeilen(MitStandardKursen(12), "1");
    EXPECT_THROW(u.RechneNeu("1E4930", [&](std::size_t i, std::string t) { texte[i] = t; }),
                 GleitkommaFehler);
    EXPECT_EQ(texte[0], "4,03399E4931");
    EXPECT_EQ(texte[1], "1,95583E4930");
    EXPECT_EQ(texte[2], "166,39");  // from the previous amount
}

TEST(Umrechnung, KursNullImZiel_GibtNull) {
    Umrechnung u = MitStandardKursen(2);
    u.FremdKurse[1] = 0.0;
    EXPECT_EQ(u.Umrechnen("100", 15), "0,00");
    u.Eingabewaehrung = 15;
    EXPECT_EQ(u.Umrechnen("", 12), "0,00");  // empty: nothing is divided
}

TEST(Umrechnung, CodesNachPlatz) {
    const Umrechnung u = MitStandardKursen();
    EXPECT_EQ(u.Code(2), "DEM");
    EXPECT_EQ(u.Code(12), "EUR");
    EXPECT_EQ(u.Code(13), "GRD");
    EXPECT_EQ(u.Code(16), "JPY");
    EXPECT_EQ(Umrechnung().Code(14), "FD1");
    EXPECT_EQ(u.Code(0), "");
    EXPECT_EQ(u.Code(25), "BGN");
    EXPECT_EQ(u.Code(26), "");
    EXPECT_EQ(u.Code(-1), "");
}

TEST(Umrechnung, TrennerUndStellenVomAufrufer) {
    Umrechnung u = MitStandardKursen(2);
    u.trennzeichen = {".", "\u2019"};
    EXPECT_EQ(u.Umrechnen("1234567.5", 6), "1\u2019222\u2019220\u2019751.92");
    EXPECT_THROW(u.Umrechnen("1234567,5", 6), KonvertierungsFehler);
    u.Nachkommastellen = 0;
    EXPECT_EQ(u.Umrechnen("100", 12), "51");
}

// The window's C library locale is the user's; nothing here may depend on it.
TEST(Umrechnung, ErgebnisseUnabhaengigVomCLocale) {
    const auto rechne = [] {
        std::vector<std::string> alles = AlleZeilen(MitStandardKursen(2), "1234,56");
        for (const auto& t : AlleZeilen(MitStandardKursen(12), "999999999999,5E-3"))
            alles.push_back(t);
        alles.push_back(FormatAllgemein(ParseZahl("1,1718", {",", "."}), 15, {",", "."}));
        alles.push_back(FormatFestkomma(ParseZahl("131.39", {".", ","}), 6, 6, {".", ","}));
        alles.push_back(std::to_string(ParseFestkomma("0,64855", {",", "."})));
        return alles;
    };
    const auto imCLocale = rechne();
    int gesetzt = 0;
    // The last three are the names the Windows C library knows.
    for (const char* name :
         {"de_DE.UTF-8", "fr_FR.UTF-8", "de_CH.UTF-8", "C.UTF-8", "German_Germany.1252",
          "French_France.1252", "German_Switzerland.1252"}) {
        if (std::setlocale(LC_ALL, name) == nullptr) continue;
        ++gesetzt;
        EXPECT_EQ(rechne(), imCLocale) << name;
    }
    std::setlocale(LC_ALL, "C");
    if (gesetzt == 0) GTEST_SKIP() << "no locale besides C installed";
}

// Every amount is computed with the 64-bit significand of the x87 format. A C
// runtime that sets the FPU to round to 53 bits (as Windows runtimes may) would
// quietly make every sum a double's; the compiler's constants would not show it.
TEST(Umrechnung, LongDoubleVolleGenauigkeitZurLaufzeit) {
    volatile long double eins = 1.0L;
    EXPECT_NE(eins + LDBL_EPSILON, 1.0L);
    const long double drittel = eins / 3;
    EXPECT_NE(static_cast<long double>(static_cast<double>(drittel)), drittel);
}

}  // namespace
}  // namespace ww
