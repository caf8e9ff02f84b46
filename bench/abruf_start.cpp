// Process start until exit, for the programs named on the command line: what
// a program pays at every start for linking the transport. Each repetition
// spawns the program afresh and waits for it; the time runs from just before
// posix_spawn to waitpid.
//   wechselwerk-bench-abruf-start NAME=PROGRAMM[,ARGUMENT...]...
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Wall time of one start, or a negative value when the program failed.
double EinStart(const std::vector<std::string>& befehl) {
    std::vector<char*> argumente;
    for (const auto& a : befehl) argumente.push_back(const_cast<char*>(a.c_str()));
    argumente.push_back(nullptr);
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t kind = -1;
    const auto beginn = std::chrono::steady_clock::now();
    const int fehler =
        posix_spawn(&kind, argumente[0], &aktionen, nullptr, argumente.data(), environ);
    int status = 0;
    if (fehler == 0) waitpid(kind, &status, 0);
    const auto ende = std::chrono::steady_clock::now();
    posix_spawn_file_actions_destroy(&aktionen);
    if (fehler != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1.0;
    return std::chrono::duration<double>(ende - beginn).count();
}

void Starts(benchmark::State& state, std::vector<std::string> befehl) {
    for (auto _ : state) {
        const double s = EinStart(befehl);
        if (s < 0) {
            state.SkipWithError("the program failed");
            break;
        }
        state.SetIterationTime(s);
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    for (int i = 1; i < argc; ++i) {
        const std::string angabe = argv[i];
        const auto gleich = angabe.find('=');
        if (gleich == std::string::npos) continue;
        std::vector<std::string> befehl;
        std::istringstream teile(angabe.substr(gleich + 1));
        for (std::string teil; std::getline(teile, teil, ',');) befehl.push_back(teil);
        EinStart(befehl);  // once into the page cache
        benchmark::RegisterBenchmark(("Start/" + angabe.substr(0, gleich)).c_str(), Starts, befehl)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->Repetitions(40)
            ->ReportAggregatesOnly(true)
            ->ComputeStatistics("max", [](const std::vector<double>& v) {
                return *std::max_element(v.begin(), v.end());
            });
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
