#pragma once
// A small model of how the Windows profile functions read an INI file, written
// apart from the settings library so that the fuzz targets can compare every
// value it reads with what the rules say. It works on code points: the file is
// decoded whole first (Windows-1252; UTF-8 or UTF-16 after a byte order mark;
// UTF-16 without one, by where its zero bytes are), then split into lines.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/utf8.h"

namespace ww::fuzz::modell {

// UTF-16 with and without its mark are one form: a save may add the mark.
// Unbekannt: UTF-32, or zero bytes that fit no UTF-16; never read or written.
enum class Form { Ansi, Utf8, Utf16, Utf16Be, Unbekannt };

// A byte that is no valid character of its encoding, kept apart from all
// characters so that it equals only itself.
constexpr char32_t kFremdesByte = 0x110000;

inline char32_t AusWindows1252(unsigned char b) {
    static constexpr char16_t kObere[32] = {
        u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
        u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
        u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
        u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178'};
    return b >= 0x80 && b < 0xA0 ? kObere[b - 0x80] : b;
}

// The byte that holds `z` in Windows-1252, or nullopt.
inline std::optional<unsigned char> InWindows1252(char32_t z) {
    for (int b = 0; b < 256; ++b) {
        if (AusWindows1252(static_cast<unsigned char>(b)) == z)
            return static_cast<unsigned char>(b);
    }
    return std::nullopt;
}

// UTF-8 into code points; a surrogate written as UTF-8 stays a code point,
// every other invalid byte becomes kFremdesByte + byte.
inline std::u32string AusUtf8(std::string_view s) {
    std::u32string aus;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        std::size_t n = 0;
        if (b < 0x80) {
            n = 1;
        } else if (b >= 0xC2 && b <= 0xDF) {
            n = 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            n = 3;
        } else if (b >= 0xF0 && b <= 0xF4) {
            n = 4;
        }
        char32_t z = n == 1 ? b : n == 2 ? b & 0x1F : n == 3 ? b & 0x0F : b & 0x07;
        bool gut = n > 0 && i + n <= s.size();
        for (std::size_t k = 1; gut && k < n; ++k) {
            const auto f = static_cast<unsigned char>(s[i + k]);
            gut = f >= 0x80 && f <= 0xBF;
            z = z * 64 + (f & 0x3F);
        }
        const char32_t mindestens[] = {0, 0, 0x80, 0x800, 0x10000};
        if (gut && z >= mindestens[n] && z <= 0x10FFFF) {
            aus += z;
            i += n;
        } else {
            aus += kFremdesByte + b;
            ++i;
        }
    }
    return aus;
}

inline std::u32string AusUtf16(std::string_view s, bool gross = false) {
    std::vector<char32_t> einheiten;
    for (std::size_t i = 0; i < s.size(); i += 2) {
        const char32_t a = static_cast<unsigned char>(s[i]);
        if (i + 1 == s.size()) {
            einheiten.push_back(a);  // a last odd byte: the low half
            break;
        }
        const char32_t b = static_cast<unsigned char>(s[i + 1]);
        einheiten.push_back(gross ? a * 256 + b : a + b * 256);
    }
    std::u32string aus;
    for (std::size_t i = 0; i < einheiten.size(); ++i) {
        const char32_t e = einheiten[i];
        if (e >= 0xD800 && e <= 0xDBFF && i + 1 < einheiten.size() && einheiten[i + 1] >= 0xDC00 &&
            einheiten[i + 1] <= 0xDFFF) {
            aus += 0x10000 + (e - 0xD800) * 0x400 + (einheiten[i + 1] - 0xDC00);
            ++i;
        } else {
            aus += e;
        }
    }
    return aus;
}

struct Dekodiert {
    Form form;
    std::u32string text;
};

// UTF-16 that holds a NUL is no text (UTF-32 read as UTF-16 is full of them).
inline Dekodiert OhneNul(Dekodiert d) {
    if (d.text.find(U'\0') != std::u32string::npos) return {Form::Unbekannt, {}};
    return d;
}

inline Dekodiert Dekodiere(std::string_view bytes) {
    using namespace std::string_view_literals;
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") return {Form::Utf8, AusUtf8(bytes.substr(3))};
    if (bytes.substr(0, 4) == "\xFF\xFE\0\0"sv || bytes.substr(0, 4) == "\0\0\xFE\xFF"sv) {
        return {Form::Unbekannt, {}};
    }
    if (bytes.substr(0, 2) == "\xFF\xFE") return OhneNul({Form::Utf16, AusUtf16(bytes.substr(2))});
    if (bytes.substr(0, 2) == "\xFE\xFF") {
        return OhneNul({Form::Utf16Be, AusUtf16(bytes.substr(2), true)});
    }
    // Every ASCII character has a zero byte in UTF-16: the second of the pair
    // in little-endian, the first in big-endian; a few others such as U+4E00
    // one in the other place.
    std::size_t erste = 0;
    std::size_t zweite = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\0') ++(i % 2 == 0 ? erste : zweite);
    }
    if (erste + zweite > 0) {
        if (bytes.size() % 2 == 1) return {Form::Unbekannt, {}};
        if (zweite > 4 * erste) return OhneNul({Form::Utf16, AusUtf16(bytes)});
        if (erste > 4 * zweite) return OhneNul({Form::Utf16Be, AusUtf16(bytes, true)});
        return {Form::Unbekannt, {}};
    }
    std::u32string text;
    for (const char c : bytes) text += AusWindows1252(static_cast<unsigned char>(c));
    return {Form::Ansi, text};
}

// Valid UTF-8; what is no character becomes U+FFFD.
inline std::string Utf8(std::u32string_view text) {
    std::string aus;
    for (char32_t z : text) {
        if (z >= kFremdesByte || (z >= 0xD800 && z <= 0xDFFF)) z = 0xFFFD;
        HaengeUtf8An(aus, z);
    }
    return aus;
}

// A text of ours as a file in `form` holds it: in Windows-1252 whatever the
// code page lacks is "?", and in every form an invalid byte is "?".
inline std::u32string Gespeichert(Form form, std::string_view utf8) {
    std::u32string aus;
    for (char32_t z : AusUtf8(utf8)) {
        if (z >= kFremdesByte || (z >= 0xD800 && z <= 0xDFFF)) {
            // A surrogate was three invalid bytes, each its own "?".
            aus += z >= kFremdesByte ? U"?" : U"???";
            continue;
        }
        if (form == Form::Ansi && !InWindows1252(z)) z = U'?';
        aus += z;
    }
    return aus;
}

inline char32_t Klein(char32_t z) {
    if ((z >= U'A' && z <= U'Z') || (z >= 0xC0 && z <= 0xDE && z != 0xD7)) return z + 32;
    if (z == 0x160 || z == 0x152 || z == 0x17D) return z + 1;
    if (z == 0x178) return 0xFF;
    return z;
}

inline bool Gleich(std::u32string_view a, std::u32string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Klein(a[i]) != Klein(b[i])) return false;
    }
    return true;
}

inline std::u32string_view Getrimmt(std::u32string_view s) {
    while (!s.empty() && (s.front() == U' ' || s.front() == U'\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == U' ' || s.back() == U'\t')) s.remove_suffix(1);
    return s;
}

inline std::vector<std::u32string_view> Zeilen(std::u32string_view text) {
    std::vector<std::u32string_view> zeilen;
    std::size_t anfang = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != U'\r' && text[i] != U'\n') continue;
        zeilen.push_back(text.substr(anfang, i - anfang));
        if (text[i] == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n') ++i;
        anfang = i + 1;
    }
    if (anfang < text.size()) zeilen.push_back(text.substr(anfang));
    return zeilen;
}

// The value of `schluessel` in the first section named `sektion`, as the
// profile functions give it: trimmed, one pair of quotes taken off, at most
// 2047 characters; nullopt when there is none.
inline std::optional<std::string> Wert(const Dekodiert& datei, std::string_view sektion,
                                       std::string_view schluessel) {
    const std::u32string s = Gespeichert(datei.form, sektion);
    const std::u32string k = Gespeichert(datei.form, schluessel);
    bool darin = false;
    bool gesehen = false;
    for (const std::u32string_view roh : Zeilen(datei.text)) {
        const std::u32string_view zeile = Getrimmt(roh);
        if (zeile.empty() || zeile[0] == U';') continue;
        if (zeile[0] == U'[') {
            if (darin) return std::nullopt;
            const std::u32string_view name = zeile.substr(1, zeile.find(U']', 1) - 1);
            darin = !gesehen && Gleich(Getrimmt(name), s);
            gesehen = gesehen || darin;
            continue;
        }
        const std::size_t gleich = zeile.find(U'=');
        if (!darin || gleich == std::u32string_view::npos) continue;
        if (!Gleich(Getrimmt(zeile.substr(0, gleich)), k)) continue;
        std::u32string_view wert = Getrimmt(zeile.substr(gleich + 1));
        if (wert.size() >= 2 && (wert[0] == U'"' || wert[0] == U'\'') && wert.back() == wert[0]) {
            wert = wert.substr(1, wert.size() - 2);
        }
        return Utf8(wert.substr(0, 2047));
    }
    return std::nullopt;
}

// What reading a value back gives after it was written as `utf8`.
inline std::string ZurueckGelesen(Form form, std::string_view utf8) {
    std::u32string text = Gespeichert(form, utf8);
    for (char32_t& z : text) {
        if (z == U'\r' || z == U'\n' || z == 0) z = U' ';
    }
    const std::u32string zeile = U"[S]\r\nK=" + text + U"\r\n";
    return Wert({form, zeile}, "S", "K").value_or("");
}

}  // namespace ww::fuzz::modell
