#pragma once
// The application's one error display, and the few platform services the
// windows call (beep, opening an address), each behind a hook that tests replace.
#include <QApplication>
#include <QString>
#include <QUrl>
#include <exception>
#include <functional>
#include <utility>

namespace ww {

// The message as the user sees it: a "." is appended when the last character
// is a letter, digit or anything else with a code above that of ".".
QString FehlerText(const QString& meldung);

// Receives the finished text (FehlerText already applied). The default shows a
// critical message box captioned "Wechselwerk" that blocks the whole application.
using Fehleranzeige = std::function<void(const QString&)>;
// An empty function restores the default.
void SetzeFehleranzeige(Fehleranzeige anzeige);
void ZeigeFehler(const std::exception& fehler);

// Runs an event handler's body; any error goes to the display, so no exception
// ever reaches Qt's event loop and the window stays usable.
template <class F>
void MitFehleranzeige(F&& rumpf) {
    try {
        std::forward<F>(rumpf)();
    } catch (const std::exception& fehler) {
        ZeigeFehler(fehler);
    }
}

// The warning beep; QApplication::beep unless replaced.
using Signalton = std::function<void()>;
void SetzeSignalton(Signalton ton);
void Piepe();

// Opens an address with its default handler; QDesktopServices::openUrl unless replaced.
// The result is not checked: if nothing opens, nothing is reported.
using UrlOeffner = std::function<void(const QUrl&)>;
void SetzeUrlOeffner(UrlOeffner oeffner);
void OeffneUrl(const QUrl& url);

// The last net: an error that a handler did not route to the display itself is
// shown here instead of unwinding through the event loop.
class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* empfaenger, QEvent* ereignis) override;
};

}  // namespace ww
