#include "settings/ini.h"

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "core/utf8.h"
#include "settings/dateisystem.h"

namespace fs = std::filesystem;

namespace ww {

namespace {

// The longest value the old program could read back.
constexpr std::size_t kMaxWert = 2047;

// Windows-1252 from 0x80 to 0x9F. The five bytes the code page leaves
// undefined stand for the control character of the same number, as Windows
// itself converts them.
constexpr std::array<char32_t, 32> kWindows1252Obere = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

std::string ZuUtf8(std::string_view bytes) {
    std::string aus;
    aus.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        HaengeUtf8An(aus, b >= 0x80 && b < 0xA0 ? kWindows1252Obere[b - 0x80] : char32_t{b});
    }
    return aus;
}

char ZeichenWindows1252(char32_t z) {
    if (z < 0x80 || (z >= 0xA0 && z <= 0xFF)) return static_cast<char>(z);
    for (std::size_t i = 0; i < kWindows1252Obere.size(); ++i) {
        if (kWindows1252Obere[i] == z) return static_cast<char>(0x80 + i);
    }
    return '?';
}

// Every character the code page cannot hold, and every byte that is not valid
// UTF-8, becomes "?".
std::string ZuWindows1252(std::string_view utf8) {
    std::string aus;
    aus.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            aus += static_cast<char>(b);
            ++i;
            continue;
        }
        // Length of the sequence, bits of its first byte, smallest code it may carry.
        const std::size_t laenge = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
        char32_t z = b & (0x7F >> laenge);
        const char32_t kleinster = laenge == 4 ? 0x10000 : laenge == 3 ? 0x800 : 0x80;
        bool gueltig = b >= 0xC0 && b < 0xF8 && i + laenge <= utf8.size();
        for (std::size_t k = 1; gueltig && k < laenge; ++k) {
            const auto f = static_cast<unsigned char>(utf8[i + k]);
            gueltig = (f & 0xC0) == 0x80;
            z = (z << 6) | (f & 0x3F);
        }
        if (!gueltig || z < kleinster || z > 0x10FFFF || (z >= 0xD800 && z <= 0xDFFF)) {
            aus += '?';
            ++i;
            continue;
        }
        aus += ZeichenWindows1252(z);
        i += laenge;
    }
    return aus;
}

// Case folding of the code page, for section and key names.
unsigned char Klein(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
    switch (c) {
        case 0x8A:  // Š
        case 0x8C:  // Œ
        case 0x8E:  // Ž
            return c + 0x10;
        case 0x9F:  // Ÿ
            return 0xFF;
        default:
            return c;
    }
}

bool GleichOhneGross(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Klein(static_cast<unsigned char>(a[i])) != Klein(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

std::string_view Trimme(std::string_view s) {
    constexpr std::string_view kLeer = " \t";
    const auto anfang = s.find_first_not_of(kLeer);
    if (anfang == std::string_view::npos) return {};
    return s.substr(anfang, s.find_last_not_of(kLeer) - anfang + 1);
}

struct Zeile {
    std::size_t anfang;
    std::size_t ende;      // end of the content, before the line ending
    std::size_t naechste;  // start of the next line; equals `ende` on a last line without ending
};

// CR LF, LF and CR all end a line.
std::vector<Zeile> Zeilen(std::string_view text) {
    std::vector<Zeile> zeilen;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t ende = text.find_first_of("\r\n", i);
        if (ende == std::string_view::npos) {
            zeilen.push_back({i, text.size(), text.size()});
            break;
        }
        std::size_t naechste = ende + 1;
        if (text[ende] == '\r' && naechste < text.size() && text[naechste] == '\n') ++naechste;
        zeilen.push_back({i, ende, naechste});
        i = naechste;
    }
    return zeilen;
}

enum class Art { Sonstige, Sektion, Schluessel };

struct Inhalt {
    Art art = Art::Sonstige;
    std::string_view name;
    std::string_view wert;
};

Inhalt Zerlege(std::string_view zeile) {
    const std::string_view z = Trimme(zeile);
    if (z.empty() || z.front() == ';') return {};
    if (z.front() == '[') {
        // The name ends at the first "]"; a header without one takes the rest of the line.
        const std::string_view rest = z.substr(1);
        return {Art::Sektion, Trimme(rest.substr(0, rest.find(']'))), {}};
    }
    const auto gleich = z.find('=');
    if (gleich == std::string_view::npos) return {};
    return {Art::Schluessel, Trimme(z.substr(0, gleich)), Trimme(z.substr(gleich + 1))};
}

struct Fundstelle {
    std::optional<std::size_t> sektion;            // header of the section's first copy
    std::optional<std::size_t> letzterSchluessel;  // its last key line
    std::optional<std::size_t> schluessel;         // the key's first line in it
    std::string_view wert;
};

// Only the first copy of a section counts, and within it the first line of a key.
Fundstelle Suche(std::string_view text, const std::vector<Zeile>& zeilen, std::string_view sektion,
                 std::string_view schluessel) {
    Fundstelle f;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const Inhalt inhalt =
            Zerlege(text.substr(zeilen[i].anfang, zeilen[i].ende - zeilen[i].anfang));
        if (inhalt.art == Art::Sektion) {
            if (f.sektion) break;
            if (GleichOhneGross(inhalt.name, sektion)) f.sektion = i;
        } else if (f.sektion && inhalt.art == Art::Schluessel) {
            f.letzterSchluessel = i;
            if (!f.schluessel && GleichOhneGross(inhalt.name, schluessel)) {
                f.schluessel = i;
                f.wert = inhalt.wert;
            }
        }
    }
    return f;
}

// `zeile` is the complete key line with its CR LF. Every other byte stays.
std::string MitSchluessel(std::string text, std::string_view sektion, std::string_view schluessel,
                          std::string_view zeile) {
    const std::vector<Zeile> zeilen = Zeilen(text);
    const Fundstelle f = Suche(text, zeilen, sektion, schluessel);
    if (f.schluessel) {
        const Zeile& z = zeilen[*f.schluessel];
        text.replace(z.anfang, z.naechste - z.anfang, zeile);
    } else if (f.sektion) {
        const Zeile& z = zeilen[f.letzterSchluessel.value_or(*f.sektion)];
        std::string neu = z.naechste == z.ende ? "\r\n" : "";
        neu += zeile;
        text.insert(z.naechste, neu);
    } else {
        if (!text.empty() && text.back() != '\n' && text.back() != '\r') text += "\r\n";
        text += '[';
        text += sektion;
        text += "]\r\n";
        text += zeile;
    }
    return text;
}

std::string PfadText(const fs::path& datei) {
    std::error_code fehler;
    const fs::path voll = fs::absolute(datei, fehler);
    const std::u8string text = (fehler ? datei : voll).u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace

SchreibFehler::SchreibFehler(const fs::path& datei)
    : Fehler("nach " + PfadText(datei) + " kann nicht geschrieben werden") {}

IniDatei::IniDatei(fs::path datei) : datei_(std::move(datei)) {}

std::optional<std::string> IniDatei::Lies(std::string_view sektion,
                                          std::string_view schluessel) const {
    const std::optional<std::string> text = dateisystem::Lies(datei_);
    if (!text) return std::nullopt;
    const Fundstelle f =
        Suche(*text, Zeilen(*text), ZuWindows1252(sektion), ZuWindows1252(schluessel));
    if (!f.schluessel) return std::nullopt;
    std::string_view wert = f.wert;
    if (wert.size() >= 2 && (wert.front() == '"' || wert.front() == '\'') &&
        wert.back() == wert.front()) {
        wert = wert.substr(1, wert.size() - 2);
    }
    return ZuUtf8(wert.substr(0, kMaxWert));
}

void IniDatei::Schreibe(std::string_view sektion, std::string_view schluessel,
                        std::string_view wert) {
    const std::string s = ZuWindows1252(sektion);
    const std::string k = ZuWindows1252(schluessel);
    std::string zeile = k + '=' + ZuWindows1252(wert);
    // A line break inside a value would end its line and let the rest pose as
    // keys or sections of its own.
    for (char& c : zeile) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    zeile += "\r\n";
    dateisystem::Ersetze(datei_, [&](const std::optional<std::string>& alt) {
        return MitSchluessel(alt.value_or(std::string()), s, k, zeile);
    });
}

}  // namespace ww
