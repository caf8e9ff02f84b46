#include "win32/darstellung.h"

#include <string>

#include "win32/text.h"

namespace ww::win32 {

UINT DpiVon(HWND fenster) {
    // GetDpiForWindow came with Windows 10 1607; looked up so that older
    // systems still start, with the system DPI.
    using DpiFuerFenster = UINT(WINAPI*)(HWND);
    static const auto frage = [] {
        HMODULE user32 = GetModuleHandleW(L"user32.dll");
        FARPROC p = user32 != nullptr ? GetProcAddress(user32, "GetDpiForWindow") : nullptr;
        return reinterpret_cast<DpiFuerFenster>(reinterpret_cast<void*>(p));
    }();
    if (frage != nullptr && fenster != nullptr) {
        if (const UINT dpi = frage(fenster); dpi != 0) return dpi;
    }
    HDC dc = GetDC(nullptr);
    const int dpi = dc != nullptr ? GetDeviceCaps(dc, LOGPIXELSY) : 0;
    if (dc != nullptr) ReleaseDC(nullptr, dc);
    return dpi > 0 ? static_cast<UINT>(dpi) : kStandardDpi;
}

RECT Skaliert(const Rechteck& r, UINT dpi) {
    // Edges, not sizes, are scaled, so that neighbours stay neighbours.
    return {Skaliert(r.x, dpi), Skaliert(r.y, dpi), Skaliert(r.x + r.breite, dpi),
            Skaliert(r.y + r.hoehe, dpi)};
}

void Platziere(HWND kind, const Rechteck& r, UINT dpi) {
    const RECT p = Skaliert(r, dpi);
    SetWindowPos(kind, nullptr, p.left, p.top, p.right - p.left, p.bottom - p.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

HFONT ErzeugeSchrift(const Schriftplan& s, UINT dpi) {
    std::wstring familie = Breit(s.familie);
    // The old dialog font is a bitmap font, sharp only at its own sizes; at
    // any other scale its outline successor keeps the text sharp.
    if (familie == L"MS Sans Serif" && dpi != kStandardDpi) familie = L"Microsoft Sans Serif";
    LOGFONTW lf{};
    lf.lfHeight = -Skaliert(s.pixel, dpi);
    lf.lfWeight = s.fett ? FW_BOLD : FW_NORMAL;
    lf.lfUnderline = s.unterstrichen ? TRUE : FALSE;
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
    lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    // At the plan's own size the texts are drawn unsmoothed, as Windows
    // draws the bitmap dialog font there anyway: a smoothed outline
    // substitute (Wine has no bitmap fonts) shows a 13 px bold hardly
    // heavier than the regular. Scaled, the system's smoothing applies.
    lf.lfQuality = dpi == kStandardDpi ? NONANTIALIASED_QUALITY : DEFAULT_QUALITY;
    lf.lfPitchAndFamily = DEFAULT_PITCH | FF_SWISS;
    familie.copy(lf.lfFaceName, LF_FACESIZE - 1);
    return CreateFontIndirectW(&lf);
}

std::wstring Fenstertext(HWND fenster) {
    const int n = GetWindowTextLengthW(fenster);
    std::wstring text(static_cast<std::size_t>(n) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(fenster, text.data(), n + 1)));
    return text;
}

SIZE Textgroesse(HWND fenster, HFONT schrift, std::wstring_view text) {
    HDC dc = GetDC(fenster);
    HGDIOBJ alt = SelectObject(dc, schrift);
    SIZE groesse{};
    GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &groesse);
    // Wine's X11 driver draws an unsmoothed bold up to a pixel in 25 wider
    // than it reports, and the box clips the last letters: a little room is
    // kept for it. Windows draws within the reported width.
    LOGFONTW lf{};
    if (GetObjectW(schrift, sizeof lf, &lf) != 0 && lf.lfQuality == NONANTIALIASED_QUALITY &&
        lf.lfWeight >= FW_BOLD && groesse.cx > 0) {
        groesse.cx += groesse.cx / 25 + 1;
    }
    SelectObject(dc, alt);
    ReleaseDC(fenster, dc);
    return groesse;
}

bool HoherKontrast() {
    HIGHCONTRASTW hc{};
    hc.cbSize = sizeof hc;
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof hc, &hc, 0) != 0 &&
           (hc.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

Fensterfarben Farben() {
    return Farben(HoherKontrast());
}

Fensterfarben Farben(bool hoherKontrast) {
    if (hoherKontrast) {
        // Bands would only cut into the theme's contrast: rows lie on the
        // window colour alone.
        const COLORREF grund = GetSysColor(COLOR_WINDOW);
        const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
        return {grund, grund, text, grund, text, GetSysColor(COLOR_HOTLIGHT)};
    }
    // The bands are silver merged (ORed) onto the window colour, as the
    // layout draws them: on the light grey that leaves the grey itself.
    const COLORREF grund = Farbwert(kFensterhintergrund);
    const COLORREF band = Farbwert(kBandfarbe) | grund;
    return {grund, band, RGB(0, 0, 0), RGB(255, 255, 255), RGB(0, 0, 0), RGB(0, 0, 0)};
}

}  // namespace ww::win32
