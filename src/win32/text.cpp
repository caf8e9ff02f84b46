/*
 * Converts text between UTF-8 and UTF-16 one code point at a time, joining and splitting surrogate
 * pairs on the way.
 */
#include "win32/text.h"

#include "core/utf8.h"

namespace ww::win32 {

std::wstring Breit(std::string_view utf8) {
    std::wstring aus;
    aus.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const Utf8Zeichen z = LiesUtf8Zeichen(utf8, i);
        // The loop moves on by this alone, so laenge must be at least 1 for invalid input too.
        i += z.laenge;
        if (z.art == Utf8Zeichen::Art::Ungueltig) {
            aus.push_back(L'\xFFFD');
        } else if (z.z >= 0x10000) {
            // U+1F600 leaves 0xF600 after the subtraction: the upper bits give 0xD83D, the lower
            // ten 0xDE00.
            aus.push_back(static_cast<wchar_t>(0xD800 + ((z.z - 0x10000) >> 10)));
            aus.push_back(static_cast<wchar_t>(0xDC00 + ((z.z - 0x10000) & 0x3FF)));
        } else {
            aus.push_back(static_cast<wchar_t>(z.z));
        }
    }
    return aus;
}

std::string Schmal(std::wstring_view utf16) {
    std::string aus;
    aus.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t z = static_cast<char16_t>(utf16[i]);
        // A high surrogate at the very end fails the length check and is passed on alone.
        const bool paar = z >= 0xD800 && z < 0xDC00 && i + 1 < utf16.size() &&
                          static_cast<char16_t>(utf16[i + 1]) >= 0xDC00 &&
                          static_cast<char16_t>(utf16[i + 1]) < 0xE000;
        if (paar) {
            z = 0x10000 + ((z - 0xD800) << 10) + (static_cast<char16_t>(utf16[i + 1]) - 0xDC00);
            ++i;
        }
        HaengeUtf8An(aus, z);
    }
    return aus;
}

}  // namespace ww::win32
