#include "cli/optionen.h"

#include <string_view>

namespace ww::cli {

namespace {

std::optional<std::string>* Feld(Optionen& o, std::string_view name) {
    if (name == "--von") return &o.von;
    if (name == "--nach") return &o.nach;
    if (name == "--kurse") return &o.kurse;
    if (name == "--einstellungen") return &o.einstellungen;
    if (name == "--dezimal") return &o.dezimal;
    if (name == "--tausender") return &o.tausender;
    return nullptr;
}

bool IstOption(std::string_view argument) {
    return argument == "-h" || argument.starts_with("--");
}

}  // namespace

Optionen LiesOptionen(const std::vector<std::string>& argumente) {
    Optionen o;
    bool nurBetraege = false;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string& argument = argumente[i];
        if (nurBetraege || !IstOption(argument)) {
            o.betraege.push_back(argument);
            continue;
        }
        if (argument == "--") {
            nurBetraege = true;
            continue;
        }
        if (argument == "-h" || argument == "--hilfe") {
            o.hilfe = true;
            return o;
        }
        const std::size_t gleich = argument.find('=');
        const std::string name = argument.substr(0, gleich);
        std::optional<std::string>* feld = Feld(o, name);
        if (feld == nullptr) throw OptionsFehler("unbekannte Option '" + name + "'");
        if (gleich != std::string::npos) {
            *feld = argument.substr(gleich + 1);
        } else if (i + 1 < argumente.size()) {
            *feld = argumente[++i];
        } else {
            throw OptionsFehler("Option " + name + " braucht einen Wert");
        }
    }
    if (!o.von) throw OptionsFehler("Option --von fehlt");
    if (!o.nach) throw OptionsFehler("Option --nach fehlt");
    return o;
}

}  // namespace ww::cli
