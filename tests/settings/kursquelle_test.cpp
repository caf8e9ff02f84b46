// Fetched rates in the settings file: the old keys as the info dialog's OK
// would store them, the exact texts in [Kursquelle], and which of the two
// this version uses.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/fehler.h"
#include "settings/ablage.h"
#include "settings/einstellungen.h"
#include "temp_verzeichnis.h"

namespace ww {
namespace {

using Kursquelle = test::TempVerzeichnis;

const Trennzeichen kDeutsch{",", "."};
const Trennzeichen kEnglisch{".", ","};

const std::vector<Listenkurs> kListe{
    {"USD", "1.0412", 1.0412},
    {"JPY", "163.79", 163.79},
    {"GBP", "0.86135", 0.86135},
    {"CHF", "0.9324", 0.9324},
};

TEST_F(Kursquelle, AlteSchluesselWieOkUndExakteTexte) {
    SchreibeBytes(Pfad(), "[ISO]\r\nEins=USD\r\nZwei=GBP\r\nDrei=JPY\r\n");
    const Kursabgleich a = SpeichereKursliste(Pfad(), "2026-12-30", kListe, kDeutsch);
    EXPECT_TRUE(a.fehlend.empty());
    ASSERT_EQ(a.geaendert.size(), 3u);
    EXPECT_EQ(a.geaendert[1].code, "GBP");
    EXPECT_EQ(a.geaendert[1].bisher, 0.707);
    EXPECT_EQ(a.geaendert[1].text, "0.86135");
    EXPECT_EQ(LiesBytes(Pfad()),
              "[ISO]\r\nEins=USD\r\nZwei=GBP\r\nDrei=JPY\r\n"
              "[Kurse]\r\nEins=1,0412\r\nZwei=0,8614\r\nDrei=163,79\r\n"
              "[Kursquelle]\r\nKurs1=USD 1.0412\r\nKurs2=GBP 0.86135\r\nKurs3=JPY 163.79\r\n"
              "Stand=2026-12-30\r\n"
              "Liste=USD 1.0412 JPY 163.79 GBP 0.86135 CHF 0.9324\r\n");

    // This version uses the exact rate, also under another locale; the list
    // stays for conversions by code.
    for (const Trennzeichen& t : {kDeutsch, kEnglisch}) {
        const Einstellungen e = Lade(Pfad(), t);
        EXPECT_EQ(e.kurse, (std::array<double, 3>{1.0412, 0.86135, 163.79}));
        EXPECT_EQ(e.listenText, (std::array<std::string, 3>{"1.0412", "0.86135", "163.79"}));
        EXPECT_EQ(e.stand, "2026-12-30");
        ASSERT_EQ(e.liste.size(), 4u);
        EXPECT_EQ(e.liste[3].code, "CHF");
        EXPECT_EQ(e.liste[3].wert, 0.9324);
    }
}

// An older reader, or a hand, changes the old key: that rate wins.
TEST_F(Kursquelle, GeaenderterAlterSchluesselGewinnt) {
    SpeichereKursliste(Pfad(), "2026-12-30", kListe, kDeutsch);
    IniDatei(Pfad()).Schreibe("Kurse", "Zwei", "0,9");
    const Einstellungen e = Lade(Pfad(), kDeutsch);
    EXPECT_EQ(e.kurse, (std::array<double, 3>{1.0412, 0.9, 163.79}));
    EXPECT_EQ(e.listenText, (std::array<std::string, 3>{"1.0412", "", "163.79"}));
}

// OK in the dialog: the list's text unchanged keeps the exact rate; typed
// over, even to what the old key holds, the typed rate wins.
TEST_F(Kursquelle, OkImDialog) {
    SpeichereKursliste(Pfad(), "2026-12-30", kListe, kDeutsch);
    FremdEingabe eingabe{{"1,0412", "0,86135", "163,79"},
                         {"USD", "GBP", "JPY"},
                         {"US Dollar", "Britisches Pfund", "Japanischer Yen"},
                         false};
    SpeichereFremd(Pfad(), eingabe, kDeutsch);
    EXPECT_EQ(Lade(Pfad(), kDeutsch).kurse, (std::array<double, 3>{1.0412, 0.86135, 163.79}));

    eingabe.kursTexte[1] = "0,8614";
    SpeichereFremd(Pfad(), eingabe, kDeutsch);
    const Einstellungen e = Lade(Pfad(), kDeutsch);
    EXPECT_EQ(e.kurse, (std::array<double, 3>{1.0412, 0.8614, 163.79}));
    EXPECT_EQ(e.listenText[1], "");

    // Another currency in slot 14 with the same rate text: no longer the list's.
    eingabe.iso[0] = "CAD";
    SpeichereFremd(Pfad(), eingabe, kDeutsch);
    EXPECT_EQ(Lade(Pfad(), kDeutsch).listenText[0], "");
}

TEST_F(Kursquelle, FehlendeWaehrungBehaeltIhrenKurs) {
    SchreibeBytes(Pfad(), "[ISO]\r\nEins=usd\r\nZwei=XAU\r\nDrei=JPY\r\n[Kurse]\r\nZwei=0,5\r\n");
    const Kursabgleich a = SpeichereKursliste(Pfad(), "2026-12-30", kListe, kDeutsch);
    EXPECT_EQ(a.fehlend, (std::vector<std::string>{"XAU"}));
    EXPECT_EQ(a.geaendert.size(), 2u);
    const Einstellungen e = Lade(Pfad(), kDeutsch);
    EXPECT_EQ(e.kurse, (std::array<double, 3>{1.0412, 0.5, 163.79}));
    EXPECT_EQ(IniDatei(Pfad()).Lies("Kursquelle", "Kurs2"), std::nullopt);
}

// The list's key holds 2047 characters when read: a longer list is not
// saved in part, nothing is.
TEST_F(Kursquelle, ZuLangeListeAendertNichts) {
    SchreibeBytes(Pfad(), "[Kurse]\r\nEins=2\r\n");
    std::vector<Listenkurs> lang;
    for (char a = 'A'; a <= 'Z'; ++a) {
        for (char b = 'A'; b <= 'J'; ++b)
            lang.push_back({std::string{'U', a, b}, "1.0412", 1.0412});
    }
    EXPECT_THROW(SpeichereKursliste(Pfad(), "2026-12-30", lang, kDeutsch), Fehler);
    EXPECT_EQ(LiesBytes(Pfad()), "[Kurse]\r\nEins=2\r\n");
}

// A damaged [Kursquelle] is ignored, and the old keys hold.
TEST_F(Kursquelle, KaputteKursquelleZaehltNicht) {
    SchreibeBytes(Pfad(),
                  "[Kurse]\r\nEins=1,0412\r\n[Kursquelle]\r\nKurs1=USD 1,0412\r\n"
                  "Liste=USD 1.0412 GBP\r\n");
    const Einstellungen e = Lade(Pfad(), kDeutsch);
    EXPECT_EQ(e.kurse[0], 1.0412);
    EXPECT_EQ(e.listenText[0], "");
    EXPECT_TRUE(e.liste.empty());
    for (const char* liste : {"USD 1.0412 USD 1.0412", "USD 0", "usd 1.0412", "USD 1e3"}) {
        IniDatei(Pfad()).Schreibe("Kursquelle", "Liste", liste);
        EXPECT_TRUE(Lade(Pfad(), kDeutsch).liste.empty()) << liste;
    }
}

// The administrator's source holds for every user, also once their own file
// exists; without it the user's own.
TEST_F(Kursquelle, AdresseDesVerwaltersGiltFuerAlle) {
    const auto verwalter = Pfad("verwalter.ini");
    const auto eigen = Pfad("eigen.ini");
    SchreibeBytes(eigen, "[Kursquelle]\r\nAdresse=https://127.0.0.1/eigen.xml\r\n");
    Ablage ablage{eigen, eigen, true, verwalter};
    EXPECT_EQ(Kursadresse(ablage), "https://127.0.0.1/eigen.xml");
    SchreibeBytes(verwalter, "[Kursquelle]\r\nAdresse=https://127.0.0.1/bank.xml\r\n");
    EXPECT_EQ(Kursadresse(ablage), "https://127.0.0.1/bank.xml");
    EXPECT_EQ(Lade(eigen, kDeutsch).adresse, "https://127.0.0.1/eigen.xml");
    SchreibeBytes(verwalter, "[Kursquelle]\r\nAdresse=\r\n");
    EXPECT_EQ(Kursadresse(ablage), "https://127.0.0.1/eigen.xml");
    EXPECT_EQ(Kursadresse(Ablage{Pfad("keine.ini"), Pfad("keine.ini"), false, {}}), std::nullopt);
}

}  // namespace
}  // namespace ww
