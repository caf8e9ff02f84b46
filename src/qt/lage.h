#pragma once
// Where a window may lie on the screen.
#include <QPoint>
#include <QRect>
#include <QSize>

namespace ww {

// The top-left corner that moves the outer rectangle `fenster` (title bar and
// frame included) the least so that it lies wholly within `flaeche`, the
// screen's available area. A window larger than the area keeps its top-left
// corner in it, so that the title bar can always be reached.
QPoint InFlaeche(const QRect& fenster, const QRect& flaeche);

// A rectangle of `groesse` centred in `bezug`; the halving truncates toward zero.
QRect Mittig(const QSize& groesse, const QRect& bezug);

}  // namespace ww
