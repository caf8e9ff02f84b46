/*
 * Turns left-button mouse events into calls of the label's two handlers and passes the rest on to
 * QLabel.
 */
#include "qt/klicklabel.h"

#include <QMouseEvent>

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
        // QWidget's default treats this as another press, so without beiDoppelklick a fast second
        // click reaches beiKlick too.
        QLabel::mouseDoubleClickEvent(e);
    }
}

}  // namespace ww
