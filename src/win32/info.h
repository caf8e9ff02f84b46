#pragma once
// The info dialog: the three foreign currencies, the stay-on-top choice, the
// bank's link and address. Modal; its behaviour is InfoLogik's.
#include <windows.h>

namespace ww {
class HauptfensterLogik;
}

namespace ww::win32 {

// Shows the dialog over `eigner` and returns when it has closed (OK, Esc or
// the close box). Placed as the main window places it: below the window,
// or above it where below there is no room, always on the screen.
void ZeigeInfoDialog(HWND eigner, HauptfensterLogik& hauptfenster);

}  // namespace ww::win32
