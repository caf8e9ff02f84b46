#pragma once
// The command line of wechselwerk-umrechnen, taken apart but not yet checked
// against the currency table.
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace ww::cli {

// Options the tool cannot work with; main prints the message and the usage and
// ends with status 2.
class OptionsFehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Optionen {
    bool hilfe = false;
    std::optional<std::string> von;
    std::optional<std::string> nach;
    std::optional<std::string> kurse;
    std::optional<std::string> einstellungen;
    std::optional<std::string> dezimal;
    std::optional<std::string> tausender;
    // Empty: the amounts come from standard input.
    std::vector<std::string> betraege;
};

// "--name WERT" and "--name=WERT"; "-h"/"--hilfe"; "--" ends the options. Any
// other argument is an amount, so "-5" needs no "--" in front. Stops at the
// first help option. Throws OptionsFehler.
Optionen LiesOptionen(const std::vector<std::string>& argumente);

}  // namespace ww::cli
