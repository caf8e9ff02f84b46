// The main window's currency menu: built once, opened at the hidden
// anchor buttons with the caller's currency checked and highlighted.
#include "win32/hauptfenster.h"

#include <commctrl.h>
#include <windowsx.h>

#include "ui/menue.h"
#include "win32/kennungen.h"
#include "win32/text.h"

namespace ww::win32 {

void Hauptfenster::ErzeugeMenue() {
    menue_ = CreatePopupMenu();
    const auto haenge = [](HMENU menue, const Menueeintrag& e) {
        const Menuezeile z = Zeile(e);
        if (z.trenner) {
            AppendMenuW(menue, MF_SEPARATOR, 0, nullptr);
        } else {
            AppendMenuW(menue, MF_STRING, static_cast<UINT_PTR>(MenueKennung(e.slot)),
                        Breit(z.text).c_str());
        }
    };
    for (const Menueeintrag& e : kWaehrungsmenue) haenge(menue_, e);
    HMENU weitere = CreatePopupMenu();
    for (const Menueeintrag& e : kWeitereMenue) haenge(weitere, e);
    AppendMenuW(menue_, MF_POPUP, reinterpret_cast<UINT_PTR>(weitere),
                Breit(kUntermenuetext).c_str());
}
void Hauptfenster::MarkiereImMenue() {
    // A popup menu offers no call to highlight a line: it is as many Down
    // keys, which its loop takes from the queue before anything else, as the
    // layer counts lines that can be picked up to it.
    for (int k = 0; k < menueMarke_.schritte; ++k) PostMessageW(fenster_, WM_KEYDOWN, VK_DOWN, 0);
}

LRESULT Hauptfenster::Anker(HWND h, UINT m, WPARAM w, LPARAM l) {
    // A right-button-up on the hidden button opens the currency menu at its
    // point, as a popup menu attached to a control does.
    if (m == WM_RBUTTONUP) {
        POINT p{GET_X_LPARAM(l), GET_Y_LPARAM(l)};
        ClientToScreen(h, &p);
        const int anzahl = GetMenuItemCount(menue_);
        HMENU weitere = GetSubMenu(menue_, anzahl - 1);
        for (HMENU menue : {menue_, weitere}) {
            for (int i = 0; i < GetMenuItemCount(menue); ++i) {
                const UINT kennung = GetMenuItemID(menue, i);
                if (kennung == static_cast<UINT>(-1) || kennung == 0) continue;
                CheckMenuItem(
                    menue, kennung,
                    MF_BYCOMMAND | (static_cast<int>(kennung) == MenueKennung(menueMarke_.haken)
                                        ? MF_CHECKED
                                        : MF_UNCHECKED));
            }
        }
        MarkiereImMenue();
        TrackPopupMenuEx(menue_, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON, p.x, p.y, fenster_,
                         nullptr);
        return 0;
    }
    return DefSubclassProc(h, m, w, l);
}
void Hauptfenster::ZeigeFremdMenueeintrag(std::size_t n, const std::string& text, bool trenner) {
    const UINT kennung = static_cast<UINT>(MenueKennung(kErsterFremdSlot + static_cast<int>(n)));
    const std::wstring breit = Breit(text);
    ModifyMenuW(menue_, kennung, MF_BYCOMMAND | (trenner ? MF_SEPARATOR : MF_STRING), kennung,
                trenner ? nullptr : breit.c_str());
}
void Hauptfenster::OeffneMenue(Waehrungsknopf aufrufer, const Menuemarke& marke) {
    menueMarke_ = marke;
    PostMessageW(Kind(aufrufer == Waehrungsknopf::Eingabe ? "Button1" : "Button2"), WM_RBUTTONUP, 0,
                 MAKELPARAM(0, 0));
}
}  // namespace ww::win32
