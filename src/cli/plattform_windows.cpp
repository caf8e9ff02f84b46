// The tool's operating-system services on Windows.
#if !defined(_WIN32_WINNT) || _WIN32_WINNT < 0x0600
#undef _WIN32_WINNT
#define _WIN32_WINNT 0x0600  // GetLocaleInfoEx
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// windows.h first: shellapi.h relies on its types.
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <climits>
#include <cstdio>

#include "cli/plattform.h"

namespace ww::cli {

namespace {

// Called twice: the first call only measures, the second fills the string. `laenge` leaves out the
// terminating NUL, so none ends up in the result; a length of 0 gives an empty string.
std::string Utf8(const wchar_t* text, int laenge) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, text, laenge, nullptr, 0, nullptr, nullptr);
    if (n <= 0) return {};
    std::string aus(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, laenge, aus.data(), n, nullptr, nullptr);
    return aus;
}

std::string LocaleText(LCTYPE art) {
    wchar_t puffer[16];  // the system allows at most four characters here
    const int n = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, art, puffer, 16);
    // The count includes the NUL: "," comes back as n == 2, and one character is converted.
    // Failure (0) and an empty setting (1) both give "", which VervollstaendigeTrennzeichen then
    // fills in.
    return n > 1 ? Utf8(puffer, n - 1) : std::string{};
}

}  // namespace

std::vector<std::string> Argumente(int argc, char** argv) {
    std::vector<std::string> aus;
    int anzahl = 0;
    // The array and its strings are one block, so a single LocalFree releases them all, after the
    // copies are made.
    if (LPWSTR* breit = CommandLineToArgvW(GetCommandLineW(), &anzahl)) {
        for (int i = 1; i < anzahl; ++i) aus.push_back(Utf8(breit[i], lstrlenW(breit[i])));
        LocalFree(breit);
        return aus;
    }
    for (int i = 1; i < argc; ++i) aus.emplace_back(argv[i]);
    return aus;
}

void BereiteEinAusgabeVor() {
    // Text mode would also take a Ctrl+Z byte for the end of the input.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

Trennzeichen RegionaleTrennzeichen() {
    // Asks Windows directly, so the C library's locale is never changed and needs no resetting.
    return VervollstaendigeTrennzeichen(LocaleText(LOCALE_SDECIMAL), LocaleText(LOCALE_STHOUSAND));
}

int OeffneDatei(const std::string& pfad) {
    const int n =
        MultiByteToWideChar(CP_UTF8, 0, pfad.data(), static_cast<int>(pfad.size()), nullptr, 0);
    std::wstring breit(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, pfad.data(), static_cast<int>(pfad.size()), breit.data(), n);
    // An empty path or a failed conversion ends here, since both leave n at 0.
    if (breit.empty()) return -1;
    return _wopen(breit.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
}

void Schliesse(int datei) {
    _close(datei);
}

long Lies(int datei, char* puffer, std::size_t groesse) {
    // _read returns an int, so a larger request is cut to INT_MAX and simply yields a shorter
    // read.
    const unsigned n = groesse > INT_MAX ? INT_MAX : static_cast<unsigned>(groesse);
    return _read(datei, puffer, n);
}

long long DateiPosition(int datei) {
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(datei));
    if (handle == INVALID_HANDLE_VALUE || GetFileType(handle) != FILE_TYPE_DISK) return -1;
    // Moving by 0 bytes reports the position without changing it.
    return _lseeki64(datei, 0, SEEK_CUR);
}

bool Springe(int datei, long long position) {
    return _lseeki64(datei, position, SEEK_SET) == position;
}

}  // namespace ww::cli
