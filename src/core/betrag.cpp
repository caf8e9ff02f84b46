/*
 * Turns amount texts into numbers, and numbers back into text, for a given pair of separators.
 * NormalisierterBetrag and OhneTausendergruppen prepare a text; LiesBetrag picks the preparation
 * by the way the amount arrived and leaves the parsing to TryParseZahl. The first is lenient and
 * drops thousands separators wherever they stand, the second refuses a text whose groups are not
 * threes. Nothing is kept between calls.
 */
#include "core/betrag.h"

#include <algorithm>
#include <utility>

namespace ww {

namespace {

void EntferneAlle(std::string& text, std::string_view was) {
    // An empty separator would be found at the same place for ever, as erasing nothing never moves
    // on.
    if (was.empty()) return;
    for (std::size_t p = text.find(was); p != std::string::npos; p = text.find(was, p)) {
        text.erase(p, was.size());
    }
}

void ErsetzeAlle(std::string& text, char was, std::string_view durch) {
    for (std::size_t p = text.find(was); p != std::string::npos; p = text.find(was, p)) {
        text.replace(p, 1, durch);
        // Steps over the inserted text, so a replacement that contains the character is not
        // replaced again.
        p += durch.size();
    }
}

bool IstZiffer(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

bool OhneTausendergruppen(std::string_view text, const Trennzeichen& t, std::string& aus) {
    const std::string_view tsd = t.tausender;
    aus.assign(text);
    if (tsd.empty() || tsd == t.dezimal || text.find(tsd) == std::string_view::npos) return true;
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t anfang = i;
    while (i < text.size() && IstZiffer(text[i])) ++i;
    // One to three digits must lead: with "." as the separator, "1234.567" and ".567" both fail
    // here.
    if (i == anfang || i - anfang > 3) return false;

    std::string ohne(text.substr(0, i));
    bool getrennt = false;
    // "-1.234.567,8" enters with "-1", gains "234" and "567", and leaves ",8" for the append
    // below.
    while (text.substr(i).starts_with(tsd)) {
        i += tsd.size();
        if (i + 3 > text.size() || !IstZiffer(text[i]) || !IstZiffer(text[i + 1]) ||
            !IstZiffer(text[i + 2])) {
            return false;
        }
        ohne.append(text.substr(i, 3));
        i += 3;
        getrennt = true;
    }
    // A fourth digit, or a separator past the integer digits, is no grouping.
    if (!getrennt || (i < text.size() && IstZiffer(text[i])) ||
        text.find(tsd, i) != std::string_view::npos) {
        return false;
    }
    ohne.append(text.substr(i));
    aus = std::move(ohne);
    return true;
}

std::string NormalisierterBetrag(std::string_view eingabe, const Trennzeichen& t) {
    std::size_t anfang = 0;
    while (anfang < eingabe.size() && eingabe[anfang] == ' ') ++anfang;
    std::size_t ende = eingabe.size();
    while (ende > anfang && eingabe[ende - 1] == ' ') --ende;
    std::string text(eingabe.substr(anfang, ende - anfang));
    // With "." for thousands and "," for decimals, "1.234,5" becomes "1234,5", but "1.5" becomes
    // "15".
    if (t.tausender != t.dezimal) EntferneAlle(text, t.tausender);
    for (const char z : {'.', ','}) {
        const std::string_view zeichen(&z, 1);
        if (t.dezimal != zeichen && t.tausender != zeichen) ErsetzeAlle(text, z, t.dezimal);
    }
    if (text.empty()) return "0";
    if (text == "-") return "-0";
    return text;
}

bool LiesBetrag(std::string_view text, Betragsart art, const Trennzeichen& t, long double& wert) {
    switch (art) {
        case Betragsart::Getippt:
            return TryParseZahl(text, t, wert);
        case Betragsart::VomProgramm:
            return TryParseZahl(NormalisierterBetrag(text, t), t, wert);
        case Betragsart::Eingefuegt: {
            // The window's own results carry the locale's thousands separator;
            // they paste back in every locale.
            std::string ohne(text);
            if (t.tausender != t.dezimal) EntferneAlle(ohne, t.tausender);
            // NormalisierterBetrag turns an empty text into "0", so the second parse alone would
            // take it for a zero; the value of the first is thrown away.
            long double geprueft = 0;
            return TryParseZahl(ohne, t, geprueft) &&
                   TryParseZahl(NormalisierterBetrag(text, t), t, wert);
        }
        case Betragsart::Gruppiert: {
            std::string ohne;
            return OhneTausendergruppen(text, t, ohne) && TryParseZahl(ohne, t, wert);
        }
    }
    return false;
}

std::string BetragAusProgrammtext(std::string_view text, const Trennzeichen& t) {
    const long double wert =
        std::clamp(ParseZahl(NormalisierterBetrag(text, t), t), 0.0L, kMaxBetrag);
    // Negative amounts were clamped to 0, so they end as an empty text too.
    if (wert == 0) return {};
    // At most two decimals, no grouping, no trailing zeros.
    std::string neu = FormatFestkomma(wert, 18, 2, t);
    const std::size_t komma = t.dezimal.empty() ? std::string::npos : neu.find(t.dezimal);
    // Only zeros after a decimal separator may go, or "100" would shrink to "1". "12,50" becomes
    // "12,5", and "12,00" loses its bare separator as well.
    if (komma != std::string::npos) {
        while (!neu.empty() && neu.back() == '0') neu.pop_back();
        if (neu.size() == komma + t.dezimal.size()) neu.resize(komma);
    }
    return neu;
}

std::string BetragsAnzeige(std::string_view roh, const Trennzeichen& t) {
    long double wert = 0;
    if (!LiesBetrag(roh, Betragsart::VomProgramm, t, wert)) return std::string(roh);
    return FormatZahl(wert, 18, 2, t);
}

}  // namespace ww
