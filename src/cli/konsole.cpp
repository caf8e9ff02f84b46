/*
 * Sends text to standard output or error, as UTF-8 characters to a console and otherwise as
 * unchanged bytes, flushed after every write.
 */
#include "cli/konsole.h"

#include <cstdio>
#include <string>

namespace ww::cli {

bool Schreibe(Kanal kanal, std::string_view text, Kodierung kodierung) {
    if (text.empty()) return true;
    if (IstKonsole(kanal)) return SchreibeAufKonsole(kanal, AlsUtf8(text, kodierung));
    std::FILE* strom = kanal == Kanal::Ausgabe ? stdout : stderr;
    return std::fwrite(text.data(), 1, text.size(), strom) == text.size() &&
           std::fflush(strom) == 0;
}

}  // namespace ww::cli
