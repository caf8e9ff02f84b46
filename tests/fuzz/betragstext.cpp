// The amount field's normalisation of a pasted or program-set text, as UTF-8
// or as raw UTF-16 with lone surrogates (the first byte's top bit), under every
// separator set (its low bits). A text either fails to parse for the field's
// check and its rewrite alike, or becomes a plain number from 0 to
// 999999999.99 with at most two decimals that the rewrite leaves as it is.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/fehler.h"
#include "hilfen.h"
#include "qt/betragstext.h"

namespace {

QString Text(const std::uint8_t* daten, std::size_t groesse, bool utf16) {
    if (!utf16) {
        return QString::fromUtf8(reinterpret_cast<const char*>(daten),
                                 static_cast<qsizetype>(groesse));
    }
    QString text(static_cast<qsizetype>(groesse / 2), Qt::Uninitialized);
    std::memcpy(text.data(), daten, groesse / 2 * 2);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse == 0) return 0;
    const ww::Trennzeichen& t = ww::fuzz::Waehle(daten[0] & 0x7F);
    const QString text = Text(daten + 1, groesse - 1, (daten[0] & 0x80) != 0);

    // The rule read on the field's own UTF-8 text; a QString made from it
    // again would lose a leading byte order mark.
    long double geprueft = 0;
    const bool gueltig =
        ww::LiesBetrag(text.toStdString(), ww::Betragsart::VomProgramm, t, geprueft);
    QString neu;
    try {
        neu = ww::BetragAusProgrammtext(text, t);
        WW_PRUEFE(gueltig);
    } catch (const ww::KonvertierungsFehler&) {
        WW_PRUEFE(!gueltig);
        WW_PRUEFE(ww::BetragsAnzeige(text, t) == text);  // shown as it is
        return 0;
    }

    // Readable as it stands, without normalisation, and within the limits.
    const std::string roh = neu.toStdString();
    long double wert = 0;
    if (!neu.isEmpty()) {
        WW_PRUEFE(ww::TryParseZahl(roh, t, wert));
        WW_PRUEFE(wert >= 0 && wert <= ww::kMaxBetrag);
        WW_PRUEFE(roh.find_first_not_of("0123456789" + t.dezimal) == std::string::npos);
        const auto komma = roh.find(t.dezimal);
        WW_PRUEFE(komma == std::string::npos || roh.size() - komma - t.dezimal.size() <= 2);
    }
    // Half a cent at most from the clamped value, plus half a unit of the 18th
    // digit: the value is first taken to 18 digits and then cut to cents, so
    // 7.994999999999999995 becomes 7.995 and then 8.
    const long double geklemmt = std::clamp(geprueft, 0.0L, ww::kMaxBetrag);
    WW_PRUEFE(std::fabs(wert - geklemmt) <= 0.005L + geklemmt * 6e-18L);
    // A value below half a cent is written "0", which a second rewrite empties.
    WW_PRUEFE(ww::BetragAusProgrammtext(neu, t) == (wert == 0 ? QString() : neu));

    // The display of a valid text is the number format with two decimals.
    const std::string anzeige = ww::BetragsAnzeige(text, t).toStdString();
    WW_PRUEFE(anzeige == ww::FormatZahl(geprueft, 18, 2, t));
    return 0;
}
