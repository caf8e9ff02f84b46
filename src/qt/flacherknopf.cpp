/*
 * Gives flat buttons an Enter press and keeps the focus visible. HalteFokusSichtbar hangs one
 * TFokusMarke on a window's focusable controls, and that filter renews the window's attribute at
 * every FocusIn.
 */
#include "qt/flacherknopf.h"

#include <QEvent>
#include <QKeyEvent>

namespace ww {

namespace {

class TFokusMarke : public QObject {
public:
    explicit TFokusMarke(QWidget* fenster) : QObject(fenster), fenster_(fenster) {}

    bool eventFilter(QObject* ziel, QEvent* e) override {
        // Qt decides about the mark before the control hears of its focus.
        if (e->type() == QEvent::FocusIn) {
            fenster_->setAttribute(Qt::WA_KeyboardFocusChange);
            if (auto* w = qobject_cast<QWidget*>(ziel)) w->update();
        }
        // The control itself must still receive the event.
        return false;
    }

private:
    QWidget* fenster_;
};

}  // namespace

TFlacherKnopf::TFlacherKnopf(QWidget* parent, const char* name, const QRect& lage)
    : QToolButton(parent) {
    setObjectName(QString::fromLatin1(name));
    setGeometry(lage);
    setAutoRaise(true);
    // Not by a click: the mouse user's keys stay where they were.
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
}

void TFlacherKnopf::keyPressEvent(QKeyEvent* e) {
    if (IstEnter(e)) {
        click();
        e->accept();
        return;
    }
    QToolButton::keyPressEvent(e);
}

bool IstEnter(const QKeyEvent* e) {
    // The keypad's Enter carries KeypadModifier, so that bit is masked out; Shift+Return leaves a
    // bit over and yields false.
    return (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
           !(e->modifiers() & ~Qt::KeypadModifier);
}

void HalteFokusSichtbar(QWidget* fenster) {
    auto* marke = new TFokusMarke(fenster);
    fenster->setAttribute(Qt::WA_KeyboardFocusChange);
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        // Policies are read once, here: a control added or made focusable later gets no filter.
        if (w->focusPolicy() != Qt::NoFocus) w->installEventFilter(marke);
    }
}

}  // namespace ww
