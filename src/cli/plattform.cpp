#include "cli/plattform.h"

#include <clocale>
#include <string_view>
#include <utility>

#ifdef _WIN32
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
#include <cstdlib>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <cwchar>

#include "core/utf8.h"
#endif

namespace ww::cli {

namespace {

// Qt's C locale, which the window falls back to when the system gives nothing.
const Trennzeichen kCTrennzeichen{".", ","};

// A thousands separator is needed for the number format and must differ from the
// decimal separator; where the system has none, take the other of "." and ",".
Trennzeichen Vervollstaendige(std::string dezimal, std::string tausender) {
    if (dezimal.empty()) dezimal = kCTrennzeichen.dezimal;
    if (tausender.empty() || tausender == dezimal) {
        tausender = dezimal == "," ? std::string(".") : std::string(",");
    }
    return Trennzeichen{std::move(dezimal), std::move(tausender)};
}

}  // namespace

#ifdef _WIN32

namespace {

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
    return n > 1 ? Utf8(puffer, n - 1) : std::string{};
}

UINT alteKonsolenSeite = 0;

void StelleKonsoleWiederHer() {
    SetConsoleOutputCP(alteKonsolenSeite);
}

}  // namespace

std::vector<std::string> Argumente(int argc, char** argv) {
    std::vector<std::string> aus;
    int anzahl = 0;
    if (LPWSTR* breit = CommandLineToArgvW(GetCommandLineW(), &anzahl)) {
        for (int i = 1; i < anzahl; ++i) aus.push_back(Utf8(breit[i], lstrlenW(breit[i])));
        LocalFree(breit);
        return aus;
    }
    for (int i = 1; i < argc; ++i) aus.emplace_back(argv[i]);
    return aus;
}

void BereiteEinAusgabeVor() {
    _setmode(_fileno(stdin), _O_BINARY);
    alteKonsolenSeite = GetConsoleOutputCP();
    if (alteKonsolenSeite != 0 && alteKonsolenSeite != CP_UTF8) {
        SetConsoleOutputCP(CP_UTF8);
        std::atexit(StelleKonsoleWiederHer);
    }
}

Trennzeichen RegionaleTrennzeichen() {
    return Vervollstaendige(LocaleText(LOCALE_SDECIMAL), LocaleText(LOCALE_STHOUSAND));
}

int OeffneDatei(const std::string& pfad) {
    const int n =
        MultiByteToWideChar(CP_UTF8, 0, pfad.data(), static_cast<int>(pfad.size()), nullptr, 0);
    std::wstring breit(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, pfad.data(), static_cast<int>(pfad.size()), breit.data(), n);
    if (breit.empty()) return -1;
    return _wopen(breit.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
}

void Schliesse(int datei) {
    _close(datei);
}

long Lies(int datei, char* puffer, std::size_t groesse) {
    const unsigned n = groesse > INT_MAX ? INT_MAX : static_cast<unsigned>(groesse);
    return _read(datei, puffer, n);
}

long long DateiPosition(int datei) {
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(datei));
    if (handle == INVALID_HANDLE_VALUE || GetFileType(handle) != FILE_TYPE_DISK) return -1;
    return _lseeki64(datei, 0, SEEK_CUR);
}

bool Springe(int datei, long long position) {
    return _lseeki64(datei, position, SEEK_SET) == position;
}

#else

namespace {

// localeconv() answers in the locale's own character set (de_DE@euro is
// ISO-8859-15, say); the core works in UTF-8.
std::string AlsUtf8(const char* text) {
    std::string aus;
    std::mbstate_t zustand{};
    std::size_t rest = std::strlen(text);
    for (const char* p = text; rest > 0;) {
        wchar_t zeichen = 0;
        const std::size_t n = std::mbrtowc(&zeichen, p, rest, &zustand);
        if (n == static_cast<std::size_t>(-1) || n == static_cast<std::size_t>(-2) || n == 0) {
            return text;  // not decodable: the bytes are the best we have
        }
        HaengeUtf8An(aus, static_cast<char32_t>(zeichen));
        p += n;
        rest -= n;
    }
    return aus;
}

}  // namespace

std::vector<std::string> Argumente(int argc, char** argv) {
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

void BereiteEinAusgabeVor() {}

Trennzeichen RegionaleTrennzeichen() {
    if (std::setlocale(LC_ALL, "") == nullptr) {
        // One unusable category must not cost us the other two.
        std::setlocale(LC_NUMERIC, "");
        std::setlocale(LC_CTYPE, "");
    }
    Trennzeichen t = kCTrennzeichen;
    const char* name = std::setlocale(LC_NUMERIC, nullptr);
    const std::string_view numerisch = name != nullptr ? name : "C";
    if (numerisch != "C" && numerisch != "POSIX") {
        const std::lconv* lc = std::localeconv();
        t = Vervollstaendige(AlsUtf8(lc->decimal_point), AlsUtf8(lc->thousands_sep));
    }
    // From here on nothing may depend on the user's locale.
    std::setlocale(LC_ALL, "C");
    return t;
}

int OeffneDatei(const std::string& pfad) {
    for (;;) {
        const int datei = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
        if (datei >= 0 || errno != EINTR) return datei;
    }
}

void Schliesse(int datei) {
    ::close(datei);
}

long Lies(int datei, char* puffer, std::size_t groesse) {
    for (;;) {
        const ssize_t n = ::read(datei, puffer, groesse);
        if (n >= 0 || errno != EINTR) return static_cast<long>(n);
    }
}

long long DateiPosition(int datei) {
    struct stat st {};
    if (::fstat(datei, &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return ::lseek(datei, 0, SEEK_CUR);
}

bool Springe(int datei, long long position) {
    return ::lseek(datei, static_cast<off_t>(position), SEEK_SET) == position;
}

#endif

}  // namespace ww::cli
