/*
 * Decides what a typed character does to an amount field and which of two texts the field shows,
 * and leaves carrying it out to the caller. A key goes through AlsDezimalzeichen and then
 * FeldTaste, which tries it on a copy of the text; the effect and the converted character then go
 * to NachTaste, which builds the new text and cursor. Feldanzeige switches between raw and grouped
 * text. It holds the raw text itself only while the grouped one shows; otherwise the field's own
 * text counts, so callers pass that in.
 */
#include "ui/betragsfeld.h"

#include "core/betrag.h"
#include "core/utf8.h"

namespace ww {

namespace {

// Byte offset of the character at `index`.
std::size_t Byte(std::string_view text, std::size_t index) {
    // Counts the bytes that start a character, since continuation bytes have the form 10xxxxxx. In
    // "1€5" index 2 gives byte 4, because the euro sign takes bytes 1 to 3. An index at or past
    // the end gives the text's size.
    std::size_t i = 0;
    for (std::size_t b = 0; b < text.size(); ++b) {
        if ((static_cast<unsigned char>(text[b]) & 0xC0) == 0x80) continue;
        if (i++ == index) return b;
    }
    return text.size();
}

// With nothing selected both offsets are equal and `neu` is simply inserted.
std::string Ersetzt(const Feldzustand& feld, std::string_view neu) {
    std::string text = feld.text;
    const std::size_t von = Byte(text, feld.anfang);
    const std::size_t bis = Byte(text, feld.anfang + feld.laenge);
    text.replace(von, bis - von, neu);
    return text;
}

}  // namespace

std::size_t Zeichenzahl(std::string_view text) {
    std::size_t n = 0;
    for (const char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

std::string Utf8(char32_t z) {
    std::string s;
    HaengeUtf8An(s, z);
    return s;
}

char32_t AlsDezimalzeichen(char32_t zeichen, const Trennzeichen& t) {
    // A separator of no or several characters cannot stand for one key, so the typed character
    // then stays as it is. With "," for decimals and "." for thousands, a typed "." stays too, and
    // FeldTaste refuses it.
    if ((zeichen == U'.' || zeichen == U',') && t.tausender != Utf8(zeichen) &&
        Zeichenzahl(t.dezimal) == 1) {
        char32_t dezimal = 0;
        // The one character of the separator, decoded.
        const auto* b = reinterpret_cast<const unsigned char*>(t.dezimal.data());
        const std::size_t n = t.dezimal.size();
        if (n == 1) dezimal = b[0];
        if (n == 2) dezimal = ((b[0] & 0x1Fu) << 6) | (b[1] & 0x3Fu);
        if (n == 3) dezimal = ((b[0] & 0x0Fu) << 12) | ((b[1] & 0x3Fu) << 6) | (b[2] & 0x3Fu);
        if (n == 4) {
            dezimal = ((b[0] & 0x07u) << 18) | ((b[1] & 0x3Fu) << 12) | ((b[2] & 0x3Fu) << 6) |
                      (b[3] & 0x3Fu);
        }
        return dezimal;
    }
    return zeichen;
}

Tastenwirkung FeldTaste(char32_t zeichen, const Feldzustand& feld, const Trennzeichen& t) {
    if (zeichen == kWagenruecklauf) return Tastenwirkung::Nichts;
    // Must come before the test for control characters, which would drop backspace (8) as well.
    if (zeichen == kRueckschritt) return Tastenwirkung::Rueckschritt;
    if (zeichen < 0x20 || zeichen == 0x7f) return Tastenwirkung::Nichts;
    std::string neu = Ersetzt(feld, Utf8(zeichen));
    const std::string_view dezimal = t.dezimal;
    const std::size_t komma = dezimal.empty() ? std::string::npos : neu.find(dezimal);
    // Counts what follows the first separator in characters: "1,234" has 5 - 1 - 1 = 3 and is
    // refused.
    if (komma != std::string::npos &&
        Zeichenzahl(neu) - Zeichenzahl(neu.substr(0, komma)) - Zeichenzahl(dezimal) > 2) {
        return Tastenwirkung::Piepen;
    }
    // Every decimal separator is taken out before the bytes are checked, so a second one is left
    // for TryParseZahl to judge.
    std::string rest = neu;
    if (!dezimal.empty()) {
        for (std::size_t p = rest.find(dezimal); p != std::string::npos;
             p = rest.find(dezimal, p)) {
            rest.erase(p, dezimal.size());
        }
    }
    for (const char z : rest) {
        const bool ziffer = z >= '0' && z <= '9';
        if (!ziffer && z != '+' && z != '-' && z != 'E' && z != 'e') return Tastenwirkung::Piepen;
    }
    if (!t.tausender.empty() && t.tausender != t.dezimal) {
        for (std::size_t p = neu.find(t.tausender); p != std::string::npos;
             p = neu.find(t.tausender, p)) {
            neu.erase(p, t.tausender.size());
        }
    }
    long double wert = 0;
    if (!TryParseZahl(neu, t, wert) || wert < 0) return Tastenwirkung::Piepen;
    // Tested last, so that a full field still beeps at a wrong character and drops only a fitting
    // one in silence. Selected characters make room: 12 with one selected gives 12 - 1 + 1 = 12,
    // which fits. The selection must lie within the text, as the subtraction is unsigned.
    if (Zeichenzahl(feld.text) - feld.laenge + 1 > kMaxBetragslaenge) return Tastenwirkung::Nichts;
    return Tastenwirkung::Einfuegen;
}

Feldzustand NachTaste(Tastenwirkung wirkung, char32_t zeichen, const Feldzustand& feld) {
    Feldzustand neu = feld;
    if (wirkung == Tastenwirkung::Einfuegen) {
        neu.text = Ersetzt(feld, Utf8(zeichen));
        neu.anfang = feld.anfang + 1;
        neu.laenge = 0;
    } else if (wirkung == Tastenwirkung::Rueckschritt) {
        // Without a selection the character before the cursor is selected first, then deleted like
        // any other selection. At the start of the text nothing changes.
        if (feld.laenge == 0 && feld.anfang > 0) {
            neu.anfang = feld.anfang - 1;
            neu.laenge = 1;
            neu.text = Ersetzt(neu, {});
        } else {
            neu.text = Ersetzt(feld, {});
        }
        neu.laenge = 0;
    }
    return neu;
}

Tastenergebnis FeldTasteOhneFilter(char32_t zeichen, const Feldzustand& feld,
                                   const Trennzeichen& t) {
    // The converted character is both tested and returned; NachTaste needs this one, not the key
    // as typed.
    zeichen = AlsDezimalzeichen(zeichen, t);
    return {FeldTaste(zeichen, feld, t), zeichen};
}

std::string Feldanzeige::Roh(std::string_view feldtext) const {
    return gruppiert_ ? roh_ : std::string(feldtext);
}

std::optional<Feldbild> Feldanzeige::ZeigeRoh() {
    if (!gruppiert_) return std::nullopt;
    gruppiert_ = false;
    // Moving the text out is fine, as roh_ is read only while gruppiert_ is set and ZeigeGruppiert
    // fills it again.
    return Feldbild{std::move(roh_), false, kMaxBetragslaenge};
}

std::optional<Feldbild> Feldanzeige::ZeigeGruppiert(std::string_view feldtext,
                                                    const Trennzeichen& t) {
    if (gruppiert_) return std::nullopt;
    gruppiert_ = true;
    roh_ = std::string(feldtext);
    return Feldbild{BetragsAnzeige(roh_, t), true, std::nullopt};
}

std::optional<Feldbild> Feldanzeige::FokusVerloren(Fokusziel ziel, std::string_view feldtext,
                                                   const Trennzeichen& t) {
    if (ziel != Fokusziel::Fenster) return std::nullopt;
    return ZeigeGruppiert(feldtext, t);
}

std::optional<std::string> Feldanzeige::SetzeRoh(std::string_view roh, std::string_view feldtext,
                                                 const Trennzeichen& t) {
    if (roh == Roh(feldtext)) return std::nullopt;
    // While the raw text shows, roh_ stays untouched and the caller puts the returned text into
    // the field.
    if (!gruppiert_) return std::string(roh);
    roh_ = std::string(roh);
    return BetragsAnzeige(roh_, t);
}

std::optional<std::string> Feldanzeige::Neugruppiert(const Trennzeichen& t) const {
    if (!gruppiert_) return std::nullopt;
    return BetragsAnzeige(roh_, t);
}

}  // namespace ww
