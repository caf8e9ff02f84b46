/*
 * With beiKlick set, a left press arms the label; the release disarms it and calls the handler if
 * still inside. Two stateless helpers build address and font.
 */
#include "qt/klicklabel.h"

#include <QMouseEvent>
#include <QUrl>

namespace ww {

void TKlickLabel::mousePressEvent(QMouseEvent* e) {
    if (beiKlick && e->button() == Qt::LeftButton) {
        gedrueckt_ = true;
    } else {
        QLabel::mousePressEvent(e);
    }
}

void TKlickLabel::mouseReleaseEvent(QMouseEvent* e) {
    if (gedrueckt_ && e->button() == Qt::LeftButton) {
        gedrueckt_ = false;
        if (rect().contains(e->position().toPoint())) beiKlick();
    } else {
        QLabel::mouseReleaseEvent(e);
    }
}

void TKlickLabel::mouseDoubleClickEvent(QMouseEvent* e) {
    if (beiDoppelklick && e->button() == Qt::LeftButton) {
        beiDoppelklick();
    } else {
        // QWidget passes a double click on to mousePressEvent, so without beiDoppelklick the
        // second click arms the label again.
        QLabel::mouseDoubleClickEvent(e);
    }
}

QString BankAdresse() {
    // Without its scheme the address still begins with the two slashes before the host; the loop
    // removes them.
    QString adresse =
        QUrl(QStringLiteral(WW_BANK_URL)).toString(QUrl::RemoveScheme | QUrl::StripTrailingSlash);
    while (adresse.startsWith(u'/')) adresse.remove(0, 1);
    return adresse;
}

QFont Schrift(const char* familie, int pixel, bool fett, bool unterstrichen) {
    QFont schrift(QString::fromLatin1(familie));
    schrift.setPixelSize(pixel);
    schrift.setBold(fett);
    schrift.setUnderline(unterstrichen);
    return schrift;
}

}  // namespace ww
