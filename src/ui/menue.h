// The currency menu's items as the windows show them, free of any toolkit.
#pragma once

#include <array>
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

// How the menu marks the caller's currency as it opens: its item carries the
// check mark, and the line the arrow keys go on from is highlighted, which
// for a further currency is the submenu's entry.
struct Menuemarke {
    int haken = 0;              // the slot whose item is checked
    bool imUntermenue = false;  // that item lies in the submenu
    // The highlighted line of the main menu: an index into kWaehrungsmenue,
    // kWaehrungsmenue.size() for the submenu's entry, -1 for none (a
    // separator line cannot be highlighted).
    int zeile = -1;
    // The lines that can be picked, from the top down to the highlighted
    // one included: as many Down keys reach it from a menu that opens with
    // nothing highlighted. 0 with no highlight.
    int schritte = 0;
    bool operator==(const Menuemarke&) const = default;
};
// `fremdTrenner`: which foreign currencies are separator lines now.
Menuemarke MarkeFuer(int slot, const std::array<bool, 3>& fremdTrenner);

}  // namespace ww
