// The program's entry: splash screen, application title, main window, loop.
#include <QApplication>
#include <QIcon>
#include <chrono>
#include <exception>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "qt/anzeige.h"
#include "qt/aufruf.h"
#include "qt/fehleranzeige.h"
#include "qt/hauptfenster.h"
#include "qt/signale.h"
#include "qt/splash.h"
#include "qt/uebersetzung.h"
#include "settings/ablage.h"

int main(int argc, char** argv) {
    // --help and --version are answered before Qt looks for a display.
    if (auto vorab = ww::LiesAufruf({argv + 1, argv + argc}, false); vorab.ende) {
        return ww::GibAus(vorab);
    }
    // Qt looks for the display in the constructor; finding none ends the start in German.
    auto wache = std::make_unique<ww::AnzeigeWache>(argc, argv);
    ww::TApplication app(argc, argv);
    wache.reset();
    const ww::Aufruf aufruf = ww::LiesAufruf({argv + 1, argv + argc}, true);
    if (aufruf.ende) return ww::GibAus(aufruf);
    // One id for the launcher, the metainfo and the running windows, set before
    // the first window: Wayland takes the desktop file name, X11 the window
    // class, which Qt makes of the application name. Only the name, not a
    // display name: Qt would append a display name to every window caption,
    // and the main window's caption is the bank's name.
    QApplication::setApplicationName(QStringLiteral("de.brennholtbank.Wechselwerk"));
    QGuiApplication::setDesktopFileName(QStringLiteral("de.brennholtbank.Wechselwerk"));
    const ww::Ablage ablage = ww::FindeAblage(aufruf.einstellungen);
    try {
        ww::RichteAblageEin(ablage);
    } catch (const std::exception& fehler) {
        ww::ZeigeFehler(fehler);
        return 1;
    }
    // No window sets an icon of its own, so every window and the task bar show this one.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/bilder/icon.png")));

    {
        ww::TSplashForm splash;
        splash.ZeigeSofort();
        // Qt's texts are first needed in the main window; reading their
        // translation waits until the splash is up.
        ww::LadeQtUebersetzung(app);
        // X11 took the window class from the id with the first window and keeps
        // it; screen readers name the running program by its plain name.
        QApplication::setApplicationName(QStringLiteral("Wechselwerk"));
        // The splash stays on screen and reacts to nothing meanwhile: no events are processed.
        std::this_thread::sleep_for(std::chrono::milliseconds(3000));
    }

    ww::TfrmMain frmMain(ablage.datei);
    frmMain.Logik().SetzeVerwalterdatei(ablage.verwalter);
    frmMain.show();
    // Only now: closing the splash would leave the main window to come. Until
    // here a signal ends the program at once, with nothing to save yet.
    ww::SchliesseBeiSignal();
    return QApplication::exec();
}
