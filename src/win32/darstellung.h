#pragma once
// What every window of the program shares: the plan's pixels at the
// monitor's DPI, its fonts, and the colours, which give way to the system's
// under a high-contrast theme.
#include <windows.h>

#include <string>
#include <string_view>

#include "ui/plan.h"

namespace ww::win32 {

inline constexpr UINT kStandardDpi = 96;

// The DPI of the monitor the window is on (per-monitor aware), or the
// system's where Windows is too old to tell per window.
UINT DpiVon(HWND fenster);

// A length of the plan in pixels at `dpi`.
inline int Skaliert(int wert, UINT dpi) {
    return MulDiv(wert, static_cast<int>(dpi), static_cast<int>(kStandardDpi));
}
RECT Skaliert(const Rechteck& r, UINT dpi);

// Sets a child's place from the plan.
void Platziere(HWND kind, const Rechteck& r, UINT dpi);

// A font of the plan at `dpi`, owned by the caller (DeleteObject). The
// pixel size is the height of the characters, as the plan means it; at the
// standard DPI it is drawn without smoothing.
HFONT ErzeugeSchrift(const Schriftplan& s, UINT dpi);

// Owns a GDI object and deletes it when replaced or gone.
template <class H>
class GdiObjekt {
public:
    GdiObjekt() = default;
    explicit GdiObjekt(H h) : h_(h) {}
    GdiObjekt(const GdiObjekt&) = delete;
    GdiObjekt& operator=(const GdiObjekt&) = delete;
    ~GdiObjekt() { Loesche(); }
    void Setze(H h) {
        Loesche();
        h_ = h;
    }
    H Get() const { return h_; }
    operator H() const { return h_; }

private:
    void Loesche() {
        if (h_ != nullptr) DeleteObject(h_);
        h_ = nullptr;
    }
    H h_ = nullptr;
};

// A window's text, and the size a text takes in a font (its height is the
// font's).
std::wstring Fenstertext(HWND fenster);
SIZE Textgroesse(HWND fenster, HFONT schrift, std::wstring_view text);

// Whether a high-contrast theme is on.
bool HoherKontrast();

// The windows' colours: the plan's light grey with black text, or under a
// high-contrast theme the system's.
struct Fensterfarben {
    COLORREF grund;  // window background
    COLORREF band;   // bands behind every other row, as they show
    COLORREF text;   // labels
    COLORREF feld;   // edit fields
    COLORREF feldtext;
    COLORREF link;  // the dialog's links
};
Fensterfarben Farben();
// The same for a given choice; the system's colours are read when it is true.
Fensterfarben Farben(bool hoherKontrast);

inline COLORREF Farbwert(const Farbe& f) {
    return RGB(f.rot, f.gruen, f.blau);
}

}  // namespace ww::win32
