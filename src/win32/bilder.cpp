#include "win32/bilder.h"

namespace ww::win32 {

void ZeichneBild(HDC, Bildinhalt, const RECT&, UINT, COLORREF) {}

}  // namespace ww::win32
