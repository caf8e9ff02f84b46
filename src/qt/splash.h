#pragma once
// The splash window: the bank's banner on a silver panel, shown while the
// program starts.
#include <QWidget>

class QLabel;

namespace ww {

class TSplashForm : public QWidget {
public:
    explicit TSplashForm(QWidget* parent = nullptr);

    // Shows the window and returns once it is painted and the display server
    // has it, so that it stays visible while the caller blocks.
    void ZeigeSofort();

    QWidget* Panel1;
    QLabel* Image1;
};

}  // namespace ww
