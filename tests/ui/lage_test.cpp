#include "ui/lage.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace ww {
namespace {

struct Platzfall {
    const char* name;
    Rechteck flaeche;
    int innenBreite, innenHoehe;
    Rand rahmen;
    std::optional<Punkt> bisher;
    Rechteck erwartet;
};

void PrintTo(const Platzfall& f, std::ostream* os) {
    *os << f.name;
}

class Fensterplatz : public ::testing::TestWithParam<Platzfall> {};

// The frame is what is centred, not the client area; a panel's share of the
// screen is not the window's; a window once shown stays where it is until it
// would leave the work area.
TEST_P(Fensterplatz, LiegtWieGeplant) {
    const Platzfall& f = GetParam();
    const Rechteck r = Fensterlage(f.flaeche, f.innenBreite, f.innenHoehe, f.rahmen, f.bisher);
    EXPECT_EQ(r.x, f.erwartet.x);
    EXPECT_EQ(r.y, f.erwartet.y);
    EXPECT_EQ(r.breite, f.erwartet.breite);
    EXPECT_EQ(r.hoehe, f.erwartet.hoehe);
}

INSTANTIATE_TEST_SUITE_P(
    Lage, Fensterplatz,
    ::testing::Values(Platzfall{"KompaktMitRahmenMittig",
                                {0, 0, 1024, 768},
                                322,
                                77,
                                {1, 19, 1, 1},
                                {},
                                {350, 335, 324, 97}},
                      Platzfall{"ErweitertMitRahmenMittig",
                                {0, 0, 1024, 768},
                                322,
                                355,
                                {1, 19, 1, 1},
                                {},
                                {350, 196, 324, 375}},
                      Platzfall{
                          "OhneRahmen", {0, 0, 1024, 768}, 322, 77, {}, {}, {351, 345, 322, 77}},
                      Platzfall{"LeisteObenZaehltNicht",
                                {0, 30, 1024, 738},
                                322,
                                77,
                                {1, 19, 1, 1},
                                {},
                                {350, 350, 324, 97}},
                      Platzfall{"ZweiterSchirmLinks",
                                {-1280, 0, 1280, 1024},
                                322,
                                355,
                                {4, 24, 4, 4},
                                {},
                                {-805, 320, 330, 383}},
                      Platzfall{"BisherigeEckeBleibt",
                                {0, 0, 1024, 768},
                                322,
                                355,
                                {1, 19, 1, 1},
                                Punkt{20, 100},
                                {20, 100, 324, 375}},
                      Platzfall{"GewachsenUnten_Hochgeschoben",
                                {0, 0, 1024, 768},
                                322,
                                355,
                                {1, 19, 1, 1},
                                Punkt{20, 600},
                                {20, 393, 324, 375}},
                      Platzfall{"RechtsHinaus_Hereingeschoben",
                                {0, 0, 1024, 768},
                                322,
                                77,
                                {1, 19, 1, 1},
                                Punkt{900, 10},
                                {700, 10, 324, 97}},
                      Platzfall{"GroesserAlsDieFlaeche_TitelErreichbar",
                                {0, 0, 300, 200},
                                322,
                                355,
                                {1, 19, 1, 1},
                                {},
                                {0, 0, 324, 375}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Infoplatz, UnterDemFensterOderHoeherWoDerSchirmEndet) {
    const Rechteck schirm{0, 0, 1024, 768};
    // Low on the screen: 420 above its bottom edge.
    EXPECT_EQ(Infoplatz({100, 400, 324, 375}, 301, 350, schirm), (Punkt{111, 348}));
    // Level with the main window where the designed room fits, but a taller
    // dialog still stays on the screen.
    EXPECT_EQ(Infoplatz({100, 300, 324, 375}, 301, 350, schirm), (Punkt{111, 300}));
    EXPECT_EQ(Infoplatz({100, 300, 324, 375}, 301, 480, schirm), (Punkt{111, 288}));
    // At twice the scale the room is twice as high.
    EXPECT_EQ(Infoplatz({0, 100, 648, 750}, 602, 700, {0, 0, 2048, 1536}, 200), (Punkt{23, 100}));
    EXPECT_EQ(Infoplatz({0, 800, 648, 750}, 602, 700, {0, 0, 2048, 1536}, 200), (Punkt{23, 696}));
    // A main window half off the left edge does not take the dialog along.
    EXPECT_EQ(Infoplatz({-200, 100, 324, 375}, 301, 350, schirm), (Punkt{0, 100}));
}

}  // namespace
}  // namespace ww
