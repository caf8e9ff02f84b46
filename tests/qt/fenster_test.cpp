// The main window as a window among others: which window has the keys after
// the info dialog, and where the window lies on the screen. Built twice: into
// the widget tests (Qt's offscreen platform) and into a program that
// mit_fenstermanager.sh runs on Xvfb under openbox, where activation and
// frames are real.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QMoveEvent>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <functional>

#include "pruefstand.h"
#include "qt/hauptfenster.h"
#include "qt/info.h"
#include "settings/einstellungen.h"

namespace ww {
namespace {

// Offscreen there is no window manager, and so no frame to wait for.
bool EchterRahmen() {
    return QGuiApplication::platformName() == QStringLiteral("xcb");
}

// Once the window manager framed the window.
bool Gerahmt(const QWidget& w) {
    return !EchterRahmen() ||
           QTest::qWaitFor(
               [&w] {
                   return w.windowHandle() != nullptr && !w.windowHandle()->frameMargins().isNull();
               },
               test::kFrist);
}

// The last place the window system reported for a window. A widget shows a
// move at once, before the window system made it, and a report of an older
// state can still arrive after that and take the move back for a while.
class GemeldeteLage : public QObject {
public:
    explicit GemeldeteLage(QWindow* fenster) { fenster->installEventFilter(this); }
    QPoint lage;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Move) lage = static_cast<QMoveEvent*>(e)->pos();
        return QObject::eventFilter(o, e);
    }
};

class Fenster : public test::MitHauptfenster {
protected:
    QLineEdit* Feld() const { return fenster->findChild<QLineEdit*>(QStringLiteral("edWaehrung")); }
    bool ObenAuf() const { return fenster->windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

    // The outer rectangle lies on the screen's available area.
    ::testing::AssertionResult AufDemSchirm() const {
        const QRect aussen =
            fenster->geometry().marginsAdded(fenster->windowHandle()->frameMargins());
        const QRect flaeche = fenster->screen()->availableGeometry();
        if (flaeche.contains(aussen)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "window " << aussen.x() << ',' << aussen.y() << ' ' << aussen.width() << 'x'
               << aussen.height() << " on " << flaeche.x() << ',' << flaeche.y() << ' '
               << flaeche.width() << 'x' << flaeche.height();
    }
};

enum class Ende { OkObenAn, OkObenAus, Esc, Schliessen };

void PrintTo(Ende e, std::ostream* os) {
    constexpr const char* kNamen[] = {"OkObenAn", "OkObenAus", "Esc", "Schliessen"};
    *os << kNamen[static_cast<int>(e)];
}

class NachDemDialog : public Fenster, public ::testing::WithParamInterface<Ende> {};

// However the dialog ends (OK with stay-on-top switched on or off, Esc, the
// close box), the main window has the keys again and the amount field the
// focus: typing goes on at once.
TEST_P(NachDemDialog, HauptfensterAktiv_FokusImBetragsfeld) {
    Oeffne();
    const Ende ende = GetParam();
    if (ende == Ende::OkObenAus) fenster->SetzeImmerOben(true);
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get(), test::kFrist));
    bool gesehen = false;
    const QDeadlineTimer frist(test::kFrist);
    std::function<void()> handle = [&] {
        auto* offen = fenster->findChild<TfrmInfo*>();
        if (offen == nullptr || !offen->isVisible() || QApplication::activeWindow() != offen) {
            // Given up: closed, so that the test fails instead of hanging.
            if (!frist.hasExpired()) {
                QTimer::singleShot(10, handle);
            } else if (offen != nullptr) {
                offen->reject();
            }
            return;
        }
        gesehen = true;
        auto* haken_ = offen->findChild<QCheckBox*>(QStringLiteral("chbOnTop"));
        haken_->setChecked(ende == Ende::OkObenAn);
        switch (ende) {
            case Ende::OkObenAn:
            case Ende::OkObenAus:
                QTest::keyClick(haken_, Qt::Key_Return);
                break;
            case Ende::Esc:
                QTest::keyClick(haken_, Qt::Key_Escape);
                break;
            case Ende::Schliessen:
                offen->close();
                break;
        }
    };
    QTimer::singleShot(0, handle);
    QTest::keyClick(Feld(), Qt::Key_F1);
    ASSERT_TRUE(gesehen) << "the dialog never became the active window";
    EXPECT_TRUE(QTest::qWaitForWindowActive(fenster.get(), test::kFrist));
    EXPECT_EQ(QGuiApplication::focusWindow(), fenster->windowHandle());
    EXPECT_EQ(QApplication::focusWidget(), Feld());
    EXPECT_EQ(ObenAuf(), ende == Ende::OkObenAn);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
    EXPECT_EQ(Feld()->text(), QStringLiteral("7"));
}

INSTANTIATE_TEST_SUITE_P(Faelle, NachDemDialog,
                         ::testing::Values(Ende::OkObenAn, Ende::OkObenAus, Ende::Esc,
                                           Ende::Schliessen));

// The expanded window is higher than a third of a 1024 x 768 screen; placed
// low, or grown there by the size button, it still lies wholly on the screen.
TEST_F(Fenster, GrossesFensterBleibtAufDemBildschirm_BeimZeigenUndWachsen) {
    SpeichereAnsicht(datei, 2, 12, true, {",", "."});
    Oeffne();
    // The frame, and so the final place, is known only after the window manager framed it.
    ASSERT_TRUE(Gerahmt(*fenster));
    EXPECT_TRUE(QTest::qWaitFor([this] { return AufDemSchirm() == true; }, test::kFrist));
    EXPECT_TRUE(AufDemSchirm());

    QTest::keyClick(Feld(), Qt::Key_F2);  // compact
    const QRect flaeche = fenster->screen()->availableGeometry();
    const GemeldeteLage gemeldet(fenster->windowHandle());
    fenster->move(flaeche.left() + 20, flaeche.bottom() - 150);
    // Grown only where the window system put it: grown before, the window
    // could still seem to be where it was.
    const QPoint ziel = fenster->geometry().topLeft();
    ASSERT_TRUE(QTest::qWaitFor([&] { return gemeldet.lage == ziel; }, test::kFrist))
        << "never moved to " << ziel.x() << ',' << ziel.y();
    QTest::keyClick(Feld(), Qt::Key_F2);  // expanded again, low on the screen
    EXPECT_TRUE(QTest::qWaitFor([this] { return AufDemSchirm() == true; }, test::kFrist));
    EXPECT_TRUE(AufDemSchirm());
}

// The info dialog, frame and all, lies on the screen: under the main window
// where it fits, else pushed up; at scale 2 it only just fits at all.
TEST_F(Fenster, InfodialogLiegtAufDemBildschirm) {
    SpeichereAnsicht(datei, 2, 12, true, {",", "."});
    Oeffne();
    ASSERT_TRUE(Gerahmt(*fenster));
    static_cast<void>(QTest::qWaitFor([this] { return AufDemSchirm() == true; }, test::kFrist));
    ASSERT_TRUE(AufDemSchirm());
    const QRect flaeche = fenster->screen()->availableGeometry();
    QRect aussen;
    bool gesehen = false;
    bool gerahmt = false;
    std::function<void()> handle = [&] {
        auto* offen = fenster->findChild<TfrmInfo*>();
        if (offen == nullptr || !offen->isVisible() || offen->windowHandle() == nullptr) {
            QTimer::singleShot(10, handle);
            return;
        }
        gerahmt = Gerahmt(*offen);
        // The frame comes first, the place that allows for it after.
        const auto lage = [&] {
            aussen = offen->geometry().marginsAdded(offen->windowHandle()->frameMargins());
            return flaeche.contains(aussen);
        };
        static_cast<void>(QTest::qWaitFor(lage, test::kFrist));
        gesehen = true;
        offen->reject();
    };
    QTimer::singleShot(0, handle);
    QTest::keyClick(Feld(), Qt::Key_F1);
    ASSERT_TRUE(gesehen);
    EXPECT_TRUE(gerahmt);
    EXPECT_TRUE(flaeche.contains(aussen))
        << "dialog " << aussen.x() << ',' << aussen.y() << ' ' << aussen.width() << 'x'
        << aussen.height() << " on " << flaeche.width() << 'x' << flaeche.height();
}

}  // namespace
}  // namespace ww
