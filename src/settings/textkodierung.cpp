#include "settings/textkodierung.h"

#include <algorithm>
#include <utility>

#include "core/utf8.h"

namespace ww::textkodierung {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeBom = "\xFF\xFE";
constexpr std::string_view kUtf16BeBom = "\xFE\xFF";
constexpr std::string_view kUtf32LeBom{"\xFF\xFE\0\0", 4};
constexpr std::string_view kUtf32BeBom{"\0\0\xFE\xFF", 4};

std::string ZuUtf8(std::string_view bytes) {
    std::string aus;
    aus.reserve(bytes.size());
    for (const char c : bytes) {
        HaengeUtf8An(aus, Windows1252Zeichen(static_cast<unsigned char>(c)));
    }
    return aus;
}

char ZeichenWindows1252(char32_t z) {
    const unsigned char b = Windows1252Byte(z);
    return b != 0 || z == 0 ? static_cast<char>(b) : '?';
}

std::string Utf8AusUtf16(std::string_view bytes, bool gross) {
    std::string aus;
    aus.reserve(bytes.size() * 3 / 2);
    const auto einheit = [&](std::size_t i) -> char32_t {
        const char32_t erstes = static_cast<unsigned char>(bytes[i]);
        // A last odd byte stands alone, as the low half of a unit.
        if (i + 1 >= bytes.size()) return erstes;
        const char32_t zweites = static_cast<unsigned char>(bytes[i + 1]);
        return gross ? (erstes << 8) | zweites : erstes | (zweites << 8);
    };
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        char32_t z = einheit(i);
        if (z >= 0xD800 && z < 0xDC00 && i + 3 < bytes.size()) {
            const char32_t zweite = einheit(i + 2);
            if (zweite >= 0xDC00 && zweite < 0xE000) {
                z = 0x10000 + ((z - 0xD800) << 10) + (zweite - 0xDC00);
                i += 2;
            }
        }
        HaengeUtf8An(aus, z);
    }
    return aus;
}

void HaengeUtf16An(std::string& aus, char32_t einheit, bool gross) {
    const char lo = static_cast<char>(einheit & 0xFF);
    const char hi = static_cast<char>(einheit >> 8);
    aus += gross ? hi : lo;
    aus += gross ? lo : hi;
}

std::string Utf16AusUtf8(std::string_view text, bool gross) {
    std::string aus;
    aus.reserve(text.size() * 2);
    for (std::size_t i = 0; i < text.size();) {
        const Utf8Zeichen z = LiesUtf8Zeichen(text, i);
        i += z.laenge;
        if (z.art == Utf8Zeichen::Art::Ungueltig) {
            HaengeUtf16An(aus, 0xFFFD, gross);
        } else if (z.z >= 0x10000) {
            HaengeUtf16An(aus, 0xD800 + ((z.z - 0x10000) >> 10), gross);
            HaengeUtf16An(aus, 0xDC00 + ((z.z - 0x10000) & 0x3FF), gross);
        } else {
            HaengeUtf16An(aus, z.z, gross);
        }
    }
    return aus;
}

enum class Ohne { Ansi, Utf16Le, Utf16Be, Unbekannt };

// Text without a mark. In UTF-16 every ASCII character has a zero byte, the
// high one: on the odd places for little-endian, on the even ones for
// big-endian. A few characters such as U+4E00 have a zero low byte, so the
// other places may have some, but far fewer. Zero bytes that fit neither (no
// text of Windows-1252 has any) are an encoding we do not know.
Ohne OhneMarke(std::string_view bytes) {
    std::size_t gerade = 0;
    std::size_t ungerade = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\0') ++(i % 2 == 0 ? gerade : ungerade);
    }
    if (gerade == 0 && ungerade == 0) return Ohne::Ansi;
    if (bytes.size() % 2 != 0) return Ohne::Unbekannt;
    if (ungerade > 4 * gerade) return Ohne::Utf16Le;
    if (gerade > 4 * ungerade) return Ohne::Utf16Be;
    return Ohne::Unbekannt;
}

// UTF-16 as text, unless it holds a NUL: no text file does, and UTF-32 read
// as UTF-16 has one in every other unit.
std::optional<Text> AlsUtf16(std::string_view bytes, bool gross, bool mitBom) {
    std::string text = Utf8AusUtf16(bytes, gross);
    if (text.find('\0') != std::string::npos) return std::nullopt;
    return Text{Kodierung::Utf16, gross, mitBom, std::move(text)};
}

}  // namespace

std::optional<Text> Dekodiere(std::string_view bytes) {
    if (bytes.starts_with(kUtf8Bom)) {
        return Text{Kodierung::Utf8, false, true, std::string(bytes.substr(kUtf8Bom.size()))};
    }
    if (bytes.starts_with(kUtf32LeBom) || bytes.starts_with(kUtf32BeBom)) return std::nullopt;
    for (const bool gross : {false, true}) {
        const std::string_view bom = gross ? kUtf16BeBom : kUtf16LeBom;
        if (bytes.starts_with(bom)) return AlsUtf16(bytes.substr(bom.size()), gross, true);
    }
    switch (OhneMarke(bytes)) {
        case Ohne::Ansi:
            break;
        case Ohne::Utf16Le:
            return AlsUtf16(bytes, false, false);
        case Ohne::Utf16Be:
            return AlsUtf16(bytes, true, false);
        case Ohne::Unbekannt:
            return std::nullopt;
    }
    return Text{Kodierung::Ansi, false, true, std::string(bytes)};
}

std::string Kodiere(const Text& text) {
    switch (text.kodierung) {
        case Kodierung::Utf8:
            return std::string(kUtf8Bom) + text.inhalt;
        case Kodierung::Utf16: {
            std::string aus = Utf16AusUtf8(text.inhalt, text.grossEndian);
            // Without its mark the file is known by its zero bytes alone; where
            // a change left too few of them to tell, it gets its mark.
            if (!text.mitBom) {
                const std::optional<Text> wieder = Dekodiere(aus);
                if (wieder && wieder->kodierung == Kodierung::Utf16 &&
                    wieder->grossEndian == text.grossEndian) {
                    return aus;
                }
            }
            // Appended, not inserted or added with +: GCC 12 at -O3 warns
            // wrongly of overlapping copies there.
            std::string mitMarke(text.grossEndian ? kUtf16BeBom : kUtf16LeBom);
            mitMarke.append(aus);
            return mitMarke;
        }
        case Kodierung::Ansi:
            break;
    }
    return text.inhalt;
}

std::string Intern(Kodierung k, std::string_view utf8) {
    std::string aus;
    aus.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const Utf8Zeichen z = LiesUtf8Zeichen(utf8, i);
        if (z.art != Utf8Zeichen::Art::Gueltig) {
            aus += '?';
            ++i;
            continue;
        }
        if (k == Kodierung::Ansi) {
            aus += ZeichenWindows1252(z.z);
        } else {
            aus.append(utf8.substr(i, z.laenge));
        }
        i += z.laenge;
    }
    return aus;
}

bool Haltbar(Kodierung k, std::string_view utf8) {
    std::vector<std::string> zeichen;
    Unhaltbares(k, utf8, zeichen);
    return zeichen.empty();
}

void Unhaltbares(Kodierung k, std::string_view utf8, std::vector<std::string>& zeichen) {
    for (std::size_t i = 0; i < utf8.size();) {
        const Utf8Zeichen z = LiesUtf8Zeichen(utf8, i);
        std::string eines;
        if (z.art != Utf8Zeichen::Art::Gueltig) {
            HaengeUtf8An(eines, 0xFFFD);
        } else if (k == Kodierung::Ansi && Windows1252Byte(z.z) == 0 && z.z != 0) {
            eines = utf8.substr(i, z.laenge);
        }
        if (!eines.empty() && std::find(zeichen.begin(), zeichen.end(), eines) == zeichen.end()) {
            zeichen.push_back(std::move(eines));
        }
        i += z.laenge;
    }
}

std::string Extern(Kodierung k, std::string_view wert) {
    if (k == Kodierung::Ansi) return ZuUtf8(wert.substr(0, kMaxWert));
    std::string aus;
    aus.reserve(std::min(wert.size(), kMaxWert * 4));
    std::size_t zeichen = 0;
    for (std::size_t i = 0; i < wert.size() && zeichen < kMaxWert; ++zeichen) {
        const Utf8Zeichen z = LiesUtf8Zeichen(wert, i);
        if (z.art == Utf8Zeichen::Art::Gueltig) {
            aus.append(wert.substr(i, z.laenge));
        } else {
            HaengeUtf8An(aus, 0xFFFD);
        }
        i += z.laenge;
    }
    return aus;
}

}  // namespace ww::textkodierung
