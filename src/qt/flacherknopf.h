#pragma once
// The windows' flat buttons and their focus mark.
#include <QToolButton>

namespace ww {

// A flat button with a hand cursor that takes the focus by Tab (not by a
// click) and is pressed by Space, Enter or Return as well as by the mouse.
class TFlacherKnopf : public QToolButton {
public:
    TFlacherKnopf(QWidget* parent, const char* name, const QRect& lage);

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

// Return or the keypad's Enter, without a modifier.
bool IstEnter(const QKeyEvent* e);

// Keeps the focus mark of the window's controls visible at all times. Qt
// shows it only after a Tab, and hides it again after a click; a keyboard
// user who opens a window must still see where the focus is.
void HalteFokusSichtbar(QWidget* fenster);

}  // namespace ww
