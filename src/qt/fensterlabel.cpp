/*
 * Shows either a picture, kept as a pixmap between paints, or text, which goes through SetzeText
 * so that the box and the accessible name follow it.
 */
#include "qt/fensterlabel.h"

#include <QPainter>

#include "qt/planwerte.h"
#include "ui/zeilen.h"

namespace ww {

TLabel::TLabel(QWidget* parent, const char* name, const QString& text, const QRect& lage,
               Groessenregel groesse)
    : TKlickLabel(parent), groesse_(groesse) {
    setObjectName(QString::fromLatin1(name));
    // Must precede SetzeText, which fits the box starting from the current geometry.
    setGeometry(lage);
    SetzeText(text);
}

void TLabel::SetzeText(const QString& text) {
    setText(text);
    if (groesse_ != Groessenregel::Fest) {
        const QRect g = geometry();
        const Rechteck platz{g.x(), g.y(), g.width(), g.height()};
        // Measured in the font set at this moment: after a later setFont, SetzeText must run again
        // or the box keeps the old font's width.
        setGeometry(Lage(Textlage(platz, fontMetrics().horizontalAdvance(text), groesse_)));
    }
    const std::string name = ErgebnisSprechname(zugangsName_, text.toStdString(), zugangsCode_);
    if (!name.empty()) setAccessibleName(QString::fromStdString(name));
}

void TLabel::SetzeWaehrung(const std::string& name, const std::string& code) {
    zugangsName_ = name;
    zugangsCode_ = code;
    SetzeText(text());
}

void TLabel::SetzeBild(Bild bild) {
    bild_ = bild;
    // Without this, paintEvent would go on showing the previous picture as long as the pixel ratio
    // stays the same.
    gezeichnet_ = QPixmap();
    update();
}

void TLabel::paintEvent(QPaintEvent* e) {
    if (!bild_) {
        TKlickLabel::paintEvent(e);
        return;
    }
    // Drawn once for each device pixel ratio, not on every paint.
    const qreal dpr = devicePixelRatioF();
    if (gezeichnet_.isNull() || gezeichnet_.devicePixelRatio() != dpr) {
        gezeichnet_ = Bildpixmap(*bild_, dpr);
    }
    QPainter p(this);
    p.drawPixmap(0, 0, gezeichnet_);
}

}  // namespace ww
