// The currency menu's items as the windows show them, free of any toolkit.
#pragma once

#include <string>
#include <string_view>

#include "ui/plan.h"

namespace ww {

// One line of the menu: a text to pick, or a separator line.
struct Menuezeile {
    std::string text;
    bool trenner = false;
};

// An item of the plan: its text, or its name where it has none yet.
Menuezeile Zeile(const Menueeintrag& e);
// A foreign currency's item: its name, and a name "-" is a separator line.
Menuezeile FremdZeile(std::string_view name);

}  // namespace ww
