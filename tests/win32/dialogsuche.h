#pragma once
// The visible dialogs (message boxes and the info dialog) of the calling
// thread, for the tests' dialog watches.
#include <windows.h>

#include <string_view>
#include <vector>

namespace ww::test {

inline std::vector<HWND> SichtbareDialoge() {
    std::vector<HWND> dialoge;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND h, LPARAM l) -> BOOL {
            wchar_t klasse[16]{};
            GetClassNameW(h, klasse, 16);
            if (IsWindowVisible(h) && std::wstring_view(klasse) == L"#32770") {
                reinterpret_cast<std::vector<HWND>*>(l)->push_back(h);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&dialoge));
    return dialoge;
}

}  // namespace ww::test
