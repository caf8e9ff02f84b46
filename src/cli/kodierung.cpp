/*
 * Detects and converts the encodings of text on its way in and out, with UTF-8 as the form in the
 * middle. Utf8Pruefer and Utf16Leser keep their state between calls, so a character may be split
 * over two blocks; the free functions remember nothing. After the last block Gueltig or Ende has
 * to follow, since only they deal with a character that was cut off.
 */
#include "cli/kodierung.h"

#include <cstdint>
#include <cstring>
#include <utility>

#include "core/utf8.h"

namespace ww::cli {

bool IstAscii(std::string_view text) {
    // Eight bytes at a time: this runs over every line of a file.
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t acht;
        // Copied rather than read through a cast pointer, because the text may start at an address
        // not aligned for eight bytes.
        std::memcpy(&acht, text.data() + i, 8);
        // The mask holds the top bit of each of the eight bytes, so the machine's byte order does
        // not matter.
        if ((acht & 0x8080808080808080ULL) != 0) return false;
    }
    for (; i < text.size(); ++i) {
        if (static_cast<unsigned char>(text[i]) >= 0x80) return false;
    }
    return true;
}

void Utf8Pruefer::Weiter(std::string_view stueck) {
    if (!gueltig_) return;
    // The shortcut holds only between characters: inside one, an ASCII byte is an error that the
    // loop has to find.
    if (fehlend_ == 0 && IstAscii(stueck)) return;
    for (const char c : stueck) {
        const auto b = static_cast<unsigned char>(c);
        if (fehlend_ > 0) {
            if ((b & 0xC0) != 0x80) {
                gueltig_ = false;
                return;
            }
            zeichen_ = (zeichen_ << 6) | (b & 0x3F);
            // E2 82 AC grows from 0x2 over 0x82 to 0x20AC and passes. E0 80 80 ends at 0, below
            // 0x800, so it is overlong; ED A0 80 ends at 0xD800, a surrogate.
            if (--fehlend_ == 0 && (zeichen_ < kleinster_ || zeichen_ > 0x10FFFF ||
                                    (zeichen_ >= 0xD800 && zeichen_ <= 0xDFFF))) {
                gueltig_ = false;
                return;
            }
            continue;
        }
        if (b < 0x80) continue;
        // C0 and C1 could only begin overlong forms, F5 and above only characters beyond U+10FFFF;
        // like a stray continuation byte they reach the last branch.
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

void HaengeUtf8AlsCp1252An(std::string& aus, std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size();) {
        const Utf8Zeichen z = LiesUtf8Zeichen(utf8, i);
        if (z.art != Utf8Zeichen::Art::Gueltig || z.laenge == 1) {
            aus += utf8[i++];
            continue;
        }
        // 0 can stand for "not in Windows-1252" because a real NUL has length 1 and was copied
        // above.
        const unsigned char ziel = z.z == 0x202F ? 0xA0 : Windows1252Byte(z.z);
        aus += ziel != 0 ? static_cast<char>(ziel) : '?';
        i += z.laenge;
    }
}

std::string AlsUtf8(std::string_view text, Kodierung k) {
    if (k != Kodierung::Cp1252 || IstAscii(text)) return std::string(text);
    std::string aus;
    aus.reserve(text.size() + text.size() / 2);
    for (const char c : text) HaengeUtf8An(aus, Windows1252Zeichen(static_cast<unsigned char>(c)));
    return aus;
}

void HaengeKodiertAn(std::string& aus, std::string_view utf8, Kodierung k) {
    if (k != Kodierung::Cp1252 || IstAscii(utf8)) {
        aus += utf8;
    } else {
        HaengeUtf8AlsCp1252An(aus, utf8);
    }
}

Utf16 ErkenneUtf16(std::string_view anfang) {
    // The mark stays in the text; Utf16Leser turns it into U+FEFF like any other unit.
    if (anfang.starts_with("\xFF\xFE")) return Utf16::Le;
    if (anfang.starts_with("\xFE\xFF")) return Utf16::Be;
    // Nearly every unit of a price list has a zero byte, its ASCII characters
    // and umlauts; a stray NUL in a text file is no such pattern.
    const std::size_t paare = (anfang.size() < 4096 ? anfang.size() : 4096) / 2;
    std::size_t nullGerade = 0, nullUngerade = 0;
    for (std::size_t i = 0; i < paare; ++i) {
        nullGerade += anfang[2 * i] == '\0';
        nullUngerade += anfang[2 * i + 1] == '\0';
    }
    if (paare < 2) return Utf16::Nein;
    // The other byte is zero only for the few characters like U+0100 or U+2000.
    if (8 * nullGerade < paare && 4 * nullUngerade >= 3 * paare) return Utf16::Le;
    // Of 100 pairs, at least 75 must have a zero first byte and at most 12 a zero second one;
    // little-endian asks the same with the places swapped.
    if (8 * nullUngerade < paare && 4 * nullGerade >= 3 * paare) return Utf16::Be;
    return Utf16::Nein;
}

void Utf16Leser::Weiter(std::string_view stueck, std::string& utf8) {
    for (const char c : stueck) {
        if (!halb_) {
            byte_ = c;
            halb_ = true;
            continue;
        }
        halb_ = false;
        const auto erstes = static_cast<unsigned char>(byte_),
                   zweites = static_cast<unsigned char>(c);
        Einheit(static_cast<char16_t>(le_ ? erstes | zweites << 8 : erstes << 8 | zweites), utf8);
    }
}

void Utf16Leser::Einheit(char16_t e, std::string& utf8) {
    if (hoch_ != 0) {
        // Cleared before e is looked at, since e may itself be a high surrogate that has to wait.
        const char16_t hoch = std::exchange(hoch_, 0);
        if (e >= 0xDC00 && e <= 0xDFFF) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
            HaengeUtf8An(utf8, 0x10000 + ((char32_t{hoch} - 0xD800) << 10) + (e - 0xDC00));
            return;
        }
        HaengeUtf8An(utf8, hoch);
    }
    if (e >= 0xD800 && e <= 0xDBFF) {
        hoch_ = e;
        return;
    }
    HaengeUtf8An(utf8, e);
}

void Utf16Leser::Ende(std::string& utf8) {
    // Both kinds of remainder can be waiting at once; the surrogate came first in the input, so it
    // goes out first.
    if (hoch_ != 0) HaengeUtf8An(utf8, std::exchange(hoch_, 0));
    if (halb_) HaengeUtf8An(utf8, 0xFFFD);
    halb_ = false;
}

void HaengeAlsUtf16An(std::string& aus, std::string_view utf8, Utf16 art) {
    const bool le = art == Utf16::Le;
    const auto einheit = [&](char32_t e) {
        const char hoch = static_cast<char>(e >> 8), tief = static_cast<char>(e & 0xFF);
        aus += le ? tief : hoch;
        aus += le ? hoch : tief;
    };
    aus.reserve(aus.size() + 2 * utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const Utf8Zeichen z = LiesUtf8Zeichen(utf8, i);
        i += z.laenge;
        if (z.art == Utf8Zeichen::Art::Ungueltig) {
            einheit(0xFFFD);
        } else if (z.z >= 0x10000) {
            // The reverse of Utf16Leser::Einheit: U+1F600 leaves 0xF600, whose upper bits give
            // D83D and whose lower ten give DE00.
            einheit(0xD800 + ((z.z - 0x10000) >> 10));
            einheit(0xDC00 + ((z.z - 0x10000) & 0x3FF));
        } else {
            einheit(z.z);
        }
    }
}

}  // namespace ww::cli
