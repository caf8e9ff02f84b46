// Process start until the splash window is painted and on the display.
//
// Every repetition starts this program afresh, in its child mode, with
// posix_spawn; the child runs the program's first steps (application, icon,
// splash shown, painted and synchronised with the display server) and then
// writes one byte to a pipe. The time is taken in the parent from just before
// the spawn to the arrival of that byte, so it covers exec, loading the
// libraries, Qt's start and the first paint. Without a display the children
// run on Qt's offscreen platform.
//
// The child also reports the processor time it used until then: on a busy
// machine the elapsed time grows with the load, that figure hardly does.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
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

#include "qt/fehleranzeige.h"
#include "qt/splash.h"

extern char** environ;

namespace {

constexpr const char* kKindModus = "--kind";

// The same first steps as the program's main.
int Kind(int argc, char** argv) {
    ww::TApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/bilder/icon.png")));
    ww::TSplashForm splash;
    splash.ZeigeSofort();
    rusage verbrauch{};
    getrusage(RUSAGE_SELF, &verbrauch);
    const double cpu = double(verbrauch.ru_utime.tv_sec + verbrauch.ru_stime.tv_sec) +
                       double(verbrauch.ru_utime.tv_usec + verbrauch.ru_stime.tv_usec) * 1e-6;
    return write(STDOUT_FILENO, &cpu, sizeof cpu) == sizeof cpu ? 0 : 1;
}

struct Messung {
    double sekunden = -1.0;  // negative: the child ended without reporting
    double cpuSekunden = 0.0;
};

// Starts one child and waits for its report.
Messung EinStart() {
    int rohr[2];
    if (pipe2(rohr, O_CLOEXEC) != 0) return {};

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
    double cpu = 0.0;
    ssize_t gelesen = -1;
    if (fehler == 0) {
        do {
            gelesen = read(rohr[0], &cpu, sizeof cpu);
        } while (gelesen < 0 && errno == EINTR);
    }
    const auto ende = std::chrono::steady_clock::now();
    close(rohr[0]);
    posix_spawn_file_actions_destroy(&aktionen);

    int status = 0;
    if (fehler == 0) waitpid(kind, &status, 0);
    const bool gut =
        fehler == 0 && gelesen == sizeof cpu && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!gut) return {};
    return {std::chrono::duration<double>(ende - beginn).count(), cpu};
}

void BM_ProzessstartBisSplash(benchmark::State& state) {
    for (auto _ : state) {
        const Messung m = EinStart();
        if (m.sekunden < 0) {
            state.SkipWithError("the child ended without painting the splash; run it with --kind");
            break;
        }
        state.SetIterationTime(m.sekunden);
        state.counters["kind_cpu_ms"] = m.cpuSekunden * 1e3;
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
