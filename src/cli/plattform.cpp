// What both platforms' branches share; each branch is a file of its own,
// plattform_posix.cpp or plattform_windows.cpp, chosen by CMake.
#include <utility>

#include "cli/plattform.h"

namespace ww::cli {

Trennzeichen VervollstaendigeTrennzeichen(std::string dezimal, std::string tausender) {
    if (dezimal.empty()) dezimal = kCTrennzeichen.dezimal;
    if (tausender.empty() || tausender == dezimal) {
        tausender = dezimal == "," ? std::string(".") : std::string(",");
    }
    return Trennzeichen{std::move(dezimal), std::move(tausender)};
}

}  // namespace ww::cli
