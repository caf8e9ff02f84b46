// The program's entry: splash screen, application title, main window, loop.
#include <QApplication>
#include <QIcon>
#include <chrono>
#include <thread>

#include "app/fehleranzeige.h"
#include "app/hauptfenster.h"
#include "app/splash.h"
#include "app/uebersetzung.h"
#include "settings/einstellungen.h"

int main(int argc, char** argv) {
    ww::TApplication app(argc, argv);
    ww::LadeQtUebersetzung(app);
    // No window sets an icon of its own, so every window and the task bar show this one.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/bilder/icon.png")));

    {
        ww::TSplashForm splash;
        splash.ZeigeSofort();
        // The splash stays on screen and reacts to nothing meanwhile: no events are processed.
        std::this_thread::sleep_for(std::chrono::milliseconds(3000));
    }

    // Only the name, not a display name: Qt would append a display name to
    // every window caption, and the main window's caption is the bank's name.
    QApplication::setApplicationName(QStringLiteral("Wechselwerk"));
    QGuiApplication::setDesktopFileName(QStringLiteral("de.brennholtbank.Wechselwerk"));

    ww::TfrmMain frmMain(ww::StandardPfad());
    frmMain.show();
    return QApplication::exec();
}
