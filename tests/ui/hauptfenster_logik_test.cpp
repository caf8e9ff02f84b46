#include "ui/hauptfenster_logik.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <unistd.h>
#endif

#include <memory>
#include <string>

#include "attrappe.h"
#include "settings/einstellungen.h"
#include "settings/temp_verzeichnis.h"

namespace ww {
namespace {

using test::Attrappe;

// The directory from TempVerzeichnis holds the settings file; a test that writes none starts from
// the defaults.
class Hauptfenster : public test::TempVerzeichnis {
protected:
    // A window as it is shown, from the settings file in the test's directory.
    void Oeffne(const Trennzeichen& t = test::kDeDE) {
        anzeige = std::make_unique<Attrappe>();
        logik = std::make_unique<HauptfensterLogik>(*anzeige, Pfad(), t);
        anzeige->logik = logik.get();
        logik->ReadFremd();
        logik->Zeige();
    }
    // Gewaehlt is told a slot but not whose: the click before it settles whether the input or the
    // output currency changes, so the two calls have to come in this order.
    void Waehle(Waehrungsknopf knopf, int slot) {
        logik->KnopfGeklickt(knopf);
        logik->Gewaehlt(slot);
    }
    const std::string& Label(std::string_view name) const { return anzeige->Label(name); }

    // Declared before logik, so that at the end of a test it outlives the logic built on it.
    std::unique_ptr<Attrappe> anzeige;
    std::unique_ptr<HauptfensterLogik> logik;
};

TEST_F(Hauptfenster, OhneEinstellungsdatei_StandardwerteKlein) {
    Oeffne();
    EXPECT_EQ(anzeige->eingabeKnopf, "DEM");
    EXPECT_EQ(anzeige->ausgabeKnopf, "EUR");
    EXPECT_EQ(anzeige->hoehe, kKompakthoehe);
    EXPECT_EQ(anzeige->erweitertesBild, false);
    EXPECT_EQ(Label("lFremd2Text"), "Britisches Pfund");
    EXPECT_EQ(Label("lFremd3Iso"), "JPY");
    EXPECT_EQ(anzeige->menueTexte[0], "US Dollar");
    EXPECT_EQ(anzeige->zugNamen["sbEingabe"], "Eingabewährung: Deutsche Mark (DEM)");
    EXPECT_EQ(anzeige->zugNamen["lAusgabe"], "Euro (EUR)");
    EXPECT_FALSE(anzeige->immerOben);
    // The whole list is compared, so the start may speak this one sentence and nothing more.
    EXPECT_EQ(anzeige->ansagen,
              std::vector<std::string>{"Betrag in Deutsche Mark, Ergebnis in Euro"});
}

TEST_F(Hauptfenster, JedeTasteRechnetAlles_UndSagtEsDemBildschirmleser) {
    Oeffne();
    anzeige->Tippe(U"100");
    EXPECT_EQ(Label("lDeutschland"), "100,00");
    EXPECT_EQ(Label("lEuro"), "51,13");
    EXPECT_EQ(Label("lAusgabe"), "51,13");
    // Computed from the unrounded euro amount: 100 / 1.95583 * 1936.27 gives 98.999,91, while the
    // shown 51,13 would lead to 99.001,49.
    EXPECT_EQ(Label("lItalien"), "98.999,91");
    EXPECT_EQ(Label("lFremd1Wert"), "59,91");
    // One announcement from the start and one for each of the three keys.
    ASSERT_EQ(anzeige->ansagen.size(), 4u);  // after the start's
    EXPECT_EQ(anzeige->ansagen.back(), "51,13 Euro");
    EXPECT_TRUE(anzeige->fehler.empty());
}

TEST_F(Hauptfenster, AenderungenVorDerErstenTaste_RechnenNicht) {
    Oeffne();
    // Sets the text without a key, as a change from outside would. Until a first key has come,
    // such a change writes no result label.
    anzeige->SetzeBetrag("5");
    EXPECT_FALSE(anzeige->labels.contains("lEuro"));
    anzeige->Tippe(U"x");  // dropped, but typing has begun
    anzeige->SetzeBetrag("6");
    EXPECT_EQ(Label("lDeutschland"), "6,00");
}

// Keys typed into a fresh window: the field's text and the beeps they cost.
struct Tastenfall {
    const char* name;
    std::u32string tasten;
    const char* text;
    int piepser;
};

class Tasten : public Hauptfenster, public ::testing::WithParamInterface<Tastenfall> {};

// Text and beeps are checked together, because a refused key can be either silent or heard.
TEST_P(Tasten, FeldtextUndPiepser) {
    Oeffne();
    anzeige->Tippe(GetParam().tasten);
    EXPECT_EQ(anzeige->feld.text, GetParam().text);
    EXPECT_EQ(anzeige->piepser, GetParam().piepser);
}

// The beep is for a comma or digit that the amount so far no longer allows: a second comma, a
// third decimal. Letters, the minus, the foreign point, Escape and characters beyond the twelfth
// are dropped without one. Of fourteen typed digits, the first twelve stay. Clearing does not end
// the typing: "12C3" leaves "3".
INSTANTIATE_TEST_SUITE_P(
    Regeln, Tasten,
    ::testing::Values(Tastenfall{"digitsAndComma", U"12,5", "12,5", 0},
                      Tastenfall{"pointTypesNothingInGerman", U"1.5", "15", 0},
                      Tastenfall{"minusAndLettersAreSilent", U"1-ax", "1", 0},
                      Tastenfall{"secondCommaBeeps", U"1,2,", "1,2", 1},
                      Tastenfall{"thirdDecimalBeeps", U"1,234", "1,23", 1},
                      Tastenfall{"cClears", U"12c", "", 0},
                      Tastenfall{"capitalCClears", U"12C3", "3", 0},
                      Tastenfall{"enterClears", U"12\r", "", 0},
                      Tastenfall{"escapeIsDropped", U"12\x1b", "12", 0},
                      Tastenfall{"backspace", U"123\b", "12", 0},
                      Tastenfall{"twelveCharacters", U"12345678901234", "123456789012", 0},
                      Tastenfall{"controlCharactersOfCtrlCAndV", U"1\x03\x16", "1", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Hauptfenster, LeerenZeigtUeberallNull) {
    Oeffne();
    // Enter empties the field, and an empty field counts as zero: the result rows are computed
    // again and show 0,00 instead of keeping the values for 12.
    anzeige->Tippe(U"12\r");
    for (std::size_t i = 0; i < kErgebniszeilen.size(); ++i) {
        EXPECT_EQ(Label(ErgebnisLabel(i)), "0,00") << i;
    }
}

TEST_F(Hauptfenster, EinfuegenAufDeutsch_AlteRegeln) {
    Oeffne();
    // Returns the field's text after the paste. The calls build on each other: a refused text
    // shows as the result of the paste before it.
    const auto fuegeEin = [&](const char* text) {
        anzeige->zwischenablage = text;
        logik->Einfuegen();
        return anzeige->feld.text;
    };
    // The grouping point is removed on the way into the field, while the result label shows the
    // amount grouped again.
    EXPECT_EQ(fuegeEin("1.234,56"), "1234,56");
    EXPECT_EQ(Label("lDeutschland"), "1.234,56");  // before any key: the paste computes
    // This text, the one with two commas and the empty one are refused, so 1234,56 from the first
    // paste stays.
    EXPECT_EQ(fuegeEin("abc"), "1234,56");
    EXPECT_EQ(fuegeEin("1,2,3"), "1234,56");
    EXPECT_EQ(fuegeEin(""), "1234,56");
    // A negative amount is not refused like "abc": it empties the field, and the results go to
    // 0,00.
    EXPECT_EQ(fuegeEin("-5"), "");
    EXPECT_EQ(Label("lEuro"), "0,00");
    // Too large an amount is cut to the highest one the field can hold: nine digits, comma and two
    // decimals are just its twelve characters.
    EXPECT_EQ(fuegeEin("1234567890"), "999999999,99");
    // No text on the clipboard at all, as opposed to the empty text above; the field stays as it
    // is here too.
    anzeige->zwischenablage.reset();
    logik->Einfuegen();
    EXPECT_EQ(anzeige->feld.text, "999999999,99");
    EXPECT_TRUE(anzeige->fehler.empty());
    EXPECT_EQ(anzeige->piepser, 0);
}

// The window's own grouped result, copied and pasted back, in each locale.
struct Gebietsfall {
    // Becomes the last part of the test's name, where gtest takes letters, digits and underscores,
    // hence de_DE and not de-DE.
    const char* name;
    Trennzeichen t;
    std::u32string tasten;  // typed in euro
    const char* kopiert;    // what Ctrl+C puts on the clipboard
    const char* feld;       // the field after pasting it back
};

// Takes the whole way round: type, copy the grouped result, clear, paste. It fails if the logic
// writes a grouping sign that it cannot read back.
class EigenesErgebnis : public Hauptfenster, public ::testing::WithParamInterface<Gebietsfall> {};

TEST_P(EigenesErgebnis, ZurueckPerStrgVUndDoppelklick) {
    const Gebietsfall& f = GetParam();
    Oeffne(f.t);
    // The output is euro by default, so with euro as input too the result is the typed amount
    // itself, merely grouped, and can be compared with it directly.
    Waehle(Waehrungsknopf::Eingabe, kEuroSlot);
    anzeige->Tippe(f.tasten);
    logik->Befehl(Befehl::Kopieren);  // Ctrl+C
    ASSERT_EQ(anzeige->zwischenablage, f.kopiert);
    EXPECT_EQ(anzeige->ansagen.back(), std::string("Kopiert: ") + f.kopiert);
    // Clears the field first; otherwise a paste that did nothing would leave the typed amount
    // there and pass.
    anzeige->Tippe(U"c");
    logik->Befehl(Befehl::Einfuegen);  // Ctrl+V
    EXPECT_EQ(anzeige->feld.text, f.feld);
    // Cleared once more, so that the double click has to fill the field by itself and not rest on
    // what Ctrl+V left.
    anzeige->Tippe(U"c");
    logik->Einfuegen();  // double click
    EXPECT_EQ(anzeige->feld.text, f.feld);
    EXPECT_EQ(Label("lAusgabe"), f.kopiert);
    EXPECT_TRUE(anzeige->fehler.empty());
    EXPECT_EQ(anzeige->piepser, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Gebietsschemata, EigenesErgebnis,
    ::testing::Values(Gebietsfall{"de_DE", test::kDeDE, U"1234,56", "1.234,56", "1234,56"},
                      Gebietsfall{"de_CH", test::kDeCH, U"1234.56", "1\u2019234.56", "1234.56"},
                      Gebietsfall{"en_US", test::kEnUS, U"1234.56", "1,234.56", "1234.56"},
                      Gebietsfall{"fr_FR", test::kFrFR, U"1234,56", "1\u202f234,56", "1234,56"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Hauptfenster, MenueOeffnetFuerAufruferMitAktuellerWaehrung) {
    Oeffne();
    logik->KnopfGeklickt(Waehrungsknopf::Eingabe);
    // The second value is the slot to be marked in the menu; 2 is Deutsche Mark, the default
    // input.
    EXPECT_EQ(anzeige->menue, std::make_pair(Waehrungsknopf::Eingabe, 2));
    // The command has to do the same as a click on the button, and with the output's currency,
    // although the input's menu was opened just before.
    logik->Befehl(Befehl::MenueAusgabe);  // Shift+F4
    EXPECT_EQ(anzeige->menue, std::make_pair(Waehrungsknopf::Ausgabe, kEuroSlot));
}

TEST_F(Hauptfenster, WahlGehtAnDieWaehrungDesAufrufers_RechnetNeu) {
    Oeffne();
    anzeige->Tippe(U"100");
    // Slot 6 is the Italian lira. The amount typed before stays, so the choice alone has to bring
    // the new result.
    Waehle(Waehrungsknopf::Ausgabe, 6);
    EXPECT_EQ(anzeige->ausgabeKnopf, "ITL");
    EXPECT_EQ(Label("lAusgabe"), "98.999,91");
    EXPECT_EQ(anzeige->zugNamen["lAusgabe"], "Italienische Lire (ITL)");
    EXPECT_EQ(anzeige->zugNamen["sbAusgabe"], "Ausgabewährung: Italienische Lire (ITL)");
    EXPECT_EQ(anzeige->ansagen.back(),
              "Ausgabewährung: Italienische Lire (ITL), Ergebnis 98.999,91 Italienische Lire");
    // The output is still lira from the choice above, so lira to lira has to give back the amount,
    // 100,00.
    Waehle(Waehrungsknopf::Eingabe, 6);
    EXPECT_EQ(anzeige->eingabeKnopf, "ITL");
    EXPECT_EQ(anzeige->feld.text, "100");  // the amount is not converted
    EXPECT_EQ(Label("lAusgabe"), "100,00");
    EXPECT_EQ(anzeige->ansagen.back(),
              "Eingabewährung: Italienische Lire (ITL), Ergebnis 100,00 Italienische Lire");
    EXPECT_EQ(logik->Stand().Eingabewaehrung, 6);
}

TEST_F(Hauptfenster, WeitereEurowaehrungenAlsEingabeUndAusgabe) {
    Oeffne();
    Waehle(Waehrungsknopf::Eingabe, 24);  // HRK
    Waehle(Waehrungsknopf::Ausgabe, 25);  // BGN
    anzeige->Tippe(U"100");
    EXPECT_EQ(anzeige->eingabeKnopf, "HRK");
    EXPECT_EQ(anzeige->ausgabeKnopf, "BGN");
    // Goes through the euro: 100 / 7.5345 is 13.2723, times 1.95583 is 25.958, shown as 25,96.
    EXPECT_EQ(Label("lAusgabe"), "25,96");
    EXPECT_EQ(anzeige->zugNamen["lAusgabe"], "Bulgarische Lew (BGN)");
    EXPECT_EQ(anzeige->zugNamen["sbEingabe"], "Eingabewährung: Kroatische Kuna (HRK)");
    EXPECT_EQ(anzeige->ansagen.back(), "25,96 Bulgarische Lew");
    // The lev has the same fixed rate as the mark, 1.95583 to the euro, so 100 of them are again
    // 51,13.
    Waehle(Waehrungsknopf::Eingabe, 25);
    EXPECT_EQ(Label("lEuro"), "51,13");
}

TEST_F(Hauptfenster, GroessenwechselSchaltetHoeheBildUndName) {
    Oeffne();
    logik->GroesseUmschalten();
    EXPECT_EQ(anzeige->hoehe, kErweitertHoehe);
    EXPECT_EQ(anzeige->erweitertesBild, true);
    // The button's name tells what the next click does, while the announcement tells what has just
    // happened.
    EXPECT_EQ(anzeige->zugNamen["sbGroesse"], "Nur das Ergebnis zeigen");
    EXPECT_EQ(anzeige->ansagen.back(), "Alle Währungen sichtbar");
    // The command toggles the same state as the button: after one click on it, F2 leads back to
    // the small window.
    logik->Befehl(Befehl::Groesse);  // F2
    EXPECT_EQ(anzeige->hoehe, kKompakthoehe);
    EXPECT_EQ(anzeige->erweitertesBild, false);
    EXPECT_EQ(anzeige->ansagen.back(), "Nur das Ergebnis sichtbar");
}

TEST_F(Hauptfenster, SchliessenSpeichertAnsicht_NaechsterStartStelltHer) {
    Oeffne();
    // Two currencies and a size that differ from the defaults, so a start that failed to read them
    // back would show.
    Waehle(Waehrungsknopf::Eingabe, 24);
    Waehle(Waehrungsknopf::Ausgabe, 6);
    logik->GroesseUmschalten();
    logik->Schliessen();
    Oeffne();
    EXPECT_EQ(anzeige->eingabeKnopf, "HRK");
    EXPECT_EQ(anzeige->ausgabeKnopf, "ITL");
    EXPECT_EQ(anzeige->hoehe, kErweitertHoehe);
    EXPECT_EQ(anzeige->erweitertesBild, true);
}

TEST_F(Hauptfenster, UnschreibbareEinstellungenBeimSchliessenGemeldet) {
    Oeffne();
    // Made after Oeffne, so the start simply finds no file and reports nothing; the one error
    // counted below comes from the save at closing.
    std::filesystem::create_directory(Pfad());  // a directory where the file goes
    logik->Schliessen();
    EXPECT_EQ(anzeige->fehler.size(), 1u);
}

#ifndef _WIN32
// Another user's file in the user's place is not used, and the user is told
// once; the next save puts the user's own file there.
TEST_F(Hauptfenster, DateiEinesAnderen_NichtBenutztUndGemeldet) {
    // Changing a file's owner takes root's rights, so for other users the test is skipped and does
    // not fail.
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file away";
    // The file's values would be noticed if used: W=14 would make the first foreign currency the
    // input, but the check below still finds Deutsche Mark.
    SchreibeBytes(Pfad(), "[Kurse]\r\nEins=999\r\n[Ansicht]\r\nW=14\r\n");
    ASSERT_EQ(::chown(Pfad().c_str(), 1001, 1001), 0);
    Oeffne();
    ASSERT_EQ(anzeige->fehler.size(), 1u);
    EXPECT_NE(anzeige->fehler[0].find("gehört einem anderen Benutzer"), std::string::npos);
    EXPECT_EQ(anzeige->zugNamen["sbEingabe"], "Eingabewährung: Deutsche Mark (DEM)");
    logik->Schliessen();
    EXPECT_EQ(anzeige->fehler.size(), 1u);
    // The status shows that the save succeeded and that the new file is accepted as the user's
    // own.
    EXPECT_EQ(Lade(Pfad(), test::kDeDE).status, Dateistatus::Gelesen);
}
#endif

// A rate the file holds that is none (zero, negative, denormal) is left
// aside like one that does not parse: the default, silently.
TEST_F(Hauptfenster, KeinKursInDerDatei_GibtStandard) {
    // 1E-320 lies below the smallest normal double, about 2.2E-308: it is positive, so a plain
    // test for greater than zero would let it through.
    for (const char* kurs : {"0", "-1", "1E-320"}) {
        SchreibeBytes(Pfad(), std::string("[Kurse]\r\nEins=") + kurs + "\r\n[Ansicht]\r\nW=14\r\n");
        Oeffne();
        anzeige->Tippe(U"5");
        EXPECT_TRUE(anzeige->fehler.empty()) << kurs;
        ASSERT_TRUE(anzeige->labels.contains("lEuro")) << kurs;
        // W=14 makes the first foreign currency the input, and its default rate is 1.1718: 5 /
        // 1.1718 is 4.267, shown as 4,27.
        EXPECT_EQ(Label("lEuro"), "4,27") << kurs;
    }
}

TEST_F(Hauptfenster, UmrechnungsfehlerZurAnzeige_FruehereZeilenBleiben) {
    SchreibeBytes(Pfad(), "[Ansicht]\r\nW=14\r\n");
    Oeffne();
    // Has to come after Oeffne and go straight into the state, since a zero in the file would be
    // replaced by the default rate.
    logik->Stand().FremdKurse[0] = 0;  // no file holds such a rate any more
    anzeige->Tippe(U"5");
    ASSERT_EQ(anzeige->fehler.size(), 1u);
    EXPECT_EQ(anzeige->fehler[0], "Gleitkommadivision durch Null");
    // The division by the input's rate comes before the first row is filled, so no euro label is
    // ever written.
    EXPECT_FALSE(anzeige->labels.contains("lEuro"));
}

TEST_F(Hauptfenster, LogoInfoUndImmerOben) {
    SchreibeBytes(Pfad(), "[Ansicht]\r\nOntop=1\r\n");
    Oeffne();
    EXPECT_TRUE(anzeige->immerOben);
    EXPECT_TRUE(logik->ImmerOben());
    logik->LogoGeklickt();
    EXPECT_EQ(anzeige->adressen, std::vector<std::string>{std::string(BankUrl())});
    logik->Befehl(Befehl::Info);  // F1
    EXPECT_TRUE(anzeige->infoGeoeffnet);
}

// However the dialog ends, the amount field has the keys again, and not
// before the dialog is closed.
TEST_F(Hauptfenster, NachDemInfodialog_BetragHatDenFokus) {
    Oeffne();
    for (const bool ok : {true, false}) {
        // Counted afresh in each round, as the start and the earlier round may have set the focus
        // too.
        const int vorher = anzeige->fokusAufBetrag;
        // Runs while InfoGeklickt is still at work, in place of the modal dialog. The count must
        // be unchanged in here and one higher once the call has returned.
        anzeige->imDialog = [&, ok, vorher] {
            EXPECT_EQ(anzeige->fokusAufBetrag, vorher);
            test::InfoAttrappe info;
            InfoLogik dialog(info, *logik);
            dialog.Zeige();
            if (ok) dialog.Ok();
        };
        logik->InfoGeklickt();
        EXPECT_EQ(anzeige->fokusAufBetrag, vorher + 1) << (ok ? "OK" : "Esc");
    }
}

// After the dialog the window's style is set from the choice in force, not
// from what the window did meanwhile: OK with the box cleared, then Esc.
TEST_F(Hauptfenster, NachDemInfodialog_ImmerObenNachDerGeltendenWahl) {
    SchreibeBytes(Pfad(), "[Ansicht]\r\nOntop=1\r\n");
    Oeffne();
    for (const bool ok : {true, false}) {
        anzeige->imDialog = [&, ok] {
            test::InfoAttrappe info;
            InfoLogik dialog(info, *logik);
            dialog.Zeige();
            // Cleared in both rounds, but taken over by OK alone. In the second round the choice
            // in force is false because the first round saved it.
            info.eingaben.ontop = false;
            if (ok) dialog.Ok();
            anzeige->immerOben = true;  // as a window whose change waits for the dialog
        };
        const int vorher = anzeige->immerObenGesetzt;
        logik->InfoGeklickt();
        // OK applies the choice once itself and the closing applies it again, which makes two;
        // after Esc there is just the one from the closing.
        EXPECT_EQ(anzeige->immerObenGesetzt, vorher + (ok ? 2 : 1));
        EXPECT_FALSE(anzeige->immerOben) << (ok ? "OK" : "Esc");
    }
    // Where the desktop decides, not even the closing of the dialog may touch the window's style.
    anzeige->regie = Fensterregie::Desktop;
    const int vorher = anzeige->immerObenGesetzt;
    logik->InfoGeklickt();
    EXPECT_EQ(anzeige->immerObenGesetzt, vorher);
}

TEST_F(Hauptfenster, FremdnameStrichIstTrennlinieImMenue) {
    // Index 1 is the second foreign currency. A name of just "-" becomes a separator in the menu,
    // while the window's label goes on showing it as a name.
    SchreibeBytes(Pfad(), "[Bezeichnung]\r\nZwei=-\r\n");
    Oeffne();
    EXPECT_TRUE(anzeige->menueTrenner[1]);
    EXPECT_EQ(anzeige->menueTexte[1], "");
    EXPECT_EQ(Label("lFremd2Text"), "-");
    EXPECT_FALSE(anzeige->menueTrenner[0]);
    // The keys skip the separator line on their way to the third one.
    Waehle(Waehrungsknopf::Eingabe, kErsterFremdSlot + 2);
    logik->KnopfGeklickt(Waehrungsknopf::Eingabe);
    EXPECT_EQ(anzeige->marke, (Menuemarke{kErsterFremdSlot + 2, false, 16, 15}));
}

// A foreign currency is heard by its name as loaded, written out where it is
// one of the fixed currencies' short names.
TEST_F(Hauptfenster, FremdwaehrungMitGeladenemNamenGesprochen) {
    // Slots 14 and 15 are the first and second foreign currency. The file gives the first a new
    // name but no code, so the default USD stays beside it.
    SchreibeBytes(Pfad(), "[Bezeichnung]\r\nEins=Span. Pesten\r\n[Ansicht]\r\nW=14\r\nA=15\r\n");
    Oeffne();
    EXPECT_EQ(anzeige->ansagen.back(), "Betrag in Spanische Peseten, Ergebnis in Britisches Pfund");
    EXPECT_EQ(anzeige->zugNamen["sbEingabe"], "Eingabewährung: Spanische Peseten (USD)");
    EXPECT_EQ(anzeige->zugNamen["lFremd1Wert"], "Spanische Peseten (USD)");
    // Writing the name out is for speech: the visible label keeps the short form from the file.
    EXPECT_EQ(Label("lFremd1Text"), "Span. Pesten");
}

// Pasting and a recompute from outside, as after the info dialog saves, are
// heard once each.
TEST_F(Hauptfenster, EinfuegenUndNeurechnenEinmalGesprochen) {
    Oeffne();
    anzeige->zwischenablage = "100";
    anzeige->Tippe(U"c");
    // Counted after the clearing key, whose own announcement must not be taken for the paste's.
    const std::size_t vorher = anzeige->ansagen.size();
    logik->Einfuegen();
    ASSERT_EQ(anzeige->ansagen.size(), vorher + 1);
    EXPECT_EQ(anzeige->ansagen.back(), "51,13 Euro");
    logik->RechneNeu();
    ASSERT_EQ(anzeige->ansagen.size(), vorher + 2);
    EXPECT_EQ(anzeige->ansagen.back(), "51,13 Euro");
}

// The field's own paste: a text that is then no amount goes back, with a
// beep; an amount stays, grouped or not.
TEST_F(Hauptfenster, FeldEinfuegen_KeineZahlGehtZurueck_ZahlBleibt) {
    struct Fall {
        std::string vorher, nachher, feld;
        int piepser;
    };
    for (const Fall& f : {Fall{"12", "12abc", "12", 1}, Fall{"12", "1-2", "12", 1},
                          Fall{"12", "1.234,5", "1.234,5", 0}, Fall{"", "7", "7", 0}}) {
        // A new window for every case, so that the beeps count from zero and no text is left over.
        Oeffne();
        // Turns each byte into one character, which is right for the plain ASCII texts of these
        // cases.
        anzeige->Tippe(std::u32string(f.vorher.begin(), f.vorher.end()));
        // Written straight into the field, past the key rules. The logic therefore needs the text
        // from before the paste to be able to put it back.
        anzeige->feld.text = f.nachher;  // as the field's own paste leaves it
        logik->FeldEingefuegt(f.vorher);
        // A grouped amount stays as pasted, with its point, unlike with Einfuegen, which takes the
        // grouping out.
        EXPECT_EQ(anzeige->feld.text, f.feld) << f.nachher;
        EXPECT_EQ(anzeige->piepser, f.piepser) << f.nachher;
    }
}

}  // namespace
}  // namespace ww
