// How the main window looks: its background, bands and separators, and
// the flat buttons, drawn by hand and raised under the mouse.
#include "win32/hauptfenster.h"

#include <commctrl.h>

#include "ui/lage.h"
#include "win32/bilder.h"
#include "win32/hauptfenster_intern.h"
#include "win32/kennungen.h"
#include "win32/text.h"

namespace ww::win32 {

using fenster::Plan;

// Paints from back to front: the ground over the whole client area, the bands on top of it, the
// separators last. Each step covers what lies below it, so the order matters. The places come from
// the plan and are scaled with dpi_ at each call, so a new DPI needs only a repaint.
void Hauptfenster::Male(HDC dc) {
    RECT client{};
    GetClientRect(fenster_, &client);
    FillRect(dc, &client, grund_);
    for (const Fensterzeile& z : kFensterzeilen) {
        if (!z.band) continue;
        const RECT r = Skaliert(BandLage(z.y), dpi_);
        FillRect(dc, &r, band_);
    }
    for (const char* name : {"Bevel2", "Bevel1"}) {
        // BF_TOP draws just the upper edge of the scaled rectangle, which makes one etched line
        // whatever the element's height is.
        RECT r = Skaliert(Plan(name).lage, dpi_);
        DrawEdge(dc, &r, EDGE_ETCHED, BF_TOP);
    }
}

// Draws the whole button anew from its item state and heiss_, which Knopf keeps. The ground is
// filled first so that no edge or focus mark of the previous picture remains.
void Hauptfenster::ZeichneKnopf(const DRAWITEMSTRUCT& d) {
    HDC dc = d.hDC;
    RECT r = d.rcItem;
    FillRect(dc, &r, grund_);
    const bool gedrueckt = (d.itemState & ODS_SELECTED) != 0;
    if (gedrueckt) {
        DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT);
    } else if (heiss_ == d.hwndItem) {
        DrawEdge(dc, &r, BDR_RAISEDINNER, BF_RECT);
    }
    const int kennung = static_cast<int>(d.CtlID);
    // A pressed button moves its content by one pixel to the right and down; r itself stays, so
    // the edge and the focus mark do not move.
    const int versatz = gedrueckt ? 1 : 0;
    RECT innen = r;
    OffsetRect(&innen, versatz, versatz);
    if (kennung == Kennung(kHauptfensterPlan, "sbEingabe") ||
        kennung == Kennung(kHauptfensterPlan, "sbAusgabe")) {
        // knopfCodes_ holds the code for sbEingabe at index 0 and the one for sbAusgabe at index
        // 1.
        const std::wstring code =
            Breit(knopfCodes_[kennung == Kennung(kHauptfensterPlan, "sbEingabe") ? 0 : 1]);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, farben_.text);
        HGDIOBJ alt = SelectObject(dc, arialFett_);
        DrawTextW(dc, code.c_str(), static_cast<int>(code.size()), &innen,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        // The device context gets its former font back, because a font that is still selected
        // cannot be deleted.
        SelectObject(dc, alt);
    } else {
        const bool groesse = kennung == Kennung(kHauptfensterPlan, "sbGroesse");
        const Bildinhalt bild = !groesse         ? Bildinhalt::Info
                                : erweitertBild_ ? Bildinhalt::DreieckRechts
                                                 : Bildinhalt::DreieckUnten;
        ZeichneBild(dc, bild, innen, dpi_, farben_.text);
    }
    if ((d.itemState & ODS_FOCUS) != 0 && (d.itemState & ODS_NOFOCUSRECT) == 0) {
        RECT fokus = r;
        InflateRect(&fokus, -2, -2);
        SetTextColor(dc, farben_.text);
        SetBkColor(dc, farben_.grund);
        DrawFocusRect(dc, &fokus);
    }
}
// Subclass procedure of the flat buttons: it keeps the focus and the hover state and treats Enter
// as a click; messages it does not answer itself go on to the button.
LRESULT Hauptfenster::Knopf(HWND h, UINT m, WPARAM w, LPARAM l) {
    switch (m) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            // A click does not take the keys from where they were; only Tab
            // brings the focus to a flat button.
            vorKlick_ = GetFocus();
            break;
        case WM_LBUTTONUP: {
            const LRESULT r = DefSubclassProc(h, m, w, l);
            // The default handling above has already run the click's command. The focus goes back
            // only if the button still has it, so a command that moved the focus elsewhere is
            // respected, and a window destroyed meanwhile is skipped.
            if (vorKlick_ != nullptr && vorKlick_ != h && IsWindow(vorKlick_) && GetFocus() == h) {
                SetFocus(vorKlick_);
            }
            vorKlick_ = nullptr;
            return r;
        }
        case WM_MOUSEMOVE:
            // Flat until the mouse is over it.
            if (heiss_ != h) {
                if (heiss_ != nullptr) InvalidateRect(heiss_, nullptr, TRUE);
                heiss_ = h;
                // A TME_LEAVE request is used up by one WM_MOUSELEAVE, so it is made again at each
                // entry.
                TRACKMOUSEEVENT t{sizeof t, TME_LEAVE, h, 0};
                TrackMouseEvent(&t);
                InvalidateRect(h, nullptr, TRUE);
            }
            break;
        case WM_MOUSELEAVE:
            // The mouse may already be over another button, which has then taken heiss_; that one
            // must stay marked.
            if (heiss_ == h) heiss_ = nullptr;
            InvalidateRect(h, nullptr, TRUE);
            break;
        case WM_GETDLGCODE: {
            // Enter presses the button, as Space does.
            LRESULT code = DefSubclassProc(h, m, w, l);
            const auto* n = reinterpret_cast<const MSG*>(l);
            if (n != nullptr && n->message == WM_KEYDOWN && n->wParam == VK_RETURN) {
                code |= DLGC_WANTMESSAGE;
            }
            return code;
        }
        case WM_KEYDOWN:
            if (w == VK_RETURN) {
                SendMessageW(fenster_, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(h), BN_CLICKED),
                             reinterpret_cast<LPARAM>(h));
                return 0;
            }
            break;
        case WM_CHAR:
            // The character that follows the key press is swallowed, since WM_KEYDOWN has already
            // done the work.
            if (w == VK_RETURN) return 0;
            break;
        default:
            break;
    }
    return DefSubclassProc(h, m, w, l);
}
}  // namespace ww::win32
