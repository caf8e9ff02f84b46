// The tool's operating-system services on Linux and other POSIX systems.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstring>
#include <cwchar>
#include <string_view>

#include "cli/plattform.h"
#include "core/utf8.h"

namespace ww::cli {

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
        t = VervollstaendigeTrennzeichen(AlsUtf8(lc->decimal_point), AlsUtf8(lc->thousands_sep));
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

}  // namespace ww::cli
