#include "core/ziffern.h"

#include <array>
#include <bit>
#include <cstring>

#include "core/fehler.h"
#include "core/grosszahl.h"

namespace ww::intern {

namespace {

constexpr std::uint64_t kE17 = 100000000000000000ull;
constexpr std::uint64_t kE18 = 1000000000000000000ull;
constexpr std::uint64_t kE19 = 10000000000000000000ull;

// floor(e * log10(2)); may be one off for huge |e|, which the callers tolerate.
int Log10Pow2(int e) {
    return static_cast<int>((static_cast<std::int64_t>(e) * 1292913986) >> 32);
}

// What is left below the integer w, compared with one half.
enum class Rest { Null, Weniger, Haelfte, Mehr };

constexpr std::array<char, 200> kPaare = [] {
    std::array<char, 200> t{};
    for (int i = 0; i < 100; ++i) {
        t[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        t[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return t;
}();

// x < 10^9 as exactly nine digits.
void NeunZiffern(std::uint32_t x, char* ziel) {
    ziel[0] = static_cast<char>('0' + x / 100'000'000);
    x %= 100'000'000;
    for (int i = 7; i > 0; i -= 2) {
        const std::uint32_t paar = x % 100;
        x /= 100;
        ziel[i] = kPaare[2 * paar];
        ziel[i + 1] = kPaare[2 * paar + 1];
    }
}

// value * 10^k == w + rest, with 10^17 <= w < 10^19: round to 18 digits, ties to even.
Ziffernbild Fertig(bool negativ, std::uint64_t w, int k, Rest rest) {
    int exponent = 18 - k;
    if (w >= kE18) {
        const auto d = static_cast<unsigned>(w % 10);
        w /= 10;
        ++exponent;
        if (d > 5)
            rest = Rest::Mehr;
        else if (d == 5)
            rest = rest == Rest::Null ? Rest::Haelfte : Rest::Mehr;
        else if (d > 0 || rest != Rest::Null)
            rest = Rest::Weniger;
    }
    if (rest == Rest::Mehr || (rest == Rest::Haelfte && (w & 1) != 0)) {
        if (++w == kE18) {
            w = kE17;
            ++exponent;
        }
    }
    Ziffernbild b;
    b.negativ = negativ;
    b.exponent = exponent;
    // Two halves of nine digits each, written in pairs: 32-bit divisions are cheap.
    const auto hoch = static_cast<std::uint32_t>(w / 1'000'000'000);
    const auto tief = static_cast<std::uint32_t>(w % 1'000'000'000);
    NeunZiffern(hoch, b.ziffern);
    NeunZiffern(tief, b.ziffern + 9);
    b.anzahl = kBildStellen;
    while (b.ziffern[b.anzahl - 1] == '0') --b.anzahl;
    return b;
}

Rest RestVon(u128 rest, u128 nenner) {
    if (rest == 0) return Rest::Null;
    const u128 oben = nenner - rest;
    return rest < oben ? Rest::Weniger : rest == oben ? Rest::Haelfte : Rest::Mehr;
}

// Exact for every value, with big integers.
Ziffernbild Langsam(bool negativ, std::uint64_t m, int e, int schaetzung) {
    GrossZahl zaehler(m);
    GrossZahl nenner(1);
    if (e >= 0)
        zaehler.Shl(static_cast<std::size_t>(e));
    else
        nenner.Shl(static_cast<std::size_t>(-e));
    for (;;) {
        const int k = 17 - schaetzung;
        GrossZahl z = zaehler;
        GrossZahl n = nenner;
        if (k >= 0)
            z.MulPow10(static_cast<std::size_t>(k));
        else
            n.MulPow10(static_cast<std::size_t>(-k));
        if (z.BitLaenge() > n.BitLaenge() + 70) {
            ++schaetzung;
            continue;
        }
        const u128 w = Teile(z, n);
        if (w >= kE19) {
            ++schaetzung;
            continue;
        }
        if (w < kE17) {
            --schaetzung;
            continue;
        }
        Rest rest = Rest::Null;
        if (!z.IstNull()) {
            z.Shl(1);
            const int c = Vergleiche(z, n);
            rest = c < 0 ? Rest::Weniger : c == 0 ? Rest::Haelfte : Rest::Mehr;
        }
        return Fertig(negativ, static_cast<std::uint64_t>(w), k, rest);
    }
}

}  // namespace

Ziffernbild Bild18(long double v) {
    static_assert(sizeof(long double) >= 10);
    // Read the encoding itself: the significand with its explicit integer bit,
    // and sign and exponent. This also sees the encodings no operation produces.
    unsigned char roh[sizeof(long double)];
    std::memcpy(roh, &v, sizeof v);
    std::uint64_t m;
    std::uint16_t se;
    std::memcpy(&m, roh, sizeof m);
    std::memcpy(&se, roh + 8, sizeof se);
    const bool negativ = (se >> 15) != 0;
    const int be = se & 0x7fff;
    constexpr std::uint64_t kGanzBit = 1ull << 63;
    if (be == 0x7fff) {
        throw GleitkommaFehler(m == kGanzBit ? GleitkommaFehler::Art::Ueberlauf
                                             : GleitkommaFehler::Art::Ungueltig);
    }
    // Unnormals and pseudo-zeros: the FPU refuses them as operands.
    if (be != 0 && (m & kGanzBit) == 0) throw GleitkommaFehler(GleitkommaFehler::Art::Ungueltig);
    if (m == 0) return {};

    // value = m * 2^e; denormals (and pseudo-denormals) share the smallest exponent.
    const int e = (be == 0 ? 1 : be) - 16383 - 63;
    const int schaetzung = Log10Pow2(e + std::bit_width(m) - 1);
    const int k = 17 - schaetzung;  // value * 10^k has 18 or 19 integer digits

    // The usual magnitudes, about 1e-10 to 1e38, fit 128 bits.
    if (k >= 0 && k <= kMaxPow5) {
        const u128 p = u128{m} * kPow5[static_cast<std::size_t>(k)];
        const int s = -(e + k);
        u128 w = 0;
        Rest rest = Rest::Null;
        bool passt = true;
        if (s <= 0) {
            passt = BitBreite(p) - s <= 127;
            if (passt) w = p << -s;
        } else if (s < 128) {
            w = p >> s;
            rest = RestVon(p & ((u128{1} << s) - 1), u128{1} << s);
        } else {
            passt = false;
        }
        if (passt && w >= kE17 && w < kE19)
            return Fertig(negativ, static_cast<std::uint64_t>(w), k, rest);
    } else if (k < 0 && -k <= kMaxPow5) {
        const int p2 = e + k;
        u128 zaehler = m;
        u128 nenner = kPow5[static_cast<std::size_t>(-k)];
        bool passt;
        if (p2 >= 0) {
            passt = std::bit_width(m) + p2 <= 127;
            if (passt) zaehler <<= p2;
        } else {
            passt = BitBreite(nenner) - p2 <= 126;
            if (passt) nenner <<= -p2;
        }
        if (passt) {
            const u128 w = zaehler / nenner;
            if (w >= kE17 && w < kE19)
                return Fertig(negativ, static_cast<std::uint64_t>(w), k,
                              RestVon(zaehler % nenner, nenner));
        }
    }
    return Langsam(negativ, m, e, schaetzung);
}

}  // namespace ww::intern
