#include "qt/betragstext.h"

namespace ww {

QString BetragAusProgrammtext(const QString& text, const Trennzeichen& t) {
    return QString::fromStdString(BetragAusProgrammtext(text.toStdString(), t));
}

QString BetragsAnzeige(const QString& roh, const Trennzeichen& t) {
    const std::string utf8 = roh.toStdString();
    const std::string anzeige = BetragsAnzeige(utf8, t);
    // A text that is no number comes back as it went in. The QString itself is
    // kept then, since its UTF-8 copy cannot carry a lone surrogate.
    return anzeige == utf8 ? roh : QString::fromStdString(anzeige);
}

}  // namespace ww
