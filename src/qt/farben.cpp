/*
 * Supplies the palettes and font that keep the windows independent of the desktop's scheme, and
 * measures colour contrast. BauePalette sets the roles; Fensterpalette keeps one finished palette
 * for the standard window colour and builds any other on each call. Einkleiden puts that standard
 * palette and the font on a window, while Kontrast stands apart from them.
 */
#include "qt/farben.h"

#include <QWidget>
#include <cmath>

#include "qt/planwerte.h"

namespace ww {

namespace {

QPalette BauePalette(QColor fenster) {
    const QColor schwarz(0, 0, 0);
    const QColor weiss(255, 255, 255);
    const QColor grau(109, 109, 109);  // disabled text: still 4.5:1 on white
    QPalette p;
    for (const QPalette::ColorGroup gruppe :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool aus = gruppe == QPalette::Disabled;
        const QColor text = aus ? grau : schwarz;
        p.setColor(gruppe, QPalette::Window, fenster);
        p.setColor(gruppe, QPalette::WindowText, text);
        // A disabled field takes the window colour, so a caller's own `fenster` shows here as well
        // as in the Window role.
        p.setColor(gruppe, QPalette::Base, aus ? fenster : weiss);
        p.setColor(gruppe, QPalette::AlternateBase, QColor(245, 245, 245));
        p.setColor(gruppe, QPalette::Text, text);
        p.setColor(gruppe, QPalette::Button, QColor(240, 240, 240));
        p.setColor(gruppe, QPalette::ButtonText, text);
        p.setColor(gruppe, QPalette::BrightText, weiss);
        p.setColor(gruppe, QPalette::Light, weiss);
        p.setColor(gruppe, QPalette::Midlight, QColor(227, 227, 227));
        p.setColor(gruppe, QPalette::Mid, QColor(160, 160, 160));
        p.setColor(gruppe, QPalette::Dark, QColor(128, 128, 128));
        p.setColor(gruppe, QPalette::Shadow, QColor(64, 64, 64));
        // Must be set before Accent, which copies this role within the same group further down.
        p.setColor(gruppe, QPalette::Highlight, aus ? QColor(120, 120, 120) : QColor(0, 84, 153));
        p.setColor(gruppe, QPalette::HighlightedText, weiss);
        p.setColor(gruppe, QPalette::Link, QColor(0, 0, 204));
        p.setColor(gruppe, QPalette::LinkVisited, QColor(102, 0, 153));
        p.setColor(gruppe, QPalette::ToolTipBase, QColor(255, 255, 225));
        p.setColor(gruppe, QPalette::ToolTipText, schwarz);
        p.setColor(gruppe, QPalette::PlaceholderText, grau);
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        // The desktop's accent colour, new in Qt 6.6: unset, the scheme's own
        // would show through.
        p.setColor(gruppe, QPalette::Accent, p.color(gruppe, QPalette::Highlight));
#endif
    }
    return p;
}

}  // namespace

QPalette Fensterpalette(QColor fenster) {
    // Every show of a window, every menu and every message box asks for the
    // window colour's palette: built once.
    static const QPalette standard = BauePalette(kFensterfarbe);
    return fenster == kFensterfarbe ? standard : BauePalette(fenster);
}

QFont Fensterschrift() {
    // TfrmMain's constructor registers Liberation Sans as the substitute for this family.
    return Schrift("MS Sans Serif", 13, true);
}

void Einkleiden(QWidget* fenster) {
    fenster->setPalette(Fensterpalette());
    fenster->setFont(Fensterschrift());
}

double Kontrast(const QColor& a, const QColor& b) {
    auto leuchtdichte = [](const QColor& c) {
        // Turns an sRGB channel value from 0 to 1 into linear light; the weighted sum below holds
        // only for linear values.
        auto kanal = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * kanal(c.redF()) + 0.7152 * kanal(c.greenF()) + 0.0722 * kanal(c.blueF());
    };
    const double la = leuchtdichte(a);
    const double lb = leuchtdichte(b);
    // Larger over smaller, so the order of the arguments does not matter. Black on white gives (1
    // + 0.05) / (0 + 0.05) = 21; the 0.05 also keeps the divisor above zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace ww
