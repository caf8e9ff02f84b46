// The table on the recording display: the presenters alone, as both windows
// use them.
#include <algorithm>
#include <memory>

#include "treiber.h"
#include "ui/attrappe.h"
#include "ui/fehlertext.h"
#include "ui/info_logik.h"
#include "ui/plan.h"
#include "ui/zeilen.h"
#include "ui/zugangsbaum.h"

namespace ww::gleich {
namespace {

constexpr std::string_view kEntwurfsergebnis = "0,00";

// Drives the main window's presenter with no window behind it. Starte builds the presenter on the
// recording display, Tue turns an action of the table into the call a real window would make, and
// Sieh reads back what the display has recorded by then.
class AttrappenTreiber : public Treiber {
public:
    void Starte(const Fall& f, const std::filesystem::path& datei) override {
        logik_ = std::make_unique<HauptfensterLogik>(anzeige_, datei, f.trennzeichen);
        // The two objects refer to each other, so the back pointer is set before the presenter
        // shows anything.
        anzeige_.logik = logik_.get();
        logik_->SetzeKursholer(kurse::HoleKursliste, KursHeute);
        logik_->ReadFremd();
        logik_->Zeige();
    }

    void Tue(const Aktion& a) override {
        switch (a.art) {
            case Art::Tippe: {
                // Widens byte by byte, so the typed text has to be ASCII; an umlaut would arrive
                // as two wrong characters.
                std::u32string zeichen;
                for (const char z : a.text) zeichen += static_cast<char32_t>(z);
                anzeige_.Tippe(zeichen);
                return;
            }
            case Art::Taste:
                // Return and Backspace reach the field as characters. Other keys go through the
                // windows' own key table, and a name not found there fails the test instead of
                // doing nothing.
                if (a.text == "Return") return anzeige_.Tippe(U"\r");
                if (a.text == "Backspace") return anzeige_.Tippe(U"\b");
                for (const Tastenbelegung& t : kHauptfensterTasten) {
                    if (t.taste == a.text) return logik_->Befehl(t.befehl);
                }
                ADD_FAILURE() << "no such key: " << a.text;
                return;
            case Art::Ablage:
                anzeige_.zwischenablage = a.text;
                return;
            case Art::FeldDoppelklick:
                return logik_->Einfuegen();
            case Art::Doppelklick:
                for (std::size_t i = 0; i < kErgebniszeilen.size(); ++i) {
                    if (ErgebnisLabel(i) == a.text) return logik_->ErgebnisDoppelklick(i);
                }
                ADD_FAILURE() << "no such result: " << a.text;
                return;
            case Art::Waehle:
                // A choice takes two calls: Gewaehlt gets just the slot, so the button has to be
                // clicked first. Any name but sbEingabe counts as the output button.
                logik_->KnopfGeklickt(a.text == "sbEingabe" ? Waehrungsknopf::Eingabe
                                                            : Waehrungsknopf::Ausgabe);
                return logik_->Gewaehlt(a.slot);
            case Art::Groesse:
                return logik_->GroesseUmschalten();
            case Art::KurseHolen:
                logik_->Befehl(Befehl::Kurse);
                // Works off the display's queue until the fetch is over; an empty queue ends the
                // loop too, so a stuck fetch cannot hang the test.
                while (logik_->HoltKurse() && anzeige_.ArbeiteAb()) {
                }
                return;
            case Art::Dialog:
                return Dialog(a.dialog);
        }
    }

    Beobachtung Sieh(bool) override {
        Beobachtung b;
        b.feld = anzeige_.feld.text;
        for (std::size_t i = 0; i < kErgebniszeilen.size(); ++i) {
            // Until a result is written, the label shows the plan's text.
            const auto l = anzeige_.labels.find(ErgebnisLabel(i));
            b.ergebnisse[i] =
                l != anzeige_.labels.end() ? l->second : std::string(kEntwurfsergebnis);
        }
        b.eingabeName = anzeige_.zugNamen["sbEingabe"];
        b.ausgabeName = anzeige_.zugNamen["sbAusgabe"];
        b.innenhoehe = anzeige_.hoehe - kRahmenhoehe;
        b.zwischenablage = anzeige_.zwischenablage;
        b.piepser = anzeige_.piepser;
        if (!anzeige_.ansagen.empty()) b.ansage = anzeige_.ansagen.back();
        b.dialog = dialog_;
        for (const auto& f : anzeige_.fehler) b.fehler.push_back(MitSchlusspunkt(f));
        b.baum = Baum(anzeige_.hoehe - kRahmenhoehe);
        return b;
    }

    // The shared rule applied to the plan: the tree a window of this height
    // holds, with the announcement bar.
    static std::string Baum(int innenhoehe) {
        // The announcement bar is put in by hand, the rest comes from the plan and the row labels.
        std::vector<std::string> namen{"ansage"};
        auto nimm = [&](const Element& e, std::string_view text) {
            Rechteck lage = e.lage;
            lage.breite = std::max(lage.breite, 1);  // sized to its text
            if (ImZugangsbaum(e.art, e.sichtbar, text, e.zugName) &&
                !AusserhalbDesFensters(lage, kHauptfensterPlan.breite, innenhoehe)) {
                namen.emplace_back(e.name);
            }
        };
        for (const Element& e : kHauptfensterPlan.elemente) nimm(e, e.text);
        for (std::size_t i = 0; i < kFensterzeilen.size(); ++i) {
            // The two texts are mere fillers, as the tree lists element names and not what they
            // show.
            const Zeilenplan z = ZeilenElemente(i, "Name", "Code");
            for (const Element* e : {&z.name, &z.ergebnis, &z.code}) nimm(*e, e->text);
        }
        return Baumtext(namen);
    }

    void Schliesse() override { logik_->Schliessen(); }

private:
    void Dialog(const Dialogeingabe& d) {
        // Cleared first, so that the check below proves this very click opened the dialog.
        anzeige_.infoGeoeffnet = false;
        logik_->InfoGeklickt();
        ASSERT_TRUE(anzeige_.infoGeoeffnet);
        test::InfoAttrappe info;
        InfoLogik il(info, *logik_);
        il.Zeige();
        Dialogbild bild;
        for (std::size_t n = 0; n < 3; ++n) {
            // Three entries per currency: name, code, rate. The second currency (n = 1) fills 3, 4
            // and 5.
            bild.felder[3 * n] = info.eingaben.namen[n];
            bild.felder[3 * n + 1] = info.eingaben.iso[n];
            bild.felder[3 * n + 2] = info.eingaben.kursTexte[n];
        }
        bild.immerOben = info.eingaben.ontop;
        // Taken before the input is applied: a case that types "cad" still expects "USD" here.
        dialog_ = bild;
        for (const auto& [name, text] : d.felder) {
            // The last digit picks the currency, "edKurs2" giving index 1. Names must therefore
            // end in 1, 2 or 3.
            const std::size_t n = static_cast<std::size_t>(name.back() - '1');
            if (name.starts_with("edFremd")) info.eingaben.namen[n] = text;
            if (name.starts_with("edIso")) info.eingaben.iso[n] = text;
            if (name.starts_with("edKurs")) info.eingaben.kursTexte[n] = text;
        }
        if (d.immerOben) info.eingaben.ontop = *d.immerOben;
        if (d.ok) il.Ok();
        // Joined to the main window's messages, so Sieh reports both in one list.
        for (const auto& f : info.fehler) anzeige_.fehler.push_back(f);
        // Refused, the dialog stays open; Esc then closes it.
    }

    // Declared before logik_ and so destroyed after it, since the presenter works on this display.
    test::Attrappe anzeige_;
    std::unique_ptr<HauptfensterLogik> logik_;
    std::optional<Dialogbild> dialog_;
};

class Attrappe : public ::testing::TestWithParam<Fall> {};

TEST_P(Attrappe, Fall) {
    AttrappenTreiber t;
    Spiele(t, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Gleichverhalten, Attrappe, ::testing::ValuesIn(Faelle()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace ww::gleich
