#include "win32/splash.h"

#include "ui/lage.h"
#include "ui/plan.h"
#include "win32/bilder.h"
#include "win32/darstellung.h"

namespace ww::win32 {

namespace {

constexpr wchar_t kKlasse[] = L"WechselwerkSplash";

// Top and left edge in one colour, right and bottom edge (with the corners
// they share with them) in the other, `dicke` pixels wide.
void Rahmen(HDC dc, const RECT& r, int dicke, COLORREF obenLinks, COLORREF untenRechts) {
    auto fuelle = [dc](int x, int y, int b, int h, COLORREF farbe) {
        const RECT f{x, y, x + b, y + h};
        SetBkColor(dc, farbe);
        ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &f, nullptr, 0, nullptr);
    };
    const int breite = r.right - r.left;
    const int hoehe = r.bottom - r.top;
    fuelle(r.left, r.top, breite - dicke, dicke, obenLinks);
    fuelle(r.left, r.top, dicke, hoehe - dicke, obenLinks);
    fuelle(r.right - dicke, r.top, dicke, hoehe, untenRechts);
    fuelle(r.left, r.bottom - dicke, breite, dicke, untenRechts);
}

void Male(HWND fenster, HDC dc) {
    const UINT dpi = DpiVon(fenster);
    RECT r{};
    GetClientRect(fenster, &r);
    // The plan's silver panel with a raised outer and a lowered inner bevel;
    // a high-contrast theme gives its own face and edges.
    const bool kontrast = HoherKontrast();
    const COLORREF grund =
        kontrast ? GetSysColor(COLOR_BTNFACE) : Farbwert(kSplashPlan.entwurfsfarbe);
    const COLORREF hell = kontrast ? GetSysColor(COLOR_BTNHIGHLIGHT) : RGB(255, 255, 255);
    const COLORREF dunkel = kontrast ? GetSysColor(COLOR_BTNSHADOW) : RGB(128, 128, 128);
    SetBkColor(dc, grund);
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
    const int dicke = Skaliert(1, dpi);
    Rahmen(dc, r, dicke, hell, dunkel);
    RECT innen = r;
    InflateRect(&innen, -dicke, -dicke);
    Rahmen(dc, innen, dicke, dunkel, hell);

    // The banner is cut at the plan's rectangle, never scaled into it.
    const RECT bild = Skaliert(PlanElement(kSplashPlan, "Image1").lage, dpi);
    const int gespeichert = SaveDC(dc);
    IntersectClipRect(dc, bild.left, bild.top, bild.right, bild.bottom);
    ZeichneBild(dc, Bildinhalt::Banner, bild, dpi, GetSysColor(COLOR_WINDOWTEXT));
    RestoreDC(dc, gespeichert);
}

LRESULT CALLBACK Fensterprozedur(HWND h, UINT m, WPARAM w, LPARAM l) {
    switch (m) {
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(h, &ps);
            Male(h, dc);
            EndPaint(h, &ps);
            return 0;
        }
        case WM_ERASEBKGND:
            return 1;  // the painting covers all
        case WM_MOUSEACTIVATE:
            return MA_NOACTIVATE;
        default:
            return DefWindowProcW(h, m, w, l);
    }
}

void RegistriereKlasse(HINSTANCE instanz) {
    WNDCLASSEXW vorhanden{};
    vorhanden.cbSize = sizeof vorhanden;
    if (GetClassInfoExW(instanz, kKlasse, &vorhanden) != FALSE) return;
    WNDCLASSEXW k{};
    k.cbSize = sizeof k;
    k.lpfnWndProc = Fensterprozedur;
    k.hInstance = instanz;
    k.hCursor = LoadCursorW(nullptr, IDC_WAIT);
    k.lpszClassName = kKlasse;
    RegisterClassExW(&k);
}

Rechteck AlsRechteck(const RECT& r) {
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

}  // namespace

Splash::Splash(HINSTANCE instanz) {
    RegistriereKlasse(instanz);
    // Neither in the taskbar nor taking the focus from anything, as a start
    // picture; created hidden on the primary monitor to learn its DPI.
    fenster_ = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, kKlasse, L"", WS_POPUP, 0, 0, 0,
                               0, nullptr, nullptr, instanz, nullptr);
    if (fenster_ == nullptr) return;
    const UINT dpi = DpiVon(fenster_);
    const int breite = Skaliert(kSplashPlan.breite, dpi);
    const int hoehe = Skaliert(kSplashPlan.hoehe, dpi);
    // Centred on the whole primary screen, then kept within its free area.
    MONITORINFO schirm{};
    schirm.cbSize = sizeof schirm;
    GetMonitorInfoW(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &schirm);
    const Punkt lage =
        InFlaeche(Mittig(breite, hoehe, AlsRechteck(schirm.rcMonitor)), AlsRechteck(schirm.rcWork));
    SetWindowPos(fenster_, nullptr, lage.x, lage.y, breite, hoehe, SWP_NOZORDER | SWP_NOACTIVATE);
    // The caller sleeps now without a message loop: painted before it does.
    ShowWindow(fenster_, SW_SHOWNOACTIVATE);
    UpdateWindow(fenster_);
    GdiFlush();
}

Splash::~Splash() {
    if (fenster_ != nullptr) DestroyWindow(fenster_);
}

}  // namespace ww::win32
