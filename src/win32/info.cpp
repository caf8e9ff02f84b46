#include "win32/info.h"

namespace ww::win32 {

void ZeigeInfoDialog(HWND, HauptfensterLogik&) {}

}  // namespace ww::win32
