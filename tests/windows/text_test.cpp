/*
 * Checks the conversion between UTF-8 and UTF-16: a table of pairs is run in both directions, and
 * malformed UTF-8 is run through Breit alone, since replacement characters cannot be turned back.
 */
#include "win32/text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ww::win32::Breit;
using ww::win32::Schmal;

struct Paar {
    std::string utf8;
    std::wstring utf16;
};

class Text : public testing::TestWithParam<Paar> {};

// Both ways, including what an edit control may hold: a lone surrogate
// travels as its three-byte form and comes back unchanged.
TEST_P(Text, BothWays) {
    EXPECT_EQ(Breit(GetParam().utf8), GetParam().utf16);
    EXPECT_EQ(Schmal(GetParam().utf16), GetParam().utf8);
}

// The split literal keeps the digit 2 out of the hex escape before it.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Text,
    testing::Values(Paar{"", L""}, Paar{"51,13", L"51,13"},
                    Paar{"\xC3\x96sterr. Schilling", L"\u00D6sterr. Schilling"},
                    Paar{"1.234,56 \xE2\x82\xAC", L"1.234,56 \u20AC"},
                    Paar{"\xF0\x9F\x92\xB6", std::wstring{wchar_t(0xD83D), wchar_t(0xDCB6)}},
                    Paar{"1\xED\xA0\xBD"
                         "2",
                         std::wstring{L'1', wchar_t(0xD83D), L'2'}},
                    Paar{"\xED\xB2\xB6", std::wstring{wchar_t(0xDCB6)}}));

TEST(Text, InvalidUtf8BecomesReplacementCharacters) {
    // The stray FF and the cut-off C3 give one replacement each, and the letters around them
    // survive.
    EXPECT_EQ(Breit("a\xFF"
                    "b\xC3"),
              std::wstring(L"a\uFFFDb\uFFFD"));
    EXPECT_EQ(Breit("\xC0\xAF"), std::wstring(L"\uFFFD\uFFFD"));  // overlong
}

}  // namespace
