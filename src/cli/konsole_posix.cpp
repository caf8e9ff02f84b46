// A terminal takes bytes and shows them in its own encoding, which the tool
// does not know; it gets the bytes that a file would.
#include "cli/konsole.h"

namespace ww::cli {

bool IstKonsole(Kanal) {
    return false;
}

bool SchreibeAufKonsole(Kanal, std::string_view) {
    return false;
}

}  // namespace ww::cli
