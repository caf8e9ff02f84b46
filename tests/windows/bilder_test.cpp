// The window's pictures as ZeichneBild draws them from the program's bitmap
// resources (this test program carries its own copy), at the scales of
// common monitors, into a 32-bit DIB section read back pixel by pixel.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>

#include "win32/bilder.h"
#include "win32/darstellung.h"

namespace {

using ww::Bildinhalt;
using ww::win32::Skaliert;
using ww::win32::ZeichneBild;

// Blue in the low byte, alpha in the high one, as the DIB holds them.
constexpr std::uint32_t kGrund = 0xff204060;
constexpr std::uint32_t kGelb = 0xffffff00;
constexpr std::uint32_t kBlau = 0xff0000ff;
constexpr std::uint32_t kWeiss = 0xffffffff;

// A DIB section of one colour, selected into a memory DC.
class Leinwand {
public:
    Leinwand(int breite, int hoehe) : breite_(breite), hoehe_(hoehe) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = breite;
        info.bmiHeader.biHeight = -hoehe;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        pixel_ = static_cast<std::uint32_t*>(bits);
        dc_ = CreateCompatibleDC(nullptr);
        if (bitmap_ != nullptr && dc_ != nullptr) vorher_ = SelectObject(dc_, bitmap_);
        if (pixel_ != nullptr) std::fill(pixel_, pixel_ + breite * hoehe, kGrund);
    }
    ~Leinwand() {
        if (dc_ != nullptr) {
            if (vorher_ != nullptr) SelectObject(dc_, vorher_);
            DeleteDC(dc_);
        }
        if (bitmap_ != nullptr) DeleteObject(bitmap_);
    }
    Leinwand(const Leinwand&) = delete;
    Leinwand& operator=(const Leinwand&) = delete;

    bool Gut() const { return pixel_ != nullptr && vorher_ != nullptr; }
    HDC Dc() const { return dc_; }
    int Breite() const { return breite_; }
    int Hoehe() const { return hoehe_; }
    std::uint32_t Pixel(int x, int y) const {
        GdiFlush();
        return pixel_[y * breite_ + x];
    }

private:
    int breite_, hoehe_;
    HBITMAP bitmap_ = nullptr;
    HDC dc_ = nullptr;
    HGDIOBJ vorher_ = nullptr;
    std::uint32_t* pixel_ = nullptr;
};

struct Punkt {
    double x, y;  // logical pixels
};

// Each picture with what its drawing code puts where, in logical pixels.
struct Fall {
    Bildinhalt bild;
    const char* name;
    int breite, hoehe;
    Punkt umrissVon, umrissBis;  // the box around all that is drawn
    Punkt innen;                 // well inside the picture
    bool eckeDurchsichtig;       // the top left corner
};

void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

constexpr Fall kFaelle[] = {
    {Bildinhalt::Logo, "Logo", 46, 57, {1, 2}, {45, 57}, {8, 15}, true},          // shield, light
    {Bildinhalt::Banner, "Banner", 476, 73, {0, 0}, {476, 73}, {470, 2}, false},  // white
    {Bildinhalt::DreieckUnten, "DreieckUnten", 16, 16, {3, 6}, {13, 11}, {8, 7.5}, true},
    {Bildinhalt::DreieckRechts, "DreieckRechts", 16, 16, {6, 3}, {11, 13}, {7.5, 8}, true},
    {Bildinhalt::Info, "Info", 12, 22, {3, 3}, {10, 19}, {6.5, 12}, true},
};

constexpr UINT kDpis[] = {96, 120, 144, 192, 288};

bool Maske(Bildinhalt b) {
    return b != Bildinhalt::Logo && b != Bildinhalt::Banner;
}

class Bild : public testing::TestWithParam<Fall> {};

// Drawn into a box of its size at each scale: the right size in the right
// place, opaque where the picture is, the background kept where it is
// transparent and everywhere outside the box; the signs in the given colour.
TEST_P(Bild, GroesseUndPlatzInJederSkala) {
    const Fall& f = GetParam();
    for (const UINT dpi : kDpis) {
        SCOPED_TRACE(testing::Message() << "dpi " << dpi);
        const double s = dpi / 96.0;
        const int w = Skaliert(f.breite, dpi);
        const int h = Skaliert(f.hoehe, dpi);
        constexpr int kRand = 7;
        Leinwand l(w + 2 * kRand, h + 2 * kRand);
        ASSERT_TRUE(l.Gut());
        const RECT ziel{kRand, kRand, kRand + w, kRand + h};
        ZeichneBild(l.Dc(), f.bild, ziel, dpi, RGB(255, 255, 0));

        int links = l.Breite(), oben = l.Hoehe(), rechts = -1, unten = -1;
        int draussen = 0;
        for (int y = 0; y < l.Hoehe(); ++y) {
            for (int x = 0; x < l.Breite(); ++x) {
                if (l.Pixel(x, y) == kGrund) continue;
                if (x < ziel.left || x >= ziel.right || y < ziel.top || y >= ziel.bottom) {
                    ++draussen;
                }
                links = std::min(links, x);
                oben = std::min(oben, y);
                rechts = std::max(rechts, x + 1);
                unten = std::max(unten, y + 1);
            }
        }
        EXPECT_EQ(draussen, 0) << "pixels drawn outside the box";
        ASSERT_GE(rechts, 0) << "nothing drawn";
        // Antialiased edges may reach a pixel further, or fade below one step.
        const double toleranz = 2.0;
        EXPECT_NEAR(links - ziel.left, f.umrissVon.x * s, toleranz);
        EXPECT_NEAR(oben - ziel.top, f.umrissVon.y * s, toleranz);
        EXPECT_NEAR(rechts - ziel.left, f.umrissBis.x * s, toleranz);
        EXPECT_NEAR(unten - ziel.top, f.umrissBis.y * s, toleranz);

        const std::uint32_t innen = l.Pixel(ziel.left + static_cast<int>(f.innen.x * s),
                                            ziel.top + static_cast<int>(f.innen.y * s));
        if (Maske(f.bild)) {
            EXPECT_EQ(innen, kGelb) << std::hex << innen;
        } else if (f.bild == Bildinhalt::Banner) {
            EXPECT_EQ(innen, kWeiss) << std::hex << innen;  // its own colours, not the given one
        } else {
            // The shield's light ground, not mixed with the dark background.
            EXPECT_GE((innen >> 16) & 0xff, 235u) << std::hex << innen;
            EXPECT_GE((innen >> 8) & 0xff, 220u) << std::hex << innen;
            EXPECT_GE(innen & 0xff, 190u) << std::hex << innen;
        }
        if (f.eckeDurchsichtig) {
            EXPECT_EQ(l.Pixel(ziel.left, ziel.top), kGrund);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Alle, Bild, testing::ValuesIn(kFaelle),
                         [](const testing::TestParamInfo<Fall>& info) {
                             return std::string(info.param.name);
                         });

// A sign drawn again in another colour is drawn in that colour, at once and
// after a size in between: the scaled pictures are kept per colour and size.
TEST(Zeichen, NimmtJedeGegebeneFarbe) {
    for (const UINT dpi : kDpis) {
        SCOPED_TRACE(testing::Message() << "dpi " << dpi);
        const int seite = Skaliert(16, dpi);
        const RECT ziel{0, 0, seite, seite};
        const int mitte = static_cast<int>(8 * dpi / 96.0);
        for (const auto& [farbe, erwartet] :
             {std::pair{RGB(255, 255, 0), kGelb}, std::pair{RGB(0, 0, 255), kBlau},
              std::pair{RGB(255, 255, 0), kGelb}}) {
            Leinwand l(seite, seite);
            ASSERT_TRUE(l.Gut());
            ZeichneBild(l.Dc(), Bildinhalt::DreieckUnten, ziel, dpi, farbe);
            EXPECT_EQ(l.Pixel(mitte, mitte), erwartet) << std::hex << l.Pixel(mitte, mitte);
        }
    }
}

// The "i" in its button, 23 x 18, shows its middle: the letter's dot and
// foot inside, the spare rows above and below cut off.
TEST(Zeichen, InfoZeigtSeineMitteImKnopf) {
    for (const UINT dpi : {96u, 144u, 192u}) {
        SCOPED_TRACE(testing::Message() << "dpi " << dpi);
        const double s = dpi / 96.0;
        const RECT knopf{0, 0, Skaliert(23, dpi), Skaliert(18, dpi)};
        Leinwand l(knopf.right, knopf.bottom);
        ASSERT_TRUE(l.Gut());
        ZeichneBild(l.Dc(), Bildinhalt::Info, knopf, dpi, RGB(0, 0, 255));
        // The picture's origin lies left of the middle and above the button.
        const double x0 = (knopf.right - Skaliert(12, dpi)) / 2;
        const double y0 = (knopf.bottom - Skaliert(22, dpi)) / 2;
        auto bei = [&](double x, double y) {
            return l.Pixel(static_cast<int>(x0 + x * s), static_cast<int>(y0 + y * s));
        };
        EXPECT_EQ(bei(6, 5), kBlau) << "dot";
        EXPECT_EQ(bei(6.5, 18.5), kBlau) << "foot";
        EXPECT_EQ(bei(1, 10), kGrund) << "beside the letter";
    }
}

// Nothing is drawn for no picture, or into a box of no size.
TEST(Zeichen, NichtsOhneBildOderBeiLeeremRahmen) {
    Leinwand l(32, 32);
    ASSERT_TRUE(l.Gut());
    ZeichneBild(l.Dc(), Bildinhalt::Keins, RECT{0, 0, 32, 32}, 96, RGB(255, 255, 0));
    ZeichneBild(l.Dc(), Bildinhalt::DreieckUnten, RECT{8, 8, 8, 24}, 96, RGB(255, 255, 0));
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) ASSERT_EQ(l.Pixel(x, y), kGrund) << x << "," << y;
    }
}

// Drawing at ever new sizes, as on moving between monitors again and again,
// keeps only a bounded number of scaled pictures; all else is freed. Wine
// does not count GDI objects.
TEST(Zeichen, BegrenzteZahlAnGdiObjekten) {
    Leinwand l(200, 200);
    ASSERT_TRUE(l.Gut());
    auto gdiObjekte = [] { return GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS); };
    const DWORD vorher = gdiObjekte();
    if (vorher == 0) GTEST_SKIP() << "GetGuiResources counts no GDI objects here";
    for (UINT dpi = 96; dpi < 96 + 300; ++dpi) {
        ZeichneBild(l.Dc(), Bildinhalt::Logo, RECT{0, 0, 200, 200}, dpi, 0);
    }
    EXPECT_LE(gdiObjekte(), vorher + 50);
}

}  // namespace
