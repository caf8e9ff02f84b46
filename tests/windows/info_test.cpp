// The info dialog on the plain Win32 API, over a real HauptfensterLogik on a
// settings file of its own, driven from its owner's idle messages as a user
// would drive it: texts typed, keys through the dialog's own loop, clicks.
#include "win32/info.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "pruefhilfen.h"
#include "settings/einstellungen.h"
#include "ui/attrappe.h"
#include "ui/hauptfenster_logik.h"
#include "ui/lage.h"
#include "ui/plan.h"
#include "win32/darstellung.h"
#include "win32/fehleranzeige.h"
#include "win32/kennungen.h"
#include "win32/text.h"

namespace ww::win32 {
namespace {

// The comma comes first, as the decimal sign: with it "1,5" is read as one and a half.
const Trennzeichen kDeutsch{",", "."};

// Rates as typed, codes, names and the on-top choice. The values differ from the ones a start
// without a settings file shows, so a test can tell which set was loaded.
const FremdEingabe kGespeichert{{"1,5", "0,5", "100"},
                                {"CHF", "CAD", "AUD"},
                                {"Schweizer Franken", "Kanad. Dollar", "Austral. Dollar"},
                                false};

// An unknown name records a failure but does not stop the test: the null handle is returned, and
// messages sent to it have no effect.
HWND Im(HWND dialog, std::string_view name) {
    HWND h = GetDlgItem(dialog, Kennung(kInfoPlan, name));
    EXPECT_NE(h, nullptr) << name;
    return h;
}

std::string Inhalt(HWND dialog, std::string_view name) {
    return Schmal(test::Text(Im(dialog, name)));
}

// Replaces the whole text at once, without keystrokes. The length limit of an edit field holds for
// typing and does not cut a text set this way.
void Setze(HWND dialog, std::string_view name, const std::string& text) {
    SetWindowTextW(Im(dialog, name), Breit(text).c_str());
}

// The message is sent, not posted, so the button's click has reached the dialog before this
// returns. A control that is no button ignores it.
void Klicke(HWND dialog, std::string_view name) {
    SendMessageW(Im(dialog, name), BM_CLICK, 0, 0);
}

bool Angehakt(HWND dialog) {
    return SendMessageW(Im(dialog, "chbOnTop"), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// Takes the screen rectangle into the dialog's client coordinates, in which the plan's positions
// are given. The RECT is passed as two points, its top left and bottom right corner.
RECT ImDialog(HWND dialog, HWND kind) {
    RECT r{};
    GetWindowRect(kind, &r);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// Each test gets a folder, an owner window and a record of boxes and opened addresses of its own.
// A test may first write the settings file, then calls Starte, then Oeffne with the steps to run
// in the open dialog; what the dialog left behind is checked on anzeige, logik and the file.
class Info : public ::testing::Test {
protected:
    // Only the path is fixed here; no file is created, so a test that writes none starts from the
    // built-in values. The hook collects the addresses in place of opening them.
    void SetUp() override {
        datei = ordner.Pfad() / "Talvo.ini";
        SetzeAdressoeffner([this](const std::string& a) { adressen.push_back(a); });
        boxen.beobachtet = eigner.fenster;
    }
    // The hook captures this fixture and must be gone before the fixture is destroyed.
    void TearDown() override { SetzeAdressoeffner({}); }

    // The program's main window logic on the settings file, as at a start.
    void Starte() {
        // The old logic holds on to the old display, which the next line destroys, so the logic
        // has to go first.
        logik.reset();
        anzeige = std::make_unique<test::Attrappe>();
        logik = std::make_unique<HauptfensterLogik>(*anzeige, datei, kDeutsch);
        // The two refer to each other: the logic is built on the display, so the display can learn
        // of the logic only afterwards.
        anzeige->logik = logik.get();
        logik->ReadFremd();
        logik->Zeige();
        logik->RechneNeu();
    }

    // Opens the dialog as the info button does and runs the steps on it;
    // returns once it has closed.
    void Oeffne(std::vector<test::Eigner::Schritt> schritte) {
        // The steps must be planned before the dialog is shown, as the next call returns only when
        // the dialog has closed. They run inside it, from the owner's idle messages, so the last
        // step has to close the dialog or the call would not come back.
        eigner.Plane(std::move(schritte));
        ZeigeInfoDialog(eigner.fenster, *logik);
        // A dialog that closes too early leaves steps unrun, and their expectations would go
        // unnoticed without this check.
        EXPECT_TRUE(eigner.AlleGelaufen()) << "closed after step " << eigner.naechster;
        EXPECT_NE(eigner.dialog, nullptr) << "never idle";
        EXPECT_FALSE(IsWindow(eigner.dialog));
        // The owner was disabled while the dialog was open and must be usable again.
        EXPECT_TRUE(IsWindowEnabled(eigner.fenster));
    }

    // Read in binary so that a comparison covers line ends too. A file that does not exist gives
    // an empty string.
    std::string Dateiinhalt() const {
        std::ifstream f(datei, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }

    // Declared first and so destroyed last, after the logic that was given a file in this folder.
    test::Ordner ordner;
    std::filesystem::path datei;
    test::Eigner eigner;
    test::Boxen boxen;
    std::vector<std::string> adressen;
    std::unique_ptr<test::Attrappe> anzeige;
    // Declared after anzeige and so destroyed before it, since the logic refers to the display.
    std::unique_ptr<HauptfensterLogik> logik;
};

// --- what it shows ---

TEST_F(Info, OeffnetModalObenMitWaehrungenDesHauptfensters_FokusAufKontrollkaestchen) {
    Starte();
    // The step may capture locals by reference, because Oeffne returns only after the dialog has
    // closed.
    Oeffne({[&](HWND d) {
        EXPECT_EQ(GetWindow(d, GW_OWNER), eigner.fenster);
        EXPECT_FALSE(IsWindowEnabled(eigner.fenster));
        EXPECT_EQ(test::Text(d), L"Brennholtbank");
        const auto stil = GetWindowLongPtrW(d, GWL_STYLE);
        EXPECT_TRUE(stil & WS_SYSMENU);
        EXPECT_FALSE(stil & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
        EXPECT_TRUE(GetWindowLongPtrW(d, GWL_EXSTYLE) & WS_EX_TOPMOST);
        EXPECT_EQ(GetFocus(), Im(d, "chbOnTop"));
        // Painted in the windows' light grey, the fields white.
        if (!HoherKontrast()) {
            HDC dc = GetDC(d);
            EXPECT_EQ(GetPixel(dc, 2, 2), RGB(230, 230, 230));
            ReleaseDC(d, dc);
            HWND feld = Im(d, "edFremd2");
            RECT r{};
            GetClientRect(feld, &r);
            dc = GetDC(feld);
            EXPECT_EQ(GetPixel(dc, r.right - 2, r.bottom - 2), RGB(255, 255, 255));
            ReleaseDC(feld, dc);
        }

        // There is no settings file, so these are the built-in currencies. Rates are shown with
        // six decimals: 1.1718 appears as "1,171800".
        EXPECT_EQ(Inhalt(d, "edFremd1"), "US Dollar");
        EXPECT_EQ(Inhalt(d, "edIso1"), "USD");
        EXPECT_EQ(Inhalt(d, "edKurs1"), "1,171800");
        EXPECT_EQ(Inhalt(d, "edKurs2"), "0,707000");
        EXPECT_EQ(Inhalt(d, "edKurs3"), "131,390000");
        EXPECT_FALSE(Angehakt(d));
        for (const char* iso : {"edIso1", "edIso2", "edIso3"}) {
            EXPECT_EQ(SendMessageW(Im(d, iso), EM_GETLIMITTEXT, 0, 0), 3) << iso;
        }

        EXPECT_EQ(Inhalt(d, "chbOnTop"), "Rechner immer on top");
        EXPECT_EQ(Inhalt(d, "Label3"), "1 Euro sind");
        EXPECT_EQ(Inhalt(d, "Label1"), "Der EURO ersetzt die nationalen Währungen");
        const std::string text = Inhalt(d, "Label2");
        EXPECT_EQ(text.rfind("in den Ländern Belgien, Deutschland, Finnland,\r\nFrankreich", 0), 0u)
            << text;
        EXPECT_EQ(Inhalt(d, "lURL"), AdresseOhneSchema());
        // These two labels are empty but still exist as controls; the screen reader test below
        // relies on the same.
        EXPECT_EQ(Inhalt(d, "lFirma"), "");
        EXPECT_EQ(Inhalt(d, "lMail"), "");
        EXPECT_EQ(Inhalt(d, "sbOk"), "OK");

        // A change is made before closing, so that the checks after the dialog can show that the
        // close box discards it: no file appears and the main window keeps USD.
        Setze(d, "edIso1", "XYZ");
        SendMessageW(d, WM_CLOSE, 0, 0);  // the close box
    }});
    EXPECT_FALSE(std::filesystem::exists(datei));
    EXPECT_EQ(anzeige->Label("lFremd1Iso"), "USD");
    EXPECT_TRUE(boxen.gesehen.empty());
}

TEST_F(Info, ZeigtGespeicherteWaehrungenUndWahl) {
    // A copy, because the constant has the on-top choice off and this test needs it on to tell it
    // from the default.
    FremdEingabe eingabe = kGespeichert;
    eingabe.ontop = true;
    SpeichereFremd(datei, eingabe, kDeutsch);
    Starte();
    Oeffne({[](HWND d) {
        EXPECT_EQ(Inhalt(d, "edFremd1"), "Schweizer Franken");
        EXPECT_EQ(Inhalt(d, "edIso2"), "CAD");
        EXPECT_EQ(Inhalt(d, "edFremd3"), "Austral. Dollar");
        EXPECT_EQ(Inhalt(d, "edKurs2"), "0,500000");
        EXPECT_EQ(Inhalt(d, "edKurs3"), "100,000000");
        EXPECT_TRUE(Angehakt(d));
        SendMessageW(d, WM_COMMAND, IDCANCEL, 0);
    }});
}

// --- OK ---

TEST_F(Info, OkSpeichertUndSetztFremdwaehrungenSofort) {
    Starte();
    Oeffne({[](HWND d) {
        // Some fields are changed and others left alone, so the result shows both that the new
        // values arrive and that the second code and the third rate stay.
        Setze(d, "edFremd1", "Schweizer Franken");
        Setze(d, "edIso1", "chf");
        Setze(d, "edKurs1", "2");
        Setze(d, "edKurs2", "0,707654");
        Setze(d, "edIso3", "usd");
        Klicke(d, "chbOnTop");
        Klicke(d, "sbOk");
    }});
    EXPECT_TRUE(boxen.gesehen.empty());
    const Einstellungen gelesen = Lade(datei, kDeutsch);
    // Rates are stored with four decimals: the typed 0,707654 comes back as 0.7077, while the
    // untouched 131.39 is unchanged. The comparison is exact, so the text in the file must read
    // back to the same double.
    EXPECT_EQ(gelesen.kurse, (std::array<double, 3>{2, 0.7077, 131.39}));
    // Codes typed in small letters are saved in capitals: "chf" becomes "CHF" and "usd" becomes
    // "USD".
    EXPECT_EQ(gelesen.iso, (std::array<std::string, 3>{"CHF", "GBP", "USD"}));
    EXPECT_EQ(gelesen.namen[0], "Schweizer Franken");
    EXPECT_TRUE(gelesen.ontop);
    // The main window shows the new currencies without another call to Starte.
    EXPECT_EQ(anzeige->Label("lFremd1Text"), "Schweizer Franken");
    EXPECT_EQ(anzeige->Label("lFremd1Iso"), "CHF");
    EXPECT_EQ(anzeige->Label("lFremd3Iso"), "USD");
    EXPECT_TRUE(anzeige->immerOben);
    EXPECT_TRUE(logik->ImmerOben());
}

TEST_F(Info, EnterSpeichertVonJedemElement_EscOhneSpeichern) {
    Starte();
    // The list mixes a check box, edit fields, a link and the OK button, since Enter could mean
    // something else on some of them. The dialog is opened anew for each, over the same logic.
    for (const char* feld : {"chbOnTop", "edFremd1", "edIso2", "edKurs3", "lURL", "sbOk"}) {
        Oeffne({[feld](HWND d) {
            // The element's own name is typed as the currency's name, so the label read afterwards
            // proves that this very round has saved, not an earlier one.
            Setze(d, "edFremd1", feld);
            SetFocus(Im(d, feld));
            ASSERT_EQ(GetFocus(), Im(d, feld));
            // The key is handled by the dialog's loop after the step has returned, so its effect
            // is checked once Oeffne is back.
            test::Taste(VK_RETURN);
        }});
        EXPECT_EQ(anzeige->Label("lFremd1Text"), feld);
    }
    Oeffne({[](HWND d) {
        Setze(d, "edFremd1", "Verworfen");
        SetFocus(Im(d, "edFremd1"));
        test::Taste(VK_ESCAPE);
    }});
    // "sbOk" is what the last round of the loop saved; the text discarded with Esc must show up
    // neither in the main window nor in the file.
    EXPECT_EQ(anzeige->Label("lFremd1Text"), "sbOk");
    EXPECT_EQ(Lade(datei, kDeutsch).namen[0], "sbOk");
    // Enter on the link saved and closed the dialog, and did not open the address.
    EXPECT_TRUE(adressen.empty());
    EXPECT_TRUE(boxen.gesehen.empty());
}

// One wrong rate: the field it goes into, the text, and whether it is confirmed with Enter in that
// field or by a click on OK.
struct FalscherKurs {
    const char* feld;
    const char* text;
    bool perEnter;
};

// Found by googletest through the type's namespace, so a failing case is named by field and text
// and not by its bytes.
void PrintTo(const FalscherKurs& f, std::ostream* os) {
    *os << f.feld << " \"" << f.text << '"' << (f.perEnter ? " Enter" : "");
}

class UngueltigerKurs : public Info, public ::testing::WithParamInterface<FalscherKurs> {};

TEST_P(UngueltigerKurs, SchreibtNichts_ZeigtFehlerDarueber_DialogBleibtOffen) {
    SpeichereFremd(datei, kGespeichert, kDeutsch);
    // The view is stored as well, so the byte comparison below would also notice a refused save
    // that touched settings other than the currencies.
    SpeichereAnsicht(datei, 2, 12, false, kDeutsch);
    const std::string vorher = Dateiinhalt();
    Starte();
    const FalscherKurs f = GetParam();
    Oeffne({[&](HWND d) {
                // Two valid changes go along with the wrong rate. Saving is all or nothing:
                // neither may take effect while the rate is refused.
                Setze(d, "edIso1", "XYZ");
                Klicke(d, "chbOnTop");
                Setze(d, f.feld, f.text);
                if (f.perEnter) {
                    SetFocus(Im(d, f.feld));
                    test::Taste(VK_RETURN);
                } else {
                    Klicke(d, "sbOk");
                }
            },
            [&](HWND d) {
                // This step can run only if the dialog has stayed open after the error.
                ASSERT_EQ(boxen.gesehen.size(), 1u);
                const test::Box& box = boxen.gesehen[0];
                // The message quotes the text just as typed; for the empty field it begins with
                // two quotation marks side by side.
                EXPECT_EQ(box.text,
                          Breit(std::string("'") + f.text + "' ist kein gültiger Gleitkommawert."));
                EXPECT_EQ(box.eigner, d);
                EXPECT_TRUE(box.obenAuf);
                EXPECT_TRUE(IsWindowVisible(d));
                EXPECT_EQ(Dateiinhalt(), vorher);
                // The wrong text stays in its field for the user to correct.
                EXPECT_EQ(Inhalt(d, f.feld), f.text);
                EXPECT_EQ(anzeige->Label("lFremd1Iso"), "CHF");
                EXPECT_FALSE(anzeige->immerOben);

                // Corrected, the same dialog saves.
                Setze(d, f.feld, "3");
                Klicke(d, "sbOk");
            }});
    // Still the one box from before, so the corrected save raised no further error. The code and
    // the check mark from the first step were kept in the dialog and now take effect too.
    EXPECT_EQ(boxen.gesehen.size(), 1u);
    EXPECT_EQ(anzeige->Label("lFremd1Iso"), "XYZ");
    EXPECT_TRUE(anzeige->immerOben);
}

// Letters, a second decimal comma, an empty field and a grouping point are all refused: "1.171,8"
// is no valid rate even though the point is one of the separators in kDeutsch. The last case takes
// the way through Enter.
INSTANTIATE_TEST_SUITE_P(Felder, UngueltigerKurs,
                         ::testing::Values(FalscherKurs{"edKurs1", "abc", false},
                                           FalscherKurs{"edKurs2", "1,2,3", false},
                                           FalscherKurs{"edKurs3", "", false},
                                           FalscherKurs{"edKurs1", "1.171,8", false},
                                           FalscherKurs{"edKurs2", "abc", true}));

// A rate of 0 would divide by zero in every result; it is refused before
// anything is written, and the dialog stays open.
TEST_F(Info, KursNullAbgelehnt_DialogBleibtOffen) {
    SpeichereAnsicht(datei, 14, 12, false, kDeutsch);  // amounts are entered in foreign currency 1
    Starte();
    // With an amount entered in that currency, a rate of 0 would go straight into a calculation.
    anzeige->Tippe(U"5");
    Oeffne({[](HWND d) {
                Setze(d, "edKurs1", "0");
                Klicke(d, "sbOk");
            },
            [&](HWND d) {
                ASSERT_EQ(boxen.gesehen.size(), 1u);
                EXPECT_EQ(boxen.gesehen[0].text,
                          L"'0' ist kein gültiger Kurs (er muss größer als 0 sein)");
                EXPECT_TRUE(IsWindowVisible(d));
                SendMessageW(d, WM_COMMAND, IDCANCEL, 0);
            }});
    // The built-in rate is still the one that is loaded.
    EXPECT_EQ(Lade(datei, kDeutsch).kurse[0], 1.1718);
}

// --- keyboard, links ---

TEST_F(Info, TabGehtZeilenweiseDurchDieFokusfolge) {
    Starte();
    Oeffne({[](HWND d) {
                std::vector<std::string_view> reihenfolge;
                HWND h = Im(d, "chbOnTop");
                // Follows the dialog's own tab order from control to control, turning each one's
                // identifier back into its plan name, until it comes round to the check box. The
                // size limit stops a walk that keeps passing listed controls without returning to
                // the start.
                do {
                    for (std::string_view name : kInfoPlan.tabFolge) {
                        if (GetDlgCtrlID(h) == Kennung(kInfoPlan, name))
                            reihenfolge.push_back(name);
                    }
                    h = GetNextDlgTabItem(d, h, FALSE);
                } while (h != nullptr && h != Im(d, "chbOnTop") && reihenfolge.size() < 50);
                // The walk starts at the check box, so the plan's order has to begin with it too.
                EXPECT_EQ(reihenfolge, std::vector<std::string_view>(kInfoPlan.tabFolge.begin(),
                                                                     kInfoPlan.tabFolge.end()));
                // From here on real key presses are tested, as the walk above asks Windows for the
                // order but does not use the dialog's loop. A press is handled after its step, so
                // the next step checks the focus.
                test::Taste(VK_TAB, false);
            },
            [](HWND d) {
                EXPECT_EQ(GetFocus(), Im(d, "edFremd1"));
                // Jumps ahead to the end of the currency fields, whose order the walk has already
                // covered.
                SetFocus(Im(d, "edKurs3"));
                test::Taste(VK_TAB, false);
            },
            [](HWND d) {
                EXPECT_EQ(GetFocus(), Im(d, "sbKurse"));
                test::Taste(VK_TAB, false);
            },
            [](HWND d) {
                EXPECT_EQ(GetFocus(), Im(d, "lURL"));
                test::Taste(VK_TAB, false);
            },
            [](HWND d) {
                EXPECT_EQ(GetFocus(), Im(d, "sbOk"));
                test::Taste(VK_TAB, false);
            },
            [](HWND d) {
                // After the last element Tab goes round to the first.
                EXPECT_EQ(GetFocus(), Im(d, "chbOnTop"));
                SendMessageW(d, WM_COMMAND, IDCANCEL, 0);
            }});
}

TEST_F(Info, LinksOeffnenBankseiteUndLeereMail_PerKlickUndLeertaste) {
    Starte();
    Oeffne({[](HWND d) {
                Klicke(d, "lURL");
                Klicke(d, "lMail");
                Klicke(d, "lFirma");  // a label, no link
                // The space bar must work like a click. It is handled after this step, which is
                // why the dialog is closed in a second one.
                SetFocus(Im(d, "lURL"));
                test::Taste(VK_SPACE);
            },
            [](HWND d) { SendMessageW(d, WM_COMMAND, IDCANCEL, 0); }});
    const std::string bank(BankUrl());
    // Three addresses from four actions: the click on lFirma adds none, and the bank's page comes
    // twice, by click and by key.
    EXPECT_EQ(adressen, (std::vector<std::string>{bank, "mailto:", bank}));
    EXPECT_FALSE(std::filesystem::exists(datei));
}

TEST_F(Info, JedesElementDerFokusfolgeHatNamen) {
    Starte();
    Oeffne({[](HWND d) {
        for (std::string_view name : kInfoPlan.tabFolge) {
            EXPECT_FALSE(test::LiesZugang(Im(d, name)).name.empty()) << name;
        }
        const test::Zugang kurs = test::LiesZugang(Im(d, "edKurs2"));
        // The name of a rate field holds the number of its currency and the unit, so that it makes
        // sense without the labels around it.
        EXPECT_EQ(kurs.name, L"Kurs der Fremdwährung 2, Einheiten für 1 Euro");
        EXPECT_EQ(test::LiesZugang(Im(d, "edIso3")).name, L"Code der Fremdwährung 3");
        EXPECT_EQ(test::LiesZugang(Im(d, "chbOnTop")).name, L"Rechner immer on top");
        const test::Zugang link = test::LiesZugang(Im(d, "lURL"));
        EXPECT_EQ(link.name, L"Website der Bank im Standardbrowser öffnen");
        EXPECT_EQ(link.rolle, ROLE_SYSTEM_LINK);
        const test::Zugang ok = test::LiesZugang(Im(d, "sbOk"));
        EXPECT_EQ(ok.name, L"OK");
        EXPECT_EQ(ok.beschreibung, L"Speichert die Fremdwährungen und schließt (Enter)");
        SendMessageW(d, WM_COMMAND, IDCANCEL, 0);
    }});
}

// The tree an MSAA client walks holds what the Qt dialog's does: no line, no
// emptied label, a name for everything.
TEST_F(Info, BildschirmleserTrifftWederLinieNochGeleerteLabels) {
    Starte();
    Oeffne({[](HWND d) {
        const std::vector<test::Zweig> baum = test::LiesZugangsbaum(d);
        // The three left out are those named below. The nine added are the fields of the currency
        // rows, three rows with name, code and rate each, which the plan's list of elements does
        // not contain.
        EXPECT_EQ(baum.size(), kInfoPlan.elemente.size() - 3 + 9);
        for (const char* aus : {"Bevel1", "lFirma", "lMail"}) {
            EXPECT_EQ(test::ImBaum(baum, Im(d, aus)), nullptr) << aus;
        }
        for (const test::Zweig& z : baum) {
            EXPECT_FALSE(z.zugang.name.empty()) << GetDlgCtrlID(z.fenster);
            // An entry marked invisible would be skipped by a screen reader, so a name alone is
            // not enough.
            EXPECT_EQ(z.zugang.zustand & STATE_SYSTEM_INVISIBLE, 0) << GetDlgCtrlID(z.fenster);
        }
        const test::Zweig* link = test::ImBaum(baum, Im(d, "lURL"));
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->zugang.rolle, ROLE_SYSTEM_LINK);
        SendMessageW(d, WM_COMMAND, IDCANCEL, 0);
    }});
}

// --- layout ---

class Anordnung : public Info, public ::testing::WithParamInterface<UINT> {};

// Checks the place, size and font of the controls against the plan, scaled to the DPI under test.
// If the dialog already opens at that DPI, its first layout is checked, otherwise the one after a
// change of DPI.
TEST_P(Anordnung, JedesElementAmPlatzUndInSchriftDesPlansBeiJederDpi) {
    Starte();
    const UINT dpi = GetParam();
    Oeffne({[dpi](HWND d) {
        if (dpi != DpiVon(d)) {
            // As Windows tells a window moved to a monitor of another DPI.
            RECT r{};
            GetWindowRect(d, &r);
            // The rectangle handed over is the present one, not one scaled to the new DPI, so the
            // client size checked next must come from the plan.
            SendMessageW(d, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&r));
        }
        RECT innen{};
        GetClientRect(d, &innen);
        EXPECT_EQ(innen.right, Skaliert(kInfoPlan.breite, dpi));
        EXPECT_EQ(innen.bottom, Skaliert(kInfoPlan.hoehe, dpi));

        std::vector<Element> alle(kInfoPlan.elemente.begin(), kInfoPlan.elemente.end());
        // The fields of the currency rows are computed per row and have to be added to the plan's
        // fixed elements.
        for (std::size_t n = 0; n < kInfoZeilenY.size(); ++n) {
            const Infozeilenplan z = InfoZeilenElemente(n);
            alle.insert(alle.end(), {z.name, z.code, z.kurs});
        }
        for (const Element& e : alle) {
            SCOPED_TRACE(e.name);
            HWND h = Im(d, e.name);
            const RECT r = ImDialog(d, h);
            const RECT plan = Skaliert(e.lage, dpi);
            EXPECT_EQ(r.left, plan.left);
            EXPECT_EQ(r.top, plan.top);
            // A width of 0 in the plan means that the control takes its size from its text, so
            // only its top left corner can be compared exactly.
            if (e.lage.breite > 0) {
                EXPECT_EQ(r.right, plan.right);
                if (e.art != Elementart::Linie) {
                    EXPECT_EQ(r.bottom, plan.bottom);
                }
            } else {
                // Sized to its text, one space wide when empty.
                EXPECT_GT(r.right - r.left, 0);
                EXPECT_GE(r.bottom - r.top, Skaliert(e.schrift.pixel, dpi));
            }
            if (e.art == Elementart::Linie) continue;
            // An element without a font family of its own takes the dialog's font.
            const Schriftplan s = e.schrift.familie.empty() ? kInfoPlan.schrift : e.schrift;
            LOGFONTW lf{};
            // A control that was never given a font returns a null handle here, for which
            // GetObjectW gives 0.
            ASSERT_NE(GetObjectW(reinterpret_cast<HFONT>(SendMessageW(h, WM_GETFONT, 0, 0)),
                                 sizeof lf, &lf),
                      0);
            std::string familie(s.familie);
            // MS Sans Serif is a bitmap font with a few fixed sizes, so away from the standard DPI
            // its scalable counterpart is expected.
            if (familie == "MS Sans Serif" && dpi != kStandardDpi) familie = "Microsoft Sans Serif";
            EXPECT_EQ(Schmal(lf.lfFaceName), familie);
            // A negative height asks for the size of the characters without the internal leading.
            // A font of 12 pixels in the plan gives -24 at 192 dpi.
            EXPECT_EQ(lf.lfHeight, -Skaliert(s.pixel, dpi));
            EXPECT_EQ(lf.lfWeight >= FW_BOLD, s.fett);
            EXPECT_EQ(lf.lfUnderline != 0, s.unterstrichen);
            EXPECT_EQ(lf.lfQuality, dpi == kStandardDpi ? NONANTIALIASED_QUALITY : DEFAULT_QUALITY);
        }
        SendMessageW(d, WM_COMMAND, IDCANCEL, 0);
    }});
}

INSTANTIATE_TEST_SUITE_P(Dpi, Anordnung, ::testing::Values(96u, 192u));

// One position of the main window near the lower end of the work area, and whether the dialog has
// to give way upwards.
struct LageFall {
    int obenAbstand;  // the main window's top above the work area's bottom
    bool hoeher;      // the dialog moves above the main window's top
};

class Platzierung : public Info, public ::testing::WithParamInterface<LageFall> {};

TEST_P(Platzierung, MittigUeberDemHauptfenster_HoeherWoDerBildschirmEndet) {
    Starte();
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoW(MonitorFromWindow(eigner.fenster, MONITOR_DEFAULTTONEAREST), &info);
    const RECT flaeche = info.rcWork;
    SetWindowPos(eigner.fenster, nullptr, flaeche.left + 30,
                 flaeche.bottom - GetParam().obenAbstand, 322, 105, SWP_NOZORDER | SWP_NOACTIVATE);
    RECT haupt{};
    // Read back, so the comparison rests on the place the window really got and not on the one
    // asked for.
    GetWindowRect(eigner.fenster, &haupt);
    RECT dialog{};
    Oeffne({[&](HWND d) {
        GetWindowRect(d, &dialog);
        SendMessageW(d, WM_COMMAND, IDCANCEL, 0);
    }});
    const int breite = dialog.right - dialog.left;
    // The difference is negative when the dialog is the wider one: a dialog of 350 over a window
    // of 322 gives -14 and so starts 14 pixels to the left of it.
    EXPECT_EQ(dialog.left, haupt.left + (haupt.right - haupt.left - breite) / 2);
    if (GetParam().hoeher) {
        // Once it has to move, the dialog goes to a fixed 420 above the work area's bottom. With
        // the main window's top 200 above the bottom that is 220 higher than the window, with 416
        // it is 4.
        EXPECT_EQ(dialog.top, flaeche.bottom - 420);
        EXPECT_LT(dialog.top, haupt.top);
    } else {
        EXPECT_EQ(dialog.top, haupt.top);
    }
    EXPECT_GE(dialog.top, flaeche.top);
    EXPECT_LE(dialog.bottom, flaeche.bottom);
}

// 417 and 416 lie on either side of the limit: with 417 pixels below its top the dialog stays
// level with the main window, with one fewer it moves up.
INSTANTIATE_TEST_SUITE_P(Faelle, Platzierung,
                         ::testing::Values(LageFall{200, true}, LageFall{417, false},
                                           LageFall{416, true}));

}  // namespace
}  // namespace ww::win32
