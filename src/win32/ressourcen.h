#pragma once
// Ids of the resources every Windows program of Wechselwerk carries (see
// cmake/Windows.cmake); shared by the resource scripts and the C++ code,
// e.g. LoadIconW(instanz, MAKEINTRESOURCEW(WW_ID_ICON)).
#define WW_ID_ICON 1

// The window's pictures (bilder.rc.in, only in the programs that draw them),
// bitmaps at each scale they are stored at: WW_ID_BILD_<picture>_<scale>, the
// number 100 + 10 * picture + scale. The colours are premultiplied by alpha;
// the small signs are white masks, painted in the text's colour.
#define WW_ID_BILD_LOGO_1 111
#define WW_ID_BILD_LOGO_2 112
#define WW_ID_BILD_LOGO_3 113
#define WW_ID_BILD_BANNER_1 121
#define WW_ID_BILD_BANNER_2 122
#define WW_ID_BILD_DREIECK_UNTEN_1 131
#define WW_ID_BILD_DREIECK_UNTEN_2 132
#define WW_ID_BILD_DREIECK_UNTEN_3 133
#define WW_ID_BILD_DREIECK_RECHTS_1 141
#define WW_ID_BILD_DREIECK_RECHTS_2 142
#define WW_ID_BILD_DREIECK_RECHTS_3 143
#define WW_ID_BILD_INFO_1 151
#define WW_ID_BILD_INFO_2 152
#define WW_ID_BILD_INFO_3 153
