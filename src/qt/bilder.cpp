#include "qt/bilder.h"

#include <QFont>
#include <QIconEngine>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

namespace ww {

namespace {

// The bank's mark: a shield with a small stack of logs and a flame above them,
// in a 46 x 57 box; the banner uses it scaled.
void ZeichneMarke(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);

    QPainterPath schild;
    schild.moveTo(2.5, 3.5);
    schild.lineTo(43.5, 3.5);
    schild.lineTo(43.5, 27.0);
    schild.cubicTo(43.5, 42.0, 34.0, 50.0, 23.0, 55.0);
    schild.cubicTo(12.0, 50.0, 2.5, 42.0, 2.5, 27.0);
    schild.closeSubpath();
    QLinearGradient grund(0, 3, 0, 55);
    grund.setColorAt(0.0, QColor(255, 250, 235));
    grund.setColorAt(1.0, QColor(240, 225, 195));
    p.setPen(QPen(QColor(95, 35, 20), 2.6, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(grund);
    p.drawPath(schild);

    // Flame: an outer orange tongue and an inner yellow one.
    QPainterPath flamme;
    flamme.moveTo(23.0, 7.0);
    flamme.cubicTo(26.0, 12.0, 33.0, 15.0, 31.0, 22.0);
    flamme.cubicTo(30.0, 26.0, 27.0, 28.0, 23.0, 28.0);
    flamme.cubicTo(18.0, 28.0, 15.0, 25.0, 15.5, 21.0);
    flamme.cubicTo(16.0, 17.5, 18.5, 16.0, 19.0, 12.5);
    flamme.cubicTo(21.0, 14.5, 21.5, 16.5, 21.0, 18.0);
    flamme.cubicTo(23.5, 15.0, 24.0, 11.0, 23.0, 7.0);
    flamme.closeSubpath();
    QLinearGradient glut(0, 7, 0, 28);
    glut.setColorAt(0.0, QColor(235, 70, 20));
    glut.setColorAt(1.0, QColor(245, 140, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(glut);
    p.drawPath(flamme);
    QPainterPath kern;
    kern.moveTo(23.5, 16.0);
    kern.cubicTo(25.5, 19.0, 28.0, 21.0, 27.0, 24.0);
    kern.cubicTo(26.5, 26.0, 25.0, 27.0, 23.0, 27.0);
    kern.cubicTo(20.5, 27.0, 19.0, 25.5, 19.5, 23.5);
    kern.cubicTo(20.0, 21.0, 23.0, 20.0, 23.5, 16.0);
    kern.closeSubpath();
    p.setBrush(QColor(255, 215, 60));
    p.drawPath(kern);

    // Logs seen end-on: bark ring, light wood, one growth ring.
    auto scheit = [&p](QPointF m) {
        p.setPen(QPen(QColor(90, 45, 20), 1.6));
        p.setBrush(QColor(222, 170, 105));
        p.drawEllipse(m, 6.0, 6.0);
        p.setPen(QPen(QColor(170, 110, 60), 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(m, 3.0, 3.0);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 90, 45));
        p.drawEllipse(m, 0.9, 0.9);
    };
    scheit(QPointF(16.5, 42.0));
    scheit(QPointF(29.5, 42.0));
    scheit(QPointF(23.0, 33.0));
}

// Nothing lies in the last column or row: the splash shows 475 x 72 of it.
void ZeichneBanner(QPainter& p) {
    p.fillRect(QRectF(0, 0, 476, 73), Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    p.save();
    p.translate(10.0, 4.0);
    p.scale(62.0 / 57.0, 62.0 / 57.0);
    ZeichneMarke(p);
    p.restore();

    QFont marke(QStringLiteral("Liberation Serif"));
    marke.setPixelSize(46);
    marke.setBold(true);
    marke.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    p.setFont(marke);
    p.setPen(QColor(95, 35, 20));
    p.drawText(QPointF(82.0, 42.0), QStringLiteral("Brennholtbank"));

    p.setPen(QPen(QColor(235, 110, 20), 2.0));
    p.drawLine(QPointF(83.0, 49.0), QPointF(466.0, 49.0));

    QFont spruch(QStringLiteral("Liberation Sans"));
    spruch.setPixelSize(16);
    spruch.setItalic(true);
    spruch.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
    p.setFont(spruch);
    p.setPen(QColor(90, 90, 90));
    p.drawText(QRectF(83.0, 52.0, 383.0, 18.0), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Ihre Bank. Seit jeher."));
}

// The glyphs lie on the pixel grid, so that at scale 1 they are as crisp as
// the hand-set pixels they replace; at higher scales the edges are smooth.
void ZeichneGlyphe(QPainter& p, Bild bild) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    switch (bild) {
        case Bild::DreieckUnten:
            p.drawPolygon(QPolygonF({{3, 6}, {13, 6}, {8, 11}}));
            break;
        case Bild::DreieckRechts:  // the same triangle turned a quarter
            p.drawPolygon(QPolygonF({{6, 3}, {6, 13}, {11, 8}}));
            break;
        default: {
            // The button is 18 pixels high and shows the middle of the
            // picture, so the letter keeps to rows 3 to 18.
            p.drawEllipse(QPointF(6.0, 5.0), 2.0, 2.0);
            QPainterPath i;
            i.addRect(QRectF(5, 8, 3, 10));
            i.addRect(QRectF(3, 8, 2, 1));
            i.addRect(QRectF(3, 18, 7, 1));
            p.drawPath(i.simplified());
            break;
        }
    }
}

class TBildEngine : public QIconEngine {
public:
    explicit TBildEngine(Bild bild) : bild_(bild) {}

    void paint(QPainter* p, const QRect& rect, QIcon::Mode, QIcon::State) override {
        const QSize g = Bildgroesse(bild_);
        p->save();
        p->translate(rect.x() + (rect.width() - g.width()) / 2.0,
                     rect.y() + (rect.height() - g.height()) / 2.0);
        ZeichneBild(*p, bild_);
        p->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // `size` is in device pixels, `scale` the device pixel ratio. A button
    // asks on every paint; the picture is drawn again only for another size
    // or scale.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal scale) override {
        if (!gezeichnet_.isNull() && gezeichnet_.size() == size && skala_ == scale) {
            return gezeichnet_;
        }
        QImage bild(size, QImage::Format_ARGB32_Premultiplied);
        bild.fill(Qt::transparent);
        QPainter p(&bild);
        const QSize g = Bildgroesse(bild_);
        p.translate((size.width() - g.width() * scale) / 2.0,
                    (size.height() - g.height() * scale) / 2.0);
        p.scale(scale, scale);
        ZeichneBild(p, bild_);
        p.end();
        gezeichnet_ = QPixmap::fromImage(bild);
        skala_ = scale;
        return gezeichnet_;
    }

    QIconEngine* clone() const override { return new TBildEngine(bild_); }

private:
    Bild bild_;
    QPixmap gezeichnet_;
    qreal skala_ = 0;
};

}  // namespace

QSize Bildgroesse(Bild bild) {
    switch (bild) {
        case Bild::Logo:
            return {46, 57};
        case Bild::Banner:
            return {476, 73};
        case Bild::Info:
            return {12, 22};
        default:
            return {16, 16};
    }
}

void ZeichneBild(QPainter& p, Bild bild) {
    p.save();
    switch (bild) {
        case Bild::Logo:
            ZeichneMarke(p);
            break;
        case Bild::Banner:
            ZeichneBanner(p);
            break;
        default:
            ZeichneGlyphe(p, bild);
            break;
    }
    p.restore();
}

QPixmap Bildpixmap(Bild bild, qreal dpr) {
    const QSize g = Bildgroesse(bild);
    QImage bildchen(static_cast<int>(std::ceil(g.width() * dpr)),
                    static_cast<int>(std::ceil(g.height() * dpr)),
                    QImage::Format_ARGB32_Premultiplied);
    bildchen.fill(Qt::transparent);
    QPainter p(&bildchen);
    p.scale(dpr, dpr);
    ZeichneBild(p, bild);
    p.end();
    QPixmap pixmap = QPixmap::fromImage(bildchen);
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}

QIcon BildIcon(Bild bild) {
    return QIcon(new TBildEngine(bild));
}

}  // namespace ww
