// Draws into resources/ what the program takes ready-made: the application
// icon (bilder/icon.png and the Windows icon file) and the splash window's
// banner at scales 1 and 2, so that the program need not load fonts before
// its splash can show; at other scales, and for the windows' own pictures, it
// draws them itself (src/qt/bilder.cpp). The results are committed, so a
// normal build never runs this; run it after changing a picture:
//   cmake --build <build dir> --target ww-bilder
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QString>
#include <cstdio>
#include <initializer_list>
#include <utility>

#include "qt/bilder.h"
#include "icon_zeichnen.h"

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
    if (!ziel.mkpath(QStringLiteral("bilder"))) {
        std::fprintf(stderr, "cannot create %s/bilder\n", argv[1]);
        return 1;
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
    return gut ? 0 : 1;
}
