#pragma once
// A rate as a rate list writes it, read by the same rule as every other rate.
#include <string_view>

#include "core/umrechnung.h"

namespace ww {

// A plain positive decimal: digits with at most one "." between digits, no
// sign, no exponent, no spaces, at most 10 significant digits, not zero; read
// by the number parser with "." and checked by PruefeKurs. False for anything
// else; on success `kurs` is the 64-bit rate.
bool LiesDezimalkurs(std::string_view text, double& kurs);

}  // namespace ww
