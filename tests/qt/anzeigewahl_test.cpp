#include "qt/anzeigewahl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ww {
namespace {

// One row of the table: the environment and whether the Wayland module exists go in, the last
// three fields are expected. An empty qpa means that QT_QPA_PLATFORM stays as it is.
// WaylandSitzung and NurWaylandDisplay show the difference: both try wayland, then xcb, but only
// the second has to set "wayland;xcb".
struct Wahlfall {
    const char* name;
    Anzeigeumgebung umgebung;
    bool waylandModul;
    std::vector<std::string> versuche;
    std::optional<std::string> qpa;  // QT_QPA_PLATFORM for Qt's start, when it changes
    bool ohneWaylandModul;
};

// GoogleTest finds this by argument lookup and prints the row's name when a case fails, instead of
// its raw bytes.
void PrintTo(const Wahlfall& f, std::ostream* aus) {
    *aus << f.name;
}

// The underscore keeps the fixture apart from the type Anzeigewahl, which the test body uses.
class Anzeigewahl_ : public ::testing::TestWithParam<Wahlfall> {};

// The lookup compares prefixes, so that "wayland-egl:x=1" is missing along with "wayland", while
// other platforms count as present. In EglVerlangtOhneModul this drops the first entry of the
// variable, keeps offscreen and appends xcb, as DISPLAY is set. In OhneModulUndOhneX11 DISPLAY is
// empty, so wayland stays the only attempt and the flag stays false.
TEST_P(Anzeigewahl_, WieQtAberOhneWaylandModulUeberX11) {
    const Wahlfall& f = GetParam();
    const Anzeigewahl wahl = WaehleAnzeige(f.umgebung, [&](std::string_view p) {
        return !p.starts_with("wayland") || f.waylandModul;
    });
    EXPECT_EQ(wahl.versuche, f.versuche);
    EXPECT_EQ(wahl.qpaPlattform, f.qpa);
    EXPECT_EQ(wahl.ohneWaylandModul, f.ohneWaylandModul);
}

// QT_QPA_PLATFORM, XDG_SESSION_TYPE, WAYLAND_DISPLAY, DISPLAY, -platform.
INSTANTIATE_TEST_SUITE_P(
    , Anzeigewahl_,
    ::testing::Values(
        Wahlfall{"NichtsGesetzt", {}, true, {"xcb"}, std::nullopt, false},
        Wahlfall{
            "X11Sitzung", {"", "x11", "wayland-0", ":0", ""}, true, {"xcb"}, std::nullopt, false},
        // Qt itself tries Wayland first in a Wayland session.
        Wahlfall{"WaylandSitzung",
                 {"", "wayland", "wayland-0", ":0", ""},
                 true,
                 {"wayland", "xcb"},
                 std::nullopt,
                 false},
        Wahlfall{"NurWaylandDisplay",
                 {"", "", "wayland-0", "", ""},
                 true,
                 {"wayland", "xcb"},
                 "wayland;xcb",
                 false},
        Wahlfall{"WaylandSitzungOhneModul",
                 {"", "wayland", "wayland-0", ":0", ""},
                 false,
                 {"xcb"},
                 "xcb",
                 true},
        Wahlfall{"WaylandVerlangtOhneModul",
                 {"wayland", "wayland", "wayland-0", ":1", ""},
                 false,
                 {"xcb"},
                 "xcb",
                 true},
        Wahlfall{"EglVerlangtOhneModul",
                 {"wayland-egl:x=1;offscreen", "", "w", ":1", ""},
                 false,
                 {"offscreen", "xcb"},
                 "offscreen;xcb",
                 true},
        // Without any X server the message says why Wayland failed.
        Wahlfall{"OhneModulUndOhneX11",
                 {"wayland", "wayland", "wayland-0", "", ""},
                 false,
                 {"wayland"},
                 std::nullopt,
                 false},
        Wahlfall{"WaylandVerlangtMitModul",
                 {"wayland", "", "wayland-0", ":0", ""},
                 true,
                 {"wayland"},
                 std::nullopt,
                 false},
        // The option wins over the variable, and is never changed.
        Wahlfall{"OptionGenannt",
                 {"xcb", "wayland", "wayland-0", ":0", "wayland"},
                 false,
                 {"wayland"},
                 std::nullopt,
                 false},
        Wahlfall{"Offscreen",
                 {"offscreen", "wayland", "wayland-0", "", ""},
                 false,
                 {"offscreen"},
                 std::nullopt,
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeineAnzeige, NenntJedeVersuchteAnzeigeUndWarumSieScheiterte) {
    const auto alle = [](std::string_view) { return true; };
    // An exact comparison, which would call "wayland:x=1" present. The single module line expected
    // below therefore needs the options cut off or the two attempts merged.
    const auto ohneWayland = [](std::string_view p) { return p != "wayland"; };
    const std::string kopf = "wechselwerk: Keine grafische Anzeige nutzbar.\n";
    EXPECT_EQ(KeineAnzeigeMeldung({}, {"xcb"}, alle),
              kopf + "  X11-Anzeige: DISPLAY ist nicht gesetzt.\n");
    // With DISPLAY set, the line quotes its value and blames the connection, not the variable.
    EXPECT_EQ(KeineAnzeigeMeldung({"", "", "", ":4711", ""}, {"xcb"}, alle),
              kopf + "  X11-Anzeige „:4711“: nicht erreichbar.\n");
    // Lines follow the order of the attempts, each with its own reason.
    EXPECT_EQ(KeineAnzeigeMeldung({"", "wayland", "nirgends", "", ""}, {"wayland", "xcb"}, alle),
              kopf + "  Wayland-Anzeige „nirgends“: nicht erreichbar.\n" +
                  "  X11-Anzeige: DISPLAY ist nicht gesetzt.\n");
    // Without WAYLAND_DISPLAY the message names wayland-0, the default socket of Wayland clients,
    // and adds that the variable is unset.
    EXPECT_EQ(KeineAnzeigeMeldung({"wayland", "", "", "", ""}, {"wayland"}, alle),
              kopf +
                  "  Wayland-Anzeige „wayland-0“: nicht erreichbar (WAYLAND_DISPLAY ist nicht "
                  "gesetzt).\n");
    // The missing module is named, with the package that brings it, once.
    EXPECT_EQ(KeineAnzeigeMeldung({"wayland;wayland:x=1", "", "wayland-1", "", ""},
                                  {"wayland", "wayland:x=1"}, ohneWayland),
              kopf +
                  "  Wayland-Anzeige „wayland-1“: Qt fehlt das Modul für Wayland, es kommt mit "
                  "dem Paket qt6-wayland.\n");
    // A platform that is neither Wayland nor X11 is reported under its plain name.
    EXPECT_EQ(
        KeineAnzeigeMeldung({}, {"vnc", "xcb"}, [](std::string_view p) { return p == "xcb"; }),
        kopf + "  Qt-Plattform „vnc“: nicht vorhanden.\n" +
            "  X11-Anzeige: DISPLAY ist nicht gesetzt.\n");
}

TEST(Plattformmodul, FindetDieEingebautenUndKeineErfundenen) {
    EXPECT_TRUE(PlattformmodulDa("offscreen"));
    EXPECT_TRUE(PlattformmodulDa("xcb"));
    EXPECT_FALSE(PlattformmodulDa("gibt-es-nicht"));
}

}  // namespace
}  // namespace ww
