#pragma once
// The child window ids of the controls the plans name, and the currency
// menu's command ids. Tests find controls by them, as a dialog would.
#include <string_view>

#include "ui/plan.h"

namespace ww::win32 {

// The id of the plan's element of that name, or of a row's label (main
// window: kFensterzeilen' labels; info dialog: its three rows' fields); 0
// for a name the plan does not know.
int Kennung(const Fensterplan& plan, std::string_view name);

// A currency menu entry's command: the slot it chooses.
inline constexpr int kMenueBasis = 1000;
inline constexpr int MenueKennung(int slot) {
    return kMenueBasis + slot;
}
inline constexpr bool IstMenueKennung(int kennung) {
    return kennung > kMenueBasis && kennung <= kMenueBasis + 100;
}

}  // namespace ww::win32
