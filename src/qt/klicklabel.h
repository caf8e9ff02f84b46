#pragma once
// The windows' own labels: left clicks and double clicks handed to plain
// functions.
#include <QLabel>
#include <functional>

class QMouseEvent;

namespace ww {

// A label that reports left clicks to beiKlick, like a button: the button has
// to go down and come up again on the label. Left double clicks go to
// beiDoppelklick. Without a handler the label treats the mouse as any QLabel.
class TKlickLabel : public QLabel {
    Q_OBJECT
public:
    explicit TKlickLabel(QWidget* parent = nullptr) : QLabel(parent) {}

    std::function<void()> beiKlick;
    std::function<void()> beiDoppelklick;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    bool gedrueckt_ = false;
};

}  // namespace ww
