// The windows on a Wayland desktop (unter_wayland.sh), where the desktop, not
// the program, decides where a window lies and whether it stays on top.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>
#include <QWindow>
#include <memory>

#include "pruefstand.h"
#include "qt/anzeigewahl.h"
#include "qt/hauptfenster.h"
#include "qt/info.h"
#include "qt/splash.h"
#include "settings/einstellungen.h"

namespace ww {
namespace {

// Counts the window's hides and shows, as a style change would cause them.
struct Zaehler : QObject {
    int versteckt = 0, gezeigt = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Hide) ++versteckt;
        if (e->type() == QEvent::Show) ++gezeigt;
        return false;
    }
};

class Wayland : public test::MitHauptfenster {
protected:
    // Wayland tells no program which window is active; shown is enough.
    void Oeffne() {
        Erzeuge();
        fenster->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get(), test::kFrist));
    }
};

TEST_F(Wayland, StartetNativUndUeberlaesstDemDesktopDieFenster) {
    EXPECT_EQ(QGuiApplication::platformName(), QStringLiteral("wayland"));
    EXPECT_EQ(RegieDerAnzeige(), Fensterregie::Desktop);
}

TEST_F(Wayland, ImmerObenWirdGespeichertOhneDasFensterAnzuruehren) {
    Oeffne();
    Zaehler zaehler;
    fenster->installEventFilter(&zaehler);
    const QWindow* vorher = fenster->windowHandle();
    {
        TfrmInfo dialog(*fenster);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, test::kFrist));
        // A transient child, which the desktop puts over its main window.
        ASSERT_NE(dialog.windowHandle(), nullptr);
        EXPECT_EQ(dialog.windowHandle()->transientParent(), fenster->windowHandle());

        auto* kasten = dialog.findChild<QCheckBox*>(QStringLiteral("chbOnTop"));
        ASSERT_NE(kasten, nullptr);
        EXPECT_TRUE(kasten->text().contains(QStringLiteral("Desktop")));
        EXPECT_TRUE(
            kasten->accessibleDescription().contains(QStringLiteral("entscheidet der Desktop")));
        // The whole caption is seen, left of "1 Euro sind".
        EXPECT_GE(kasten->width(), kasten->sizeHint().width());
        const auto* kurse = dialog.findChild<QLabel*>(QStringLiteral("Label3"));
        ASSERT_NE(kurse, nullptr);
        EXPECT_LT(kasten->geometry().right(), kurse->geometry().left());

        kasten->setChecked(true);
        QTest::keyClick(&dialog, Qt::Key_Return);  // OK
        EXPECT_FALSE(dialog.isVisible());
    }
    EXPECT_TRUE(Lade(datei, {",", "."}).ontop);
    EXPECT_TRUE(fenster->ImmerOben());
    EXPECT_FALSE(fenster->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(zaehler.versteckt, 0);
    EXPECT_EQ(zaehler.gezeigt, 0);
    EXPECT_EQ(fenster->windowHandle(), vorher);
    EXPECT_TRUE(fenster->isVisible());

    // A start on that file keeps the choice and leaves the window's style alone.
    Oeffne();
    EXPECT_TRUE(fenster->ImmerOben());
    EXPECT_FALSE(fenster->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(haken.fehler.isEmpty());
}

TEST_F(Wayland, DerSplashHeisstWieDasProgramm) {
    TSplashForm splash;
    splash.ZeigeSofort();
    ASSERT_NE(splash.windowHandle(), nullptr);
    EXPECT_EQ(splash.windowHandle()->title(), QStringLiteral("Wechselwerk"));
}

}  // namespace
}  // namespace ww
