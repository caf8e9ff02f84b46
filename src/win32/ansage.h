#pragma once
// Hands a screen reader a text to speak: as a UI Automation notification
// where Windows has them (Windows 10 1709 on), and as the name of an unseen
// label for readers that follow MSAA's name changes.
#include <windows.h>

#include <string>

namespace ww::win32 {

// `quelle`: the window the notification comes from; `label`: the unseen label.
void SageAn(HWND quelle, HWND label, const std::string& text);

}  // namespace ww::win32
