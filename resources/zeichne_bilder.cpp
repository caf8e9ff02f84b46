// Draws the application icon into resources/bilder/ and the icon files beside
// it; the windows' own pictures are drawn at run time (src/app/bilder.cpp). The results are
// committed, so a normal build never runs this; run it after changing a picture:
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

namespace {

// The sixteen colours of a classic VGA palette; the small icon uses only these.
enum Farbe {
    kSchwarz = 0,
    kDunkelrot,
    kDunkelgruen,
    kOliv,
    kMarine,
    kPurpur,
    kPetrol,
    kSilber,
    kGrau,
    kRot,
    kGruen,
    kGelb,
    kBlau,
    kMagenta,
    kTuerkis,
    kWeiss,
};

QVector<QRgb> Palette16() {
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

// The euro sign in a square of side s: an open ring with two bars.
QPainterPath EuroZeichen(double s) {
    const QPointF mitte(0.57 * s, 0.5 * s);
    const double aussen = 0.40 * s;
    const double innen = 0.27 * s;
    const double oeffnung = 42.0;  // half the opening to the right, in degrees
    QRectF ra(mitte.x() - aussen, mitte.y() - aussen, 2 * aussen, 2 * aussen);
    QRectF ri(mitte.x() - innen, mitte.y() - innen, 2 * innen, 2 * innen);

    QPainterPath ring;
    ring.arcMoveTo(ra, oeffnung);
    ring.arcTo(ra, oeffnung, 360.0 - 2 * oeffnung);
    QPainterPath innenBogen;
    innenBogen.arcMoveTo(ri, -oeffnung);
    ring.lineTo(innenBogen.currentPosition());
    ring.arcTo(ri, -oeffnung, -(360.0 - 2 * oeffnung));
    ring.closeSubpath();

    const double dicke = 0.085 * s;
    const double links = 0.08 * s;
    const double rechts = mitte.x() + 0.10 * s;
    QPainterPath balken;
    balken.addRect(QRectF(links, mitte.y() - 0.085 * s - dicke, rechts - links, dicke));
    balken.addRect(QRectF(links - 0.03 * s, mitte.y() + 0.085 * s - dicke, rechts - links, dicke));

    return ring.united(balken).simplified();
}

// The 32 x 32 application icon in 16 colours: red, with a dark red shadow at
// the lower right so it stays visible on red backgrounds; the rest transparent.
QImage Icon32() {
    constexpr int kGross = 8;  // supersampling, then a hard threshold: no half-tones
    QImage fein(32 * kGross, 32 * kGross, QImage::Format_ARGB32_Premultiplied);
    fein.fill(Qt::transparent);
    {
        QPainter p(&fein);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(EuroZeichen(32.0 * kGross), Qt::black);
    }
    QImage klein = fein.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    QVector<QRgb> palette = Palette16();
    palette[kSchwarz] = qRgba(0, 0, 0, 0);  // index 0 is the transparent entry
    QImage bild(32, 32, QImage::Format_Indexed8);
    bild.setColorTable(palette);
    bild.fill(kSchwarz);
    auto gesetzt = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < 32 && y < 32 && qAlpha(klein.pixel(x, y)) >= 128;
    };
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (gesetzt(x, y)) {
                bild.setPixel(x, y, kRot);
            } else if (gesetzt(x - 1, y - 1) || gesetzt(x - 1, y) || gesetzt(x, y - 1)) {
                bild.setPixel(x, y, kDunkelrot);
            }
        }
    }
    return bild;
}

// Larger icons for desktop menus, in full colour and smooth.
QImage IconGross(int s) {
    QImage bild(s, s, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath euro = EuroZeichen(s);
    p.fillPath(euro.translated(s / 32.0, s / 32.0), QColor(128, 0, 0));
    QLinearGradient verlauf(0, 0, 0, s);
    verlauf.setColorAt(0.0, QColor(240, 40, 30));
    verlauf.setColorAt(1.0, QColor(200, 0, 0));
    p.fillPath(euro, verlauf);
    p.end();
    return bild.convertToFormat(QImage::Format_ARGB32);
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
    for (const char* ordner : {"bilder", "icons/48x48", "icons/128x128"}) {
        if (!ziel.mkpath(QString::fromLatin1(ordner))) {
            std::fprintf(stderr, "cannot create %s/%s\n", argv[1], ordner);
            return 1;
        }
    }
    auto in = [&ziel](const char* name) { return ziel.filePath(QString::fromLatin1(name)); };

    bool gut = true;
    const QImage icon = Icon32();
    gut &= Schreibe(icon, in("bilder/icon.png"), "png");
    gut &= SchreibeDatei(Ico16(icon), in("wechselwerk.ico"));
    gut &= Schreibe(IconGross(48), in("icons/48x48/wechselwerk.png"), "png");
    gut &= Schreibe(IconGross(128), in("icons/128x128/wechselwerk.png"), "png");
    return gut ? 0 : 1;
}
