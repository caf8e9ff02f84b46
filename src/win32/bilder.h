#pragma once
// The windows' pictures, from the .exe's bitmap resources, drawn at the
// monitor's DPI.
#include <windows.h>

#include "ui/plan.h"

namespace ww::win32 {

// Draws the picture into `ziel` (device pixels), which has the plan's size
// scaled to `dpi`; transparent where the picture is. The small signs (the
// triangles, the "i") take `zeichenfarbe`, so that they follow a
// high-contrast theme; the logo and the banner keep their own colours.
void ZeichneBild(HDC dc, Bildinhalt bild, const RECT& ziel, UINT dpi, COLORREF zeichenfarbe);

}  // namespace ww::win32
