#pragma once
// The plan's values as Qt takes them: texts, rectangles, colours, fonts, keys.
#include <QColor>
#include <QFont>
#include <QKeyEvent>
#include <QKeySequence>
#include <QRect>
#include <QString>
#include <string>
#include <string_view>

#include "ui/plan.h"

namespace ww {

inline QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QRect Lage(const Rechteck& r) {
    return {r.x, r.y, r.breite, r.hoehe};
}

inline QColor Farbwert(const Farbe& f) {
    return {f.rot, f.gruen, f.blau};
}

// Pixel sizes, not points: the layouts are laid out in pixels.
inline QFont Schrift(std::string_view familie, int pixel, bool fett = false,
                     bool unterstrichen = false) {
    QFont schrift(Text(familie));
    schrift.setPixelSize(pixel);
    schrift.setBold(fett);
    schrift.setUnderline(unterstrichen);
    return schrift;
}

inline QFont Schrift(const Schriftplan& s) {
    return Schrift(s.familie, s.pixel, s.fett, s.unterstrichen);
}

// Whether the key pressed is the plan's key; the keypad's Enter counts as Return.
inline bool IstTaste(const QKeyEvent* e, std::string_view taste) {
    const QKeySequence folge = QKeySequence::fromString(Text(taste), QKeySequence::PortableText);
    if (folge.count() != 1) return false;
    const Qt::Key key = e->key() == Qt::Key_Enter ? Qt::Key_Return : Qt::Key(e->key());
    return folge[0].key() == key &&
           folge[0].keyboardModifiers() == (e->modifiers() & ~Qt::KeypadModifier);
}

}  // namespace ww
