#pragma once
// UTF-8 one code point at a time, and the Windows-1252 code page: the program's
// text is UTF-8 inside, whatever code page the settings file, the C library's
// locale or a price list speaks.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace ww {

inline void HaengeUtf8An(std::string& aus, char32_t c) {
    if (c < 0x80) {
        aus += static_cast<char>(c);
    } else if (c < 0x800) {
        aus += static_cast<char>(0xC0 | (c >> 6));
        aus += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        aus += static_cast<char>(0xE0 | (c >> 12));
        aus += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        aus += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        aus += static_cast<char>(0xF0 | (c >> 18));
        aus += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        aus += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        aus += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// One character of UTF-8 as we hold it; a byte that starts no valid sequence
// is a character of its own.
struct Utf8Zeichen {
    enum class Art { Gueltig, Surrogat, Ungueltig } art;
    char32_t z;
    std::size_t laenge;
};

// The character at s[i], i < s.size(). An invalid byte b gets z = 0x110000 + b,
// which no character has.
inline Utf8Zeichen LiesUtf8Zeichen(std::string_view s, std::size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) return {Utf8Zeichen::Art::Gueltig, b, 1};
    const std::size_t laenge = b >= 0xC2 && b < 0xE0   ? 2
                               : b >= 0xE0 && b < 0xF0 ? 3
                               : b >= 0xF0 && b < 0xF5 ? 4
                                                       : 0;
    const Utf8Zeichen ungueltig{Utf8Zeichen::Art::Ungueltig, char32_t{0x110000} + b, 1};
    if (laenge == 0 || i + laenge > s.size()) return ungueltig;
    char32_t z = b & (0x7F >> laenge);
    for (std::size_t k = 1; k < laenge; ++k) {
        const auto f = static_cast<unsigned char>(s[i + k]);
        if ((f & 0xC0) != 0x80) return ungueltig;
        z = (z << 6) | (f & 0x3F);
    }
    const char32_t kleinster = laenge == 4 ? 0x10000 : laenge == 3 ? 0x800 : 0x80;
    if (z < kleinster || z > 0x10FFFF) return ungueltig;
    const bool surrogat = z >= 0xD800 && z <= 0xDFFF;
    return {surrogat ? Utf8Zeichen::Art::Surrogat : Utf8Zeichen::Art::Gueltig, z, laenge};
}

// Windows-1252 from 0x80 to 0x9F; the rest of the upper half is Latin-1. The
// five bytes the code page leaves undefined stand for the control character of
// the same number, as Windows itself converts them.
inline constexpr std::array<char32_t, 32> kWindows1252Obere = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

inline char32_t Windows1252Zeichen(unsigned char b) {
    return b >= 0x80 && b < 0xA0 ? kWindows1252Obere[b - 0x80] : char32_t{b};
}

// The byte of a character from U+0001 up, or 0 when the code page has none.
inline unsigned char Windows1252Byte(char32_t z) {
    if (z < 0x80 || (z >= 0xA0 && z <= 0xFF)) return static_cast<unsigned char>(z);
    for (std::size_t i = 0; i < kWindows1252Obere.size(); ++i) {
        if (kWindows1252Obere[i] == z) return static_cast<unsigned char>(0x80 + i);
    }
    return 0;
}

}  // namespace ww
