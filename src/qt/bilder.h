#pragma once
// The windows' pictures, drawn in code at the resolution of the screen they
// are shown on, so that they stay sharp at any scale factor.
#include <QIcon>
#include <QPixmap>
#include <QSize>

class QPainter;

namespace ww {

enum class Bild {
    Logo,           // the bank's mark, 46 x 57, transparent around it
    Banner,         // word mark and slogan on white, 476 x 73
    DreieckUnten,   // compact state of the size button, 16 x 16
    DreieckRechts,  // expanded state, 16 x 16
    Info,           // a serif lower-case "i", 12 x 22
};

// The size in logical pixels, as the layouts place it.
QSize Bildgroesse(Bild bild);

// Draws the picture into the box (0,0) to Bildgroesse in the painter's
// coordinates; the painter's transformation decides the resolution.
void ZeichneBild(QPainter& p, Bild bild);

// The picture at `dpr` device pixels per logical pixel.
QPixmap Bildpixmap(Bild bild, qreal dpr);

// The picture as an icon that is drawn afresh at whatever resolution it is
// asked for, centred in the requested box at its own size; a smaller box
// shows its middle.
QIcon BildIcon(Bild bild);

}  // namespace ww
