#pragma once
// Hands a screen reader a text to speak: as a UI Automation notification
// where Windows has them (Windows 10 1709 on), and for readers of MSAA alone
// as an alert: the text becomes the name of an unseen alert object, which
// raises EVENT_SYSTEM_ALERT.
#include <windows.h>

#include <string>

namespace ww::win32 {

// The window's announcement bar: an unseen status bar named "Ansagen" whose
// one child, the alert, carries the last text, as in the Qt window. Returns
// the alert.
HWND ErzeugeAnsage(HWND fenster);

// `quelle`: the window the notification comes from; `label`: the alert.
void SageAn(HWND quelle, HWND label, const std::string& text);

}  // namespace ww::win32
