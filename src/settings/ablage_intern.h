#pragma once
// What the choice of the settings file asks of the platform; one file per
// platform answers (ablage_posix.cpp, ablage_windows.cpp).
#include "settings/ablage.h"

namespace ww::ablage {

inline constexpr const char* kOrdner = "Wechselwerk";

// The platform's part of the environment: XDG_CONFIG_HOME, HOME and
// XDG_CONFIG_DIRS on POSIX, APPDATA on Windows.
void SetzeUmgebung(AblageUmgebung& u);

}  // namespace ww::ablage
