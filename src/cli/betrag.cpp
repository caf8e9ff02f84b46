#include "cli/betrag.h"

#include "core/betrag.h"
#include "core/fehler.h"
#include "core/utf8.h"

namespace ww::cli {

long double BetragInEuro(const Umrechnung& u, std::string_view text) {
    if (text.find('\0') != std::string_view::npos) {
        throw KonvertierungsFehler(Sichtbar(text));
    }
    // Parsed once either way: a text with a thousands separator cannot be a
    // plain number, unless that separator is a space around it.
    std::string ohne;
    if (!OhneTausendergruppen(text, u.trennzeichen, ohne) || ohne == text) return u.InEuro(text);
    try {
        return u.InEuro(ohne);
    } catch (const KonvertierungsFehler&) {
        throw KonvertierungsFehler(std::string(text));
    }
}

std::string Sichtbar(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    const auto hex = [&](std::string& aus, unsigned wert) {
        aus += "\\x";
        aus += kHex[(wert >> 4) & 0xF];
        aus += kHex[wert & 0xF];
    };
    std::string aus;
    aus.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b >= 0x20 && b < 0x7F) {
            aus += text[i++];
            continue;
        }
        const Utf8Zeichen z = LiesUtf8Zeichen(text, i);
        if (z.art != Utf8Zeichen::Art::Gueltig) {
            hex(aus, b);  // a byte that is no character: its value
            ++i;
        } else if (z.z < 0x20 || (z.z >= 0x7F && z.z < 0xA0)) {
            hex(aus, static_cast<unsigned>(z.z));  // C0, DEL and C1: the character's number
            i += z.laenge;
        } else {
            aus.append(text.substr(i, z.laenge));
            i += z.laenge;
        }
    }
    return aus;
}

}  // namespace ww::cli
