#pragma once
// The few operating-system services the command-line tool needs: one POSIX and
// one Windows branch behind a common face, each in a file of its own.
#include <cstddef>
#include <string>
#include <vector>

#include "core/zahlen.h"

namespace ww::cli {

// The command line as UTF-8 strings, without the program name. On Windows the
// arguments are taken from the wide command line, not from the ANSI argv.
std::vector<std::string> Argumente(int argc, char** argv);

// Standard input, output and error untranslated: line endings are ours to
// handle, and field mode keeps every byte of a line. (A console gets
// characters instead: konsole.h.)
void BereiteEinAusgabeVor();

// The decimal and thousands separators of the user's regional settings, as the
// window reads them. Leaves the C library's locale at "C" afterwards.
Trennzeichen RegionaleTrennzeichen();

// Qt's C locale, which the window falls back to when the system gives nothing.
inline const Trennzeichen kCTrennzeichen{".", ","};

// A thousands separator is needed for the number format and must differ from the
// decimal separator; where the system has none, take the other of "." and ",".
Trennzeichen VervollstaendigeTrennzeichen(std::string dezimal, std::string tausender);

// Input files as descriptors; 0 is standard input, which BereiteEinAusgabeVor
// has put into binary mode.
// A file named in UTF-8, opened for reading; -1 when it cannot be opened.
int OeffneDatei(const std::string& pfad);
void Schliesse(int datei);
// Reads what the input has ready, up to `groesse` bytes, waiting for at least
// one. 0 at the end of the input; -1 on a read error.
long Lies(int datei, char* puffer, std::size_t groesse);
// A regular file, which can be read twice: its position, or -1 for a pipe, a
// terminal or a device; and a jump back to that position.
long long DateiPosition(int datei);
bool Springe(int datei, long long position);

}  // namespace ww::cli
