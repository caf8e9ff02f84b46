#include "cli/kodierung.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "core/utf8.h"

namespace ww::cli {

namespace {

// 0x80 to 0x9F; the rest of the upper half is Latin-1.
constexpr std::array<char16_t, 32> kObereHaelfte = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t Cp1252Zeichen(unsigned char b) {
    return b >= 0x80 && b < 0xA0 ? kObereHaelfte[b - 0x80] : b;
}

// The Windows-1252 byte of a character, or 0 when there is none.
unsigned char Cp1252Byte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
    if (c == 0x202F) return 0xA0;
    for (std::size_t i = 0; i < kObereHaelfte.size(); ++i) {
        if (kObereHaelfte[i] == c) return static_cast<unsigned char>(0x80 + i);
    }
    return 0;
}

}  // namespace

bool IstAscii(std::string_view text) {
    // Eight bytes at a time: this runs over every line of a file.
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t acht;
        std::memcpy(&acht, text.data() + i, 8);
        if ((acht & 0x8080808080808080ULL) != 0) return false;
    }
    for (; i < text.size(); ++i) {
        if (static_cast<unsigned char>(text[i]) >= 0x80) return false;
    }
    return true;
}

void Utf8Pruefer::Weiter(std::string_view stueck) {
    if (!gueltig_) return;
    if (fehlend_ == 0 && IstAscii(stueck)) return;
    for (const char c : stueck) {
        const auto b = static_cast<unsigned char>(c);
        if (fehlend_ > 0) {
            if ((b & 0xC0) != 0x80) {
                gueltig_ = false;
                return;
            }
            zeichen_ = (zeichen_ << 6) | (b & 0x3F);
            if (--fehlend_ == 0 && (zeichen_ < kleinster_ || zeichen_ > 0x10FFFF ||
                                    (zeichen_ >= 0xD800 && zeichen_ <= 0xDFFF))) {
                gueltig_ = false;
                return;
            }
            continue;
        }
        if (b < 0x80) continue;
        if (b >= 0xC2 && b < 0xE0) {
            fehlend_ = 1;
            zeichen_ = b & 0x1F;
            kleinster_ = 0x80;
        } else if (b >= 0xE0 && b < 0xF0) {
            fehlend_ = 2;
            zeichen_ = b & 0x0F;
            kleinster_ = 0x800;
        } else if (b >= 0xF0 && b < 0xF5) {
            fehlend_ = 3;
            zeichen_ = b & 0x07;
            kleinster_ = 0x10000;
        } else {
            gueltig_ = false;
            return;
        }
    }
}

bool IstUtf8(std::string_view text) {
    Utf8Pruefer p;
    p.Weiter(text);
    return p.Gueltig();
}

void HaengeCp1252AlsUtf8An(std::string& aus, std::string_view cp1252) {
    for (const char c : cp1252) HaengeUtf8An(aus, Cp1252Zeichen(static_cast<unsigned char>(c)));
}

void HaengeUtf8AlsCp1252An(std::string& aus, std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        const std::size_t laenge = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        if (laenge == 1 || i + laenge > utf8.size() || !IstUtf8(utf8.substr(i, laenge))) {
            aus += utf8[i++];
            continue;
        }
        char32_t c = b & (0x7F >> laenge);
        for (std::size_t k = 1; k < laenge; ++k) c = (c << 6) | (utf8[i + k] & 0x3F);
        const unsigned char ziel = Cp1252Byte(c);
        aus += ziel != 0 ? static_cast<char>(ziel) : '?';
        i += laenge;
    }
}

std::string AlsUtf8(std::string_view text, Kodierung k) {
    if (k != Kodierung::Cp1252 || IstAscii(text)) return std::string(text);
    std::string aus;
    aus.reserve(text.size() + text.size() / 2);
    HaengeCp1252AlsUtf8An(aus, text);
    return aus;
}

void HaengeKodiertAn(std::string& aus, std::string_view utf8, Kodierung k) {
    if (k != Kodierung::Cp1252 || IstAscii(utf8)) {
        aus += utf8;
    } else {
        HaengeUtf8AlsCp1252An(aus, utf8);
    }
}

}  // namespace ww::cli
