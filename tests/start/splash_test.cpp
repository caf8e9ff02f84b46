// The splash window and the pictures the program embeds.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

#include "app/fehleranzeige.h"
#include "app/splash.h"

namespace {

TEST(SplashForm, HasItsLayoutAndNames) {
    ww::TSplashForm splash;
    EXPECT_EQ(splash.objectName(), "SplashForm");
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::SplashScreen));
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(splash.size(), QSize(479, 76));
    EXPECT_EQ(splash.minimumSize(), splash.maximumSize());
    EXPECT_EQ(splash.Panel1->objectName(), "Panel1");
    EXPECT_EQ(splash.Panel1->geometry(), QRect(0, 0, 479, 76));
    EXPECT_EQ(splash.Image1->objectName(), "Image1");
    EXPECT_EQ(splash.Image1->parentWidget(), splash.Panel1);
    EXPECT_EQ(splash.Image1->geometry(), QRect(2, 2, 475, 72));
    EXPECT_EQ(splash.Image1->pixmap().size(), QSize(476, 73));
}

TEST(SplashForm, IsCentredOnTheScreen) {
    ww::TSplashForm splash;
    const QRect schirm = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(splash.x(), schirm.x() + (schirm.width() - 479) / 2);
    EXPECT_EQ(splash.y(), schirm.y() + (schirm.height() - 76) / 2);
}

// Raised outer bevel, lowered inner bevel, and the banner unscaled from the
// top-left corner inside them, its last column and row cut off.
TEST(SplashForm, PaintsBevelsAndBannerPixelExact) {
    ww::TSplashForm splash;
    const QImage bild = splash.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(bild.size(), QSize(479, 76));
    const QRgb weiss = qRgb(255, 255, 255);
    const QRgb grau = qRgb(128, 128, 128);
    struct Punkt {
        int x, y;
        QRgb farbe;
    };
    for (const Punkt& p :
         {Punkt{0, 0, weiss}, Punkt{200, 0, weiss}, Punkt{0, 40, weiss}, Punkt{477, 0, weiss},
          Punkt{478, 0, grau}, Punkt{0, 75, grau}, Punkt{478, 40, grau}, Punkt{200, 75, grau},
          Punkt{478, 75, grau}, Punkt{1, 1, grau}, Punkt{200, 1, grau}, Punkt{1, 40, grau},
          Punkt{477, 1, weiss}, Punkt{477, 40, weiss}, Punkt{200, 74, weiss},
          Punkt{1, 74, weiss}}) {
        EXPECT_EQ(bild.pixel(p.x, p.y), p.farbe) << "at " << p.x << "," << p.y;
    }
    const QImage banner = QImage(QStringLiteral(":/bilder/banner.png"))
                              .convertToFormat(QImage::Format_RGB32)
                              .copy(0, 0, 475, 72);
    EXPECT_EQ(bild.copy(2, 2, 475, 72), banner);
}

TEST(SplashForm, ZeigeSofortReturnsWithTheWindowExposed) {
    ww::TSplashForm splash;
    splash.ZeigeSofort();
    EXPECT_TRUE(splash.isVisible());
    ASSERT_NE(splash.windowHandle(), nullptr);
    EXPECT_TRUE(splash.windowHandle()->isExposed());
}

// The windows rely on these: sizes from the layout, and the bottom-left
// pixel, whose colour the flat buttons make transparent.
struct BildZeile {
    const char* pfad;
    QSize groesse;
    QRgb untenLinks;
    int hoechstensFarben;  // 0: any
};

// ctest names each row by what this prints: the picture's file name.
void PrintTo(const BildZeile& z, std::ostream* os) {
    *os << QFileInfo(QString::fromLatin1(z.pfad)).fileName().toStdString();
}

class Bild : public ::testing::TestWithParam<BildZeile> {};

TEST_P(Bild, HaveSizeCornerAndColours) {
    const BildZeile& z = GetParam();
    const QImage bild(QString::fromLatin1(z.pfad));
    ASSERT_FALSE(bild.isNull()) << z.pfad;
    EXPECT_EQ(bild.size(), z.groesse);
    EXPECT_EQ(bild.pixel(0, bild.height() - 1), z.untenLinks);
    if (z.hoechstensFarben > 0) {
        ASSERT_EQ(bild.format(), QImage::Format_Indexed8);
        EXPECT_LE(bild.colorCount(), z.hoechstensFarben);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Resources, Bild,
    ::testing::Values(BildZeile{":/bilder/logo.png", {46, 57}, qRgba(0, 0, 0, 0), 0},
                      BildZeile{":/bilder/banner.png", {476, 73}, qRgb(255, 255, 255), 0},
                      BildZeile{":/bilder/dreieck_unten.png", {16, 16}, qRgb(0, 0, 255), 16},
                      BildZeile{":/bilder/dreieck_rechts.png", {16, 16}, qRgb(0, 0, 255), 16},
                      BildZeile{":/bilder/info.png", {12, 22}, qRgb(255, 255, 255), 16},
                      BildZeile{":/bilder/icon.png", {32, 32}, qRgba(0, 0, 0, 0), 16}));

// The two triangles are the same glyph turned: the down one is wider than
// high, the right one higher than wide, both black on the blue mask colour.
TEST(Bilder, TrianglesPointDownAndRight) {
    auto umriss = [](const QImage& bild) {
        QRect r;
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x) {
                if (bild.pixel(x, y) == qRgb(0, 0, 0)) r |= QRect(x, y, 1, 1);
            }
        }
        return r;
    };
    const QImage unten(QStringLiteral(":/bilder/dreieck_unten.png"));
    const QImage rechts(QStringLiteral(":/bilder/dreieck_rechts.png"));
    const QRect u = umriss(unten);
    const QRect r = umriss(rechts);
    ASSERT_TRUE(u.isValid() && r.isValid());
    EXPECT_GT(u.width(), u.height());
    EXPECT_GT(r.height(), r.width());
    // Widest at the top (down) and at the left (right).
    EXPECT_EQ(unten.pixel(u.left(), u.top()), qRgb(0, 0, 0));
    EXPECT_NE(unten.pixel(u.left(), u.bottom()), qRgb(0, 0, 0));
    EXPECT_EQ(rechts.pixel(r.left(), r.top()), qRgb(0, 0, 0));
    EXPECT_NE(rechts.pixel(r.right(), r.top()), qRgb(0, 0, 0));
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ww::TApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
