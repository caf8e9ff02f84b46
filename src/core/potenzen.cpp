#include "core/potenzen.h"

#include <bit>
#include <cassert>
#include <cstddef>

#include "core/grosszahl.h"

namespace ww::intern {

namespace {

constexpr int Abgerundet(int a, int b) {
    return a / b - (a % b < 0 ? 1 : 0);
}

constexpr int kQMin = Abgerundet(kMinPotenz5, kPow5Schritt);
constexpr int kQMax = Abgerundet(kMaxPotenz5, kPow5Schritt);

// A 320-bit working value m * 2^exponent with the top bit of m set. Each
// product below is cut to 320 bits, always downwards, so after the ~190
// steps of a chain the value is still within 2^-310 below the true power,
// far inside what the 192-bit table entries keep.
struct Lang {
    std::array<std::uint64_t, 5> m{};
    int exponent = 0;
};

template <std::size_t N>
constexpr Lang Mal(const Lang& x, const std::array<std::uint64_t, N>& y, int yExponent) {
    std::array<std::uint64_t, 5 + N> p{};
    for (std::size_t i = 0; i < 5; ++i) {
        std::uint64_t uebertrag = 0;
        for (std::size_t j = 0; j < N; ++j) {
            const u128 t = u128{x.m[i]} * y[j] + p[i + j] + uebertrag;
            p[i + j] = static_cast<std::uint64_t>(t);
            uebertrag = static_cast<std::uint64_t>(t >> 64);
        }
        p[i + N] = uebertrag;
    }
    // Both factors have their top bit set: the product's is one of the top two.
    const int schub = (p[4 + N] >> 63) != 0 ? 0 : 1;
    if (schub != 0) {
        for (std::size_t i = p.size() - 1; i > 0; --i) p[i] = (p[i] << 1) | (p[i - 1] >> 63);
        p[0] <<= 1;
    }
    Lang z;
    for (std::size_t i = 0; i < 5; ++i) z.m[i] = p[N + i];
    z.exponent = x.exponent + yExponent + static_cast<int>(64 * N) - schub;
    return z;
}

constexpr Lang Eins() {
    Lang x;
    x.m[4] = std::uint64_t{1} << 63;
    x.exponent = -319;
    return x;
}

// 5^-27 = floor(2^382 / 5^27) * 2^-382, at most one unit of 2^-382 below.
constexpr std::array<std::uint64_t, 5> FuenftelHoch27() {
    std::array<std::uint64_t, 6> zaehler{};
    zaehler[5] = std::uint64_t{1} << (382 - 320);
    const std::uint64_t teiler = kPow5[kPow5Schritt];
    std::array<std::uint64_t, 5> q{};
    u128 rest = 0;
    for (std::size_t i = zaehler.size(); i-- > 0;) {
        const u128 aktuell = (rest << 64) | zaehler[i];
        const auto ziffer = static_cast<std::uint64_t>(aktuell / teiler);
        if (i < q.size()) q[i] = ziffer;
        rest = aktuell % teiler;
    }
    return q;
}

constexpr Pow5Eintrag Eintrag(const Lang& x) {
    return Pow5Eintrag{{x.m[2], x.m[3], x.m[4]}, x.exponent + 128};
}

constexpr std::array<Pow5Eintrag, kQMax - kQMin + 1> kTabelle = [] {
    std::array<Pow5Eintrag, kQMax - kQMin + 1> t{};
    // 5^27 < 2^63: shifted once it has its top bit set.
    const std::array<std::uint64_t, 1> fuenfHoch27{kPow5[kPow5Schritt] << 1};
    Lang x = Eins();
    for (int q = 0; q <= kQMax; ++q) {
        t[static_cast<std::size_t>(q - kQMin)] = Eintrag(x);
        x = Mal(x, fuenfHoch27, -1);
    }
    const std::array<std::uint64_t, 5> fuenftel = FuenftelHoch27();
    x = Eins();
    for (int q = -1; q >= kQMin; --q) {
        x = Mal(x, fuenftel, -382);
        t[static_cast<std::size_t>(q - kQMin)] = Eintrag(x);
    }
    return t;
}();

struct Pow5Naeherung {
    std::array<std::uint64_t, 4> m;  // least significant first, m >= 2^191
    int exponent;
};

// For kMinPotenz5 <= k <= kMaxPotenz5: 5^k * (1 - 2^-190) < m * 2^exponent <= 5^k.
Pow5Naeherung Pow5(int k) {
    assert(k >= kMinPotenz5 && k <= kMaxPotenz5);
    const int q = Abgerundet(k, kPow5Schritt);
    const Pow5Eintrag& e = kTabelle[static_cast<std::size_t>(q - kQMin)];
    // The remaining factor 5^r is exact, so the error stays that of the entry.
    const std::uint64_t faktor = kPow5[static_cast<std::size_t>(k - q * kPow5Schritt)];
    Pow5Naeherung n{};
    std::uint64_t uebertrag = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const u128 t = u128{e.m[i]} * faktor + uebertrag;
        n.m[i] = static_cast<std::uint64_t>(t);
        uebertrag = static_cast<std::uint64_t>(t >> 64);
    }
    n.m[3] = uebertrag;
    n.exponent = e.exponent;
    return n;
}

}  // namespace

Pow5Eintrag Pow5Tabelle(int q) {
    assert(q >= kQMin && q <= kQMax);
    return kTabelle[static_cast<std::size_t>(q - kQMin)];
}

int Pow5TabelleMin() {
    return kQMin;
}
int Pow5TabelleMax() {
    return kQMax;
}

Pow5Produkt MalPow5(std::uint64_t m, int k) {
    const Pow5Naeherung p5 = Pow5(k);
    Pow5Produkt p{};
    std::uint64_t uebertrag = 0;
    for (std::size_t i = 0; i < p5.m.size(); ++i) {
        const u128 t = u128{p5.m[i]} * m + uebertrag;
        p.p[i + 1] = static_cast<std::uint64_t>(t);
        uebertrag = static_cast<std::uint64_t>(t >> 64);
    }
    p.p[5] = uebertrag;
    p.exponent = p5.exponent - 64;
    return p;
}

std::uint64_t Pow5Produkt::Bits64(int von) const {
    assert(von >= 0);
    const auto i = static_cast<std::size_t>(von / 64);
    const int r = von % 64;
    const std::uint64_t tief = i < p.size() ? p[i] : 0;
    if (r == 0) return tief;
    const std::uint64_t hoch = i + 1 < p.size() ? p[i + 1] : 0;
    return (tief >> r) | (hoch << (64 - r));
}

u128 Pow5Produkt::Bits128(int von) const {
    return (u128{Bits64(von + 64)} << 64) | Bits64(von);
}

int Pow5Produkt::BitLaenge() const {
    for (std::size_t i = p.size(); i-- > 0;) {
        if (p[i] != 0) return static_cast<int>(64 * i) + std::bit_width(p[i]);
    }
    return 0;
}

std::optional<bool> MehrAlsHaelfte(const Pow5Produkt& p, int punkt) {
    // p >= 2^255 (m >= 1, the table's m >= 2^191, one zero limb): below 2^64
    // units, the exact part below bit `punkt` lies in [bruch, bruch + 5) units
    // of 2^-128, the 5 for the table's error and the bits cut off.
    if (punkt < 128 || p.Bits64(punkt + 64) != 0) return std::nullopt;
    const u128 bruch = p.Bits128(punkt - 128);
    constexpr u128 kMarge = 8;
    constexpr u128 kHalb = u128{1} << 127;
    if (bruch == 0 || bruch > ~u128{0} - kMarge || (bruch > kHalb - kMarge && bruch <= kHalb))
        return std::nullopt;
    return bruch > kHalb;
}

}  // namespace ww::intern
