#include "qt/signale.h"

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <cstdio>

#include "qt/fehleranzeige.h"

namespace ww {

namespace {

// A signal handler may only write to a descriptor; the event loop reads the
// other end of the pair and does the closing. Both ends are non-blocking: a
// flood of signals fills the pair within a few hundred bytes, and the handler
// must then drop the byte rather than wait for the loop it interrupted.
int gPaar[2] = {-1, -1};

void MeldeSignal(int) {
    const int gesichert = errno;
    const char zeichen = 1;
    [[maybe_unused]] const ssize_t n = ::write(gPaar[1], &zeichen, 1);
    errno = gesichert;
}

}  // namespace

void SchliesseBeiSignal() {
    if (gPaar[0] >= 0 ||
        ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, gPaar) != 0) {
        return;
    }
    auto* melder = new QSocketNotifier(gPaar[0], QSocketNotifier::Read, qApp);
    QObject::connect(melder, &QSocketNotifier::activated, qApp, [] {
        char zeichen;
        [[maybe_unused]] const ssize_t n = ::read(gPaar[0], &zeichen, 1);
        // Nobody may be there to answer a message box (a logout waits for the
        // program to end): an error while closing goes to standard error, and
        // the program ends all the same.
        static bool fehler = false;
        SetzeFehleranzeige([](const QString& text) {
            std::fprintf(stderr, "wechselwerk: %s\n", text.toLocal8Bit().constData());
            fehler = true;
        });
        QApplication::closeAllWindows();
        QCoreApplication::exit(fehler ? 1 : 0);
    });
    struct sigaction aktion {};
    aktion.sa_handler = MeldeSignal;
    sigemptyset(&aktion.sa_mask);
    aktion.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(signal, &aktion, nullptr);
}

}  // namespace ww
