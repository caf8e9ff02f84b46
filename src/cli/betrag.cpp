/*
 * Reads an amount with or without grouping and hands it to Umrechnung::InEuro; the two text
 * functions make given text printable for messages.
 */
#include "cli/betrag.h"

#include "core/betrag.h"
#include "core/fehler.h"

namespace ww::cli {

long double BetragInEuro(const Umrechnung& u, std::string_view text) {
    if (text.find('\0') != std::string_view::npos) {
        throw KonvertierungsFehler(MitSichtbaremNul(text));
    }
    // Parsed once either way: a text with a thousands separator cannot be a
    // plain number, unless that separator is a space around it.
    std::string ohne;
    // Text whose grouping is refused, or that has none, goes to InEuro as it stands, and InEuro
    // decides; "1.955,83" goes on as "1955,83".
    if (!OhneTausendergruppen(text, u.trennzeichen, ohne) || ohne == text) return u.InEuro(text);
    try {
        return u.InEuro(ohne);
    } catch (const KonvertierungsFehler&) {
        // Caught only to swap the text, since InEuro saw the stripped one. A GleitkommaFehler
        // passes through unchanged.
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
            // High digit first: 0x1B comes out as "\x1B".
            aus += kHex[b >> 4];
            aus += kHex[b & 0xF];
        } else {
            aus += c;
        }
    }
    return aus;
}

}  // namespace ww::cli
