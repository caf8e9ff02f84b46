/*
 * Turns the argument list into an Optionen in one pass and then checks which options go together.
 * Each name is looked up in Schalter first and in Feld second; --datei, which fills a list, is
 * handled apart. Values stay text and are not checked here, and every mistake is thrown as
 * OptionsFehler.
 */
#include "cli/optionen.h"

#include <string_view>

namespace ww::cli {

namespace {

// The pointer leads into o, so the caller stores the value through it; a repeated option replaces
// the earlier value.
std::optional<std::string>* Feld(Optionen& o, std::string_view name) {
    if (name == "--von") return &o.von;
    if (name == "--nach") return &o.nach;
    if (name == "--kurse") return &o.kurse;
    if (name == "--einstellungen") return &o.einstellungen;
    if (name == "--dezimal") return &o.dezimal;
    if (name == "--tausender") return &o.tausender;
    if (name == "--feld") return &o.feld;
    if (name == "--trenner") return &o.trenner;
    if (name == "--quelle") return &o.quelle;
    return nullptr;
}

bool* Schalter(Optionen& o, std::string_view name) {
    if (name == "--anhaengen") return &o.anhaengen;
    if (name == "--kopfzeile") return &o.kopfzeile;
    if (name == "--kurse-holen") return &o.kurseHolen;
    return nullptr;
}

// "-5" and a lone "-" are not options, so they pass as a negative amount and as the name for
// standard input.
bool IstOption(std::string_view argument) {
    return argument == "-h" || argument == "-V" || argument.starts_with("--");
}

}  // namespace

Optionen LiesOptionen(const std::vector<std::string>& argumente) {
    Optionen o;
    bool nurBetraege = false;
    bool dateien = false;  // after --datei the free arguments are files
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string& argument = argumente[i];
        if (nurBetraege || !IstOption(argument)) {
            (dateien ? o.dateien : o.betraege).push_back(argument);
            continue;
        }
        if (argument == "--") {
            nurBetraege = true;
            continue;
        }
        // Returns at once, so help is given even if --von is missing or a later option is wrong; a
        // mistake further left has already been thrown.
        if (argument == "-h" || argument == "--hilfe" || argument == "--help") {
            o.hilfe = true;
            return o;
        }
        if (argument == "-V" || argument == "--version") {
            o.version = true;
            return o;
        }
        // Only the first "=" divides: "--trenner==" sets "=". "--tausender=" sets an empty value,
        // which differs from an option not given.
        const std::size_t gleich = argument.find('=');
        const std::string name = argument.substr(0, gleich);
        if (bool* schalter = Schalter(o, name)) {
            if (gleich != std::string::npos) {
                throw OptionsFehler("Option " + name + " hat keinen Wert");
            }
            *schalter = true;
            continue;
        }
        std::optional<std::string>* feld = Feld(o, name);
        if (feld == nullptr && name != "--datei") {
            throw OptionsFehler("unbekannte Option '" + name + "'");
        }
        std::string wert;
        if (gleich != std::string::npos) {
            wert = argument.substr(gleich + 1);
        } else if (i + 1 < argumente.size()) {
            // The next argument is the value whatever it looks like, and ++i keeps the loop from
            // reading it again.
            wert = argumente[++i];
        } else {
            throw OptionsFehler("Option " + name + " braucht einen Wert");
        }
        if (feld == nullptr) {
            dateien = true;
            o.dateien.push_back(std::move(wert));
        } else {
            *feld = std::move(wert);
        }
    }
    // Checked after the loop, so the order of the options does not matter.
    if (o.kurseHolen) {
        // Fetching converts nothing; an amount or a currency here is a mistake.
        if (o.von || o.nach || o.kurse || o.feld || !o.betraege.empty() || !o.dateien.empty()) {
            throw OptionsFehler(
                "--kurse-holen rechnet nichts um (ohne --von, --nach, --kurse, "
                "--feld, Beträge und Dateien)");
        }
        return o;
    }
    if (o.quelle) throw OptionsFehler("--quelle geht nur mit --kurse-holen");
    if (!o.von) throw OptionsFehler("Option --von fehlt");
    if (!o.nach) throw OptionsFehler("Option --nach fehlt");
    // Happens when an amount stands before --datei, as in "5 --datei a.csv"; later free arguments
    // count as files.
    if (!o.dateien.empty() && !o.betraege.empty()) {
        throw OptionsFehler("Beträge und --datei schließen einander aus ('" + o.betraege.front() +
                            "')");
    }
    return o;
}

}  // namespace ww::cli
