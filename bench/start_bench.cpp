// Process start until the splash window is painted and on the display.
//
// Every repetition starts this program afresh, in its child mode, with
// posix_spawn; the child runs the program's first steps (application, icon,
// splash shown, painted and synchronised with the display server) and then
// writes one byte to a pipe. The time is taken in the parent from just before
// the spawn to the arrival of that byte, so it covers exec, loading the
// libraries, Qt's start and the first paint. Without a display the children
// run on Qt's offscreen platform.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QIcon>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/fehleranzeige.h"
#include "app/splash.h"

extern char** environ;

namespace {

constexpr const char* kKindModus = "--kind";

// The same first steps as the program's main.
int Kind(int argc, char** argv) {
    ww::TApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/bilder/icon.png")));
    ww::TSplashForm splash;
    splash.ZeigeSofort();
    const char fertig = '!';
    return write(STDOUT_FILENO, &fertig, 1) == 1 ? 0 : 1;
}

// Starts one child; returns the seconds until it reported, or a negative
// value if it ended without reporting.
double EinStart() {
    int rohr[2];
    if (pipe2(rohr, O_CLOEXEC) != 0) return -1.0;

    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_adddup2(&aktionen, rohr[1], STDOUT_FILENO);
    // Qt's start-up warnings would drown the report.
    posix_spawn_file_actions_addopen(&aktionen, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char programm[] = "/proc/self/exe";
    std::string modus = kKindModus;
    char* argumente[] = {programm, modus.data(), nullptr};

    pid_t kind = -1;
    const auto beginn = std::chrono::steady_clock::now();
    const int fehler = posix_spawn(&kind, programm, &aktionen, nullptr, argumente, environ);
    close(rohr[1]);
    char zeichen = 0;
    ssize_t gelesen = -1;
    if (fehler == 0) {
        do {
            gelesen = read(rohr[0], &zeichen, 1);
        } while (gelesen < 0 && errno == EINTR);
    }
    const auto ende = std::chrono::steady_clock::now();
    close(rohr[0]);
    posix_spawn_file_actions_destroy(&aktionen);

    int status = 0;
    if (fehler == 0) waitpid(kind, &status, 0);
    const bool gut = fehler == 0 && gelesen == 1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return gut ? std::chrono::duration<double>(ende - beginn).count() : -1.0;
}

void BM_ProzessstartBisSplash(benchmark::State& state) {
    for (auto _ : state) {
        const double sekunden = EinStart();
        if (sekunden < 0) {
            state.SkipWithError("the child ended without painting the splash; run it with --kind");
            break;
        }
        state.SetIterationTime(sekunden);
    }
}
// One start per repetition, so the median and the maximum are over single starts.
BENCHMARK(BM_ProzessstartBisSplash)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(30)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("max", [](const std::vector<double>& v) {
        return *std::max_element(v.begin(), v.end());
    });

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], kKindModus) == 0) return Kind(argc, argv);

    const bool anzeige = std::getenv("DISPLAY") != nullptr ||
                         std::getenv("WAYLAND_DISPLAY") != nullptr ||
                         std::getenv("QT_QPA_PLATFORM") != nullptr;
    if (!anzeige) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const char* plattform = std::getenv("QT_QPA_PLATFORM");
    benchmark::AddCustomContext("qt_platform", plattform ? plattform : "default");
    // One start before measuring, so that every measured start finds the
    // libraries in the page cache, as on any start but the first after boot.
    EinStart();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
