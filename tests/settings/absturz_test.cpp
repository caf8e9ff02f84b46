// A process killed while it saves must never leave a damaged settings file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <random>
#include <string>

#include "settings/ini.h"
#include "temp_verzeichnis.h"

namespace ww {
namespace {

// Memory-backed where there is one: a kill is about processes, not power cuts,
// and without slow flushes it lands anywhere in a write rather than mostly in
// its flush.
std::filesystem::path Arbeitsplatz() {
    std::error_code fehler;
    return std::filesystem::is_directory("/dev/shm", fehler)
               ? std::filesystem::path("/dev/shm")
               : std::filesystem::temp_directory_path();
}

class Absturz : public test::TempVerzeichnis {
protected:
    Absturz() : TempVerzeichnis(Arbeitsplatz()) {}
};

constexpr int kRunden = 200;

std::string Zaehlerteil(const std::array<long, 3>& werte) {
    std::string text = "[Zaehler]\r\n";
    for (std::size_t i = 0; i < werte.size(); ++i) {
        text += "K" + std::to_string(i + 1) + "=" + std::to_string(werte[i]) + "\r\n";
    }
    return text;
}

// The child writes K1, K2, K3 := n for n = start, start + 1, ... until it is
// killed. It reports through the pipe once its first key is on disk, so that
// every kill lands in the middle of the loop.
[[noreturn]] void Schreiber(const std::filesystem::path& datei, long start, int meldung) {
    try {
        IniDatei ini(datei);
        for (long n = start;; ++n) {
            for (int k = 1; k <= 3; ++k) {
                ini.Schreibe("Zaehler", "K" + std::to_string(k), std::to_string(n));
                if (n == start && k == 1 && ::write(meldung, "x", 1) != 1) ::_exit(2);
            }
        }
    } catch (...) {
    }
    ::_exit(1);
}

TEST_F(Absturz, SigkillWaehrendDesSpeicherns_DateiBleibtGanz) {
    // A long line ahead of the counters makes every write take a while.
    const std::string vorspann =
        "; von Hand\r\n\r\n[Bezeichnung]\r\nEins=" + std::string(4096, 'x') + "\r\n";
    std::array<long, 3> alt{0, 0, 0};
    SchreibeBytes(Pfad(), vorspann + Zaehlerteil(alt));

    std::mt19937 zufall(20240601);
    std::uniform_int_distribution<int> wartezeit(0, 2000);  // microseconds
    for (int runde = 0; runde < kRunden; ++runde) {
        const long start = alt[0] + 1;
        int rohr[2];
        ASSERT_EQ(::pipe(rohr), 0);
        const pid_t kind = ::fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            ::close(rohr[0]);
            Schreiber(Pfad(), start, rohr[1]);
        }
        ::close(rohr[1]);
        char zeichen;
        const bool bereit = ::read(rohr[0], &zeichen, 1) == 1;
        ::close(rohr[0]);
        ::usleep(static_cast<useconds_t>(wartezeit(zufall)));
        ::kill(kind, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(kind, &status, 0), kind);
        ASSERT_TRUE(bereit) << "Runde " << runde << ": der Schreiber kam nicht zum Schreiben";
        ASSERT_TRUE(WIFSIGNALED(status)) << "Runde " << runde;

        const IniDatei ini(Pfad());
        std::array<long, 3> neu{};
        for (std::size_t i = 0; i < neu.size(); ++i) {
            const auto text = ini.Lies("Zaehler", "K" + std::to_string(i + 1));
            ASSERT_TRUE(text) << "Runde " << runde << ", K" << i + 1;
            neu[i] = std::stol(*text);
        }
        // The file must show the child's writes up to some whole one: each key
        // holds its old value or the last one written to it, never anything between.
        bool passt = false;
        std::array<long, 3> stand = alt;
        for (long schritt = 0; !passt && stand[0] <= neu[0]; ++schritt) {
            stand[schritt % 3] = start + schritt / 3;
            passt = stand == neu;
        }
        ASSERT_TRUE(passt) << "Runde " << runde << ": " << neu[0] << " " << neu[1] << " " << neu[2]
                           << " nach " << alt[0] << " " << alt[1] << " " << alt[2];
        // Every other byte is as it was.
        ASSERT_EQ(LiesBytes(Pfad()), vorspann + Zaehlerteil(neu)) << "Runde " << runde;
        // At most the one temporary, which the next write reuses.
        for (const std::string& name : Inhalt()) {
            ASSERT_TRUE(name == "Talvo.ini" || name == "Talvo.ini.tmp") << name;
        }
        alt = neu;
    }
}

}  // namespace
}  // namespace ww
