// The small pieces of the Windows front end: the error box, the splash and
// the accessible texts of a control.
#include <gtest/gtest.h>

#include <string>

#include "pruefhilfen.h"
#include "ui/plan.h"
#include "win32/darstellung.h"
#include "win32/fehleranzeige.h"
#include "win32/splash.h"
#include "win32/zugang.h"

namespace ww::win32 {
namespace {

// The first message has no full stop at its end and must get one, while the second ends in one
// already and must not get another. The two calls also differ in the owner: none, then a window of
// the program.
TEST(Fehlerbox, TitelWechselwerk_PunktUeberAllemModalZumProgramm) {
    test::Eigner fenster;
    test::Boxen boxen;
    // Set before the first call, because that box has no owner and the test still asks whether it
    // locked another window of the program.
    boxen.beobachtet = fenster.fenster;
    ZeigeFehlerBox(nullptr, "Gleitkommadivision durch Null");
    ZeigeFehlerBox(fenster.fenster, "Schon mit Punkt.");
    ASSERT_EQ(boxen.gesehen.size(), 2u);
    EXPECT_EQ(boxen.gesehen[0].titel, L"Wechselwerk");
    EXPECT_EQ(boxen.gesehen[0].text, L"Gleitkommadivision durch Null.");
    EXPECT_TRUE(boxen.gesehen[0].andereGesperrt) << "without an owner it holds the program";
    EXPECT_EQ(boxen.gesehen[1].text, L"Schon mit Punkt.");
    EXPECT_EQ(boxen.gesehen[1].eigner, fenster.fenster);
    // Wine 8 ignores MB_TOPMOST; a box owned by a window on top is above it
    // all the same (the info dialog's test sees that).
    if (!test::UnterWine()) {
        EXPECT_TRUE(boxen.gesehen[0].obenAuf);
        EXPECT_TRUE(boxen.gesehen[1].obenAuf);
    }
    // Both boxes are closed by now, so whatever they disabled must take input again.
    EXPECT_TRUE(IsWindowEnabled(fenster.fenster));
}

// While a hook is set, the address goes to it unchanged and exactly once.
TEST(Adresse, GehtAnDenHakenSolangeEinerGesetztIst) {
    std::vector<std::string> gesehen;
    SetzeAdressoeffner([&](const std::string& a) { gesehen.push_back(a); });
    OeffneAdresse(nullptr, "mailto:");
    // An empty function takes the hook out again. The lambda refers to the local vector, so it
    // must not stay set beyond this test.
    SetzeAdressoeffner({});
    EXPECT_EQ(gesehen, std::vector<std::string>{"mailto:"});
}

TEST(Splash, ErhabenesPopupInPlangroesseMittigAufDemHauptbildschirm) {
    HWND fenster = nullptr;
    {
        // The inner block ends the splash's life before the last check; the handle is kept outside
        // so that its window can be seen to be gone.
        Splash splash(GetModuleHandleW(nullptr));
        fenster = splash.Fenster();
        ASSERT_NE(fenster, nullptr);
        EXPECT_TRUE(IsWindowVisible(fenster));
        const auto stil = GetWindowLongPtrW(fenster, GWL_STYLE);
        EXPECT_TRUE(stil & WS_POPUP);
        EXPECT_FALSE(stil & (WS_CAPTION | WS_THICKFRAME));
        EXPECT_TRUE(GetWindowLongPtrW(fenster, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
        // The splash is visible but must not take the foreground.
        EXPECT_NE(GetForegroundWindow(), fenster);

        const UINT dpi = DpiVon(fenster);
        RECT r{};
        GetWindowRect(fenster, &r);
        EXPECT_EQ(r.right - r.left, Skaliert(kSplashPlan.breite, dpi));
        EXPECT_EQ(r.bottom - r.top, Skaliert(kSplashPlan.hoehe, dpi));
        MONITORINFO info{};
        info.cbSize = sizeof info;
        // The point 0,0 lies on the primary monitor, whatever the arrangement of the others.
        GetMonitorInfoW(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &info);
        const RECT& m = info.rcMonitor;
        // Sums of opposite edges stand for twice the centre, which avoids halves. A splash 301
        // wide on a monitor of 1920 starts at 809 and ends at 1110: the sum is 1919 against 1920,
        // hence the tolerance of 1.
        EXPECT_LE(std::abs((r.left + r.right) - (m.left + m.right)), 1);
        EXPECT_LE(std::abs((r.top + r.bottom) - (m.top + m.bottom)), 1);

        // Painted already: the raised bevel's light top-left, dark bottom-right.
        HDC dc = GetDC(fenster);
        const int b = r.right - r.left;
        const int h = r.bottom - r.top;
        EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 255, 255));
        EXPECT_EQ(GetPixel(dc, b - 1, h - 1), RGB(128, 128, 128));
        ReleaseDC(fenster, dc);
    }
    EXPECT_FALSE(IsWindow(fenster));
}

TEST(Zugang, NameBeschreibungUndRolleErsetzenKlassen_FolgenAenderungen) {
    test::Eigner fenster;
    HWND feld = CreateWindowExW(0, L"EDIT", L"12,5", WS_CHILD | WS_VISIBLE, 0, 0, 80, 20,
                                fenster.fenster, nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(feld, nullptr);
    // Read before anything is set, as the measure for the role the control has by itself.
    const test::Zugang vorher = test::LiesZugang(feld);
    SetzeZugName(feld, "Kurs der Fremdwährung 1");
    SetzeZugBeschreibung(feld, "Einheiten für 1 Euro");
    test::Zugang z = test::LiesZugang(feld);
    EXPECT_EQ(z.name, L"Kurs der Fremdwährung 1");
    EXPECT_EQ(z.beschreibung, L"Einheiten für 1 Euro");
    EXPECT_EQ(z.rolle, vorher.rolle);  // the class's own

    // Setting the name a second time replaces it, and adding a role must leave the description
    // from before in place.
    SetzeZugName(feld, "Neu");
    SetzeZugRolle(feld, ROLE_SYSTEM_LINK);
    z = test::LiesZugang(feld);
    EXPECT_EQ(z.name, L"Neu");
    EXPECT_EQ(z.beschreibung, L"Einheiten für 1 Euro");
    EXPECT_EQ(z.rolle, ROLE_SYSTEM_LINK);
    DestroyWindow(feld);
}

}  // namespace
}  // namespace ww::win32
