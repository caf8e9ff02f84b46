#include "kurse/kursliste.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/zahlen.h"
#include "kurse/datum.h"
#include "liste.h"

namespace ww::kurse {
namespace {

using namespace std::chrono;
using test::Kurs;
using test::Liste;
using test::VierKurse;

const sys_days kHeute = sys_days{year{2026} / 12 / 31};

TEST(Kursliste, TageslisteGanzUndExakt) {
    const Gelesen g = LiesKursliste(Liste("2026-12-30", VierKurse()), kHeute);
    ASSERT_TRUE(g.ok) << g.fehler;
    EXPECT_EQ(g.liste.stand, sys_days{year{2026} / 12 / 30});
    ASSERT_EQ(g.liste.kurse.size(), 4u);
    EXPECT_EQ(g.liste.kurse[0].code, "USD");
    EXPECT_EQ(g.liste.kurse[2].text, "0.86135");
    // The core's exact reader, not a second one of our own.
    EXPECT_EQ(g.liste.kurse[2].wert,
              static_cast<double>(ParseZahl("0.86135", Trennzeichen{".", ""})));
}

// What a real list may also look like: all of it is still the same list.
TEST(Kursliste, GleicheListeInAndererSchreibweise) {
    const std::string varianten[] = {
        "\xEF\xBB\xBF" + Liste("2026-12-30", Kurs("USD", "1.0412")),
        "<!-- gespeichert -->\n" + Liste("2026-12-30", Kurs("USD", "1.0412")).substr(39) +
            "<!-- Ende -->\n",
        "<?xml version='1.0'?><e:Envelope xmlns:e='http://www.gesmes.org/xml/2002-08-01'>"
        "<k:Cube xmlns:k='http://www.ecb.int/vocabulary/2002-08-01/eurofxref'>"
        "<k:Cube time=\"2026-12-30\"><k:Cube rate=\"1.0412\" currency=\"USD\" ></k:Cube>"
        "</k:Cube></k:Cube ></e:Envelope>",
        Liste("2026-12-30", "\t\t\t<Cube currency='USD'\r\n rate='0001.04120'/>\n"),
    };
    for (const std::string& text : varianten) {
        const Gelesen g = LiesKursliste(text, kHeute);
        ASSERT_TRUE(g.ok) << g.fehler << "\n" << text;
        ASSERT_EQ(g.liste.kurse.size(), 1u);
        EXPECT_EQ(g.liste.kurse[0].wert, 1.0412);
    }
}

struct Fall {
    const char* name;
    std::string dokument;
    const char* grund;  // part of the reason
};

void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

class Abgewiesen : public ::testing::TestWithParam<Fall> {};

TEST_P(Abgewiesen, GanzMitGrund) {
    const Gelesen g = LiesKursliste(GetParam().dokument, kHeute);
    EXPECT_FALSE(g.ok);
    EXPECT_TRUE(g.liste.kurse.empty());
    EXPECT_NE(g.fehler.find(GetParam().grund), std::string::npos) << g.fehler;
}

const std::string kGut = Liste("2026-12-30", VierKurse());

std::string MitKurs(const std::string& rate) {
    return Liste("2026-12-30", Kurs("USD", "1.0412") + Kurs("GBP", rate));
}

INSTANTIATE_TEST_SUITE_P(
    Listen, Abgewiesen,
    ::testing::Values(
        Fall{"Leer", "", "kein Wurzelelement"},
        Fall{"Abgeschnitten", kGut.substr(0, kGut.size() / 2), "kein wohlgeformtes XML"},
        Fall{"OhneEndtag", kGut.substr(0, kGut.rfind("</gesmes")), "kein wohlgeformtes XML"},
        Fall{"FalscherEndtag", Liste("2026-12-30", "<Cube currency='USD' rate='1'></Kubus>"),
             "kein wohlgeformtes XML"},
        Fall{"HtmlSeite", "<!DOCTYPE html><html><body>Wartung</body></html>", "DOCTYPE"},
        Fall{"Html", "<html><body>Wartung</body></html>", "nicht gesmes:Envelope"},
        Fall{"GzipBytes", std::string("\x1f\x8b\x08\x00\x00\x00\x00\x00", 8), "UTF-8"},
        Fall{"VerschachtelteEntitaeten",
             "<?xml version='1.0'?><!DOCTYPE lol [<!ENTITY a 'aaaa'><!ENTITY b '&a;&a;&a;'>"
             "<!ENTITY c '&b;&b;&b;'>]>" +
                 Liste("2026-12-30", Kurs("USD", "1.0412")).substr(39),
             "Entitäts"},
        Fall{"DoctypeOhneEntitaet",
             "<!DOCTYPE gesmes:Envelope SYSTEM 'file:///etc/passwd'>" +
                 Liste("2026-12-30", Kurs("USD", "1.0412")).substr(39),
             "DOCTYPE"},
        Fall{"Zeichenverweis", MitKurs("0&#46;86"), "Zeichenverweis"},
        Fall{"Cdata", Liste("2026-12-30", "<![CDATA[x]]>" + Kurs("USD", "1")), "CDATA"},
        Fall{"KursNull", MitKurs("0"), "kein Kurs ('0')"},
        Fall{"KursNullen", MitKurs("0.0000"), "kein Kurs"},
        Fall{"KursNegativ", MitKurs("-0.86"), "kein Kurs"},
        Fall{"KursPlus", MitKurs("+0.86"), "kein Kurs"},
        Fall{"KursNaN", MitKurs("NaN"), "kein Kurs"},
        Fall{"KursExponent", MitKurs("1e400"), "kein Kurs"},
        Fall{"KursKomma", MitKurs("1,23"), "kein Kurs"}, Fall{"KursLeer", MitKurs(""), "kein Kurs"},
        Fall{"KursLeerzeichen", MitKurs(" 0.86"), "kein Kurs"},
        Fall{"KursZweiPunkte", MitKurs("0.8.6"), "kein Kurs"},
        Fall{"KursElfStellen", MitKurs("1.0000000001"), "kein Kurs"},
        Fall{"KursZuGross", MitKurs("9" + std::string(400, '0')), "kein Kurs"},
        Fall{"KursFehlt", Liste("2026-12-30", "<Cube currency='USD'/>"), "anderen Angaben"},
        Fall{"CodeKlein", Liste("2026-12-30", Kurs("usd", "1.0412")), "kein Währungscode"},
        Fall{"CodeVierBuchstaben", Liste("2026-12-30", Kurs("USDX", "1")), "kein Währungscode"},
        Fall{"Doppelt", Liste("2026-12-30", VierKurse() + Kurs("GBP", "0.86")),
             "GBP steht zweimal"},
        Fall{"KeineWaehrung", Liste("2026-12-30", ""), "keine Währung"},
        Fall{"KeinDatum",
             test::kKopf + "<Cube><Cube currency='USD' rate='1'/></Cube>" + test::kFuss,
             "anderen Angaben"},
        Fall{"ZweiDaten",
             test::kKopf + "<Cube><Cube time='2026-12-30'>" + Kurs("USD", "1") +
                 "</Cube><Cube time='2026-12-29'>" + Kurs("GBP", "1") + "</Cube></Cube>" +
                 test::kFuss,
             "mehr als ein Datum"},
        Fall{"DatumUnlesbar", Liste("30.12.2026", VierKurse()), "unlesbar"},
        Fall{"DatumGibtEsNicht", Liste("2026-02-30", VierKurse()), "unlesbar"},
        Fall{"DatumUebermorgen", Liste("2027-01-02", VierKurse()), "in der Zukunft"},
        Fall{"FremderNamensraum",
             Liste("2026-12-30", VierKurse())
                 .replace(kGut.find("2002-08-01/eurofxref"), 20, "2002-08-01/anders"),
             "kein Datum"},
        Fall{"FremdesElementImCube", Liste("2026-12-30", VierKurse() + "<Hinweis/>"),
             "fremdes Element"},
        Fall{"Verarbeitungsanweisung", "<?xml-stylesheet href='x'?>" + kGut, "Verarbeitung"},
        Fall{"Latin1", "<?xml version='1.0' encoding='ISO-8859-1'?>" + kGut.substr(39),
             "nicht in UTF-8"},
        Fall{"UngueltigesUtf8", Liste("2026-12-30", VierKurse() + "<!-- \xC3\x28 -->"), "UTF-8"},
        Fall{"ZuGross", Liste("2026-12-30", VierKurse() + std::string(kMaxKursliste, ' ')),
             "64 KiB"}));

// A list at the limit is still read, one byte more is not.
TEST(Kursliste, GroesseBisZurGrenze) {
    const std::string gut = Liste("2026-12-30", VierKurse());
    const std::string voll = gut + std::string(kMaxKursliste - gut.size(), '\n');
    EXPECT_TRUE(LiesKursliste(voll, kHeute).ok);
    EXPECT_FALSE(LiesKursliste(voll + "\n", kHeute).ok);
}

// Published at about four in the afternoon in Frankfurt: tomorrow's date may
// already be there by the clock of a user to the west, the day after never.
TEST(Kursliste, MorgenGehtUebermorgenNicht) {
    EXPECT_TRUE(LiesKursliste(Liste("2027-01-01", VierKurse()), kHeute).ok);
    EXPECT_FALSE(LiesKursliste(Liste("2027-01-02", VierKurse()), kHeute).ok);
    EXPECT_TRUE(LiesKursliste(Liste("1999-01-04", VierKurse()), kHeute).ok);
}

TEST(Datum, LesenUndSchreiben) {
    EXPECT_EQ(LiesDatum("2024-02-29"), sys_days{year{2024} / 2 / 29});
    for (const char* falsch : {"2023-02-29", "2024-13-01", "2024-1-01", "2024-01-01 ", "", "x"}) {
        EXPECT_FALSE(LiesDatum(falsch)) << falsch;
    }
    EXPECT_EQ(IsoDatum(sys_days{year{2026} / 1 / 5}), "2026-01-05");
    EXPECT_EQ(DeutschesDatum(sys_days{year{2026} / 1 / 5}), "05.01.2026");
}

}  // namespace
}  // namespace ww::kurse
