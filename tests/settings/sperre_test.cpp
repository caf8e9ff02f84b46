// Several processes saving the same settings file take turns: each waits for
// the lock as long as another really holds it, and no longer.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "settings/dateisystem.h"
#include "settings/ini.h"
#include "temp_verzeichnis.h"

namespace ww {
namespace {

class Sperrwarten : public test::TempVerzeichnis {
protected:
    Sperrwarten() : TempVerzeichnis(test::ImSpeicher()) {}
};

// A child process: runs `arbeit` once the parent opens the gate (the write end
// of `tor` closed), and reports the int it returns through its own pipe.
struct Kind {
    pid_t pid = -1;
    int bericht = -1;
};

template <class Arbeit>
Kind StarteKind(int tor[2], Arbeit arbeit) {
    int rohr[2];
    if (::pipe(rohr) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(rohr[0]);
        ::close(tor[1]);
        char zeichen;
        [[maybe_unused]] const ssize_t offen = ::read(tor[0], &zeichen, 1);
        const int ergebnis = arbeit();
        const bool gemeldet = ::write(rohr[1], &ergebnis, sizeof ergebnis) == sizeof ergebnis;
        ::_exit(gemeldet ? 0 : 1);
    }
    ::close(rohr[1]);
    return {pid, rohr[0]};
}

// What the child reported; nullopt when it reported nothing or did not end well.
std::optional<int> Ergebnis(const Kind& kind) {
    int ergebnis = 0;
    const bool gelesen = ::read(kind.bericht, &ergebnis, sizeof ergebnis) == sizeof ergebnis;
    ::close(kind.bericht);
    int status = 0;
    if (::waitpid(kind.pid, &status, 0) != kind.pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0 || !gelesen) {
        return std::nullopt;
    }
    return ergebnis;
}

std::string Zeile(int schreiber, int schluessel) {
    return "S" + std::to_string(schreiber) + "K" + std::to_string(schluessel) + "\n";
}

// Four writers, each saving keys of its own one by one, all at once. Each save
// holds the lock a few milliseconds, as on a slow disk; nobody holds it
// anywhere near the limit, so no save may give up, and every key ends up in
// the file.
TEST_F(Sperrwarten, VieleSchreiberZugleich_KeinerGibtAuf) {
    constexpr int kSchreiber = 4;
    constexpr int kSchluessel = 250;
    constexpr std::chrono::milliseconds kHalten{4};
    constexpr std::chrono::milliseconds kFrist{1000};
    int tor[2];
    ASSERT_EQ(::pipe(tor), 0);
    std::vector<Kind> kinder;
    for (int s = 0; s < kSchreiber; ++s) {
        kinder.push_back(StarteKind(tor, [&, s] {
            int fehlgeschlagen = 0;
            for (int k = 0; k < kSchluessel; ++k) {
                try {
                    dateisystem::Ersetze(
                        Pfad(),
                        [&](const std::optional<std::string>& alt) {
                            std::this_thread::sleep_for(kHalten);
                            return alt.value_or("") + Zeile(s, k);
                        },
                        kFrist);
                } catch (const SchreibFehler&) {
                    ++fehlgeschlagen;
                }
            }
            return fehlgeschlagen;
        }));
        ASSERT_GT(kinder.back().pid, 0);
    }
    ::close(tor[0]);
    ::close(tor[1]);  // all start now
    for (int s = 0; s < kSchreiber; ++s) {
        EXPECT_EQ(Ergebnis(kinder[s]), 0) << "Schreiber " << s;
    }
    const std::string inhalt = LiesBytes(Pfad());
    for (int s = 0; s < kSchreiber; ++s) {
        for (int k = 0; k < kSchluessel; ++k) {
            ASSERT_NE(inhalt.find(Zeile(s, k)), std::string::npos) << s << " " << k;
        }
    }
    EXPECT_EQ(Inhalt(), std::vector<std::string>{"Talvo.ini"});
}

// A lock that another process really holds still ends the wait after the
// limit, and the file stays as it was.
TEST_F(Sperrwarten, AndererProzessHaeltSperre_SchreibFehlerNachFrist) {
    SchreibeBytes(Pfad(), "[K]\r\nA=1\r\n");
    int tor[2];
    int gehalten[2];
    ASSERT_EQ(::pipe(tor), 0);
    ASSERT_EQ(::pipe(gehalten), 0);
    // The child takes the lock, says so, and keeps it until the gate closes.
    const Kind halter = StarteKind(tor, [&] {
        const dateisystem::Sperre sperre(Pfad());
        const bool gemeldet = ::write(gehalten[1], "x", 1) == 1;
        char zeichen;
        while (::read(tor[0], &zeichen, 1) > 0) {
        }
        return gemeldet ? 1 : 0;
    });
    ASSERT_GT(halter.pid, 0);
    ::close(gehalten[1]);
    ::close(tor[0]);
    // Opens the gate by writing one byte; the child then waits for its end.
    ASSERT_EQ(::write(tor[1], "x", 1), 1);
    char zeichen;
    ASSERT_EQ(::read(gehalten[0], &zeichen, 1), 1);
    ::close(gehalten[0]);

    constexpr std::chrono::milliseconds kFrist{200};
    const auto anfang = std::chrono::steady_clock::now();
    EXPECT_THROW(
        dateisystem::Ersetze(
            Pfad(), [](const std::optional<std::string>&) { return std::string("x"); }, kFrist),
        SchreibFehler);
    EXPECT_GE(std::chrono::steady_clock::now() - anfang, kFrist);
    EXPECT_EQ(LiesBytes(Pfad()), "[K]\r\nA=1\r\n");

    ::close(tor[1]);
    EXPECT_EQ(Ergebnis(halter), 1);
    // Released, the lock is had at once.
    IniDatei(Pfad()).Schreibe("K", "A", "2");
    EXPECT_EQ(IniDatei(Pfad()).Lies("K", "A"), "2");
}

}  // namespace
}  // namespace ww
