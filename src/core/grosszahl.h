#pragma once
// A small unsigned big integer for the rare numbers that do not fit 128 bits:
// very long digit strings, very large or very small exponents. Only what the
// parser and the formats need, and nothing fast.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#ifndef __SIZEOF_INT128__
#error "Wechselwerk needs unsigned __int128 (a 64-bit GCC or Clang target)"
#endif

namespace ww::intern {

__extension__ typedef unsigned __int128 u128;

// 5^27 is the largest power of five below 2^63, so m * 5^k stays within 128 bits
// for any 64-bit m.
inline constexpr int kMaxPow5 = 27;
inline constexpr std::array<std::uint64_t, kMaxPow5 + 1> kPow5 = [] {
    std::array<std::uint64_t, kMaxPow5 + 1> t{};
    t[0] = 1;
    for (std::size_t i = 1; i < t.size(); ++i) t[i] = t[i - 1] * 5;
    return t;
}();

inline int BitBreite(u128 x) {
    const auto hoch = static_cast<std::uint64_t>(x >> 64);
    return hoch != 0 ? 64 + std::bit_width(hoch) : std::bit_width(static_cast<std::uint64_t>(x));
}

class GrossZahl {
public:
    explicit GrossZahl(std::uint64_t wert = 0);

    bool IstNull() const { return glieder_.empty(); }
    std::size_t BitLaenge() const;

    // *this = *this * faktor + summand
    void MulKlein(std::uint64_t faktor, std::uint64_t summand = 0);
    void MulPow5(std::size_t k);
    void MulPow10(std::size_t k) {
        MulPow5(k);
        Shl(k);
    }
    void Shl(std::size_t bits);
    void Shr1();
    // *this -= b; requires *this >= b.
    void Sub(const GrossZahl& b);

    friend int Vergleiche(const GrossZahl& a, const GrossZahl& b);

private:
    void Kuerze();
    std::vector<std::uint64_t> glieder_;  // least significant first, no leading zero limb
};

// Quotient of rest / teiler (which must be below 2^127); rest keeps the remainder.
u128 Teile(GrossZahl& rest, const GrossZahl& teiler);

}  // namespace ww::intern
