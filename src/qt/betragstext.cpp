#include "qt/betragstext.h"

namespace ww {

QString NormalisierterBetrag(const QString& text, const Trennzeichen& t) {
    return QString::fromStdString(NormalisierterBetrag(text.toStdString(), t));
}

QString BetragAusProgrammtext(const QString& text, const Trennzeichen& t) {
    return QString::fromStdString(BetragAusProgrammtext(text.toStdString(), t));
}

QString BetragsAnzeige(const QString& roh, const Trennzeichen& t) {
    return QString::fromStdString(BetragsAnzeige(roh.toStdString(), t));
}

}  // namespace ww
