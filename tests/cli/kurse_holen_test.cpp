// wechselwerk-umrechnen --kurse-holen, run as a child process: a list from a
// file (or from an address on this machine that refuses) into a settings file
// of the test's own. Nothing here contacts any other host.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../kurse/liste.h"
#include "kindprozess.h"
#include "kurse/datum.h"
#include "kurse/kursliste.h"

namespace {

namespace fs = std::filesystem;
using ww::kurse::DeutschesDatum;
using ww::kurse::IsoDatum;
using ww::test::Kurs;
using ww::test::LiesDatei;
using ww::test::Liste;
using ww::test::SchreibeDatei;
using ww::test::VierKurse;

// Counts back from today, so that a list's age stays the same whenever the tests run. A negative
// number gives a day to come: VorTagen(-2) is the day after tomorrow.
std::chrono::sys_days VorTagen(int tage) {
    return ww::kurse::Heute() - std::chrono::days{tage};
}

// A user's file as an older version wrote it.
const std::string kEinstellungen =
    "[Kurse]\r\nEins=1,1718\r\nZwei=0,707\r\nDrei=131,39\r\n"
    "[ISO]\r\nEins=USD\r\nZwei=GBP\r\nDrei=JPY\r\n"
    "[Ansicht]\r\nW=2\r\nA=12\r\n";

// The status stays -1 when the child could not start, which matches none of the statuses the tests
// expect.
struct Lauf {
    int status = -1;
    std::string aus;
    std::string fehler;
};

// Gives each test a directory and a settings file of its own, filled with kEinstellungen. The
// tests run the tool through Starte, which adds the path of that file, so the user's own settings
// stay out of it. HoleAus writes a list into the same directory and fetches from it. A test that
// needs other settings overwrites `ini_` before its first run.
class KurseHolen : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = ww::test::NeuesVerzeichnis("ww_kurse_");
        // A fatal failure in SetUp skips the test body; with an empty `dir_` the files would land
        // in the current directory.
        ASSERT_FALSE(dir_.empty());
        ini_ = (dir_ / "Talvo.ini").string();
        SchreibeDatei(ini_, kEinstellungen);
        // German separators where the child follows LC_ALL; Windows takes
        // the prefix's regional settings, English under LC_ALL=C.
        d_ = ww::test::TrennzeichenAusLcAll() ? "," : ".";
    }
    void TearDown() override {
        // The overload with an error code does not throw, so a leftover that cannot be deleted
        // does not fail the test.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    Lauf Starte(std::vector<std::string> argumente) {
        const fs::path ein = dir_ / "ein", aus = dir_ / "aus", fehler = dir_ / "fehler";
        // An empty file as standard input gives a child that reads it the end of input at once,
        // instead of letting it wait.
        SchreibeDatei(ein, "");
        argumente.insert(argumente.end(), {"--einstellungen", ini_});
        Lauf lauf;
        std::string grund;
        const std::optional<int> status =
            ww::test::StarteKind(WW_UMRECHNEN, argumente, ein, aus, fehler, "de_DE.UTF-8", grund);
        if (!status) {
            // ADD_FAILURE records the failure and goes on; the fatal macros cannot be used in a
            // function that returns a value.
            ADD_FAILURE() << "cannot start: " << grund;
            return lauf;
        }
        lauf.status = *status;
        // The next run writes to the same two files, so their contents are copied into the result
        // here.
        lauf.aus = LiesDatei(aus);
        lauf.fehler = LiesDatei(fehler);
        return lauf;
    }
    Lauf HoleAus(const std::string& liste) {
        const std::string datei = (dir_ / "eurofxref-daily.xml").string();
        SchreibeDatei(datei, liste);
        return Starte({"--kurse-holen", "--quelle", datei});
    }
    // "1.0412" as the child writes it.
    std::string Zahl(std::string text) const { return text.replace(text.find('.'), 1, d_); }

    fs::path dir_;
    std::string ini_;
    // The decimal separator expected from the child. Zahl puts it in place of the first point, so
    // "1.0412" becomes "1,0412" where it is a comma; a text without a point would make replace
    // throw.
    std::string d_;
};

TEST_F(KurseHolen, SpeichertUndNenntJedeAenderung) {
    // One day is well within a week, so no note about old rates may appear and the error output
    // must be empty.
    const std::chrono::sys_days stand = VorTagen(1);
    const std::string datei = (dir_ / "eurofxref-daily.xml").string();
    Lauf lauf = HoleAus(Liste(IsoDatum(stand), VierKurse()));
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(lauf.fehler, "");
    // The message shows the new rate with all its digits, 0.86135, and the old one as the settings
    // held it before the fetch.
    EXPECT_EQ(lauf.aus, "Kurse vom " + DeutschesDatum(stand) + " aus " + datei +
                            " gespeichert\nUSD " + Zahl("1.0412") + " (bisher " + Zahl("1.1718") +
                            ")\nGBP " + Zahl("0.86135") + " (bisher " + Zahl("0.707") + ")\nJPY " +
                            Zahl("163.79") + " (bisher " + Zahl("131.39") + ")\n");
    const std::string ini = LiesDatei(ini_);
    // In this section the pound's rate stands rounded, 0.8614 for 0.86135, and with the child's
    // separator. The entry checked next keeps all the digits and a point.
    EXPECT_NE(ini.find("[Kurse]\r\nEins=" + Zahl("1.0412") + "\r\nZwei=" + Zahl("0.8614") +
                       "\r\nDrei=" + Zahl("163.79") + "\r\n"),
              std::string::npos)
        << ini;
    EXPECT_NE(ini.find("Kurs2=GBP 0.86135\r\n"), std::string::npos) << ini;

    // The exact rate: 10.000 euros are 8.613,50 pounds, not 8.614,00.
    lauf = Starte({"--von", "EUR", "--nach", "GBP,CHF", "--tausender=", "10000"});
    // CHF is none of the three currencies in the settings, so its rate must come from the fetched
    // list: 10000 × 0.9324 = 9324.00. The empty --tausender= leaves the thousands unseparated.
    EXPECT_EQ(lauf.aus, Zahl("8613.50") + "\t" + Zahl("9324.00") + "\n");
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.fehler, "");

    // From a currency of the list, too.
    EXPECT_EQ(Starte({"--von", "chf", "--nach", "EUR", Zahl("0.9324")}).aus, Zahl("1.00") + "\n");

    // Again: nothing changes, and it says so.
    lauf = HoleAus(Liste(IsoDatum(stand), VierKurse()));
    EXPECT_EQ(lauf.status, 0);
    EXPECT_NE(lauf.aus.find("unverändert"), std::string::npos) << lauf.aus;
}

// One list to be refused: `grund` is a part of the message that must appear, so a refusal for
// another reason fails the test.
struct Fall {
    const char* name;
    std::string liste;
    const char* grund;
};

// GoogleTest finds this by its name and prints the case's short name instead of the whole list.
void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

class KurseHolenFehler : public KurseHolen, public ::testing::WithParamInterface<Fall> {};

// A failed fetch changes nothing, says why, and ends with status 1.
TEST_P(KurseHolenFehler, AendertNichtsUndSagtWarum) {
    const Lauf lauf = HoleAus(GetParam().liste);
    EXPECT_EQ(lauf.status, 1);
    EXPECT_EQ(lauf.aus, "");
    EXPECT_NE(lauf.fehler.find("ist keine Kursliste: "), std::string::npos) << lauf.fehler;
    EXPECT_NE(lauf.fehler.find(GetParam().grund), std::string::npos) << lauf.fehler;
    EXPECT_NE(lauf.fehler.find("; nichts gespeichert\n"), std::string::npos) << lauf.fehler;
    // Compared byte for byte, so even a rewrite with the same values but other line ends or order
    // would show.
    EXPECT_EQ(LiesDatei(ini_), kEinstellungen);
}

const std::string kGut = Liste("2026-12-30", VierKurse());

// Puts one rate between two good ones, so that a single bad rate must refuse the whole list, not
// just its own line.
std::string MitGbp(const std::string& rate) {
    return Liste("2026-12-30", Kurs("USD", "1.0412") + Kurs("GBP", rate) + Kurs("JPY", "163.79"));
}

// The rates cover texts that a number parser might let through: "NaN" can parse as a
// floating-point value, 1e400 lies beyond the range of a double (about 1.8e308), and "1,23" could
// be read as 1 up to the comma. "Doppelt" gives USD a second time with another rate, so neither
// may win silently.
INSTANTIATE_TEST_SUITE_P(
    Listen, KurseHolenFehler,
    ::testing::Values(
        Fall{"Abgeschnitten", kGut.substr(0, kGut.size() - 40), "kein wohlgeformtes XML"},
        Fall{"Kaputt", MitGbp("0.86'/><Cube"), "kein wohlgeformtes XML"},
        Fall{"Leer", "", "kein Wurzelelement"},
        Fall{"HtmlSeite", "<html><body>Wartung</body></html>\n", "nicht gesmes:Envelope"},
        Fall{"VerschachtelteEntitaeten",
             "<!DOCTYPE x [<!ENTITY a 'aaaaaaaa'><!ENTITY b '&a;&a;&a;&a;'>]>" + kGut.substr(39),
             "Entitäts"},
        Fall{"KursNull", MitGbp("0"), "kein Kurs"},
        Fall{"KursNegativ", MitGbp("-0.86135"), "kein Kurs"},
        Fall{"KursNaN", MitGbp("NaN"), "kein Kurs"},
        Fall{"KursRiesig", MitGbp("1e400"), "kein Kurs"},
        Fall{"KursMitKomma", MitGbp("1,23"), "kein Kurs"},
        Fall{"KursLeer", MitGbp(""), "kein Kurs"},
        Fall{"Doppelt", Liste("2026-12-30", VierKurse() + Kurs("USD", "1.1")), "zweimal"},
        Fall{"KeineWaehrung", Liste("2026-12-30", ""), "keine Währung"},
        Fall{"Zukunft", Liste(IsoDatum(VorTagen(-2)), VierKurse()), "in der Zukunft"}));

TEST_F(KurseHolen, UnlesbareQuelleAendertNichts) {
    std::vector<std::string> quellen = {(dir_ / "fehlt.xml").string(), dir_.string()};
    // The list itself is good and XML allows spaces after the root element, so only its size,
    // above kMaxKursliste by the length of kGut, can be the reason for refusing it.
    SchreibeDatei(dir_ / "gross.xml", kGut + std::string(ww::kurse::kMaxKursliste, ' '));
    quellen.push_back((dir_ / "gross.xml").string());
#ifndef _WIN32
    // A FIFO nobody writes to: refused at once, not waited for.
    ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);
    quellen.push_back((dir_ / "fifo").string());
#endif
    // An address on this machine where nothing listens.
    quellen.push_back("http://127.0.0.1:1/eurofxref-daily.xml");
    for (const std::string& quelle : quellen) {
        const Lauf lauf = Starte({"--kurse-holen", "--quelle", quelle});
        EXPECT_EQ(lauf.status, 1) << quelle;
        // A file is named by its path, an address by its host.
        const std::string genannt = quelle.starts_with("http://") ? "127.0.0.1" : quelle;
        EXPECT_NE(lauf.fehler.find(genannt), std::string::npos) << lauf.fehler;
        EXPECT_NE(lauf.fehler.find("; nichts gespeichert"), std::string::npos) << lauf.fehler;
        // Checked after each source, since the settings file is shared by all of them and a change
        // would otherwise be blamed on a later one.
        EXPECT_EQ(LiesDatei(ini_), kEinstellungen);
    }
}

// A currency of the user's that the list lacks keeps its rate, and the user
// is told which; the others are saved.
TEST_F(KurseHolen, FehlendeWaehrungTeilweiseGespeichert) {
    SchreibeDatei(ini_, "[ISO]\r\nEins=USD\r\nZwei=XAU\r\nDrei=JPY\r\n[Kurse]\r\nZwei=1500\r\n");
    const Lauf lauf = HoleAus(Liste(IsoDatum(VorTagen(0)), VierKurse()));
    // Status 1 although two rates are saved: a caller can tell a partial fetch from a full one.
    EXPECT_EQ(lauf.status, 1);
    EXPECT_EQ(lauf.fehler,
              "wechselwerk-umrechnen: XAU fehlt in der Kursliste; der bisherige Kurs bleibt\n");
    EXPECT_NE(lauf.aus.find("USD " + Zahl("1.0412")), std::string::npos) << lauf.aus;
    // The old rate of 1500 still counts: 3000 / 1500 = 2.00. The next line shows the fetched
    // dollar rate, 1.0412, rounded to 1.04.
    EXPECT_EQ(Starte({"--von", "15", "--nach", "EUR", "3000"}).aus, Zahl("2.00") + "\n");
    EXPECT_EQ(Starte({"--von", "EUR", "--nach", "USD", "1"}).aus, Zahl("1.04") + "\n");
}

// Rates older than a week: accepted with a word when fetched, and said once
// per conversion that uses them.
TEST_F(KurseHolen, AlteKurseMitHinweis) {
    const std::chrono::sys_days stand = VorTagen(10);
    Lauf lauf = HoleAus(Liste(IsoDatum(stand), VierKurse()));
    EXPECT_EQ(lauf.status, 0);
    // The common end of two messages, the one at the fetch and the one at a conversion, which
    // differ in what comes before it.
    const std::string hinweis = "vom " + DeutschesDatum(stand) + " sind älter als sieben Tage\n";
    EXPECT_NE(lauf.fehler.find(hinweis), std::string::npos) << lauf.fehler;

    lauf = Starte({"--von", "EUR", "--nach", "USD,CHF", "1", "2", "3"});
    EXPECT_EQ(lauf.status, 0);
    // Two target currencies and three amounts make six results; comparing the whole error output
    // shows that the note comes once, not six times.
    EXPECT_EQ(lauf.fehler, "wechselwerk-umrechnen: Hinweis: die geholten Kurse " + hinweis);
    // Neither conversion uses the fetched rates, so neither may give the note: the mark has a
    // fixed rate to the euro, and --kurse brings its own rates.
    EXPECT_EQ(Starte({"--von", "DEM", "--nach", "EUR", "1"}).fehler, "");
    EXPECT_EQ(Starte({"--von", "EUR", "--nach", "USD", "--kurse", "1:1:1", "1"}).fehler, "");
}

// The settings' source, when they name one, is where the tool fetches from.
TEST_F(KurseHolen, AdresseAusDenEinstellungen) {
    const std::string datei = (dir_ / "bank.xml").string();
    SchreibeDatei(datei, Liste(IsoDatum(VorTagen(0)), VierKurse()));
    SchreibeDatei(ini_, kEinstellungen + "[Kursquelle]\r\nAdresse=" + datei + "\r\n");
    // Without --quelle, so the path can come only from the settings; the message checked below
    // must name that file.
    const Lauf lauf = Starte({"--kurse-holen"});
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_NE(lauf.aus.find(" aus " + datei + " gespeichert"), std::string::npos) << lauf.aus;
}

// Wrong usage ends with status 2, apart from the 1 of a failed fetch, and leaves the settings
// untouched. The cases mix fetching with a conversion or an amount, leave out the value of
// --quelle, name a source without fetching, and give a value to --kurse-holen. As Starte appends
// its own option, the bare --quelle is followed by "--einstellungen", which must not pass as its
// value.
TEST_F(KurseHolen, UnbrauchbareOptionen) {
    for (const std::vector<std::string>& argumente : std::vector<std::vector<std::string>>{
             {"--kurse-holen", "--von", "EUR"},
             {"--kurse-holen", "100"},
             {"--kurse-holen", "--quelle"},
             {"--von", "EUR", "--nach", "USD", "--quelle", "liste.xml", "1"},
             {"--kurse-holen=1"},
         }) {
        const Lauf lauf = Starte(argumente);
        EXPECT_EQ(lauf.status, 2) << argumente.back();
        EXPECT_EQ(LiesDatei(ini_), kEinstellungen);
    }
}

}  // namespace
