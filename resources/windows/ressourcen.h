#pragma once
// Ids of the resources every Windows program of Wechselwerk carries (see
// cmake/Windows.cmake); shared by the resource script and the C++ code,
// e.g. LoadIconW(instanz, MAKEINTRESOURCEW(WW_ID_ICON)).
#define WW_ID_ICON 1
