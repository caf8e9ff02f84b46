/*
 * Converts Qt rectangles to Rechteck, lets the shared overload of the same name compute, and
 * converts its result back.
 */
#include "qt/lage.h"

#include "ui/lage.h"

namespace ww {

namespace {

Rechteck Plan(const QRect& r) {
    // Not right() and bottom(): for x 10 and width 100, QRect's right() is 109.
    return {r.x(), r.y(), r.width(), r.height()};
}

}  // namespace

QPoint InFlaeche(const QRect& fenster, const QRect& flaeche) {
    // The Rechteck arguments select the shared overload; with QRect this function would call
    // itself.
    const Punkt p = InFlaeche(Plan(fenster), Plan(flaeche));
    return {p.x, p.y};
}

QRect Mittig(const QSize& groesse, const QRect& bezug) {
    const Rechteck r = Mittig(groesse.width(), groesse.height(), Plan(bezug));
    return {r.x, r.y, r.breite, r.hoehe};
}

QPoint InfoLage(const QRect& hauptfenster, int dialogBreite, int schirmHoehe) {
    const Punkt p = InfoLage(Plan(hauptfenster), dialogBreite, schirmHoehe);
    return {p.x, p.y};
}

QPoint Infoplatz(const QRect& hauptfenster, const QSize& dialog, const QRect& flaeche) {
    const Punkt p = Infoplatz(Plan(hauptfenster), dialog.width(), dialog.height(), Plan(flaeche));
    return {p.x, p.y};
}

}  // namespace ww
