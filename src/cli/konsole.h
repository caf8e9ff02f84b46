#pragma once
// Where the tool's text goes. A file or a pipe gets the bytes as they are, in
// the input's encoding; a console gets characters, so that it shows them
// whatever its code page. Whether a stream is a console, and how characters
// reach it, is the system's: konsole_posix.cpp or konsole_windows.cpp.
#include <string_view>

#include "cli/kodierung.h"

namespace ww::cli {

enum class Kanal { Ausgabe, Fehler };  // standard output, standard error

// Whether the stream is a console that takes characters rather than bytes.
bool IstKonsole(Kanal kanal);
// UTF-8 text to that console as characters; false on a write error.
bool SchreibeAufKonsole(Kanal kanal, std::string_view utf8);

// `text` in `kodierung` (Offen: ASCII so far) to standard output or error,
// flushed at once; false on a write error.
bool Schreibe(Kanal kanal, std::string_view text, Kodierung kodierung = Kodierung::Utf8);

}  // namespace ww::cli
