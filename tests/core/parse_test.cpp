#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "core/fehler.h"
#include "core/zahlen.h"

namespace ww {
namespace {

// The decimal mark comes first, the grouping mark second. Both are strings because a mark may take
// several bytes in UTF-8. The tables expect a grouping mark in the input to be rejected, not
// skipped.
const Trennzeichen kDe{",", "."};
const Trennzeichen kCh{".", "\u2019"};       // de_CH: 1’234.56
const Trennzeichen kFr{",", "\u202f"};       // fr_FR: 1 234,56 with a narrow no-break space
const Trennzeichen kAt{",", "\u00a0"};       // de_AT: no-break space
const Trennzeichen kAr{"\u066b", "\u066c"};  // a decimal mark of two bytes

struct ParseFall {
    const char* text;
    Trennzeichen t;
    std::optional<long double> erwartet;  // nullopt: not a number
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ParseFall. Failures then show the input text.
void PrintTo(const ParseFall& f, std::ostream* os) {
    *os << '"' << f.text << '"';
}

class ParseZahlFaelle : public ::testing::TestWithParam<ParseFall> {};

TEST_P(ParseZahlFaelle, NaechsterWertOderAbgelehnt) {
    const ParseFall& f = GetParam();
    long double wert = 0;
    const bool ok = TryParseZahl(f.text, f.t, wert);
    if (!f.erwartet) {
        EXPECT_FALSE(ok);
        EXPECT_THROW(ParseZahl(f.text, f.t), KonvertierungsFehler);
        return;
    }
    ASSERT_TRUE(ok);
    EXPECT_EQ(wert, *f.erwartet);
    EXPECT_EQ(std::signbit(wert), std::signbit(*f.erwartet));
    EXPECT_EQ(ParseZahl(f.text, f.t), *f.erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Grammatik, ParseZahlFaelle,
    ::testing::Values(ParseFall{"0", kDe, 0.0L}, ParseFall{",", kDe, 0.0L},
                      ParseFall{"-,", kDe, -0.0L}, ParseFall{"-0", kDe, -0.0L},
                      ParseFall{"+1", kDe, 1.0L}, ParseFall{"  12,5  ", kDe, 12.5L},
                      ParseFall{"1,", kDe, 1.0L}, ParseFall{",5", kDe, 0.5L},
                      ParseFall{"-1,5E3", kDe, -1500.0L}, ParseFall{"1e-3", kDe, 1e-3L},
                      ParseFall{"1E+3", kDe, 1000.0L}, ParseFall{"2,5e-0", kDe, 2.5L},
                      ParseFall{"007,50", kDe, 7.5L}, ParseFall{",5E1", kDe, 5.0L},
                      ParseFall{"", kDe, std::nullopt}, ParseFall{"   ", kDe, std::nullopt},
                      ParseFall{"-", kDe, std::nullopt}, ParseFall{"+", kDe, std::nullopt},
                      ParseFall{"E5", kDe, std::nullopt}, ParseFall{"-E5", kDe, std::nullopt},
                      ParseFall{"1E", kDe, std::nullopt}, ParseFall{"1E+", kDe, std::nullopt},
                      ParseFall{"1E5E5", kDe, std::nullopt},
                      ParseFall{"1.234,56", kDe, std::nullopt}, ParseFall{"1.5", kDe, std::nullopt},
                      ParseFall{"12abc", kDe, std::nullopt}, ParseFall{"1 2", kDe, std::nullopt},
                      ParseFall{"- 1", kDe, std::nullopt}, ParseFall{"1,2,3", kDe, std::nullopt},
                      ParseFall{"++1", kDe, std::nullopt}, ParseFall{"\t1", kDe, std::nullopt},
                      ParseFall{"1\n", kDe, std::nullopt}, ParseFall{"0x10", kDe, std::nullopt},
                      ParseFall{"inf", kDe, std::nullopt}, ParseFall{"nan", kDe, std::nullopt},
                      ParseFall{"1 E5", kDe, std::nullopt}));

INSTANTIATE_TEST_SUITE_P(Trenner, ParseZahlFaelle,
                         ::testing::Values(ParseFall{"1234.5", kCh, 1234.5L},
                                           ParseFall{"1\u2019234.5", kCh, std::nullopt},
                                           ParseFall{"1234,5", kCh, std::nullopt},
                                           ParseFall{"1234,5", kFr, 1234.5L},
                                           ParseFall{"1\u202f234,5", kFr, std::nullopt},
                                           ParseFall{"1\u00a0234", kAt, std::nullopt},
                                           ParseFall{"\u00a01", kAt, std::nullopt},
                                           ParseFall{"3\u066b25", kAr, 3.25L},
                                           ParseFall{"\u066b", kAr, 0.0L},
                                           // only the first byte of the separator
                                           ParseFall{"3\xd9"
                                                     "25",
                                                     kAr, std::nullopt},
                                           ParseFall{"3,25", kAr, std::nullopt}));

INSTANTIATE_TEST_SUITE_P(
    Rundung, ParseZahlFaelle,
    ::testing::Values(
        ParseFall{"1,1718", kDe, 1.1718L}, ParseFall{"1,005", kDe, 1.005L},
        ParseFall{"0,1", kDe, 0.1L}, ParseFall{"1,95583", kDe, 1.95583L},
        // 19 significant digits still fit the fast path; 2^64 - 1 is exact
        ParseFall{"9999999999999999999", kDe, 9999999999999999999.0L},
        ParseFall{"18446744073709551615", kDe, 18446744073709551615.0L},
        // exact halves between neighbours 2 apart go to the even significand
        ParseFall{"18446744073709551617", kDe, 18446744073709551616.0L},
        ParseFall{"18446744073709551619", kDe, 18446744073709551620.0L},
        ParseFall{"18446744073709551617,000000000000000000000000001", kDe, 18446744073709551618.0L},
        ParseFall{"1844674407370955161,7E1", kDe, 18446744073709551616.0L},
        ParseFall{"0,000000000000000000000000001", kDe, 1e-27L}, ParseFall{"1E27", kDe, 1e27L},
        ParseFall{"1E28", kDe, 1e28L}, ParseFall{"123E30", kDe, 123e30L},
        ParseFall{"1E-28", kDe, 1e-28L},
        ParseFall{"123456789012345678901234567890", kDe, 123456789012345678901234567890.0L},
        ParseFall{"0,12345678901234567890123456789", kDe, 0.12345678901234567890123456789L},
        ParseFall{"100000000000000000000000000000000000000000000000000000000000000000001E-65", kDe,
                  1000.0L},
        // the ends of the range
        ParseFall{"1E4932", kDe, 1e4932L}, ParseFall{"1,18973149535723176502E4932", kDe, LDBL_MAX},
        ParseFall{"1,18973149535723177E4932", kDe, std::nullopt},
        ParseFall{"1E4933", kDe, std::nullopt}, ParseFall{"-1E5000", kDe, std::nullopt},
        ParseFall{"1E99999999999999999999", kDe, std::nullopt},
        ParseFall{"3,3621031431120935063E-4932", kDe, LDBL_MIN},
        ParseFall{"1E-4940", kDe, 1e-4940L},
        ParseFall{"3,6451995318824746025E-4951", kDe, LDBL_TRUE_MIN},
        ParseFall{"1,83E-4951", kDe, LDBL_TRUE_MIN},  // above half the smallest denormal
        ParseFall{"1,8E-4951", kDe, 0.0L},            // below it
        ParseFall{"-1E-5000", kDe, -0.0L}, ParseFall{"1E-99999999999999999999", kDe, 0.0L},
        ParseFall{"0E99999999999999999999", kDe, 0.0L}));

TEST(ParseZahl, FehlerTraegtGanzenText) {
    try {
        ParseZahl(" 12abc ", kDe);
        FAIL() << "no error";
    } catch (const KonvertierungsFehler& e) {
        EXPECT_STREQ(e.what(), "' 12abc ' ist kein gültiger Gleitkommawert");
        EXPECT_EQ(e.text(), " 12abc ");
    }
}

TEST(ParseZahl, RiesigeEingaben_BleibenExakt) {
    // A half between two neighbours followed by thousands of zeros and a final 1
    // must round up; without the 1 it is a tie and goes to even.
    const std::string halb = "18446744073709551617," + std::string(20000, '0');
    EXPECT_EQ(ParseZahl(halb, kDe), 18446744073709551616.0L);
    EXPECT_EQ(ParseZahl(halb + "1", kDe), 18446744073709551618.0L);
    EXPECT_EQ(ParseZahl(std::string(5000, '0') + "1," + std::string(5000, '0'), kDe), 1.0L);
    EXPECT_THROW(ParseZahl(std::string(5000, '9'), kDe), KonvertierungsFehler);
    EXPECT_EQ(ParseZahl("," + std::string(5000, '0') + "1", kDe), 0.0L);
    EXPECT_EQ(ParseZahl("," + std::string(5000, '0') + "1E5005", kDe), 1e4L);
    EXPECT_EQ(ParseFestkomma("," + std::string(5000, '0') + "15E4997", kDe), 2);
}

// ---------------------------------------------------------------------------
// Against the C library, which rounds correctly in the "C" locale.

std::string CText(const std::string& ganz, const std::string& bruch, int exponent) {
    return ganz + "." + bruch + "e" + std::to_string(exponent);
}

// Spells one number both ways and takes strtold's result as the expected value. At least one of
// ganz and bruch must hold a digit, or strtold would read no number.
void VergleicheMitStrtold(const std::string& ganz, const std::string& bruch, int exponent) {
    const std::string c = CText(ganz, bruch, exponent);
    const std::string de = ganz + "," + bruch + "E" + std::to_string(exponent);
    errno = 0;
    const long double erwartet = std::strtold(c.c_str(), nullptr);
    long double wert = 0;
    const bool ok = TryParseZahl(de, kDe, wert);
    // strtold reports overflow as infinity, where TryParseZahl has to refuse the text.
    if (std::isinf(erwartet)) {
        EXPECT_FALSE(ok) << de;
    } else {
        ASSERT_TRUE(ok) << de;
        EXPECT_EQ(wert, erwartet) << de;
    }
}

TEST(ParseZahl, WieStrtold_Zufallstexte) {
    std::mt19937_64 rng(20020101);
    auto ziffern = [&](int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += static_cast<char>('0' + rng() % 10);
        return s;
    };
    // Mostly everyday exponents; the ends of the range take the slow road.
    const int bereiche[][2] = {{-30, 30},   {-30, 30},   {-30, 30},      {-30, 30},
                               {-400, 400}, {-400, 400}, {-4960, -4900}, {4900, 4935}};
    for (int i = 0; i < 16000; ++i) {
        const auto& b = bereiche[i % 8];
        const int lang = static_cast<int>(rng() % 8 == 0 ? rng() % 120 : rng() % 24);
        const int exponent =
            b[0] + static_cast<int>(rng() % static_cast<unsigned>(b[1] - b[0] + 1));
        VergleicheMitStrtold(ziffern(static_cast<int>(rng() % 3)), ziffern(lang + 1), exponent);
    }
}

// Up to 19 digits with every exponent from below the smallest denormal to
// beyond the largest value, and the values that print as such texts.
TEST(ParseZahl, WieStrtold_GanzerExponentenbereich) {
    std::mt19937_64 rng(4932);
    for (int exponent = -4975; exponent <= 4935; ++exponent) {
        const std::uint64_t ziffern = rng() % 10000000000000000000ull;
        const std::string text = std::to_string(ziffern >> (rng() % 64));
        VergleicheMitStrtold(text.substr(0, 1), text.substr(1), exponent);
    }
    for (int i = 0; i < 8000; ++i) {
        const long double v = std::ldexp(static_cast<long double>(rng() | (1ull << 63)),
                                         -16445 + static_cast<int>(rng() % 32766));
        char puffer[64];
        std::snprintf(puffer, sizeof puffer, "%.18Le", v);
        const std::string s = puffer;
        const auto e = s.find('e');
        VergleicheMitStrtold(s.substr(0, 1), s.substr(2, e - 2), std::atoi(s.c_str() + e + 1));
    }
}

// Exact decimal of a non-negative value with `stellen` fraction digits.
std::string Dezimal(long double v, int stellen) {
    char puffer[512];
    std::snprintf(puffer, sizeof puffer, "%.*Lf", stellen, v);
    return puffer;
}

// a + b for two decimal texts with the same number of fraction digits.
std::string Summe(std::string a, std::string b) {
    while (a.size() < b.size()) a.insert(0, "0");
    while (b.size() < a.size()) b.insert(0, "0");
    std::string s(a.size(), '0');
    int uebertrag = 0;
    for (std::size_t i = a.size(); i-- > 0;) {
        // The point is copied and the carry passes over it. Padding with leading zeros has put
        // both points in the same column.
        if (a[i] == '.') {
            s[i] = '.';
            continue;
        }
        const int z = (a[i] - '0') + (b[i] - '0') + uebertrag;
        s[i] = static_cast<char>('0' + z % 10);
        uebertrag = z / 10;
    }
    // A carry left at the end becomes a new first digit: 9.5 + 0.5 gives "0.0" with carry 1, hence
    // "10.0".
    return uebertrag ? "1" + s : s;
}

TEST(ParseZahl, ExakteHaelften_ZurGeraden) {
    std::mt19937_64 rng(1999);
    for (int i = 0; i < 3000; ++i) {
        const std::uint64_t m = rng() | (1ull << 63);
        const int e = -100 + static_cast<int>(rng() % 130);
        const long double x = std::ldexp(static_cast<long double>(m), e - 63);
        const long double y = std::nextafter(x, LDBL_MAX);
        const long double halbeUlp = (y - x) / 2;
        std::string mitte = Summe(Dezimal(x, 200), Dezimal(halbeUlp, 200));
        std::replace(mitte.begin(), mitte.end(), '.', ',');
        const long double gerade = (m & 1) == 0 ? x : y;
        EXPECT_EQ(ParseZahl(mitte, kDe), gerade) << mitte;
        EXPECT_EQ(ParseZahl(mitte + "1", kDe), y) << mitte;
        EXPECT_EQ(ParseZahl("-" + mitte, kDe), -gerade) << mitte;
    }
}

// ---------------------------------------------------------------------------

struct FestkommaFall {
    const char* text;
    // Counts ten-thousandths, so 1 is expected as 10000; nullopt means that ParseFestkomma must
    // throw.
    std::optional<std::int64_t> erwartet;
};

void PrintTo(const FestkommaFall& f, std::ostream* os) {
    *os << '"' << f.text << '"';
}

class ParseFestkommaFaelle : public ::testing::TestWithParam<FestkommaFall> {};

TEST_P(ParseFestkommaFaelle, VierNachkommastellen_HaelfteZurGeraden) {
    const FestkommaFall& f = GetParam();
    if (f.erwartet) {
        EXPECT_EQ(ParseFestkomma(f.text, kDe), *f.erwartet);
    } else {
        EXPECT_THROW(ParseFestkomma(f.text, kDe), KonvertierungsFehler);
    }
}

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

INSTANTIATE_TEST_SUITE_P(
    Faelle, ParseFestkommaFaelle,
    ::testing::Values(
        FestkommaFall{"1", 10000}, FestkommaFall{",", 0}, FestkommaFall{"-,", 0},
        FestkommaFall{"0,707654", 7077}, FestkommaFall{"0,64845", 6484},
        FestkommaFall{"0,64855", 6486}, FestkommaFall{"0,648450000000000000000000", 6484},
        FestkommaFall{"0,64845000000000000000000001", 6485}, FestkommaFall{"0,00005", 0},
        FestkommaFall{"0,00015", 2}, FestkommaFall{"0,00025", 2}, FestkommaFall{"-0,00015", -2},
        FestkommaFall{"0,000049999", 0}, FestkommaFall{"0,0000099", 0},
        FestkommaFall{"1,23456789E3", 12345679}, FestkommaFall{"131,39", 1313900},
        FestkommaFall{"  1,1718 ", 11718}, FestkommaFall{"1E14", 1000000000000000000},
        FestkommaFall{"1E15", std::nullopt}, FestkommaFall{"922337203685477,5807", kMax},
        FestkommaFall{"922337203685477,58074", kMax},
        FestkommaFall{"922337203685477,58075", std::nullopt},
        FestkommaFall{"922337203685477,5808", std::nullopt},
        FestkommaFall{"-922337203685477,5808", kMin},
        FestkommaFall{"-922337203685477,5809", std::nullopt},
        FestkommaFall{"99999999999999999999", std::nullopt}, FestkommaFall{"1E-99999999999999", 0},
        FestkommaFall{"1E99999999999999", std::nullopt}, FestkommaFall{"12abc", std::nullopt},
        FestkommaFall{"", std::nullopt}, FestkommaFall{"1.000", std::nullopt}));

}  // namespace
}  // namespace ww
