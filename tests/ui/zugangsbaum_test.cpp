// What screen readers meet of the windows, as both front ends decide it.
#include "ui/zugangsbaum.h"

#include <gtest/gtest.h>

namespace ww {
namespace {

struct Baumfall {
    // Also the suffix of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    Elementart art;
    bool sichtbar;
    const char* text;
    const char* zugName;
    bool imBaum;
};

class Zugangsbaum : public ::testing::TestWithParam<Baumfall> {};

// Labels and links need a text or an accessible name: the link without text gets in as "Website".
// An empty text field or button stays in, because it can still be used. The anchor stays out even
// though it has a text.
TEST_P(Zugangsbaum, LaesstSchmuckUndLeereLabelsAus) {
    const Baumfall& f = GetParam();
    EXPECT_EQ(ImZugangsbaum(f.art, f.sichtbar, f.text, f.zugName), f.imBaum);
}

INSTANTIATE_TEST_SUITE_P(
    Elemente, Zugangsbaum,
    ::testing::Values(Baumfall{"Linie", Elementart::Linie, true, "", "", false},
                      Baumfall{"Band", Elementart::Band, true, "", "", false},
                      Baumfall{"Anker", Elementart::Anker, false, "Button1", "", false},
                      Baumfall{"UnsichtbaresBild", Elementart::Bild, false, "", "", false},
                      Baumfall{"LeeresLabel", Elementart::Label, true, "", "", false},
                      Baumfall{"LeererLink", Elementart::Link, true, "", "", false},
                      Baumfall{"Label", Elementart::Label, true, "Euro", "", true},
                      Baumfall{"BenannterLink", Elementart::Link, true, "", "Website", true},
                      Baumfall{"Bild", Elementart::Bild, true, "", "Logo", true},
                      Baumfall{"LeeresFeld", Elementart::Textfeld, true, "", "", true},
                      Baumfall{"Knopf", Elementart::FlacherKnopf, true, "", "", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Zugangsbaum, ZeilenUnterDemKompaktenFensterSindAusserhalb) {
    const int breite = kHauptfensterPlan.breite;
    // The plan's heights include the frame, but the rectangles are measured inside it, so the
    // frame is taken off first.
    const int kompakt = kKompakthoehe - kRahmenhoehe;
    const int erweitert = kErweitertHoehe - kRahmenhoehe;
    const Rechteck ersteZeile{16, 88, 30, 16};
    EXPECT_TRUE(AusserhalbDesFensters(ersteZeile, breite, kompakt));
    EXPECT_FALSE(AusserhalbDesFensters(ersteZeile, breite, erweitert));
    // The output result and a control the window's edge only cuts stay showing.
    EXPECT_FALSE(AusserhalbDesFensters({235, 43, 29, 16}, breite, kompakt));
    // Runs from y -1 to 56: it begins above the window, but most of it shows.
    EXPECT_FALSE(AusserhalbDesFensters({8, -1, 46, 57}, breite, kompakt));
    // Reaches from 70 to 86, across the lower edge, and still counts as inside; the next one,
    // starting at 77, has no part left in the window.
    EXPECT_FALSE(AusserhalbDesFensters({16, 70, 30, 16}, breite, kompakt));
    EXPECT_TRUE(AusserhalbDesFensters({16, 77, 30, 16}, breite, kompakt));
    // The same holds sideways: its right edge is at -40 + 30 = -10, left of the window.
    EXPECT_TRUE(AusserhalbDesFensters({-40, 10, 30, 16}, breite, kompakt));
    // An empty object, as the announcement's, is never taken as cut off.
    EXPECT_FALSE(AusserhalbDesFensters({0, 0, 0, 0}, breite, kompakt));
}

}  // namespace
}  // namespace ww
