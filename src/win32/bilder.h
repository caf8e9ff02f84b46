#pragma once
// The windows' pictures, from the .exe's bitmap resources, drawn at the
// monitor's DPI.
#include <windows.h>

#include "ui/plan.h"

namespace ww::win32 {

// Draws the picture into `ziel` (device pixels), which has the plan's size
// scaled to `dpi`; transparent where the picture is. The picture has its own
// size (Logo 46 x 57, Banner 476 x 73, the triangles 16 x 16, Info 12 x 22)
// scaled to `dpi`, centred in `ziel` (an odd pixel over to the right or
// bottom) and cut to it: a button shows the middle of the "i". The small
// signs (the triangles, the "i") take `zeichenfarbe`, so that they follow a
// high-contrast theme; the logo and the banner keep their own colours.
// Nothing is drawn outside `ziel`. The scaled pictures are kept for the next
// call; the pictures come from the bitmap resources of the running .exe
// (ww_windows_bilder in cmake/Windows.cmake).
void ZeichneBild(HDC dc, Bildinhalt bild, const RECT& ziel, UINT dpi, COLORREF zeichenfarbe);

}  // namespace ww::win32
