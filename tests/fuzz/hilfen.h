#pragma once
// What the fuzz targets share: the separator sets, a scratch directory for the
// file targets, and a check that turns a broken property into a crash.
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "core/zahlen.h"

// libFuzzer reports an abort with the input that caused it.
#define WW_PRUEFE(bedingung)                                                             \
    do {                                                                                 \
        if (!(bedingung)) {                                                              \
            std::fprintf(stderr, "%s:%d: broken: %s\n", __FILE__, __LINE__, #bedingung); \
            std::abort();                                                                \
        }                                                                                \
    } while (0)

namespace ww::fuzz {

// The separators of the locales the program meets, and the settings' fallback
// without a thousands separator. A target picks one with its first byte, "0"
// for the first set, so that seed files stay readable.
inline const std::array<Trennzeichen, 7> kTrennzeichen{{
    {",", "."},            // de_DE
    {".", ","},            // en_US and the C locale
    {".", "\u2019"},       // de_CH
    {",", "\u202f"},       // fr_FR
    {",", "\u00a0"},       // de_AT
    {",", ""},             // the settings' fallback
    {"\u066b", "\u066c"},  // ar_EG: a decimal separator of two bytes
}};

inline const Trennzeichen& Waehle(std::uint8_t byte) {
    return kTrennzeichen[static_cast<std::uint8_t>(byte - '0') % kTrennzeichen.size()];
}

// Every occurrence of `was` removed.
inline std::string Ohne(std::string text, std::string_view was) {
    if (was.empty()) return text;
    for (auto i = text.find(was); i != std::string::npos; i = text.find(was, i)) {
        text.erase(i, was.size());
    }
    return text;
}

// The number of characters of a valid UTF-8 text (no overlong forms, no
// surrogates), or nullopt.
inline std::optional<std::size_t> Utf8Zeichen(std::string_view s) {
    std::size_t zeichen = 0;
    for (std::size_t i = 0; i < s.size(); ++zeichen) {
        const auto b = static_cast<unsigned char>(s[i]);
        const std::size_t laenge = b < 0x80                ? 1
                                   : b >= 0xC2 && b < 0xE0 ? 2
                                   : b >= 0xE0 && b < 0xF0 ? 3
                                   : b >= 0xF0 && b < 0xF5 ? 4
                                                           : 0;
        if (laenge == 0 || i + laenge > s.size()) return std::nullopt;
        char32_t z = laenge == 1 ? b : b & (0x7F >> laenge);
        for (std::size_t k = 1; k < laenge; ++k) {
            const auto f = static_cast<unsigned char>(s[i + k]);
            if ((f & 0xC0) != 0x80) return std::nullopt;
            z = (z << 6) | (f & 0x3F);
        }
        const char32_t kleinster = laenge == 4 ? 0x10000 : laenge == 3 ? 0x800 : 0;
        if (z < kleinster || z > 0x10FFFF || (z >= 0xD800 && z <= 0xDFFF)) return std::nullopt;
        i += laenge;
    }
    return zeichen;
}

// A directory of this process's own, in memory where there is a tmpfs: the
// file targets write and replace a file on every input. Removed at exit.
inline const std::filesystem::path& Arbeitsverzeichnis() {
    static const std::filesystem::path pfad = [] {
        namespace fs = std::filesystem;
        std::error_code fehler;
        const fs::path basis =
            fs::is_directory("/dev/shm", fehler) ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string muster = (basis / "ww-fuzz-XXXXXX").string();
        if (::mkdtemp(muster.data()) == nullptr) {
            std::perror("mkdtemp");
            std::abort();
        }
        return fs::path(muster);
    }();
    // Registered after the path was made, so it runs before the path goes.
    static const bool aufgeraeumt = [] {
        std::atexit([] {
            std::error_code egal;
            std::filesystem::remove_all(pfad, egal);
        });
        return true;
    }();
    (void)aufgeraeumt;
    return pfad;
}

inline std::optional<std::string> Inhalt(const std::filesystem::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    if (!ein) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(ein), {});
}

inline void Schreibe(const std::filesystem::path& datei, std::string_view inhalt) {
    std::ofstream aus(datei, std::ios::binary | std::ios::trunc);
    aus.write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
    WW_PRUEFE(aus.good());
}

}  // namespace ww::fuzz
