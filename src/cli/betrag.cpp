#include "cli/betrag.h"

#include "core/fehler.h"

namespace ww::cli {

namespace {

bool IstZiffer(char c) {
    return c >= '0' && c <= '9';
}

// The text without its thousands separators if they stand in proper groups of
// three in the integer digits, else empty: the caller parses the text as it is.
std::string OhneGruppen(std::string_view text, const std::string& tausender) {
    if (tausender.empty() || text.find(tausender) == std::string_view::npos) return {};
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t anfang = i;
    while (i < text.size() && IstZiffer(text[i])) ++i;
    const std::size_t ersteGruppe = i - anfang;
    if (ersteGruppe == 0 || ersteGruppe > 3) return {};

    std::string aus(text.substr(0, i));
    while (text.substr(i).starts_with(tausender)) {
        i += tausender.size();
        if (i + 3 > text.size() || !IstZiffer(text[i]) || !IstZiffer(text[i + 1]) ||
            !IstZiffer(text[i + 2])) {
            return {};
        }
        aus.append(text.substr(i, 3));
        i += 3;
    }
    if (aus.size() == i || (i < text.size() && IstZiffer(text[i]))) return {};
    aus.append(text.substr(i));
    return aus;
}

}  // namespace

long double BetragInEuro(const Umrechnung& u, std::string_view text) {
    if (text.find('\0') != std::string_view::npos) {
        throw KonvertierungsFehler(MitSichtbaremNul(text));
    }
    // Parsed once either way: a text with a thousands separator cannot be a
    // plain number, unless that separator is a space around it.
    const std::string ohne = OhneGruppen(text, u.trennzeichen.tausender);
    if (ohne.empty()) return u.InEuro(text);
    try {
        return u.InEuro(ohne);
    } catch (const KonvertierungsFehler&) {
        throw KonvertierungsFehler(std::string(text));
    }
}

std::string MitSichtbaremNul(std::string_view text) {
    std::string aus;
    aus.reserve(text.size());
    for (const char c : text) {
        if (c == '\0') {
            aus += "\\0";
        } else {
            aus += c;
        }
    }
    return aus;
}

std::string Sichtbar(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string aus;
    aus.reserve(text.size());
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b == 0) {
            aus += "\\0";
        } else if (b == '\t') {
            aus += "\\t";
        } else if (b < 0x20 || b == 0x7F) {
            aus += "\\x";
            aus += kHex[b >> 4];
            aus += kHex[b & 0xF];
        } else {
            aus += c;
        }
    }
    return aus;
}

}  // namespace ww::cli
