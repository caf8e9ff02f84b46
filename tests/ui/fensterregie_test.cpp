// Where the desktop, not the program, decides whether a window stays on top
// and where it lies (Wayland), the stay-on-top choice is kept and saved but
// never applied, and its check box says who decides.
#include "ui/fensterregie.h"

#include <gtest/gtest.h>

#include <memory>

#include "attrappe.h"
#include "settings/einstellungen.h"
#include "settings/temp_verzeichnis.h"
#include "ui/hauptfenster_logik.h"
#include "ui/info_logik.h"
#include "ui/plan.h"

namespace ww {
namespace {

class ImmerObenUnter : public test::TempVerzeichnis,
                       public ::testing::WithParamInterface<Fensterregie> {
protected:
    // The file and the regie have to be in place before the logic is built and shown: the tests
    // count how often the window was put on top during this very start.
    void Oeffne(std::string_view datei) {
        SchreibeBytes(Pfad(), datei);
        haupt.regie = GetParam();
        logik = std::make_unique<HauptfensterLogik>(haupt, Pfad(), test::kDeDE);
        haupt.logik = logik.get();
        logik->ReadFremd();
        logik->Zeige();
        info = std::make_unique<InfoLogik>(anzeige, *logik);
        info->Zeige();
    }
    bool Selbst() const { return GetParam() == Fensterregie::Programm; }
    bool GespeichertOben() { return Lade(Pfad(), test::kDeDE).ontop; }

    test::Attrappe haupt;
    std::unique_ptr<HauptfensterLogik> logik;
    test::InfoAttrappe anzeige;
    std::unique_ptr<InfoLogik> info;
};

TEST_P(ImmerObenUnter, GespeichertesObenWirdNurAngewandtWoDasProgrammEsKann) {
    Oeffne("[Ansicht]\r\nOntop=1\r\n");
    EXPECT_TRUE(logik->ImmerOben());  // the choice as loaded, either way
    EXPECT_TRUE(anzeige.eingaben.ontop);
    // The start with Ontop=1 puts the window on top once where the program decides, and not at all
    // where the desktop does.
    EXPECT_EQ(haupt.immerObenGesetzt, Selbst() ? 1 : 0);
    EXPECT_EQ(haupt.immerOben, Selbst());
    EXPECT_EQ(logik->PlatziertSelbst(), Selbst());
}

TEST_P(ImmerObenUnter, OkSpeichertDieWahlUndRuehrtDasFensterNurSelbstGeregeltAn) {
    Oeffne("[Ansicht]\r\nOntop=1\r\n");
    const int vorher = haupt.immerObenGesetzt;
    info->Ok();  // untouched: the file keeps its choice
    EXPECT_TRUE(GespeichertOben());
    // The box is cleared and ticked again, so the saved value has to follow both ways and cannot
    // just be left over from the file.
    anzeige.eingaben.ontop = false;
    info->Ok();
    EXPECT_FALSE(GespeichertOben());
    EXPECT_FALSE(logik->ImmerOben());
    anzeige.eingaben.ontop = true;
    info->Ok();
    EXPECT_TRUE(GespeichertOben());
    EXPECT_TRUE(logik->ImmerOben());
    EXPECT_TRUE(anzeige.fehler.empty());
    if (Selbst()) {
        // Three OKs give three applications, the untouched first one included: with 1 from the
        // start the count ends at 4.
        EXPECT_EQ(haupt.immerObenGesetzt, vorher + 3);
        EXPECT_TRUE(haupt.immerOben);
    } else {
        // Still zero after the start and three OKs, although the file took over each choice.
        EXPECT_EQ(haupt.immerObenGesetzt, 0);
    }
}

TEST_P(ImmerObenUnter, DerKastenSagtWerEntscheidet) {
    Oeffne("");
    const Element& kasten = PlanElement(kInfoPlan, "chbOnTop");
    if (Selbst()) {
        EXPECT_EQ(anzeige.obenText, kasten.text);
        EXPECT_EQ(anzeige.obenBeschreibung, kasten.zugBeschreibung);
        return;
    }
    // A differing text alone would not do: the label has to name the desktop, and the description
    // has to say that it decides.
    EXPECT_NE(anzeige.obenText, kasten.text);
    EXPECT_NE(anzeige.obenText.find("Desktop"), std::string::npos);
    EXPECT_NE(anzeige.obenBeschreibung.find("entscheidet der Desktop"), std::string::npos);
    // The keys are still told, as for every control.
    EXPECT_NE(anzeige.obenBeschreibung.find(kasten.zugBeschreibung), std::string::npos);
}

// With the prefix left empty the tests are named by suite, test and parameter alone, ending in
// /Programm or /Desktop.
INSTANTIATE_TEST_SUITE_P(, ImmerObenUnter,
                         ::testing::Values(Fensterregie::Programm, Fensterregie::Desktop),
                         [](const auto& info) {
                             return info.param == Fensterregie::Programm ? "Programm" : "Desktop";
                         });

}  // namespace
}  // namespace ww
