#include "qt/lage.h"

#include <algorithm>

namespace ww {

QPoint InFlaeche(const QRect& fenster, const QRect& flaeche) {
    auto achse = [](int pos, int laenge, int anfang, int flaechenLaenge) {
        return std::max(anfang, std::min(pos, anfang + flaechenLaenge - laenge));
    };
    return {achse(fenster.x(), fenster.width(), flaeche.x(), flaeche.width()),
            achse(fenster.y(), fenster.height(), flaeche.y(), flaeche.height())};
}

QRect Mittig(const QSize& groesse, const QRect& bezug) {
    return {bezug.x() + (bezug.width() - groesse.width()) / 2,
            bezug.y() + (bezug.height() - groesse.height()) / 2, groesse.width(), groesse.height()};
}

}  // namespace ww
