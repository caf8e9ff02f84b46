// The window closed by SIGTERM, as at a logout: it saves its view and ends,
// also when the save fails, for then nobody may be there to answer a message box.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Uhr = std::chrono::steady_clock;

std::string LiesDatei(const fs::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(ein), {});
}

// Waits for `bedingung`, looking every 10 ms, at most `grenze`.
template <class Bedingung>
bool WarteAuf(Bedingung bedingung, std::chrono::seconds grenze) {
    const auto ende = Uhr::now() + grenze;
    while (!bedingung()) {
        if (Uhr::now() >= ende) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// Does the process catch SIGTERM yet: then the program has set up its closing.
bool FaengtSigterm(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string zeile;
    while (std::getline(status, zeile)) {
        if (zeile.rfind("SigCgt:", 0) == 0) {
            return (std::stoull(zeile.substr(7), nullptr, 16) >> (SIGTERM - 1) & 1) != 0;
        }
    }
    return false;
}

class Signal : public ::testing::Test {
protected:
    void SetUp() override {
        std::string muster = (fs::temp_directory_path() / "ww-signal-XXXXXX").string();
        ASSERT_NE(::mkdtemp(muster.data()), nullptr);
        verzeichnis_ = muster;
    }
    void TearDown() override {
        std::error_code ignoriert;
        fs::remove_all(verzeichnis_, ignoriert);
    }

    fs::path Datei() const { return verzeichnis_ / "Talvo.ini"; }
    fs::path Fehlerausgabe() const { return verzeichnis_ / "stderr"; }

    // Starts the window offscreen on our settings file, sends SIGTERM once it
    // catches that signal, and gives its exit status; nullopt when it has not
    // ended a minute later (then it is killed).
    std::optional<int> StarteUndBeende() {
        std::vector<std::string> texte{WW_PROGRAMM, "--einstellungen", Datei().string()};
        std::vector<char*> argv;
        for (std::string& t : texte) argv.push_back(t.data());
        argv.push_back(nullptr);
        std::vector<std::string> umgebung{"QT_QPA_PLATFORM=offscreen"};
        for (char** e = environ; *e != nullptr; ++e) {
            if (std::string(*e).rfind("QT_QPA_PLATFORM=", 0) != 0) umgebung.emplace_back(*e);
        }
        std::vector<char*> envp;
        for (std::string& u : umgebung) envp.push_back(u.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t aktionen;
        posix_spawn_file_actions_init(&aktionen);
        posix_spawn_file_actions_addopen(&aktionen, 2, Fehlerausgabe().c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        pid_t pid = 0;
        const int rc = ::posix_spawn(&pid, argv[0], &aktionen, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&aktionen);
        if (rc != 0) {
            ADD_FAILURE() << "cannot start " << argv[0];
            return std::nullopt;
        }
        EXPECT_TRUE(WarteAuf([&] { return FaengtSigterm(pid); }, std::chrono::seconds(60)));
        ::kill(pid, SIGTERM);
        int wstatus = 0;
        const bool geendet = WarteAuf([&] { return ::waitpid(pid, &wstatus, WNOHANG) == pid; },
                                      std::chrono::seconds(60));
        if (!geendet) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &wstatus, 0);
            return std::nullopt;
        }
        return WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    }

private:
    fs::path verzeichnis_;
};

TEST_F(Signal, SpeichertDieAnsichtUndEndet) {
    EXPECT_EQ(StarteUndBeende(), 0);
    EXPECT_EQ(LiesDatei(Datei()), "[Ansicht]\r\nW=2\r\nA=12\r\nMaximized=0\r\n");
}

// A directory where the file belongs: the save fails at once, as it would
// after its wait for a lock held elsewhere, or on a full disk.
TEST_F(Signal, FehlgeschlagenesSpeichern_AufStderrUndEndet) {
    fs::create_directory(Datei());
    EXPECT_EQ(StarteUndBeende(), 1) << "noch offen nach einer Minute: ein Meldungsfenster?";
    const std::string fehler = LiesDatei(Fehlerausgabe());
    EXPECT_NE(
        fehler.find("wechselwerk: nach " + Datei().string() + " kann nicht geschrieben werden.\n"),
        std::string::npos)
        << fehler;
}

}  // namespace
