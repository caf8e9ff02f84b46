#pragma once
// What the windows' own labels share: left clicks and double clicks handed to
// plain functions, fonts given by family and pixel size, and the bank's address.
#include <QFont>
#include <QLabel>
#include <QString>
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

// The bank's web address as the windows show it: no scheme, no slashes around it.
QString BankAdresse();

// Pixel sizes, not points: the layouts are laid out in pixels.
QFont Schrift(const char* familie, int pixel, bool fett = false, bool unterstrichen = false);

}  // namespace ww
