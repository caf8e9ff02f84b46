// End-to-end tests of wechselwerk-umrechnen: the built tool is run as a child
// process with a file as standard input, and its output and status are checked.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <unistd.h>
#endif

#include <clocale>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "kindprozess.h"

namespace {

namespace fs = std::filesystem;
using ww::test::LiesDatei;
using ww::test::SchreibeDatei;

struct Lauf {
    int status = -1;
    std::string aus;
    std::string fehler;
};

// A fresh directory per test, for standard input, output and settings files.
class Umrechnen : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = ww::test::NeuesVerzeichnis("ww_cli_");
        ASSERT_FALSE(dir_.empty());
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // Runs the tool with exactly these arguments, under the locale `lcAll`
    // (on Windows under the user's regional settings instead).
    // Standard output goes to `ausDatei` when one is given.
    Lauf Starte(const std::vector<std::string>& argumente, const std::string& eingabe = "",
                const std::string& lcAll = "C", const fs::path& programm = WW_UMRECHNEN,
                const fs::path& ausDatei = {}) {
        const fs::path ein = dir_ / "ein", fehler = dir_ / "fehler";
        const fs::path aus = ausDatei.empty() ? dir_ / "aus" : ausDatei;
        SchreibeDatei(ein, eingabe);
        Lauf lauf;

        std::string grund;
        const std::optional<int> status =
            ww::test::StarteKind(programm, argumente, ein, aus, fehler, lcAll, grund);
        if (!status) {
            ADD_FAILURE() << "cannot start " << programm << ": " << grund;
            return lauf;
        }
        lauf.status = *status;
        // Byte for byte: the tool writes no line end of its own making. A
        // device given as the output is not read back.
        if (ausDatei.empty()) lauf.aus = LiesDatei(aus);
        lauf.fehler = LiesDatei(fehler);
        return lauf;
    }

    fs::path dir_;
};

// German separators given explicitly, so the rows do not depend on the machine.
std::vector<std::string> Deutsch(std::vector<std::string> argumente) {
    argumente.insert(argumente.begin() + 4, {"--dezimal", ",", "--tausender", "."});
    return argumente;
}

const std::string kEinsEuroAlle =
    "EUR\t1,00\nBEF\t40,34\nDEM\t1,96\nESP\t166,39\nFRF\t6,56\nIEP\t0,79\nITL\t1.936,27\n"
    "LUF\t40,34\nNLG\t2,20\nATS\t13,76\nPTE\t200,48\nFIM\t5,95\nGRD\t340,75\n"
    "USD\t1,17\nGBP\t0,71\nJPY\t131,39\n";

struct Fall {
    const char* name;
    std::vector<std::string> argumente;
    std::string eingabe;
    std::string aus;
    int status;
};

// Keeps the listed test names short and the same from build to build.
void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}
class UmrechnenFall : public Umrechnen, public ::testing::WithParamInterface<Fall> {};

TEST_P(UmrechnenFall, GibtZeilenUndStatus) {
    const Fall& f = GetParam();
    const Lauf lauf = Starte(f.argumente, f.eingabe);
    EXPECT_EQ(lauf.aus, f.aus);
    EXPECT_EQ(lauf.status, f.status);
    EXPECT_EQ(lauf.fehler, "");
}

const std::string kDemErgebnis = "51,13\n0,00\n1.000,00\n-2,56\n";

INSTANTIATE_TEST_SUITE_P(
    Betraege, UmrechnenFall,
    ::testing::Values(
        Fall{"Argumente", Deutsch({"--von", "DEM", "--nach", "EUR", "100", "", "1955,83", "-5"}),
             "", kDemErgebnis, 0},
        Fall{"EingabeZeilen", Deutsch({"--von", "DEM", "--nach", "EUR"}), "100\n\n1955,83\n-5\n",
             kDemErgebnis, 0},
        Fall{"EingabeCrLfOhneLetzteZeilenende", Deutsch({"--von", "DEM", "--nach", "EUR"}),
             "100\r\n\r\n1955,83\r\n-5", kDemErgebnis, 0},
        Fall{"LeereEingabe", Deutsch({"--von", "DEM", "--nach", "EUR"}), "", "", 0},
        // Only the parser's own spaces are skipped; everything else stays in the amount.
        // Control characters in an error line are written visibly, one form for all.
        Fall{"ZeileWieSieSteht", Deutsch({"--von", "DEM", "--nach", "EUR"}),
             " 100 \n\t100\n1\r0\n\x1b[2J\u009b1\n",
             "51,13\nFehler: '\\x09100' ist kein gültiger Gleitkommawert\n"
             "Fehler: '1\\x0D0' ist kein gültiger Gleitkommawert\n"
             "Fehler: '\\x1B[2J\\x9B1' ist kein gültiger Gleitkommawert\n",
             1},
        Fall{"SlotNummerUndCodeKlein", Deutsch({"--von", "2", "--nach", "itl", "100"}), "",
             "98.999,91\n", 0},
        Fall{"GleichheitszeichenForm",
             {"--von=dem", "--nach=4", "--dezimal=,", "--tausender=.", "100"},
             "",
             "335,39\n",
             0},
        Fall{"GroessterBetragOhneExponent",
             Deutsch({"--von", "EUR", "--nach", "6", "999999999999"}), "",
             "1.936.269.999.998.063,73\n", 0},
        Fall{"RundungUndExponentform", Deutsch({"--von", "12", "--nach", "12", "1,005", "1E18"}),
             "", "1,01\n1E18\n", 0},
        Fall{"TrennzeichenDesCLocale",
             {"--von", "EUR", "--nach", "ITL", "1000", "0.5"},
             "",
             "1,936,270.00\n968.14\n",
             0},
        Fall{"MehrbyteTausender",
             {"--von", "EUR", "--nach", "ITL", "--dezimal", ",", "--tausender", "\u202f", "1000"},
             "",
             "1\u202f936\u202f270,00\n",
             0},
        Fall{"StandardFremdkurse", Deutsch({"--von", "14", "--nach", "EUR", "1,1718"}), "",
             "1,00\n", 0},
        Fall{"Kurse", Deutsch({"--von", "usd", "--nach", "GBP", "--kurse", "2:0,5:100", "3"}), "",
             "0,75\n", 0},
        Fall{"FehlerzeileUndWeiter",
             Deutsch({"--von", "DEM", "--nach", "EUR", "12abc", "1,5", "1.23,4", "-"}), "",
             "Fehler: '12abc' ist kein gültiger Gleitkommawert\n0,77\n"
             "Fehler: '1.23,4' ist kein gültiger Gleitkommawert\n"
             "Fehler: '-' ist kein gültiger Gleitkommawert\n",
             1},
        // The tool's own output reads back.
        Fall{"TausenderInDreiergruppen",
             Deutsch({"--von", "DEM", "--nach", "EUR", "1.955,83", "-1.955.830", "12.34"}), "",
             "1.000,00\n-1.000.000,00\nFehler: '12.34' ist kein gültiger Gleitkommawert\n", 1},
        Fall{"OhneTausender",
             {"--von", "EUR", "--nach", "ITL", "--dezimal", ",", "--tausender=", "1000000"},
             "",
             "1936270000,00\n",
             0},
        Fall{"MehrereZiele", Deutsch({"--von", "DEM", "--nach", "EUR,ITL,dem", "100"}), "",
             "51,13\t98.999,91\t100,00\n", 0},
        Fall{"MehrereZieleMitKommaTrenner",
             Deutsch({"--von", "EUR", "--nach", "EUR,ITL", "--trenner", ",", "1,5"}), "",
             "\"1,50\",\"2.904,41\"\n", 0},
        // The whole text, not only what stands before the NUL.
        Fall{"NulSichtbar", Deutsch({"--von", "DEM", "--nach", "EUR"}), std::string("1\0002\n", 4),
             "Fehler: '1\\x002' ist kein gültiger Gleitkommawert\n", 1},
        // Each line keeps its own line end, on Windows as well.
        Fall{"FeldmodusBehaeltZeilenenden",
             Deutsch({"--von", "DEM", "--nach", "EUR", "--feld", "2", "--trenner", ";"}),
             "a;100\r\nb;200\nc;300", "a;51,13\r\nb;102,26\nc;153,39\n", 0},
        Fall{"FeldmodusNurCr",
             Deutsch({"--von", "DEM", "--nach", "EUR", "--feld", "2", "--trenner", ";"}),
             "a;100\rb;200\rc;300", "a;51,13\rb;102,26\rc;153,39\r", 0},
        // An LF is no line end where CR alone ends the lines.
        Fall{"NurCr", Deutsch({"--von", "DEM", "--nach", "EUR"}), "100\r1\n2\r-5",
             "51,13\rFehler: '1\\x0A2' ist kein gültiger Gleitkommawert\r-2,56\r", 1},
        Fall{"KopfzeileBleibt", Deutsch({"--von", "DEM", "--nach", "EUR", "--kopfzeile"}),
             "Betrag DM\r\n100\r\n", "Betrag DM\n51,13\n", 0},
        Fall{"DoppelstrichBeendetOptionen",
             Deutsch({"--von", "DEM", "--nach", "EUR", "--", "-h", "100"}), "",
             "Fehler: '-h' ist kein gültiger Gleitkommawert\n51,13\n", 1},
        Fall{"Alle", Deutsch({"--von", "EUR", "--nach", "alle", "1"}), "", kEinsEuroAlle, 0},
        // The currencies that changed over later, by code and by slot number.
        Fall{"LewNachEuro", Deutsch({"--von", "BGN", "--nach", "EUR", "100"}), "", "51,13\n", 0},
        Fall{"EuroNachKuna", Deutsch({"--von", "EUR", "--nach", "HRK", "100"}), "", "753,45\n", 0},
        Fall{"KunaNachLew", Deutsch({"--von", "HRK", "--nach", "BGN", "100"}), "", "25,96\n", 0},
        Fall{"WeiterePerPlatz", Deutsch({"--von", "24", "--nach", "25,12,hrk,17", "100"}), "",
             "25,96\t13,27\t100,00\t3.180,57\n", 0},
        // "alle" stays the window's sixteen rows; 1,95583 lev is exactly one euro.
        Fall{"AlleOhneWeitere", Deutsch({"--von", "bgn", "--nach", "alle", "1,95583"}), "",
             kEinsEuroAlle, 0},
        // 1E4931 fits in EUR but overflows in BEF: no half table before the error.
        Fall{"AlleUeberlaufOhneHalbeTabelle",
             Deutsch({"--von", "EUR", "--nach", "alle", "1E4931", "1"}), "",
             "Fehler: Gleitkommaüberlauf\n" + kEinsEuroAlle, 1},
        Fall{"AlleMitFehlerzeile", Deutsch({"--von", "eur", "--nach", "ALLE"}), "1\nx\n1\n",
             kEinsEuroAlle + "Fehler: 'x' ist kein gültiger Gleitkommawert\n" + kEinsEuroAlle, 1}),
    [](const auto& info) { return std::string(info.param.name); });

struct Fehlbedienung {
    const char* name;
    std::vector<std::string> argumente;
    std::string meldung;
};

void PrintTo(const Fehlbedienung& f, std::ostream* os) {
    *os << f.name;
}
class UmrechnenOptionen : public Umrechnen, public ::testing::WithParamInterface<Fehlbedienung> {};

TEST_P(UmrechnenOptionen, EndetMitStatusZweiUndAufruf) {
    const Fehlbedienung& f = GetParam();
    const Lauf lauf = Starte(f.argumente, "100\n");
    EXPECT_EQ(lauf.status, 2);
    EXPECT_EQ(lauf.aus, "");
    EXPECT_NE(lauf.fehler.find(f.meldung), std::string::npos) << lauf.fehler;
    EXPECT_NE(lauf.fehler.find("Aufruf: wechselwerk-umrechnen"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Fehlbedienungen, UmrechnenOptionen,
    ::testing::Values(
        Fehlbedienung{"UnbekannteOption",
                      {"--von", "DEM", "--nach", "EUR", "--runden"},
                      "unbekannte Option '--runden'"},
        Fehlbedienung{"OhneVon", {"--nach", "EUR"}, "Option --von fehlt"},
        Fehlbedienung{"OhneNach", {"--von", "DEM"}, "Option --nach fehlt"},
        Fehlbedienung{"WertFehlt", {"--nach", "EUR", "--von"}, "Option --von braucht einen Wert"},
        Fehlbedienung{
            "SlotZuGross", {"--von", "26", "--nach", "EUR"}, "--von: unbekannte Währung '26'"},
        Fehlbedienung{
            "SlotNull", {"--von", "DEM", "--nach", "0"}, "--nach: unbekannte Währung '0'"},
        Fehlbedienung{"UnbekannterCode",
                      {"--von", "DEM", "--nach", "CHF"},
                      "--nach: unbekannte Währung 'CHF'"},
        Fehlbedienung{"ZweiKurse",
                      {"--von", "DEM", "--nach", "EUR", "--kurse", "1:2"},
                      "--kurse: drei Kurse erwartet"},
        Fehlbedienung{"KursKeineZahl",
                      {"--von", "DEM", "--nach", "EUR", "--kurse", "1:x:3"},
                      "--kurse: 'x' ist kein gültiger Gleitkommawert"},
        // Whatever a message quotes of the command line, its control characters show.
        Fehlbedienung{"KursMitSteuerzeichen",
                      {"--von", "DEM", "--nach", "EUR", "--kurse", "1:\x1b[31m\u009b:3"},
                      "--kurse: '\\x1B[31m\\x9B' ist kein gültiger Gleitkommawert"},
        Fehlbedienung{"OptionMitSteuerzeichen",
                      {"--von", "DEM", "--nach", "EUR", "--x\a"},
                      "unbekannte Option '--x\\x07'"},
        Fehlbedienung{"BetragMitSteuerzeichen",
                      {"--von", "DEM", "--nach", "EUR", "1\x1b", "--datei", "-"},
                      "('1\\x1B')"},
        Fehlbedienung{"KursZuGross",
                      {"--von", "DEM", "--nach", "EUR", "--kurse", "1:1E400:3"},
                      "--kurse: '1E400' ist zu groß"},
        Fehlbedienung{"EinstellungenFehlen",
                      {"--von", "DEM", "--nach", "EUR", "--einstellungen", "/nicht/da.ini"},
                      "--einstellungen: Datei '/nicht/da.ini' kann nicht gelesen werden"},
        Fehlbedienung{"EinstellungenVerzeichnis",
                      {"--von", "DEM", "--nach", "EUR", "--einstellungen", "/"},
                      "--einstellungen: Datei '/' kann nicht gelesen werden"},
        Fehlbedienung{"DezimalLeer",
                      {"--von", "DEM", "--nach", "EUR", "--dezimal="},
                      "das Dezimaltrennzeichen fehlt"},
        Fehlbedienung{"GleicheTrennzeichen",
                      {"--von", "DEM", "--nach", "EUR", "--dezimal", ",", "--tausender", ","},
                      "müssen verschieden sein"},
        // A separator the number grammar uses would give wrong amounts without a word.
        Fehlbedienung{"TausenderZiffer",
                      {"--von", "EUR", "--nach", "ITL", "--dezimal", ",", "--tausender", "0"},
                      "--tausender: '0' geht nicht als Trennzeichen"},
        Fehlbedienung{"DezimalE",
                      {"--von", "EUR", "--nach", "ITL", "--dezimal", "e"},
                      "--dezimal: 'e' geht nicht als Trennzeichen"},
        Fehlbedienung{"TausenderMinus",
                      {"--von", "EUR", "--nach", "ITL", "--tausender", "-"},
                      "--tausender: '-' geht nicht als Trennzeichen"},
        Fehlbedienung{"TausenderLeerzeichen",
                      {"--von", "EUR", "--nach", "ITL", "--tausender", " "},
                      "--tausender: ' ' geht nicht als Trennzeichen"},
        Fehlbedienung{"DezimalSteuerzeichen",
                      {"--von", "EUR", "--nach", "ITL", "--dezimal", "\x1b"},
                      "--dezimal: '\\x1B' geht nicht als Trennzeichen"},
        Fehlbedienung{"DezimalZweiZeichen",
                      {"--von", "EUR", "--nach", "ITL", "--dezimal", ",,"},
                      "--dezimal: ',,' ist nicht genau ein Zeichen"},
        Fehlbedienung{"KursUnterlauf",
                      {"--von", "USD", "--nach", "EUR", "--kurse", "1e-400:1:1"},
                      "--kurse: '1e-400' ist als Kurs zu klein"},
        Fehlbedienung{"KursDenormal",
                      {"--von", "USD", "--nach", "EUR", "--kurse", "1:1:1e-310"},
                      "--kurse: '1e-310' ist als Kurs zu klein"},
        Fehlbedienung{"KursNull",
                      {"--von", "USD", "--nach", "EUR", "--kurse", "1:0:1"},
                      "--kurse: '0' ist kein Kurs (er muss größer als 0 sein)"},
        Fehlbedienung{"KursNegativ",
                      {"--von", "USD", "--nach", "EUR", "--kurse", "1:1:-2"},
                      "--kurse: '-2' ist kein Kurs"},
        Fehlbedienung{"ZielUnbekanntInListe",
                      {"--von", "DEM", "--nach", "EUR,XYZ"},
                      "--nach: unbekannte Währung 'XYZ'"},
        Fehlbedienung{"FeldNull", {"--von", "DEM", "--nach", "EUR", "--feld", "0"}, "--feld: '0'"},
        Fehlbedienung{"TrennerAnfuehrungszeichen",
                      {"--von", "DEM", "--nach", "EUR", "--feld", "1", "--trenner", "\""},
                      "--trenner: '\"' geht nicht als Feldtrenner"},
        Fehlbedienung{"AnhaengenOhneFeld",
                      {"--von", "DEM", "--nach", "EUR", "--anhaengen"},
                      "--anhaengen geht nur mit --feld"},
        Fehlbedienung{"SchalterMitWert",
                      {"--von", "DEM", "--nach", "EUR", "--kopfzeile=ja"},
                      "Option --kopfzeile hat keinen Wert"},
        Fehlbedienung{"BetraegeUndDateien",
                      {"--von", "DEM", "--nach", "EUR", "100", "--datei", "-"},
                      "Beträge und --datei schließen einander aus ('100')"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Umrechnen, HilfeGehtNachStandardausgabe) {
    for (const char* hilfe : {"--hilfe", "-h", "--help"}) {
        const Lauf lauf = Starte({"--von", "DEM", hilfe, "--unbekannt"});
        EXPECT_EQ(lauf.status, 0);
        EXPECT_EQ(lauf.aus.rfind("Aufruf: wechselwerk-umrechnen", 0), 0u) << hilfe;
        for (const char* option :
             {"--von", "--nach", "--kurse", "--einstellungen", "--dezimal", "--tausender", "--feld",
              "--trenner", "--anhaengen", "--kopfzeile", "--datei", "--version", "--kurse-holen",
              "--quelle"}) {
            EXPECT_NE(lauf.aus.find(option), std::string::npos) << option;
        }
        EXPECT_EQ(lauf.fehler, "");
    }
}

// What the help says of a table is what the tool does with one: a quoted amount
// is converted and stays quoted, a last line without its line end gets one.
TEST_F(Umrechnen, HilfeSagtWasDasWerkzeugTut) {
    const std::string hilfe = Starte({"--hilfe"}).aus;
    EXPECT_EQ(hilfe.find("nie umgerechnet"), std::string::npos);
    EXPECT_NE(hilfe.find("Ein Betrag in Anführungszeichen (\"1.955,83\") wird\n  umgerechnet"),
              std::string::npos);
    EXPECT_NE(hilfe.find("fehlt es\n  der letzten Zeile, bekommt sie eines"), std::string::npos);
    const Lauf lauf =
        Starte(Deutsch({"--von", "DEM", "--nach", "EUR", "--feld", "2", "--trenner", ";"}),
               "a;\"1.955,83\"\r\nb;100");
    EXPECT_EQ(lauf.aus, "a;\"1.000,00\"\r\nb;51,13\r\n");
    EXPECT_EQ(lauf.status, 0);
}

// --kopfzeile leaves the first line as it is except where the lines get new
// fields, so that each column keeps its title; the help names both cases.
TEST_F(Umrechnen, KopfzeileWieInDerHilfe) {
    const auto feld2 = Deutsch(
        {"--von", "DEM", "--nach", "EUR,ITL", "--feld", "2", "--trenner", ";", "--kopfzeile"});
    EXPECT_EQ(Starte(feld2, "Text;DM;x\na;100;b\n").aus, "Text;EUR;ITL;x\na;51,13;98.999,91;b\n");
    auto anhaengen = feld2;
    anhaengen.push_back("--anhaengen");
    EXPECT_EQ(Starte(anhaengen, "Text;DM;x\na;100;b\n").aus,
              "Text;DM;x;EUR;ITL\na;100;b;51,13;98.999,91\n");

    const std::string hilfe = Starte({"--hilfe"}).aus;
    const std::size_t anfang = hilfe.find("  --kopfzeile");
    ASSERT_NE(anfang, std::string::npos);
    // The entry's lines: the first, and those indented as far as its text.
    std::size_t ende = hilfe.find('\n', anfang);
    while (hilfe.compare(ende + 1, 25, std::string(25, ' ')) == 0)
        ende = hilfe.find('\n', ende + 1);
    const std::string eintrag = hilfe.substr(anfang, ende - anfang);
    EXPECT_NE(eintrag.find("--anhaengen"), std::string::npos) << eintrag;
    EXPECT_NE(eintrag.find("mehrere Ziele"), std::string::npos) << eintrag;
}

TEST_F(Umrechnen, VersionMitLizenz) {
    for (const char* version : {"--version", "-V"}) {
        const Lauf lauf = Starte({version, "--unbekannt"});
        EXPECT_EQ(lauf.status, 0);
        EXPECT_EQ(lauf.aus.rfind(std::string("wechselwerk-umrechnen ") + WW_VERSION + "\n", 0), 0u)
            << lauf.aus;
        EXPECT_NE(lauf.aus.find("MIT-Lizenz"), std::string::npos);
    }
}

// The tool's own texts end their lines in a bare "\n" on Windows as well: the
// streams are binary, so no CR comes in on the way out.
TEST_F(Umrechnen, EigeneTexteOhneWagenruecklauf) {
    for (const std::vector<std::string>& argumente :
         std::vector<std::vector<std::string>>{{"--hilfe"}, {"--version"}, {"--von", "DEM"}}) {
        const Lauf lauf = Starte(argumente);
        const std::string text = lauf.aus + lauf.fehler;
        EXPECT_NE(text.find('\n'), std::string::npos) << argumente.front();
        EXPECT_EQ(text.find('\r'), std::string::npos) << argumente.front();
    }
}

// Help and version that could not be written are no success either.
TEST_F(Umrechnen, HilfeAufVollePlatte) {
    const std::optional<fs::path> voll = ww::test::VollesGeraet();
    if (!voll) GTEST_SKIP() << "no device that is always full";
    for (const char* option : {"--hilfe", "--version"}) {
        const Lauf lauf = Starte({option}, "", "C", WW_UMRECHNEN, *voll);
        EXPECT_EQ(lauf.status, 1) << option;
    }
}

// A console is given characters, whatever its code page: a Windows-1252 price
// list, its error lines and the tool's own messages show as they read there,
// while a file gets the Windows-1252 bytes (DateienNacheinanderJeInIhrerKodierung).
TEST_F(Umrechnen, KonsoleZeigtWasDieEingabeMeint) {
    if (!ww::test::KonsoleNimmtZeichen()) GTEST_SKIP() << "a terminal takes bytes";
    struct Konsolenfall {
        std::vector<std::string> argumente;
        std::string eingabe, aus, fehler;
        int status;
    };
    const std::vector<Konsolenfall> faelle = {
        {Deutsch({"--von", "DEM", "--nach", "EUR", "--feld", "2", "--trenner", ";"}),
         "M\xfcnze;100\r\nK\xe4se;\xe4\x1b\r\n", "M\u00fcnze;51,13\nK\u00e4se;\u00e4\x1b\n",
         "wechselwerk-umrechnen: Standardeingabe, Zeile 2: Feld 2: '\u00e4\\x1B' ist kein "
         "g\u00fcltiger Gleitkommawert\n",
         1},
        {Deutsch({"--von", "DEM", "--nach", "EUR"}), "M\xfcnze\n1955,83\n",
         "Fehler: 'M\u00fcnze' ist kein g\u00fcltiger Gleitkommawert\n1.000,00\n", "", 1},
        {Deutsch({"--von", "DEM", "--nach", "EUR", "--kurse", "1:\x1b:3"}), "", "",
         "wechselwerk-umrechnen: --kurse: '\\x1B' ist kein g\u00fcltiger Gleitkommawert\n", 2},
    };
    for (const Konsolenfall& f : faelle) {
        SchreibeDatei(dir_ / "ein", f.eingabe);
        std::string grund;
        const auto lauf =
            ww::test::StarteKindAnKonsole(WW_UMRECHNEN, f.argumente, dir_ / "ein", grund);
        ASSERT_TRUE(lauf) << grund;
        EXPECT_EQ(lauf->aus, f.aus);
        // The usage that follows an option's error is the same text as ever.
        const std::size_t aufruf = lauf->fehler.find("Aufruf:");
        EXPECT_EQ(lauf->fehler.substr(0, aufruf), f.fehler);
        EXPECT_EQ(lauf->status, f.status);
    }

    // The fetched rates' report and hint as well.
    const fs::path liste = dir_ / "liste.xml";
    SchreibeDatei(liste,
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gesmes:Envelope "
                  "xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\" "
                  "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\">\n"
                  "<Cube><Cube time='2020-01-02'><Cube currency='USD' rate='1.1'/>"
                  "<Cube currency='GBP' rate='0.8'/><Cube currency='JPY' rate='120'/>"
                  "</Cube></Cube></gesmes:Envelope>\n");
    std::string grund;
    for (int mal = 0; mal < 2; ++mal) {
        const auto lauf = ww::test::StarteKindAnKonsole(
            WW_UMRECHNEN,
            {"--kurse-holen", "--quelle", liste.string(), "--einstellungen",
             (dir_ / "k.ini").string(), "--dezimal", ","},
            dir_ / "ein", grund);
        ASSERT_TRUE(lauf) << grund;
        EXPECT_NE(lauf->fehler.find("Hinweis: die Kurse vom 02.01.2020 sind \u00e4lter als"),
                  std::string::npos)
            << lauf->fehler;
        if (mal == 1) {
            EXPECT_NE(
                lauf->aus.find("Die Kurse der drei Fremdw\u00e4hrungen sind unver\u00e4ndert."),
                std::string::npos)
                << lauf->aus;
        }
    }
}

// A line is never kept whole beyond 1 MiB: an amount that long is an error line,
// and the lines after it are converted as usual.
TEST_F(Umrechnen, UeberlangeZeileIstFehlerzeile) {
    const std::string lang(3 << 20, '1');
    const Lauf lauf =
        Starte(Deutsch({"--von", "EUR", "--nach", "EUR"}), "1\n" + lang + "\n2\n" + lang);
    EXPECT_EQ(lauf.aus,
              "1,00\nFehler: die Zeile ist länger als 1 MiB\n2,00\n"
              "Fehler: die Zeile ist länger als 1 MiB\n");
    EXPECT_EQ(lauf.status, 1);
}

constexpr std::size_t kBlock = 1 << 20;  // the tool's read size

// Lines that span two reads of the input, among them a CR LF split between two
// reads, come out like any other. Euro to euro, so each result is its amount.
TEST_F(Umrechnen, LangeEingabeUeberLesegrenzen) {
    std::string eingabe, erwartet;
    for (int i = 0; eingabe.size() < 3 * kBlock; ++i) {
        const std::string cent = std::to_string(100 + i % 100).substr(1);
        const std::string betrag = std::to_string(i % 1000) + "," + cent;
        erwartet += betrag + "\n";
        if (eingabe.size() < kBlock && eingabe.size() + 30 > kBlock) {
            // Leading spaces pad this line so that its "\r" is the block's last byte.
            eingabe += std::string(kBlock - eingabe.size() - betrag.size() - 1, ' ');
        }
        eingabe += betrag + "\r\n";
    }
    eingabe += "5,00";
    erwartet += "5,00\n";
    ASSERT_EQ(eingabe[kBlock - 1], '\r');

    const Lauf lauf = Starte(Deutsch({"--von", "EUR", "--nach", "EUR"}), eingabe);
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_TRUE(lauf.aus == erwartet) << "output differs from the amounts";
}

// Files in turn, "-" among them, each in its own encoding: a file that is not
// valid UTF-8 throughout is Windows-1252 from its first line on. A file that
// cannot be opened is reported, and the others are still converted.
TEST_F(Umrechnen, DateienNacheinanderJeInIhrerKodierung) {
    const fs::path a = dir_ / "a.csv", b = dir_ / "b.csv", c = dir_ / "c.csv",
                   fehlt = dir_ / "fehlt.csv";
    SchreibeDatei(a, "1;100\n2;200");
    SchreibeDatei(b, "K\xe4se;1955,83\r\n");
    SchreibeDatei(c, "\xc3\xa4;1955,83\nx;\xe4\n");
    const Lauf lauf = Starte({"--von", "DEM", "--nach", "EUR", "--feld", "2", "--trenner", ";",
                              "--dezimal", ",", "--tausender", "\u00a0", "--datei", a.string(), "-",
                              b.string(), fehlt.string(), c.string()},
                             "3;300\n");
    EXPECT_EQ(lauf.aus,
              "1;51,13\n2;102,26\n3;153,39\nK\xe4se;1\xa0"
              "000,00\r\n\xc3\xa4;1\xa0"
              "000,00\nx;\xe4\n");
    EXPECT_NE(lauf.fehler.find("Datei '" + fehlt.string() + "' kann nicht geöffnet werden"),
              std::string::npos)
        << lauf.fehler;
    EXPECT_NE(lauf.fehler.find(c.string() +
                               ", Zeile 2: Feld 2: '\u00e4' ist kein gültiger Gleitkommawert"),
              std::string::npos)
        << lauf.fehler;
    EXPECT_EQ(lauf.status, 1);
}

// A character of a UTF-8 file that the first read cuts in two leaves the file
// UTF-8.
TEST_F(Umrechnen, Utf8ZeichenUeberDerLesegrenze) {
    std::string eingabe = "12\n", erwartet = "12,00\n";
    while (eingabe.size() < kBlock - 1) {
        eingabe += "1\n";
        erwartet += "1,00\n";
    }
    eingabe += "\u00e4\n1\u00a0955,83\n";
    erwartet += "Fehler: '\u00e4' ist kein gültiger Gleitkommawert\n1\u00a0955,83\n";
    ASSERT_EQ(eingabe.substr(kBlock - 1, 2), "\u00e4");

    const Lauf lauf = Starte(
        {"--von", "EUR", "--nach", "EUR", "--dezimal", ",", "--tausender", "\u00a0"}, eingabe);
    EXPECT_EQ(lauf.status, 1) << lauf.fehler;
    EXPECT_TRUE(lauf.aus == erwartet) << lauf.aus.substr(lauf.aus.size() - 80);
}

// In field mode a line too long to keep goes through byte for byte.
TEST_F(Umrechnen, UeberlangeZeileImFeldmodusUnveraendert) {
    const std::string lang = "x;" + std::string(3 << 20, '1') + "\r\n";
    const Lauf lauf =
        Starte(Deutsch({"--von", "EUR", "--nach", "EUR", "--feld", "2", "--trenner", ";"}),
               "a;1\n" + lang + "b;2\n");
    EXPECT_TRUE(lauf.aus == "a;1,00\n" + lang + "b;2,00\n") << "output differs";
    EXPECT_EQ(lauf.fehler,
              "wechselwerk-umrechnen: Standardeingabe, Zeile 2: länger als 1 MiB, unverändert "
              "ausgegeben\n");
    EXPECT_EQ(lauf.status, 1);
}

// Text in quotes splits into no fields or lines of its own, so nothing of it is
// converted after the first MiB of a record, nor when the quote never closes,
// which is said with the line it opened on.
TEST_F(Umrechnen, ZitierterTextBleibtUnveraendert) {
    const auto argumente =
        Deutsch({"--von", "DEM", "--nach", "EUR", "--feld", "3", "--trenner", ";"});
    const std::string lang = "1;\"" + std::string(1100000, 'x') + "\n5;6;100\n7\";100\n";
    Lauf lauf = Starte(argumente, lang + "8;9;100\n");
    EXPECT_TRUE(lauf.aus == lang + "8;9;51,13\n") << "output differs";
    EXPECT_EQ(lauf.fehler,
              "wechselwerk-umrechnen: Standardeingabe, Zeile 1: länger als 1 MiB, unverändert "
              "ausgegeben\n");
    EXPECT_EQ(lauf.status, 1);

    lauf = Starte(argumente, "1;\"abc;100\n2;x;100\n");
    EXPECT_EQ(lauf.aus, "1;\"abc;100\n2;x;100\n");
    EXPECT_EQ(lauf.fehler,
              "wechselwerk-umrechnen: Standardeingabe, Zeile 1: Anführungszeichen aus Zeile 1 "
              "wird nie geschlossen, alles ab hier unverändert ausgegeben\n");
    EXPECT_EQ(lauf.status, 1);
}

// Price lists as spreadsheets export them: the "sep=;" line some write first
// is no title, and a "Unicode" export (UTF-16, with or without byte order mark)
// comes back in UTF-16.
TEST_F(Umrechnen, PreislisteAusTabellenkalkulation) {
    const auto argumente = Deutsch({"--von", "DEM", "--nach", "EUR", "--feld", "3", "--trenner",
                                    ";", "--kopfzeile", "--anhaengen"});
    Lauf lauf = Starte(argumente, "sep=;\r\nNr;Artikel;DM\r\n1;Tisch;1.955,83\r\n");
    EXPECT_EQ(lauf.aus, "sep=;\r\nNr;Artikel;DM;EUR\r\n1;Tisch;1.955,83;1.000,00\r\n");
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;

    const auto utf16 = [](std::string_view ascii, bool le, bool bom) {
        std::string aus = bom ? (le ? "\xFF\xFE" : "\xFE\xFF") : "";
        for (const char c : ascii) {
            aus += le ? std::string{c, '\0'} : std::string{'\0', c};
        }
        return aus;
    };
    // Tab-separated, as the "Unicode text" export is.
    const auto tabulator =
        Deutsch({"--von", "DEM", "--nach", "EUR", "--feld", "3", "--kopfzeile", "--anhaengen"});
    for (const bool le : {true, false}) {
        const std::string umlaut = le ? std::string("\xE4\0", 2) : std::string("\0\xE4", 2);
        for (const bool bom : {true, false}) {
            lauf = Starte(tabulator, utf16("Nr\tArtikel\tDM\r\n1\tTisch\t1.955,83\r\n", le, bom) +
                                         utf16("2\tK", le, false) + umlaut +
                                         utf16("se\t100\r\n", le, false));
            EXPECT_EQ(lauf.aus,
                      utf16("Nr\tArtikel\tDM\tEUR\r\n1\tTisch\t1.955,83\t1.000,00\r\n", le, bom) +
                          utf16("2\tK", le, false) + umlaut +
                          utf16("se\t100\t51,13\r\n", le, false))
                << le << bom;
            EXPECT_EQ(lauf.status, 0) << lauf.fehler;
        }
    }
}

// A settings file as the old program wrote it: Windows-1252, CR LF.
const std::string kEinstellungen =
    "[Kurse]\r\nEins=1,2\r\n[ISO]\r\nEins=CHF\r\n[Bezeichnung]\r\nEins=Schw. Fr\xe4nkli\r\n";

TEST_F(Umrechnen, EinstellungsdateiGibtFremdwaehrungen) {
    const fs::path datei = dir_ / "eigene.ini";
    SchreibeDatei(datei, kEinstellungen);
    const std::string name = datei.string();

    Lauf lauf = Starte(Deutsch({"--von", "chf", "--nach", "alle", "--einstellungen", name, "1,2"}));
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    std::string erwartet = kEinsEuroAlle;
    erwartet.replace(erwartet.find("USD\t1,17"), 8, "CHF\t1,20");
    EXPECT_EQ(lauf.aus, erwartet);

    // --kurse replaces the rates, the codes still come from the file.
    lauf = Starte(Deutsch(
        {"--von", "CHF", "--nach", "EUR", "--einstellungen", name, "--kurse", "2:1:1", "4"}));
    EXPECT_EQ(lauf.aus, "2,00\n");

    // A rate written with "," still reads where the separator is ".".
    lauf = Starte({"--von", "CHF", "--nach", "EUR", "--einstellungen", name, "1.2"});
    EXPECT_EQ(lauf.aus, "1.00\n");
}

// A foreign currency kept under the code of one that has since changed over
// does not hide the fixed rate; its slot number still reaches it.
TEST_F(Umrechnen, FremdwaehrungMitCodeEinerWeiterenVerdecktSieNicht) {
    const fs::path datei = dir_ / "eigene.ini";
    SchreibeDatei(datei, "[Kurse]\r\nEins=2\r\n[ISO]\r\nEins=BGN\r\n");
    const std::string name = datei.string();
    Lauf lauf = Starte(Deutsch({"--von", "BGN", "--nach", "EUR", "--einstellungen", name, "100"}));
    EXPECT_EQ(lauf.aus, "51,13\n") << lauf.fehler;
    lauf = Starte(Deutsch({"--von", "14", "--nach", "EUR,bgn", "--einstellungen", name, "100"}));
    EXPECT_EQ(lauf.aus, "50,00\t97,79\n") << lauf.fehler;
}

TEST_F(Umrechnen, TalvoIniNebenDemProgramm) {
    const fs::path kopie = dir_ / fs::path(WW_UMRECHNEN).filename();
    fs::copy_file(WW_UMRECHNEN, kopie);
    const auto chf = Deutsch({"--von", "CHF", "--nach", "EUR", "1,2"});

    EXPECT_EQ(Starte(chf, "", "C", kopie).status, 2);  // no file: the defaults, no CHF

    SchreibeDatei(dir_ / "Talvo.ini", kEinstellungen);
    const Lauf lauf = Starte(chf, "", "C", kopie);
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(lauf.aus, "1,00\n");
}

// An unusable Talvo.ini gives the default rates, but not silently.
TEST_F(Umrechnen, UnbrauchbareEinstellungsdatei_HinweisUndStandardkurse) {
    const fs::path kopie = dir_ / fs::path(WW_UMRECHNEN).filename();
    fs::copy_file(WW_UMRECHNEN, kopie);
    const auto usd = Deutsch({"--von", "USD", "--nach", "EUR", "1,1718"});

    fs::create_directory(dir_ / "Talvo.ini");
    Lauf lauf = Starte(usd, "", "C", kopie);
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(lauf.aus, "1,00\n");
    EXPECT_NE(lauf.fehler.find("Hinweis: Einstellungsdatei"), std::string::npos) << lauf.fehler;
    EXPECT_NE(lauf.fehler.find("kann nicht gelesen werden"), std::string::npos) << lauf.fehler;

    fs::remove(dir_ / "Talvo.ini");
    std::string gross = kEinstellungen;
    gross.resize((std::size_t{1} << 20) + 1, '\n');
    SchreibeDatei(dir_ / "Talvo.ini", gross);
    for (const auto& argumente : {usd, Deutsch({"--von", "USD", "--nach", "EUR", "--einstellungen",
                                                (dir_ / "Talvo.ini").string(), "1,1718"})}) {
        lauf = Starte(argumente, "", "C", kopie);
        EXPECT_EQ(lauf.status, 0) << lauf.fehler;
        EXPECT_EQ(lauf.aus, "1,00\n");
        EXPECT_NE(lauf.fehler.find("ist größer als 1 MiB"), std::string::npos) << lauf.fehler;
    }
}

#ifndef _WIN32
// Another user's Talvo.ini, planted while the directory was open to others,
// is not used: beside the program the tool says so and takes the defaults,
// named with --einstellungen it refuses.
TEST_F(Umrechnen, FremdeEinstellungsdatei_HinweisUndStandardkurse) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file away";
    const fs::path kopie = dir_ / fs::path(WW_UMRECHNEN).filename();
    fs::copy_file(WW_UMRECHNEN, kopie);
    const fs::path datei = dir_ / "Talvo.ini";
    SchreibeDatei(datei, "[Kurse]\r\nEins=999\r\n");
    ASSERT_EQ(::chown(datei.c_str(), 1001, 1001), 0);

    Lauf lauf = Starte(Deutsch({"--von", "USD", "--nach", "EUR", "1,1718"}), "", "C", kopie);
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(lauf.aus, "1,00\n");
    EXPECT_NE(lauf.fehler.find("gehört einem anderen Benutzer"), std::string::npos) << lauf.fehler;

    lauf = Starte(
        Deutsch({"--von", "USD", "--nach", "EUR", "--einstellungen", datei.string(), "1,1718"}));
    EXPECT_EQ(lauf.status, 2);
    EXPECT_EQ(lauf.aus, "");
    EXPECT_NE(lauf.fehler.find("gehört einem anderen Benutzer"), std::string::npos) << lauf.fehler;
}
#endif

// A rate in the file that --kurse would refuse is not used: the default
// rate, and the tool says which one it left aside.
TEST_F(Umrechnen, UngueltigerKursInDerDatei_StandardkursUndHinweis) {
    const fs::path datei = dir_ / "eigene.ini";
    for (const char* kurs : {"-1", "0", "1e-320"}) {
        SchreibeDatei(datei, std::string("[Kurse]\r\nEins=") + kurs + "\r\n");
        const std::string name = datei.string();
        for (const auto& [von, nach] : {std::pair{"USD", "EUR"}, std::pair{"EUR", "USD"}}) {
            const Lauf lauf =
                Starte(Deutsch({"--von", von, "--nach", nach, "--einstellungen", name, "100"}));
            EXPECT_EQ(lauf.status, 0) << kurs << lauf.fehler;
            EXPECT_EQ(lauf.aus, std::string(von) == "USD" ? "85,34\n" : "117,18\n") << kurs;
            EXPECT_NE(lauf.fehler.find("Hinweis: Einstellungsdatei"), std::string::npos)
                << kurs << lauf.fehler;
            EXPECT_NE(lauf.fehler.find(std::string("'") + kurs + "'"), std::string::npos)
                << kurs << lauf.fehler;
        }
        // Rates given with --kurse do not need the file's.
        const Lauf lauf = Starte(Deutsch(
            {"--von", "USD", "--nach", "EUR", "--einstellungen", name, "--kurse", "2:1:1", "100"}));
        EXPECT_EQ(lauf.aus, "50,00\n");
        EXPECT_EQ(lauf.fehler, "");
    }
}

// Saved as UTF-16 by an editor, with or without a mark, either byte order:
// the rates are the file's. One in an encoding that cannot be read is named.
TEST_F(Umrechnen, Utf16Einstellungsdatei_KurseDerDatei) {
    const fs::path datei = dir_ / "eigene.ini";
    const std::string text = "[Kurse]\r\nEins=2\r\n";
    const auto utf16 = [&](bool gross, bool bom) {
        std::string aus = bom ? (gross ? "\xFE\xFF" : "\xFF\xFE") : "";
        for (const char c : text) {
            aus += gross ? std::string{'\0', c} : std::string{c, '\0'};
        }
        return aus;
    };
    for (const auto& [gross, bom] : {std::pair{true, true}, std::pair{true, false},
                                     std::pair{false, false}, std::pair{false, true}}) {
        SchreibeDatei(datei, utf16(gross, bom));
        const Lauf lauf = Starte(
            Deutsch({"--von", "USD", "--nach", "EUR", "--einstellungen", datei.string(), "100"}));
        EXPECT_EQ(lauf.aus, "50,00\n") << gross << bom << lauf.fehler;
        EXPECT_EQ(lauf.fehler, "");
    }
    std::string utf32;
    for (const char c : text) utf32 += std::string{c, '\0', '\0', '\0'};
    SchreibeDatei(datei, utf32);
    const Lauf lauf = Starte(
        Deutsch({"--von", "USD", "--nach", "EUR", "--einstellungen", datei.string(), "100"}));
    EXPECT_EQ(lauf.aus, "85,34\n");
    EXPECT_NE(lauf.fehler.find("Kodierung"), std::string::npos) << lauf.fehler;
}

struct Gebiet {
    const char* name;
    const char* locale;
    std::string betrag;
    std::string aus;
};

void PrintTo(const Gebiet& f, std::ostream* os) {
    *os << f.name;
}
class UmrechnenGebiet : public Umrechnen, public ::testing::WithParamInterface<Gebiet> {};

// Without --dezimal/--tausender the separators are the user's regional settings.
TEST_P(UmrechnenGebiet, NimmtTrennzeichenDerLaendereinstellung) {
    const Gebiet& g = GetParam();
    if (!ww::test::TrennzeichenAusLcAll()) {
        GTEST_SKIP() << "the separators come from the user's regional settings, not LC_ALL";
    }
    if (std::setlocale(LC_ALL, g.locale) == nullptr) {
        GTEST_SKIP() << g.locale << " is not installed";
    }
    std::setlocale(LC_ALL, "C");
    const Lauf lauf = Starte({"--von", "EUR", "--nach", "EUR", g.betrag}, "", g.locale);
    EXPECT_EQ(lauf.aus, g.aus);
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
}

INSTANTIATE_TEST_SUITE_P(
    Gebiete, UmrechnenGebiet,
    ::testing::Values(Gebiet{"C", "C", "1234567.5", "1,234,567.50\n"},
                      Gebiet{"C_UTF8", "C.UTF-8", "1234567.5", "1,234,567.50\n"},
                      Gebiet{"de_DE", "de_DE.UTF-8", "1234567,5", "1.234.567,50\n"},
                      Gebiet{"de_CH", "de_CH.UTF-8", "1234567.5", "1\u2019234\u2019567.50\n"},
                      Gebiet{"fr_FR", "fr_FR.UTF-8", "1234567,5", "1\u202f234\u202f567,50\n"},
                      // Separators of a non-UTF-8 locale still come out as UTF-8.
                      Gebiet{"fr_FR_Latin1", "fr_FR.ISO-8859-1", "1234567,5",
                             "1\u00a0234\u00a0567,50\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
