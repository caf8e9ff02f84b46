#include "ui/info_logik.h"

#include <gtest/gtest.h>

#include <memory>

#include "attrappe.h"
#include "settings/temp_verzeichnis.h"
#include "ui/hauptfenster_logik.h"

namespace ww {
namespace {

class Info : public test::TempVerzeichnis {
protected:
    // Made once the test's directory exists, which holds the settings file.
    void SetUp() override {
        // A fatal failure in the base's SetUp ends that function alone; the macro stops this one
        // too, before it works with a missing directory.
        ASSERT_NO_FATAL_FAILURE(TempVerzeichnis::SetUp());
        logik = std::make_unique<HauptfensterLogik>(haupt, Pfad(), test::kDeDE);
        haupt.logik = logik.get();
        logik->ReadFremd();
        logik->Zeige();
        info = std::make_unique<InfoLogik>(anzeige, *logik);
    }

    test::Attrappe haupt;
    std::unique_ptr<HauptfensterLogik> logik;
    test::InfoAttrappe anzeige;
    std::unique_ptr<InfoLogik> info;
};

TEST_F(Info, ZeigtFremdwaehrungen_LeertFirmaUndMail) {
    info->Zeige();
    EXPECT_EQ(anzeige.eingaben.namen[0], "US Dollar");
    EXPECT_EQ(anzeige.eingaben.iso[0], "USD");
    EXPECT_EQ(anzeige.eingaben.kursTexte[0], "1,171800");
    EXPECT_EQ(anzeige.eingaben.kursTexte[2], "131,390000");
    EXPECT_FALSE(anzeige.eingaben.ontop);
    EXPECT_EQ(anzeige.url, AdresseOhneSchema());
    EXPECT_EQ(anzeige.firma, "");
    EXPECT_EQ(anzeige.mail, "");
}

TEST(KursText, SechsGeltendeZiffernOderAllgemeinesFormat) {
    EXPECT_EQ(KursText(0.707, test::kDeDE), "0,707000");
    // Six significant digits come first, then zeros up to six decimals: 131.3912 becomes 131,391
    // and then 131,391000.
    EXPECT_EQ(KursText(131.3912, test::kDeDE), "131,391000");
    EXPECT_EQ(KursText(1234567, test::kDeDE), "1,23457E6");
    // Rounded to six digits this is 1000000, a seven-digit number, so it switches to the exponent
    // although the value itself is below a million.
    EXPECT_EQ(KursText(999999.5, test::kDeDE), "1E6");
}

// A name or code with characters that the settings file's encoding cannot hold
// would come back with "?": the user is told which before anything is saved,
// and the dialog stays open. A UTF-8 file holds them all.
TEST_F(Info, WasDieDateiNichtHaeltWirdVorDemSpeichernGesagt) {
    // Without a byte order mark the file is not taken as UTF-8, which is what makes these
    // characters a problem.
    const std::string vorher = "[Ansicht]\r\nW=2\r\n";
    SchreibeBytes(Pfad(), vorher);
    info->Zeige();
    anzeige.eingaben.namen[1] = "Złoty 😀";
    anzeige.eingaben.iso[2] = "ŁŁŁ";
    info->Ok();
    EXPECT_FALSE(anzeige.geschlossen);
    ASSERT_EQ(anzeige.fehler.size(), 1u);
    EXPECT_NE(anzeige.fehler[0].find("„Złoty 😀“"), std::string::npos) << anzeige.fehler[0];
    EXPECT_NE(anzeige.fehler[0].find("ł 😀"), std::string::npos) << anzeige.fehler[0];
    EXPECT_EQ(LiesBytes(Pfad()), vorher);

    // The same content with the UTF-8 mark, changed while the dialog is open: the next OK has to
    // look at the file's encoding anew, and the edits still in the fields now go through.
    SchreibeBytes(Pfad(), "\xEF\xBB\xBF" + vorher);
    info->Ok();
    EXPECT_TRUE(anzeige.geschlossen);
    EXPECT_EQ(anzeige.fehler.size(), 1u);
    EXPECT_EQ(Lade(Pfad(), test::kDeDE).namen[1], "Złoty 😀");
}

TEST_F(Info, OkSpeichertSetztUndSchliesst) {
    info->Zeige();
    // Typed before the rate changes, so OK itself has to recompute: 51.129 euro times 2 is 102,26.
    haupt.Tippe(U"100");
    anzeige.eingaben.namen[0] = "Schweizer Franken";
    anzeige.eingaben.iso[0] = "chf";
    anzeige.eingaben.kursTexte[0] = "2";
    anzeige.eingaben.ontop = true;
    info->Ok();
    EXPECT_TRUE(anzeige.geschlossen);
    EXPECT_TRUE(anzeige.fehler.empty());
    EXPECT_EQ(haupt.Label("lFremd1Text"), "Schweizer Franken");
    EXPECT_EQ(haupt.Label("lFremd1Iso"), "CHF");
    EXPECT_EQ(haupt.menueTexte[0], "Schweizer Franken");
    EXPECT_EQ(haupt.Label("lFremd1Wert"), "102,26");  // recomputed at the new rate
    EXPECT_TRUE(haupt.immerOben);
}

TEST_F(Info, SchlechterKursGemeldet_DialogBleibtOffen) {
    info->Zeige();
    anzeige.eingaben.kursTexte[1] = "abc";
    info->Ok();
    EXPECT_FALSE(anzeige.geschlossen);
    ASSERT_EQ(anzeige.fehler.size(), 1u);
    EXPECT_EQ(anzeige.fehler[0], "'abc' ist kein gültiger Gleitkommawert");
    // The rates are checked before anything is written: a single bad one leaves no file behind,
    // not even with the good fields.
    EXPECT_FALSE(std::filesystem::exists(Pfad()));
}

TEST_F(Info, LinksOeffnenBankUndMail) {
    info->LinkGeklickt();
    info->MailGeklickt();
    EXPECT_EQ(anzeige.adressen, (std::vector<std::string>{std::string(BankUrl()), "mailto:"}));
}

}  // namespace
}  // namespace ww
