#pragma once
// What the files of the main window share: the plan's elements by name and
// the marks its controls carry.
#include <windows.h>

#include <string_view>

#include "ui/plan.h"

namespace ww::win32::fenster {

// Marks a label that lies on a band (GWLP_USERDATA).
inline constexpr LONG_PTR kAufBand = 1;
// Which of the window's subclassed controls a message is for.
inline constexpr UINT_PTR kFeld = 1, kAnker = 2, kFlacherKnopf = 3;

inline const Element& Plan(std::string_view name) {
    return PlanElement(kHauptfensterPlan, name);
}

}  // namespace ww::win32::fenster
