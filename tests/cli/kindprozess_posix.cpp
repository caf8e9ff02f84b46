/*
 * Runs a program through posix_spawn with files as its standard streams and turns the way it ended
 * into one number. StarteKind first collects arguments and environment as strings, then pointers
 * into them, spawns the child and blocks until it has ended, so the output files are complete on
 * return. The console run is refused here with a reason, and separators count as following
 * `lcAll`.
 */
#include "kindprozess.h"

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace ww::test {

fs::path NeuesVerzeichnis(std::string_view praefix) {
    // mkdtemp writes over the six X in place, so the string must be writable and the path is taken
    // from it afterwards.
    std::string vorlage = (fs::temp_directory_path() / (std::string(praefix) + "XXXXXX")).string();
    return mkdtemp(vorlage.data()) != nullptr ? fs::path(vorlage) : fs::path();
}

std::optional<int> StarteKind(const fs::path& programm, const std::vector<std::string>& argumente,
                              const fs::path& ein, const fs::path& aus, const fs::path& fehler,
                              const std::string& lcAll, std::string& grund) {
    std::vector<std::string> texte{programm.string()};
    texte.insert(texte.end(), argumente.begin(), argumente.end());
    std::vector<char*> argv;
    // Pointers are taken only once `texte` is complete: growing the vector later could move the
    // strings and leave them dangling.
    for (std::string& t : texte) argv.push_back(t.data());
    argv.push_back(nullptr);

    // The machine's own locale settings must not leak into the child.
    std::vector<std::string> umgebung{"LC_ALL=" + lcAll};
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string_view eintrag(*e);
        // The prefix "LANG" also drops LANGUAGE, and "LC_" an inherited LC_ALL, so the entry set
        // above is the only one.
        if (!eintrag.starts_with("LC_") && !eintrag.starts_with("LANG")) {
            umgebung.emplace_back(eintrag);
        }
    }
    std::vector<char*> envp;
    for (std::string& u : umgebung) envp.push_back(u.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, 0, ein.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&aktionen, 1, aus.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&aktionen, 2, fehler.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &aktionen, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&aktionen);
    if (rc != 0) {
        grund = "posix_spawn: error " + std::to_string(rc);
        return std::nullopt;
    }
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    // A child ended by a signal gives 128 plus its number, as in a shell: signal 11 becomes 139.
    return WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
}

bool KonsoleNimmtZeichen() {
    return false;
}

bool TrennzeichenAusLcAll() {
    return true;
}

std::optional<fs::path> VollesGeraet() {
    return fs::exists("/dev/full") ? std::optional<fs::path>("/dev/full") : std::nullopt;
}

std::optional<KonsolenLauf> StarteKindAnKonsole(const fs::path&, const std::vector<std::string>&,
                                                const fs::path&, std::string& grund) {
    grund = "a terminal takes bytes: the tool writes to it what it writes to a file";
    return std::nullopt;
}

}  // namespace ww::test
