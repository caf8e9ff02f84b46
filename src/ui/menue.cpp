#include "ui/menue.h"

namespace ww {

Menuezeile Zeile(const Menueeintrag& e) {
    if (e.slot == 0) return {std::string(), true};
    return {std::string(e.text.empty() ? e.name : e.text), false};
}

Menuezeile FremdZeile(std::string_view name) {
    if (name == "-") return {std::string(), true};
    return {std::string(name), false};
}

}  // namespace ww
