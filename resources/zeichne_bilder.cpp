// Draws into resources/ what the program takes ready-made: the application
// icon (bilder/icon.png and the Windows icon file) and the splash window's
// banner at scales 1 and 2, so that the program need not load fonts before
// its splash can show; at other scales, and for the windows' own pictures, it
// draws them itself (src/qt/bilder.cpp). The native Windows window has no
// drawing code of its own for them: it takes all its pictures from here, as
// bitmaps in windows/bilder (see WindowsBmp). The results are committed, so a
// normal build never runs this; run it after changing a picture:
//   cmake --build <build dir> --target ww-bilder
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>
#include <QString>
#include <cstdio>
#include <initializer_list>
#include <utility>

#include "icon_zeichnen.h"
#include "qt/bilder.h"

namespace {

using namespace ww::icon;

// Qt's icon writer stores 32 bits per pixel; the Windows icon is to keep its
// 16 colours, so it is written by hand: 4-bit images, each with its AND mask.
QByteArray Ico16(std::initializer_list<QImage> bilder) {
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
    auto zeilen = [](const QImage& bild) {  // bytes per row of the colours and of the mask
        const int w = bild.width();
        return std::pair{(w / 2 + 3) / 4 * 4, ((w + 7) / 8 + 3) / 4 * 4};
    };
    auto groesse = [&zeilen](const QImage& bild) {
        const auto [xorZeile, andZeile] = zeilen(bild);
        return quint32(40 + 16 * 4 + (xorZeile + andZeile) * bild.height());
    };

    const int anzahl = int(bilder.size());
    folge16({0, 1, anzahl});  // icon directory
    quint32 lage = 6 + 16 * quint32(anzahl);
    for (const QImage& bild : bilder) {  // its entries: 16 colours, 4 bits
        for (int v : {bild.width(), bild.height(), 16, 0}) u8(v);
        folge16({1, 4});
        folge32({groesse(bild), lage});
        lage += groesse(bild);
    }
    for (const QImage& bild : bilder) {
        const int w = bild.width();
        const int h = bild.height();
        const auto [xorZeile, andZeile] = zeilen(bild);
        // Bitmap header; the height counts the mask too.
        folge32({40, quint32(w), quint32(2 * h)});
        folge16({1, 4});
        folge32({0, groesse(bild) - 40, 0, 0, 16, 0});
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
    }
    return daten;
}

// A picture for the native Windows window (resources/windows/bilder.rc.in):
// a bitmap file of 32 bits per pixel with a BITMAPINFOHEADER, rows bottom-up,
// blue, green, red, alpha, the colours premultiplied by alpha, as AlphaBlend
// takes them. A `maske` keeps only the shape, so that the window paints it in
// the colour of the text: white with the picture's alpha, i.e. all four bytes
// equal to alpha.
QByteArray WindowsBmp(const QImage& bild, bool maske) {
    const QImage p = bild.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = p.width();
    const int h = p.height();
    const quint32 pixelbytes = quint32(w) * quint32(h) * 4;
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
    u8('B');  // file header
    u8('M');
    u32(14 + 40 + pixelbytes);
    u32(0);
    u32(14 + 40);
    for (quint32 v : {40u, quint32(w), quint32(h)}) u32(v);  // info header, height > 0: bottom-up
    u16(1);
    u16(32);
    for (quint32 v : {0u /* BI_RGB */, pixelbytes, 0u, 0u, 0u, 0u}) u32(v);
    for (int y = h - 1; y >= 0; --y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(p.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb c = zeile[x];
            const int a = qAlpha(c);
            if (maske) {
                for (int i = 0; i < 4; ++i) u8(a);
            } else {
                for (int v : {qBlue(c), qGreen(c), qRed(c), a}) u8(v);
            }
        }
    }
    return daten;
}

// Written to a new file beside it and renamed over the old one, so that
// whatever stood at the path is replaced, never written through.
bool SchreibeNeu(const QByteArray& daten, const QString& pfad) {
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(daten) != daten.size() ||
        !datei.commit()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(pfad), qPrintable(datei.errorString()));
        return false;
    }
    std::printf("%s\n", qPrintable(pfad));
    return true;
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
    for (const char* ordner : {"bilder", "windows/bilder"}) {
        if (!ziel.mkpath(QString::fromLatin1(ordner))) {
            std::fprintf(stderr, "cannot create %s/%s\n", argv[1], ordner);
            return 1;
        }
    }
    auto in = [&ziel](const char* name) { return ziel.filePath(QString::fromLatin1(name)); };
    auto banner = [](qreal dpr) {
        return ww::Bildpixmap(ww::Bild::Banner, dpr)
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };

    bool gut = true;
    const QImage icon = Icon32();
    gut &= Schreibe(icon, in("bilder/icon.png"), "png");
    // Windows shrinks the 32 x 32 picture into a blur where it needs 16 x 16.
    gut &= SchreibeDatei(Ico16({icon, Icon16()}), in("wechselwerk.ico"));
    gut &= Schreibe(banner(1.0), in("bilder/banner.png"), "png");
    gut &= Schreibe(banner(2.0), in("bilder/banner@2x.png"), "png");

    // The Windows window's pictures, at the scales it finds ready and scales
    // down from. Scale 3 serves 250 % and 300 %; the banner, the largest by
    // far, stops at 2 and is scaled up above 200 %.
    struct WindowsBild {
        ww::Bild bild;
        const char* name;
        bool maske;
        int hoechsteSkala;
    };
    for (const WindowsBild& b : {WindowsBild{ww::Bild::Logo, "logo", false, 3},
                                 WindowsBild{ww::Bild::Banner, "banner", false, 2},
                                 WindowsBild{ww::Bild::DreieckUnten, "dreieck_unten", true, 3},
                                 WindowsBild{ww::Bild::DreieckRechts, "dreieck_rechts", true, 3},
                                 WindowsBild{ww::Bild::Info, "info", true, 3}}) {
        for (int skala = 1; skala <= b.hoechsteSkala; ++skala) {
            const QString name =
                skala == 1 ? QStringLiteral("windows/bilder/%1.bmp").arg(QLatin1String(b.name))
                           : QStringLiteral("windows/bilder/%1@%2x.bmp")
                                 .arg(QLatin1String(b.name))
                                 .arg(skala);
            const QImage bild = ww::Bildpixmap(b.bild, skala).toImage();
            gut &= SchreibeNeu(WindowsBmp(bild, b.maske), ziel.filePath(name));
        }
    }
    return gut ? 0 : 1;
}
