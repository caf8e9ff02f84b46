#pragma once
// What screen readers meet in the windows: the windows as frame and dialog
// without their decorations, the labels as text, picture or link.

class QWidget;

namespace ww {

// Installs the accessibility interfaces; once is enough, more calls do
// nothing. Must come before the first window is created.
void RichteZugangEin();

// Whether a window's child is decoration only and left out of what screen
// readers see: bands, separator lines, empty labels, controls never shown.
bool IstSchmuck(const QWidget& w);

}  // namespace ww
