#pragma once
// TShape: the band behind every other result row of the main window.
#include <QWidget>

namespace ww {

// Silver with a black outline, both ORed onto what lies beneath. On the light
// grey window that changes no pixel.
class TShape : public QWidget {
public:
    TShape(QWidget* parent, const QString& name, int y);

protected:
    void paintEvent(QPaintEvent* e) override;
};

}  // namespace ww
