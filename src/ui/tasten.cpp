/*
 * Spells a pressed key as one string and looks it up in kHauptfensterTasten.
 */
#include "ui/tasten.h"

namespace ww {

std::optional<Befehl> BefehlFuer(const Tastendruck& t) {
    if (t.taste.empty() || t.alt) return std::nullopt;
    const bool buchstabe = t.taste.size() == 1;
    if (buchstabe && !t.strg) return std::nullopt;
    // Whole strings are compared, so the order is fixed: "Ctrl+Shift+A".
    const std::string ganz =
        std::string(t.strg ? "Ctrl+" : "") + (t.umschalt ? "Shift+" : "") + t.taste;
    for (const Tastenbelegung& b : kHauptfensterTasten) {
        if (b.taste == ganz) return b.befehl;
    }
    return std::nullopt;
}

}  // namespace ww
