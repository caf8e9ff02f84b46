#include "win32/darstellung.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

using ww::win32::Farben;
using ww::win32::Fensterfarben;

// The contrast ratio of the web's accessibility guidelines.
double Kontrast(COLORREF a, COLORREF b) {
    auto hell = [](COLORREF c) {
        auto kanal = [](int v) {
            const double x = v / 255.0;
            return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * kanal(GetRValue(c)) + 0.7152 * kanal(GetGValue(c)) +
               0.0722 * kanal(GetBValue(c));
    };
    const double x = hell(a), y = hell(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

void Lesbar(const Fensterfarben& f) {
    EXPECT_GE(Kontrast(f.text, f.grund), 4.5);
    EXPECT_GE(Kontrast(f.text, f.band), 4.5);
    EXPECT_GE(Kontrast(f.feldtext, f.feld), 4.5);
}

TEST(Farben, PlanfarbenOhneHohenKontrast) {
    const Fensterfarben f = Farben(false);
    EXPECT_EQ(f.grund, RGB(230, 230, 230));
    // Silver ORed onto the light grey, as the layout draws the bands: no band shows.
    EXPECT_EQ(f.band, RGB(230, 230, 230));
    Lesbar(f);
}

// Under a dark high-contrast theme every text takes the theme's colours.
TEST(Farben, HoherKontrastNimmtSystemfarben) {
    const std::array<int, 2> elemente{COLOR_WINDOW, COLOR_WINDOWTEXT};
    const std::array<COLORREF, 2> vorher{GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_WINDOWTEXT)};
    const std::array<COLORREF, 2> dunkel{RGB(0, 0, 0), RGB(255, 255, 0)};
    ASSERT_TRUE(SetSysColors(2, elemente.data(), dunkel.data()));
    const Fensterfarben f = Farben(true);
    SetSysColors(2, elemente.data(), vorher.data());
    EXPECT_EQ(f.grund, RGB(0, 0, 0));
    EXPECT_EQ(f.band, RGB(0, 0, 0));
    EXPECT_EQ(f.text, RGB(255, 255, 0));
    EXPECT_EQ(f.feldtext, RGB(255, 255, 0));
    Lesbar(f);
}

}  // namespace
