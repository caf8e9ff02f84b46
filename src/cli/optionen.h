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
    bool version = false;
    std::optional<std::string> von;
    std::optional<std::string> nach;
    std::optional<std::string> kurse;
    std::optional<std::string> einstellungen;
    std::optional<std::string> dezimal;
    std::optional<std::string> tausender;
    std::optional<std::string> feld;
    std::optional<std::string> trenner;
    bool anhaengen = false;
    bool kopfzeile = false;
    bool kurseHolen = false;            // --kurse-holen: fetch and save, convert nothing
    std::optional<std::string> quelle;  // --quelle: the list's source for this call
    // Both empty: the amounts come from standard input.
    std::vector<std::string> betraege;
    std::vector<std::string> dateien;  // "-" is standard input
};

// "--name WERT" and "--name=WERT"; "-h"/"--hilfe"/"--help", "-V"/"--version";
// "--" ends the options. Any other argument is an amount, or after "--datei" a
// file, so "-5" needs no "--" in front. Stops at the first help or version
// option. Throws OptionsFehler.
Optionen LiesOptionen(const std::vector<std::string>& argumente);

}  // namespace ww::cli
