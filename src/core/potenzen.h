#pragma once
// Powers of five over the whole range of the 80-bit type, as 256-bit
// approximations that are never above the true value: the digits of any value
// come from one multiplication instead of big-integer division.
#include <array>
#include <cstdint>

namespace ww::intern {

// Covers every power a value from the smallest denormal to the largest finite
// one needs, with room for a corrected estimate of its magnitude.
inline constexpr int kMinPotenz5 = -5000;
inline constexpr int kMaxPotenz5 = 5000;

struct Pow5Naeherung {
    std::array<std::uint64_t, 4> m;  // least significant first, m >= 2^191
    int exponent;
};

// For kMinPotenz5 <= k <= kMaxPotenz5: 5^k * (1 - 2^-190) < m * 2^exponent <= 5^k.
Pow5Naeherung Pow5(int k);

// The table behind Pow5: 5^(27q) as a 192-bit m (top bit set) and exponent,
// m * 2^exponent <= 5^(27q) < (m + 2) * 2^exponent. Exposed for its test.
struct Pow5Eintrag {
    std::array<std::uint64_t, 3> m;
    int exponent;
};
inline constexpr int kPow5Schritt = 27;
Pow5Eintrag Pow5Tabelle(int q);
int Pow5TabelleMin();
int Pow5TabelleMax();

}  // namespace ww::intern
