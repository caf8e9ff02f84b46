#pragma once
// Ansage: makes a screen reader speak a short German text, such as a new
// result or what a key did, without moving the focus.
#include <QString>
#include <QTimer>
#include <QWidget>

namespace ww {

// Speaks text politely: only after kAnsageRuhe of quiet, so that typing is
// echoed first, and a newer text replaces one still waiting. The window
// needs nothing prepared; the first call sets it up.
void Ansage(QWidget& fenster, const QString& text);

// How long an announcement waits for a quieter moment.
inline constexpr int kAnsageRuhe = 500;  // ms

// The window's announcement bar: an invisible status bar whose one
// notification is shown anew for every announcement. Screen readers present
// a notification when it appears, and without a role word inside a status bar.
class TAnsageLeiste : public QWidget {
    Q_OBJECT
public:
    explicit TAnsageLeiste(QWidget& fenster);

    void Sage(const QString& text);
    // The text last spoken; empty before the first.
    QString Gesagt() const;
    // How many texts were spoken, and whether one still waits.
    int Anzahl() const { return anzahl_; }
    bool Wartet() const { return ruhe_.isActive(); }

private:
    void Zeige();

    QWidget* meldung_;
    QString wartend_;
    QTimer ruhe_;
    int anzahl_ = 0;
};

// The notification inside the bar; its accessible name is the text.
class TAnsageMeldung : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

}  // namespace ww
