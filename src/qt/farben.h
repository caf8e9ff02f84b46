#pragma once
// The fixed look of every window: its own complete palette and font, so that
// no desktop colour scheme or system font reaches into the layouts.
#include <QColor>
#include <QFont>
#include <QPalette>

class QWidget;

namespace ww {

// The windows' light grey.
inline constexpr QColor kFensterfarbe(230, 230, 230);

// Every role in every colour group (active, inactive, disabled), fitted to
// black text on light grey and white fields, with `fenster` as the window colour.
QPalette Fensterpalette(QColor fenster = kFensterfarbe);

// The family and weight the windows' own texts use, for the windows Qt makes
// (menus, message boxes).
QFont Fensterschrift();

// Gives a window that Qt builds (a menu, a message box) the windows' palette
// and font; a window does not take them from its parent.
void Einkleiden(QWidget* fenster);

// The contrast ratio of two colours as the web's accessibility guidelines
// define it: 1 for equal colours, 21 for black on white.
double Kontrast(const QColor& a, const QColor& b);

}  // namespace ww
