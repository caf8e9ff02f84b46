/*
 * Runs the window program's command-line reader over a table of argument lists and checks the exit
 * code, the start of the output and the settings path it returns. The flag in each row says
 * whether Qt's own options are already out of the list, which decides the fate of an unknown one:
 * "--farbe" passes before that and ends with 2 after it.
 */
#include "qt/aufruf.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace ww {
namespace {

struct Fall {
    const char* name;
    std::vector<std::string> argumente;
    bool qtOptionenEntfernt;
    // Empty when the reading asks for no exit; 0 after help or version, 2 after a usage error.
    std::optional<int> ende;
    // Compared as a prefix only, so the help rows need just its first words; an empty string
    // accepts any output.
    std::string ausgabeBeginn;
    std::optional<std::string> einstellungen;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Fall.
void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

class FensterAufruf : public ::testing::TestWithParam<Fall> {};

TEST_P(FensterAufruf, Liest) {
    const Fall& f = GetParam();
    const Aufruf a = LiesAufruf(f.argumente, f.qtOptionenEntfernt);
    EXPECT_EQ(a.ende, f.ende);
    EXPECT_EQ(a.ausgabe.substr(0, f.ausgabeBeginn.size()), f.ausgabeBeginn) << a.ausgabe;
    if (f.einstellungen) {
        // Stops the test here, since the next line dereferences the optional.
        ASSERT_TRUE(a.einstellungen);
        EXPECT_EQ(*a.einstellungen, *f.einstellungen);
    } else {
        EXPECT_FALSE(a.einstellungen);
    }
}

const Fall kFaelle[] = {
    {"Nichts", {}, true, std::nullopt, "", std::nullopt},
    {"Version", {"--version"}, false, 0, "wechselwerk " WW_VERSION "\n", std::nullopt},
    {"VersionKurz", {"-V"}, true, 0, "wechselwerk " WW_VERSION "\n", std::nullopt},
    // Before Qt has taken its options out, they must not stop --version.
    {"VersionHinterQtOption", {"-platform", "xcb", "-V"}, false, 0, "wechselwerk ", std::nullopt},
    {"Hilfe", {"--help"}, false, 0, "Aufruf: wechselwerk", std::nullopt},
    {"HilfeKurz", {"-h"}, true, 0, "Aufruf: wechselwerk", std::nullopt},
    {"HilfeDeutsch", {"--hilfe"}, true, 0, "Aufruf: wechselwerk", std::nullopt},
    {"Einstellungen", {"--einstellungen", "a b.ini"}, true, std::nullopt, "", "a b.ini"},
    {"EinstellungenMitGleich", {"--einstellungen=x.ini"}, true, std::nullopt, "", "x.ini"},
    {"EinstellungenOhneDatei",
     {"--einstellungen"},
     false,
     2,
     "wechselwerk: --einstellungen braucht eine Datei\n",
     std::nullopt},
    {"EinstellungenLeer",
     {"--einstellungen="},
     true,
     2,
     "wechselwerk: --einstellungen",
     std::nullopt},
    {"UnbekannteOptionVorQt", {"--farbe"}, false, std::nullopt, "", std::nullopt},
    {"UnbekannteOption",
     {"--farbe"},
     true,
     2,
     "wechselwerk: unbekannte Option '--farbe'\nMehr mit --help.\n",
     std::nullopt},
    {"Argument",
     {"datei.ini"},
     true,
     2,
     "wechselwerk: unerwartetes Argument 'datei.ini'",
     std::nullopt},
};

// The row's name becomes the test's suffix, as in Tabelle/FensterAufruf.Liest/Version, so names
// must be unique and hold no spaces or hyphens.
INSTANTIATE_TEST_SUITE_P(Tabelle, FensterAufruf, ::testing::ValuesIn(kFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ww
