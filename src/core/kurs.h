#pragma once
// What makes a number a rate of a foreign currency (units per euro): the one
// rule for a rate given on the command line and one taken from a rate list.
#include <string_view>

namespace ww {

enum class Kursmangel {
    Keiner,
    ZuGross,       // beyond the largest double
    NichtPositiv,  // zero, negative or no number
    ZuKlein,       // positive, but below the normal doubles: few digits left
};

// Checks `wert` and on success sets `kurs` to it as the 64-bit rate.
Kursmangel PruefeKurs(long double wert, double& kurs);

// A rate as a rate list writes it: a plain positive decimal, digits with at
// most one "." between digits, no sign, no exponent, no spaces, at most 10
// significant digits, not zero; read by the number parser with "." and checked
// by PruefeKurs. False for anything else.
bool LiesDezimalkurs(std::string_view text, double& kurs);

}  // namespace ww
