#pragma once
// The window's own command line: --einstellungen, --help, --version. Qt's
// options (-platform, -style, ...) are QApplication's; it takes them out of
// argv, and only then may whatever is left and not ours be called an error.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ww {

struct Aufruf {
    // When set, no window: print `ausgabe` (on stdout for 0, else on stderr)
    // and end with this status.
    std::optional<int> ende;
    std::string ausgabe;
    std::optional<std::filesystem::path> einstellungen;
};

// `argumente` without the program name. Before QApplication exists,
// `qtOptionenEntfernt` is false: unknown words are passed over then, so that
// --help and --version work without a display.
Aufruf LiesAufruf(const std::vector<std::string>& argumente, bool qtOptionenEntfernt);

// Prints what LiesAufruf asked for; returns its status.
int GibAus(const Aufruf& aufruf);

}  // namespace ww
