// The application icon as the desktop and Windows show it.
#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <QString>
#include <algorithm>
#include <vector>

#include "icon_zeichnen.h"

namespace {

// Up to 32 pixels the icon is drawn for its size: every pixel either belongs
// to the sign or is transparent, no blurred edge; and the sign fills its square.
TEST(IconKlein, KeineHalbdurchsichtigenPixel) {
    for (int s : {16, 22, 24, 32}) {
        const QImage bild = ww::icon::IconKlein(s);
        ASSERT_EQ(bild.size(), QSize(s, s));
        int links = s, rechts = -1, oben = s, unten = -1;
        for (int y = 0; y < s; ++y) {
            for (int x = 0; x < s; ++x) {
                const int alpha = qAlpha(bild.pixel(x, y));
                ASSERT_TRUE(alpha == 0 || alpha == 255) << s << " px at " << x << "," << y;
                if (alpha == 0) continue;
                links = std::min(links, x);
                rechts = std::max(rechts, x);
                oben = std::min(oben, y);
                unten = std::max(unten, y);
            }
        }
        EXPECT_GE(rechts - links + 1, s * 3 / 4) << s;
        EXPECT_GE(unten - oben + 1, s * 3 / 4) << s;
    }
}

// The Windows icon file is what the drawing code makes (cmake --build <build
// dir> --target ww-bilder), with a 16 x 16 picture of its own for the small
// icon, which Windows would otherwise shrink from the 32 x 32 one.
TEST(IconDatei, HaeltGezeichneteBilderIn32Und16) {
    QImageReader leser(QStringLiteral(WW_ICO));
    std::vector<QImage> bilder;
    do {
        const QImage bild = leser.read();
        ASSERT_FALSE(bild.isNull()) << leser.errorString().toStdString();
        bilder.push_back(bild.convertToFormat(QImage::Format_ARGB32));
    } while (leser.jumpToNextImage());
    ASSERT_EQ(bilder.size(), 2u);
    EXPECT_EQ(bilder[0], ww::icon::Icon32().convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(bilder[1], ww::icon::Icon16().convertToFormat(QImage::Format_ARGB32));
}

}  // namespace
