#pragma once
// Powers of five over the whole range of the 80-bit type, as 256-bit
// approximations that are never above the true value: the digits of any value
// come from one multiplication instead of big-integer division.
#include <array>
#include <cstdint>
#include <optional>

#include "core/grosszahl.h"

namespace ww::intern {

// Covers every power a value from the smallest denormal to the largest finite
// one needs, with room for a corrected estimate of its magnitude.
inline constexpr int kMinPotenz5 = -5000;
inline constexpr int kMaxPotenz5 = 5000;

// m * 5^k = p * 2^exponent, for kMinPotenz5 <= k <= kMaxPotenz5, up to the
// error of the table (5^k is taken as at most 2^-190 of it too small): p is
// least significant limb first, and its lowest limb is zero, room for the bits
// below the product's last one that a shift to the right brings in.
struct Pow5Produkt {
    std::array<std::uint64_t, 6> p;
    int exponent;

    // Bits [von, von + 64) and [von, von + 128), von >= 0; bits above p are zero.
    std::uint64_t Bits64(int von) const;
    u128 Bits128(int von) const;
    int BitLaenge() const;
};
Pow5Produkt MalPow5(std::uint64_t m, int k);

// Whether the exact m * 5^k has more (true) or less (false) than half a unit
// below bit `punkt` of p, where p has at most 64 bits from `punkt` up. The
// product lies less than 2^-126 units below the exact one; when the part below
// may be that close to 0, a half or a whole unit, this gives nullopt and the
// caller takes the exact road. An exact zero or half needs |k| <= 27 (for
// k < 0, 5^-k dividing m; for k > 0, 2^(punkt - 1) dividing m, so that the
// units above are at least 5^k / 2); beyond that, a value comes this close
// about once in 2^120.
std::optional<bool> MehrAlsHaelfte(const Pow5Produkt& p, int punkt);

// The table behind Pow5: 5^(27q) as a 192-bit m (top bit set) and exponent,
// m * 2^exponent <= 5^(27q) < (m + 2) * 2^exponent. Exposed for its test.
struct Pow5Eintrag {
    std::array<std::uint64_t, 3> m;
    int exponent;
};
inline constexpr int kPow5Schritt = kMaxPow5;
Pow5Eintrag Pow5Tabelle(int q);
int Pow5TabelleMin();
int Pow5TabelleMax();

}  // namespace ww::intern
