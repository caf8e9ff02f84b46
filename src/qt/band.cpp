/*
 * Paints a rectangle by ORing its colours into the pixels beneath.
 */
#include "qt/band.h"

#include <QPainter>

namespace ww {

TShape::TShape(QWidget* parent, const QString& name, int y) : QWidget(parent) {
    setObjectName(name);
    setGeometry(8, y, 305, 17);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
    p.setPen(Qt::black);
    p.setBrush(QColor(192, 192, 192));
    // The one-pixel outline adds one to each dimension, so 304 x 16 fills the 305 x 17 widget.
    p.drawRect(0, 0, width() - 1, height() - 1);
}

}  // namespace ww
