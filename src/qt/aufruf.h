#pragma once
// The window's own command line: --einstellungen, --help, --version. Qt's
// options (-platform, -style, ...) are QApplication's; it takes them out of
// argv, and only then may whatever is left and not ours be called an error.
#include <string>
#include <vector>

#include "ui/aufruf.h"

namespace ww {

// `argumente` without the program name. Before QApplication exists,
// `qtOptionenEntfernt` is false: unknown words are passed over then, so that
// --help and --version work without a display.
Aufruf LiesAufruf(const std::vector<std::string>& argumente, bool qtOptionenEntfernt);

// Prints what LiesAufruf asked for; returns its status.
int GibAus(const Aufruf& aufruf);

}  // namespace ww
