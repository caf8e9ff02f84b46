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

#include "bildvergleich.h"
#include "qt/bilder.h"
#include "qt/fehleranzeige.h"
#include "qt/splash.h"

namespace {

TEST(SplashForm, HatSeinenPlanUndSeineNamen) {
    ww::TSplashForm splash;
    EXPECT_EQ(splash.objectName(), "SplashForm");
    // What a desktop that lists it (a Wayland task bar) calls it.
    EXPECT_EQ(splash.windowTitle(), "Wechselwerk");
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

TEST(SplashForm, MittigAufDemBildschirm) {
    ww::TSplashForm splash;
    const QRect schirm = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(splash.x(), schirm.x() + (schirm.width() - 479) / 2);
    EXPECT_EQ(splash.y(), schirm.y() + (schirm.height() - 76) / 2);
}

// Raised outer bevel, lowered inner bevel, and the banner unscaled from the
// top-left corner inside them, its last column and row cut off.
TEST(SplashForm, MaltKantenUndBannerPixelgenau) {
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
    // The banner as it comes ready-drawn; whether that is what the drawing
    // code draws is Bilder.EingecheckteBannerSindDieGezeichneten' question.
    const QImage banner = QImage(QStringLiteral(":/bilder/banner.png"))
                              .convertToFormat(QImage::Format_RGB32)
                              .copy(0, 0, 475, 72);
    EXPECT_TRUE(ww::test::GleichesBild(banner, bild.copy(2, 2, 475, 72), "splash-banner"));
}

TEST(SplashForm, ZeigeSofortKehrtMitSichtbaremFensterZurueck) {
    ww::TSplashForm splash;
    splash.ZeigeSofort();
    EXPECT_TRUE(splash.isVisible());
    ASSERT_NE(splash.windowHandle(), nullptr);
    EXPECT_TRUE(splash.windowHandle()->isExposed());
}

// The splash takes the banner ready-drawn at scales 1 and 2; it must be what
// the drawing code makes, or a change to the one would not reach the other.
// Its text comes from the installed Liberation fonts, whose versions blend
// glyph edges differently: only those blends may differ.
TEST(Bilder, EingecheckteBannerSindDieGezeichneten) {
    for (const auto& [datei, dpr] : {std::pair{"banner", 1.0}, std::pair{"banner@2x", 2.0}}) {
        const QImage fertig = QImage(QStringLiteral(":/bilder/%1.png").arg(QLatin1String(datei)))
                                  .convertToFormat(QImage::Format_RGB32);
        const QImage gezeichnet =
            ww::Bildpixmap(ww::Bild::Banner, dpr).toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(
            ww::test::GleichesBild(fertig, gezeichnet, datei, ww::test::Abweichung::Schriftkanten))
            << "redrawn by: cmake --build <build dir> --target ww-bilder";
    }
}

// The application icon: 32 x 32 in 16 colours, transparent around the sign.
TEST(Bilder, IconHatGroesseEckeUndFarben) {
    const QImage bild(QStringLiteral(":/bilder/icon.png"));
    ASSERT_FALSE(bild.isNull());
    EXPECT_EQ(bild.size(), QSize(32, 32));
    EXPECT_EQ(bild.pixel(0, 31), qRgba(0, 0, 0, 0));
    ASSERT_EQ(bild.format(), QImage::Format_Indexed8);
    EXPECT_LE(bild.colorCount(), 16);
}

// The pictures drawn at run time: the layout's size at every scale, drawn at
// the full resolution of the scale, the glyphs black on transparent.
struct BildZeile {
    ww::Bild bild;
    const char* name;
    QSize groesse;
    QRgb untenLinks;
};

void PrintTo(const BildZeile& z, std::ostream* os) {
    *os << z.name;
}

class Bild : public ::testing::TestWithParam<BildZeile> {};

TEST_P(Bild, GroesseDesPlansInJederSkala) {
    const BildZeile& z = GetParam();
    EXPECT_EQ(ww::Bildgroesse(z.bild), z.groesse);
    for (const qreal dpr : {1.0, 1.5, 2.0}) {
        const QPixmap pixmap = ww::Bildpixmap(z.bild, dpr);
        EXPECT_EQ(pixmap.deviceIndependentSize().toSize(), z.groesse) << dpr;
        EXPECT_EQ(pixmap.size(), (QSizeF(z.groesse) * dpr).toSize()) << dpr;
        const QImage bild = pixmap.toImage();
        EXPECT_EQ(bild.pixel(0, bild.height() - 1), z.untenLinks) << dpr;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Laufzeit, Bild,
    ::testing::Values(BildZeile{ww::Bild::Logo, "Logo", {46, 57}, qRgba(0, 0, 0, 0)},
                      BildZeile{ww::Bild::Banner, "Banner", {476, 73}, qRgb(255, 255, 255)},
                      BildZeile{ww::Bild::DreieckUnten, "DreieckUnten", {16, 16}, 0},
                      BildZeile{ww::Bild::DreieckRechts, "DreieckRechts", {16, 16}, 0},
                      BildZeile{ww::Bild::Info, "Info", {12, 22}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// What is black in a picture drawn at `dpr`, in logical pixels.
QRectF Umriss(ww::Bild bild, qreal dpr) {
    const QImage b = ww::Bildpixmap(bild, dpr).toImage();
    QRect r;
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) {
            if (qAlpha(b.pixel(x, y)) > 128) r |= QRect(x, y, 1, 1);
        }
    }
    return QRectF(r.x() / dpr, r.y() / dpr, r.width() / dpr, r.height() / dpr);
}

// The two triangles are the same glyph turned: the down one is wider than
// high, the right one higher than wide; at scale 2 they are drawn with twice
// the pixels, not enlarged from scale 1 (which would leave the same outline
// but no finer steps on the slanted edges).
TEST(Bilder, DreieckeZeigenNachUntenUndRechtsInJederSkala) {
    for (const qreal dpr : {1.0, 1.5, 2.0}) {
        const QRectF u = Umriss(ww::Bild::DreieckUnten, dpr);
        const QRectF r = Umriss(ww::Bild::DreieckRechts, dpr);
        ASSERT_TRUE(u.isValid() && r.isValid()) << dpr;
        EXPECT_GT(u.width(), u.height()) << dpr;
        EXPECT_GT(r.height(), r.width()) << dpr;
        EXPECT_NEAR(u.center().x(), 8.0, 0.75) << dpr;
        EXPECT_NEAR(r.center().y(), 8.0, 0.75) << dpr;
    }
    // Widest at the top: the row below the top edge is wider than the one
    // above the tip.
    const QImage unten = ww::Bildpixmap(ww::Bild::DreieckUnten, 2.0).toImage();
    auto breite = [&unten](int y) {
        int n = 0;
        for (int x = 0; x < unten.width(); ++x) n += qAlpha(unten.pixel(x, y)) > 128;
        return n;
    };
    EXPECT_GE(breite(12), 18);  // logical row 6: ten pixels wide at scale 1
    EXPECT_LT(breite(20), 4);
    // Finer than an enlarged scale-1 picture, whose rows come in equal pairs:
    // the slanted edges step with every device row.
    EXPECT_GT(breite(12), breite(13));
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ww::TApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
