#include "core/ziffern.h"

#include <array>
#include <bit>
#include <cstring>
#include <optional>

#include "core/fehler.h"
#include "core/grosszahl.h"
#include "core/potenzen.h"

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

// value * 10^k = m * 5^k * 2^(e + k), with 5^k from the table of powers; false
// when the table's error leaves the digits or the rounding open.
bool Genaehert(bool negativ, std::uint64_t m, int e, int k, Ziffernbild& bild) {
    for (int versuch = 0; versuch < 3; ++versuch) {
        if (k < kMinPotenz5 || k > kMaxPotenz5) return false;
        const Pow5Produkt p = MalPow5(m, k);
        // value * 10^k = p * 2^-punkt
        const int punkt = -(p.exponent + e + k);
        if (punkt < 0) return false;
        const u128 w = p.Bits128(punkt);
        if (w >= kE19 || p.Bits64(punkt + 128) != 0) {
            --k;
            continue;
        }
        if (w < kE17) {
            ++k;
            continue;
        }
        const std::optional<bool> mehr = MehrAlsHaelfte(p, punkt);
        if (!mehr) return false;
        bild =
            Fertig(negativ, static_cast<std::uint64_t>(w), k, *mehr ? Rest::Mehr : Rest::Weniger);
        return true;
    }
    return false;
}

// The encoding itself: the significand with its explicit integer bit, and sign
// and exponent, so that also the encodings no operation produces are seen.
// value = m * 2^e; m == 0 for zero.
struct Kodierung {
    bool negativ = false;
    std::uint64_t m = 0;
    int e = 0;
};

Kodierung Lies(long double v) {
    static_assert(sizeof(long double) >= 10);
    unsigned char roh[sizeof(long double)];
    std::memcpy(roh, &v, sizeof v);
    std::uint64_t m;
    std::uint16_t se;
    std::memcpy(&m, roh, sizeof m);
    std::memcpy(&se, roh + 8, sizeof se);
    const int be = se & 0x7fff;
    constexpr std::uint64_t kGanzBit = 1ull << 63;
    if (be == 0x7fff) {
        throw GleitkommaFehler(m == kGanzBit ? GleitkommaFehler::Art::Ueberlauf
                                             : GleitkommaFehler::Art::Ungueltig);
    }
    // Unnormals and pseudo-zeros: the FPU refuses them as operands.
    if (be != 0 && (m & kGanzBit) == 0) throw GleitkommaFehler(GleitkommaFehler::Art::Ungueltig);
    // Denormals (and pseudo-denormals) share the smallest exponent.
    return Kodierung{(se >> 15) != 0, m, (be == 0 ? 1 : be) - 16383 - 63};
}

// floor(log10(value)), or one less.
int Schaetzung(const Kodierung& k) {
    return Log10Pow2(k.e + std::bit_width(k.m) - 1);
}

}  // namespace

Ziffernbild Bild18(long double v) {
    const Kodierung kod = Lies(v);
    if (kod.m == 0) return {};
    const bool negativ = kod.negativ;
    const std::uint64_t m = kod.m;
    const int e = kod.e;
    const int schaetzung = Schaetzung(kod);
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
    Ziffernbild bild;
    if (Genaehert(negativ, m, e, k, bild)) return bild;
    return Langsam(negativ, m, e, schaetzung);
}

Ziffernbild Bild18Exakt(long double v) {
    const Kodierung kod = Lies(v);
    if (kod.m == 0) return {};
    return Langsam(kod.negativ, kod.m, kod.e, Schaetzung(kod));
}

}  // namespace ww::intern
