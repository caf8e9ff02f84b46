/*
 * Maps a control's name in a plan to its child window id by linear search, first over the plan's
 * own elements, then over the rows of the plan passed.
 */
#include "win32/kennungen.h"

#include <cstddef>

#include "ui/zeilen.h"

namespace ww::win32 {

int Kennung(const Fensterplan& plan, std::string_view name) {
    // The plan's elements from 100 on, then three ids a row from 200 on.
    for (std::size_t i = 0; i < plan.elemente.size(); ++i) {
        if (plan.elemente[i].name == name) return 100 + static_cast<int>(i);
    }
    // The plan is recognised by its address, so a copy of it would get no row ids.
    if (&plan == &kHauptfensterPlan) {
        for (std::size_t i = 0; i < kFensterzeilen.size(); ++i) {
            const Fensterzeile& z = kFensterzeilen[i];
            // Row 2 starts at 206, so its ergebnisLabel is 207 and its codeLabel 208.
            const int basis = 200 + 3 * static_cast<int>(i);
            if (z.nameLabel == name) return basis;
            if (z.ergebnisLabel == name) return basis + 1;
            if (z.codeLabel == name) return basis + 2;
        }
    } else if (&plan == &kInfoPlan) {
        for (std::size_t n = 0; n < kInfoZeilenY.size(); ++n) {
            const Infozeilenplan z = InfoZeilenElemente(n);
            const int basis = 200 + 3 * static_cast<int>(n);
            if (z.name.name == name) return basis;
            if (z.code.name == name) return basis + 1;
            if (z.kurs.name == name) return basis + 2;
        }
    }
    return 0;
}

}  // namespace ww::win32
