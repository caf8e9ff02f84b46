/*
 * Tells UTF-8 from Windows-1252 and converts between them. Utf8Pruefer carries an unfinished
 * character from one piece to the next, so Gueltig judges the whole text only after the last
 * piece. AlsUtf8 and HaengeKodiertAn pass ASCII through, since its bytes are the same in both
 * encodings.
 */
#include "cli/kodierung.h"

#include <cstdint>
#include <cstring>

#include "core/utf8.h"

namespace ww::cli {

bool IstAscii(std::string_view text) {
    // Eight bytes at a time: this runs over every line of a file.
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t acht;
        std::memcpy(&acht, text.data() + i, 8);
        // The mask tests the top bit of eight bytes at once, whatever the byte order. A 19-byte
        // text takes two rounds here and three single bytes below.
        if ((acht & 0x8080808080808080ULL) != 0) return false;
    }
    for (; i < text.size(); ++i) {
        if (static_cast<unsigned char>(text[i]) >= 0x80) return false;
    }
    return true;
}

void Utf8Pruefer::Weiter(std::string_view stueck) {
    if (!gueltig_) return;
    // The shortcut holds only between characters: after a piece ending in 0xC3, an ASCII byte is
    // an error and must reach the loop, while 0xA4 completes U+00E4.
    if (fehlend_ == 0 && IstAscii(stueck)) return;
    for (const char c : stueck) {
        const auto b = static_cast<unsigned char>(c);
        if (fehlend_ > 0) {
            if ((b & 0xC0) != 0x80) {
                gueltig_ = false;
                return;
            }
            zeichen_ = (zeichen_ << 6) | (b & 0x3F);
            // The value can be judged only when complete: E0 80 80 gives 0, below 0x800, and F4 90
            // 80 80 gives 0x110000.
            if (--fehlend_ == 0 && (zeichen_ < kleinster_ || zeichen_ > 0x10FFFF ||
                                    (zeichen_ >= 0xD800 && zeichen_ <= 0xDFFF))) {
                gueltig_ = false;
                return;
            }
            continue;
        }
        if (b < 0x80) continue;
        // 0xC0 and 0xC1 could only encode values below 0x80, so they are refused like stray
        // continuation bytes.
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
        // A result of 0 can mean "no such character" because U+0000 is one byte long and was
        // already copied above.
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

}  // namespace ww::cli
