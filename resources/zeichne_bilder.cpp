// Draws every picture of the program into resources/bilder/ and the icon
// files beside it. The results are committed, so a normal build never runs
// this; run it after changing a picture:
//   cmake --build <build dir> --target ww-bilder
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QTextStream>
#include <QVector>
#include <cstdio>
#include <initializer_list>

#include "icon_zeichnen.h"

namespace {

using namespace ww::icon;

QImage Leer16(int w, int h, Farbe grund) {
    QImage bild(w, h, QImage::Format_Indexed8);
    bild.setColorTable(Palette16());
    bild.fill(grund);
    return bild;
}

// Glyph pictures are drawn pixel by pixel from a picture in text, one
// character per pixel: '#' black, anything else the background.
QImage AusText(const char* const* zeilen, int w, int h, Farbe grund) {
    QImage bild = Leer16(w, h, grund);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w && zeilen[y][x] != '\0'; ++x) {
            if (zeilen[y][x] == '#') bild.setPixel(x, y, kSchwarz);
        }
    }
    return bild;
}

// Compact state of the size button: the table can be opened below.
QImage DreieckUnten() {
    static const char* const kZeilen[16] = {
        "................", "................", "................", "................",
        "................", "................", "...##########...", "....########....",
        ".....######.....", "......####......", ".......##.......", "................",
        "................", "................", "................", "................",
    };
    return AusText(kZeilen, 16, 16, kBlau);
}

QImage DreieckRechts() {
    QImage unten = DreieckUnten();
    // The same triangle turned a quarter, so both have the same weight.
    QImage bild = Leer16(16, 16, kBlau);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) bild.setPixel(x, y, unten.pixelIndex(15 - y, x));
    }
    return bild;
}

// A serif lower-case "i". The button it sits on is only 18 pixels high and
// shows the middle of the picture, so the letter keeps to rows 3 to 18.
QImage InfoI() {
    static const char* const kZeilen[22] = {
        "............", "............", "............", ".....##.....", "....####....",
        "....####....", ".....##.....", "............", "...#####....", ".....###....",
        ".....###....", ".....###....", ".....###....", ".....###....", ".....###....",
        ".....###....", ".....###....", ".....###....", "...#######..", "............",
        "............", "............",
    };
    return AusText(kZeilen, 12, 22, kWeiss);
}

// The bank's mark: a shield with a small stack of logs and a flame above them.
// Drawn in a 46 x 57 box; the banner uses it scaled.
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

QImage Logo() {
    QImage bild(46, 57, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    ZeichneMarke(p);
    p.end();
    return bild.convertToFormat(QImage::Format_ARGB32);
}

// The word mark with the slogan beneath, on white. The splash shows 475 x 72
// of its 476 x 73 pixels, so nothing lies in the last column or row.
QImage Banner() {
    QImage bild(476, 73, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    p.save();
    p.translate(10.0, 4.0);
    p.scale(62.0 / 57.0, 62.0 / 57.0);
    ZeichneMarke(p);
    p.restore();

    QFont marke("Liberation Serif");
    marke.setPixelSize(46);
    marke.setBold(true);
    marke.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    p.setFont(marke);
    p.setPen(QColor(95, 35, 20));
    p.drawText(QPointF(82.0, 42.0), QStringLiteral("Brennholtbank"));

    p.setPen(QPen(QColor(235, 110, 20), 2.0));
    p.drawLine(QPointF(83.0, 49.0), QPointF(466.0, 49.0));

    QFont spruch("Liberation Sans");
    spruch.setPixelSize(16);
    spruch.setItalic(true);
    spruch.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
    p.setFont(spruch);
    p.setPen(QColor(90, 90, 90));
    p.drawText(QRectF(83.0, 52.0, 383.0, 18.0), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Ihre Bank. Seit jeher."));
    p.end();
    return bild;
}

// Qt's icon writer stores 32 bits per pixel; the Windows icon is to keep its
// 16 colours, so it is written by hand: one 4-bit image with its AND mask.
QByteArray Ico16(const QImage& bild) {
    const int w = bild.width();
    const int h = bild.height();
    const int xorZeile = (w / 2 + 3) / 4 * 4;
    const int andZeile = ((w + 7) / 8 + 3) / 4 * 4;
    const quint32 groesse = 40 + 16 * 4 + xorZeile * h + andZeile * h;

    QByteArray daten;
    auto u8 = [&daten](int v) { daten.append(static_cast<char>(v & 0xff)); };
    auto u16 = [&u8](int v) {
        u8(v);
        u8(v >> 8);
    };
    auto u32 = [&u16](quint32 v) {
        u16(int(v & 0xffff));
        u16(int(v >> 16));
    };
    auto folge16 = [&u16](std::initializer_list<int> werte) {
        for (int v : werte) u16(v);
    };
    auto folge32 = [&u32](std::initializer_list<quint32> werte) {
        for (quint32 v : werte) u32(v);
    };

    folge16({0, 1, 1});                 // icon directory with one image
    for (int v : {w, h, 16, 0}) u8(v);  // its entry: 16 colours, 4 bits, offset 22
    folge16({1, 4});
    folge32({groesse, 6 + 16});
    // Bitmap header; the height counts the mask too.
    folge32({40, quint32(w), quint32(2 * h)});
    folge16({1, 4});
    folge32({0, groesse - 40, 0, 0, 16, 0});
    for (int i = 0; i < 16; ++i) {
        const QRgb c = i < bild.colorCount() ? bild.color(i) : 0;
        for (int v : {qBlue(c), qGreen(c), qRed(c), 0}) u8(v);
    }
    auto durchsichtig = [&bild](int x, int y) { return qAlpha(bild.pixel(x, y)) < 128; };
    for (int y = h - 1; y >= 0; --y) {  // rows bottom-up
        QByteArray zeile(xorZeile, '\0');
        for (int x = 0; x < w; ++x) {
            const int index = durchsichtig(x, y) ? 0 : bild.pixelIndex(x, y);
            zeile[x / 2] = char(zeile[x / 2] | (x % 2 ? index : index << 4));
        }
        daten.append(zeile);
    }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray zeile(andZeile, '\0');
        for (int x = 0; x < w; ++x) {
            if (durchsichtig(x, y)) zeile[x / 8] = char(zeile[x / 8] | (0x80 >> (x % 8)));
        }
        daten.append(zeile);
    }
    return daten;
}

bool SchreibeDatei(const QByteArray& daten, const QString& pfad) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(daten) != daten.size()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(pfad), qPrintable(datei.errorString()));
        return false;
    }
    std::printf("%s\n", qPrintable(pfad));
    return true;
}

bool Schreibe(const QImage& bild, const QString& pfad, const char* format) {
    QImageWriter schreiber(pfad, format);
    if (!schreiber.write(bild)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(pfad), qPrintable(schreiber.errorString()));
        return false;
    }
    std::printf("%s\n", qPrintable(pfad));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Text needs a QGuiApplication, but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <resources directory>\n", argv[0]);
        return 2;
    }
    const QDir ziel(QString::fromLocal8Bit(argv[1]));
    for (const char* ordner : {"bilder"}) {
        if (!ziel.mkpath(QString::fromLatin1(ordner))) {
            std::fprintf(stderr, "cannot create %s/%s\n", argv[1], ordner);
            return 1;
        }
    }
    auto in = [&ziel](const char* name) { return ziel.filePath(QString::fromLatin1(name)); };

    bool gut = true;
    gut &= Schreibe(Logo(), in("bilder/logo.png"), "png");
    gut &= Schreibe(Banner(), in("bilder/banner.png"), "png");
    gut &= Schreibe(DreieckUnten(), in("bilder/dreieck_unten.png"), "png");
    gut &= Schreibe(DreieckRechts(), in("bilder/dreieck_rechts.png"), "png");
    gut &= Schreibe(InfoI(), in("bilder/info.png"), "png");
    const QImage icon = Icon32();
    gut &= Schreibe(icon, in("bilder/icon.png"), "png");
    gut &= SchreibeDatei(Ico16(icon), in("wechselwerk.ico"));
    return gut ? 0 : 1;
}
