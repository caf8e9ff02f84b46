#pragma once
// Where a window may lie on the screen: the shared rules (ui/lage.h) in Qt's types.
#include <QPoint>
#include <QRect>
#include <QSize>

namespace ww {

QPoint InFlaeche(const QRect& fenster, const QRect& flaeche);
QRect Mittig(const QSize& groesse, const QRect& bezug);
QPoint InfoLage(const QRect& hauptfenster, int dialogBreite, int schirmHoehe);
QPoint Infoplatz(const QRect& hauptfenster, const QSize& dialog, const QRect& flaeche);

}  // namespace ww
