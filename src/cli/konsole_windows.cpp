// A Windows console shows bytes in its output code page, which the user may
// have set to anything and which a Windows-1252 price list need not match;
// characters written with WriteConsoleW it shows as they are, whatever the code
// page, and the tool leaves the user's console settings alone.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <string>

#include "cli/konsole.h"

namespace ww::cli {

namespace {

HANDLE Handle(Kanal kanal) {
    return GetStdHandle(kanal == Kanal::Ausgabe ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
}

}  // namespace

bool IstKonsole(Kanal kanal) {
    // Asked once: the handles do not change while the tool runs.
    static const auto konsole = [](Kanal k) {
        DWORD modus = 0;
        const HANDLE h = Handle(k);
        return h != nullptr && h != INVALID_HANDLE_VALUE && GetConsoleMode(h, &modus) != 0;
    };
    static const bool ausgabe = konsole(Kanal::Ausgabe);
    static const bool fehler = konsole(Kanal::Fehler);
    return kanal == Kanal::Ausgabe ? ausgabe : fehler;
}

bool SchreibeAufKonsole(Kanal kanal, std::string_view utf8) {
    if (utf8.empty()) return true;
    const int laenge = static_cast<int>(utf8.size());
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), laenge, nullptr, 0);
    if (n <= 0) return false;
    std::wstring breit(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), laenge, breit.data(), n);
    // In pieces: older consoles refuse a single write of more than some 64 KiB.
    constexpr std::size_t kStueck = 8192;
    const HANDLE h = Handle(kanal);
    for (std::size_t i = 0; i < breit.size();) {
        std::size_t stueck = breit.size() - i < kStueck ? breit.size() - i : kStueck;
        // Never between the two halves of a surrogate pair.
        if (i + stueck < breit.size() && breit[i + stueck - 1] >= 0xD800 &&
            breit[i + stueck - 1] <= 0xDBFF) {
            --stueck;
        }
        DWORD geschrieben = 0;
        if (!WriteConsoleW(h, breit.data() + i, static_cast<DWORD>(stueck), &geschrieben,
                           nullptr) ||
            geschrieben == 0) {
            return false;
        }
        i += geschrieben;
    }
    return true;
}

}  // namespace ww::cli
