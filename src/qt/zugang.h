#pragma once
// What screen readers meet in the windows: the windows as frame and dialog
// without their decorations, the labels as text, picture or link.

class QWidget;
struct QMetaObject;

namespace ww {

// Installs the accessibility interfaces, the given classes seen as the main
// window and the dialog; once is enough, more calls do nothing. Must come
// before the first window is created. The windows name their own classes,
// so that this file needs none of them.
void RichteZugangEin(const QMetaObject& fenster, const QMetaObject& dialog);

// Whether a window's child is decoration only and left out of what screen
// readers see: bands, separator lines, empty labels, controls never shown.
bool IstSchmuck(const QWidget& w);

}  // namespace ww
