// The bitmaps the native Windows window takes its pictures from
// (resources/windows/bilder) are what the drawing code draws now: a changed
// picture needs them drawn again (cmake --build <build dir> --target ww-bilder).
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QString>
#include <cstdint>
#include <ostream>

#include "bildvergleich.h"
#include "qt/bilder.h"

namespace {

struct WindowsBild {
    ww::Bild bild;
    const char* name;
    int hoechsteSkala;
    bool maske;  // the shape only, white, painted in the text's colour
};

void PrintTo(const WindowsBild& b, std::ostream* os) {
    *os << b.name;
}

std::uint32_t Wort(const QByteArray& d, qsizetype lage, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(d[lage + i]);
    return v;
}

// Read as Windows reads it, by hand: Qt takes the fourth byte of a plain
// 32-bit bitmap for padding, and premultiplied alpha is not what it expects.
QImage LiesBmp(const QString& pfad, QString& fehler) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        fehler = datei.errorString();
        return {};
    }
    const QByteArray d = datei.readAll();
    if (d.size() < 54 || !d.startsWith("BM")) {
        fehler = QStringLiteral("no bitmap file");
        return {};
    }
    const std::uint32_t pixel = Wort(d, 10, 4);
    const std::uint32_t kopf = Wort(d, 14, 4);
    const auto breite = static_cast<std::int32_t>(Wort(d, 18, 4));
    const auto hoehe = static_cast<std::int32_t>(Wort(d, 22, 4));
    // BITMAPINFOHEADER, one plane, 32 bits, BI_RGB, bottom-up.
    if (kopf != 40 || Wort(d, 26, 2) != 1 || Wort(d, 28, 2) != 32 || Wort(d, 30, 4) != 0 ||
        breite <= 0 || hoehe <= 0 || pixel != 54 ||
        d.size() != qsizetype(pixel) + qsizetype(breite) * hoehe * 4) {
        fehler = QStringLiteral("not a 32-bit bottom-up bitmap of its own size");
        return {};
    }
    QImage bild(breite, hoehe, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < hoehe; ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int x = 0; x < breite; ++x) {
            const qsizetype p = pixel + (qsizetype(hoehe - 1 - y) * breite + x) * 4;
            zeile[x] = Wort(d, p, 4);  // B, G, R, A: 0xAARRGGBB
        }
    }
    return bild;
}

class Windowsbild : public testing::TestWithParam<WindowsBild> {};

TEST_P(Windowsbild, GezeichnetesBildInJederSkala) {
    const WindowsBild& b = GetParam();
    for (int skala = 1; skala <= b.hoechsteSkala; ++skala) {
        const QString datei = QStringLiteral(WW_WINDOWS_BILDER "/%1%2.bmp")
                                  .arg(QLatin1String(b.name),
                                       skala == 1 ? QString() : QStringLiteral("@%1x").arg(skala));
        SCOPED_TRACE(datei.toStdString());
        QString fehler;
        const QImage fertig = LiesBmp(datei, fehler);
        ASSERT_FALSE(fertig.isNull()) << fehler.toStdString();

        QImage gezeichnet = ww::Bildpixmap(b.bild, skala)
                                .toImage()
                                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (b.maske) {
            for (int y = 0; y < gezeichnet.height(); ++y) {
                auto* zeile = reinterpret_cast<QRgb*>(gezeichnet.scanLine(y));
                for (int x = 0; x < gezeichnet.width(); ++x) {
                    const int a = qAlpha(zeile[x]);
                    zeile[x] = qRgba(a, a, a, a);
                }
            }
        }
        // The banner's text comes from the installed fonts, see splash_test.cpp.
        const auto erlaubt = b.bild == ww::Bild::Banner ? ww::test::Abweichung::Schriftkanten
                                                        : ww::test::Abweichung::Keine;
        EXPECT_TRUE(ww::test::GleichesBild(
            fertig, gezeichnet, "windows-" + QFileInfo(datei).completeBaseName().toStdString(),
            erlaubt))
            << "redrawn by: cmake --build <build dir> --target ww-bilder";
    }
}

// Scale 3 for all but the banner, which is large and only shown briefly.
INSTANTIATE_TEST_SUITE_P(
    Alle, Windowsbild,
    testing::Values(WindowsBild{ww::Bild::Logo, "logo", 3, false},
                    WindowsBild{ww::Bild::Banner, "banner", 2, false},
                    WindowsBild{ww::Bild::DreieckUnten, "dreieck_unten", 3, true},
                    WindowsBild{ww::Bild::DreieckRechts, "dreieck_rechts", 3, true},
                    WindowsBild{ww::Bild::Info, "info", 3, true}),
    [](const testing::TestParamInfo<WindowsBild>& info) { return std::string(info.param.name); });

}  // namespace
