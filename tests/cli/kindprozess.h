#pragma once
// The built tool as a child process with files as its standard streams, the
// POSIX way or the Windows way (kindprozess_posix.cpp, kindprozess_windows.cpp).
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace ww::test {

// A directory that only this call made, in the temporary directory; empty
// when none could be made.
std::filesystem::path NeuesVerzeichnis(std::string_view praefix);

// Runs `programm` with exactly these arguments, standard input from `ein`,
// output into `aus`, errors into `fehler`, and waits for it. `lcAll` is the
// child's locale where the C library's locale decides (POSIX); Windows
// takes the user's regional settings instead. Returns the exit status, or
// nothing when the program could not start (`grund` says why).
std::optional<int> StarteKind(const std::filesystem::path& programm,
                              const std::vector<std::string>& argumente,
                              const std::filesystem::path& ein, const std::filesystem::path& aus,
                              const std::filesystem::path& fehler, const std::string& lcAll,
                              std::string& grund);

// Windows only: runs `programm` like StarteKind, but with a fresh screen buffer
// of this process's console as its standard output and another as its
// standard error, and reads back what each shows: its lines without trailing
// spaces, each ending in "\n". Nothing where the system has no such console
// (`grund` says why).
struct KonsolenLauf {
    int status = -1;
    std::string aus;
    std::string fehler;
};
std::optional<KonsolenLauf> StarteKindAnKonsole(const std::filesystem::path& programm,
                                                const std::vector<std::string>& argumente,
                                                const std::filesystem::path& ein,
                                                std::string& grund);

// Whether a console takes characters, not bytes (Windows), so that
// StarteKindAnKonsole can run.
bool KonsoleNimmtZeichen();

// Whether the child's separators follow `lcAll` (not so on Windows).
bool TrennzeichenAusLcAll();

// A file's bytes as they are, and a file of exactly these bytes.
inline std::string LiesDatei(const std::filesystem::path& datei) {
    std::ifstream f(datei, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}
inline void SchreibeDatei(const std::filesystem::path& datei, const std::string& inhalt) {
    std::ofstream(datei, std::ios::binary) << inhalt;
}

// A file every write to fails on with "no space" (/dev/full), where the
// system has one.
std::optional<std::filesystem::path> VollesGeraet();

}  // namespace ww::test
