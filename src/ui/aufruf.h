#pragma once
// The window's own command line, for both front ends: --einstellungen,
// --help, --version.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ww {

struct Aufruf {
    // When set, no window: show `ausgabe` (0: the answer, else the error)
    // and end with this status.
    std::optional<int> ende;
    std::string ausgabe;
    std::optional<std::string> einstellungen;  // the file's name as given, UTF-8
};

// `argumente` without the program name, in UTF-8; `hilfe` is what --help
// answers. Words that are not ours are errors when `fremdeSindFehler`,
// else passed over (a toolkit may take them later).
Aufruf LiesAufruf(const std::vector<std::string>& argumente, bool fremdeSindFehler,
                  std::string_view hilfe);

// The answer to --help, with the front end's own paragraph in the middle:
// where the settings are kept without --einstellungen, and what else the
// program understands (lines ending in a line break).
std::string Hilfetext(std::string_view eigenes);

}  // namespace ww
