#pragma once
// Texts between the shared layer (UTF-8) and the Win32 API (UTF-16).
#include <string>
#include <string_view>

namespace ww::win32 {

// A lone surrogate, which an edit control may hold, travels as its three-byte
// form both ways, as the shared layer keeps it; a byte of invalid UTF-8
// becomes U+FFFD.
std::wstring Breit(std::string_view utf8);
std::string Schmal(std::wstring_view utf16);

}  // namespace ww::win32
