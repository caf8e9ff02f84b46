// A flood of SIGTERM before the event loop has read any of them: the handler
// must never wait for the loop, or the program would stall in its own signal
// handler. A watchdog ends the run as failed if the flood does not finish in
// a few seconds; that is a deadline for a hang, not a measure of speed.
#include <signal.h>

#include <QApplication>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "qt/signale.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ww::SchliesseBeiSignal();

    std::atomic<bool> fertig{false};
    std::thread waechter([&] {
        const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!fertig && std::chrono::steady_clock::now() < ende) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (!fertig) {
            std::fprintf(stderr, "Signale.FlutBlockiertNie: der Signalhandler blockiert\n");
            std::_Exit(1);
        }
    });
    constexpr int kSignale = 100000;
    for (int i = 0; i < kSignale; ++i) ::raise(SIGTERM);
    fertig = true;
    waechter.join();
    std::printf("Signale.FlutBlockiertNie: %d Signale ohne Warten\n", kSignale);
    return 0;
}
