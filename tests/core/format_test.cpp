#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "core/fehler.h"
#include "core/zahlen.h"
#include "core/ziffern.h"

namespace ww {
namespace {

// The decimal separator comes first and the grouping separator second: 1955.83 becomes 1.955,83
// with kDe.
const Trennzeichen kDe{",", "."};
const Trennzeichen kCh{".", "\u2019"};
const Trennzeichen kFr{",", "\u202f"};

// 10^17, the smallest integer with 18 digits. Adding a remainder below 9 * kE17 stays at or under
// 10^18 - 1, so the sum keeps exactly 18 digits.
constexpr std::uint64_t kE17 = 100000000000000000ull;

// Builds an x87 extended value from its raw encoding: bytes 0 to 7 hold the significand with its
// explicit integer bit 63, bytes 8 and 9 the sign (0x8000) and the biased exponent. This relies on
// a little-endian machine with that long double layout. Going through bytes also reaches encodings
// that arithmetic does not produce. For example, significand 1 << 63 with exponent 0x3fff is 1.0.
long double AusBits(std::uint64_t signifikand, std::uint16_t vorzeichenUndExponent) {
    long double v = 0;
    // The type is wider than its ten value bytes, so the padding is zeroed to keep the copied
    // object fully defined.
    unsigned char roh[sizeof v] = {};
    std::memcpy(roh, &signifikand, 8);
    std::memcpy(roh + 8, &vorzeichenUndExponent, 2);
    std::memcpy(&v, roh, sizeof v);
    return v;
}

enum class Art { Zahl, Festkomma, Allgemein };

// One table row. The separators come last with a default, so that only rows for another locale
// need to name them.
struct FormatFall {
    long double wert;
    Art art;
    int praezision;
    int dezimalen;
    std::string erwartet;
    Trennzeichen t = kDe;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FormatFall. It prints 21 significant digits, enough to tell neighbouring 64-bit significands
// apart.
void PrintTo(const FormatFall& f, std::ostream* os) {
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%.21Lg", f.wert);
    *os << puffer << " P=" << f.praezision << " D=" << f.dezimalen << " -> " << f.erwartet;
}

std::string Formatiere(const FormatFall& f) {
    switch (f.art) {
        case Art::Zahl:
            return FormatZahl(f.wert, f.praezision, f.dezimalen, f.t);
        case Art::Festkomma:
            return FormatFestkomma(f.wert, f.praezision, f.dezimalen, f.t);
        // Leaves the switch for the return below it, which gives the function a return value on
        // the path after the switch too. The general format takes no number of decimals, so
        // dezimalen has no effect in those rows.
        case Art::Allgemein:
            break;
    }
    return FormatAllgemein(f.wert, f.praezision, f.t);
}

class Formate : public ::testing::TestWithParam<FormatFall> {};

TEST_P(Formate, SchreibtErwartetenText) {
    EXPECT_EQ(Formatiere(GetParam()), GetParam().erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Zahl, Formate,
    ::testing::Values(
        FormatFall{1.005L, Art::Zahl, 18, 2, "1,01"},  // just below 1.005, image 1.005000...
        FormatFall{1955.83L, Art::Zahl, 18, 2, "1.955,83"},
        FormatFall{0.0L, Art::Zahl, 18, 2, "0,00"}, FormatFall{-0.0L, Art::Zahl, 18, 2, "0,00"},
        FormatFall{-0.001L, Art::Zahl, 18, 2, "0,00"},
        FormatFall{-0.005L, Art::Zahl, 18, 2, "-0,01"},
        FormatFall{0.995L, Art::Zahl, 18, 2, "1,00"},
        FormatFall{-1234567.891L, Art::Zahl, 18, 2, "-1.234.567,89"},
        FormatFall{999.995L, Art::Zahl, 18, 2, "1.000,00"},
        FormatFall{100.0L, Art::Zahl, 18, 2, "100,00"}, FormatFall{2.5L, Art::Zahl, 18, 0, "3"},
        FormatFall{0.4L, Art::Zahl, 18, 0, "0"}, FormatFall{0.05L, Art::Zahl, 18, 1, "0,1"},
        FormatFall{0.0005L, Art::Zahl, 18, 2, "0,00"},  // X + D < 0
        FormatFall{123456789012345678.0L, Art::Zahl, 18, 2, "123.456.789.012.345.678,00"},
        FormatFall{999999999999999999.0L, Art::Zahl, 18, 2, "999.999.999.999.999.999,00"},
        // 19 digits ending in an exact 5: the image rounds to even, to 10^18
        FormatFall{999999999999999999.5L, Art::Zahl, 18, 2, "1E18"},
        FormatFall{1e18L, Art::Zahl, 18, 2, "1E18"},
        FormatFall{-2.5e20L, Art::Zahl, 18, 2, "-2,5E20"},
        FormatFall{1234567.5L, Art::Zahl, 18, 2, "1\u2019234\u2019567.50", kCh},
        FormatFall{1234567.5L, Art::Zahl, 18, 2, "1\u202f234\u202f567,50", kFr},
        FormatFall{1.5L, Art::Zahl, 25, 25, "1,500000000000000000"},  // D at most 18
        // Up to 18 digits, but the plain form as long as the integer digits fit P.
        FormatFall{1e18L, Art::Zahl, 19, 2, "1.000.000.000.000.000.000,00"},
        FormatFall{1e18L, Art::Zahl, 20, 0, "1.000.000.000.000.000.000"},
        FormatFall{1e19L, Art::Zahl, 19, 2, "1E19"},
        FormatFall{1e19L, Art::Zahl, 20, 2, "10.000.000.000.000.000.000,00"},
        FormatFall{1e20L, Art::Zahl, 20, 2, "1E20"},  // 21 integer digits
        FormatFall{1e20L, Art::Zahl, 21, 2, "100.000.000.000.000.000.000,00"},
        FormatFall{1234567890123456789.25L, Art::Zahl, 20, 2, "1.234.567.890.123.456.790,00"},
        FormatFall{1234567890123456789.25L, Art::Zahl, 18, 2, "1,23456789012345679E18"},
        FormatFall{123456789012345678.25L, Art::Zahl, 19, 3, "123.456.789.012.345.678,000"},
        FormatFall{999999999999999999.5L, Art::Zahl, 19, 1, "1.000.000.000.000.000.000,0"},
        FormatFall{LDBL_TRUE_MIN, Art::Zahl, 18, 2, "0,00"},
        FormatFall{LDBL_MAX, Art::Zahl, 18, 2, "1,18973149535723177E4932"}));

INSTANTIATE_TEST_SUITE_P(
    Festkomma, Formate,
    ::testing::Values(FormatFall{1.1718L, Art::Festkomma, 6, 6, "1,171800"},
                      FormatFall{131.3912L, Art::Festkomma, 6, 6, "131,391000"},
                      FormatFall{1234567.0L, Art::Festkomma, 6, 6, "1,23457E6"},
                      FormatFall{999999.5L, Art::Festkomma, 6, 6, "1E6"},
                      FormatFall{999999.4L, Art::Festkomma, 6, 6, "999999,000000"},
                      FormatFall{1234.5L, Art::Festkomma, 15, 2, "1234,50"},
                      FormatFall{-0.707L, Art::Festkomma, 15, 4, "-0,7070"},
                      FormatFall{1e18L, Art::Festkomma, 18, 2, "1E18"},
                      FormatFall{1e18L, Art::Festkomma, 19, 2, "1000000000000000000,00"},
                      FormatFall{-1e19L, Art::Festkomma, 20, 1, "-10000000000000000000,0"},
                      FormatFall{1e20L, Art::Festkomma, 21, 1, "100000000000000000000,0"},
                      FormatFall{1e300L, Art::Festkomma, 400, 0, "1" + std::string(300, '0')}));

INSTANTIATE_TEST_SUITE_P(
    Allgemein, Formate,
    ::testing::Values(
        FormatFall{1.1718L, Art::Allgemein, 15, 0, "1,1718"},
        FormatFall{1e15L, Art::Allgemein, 15, 0, "1E15"},
        FormatFall{1e14L, Art::Allgemein, 15, 0, "100000000000000"},
        FormatFall{0.00001L, Art::Allgemein, 15, 0, "1E-5"},
        FormatFall{0.0001L, Art::Allgemein, 15, 0, "0,0001"},
        FormatFall{0.00012345L, Art::Allgemein, 15, 0, "0,00012345"},
        FormatFall{-1.5e-5L, Art::Allgemein, 15, 0, "-1,5E-5"},
        FormatFall{0.0L, Art::Allgemein, 15, 0, "0"}, FormatFall{-0.0L, Art::Allgemein, 15, 0, "0"},
        FormatFall{1234567890123456.0L, Art::Allgemein, 15, 0, "1,23456789012346E15"},
        FormatFall{0.1L, Art::Allgemein, 18, 0, "0,1"},
        FormatFall{1.0L / 3, Art::Allgemein, 18, 0, "0,333333333333333333"},
        FormatFall{131.39, Art::Allgemein, 15, 0, "131,39"},  // a double rate
        FormatFall{0.707, Art::Allgemein, 15, 0, "0,707"},
        FormatFall{1e100L, Art::Allgemein, 15, 0, "1E100"},
        FormatFall{1e18L, Art::Allgemein, 18, 0, "1E18"},
        FormatFall{1e18L, Art::Allgemein, 19, 0, "1000000000000000000"},
        FormatFall{1e19L, Art::Allgemein, 19, 0, "1E19"},
        FormatFall{1e19L, Art::Allgemein, 20, 0, "10000000000000000000"},
        FormatFall{1e20L, Art::Allgemein, 20, 0, "1E20"},
        FormatFall{1e20L, Art::Allgemein, 21, 0, "100000000000000000000"},
        FormatFall{1.5e-4L, Art::Allgemein, 20, 0, "0,00015"},
        FormatFall{1234567890123456789.25L, Art::Allgemein, 19, 0, "1234567890123456790"},
        FormatFall{1234567890123456789.25L, Art::Allgemein, 20, 0, "1234567890123456790"},
        FormatFall{LDBL_TRUE_MIN, Art::Allgemein, 18, 0, "3,6451995318824746E-4951"},
        FormatFall{1.5L, Art::Allgemein, 15, 0, "1.5", kCh}));

// Values that no arithmetic of ours lets through must not become text.
TEST(Format, UnendlichUndNan_Abgelehnt) {
    const auto art = [](long double v) {
        try {
            FormatZahl(v, 18, 2, kDe);
        } catch (const GleitkommaFehler& e) {
            return e.art();
        }
        ADD_FAILURE() << "no error";
        return GleitkommaFehler::Art::DivisionDurchNull;
    };
    EXPECT_EQ(art(HUGE_VALL), GleitkommaFehler::Art::Ueberlauf);
    EXPECT_EQ(art(-HUGE_VALL), GleitkommaFehler::Art::Ueberlauf);
    EXPECT_EQ(art(std::numeric_limits<long double>::quiet_NaN()), GleitkommaFehler::Art::Ungueltig);
    EXPECT_EQ(art(AusBits(0x1234, 0x4000)), GleitkommaFehler::Art::Ungueltig);  // unnormal
    EXPECT_EQ(art(AusBits(0, 0x3fff)), GleitkommaFehler::Art::Ungueltig);       // pseudo-zero
    EXPECT_EQ(art(AusBits(0, 0x7fff)), GleitkommaFehler::Art::Ungueltig);       // pseudo-infinity
    EXPECT_THROW(FormatAllgemein(HUGE_VALL, 15, kDe), GleitkommaFehler);
    EXPECT_THROW(FormatFestkomma(HUGE_VALL, 15, 2, kDe), GleitkommaFehler);
}

// ---------------------------------------------------------------------------
// The 18-digit image against glibc's printf, which converts exactly.

struct Bild {
    bool negativ = false;
    std::string ziffern;
    // The value is 0.ziffern times 10^exponent, with no trailing zeros in ziffern. Zero is the
    // default state: no digits, exponent 0, no sign. The defaulted equality depends on both sides
    // keeping to this form.
    int exponent = 0;
    bool operator==(const Bild&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Bild& b) {
    return os << (b.negativ ? "-" : "") << "0." << b.ziffern << "E" << b.exponent;
}

// Takes finite values only, because the digit loop ends at the 'e' that the text for infinity or
// NaN does not contain. 1.005 prints as 1.00500000000000000e+00 and yields the digits 1005 with
// exponent 1.
Bild VonPrintf(long double v) {
    char puffer[64];
    // One digit before the point and 17 after it make 18 significant digits.
    std::snprintf(puffer, sizeof puffer, "%.17Le", v);
    Bild b;
    const char* p = puffer;
    if (*p == '-') {
        b.negativ = true;
        ++p;
    }
    for (; *p != 'e'; ++p) {
        if (*p != '.') b.ziffern += *p;
    }
    // printf puts the point after the first digit and this form puts it before, hence the added
    // one.
    b.exponent = std::atoi(p + 1) + 1;
    while (!b.ziffern.empty() && b.ziffern.back() == '0') b.ziffern.pop_back();
    // Resetting the whole object also drops the sign, so negative zero compares equal to zero.
    if (b.ziffern.empty()) b = Bild{};
    return b;
}

// Brings the result into the comparable form, taking the length from anzahl rather than from a
// terminator.
Bild VonBild18(long double v) {
    const intern::Ziffernbild z = intern::Bild18(v);
    return Bild{z.negativ, std::string(z.ziffern, static_cast<std::size_t>(z.anzahl)), z.exponent};
}

TEST(Bild18, GleichPrintf_AusgewaehlteWerte) {
    for (const long double v : {1.005L,
                                1955.83L,
                                0.1L,
                                1e18L,
                                1000000000000000005.0L,
                                1000000000000000015.0L,
                                123456789012345678.5L,
                                123456789012345677.5L,
                                9.999999999999999995e-5L,
                                5e-324L,
                                1e-10L,
                                1e38L,
                                3.4e38L,
                                1e39L,
                                1e-11L,
                                LDBL_MAX,
                                LDBL_MIN,
                                LDBL_TRUE_MIN,
                                -LDBL_MAX,
                                1e4931L,
                                1e-4940L,
                                0.5L,
                                1.0L,
                                18446744073709551615.0L}) {
        EXPECT_EQ(VonBild18(v), VonPrintf(v)) << v;
    }
}

TEST(Bild18, GleichPrintf_Zufallswerte) {
    std::mt19937_64 rng(42);
    for (int i = 0; i < 60000; ++i) {
        const std::uint64_t m = rng();
        // Mostly the magnitudes results have, then the whole range.
        int be = (i % 8 == 0) ? static_cast<int>(rng() % 0x7fff)
                              : 16383 - 40 + static_cast<int>(rng() % 110);
        const std::uint16_t se = static_cast<std::uint16_t>(be | (rng() % 2 ? 0x8000 : 0));
        const std::uint64_t sig = be == 0 ? m >> (rng() % 64) & ~(1ull << 63) : m | (1ull << 63);
        const long double v = AusBits(sig, se);
        ASSERT_EQ(VonBild18(v), VonPrintf(v)) << std::hex << sig << " " << se;
    }
}

// Every biased exponent, normal and denormal, with random significands; the
// big-integer road too, on a sample.
TEST(Bild18, GleichPrintf_GanzerExponentenbereich) {
    std::mt19937_64 rng(4711);
    for (int be = 0; be < 0x7fff; ++be) {
        for (int i = 0; i < 3; ++i) {
            const std::uint64_t m = rng();
            const std::uint64_t sig =
                be == 0 ? (m >> (rng() % 64)) & ~(1ull << 63) : m | (1ull << 63);
            const long double v =
                AusBits(sig, static_cast<std::uint16_t>(be | (i == 1 ? 0x8000 : 0)));
            ASSERT_EQ(VonBild18(v), VonPrintf(v)) << std::hex << sig << " " << be;
            if (be % 97 == 0 && i == 0) {
                const intern::Ziffernbild z = intern::Bild18Exakt(v);
                ASSERT_EQ(
                    VonBild18(v),
                    (Bild{z.negativ, std::string(z.ziffern, static_cast<std::size_t>(z.anzahl)),
                          z.exponent}));
            }
        }
    }
}

// The values closest to where the digits change: powers of ten, and the
// nearest values to 18-digit numbers and to the halves between them, with
// their neighbours on both sides, from the smallest denormal to the largest.
TEST(Bild18, GleichPrintf_NahDezimalgrenzen) {
    const Trennzeichen punkt{".", ""};
    std::mt19937_64 rng(1955);
    const auto pruefe = [](long double v) {
        for (const long double richtung : {HUGE_VALL, 0.0L}) {
            long double n = v;
            for (int i = 0; i < 3; ++i, n = std::nextafter(n, richtung))
                ASSERT_EQ(VonBild18(n), VonPrintf(n)) << n;
        }
    };
    for (int x = -4950; x <= 4932; x += 7) pruefe(ParseZahl("1E" + std::to_string(x), punkt));
    for (int i = 0; i < 3000; ++i) {
        const std::uint64_t ziffern = kE17 + rng() % (9 * kE17);
        const int x = -4951 + static_cast<int>(rng() % (4932 + 4951));
        const std::string text =
            std::to_string(ziffern) + (i % 2 == 0 ? "5" : "") + "E" + std::to_string(x);
        long double v = 0;
        if (TryParseZahl(text, punkt, v)) pruefe(v);
    }
}

// The general format at every precision from printf's exact digits, cut after
// min(P, 18) digits with the half rounded up.
std::string AllgemeinNachPrintf(long double v, int p) {
    Bild b = VonPrintf(v);
    // From p = 18 upwards nothing is cut, because the printf digits number 18 at most. A larger p
    // then only widens the range of the plain form.
    const auto n = static_cast<std::size_t>(std::min(p, 18));
    if (b.ziffern.size() > n) {
        const bool auf = b.ziffern[n] >= '5';
        b.ziffern.resize(n);
        if (auf) {
            // Carries through trailing nines. For 0.9996 at p = 3 the digits 999 turn into 000, a
            // 1 goes in front and the exponent rises from 0 to 1; stripping the zeros leaves the
            // digit 1, and the text is 1.
            std::size_t i = n;
            while (i > 0 && b.ziffern[i - 1] == '9') b.ziffern[--i] = '0';
            if (i == 0) {
                b.ziffern.insert(b.ziffern.begin(), '1');
                ++b.exponent;
            } else {
                ++b.ziffern[i - 1];
            }
        }
        while (!b.ziffern.empty() && b.ziffern.back() == '0') b.ziffern.pop_back();
    }
    // Returns before the sign is added, so negative zero has no minus.
    if (b.ziffern.empty()) return "0";
    std::string s = b.negativ ? "-" : "";
    const int x = b.exponent;
    const auto ziffern = static_cast<int>(b.ziffern.size());
    // x counts the integer digits when positive. 0.0001 has x = -3 and stays plain; 0.00001 has x
    // = -4 and becomes 1E-5, with x - 1 because one digit now stands before the point.
    if (x > p || x < -3) {
        s += b.ziffern[0];
        if (ziffern > 1) s += "." + b.ziffern.substr(1);
        return s + "E" + std::to_string(x - 1);
    }
    if (x <= 0) return s + "0." + std::string(static_cast<std::size_t>(-x), '0') + b.ziffern;
    s += b.ziffern.substr(0, static_cast<std::size_t>(std::min(x, ziffern)));
    // Restores stripped zeros of the integer part: 1200 is held as 12 with x = 4 and needs two.
    if (x > ziffern) s.append(static_cast<std::size_t>(x - ziffern), '0');
    if (ziffern > x) s += "." + b.ziffern.substr(static_cast<std::size_t>(x));
    return s;
}

TEST(FormatAllgemein, GleichPrintf_JedeGenauigkeit) {
    const Trennzeichen punkt{".", ""};
    std::mt19937_64 rng(1999);
    for (int i = 0; i < 20000; ++i) {
        const int be = i % 4 == 0 ? static_cast<int>(rng() % 0x7fff)
                                  : 16383 - 70 + static_cast<int>(rng() % 140);
        const std::uint64_t m = rng();
        const std::uint64_t sig = be == 0 ? m >> 1 : m | (1ull << 63);
        const long double v = AusBits(sig, static_cast<std::uint16_t>(be));
        const int p = 1 + i % 20;
        ASSERT_EQ(FormatAllgemein(v, p, punkt), AllgemeinNachPrintf(v, p)) << v << " P=" << p;
    }
}

// Every bit pattern either formats or raises a floating-point error.
TEST(Format, JedesBitmuster_Sicher) {
    std::mt19937_64 rng(7);
    for (int i = 0; i < 4000; ++i) {
        const std::uint64_t sig = rng() >> (rng() % 64);
        const auto se = static_cast<std::uint16_t>(i % 8 == 0 ? (rng() % 2) * 0x7fff : rng());
        const long double v = AusBits(sig, se);
        try {
            EXPECT_FALSE(FormatZahl(v, 18, 2, kDe).empty());
            EXPECT_FALSE(FormatFestkomma(v, 6, 6, kDe).empty());
            EXPECT_FALSE(FormatAllgemein(v, 15, kDe).empty());
        } catch (const GleitkommaFehler&) {
            const int be = se & 0x7fff;
            EXPECT_TRUE(be == 0x7fff || (be != 0 && (sig >> 63) == 0))
                << std::hex << sig << " " << se;
        }
    }
}

}  // namespace
}  // namespace ww
