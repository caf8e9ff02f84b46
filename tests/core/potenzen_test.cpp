#include <gtest/gtest.h>

#include "core/grosszahl.h"
#include "core/potenzen.h"

namespace ww::intern {
namespace {

GrossZahl Als(const std::array<std::uint64_t, 3>& m) {
    GrossZahl g(m[2]);
    for (int i = 1; i >= 0; --i) {
        g.Shl(32);
        g.MulKlein(std::uint64_t{1} << 32, m[static_cast<std::size_t>(i)]);
    }
    return g;
}

// a * 2^ea compared with b * 2^eb.
int VergleicheSkaliert(GrossZahl a, int ea, GrossZahl b, int eb) {
    if (ea > eb)
        a.Shl(static_cast<std::size_t>(ea - eb));
    else
        b.Shl(static_cast<std::size_t>(eb - ea));
    return Vergleiche(a, b);
}

// Every entry against the exact power: m * 2^x <= 5^(27q) < (m + 2) * 2^x.
// This bound is all that the digits of the formats rely on.
TEST(Pow5Tabelle, JederEintragKnappUnterDerExaktenPotenz) {
    ASSERT_LE(Pow5TabelleMin() * kPow5Schritt, kMinPotenz5);
    ASSERT_GE((Pow5TabelleMax() + 1) * kPow5Schritt, kMaxPotenz5 + 1);
    for (int q = Pow5TabelleMin(); q <= Pow5TabelleMax(); ++q) {
        const Pow5Eintrag e = Pow5Tabelle(q);
        ASSERT_NE(e.m[2] >> 63, 0u) << q;
        GrossZahl unten = Als(e.m);
        GrossZahl oben = unten;
        oben.MulKlein(1, 2);
        if (q >= 0) {
            GrossZahl potenz(1);
            potenz.MulPow5(static_cast<std::size_t>(q * kPow5Schritt));
            EXPECT_LE(VergleicheSkaliert(unten, e.exponent, potenz, 0), 0) << q;
            EXPECT_GT(VergleicheSkaliert(oben, e.exponent, potenz, 0), 0) << q;
        } else {
            // both sides times 5^(27|q|)
            unten.MulPow5(static_cast<std::size_t>(-q * kPow5Schritt));
            oben.MulPow5(static_cast<std::size_t>(-q * kPow5Schritt));
            EXPECT_LE(VergleicheSkaliert(unten, e.exponent, GrossZahl(1), 0), 0) << q;
            EXPECT_GT(VergleicheSkaliert(oben, e.exponent, GrossZahl(1), 0), 0) << q;
        }
    }
}

}  // namespace
}  // namespace ww::intern
