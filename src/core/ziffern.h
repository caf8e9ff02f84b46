#pragma once
// The decimal image of an 80-bit value that every float format starts from.
#include <cstdint>

namespace ww::intern {

inline constexpr int kBildStellen = 18;

struct Ziffernbild {
    bool negativ = false;
    int anzahl = 0;    // significant digits, trailing zeros dropped; 0 for zero
    int exponent = 0;  // the value is 0.d1d2d3... * 10^exponent
    char ziffern[kBildStellen] = {};
};

// The exact value of v rounded to 18 significant digits, ties to even. Zero
// (of either sign) gives an empty, unsigned image. Throws GleitkommaFehler for
// infinities, NaNs and the x87 encodings that are no number (unnormals).
Ziffernbild Bild18(long double v);

// The same, always with big-integer arithmetic: slow, for cross-checks.
Ziffernbild Bild18Exakt(long double v);

}  // namespace ww::intern
