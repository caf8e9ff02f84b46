#pragma once
// The application icon, drawn in code. Used by the picture generator (the
// window's 32 x 32 icon and the Windows icon file) and by the build, which
// draws the icon theme's sizes and the scalable file from it.
#include <QImage>

class QPainter;

namespace ww::icon {

// The 32 x 32 icon in 16 colours: red, with a dark red shadow at the lower
// right so it stays visible on red backgrounds; the rest transparent.
QImage Icon32();

// The 16 x 16 icon in the same 16 colours, drawn for its size (IconKlein's
// shape), for the Windows icon file beside the 32 x 32 one.
QImage Icon16();

// The full-colour icon in a square of side s, on the painter as it stands.
void ZeichneIcon(QPainter& p, double s);

// ZeichneIcon as a picture of s x s pixels.
QImage IconGross(int s);

// The small sizes of the icon theme (up to 32): scaled down, the smooth
// picture blurs into a red blob, so these are laid on the pixel grid instead,
// with strokes of whole pixels and no half-transparent edges.
QImage IconKlein(int s);

}  // namespace ww::icon
