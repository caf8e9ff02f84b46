#pragma once
// Errors as the user sees them: a message box captioned "Wechselwerk" with
// the stop sign.
#include <windows.h>

#include <string>

namespace ww::win32 {

// The message with a full stop added where it ends without one, as the Qt
// window shows it. `eigner` may be null; the box is modal to the whole
// program and stays above a window that stays on top.
void ZeigeFehlerBox(HWND eigner, const std::string& meldung);

}  // namespace ww::win32
