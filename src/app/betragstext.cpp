/*
 * Turns amount text into a plain raw form, and back into text for the field or for display,
 * without keeping state. Both callers normalise before they parse; BetragAusProgrammtext lets a
 * parse error out, BetragsAnzeige returns its input instead.
 */
#include "app/betragstext.h"

#include <algorithm>

namespace ww {

QString NormalisierterBetrag(QString text, const Trennzeichen& t) {
    const QString dezimal = QString::fromStdString(t.dezimal);
    const QString tausender = QString::fromStdString(t.tausender);
    qsizetype anfang = 0;
    while (anfang < text.size() && text[anfang] == u' ') ++anfang;
    qsizetype ende = text.size();
    while (ende > anfang && text[ende - 1] == u' ') --ende;
    text = text.mid(anfang, ende - anfang);
    if (!tausender.isEmpty() && tausender != dezimal) text.remove(tausender);
    // Acts on a mark that is neither separator: with "," as decimal and a space as thousands
    // separator, "12.5" becomes "12,5".
    for (const QChar z : {QChar(u'.'), QChar(u',')}) {
        if (dezimal != z && tausender != z) text.replace(z, dezimal);
    }
    if (text.isEmpty()) return QStringLiteral("0");
    if (text == u"-") return QStringLiteral("-0");
    return text;
}

QString BetragAusProgrammtext(const QString& text, const Trennzeichen& t) {
    const long double wert =
        std::clamp(ParseZahl(NormalisierterBetrag(text, t).toStdString(), t), 0.0L, kMaxBetrag);
    if (wert == 0) return {};
    // At most two decimals, no grouping, no trailing zeros.
    QString neu = QString::fromStdString(FormatFestkomma(wert, 18, 2, t));
    const QString dezimal = QString::fromStdString(t.dezimal);
    const qsizetype komma = neu.indexOf(dezimal);
    // Zeros may go only behind a separator, so "100" stays whole, while "12,50" becomes "12,5" and
    // "12,00" first "12," and then "12".
    if (komma >= 0) {
        while (neu.endsWith(u'0')) neu.chop(1);
        if (neu.size() == komma + dezimal.size()) neu.truncate(komma);
    }
    return neu;
}

QString BetragsAnzeige(const QString& roh, const Trennzeichen& t) {
    long double wert = 0;
    if (!TryParseZahl(NormalisierterBetrag(roh, t).toStdString(), t, wert)) return roh;
    return QString::fromStdString(FormatZahl(wert, 18, 2, t));
}

}  // namespace ww
