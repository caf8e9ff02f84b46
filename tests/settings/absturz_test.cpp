// A process killed while it saves must never leave a damaged settings file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "settings/dateisystem.h"
#include "settings/ini.h"
#include "temp_verzeichnis.h"

namespace ww {
namespace {

// A kill is about processes, not power cuts, and without slow flushes it lands
// anywhere in a write rather than mostly in its flush.
class Absturz : public test::TempVerzeichnis {
protected:
    Absturz() : TempVerzeichnis(test::ImSpeicher()) {}
};

constexpr int kRunden = 200;

std::string Zaehlerteil(const std::array<long, 3>& werte) {
    std::string text = "[Zaehler]\r\n";
    for (std::size_t i = 0; i < werte.size(); ++i) {
        text += "K" + std::to_string(i + 1) + "=" + std::to_string(werte[i]) + "\r\n";
    }
    return text;
}

// What is left in the directory after a kill: the file, at most one
// temporary (the next save removes it) and the lock file.
void PruefeUebrigeNamen(const std::vector<std::string>& namen, int runde) {
    int temporaere = 0;
    for (const std::string& name : namen) {
        if (dateisystem::IstTemporaerName(name, "Talvo.ini")) {
            ++temporaere;
        } else {
            ASSERT_TRUE(name == "Talvo.ini" || name == "Talvo.ini.lock")
                << "Runde " << runde << ": " << name;
        }
    }
    ASSERT_LE(temporaere, 1) << "Runde " << runde;
}

// Starts a child that runs `schreibe(n)` for n = start, start + 1, ... until
// it is killed. It reports through the pipe once its first save is on disk,
// so that every kill lands in the middle of the loop.
template <class Schreibe>
void StarteUndToete(long start, std::mt19937& zufall, int runde, Schreibe schreibe) {
    std::uniform_int_distribution<int> wartezeit(0, 2000);  // microseconds
    int rohr[2];
    ASSERT_EQ(::pipe(rohr), 0);
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        ::close(rohr[0]);
        try {
            for (long n = start;; ++n) {
                schreibe(n);
                if (n == start && ::write(rohr[1], "x", 1) != 1) ::_exit(2);
            }
        } catch (...) {
        }
        ::_exit(1);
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
}

std::array<long, 3> Zaehler(const std::filesystem::path& datei, int runde) {
    const IniDatei ini(datei);
    std::array<long, 3> werte{};
    for (std::size_t i = 0; i < werte.size(); ++i) {
        const auto text = ini.Lies("Zaehler", "K" + std::to_string(i + 1));
        EXPECT_TRUE(text) << "Runde " << runde << ", K" << i + 1;
        werte[i] = text ? std::stol(*text) : -1;
    }
    return werte;
}

// A long line ahead of the counters makes every write take a while.
const std::string kVorspann =
    "; von Hand\r\n\r\n[Bezeichnung]\r\nEins=" + std::string(4096, 'x') + "\r\n";

// One key a save: K1, K2, K3 := n in turn.
TEST_F(Absturz, SigkillWaehrendDesSpeicherns_DateiBleibtGanz) {
    std::array<long, 3> alt{0, 0, 0};
    SchreibeBytes(Pfad(), kVorspann + Zaehlerteil(alt));

    std::mt19937 zufall(20240601);
    for (int runde = 0; runde < kRunden; ++runde) {
        const long start = alt[0] + 1;
        StarteUndToete(start, zufall, runde, [&](long n) {
            IniDatei ini(Pfad());
            for (int k = 1; k <= 3; ++k) {
                ini.Schreibe("Zaehler", "K" + std::to_string(k), std::to_string(n));
            }
        });
        if (HasFatalFailure()) return;

        const std::array<long, 3> neu = Zaehler(Pfad(), runde);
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
        ASSERT_EQ(LiesBytes(Pfad()), kVorspann + Zaehlerteil(neu)) << "Runde " << runde;
        PruefeUebrigeNamen(Inhalt(), runde);
        if (HasFatalFailure()) return;
        alt = neu;
    }
}

// All three keys in one save, as the window saves its view: a kill leaves
// either all of them from one save or none.
TEST_F(Absturz, SigkillWaehrendDesSpeicherns_AlleSchluesselEinesSpeichernsOderKeiner) {
    std::array<long, 3> alt{0, 0, 0};
    SchreibeBytes(Pfad(), kVorspann + Zaehlerteil(alt));

    std::mt19937 zufall(20240602);
    for (int runde = 0; runde < kRunden; ++runde) {
        StarteUndToete(alt[0] + 1, zufall, runde, [&](long n) {
            const std::string wert = std::to_string(n);
            const IniEintrag eintraege[] = {
                {"Zaehler", "K1", wert}, {"Zaehler", "K2", wert}, {"Zaehler", "K3", wert}};
            IniDatei(Pfad()).Schreibe(eintraege);
        });
        if (HasFatalFailure()) return;

        const std::array<long, 3> neu = Zaehler(Pfad(), runde);
        ASSERT_TRUE(neu[0] == neu[1] && neu[1] == neu[2] && neu[0] > alt[0])
            << "Runde " << runde << ": " << neu[0] << " " << neu[1] << " " << neu[2];
        ASSERT_EQ(LiesBytes(Pfad()), kVorspann + Zaehlerteil(neu)) << "Runde " << runde;
        PruefeUebrigeNamen(Inhalt(), runde);
        if (HasFatalFailure()) return;
        alt = neu;
    }
}

}  // namespace
}  // namespace ww
