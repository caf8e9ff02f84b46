// A list saved as a file: read only when it is a regular file of bounded size,
// and never by waiting at a FIFO.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "kurse/quelle.h"
#include "liste.h"

namespace ww::kurse {
namespace {

namespace fs = std::filesystem;

// Each test works in a fresh directory below the system's temporary one; the random number in its
// name keeps tests that run at the same time apart. create_directory returns false for a name
// already taken, which fails SetUp.
class Quelldatei : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("ww-kurse-" + std::to_string(std::random_device{}()));
        ASSERT_TRUE(fs::create_directory(dir_));
    }
    // The error_code overload reports a failed removal without throwing.
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    // The unnamed stream dies at the end of its statement, so the file is flushed and closed
    // before its path is returned. Binary mode keeps "\n" one byte, which the comparison of
    // contents and the size limit rely on.
    std::string Schreibe(const std::string& name, const std::string& inhalt) {
        std::ofstream(dir_ / name, std::ios::binary) << inhalt;
        return (dir_ / name).string();
    }
    fs::path dir_;
};

// One day after the date of the list used below.
const std::chrono::sys_days kHeute{std::chrono::year{2026} / 12 / 31};

TEST_F(Quelldatei, GespeicherteListeWirdGelesen) {
    const std::string liste = test::Liste("2026-12-30", test::VierKurse());
    const Antwort a = LiesQuelldatei(Schreibe("eurofxref-daily.xml", liste));
    ASSERT_TRUE(a.ok) << a.fehler;
    EXPECT_EQ(a.inhalt, liste);
    const Geholt g = HoleKursliste((dir_ / "eurofxref-daily.xml").string(), kHeute);
    ASSERT_TRUE(g.ok) << g.fehler;
    EXPECT_EQ(g.liste.kurse.size(), 4u);
}

TEST_F(Quelldatei, AnderesAlsEineListeMitGrund) {
    const std::string fehlt = (dir_ / "fehlt.xml").string();
    EXPECT_NE(LiesQuelldatei(fehlt).fehler.find("kann nicht gelesen werden"), std::string::npos);
    EXPECT_NE(LiesQuelldatei(dir_.string()).fehler.find("'" + dir_.string() + "'"),
              std::string::npos);
    EXPECT_FALSE(LiesQuelldatei(dir_.string()).ok);
    // The limit is inclusive: kMaxKursliste + 1 bytes are refused, exactly kMaxKursliste are read.
    // Blanks will do, since reading does not look at the content.
    const Antwort gross =
        LiesQuelldatei(Schreibe("gross.xml", std::string(kMaxKursliste + 1, ' ')));
    EXPECT_FALSE(gross.ok);
    EXPECT_NE(gross.fehler.find("größer als 64 KiB"), std::string::npos);
    EXPECT_TRUE(LiesQuelldatei(Schreibe("voll.xml", std::string(kMaxKursliste, ' '))).ok);

    // Reading this file succeeds; it is HoleKursliste that rejects the content, by its root
    // element.
    const Geholt html = HoleKursliste(Schreibe("seite.html", "<html></html>"), kHeute);
    EXPECT_FALSE(html.ok);
    EXPECT_NE(html.fehler.find("ist keine Kursliste: die Wurzel ist nicht gesmes:Envelope"),
              std::string::npos)
        << html.fehler;
}

#ifndef _WIN32
// Opening a FIFO for reading normally blocks until a writer comes, and none does here.
TEST_F(Quelldatei, FifoWirdNichtGeoeffnetUndWartetNicht) {
    const fs::path fifo = dir_ / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto beginn = std::chrono::steady_clock::now();
    const Antwort a = LiesQuelldatei(fifo.string());
    EXPECT_FALSE(a.ok);
    EXPECT_NE(a.fehler.find("keine gewöhnliche Datei"), std::string::npos) << a.fehler;
    EXPECT_LT(std::chrono::steady_clock::now() - beginn, std::chrono::seconds(5));
}
#endif

TEST(Quelle, AdresseOderDatei) {
    EXPECT_TRUE(IstAdresse("https://127.0.0.1:8443/eurofxref-daily.xml"));
    EXPECT_TRUE(IstAdresse("ftp://127.0.0.1/x"));
    // The colon after a drive letter does not make a path an address.
    EXPECT_FALSE(IstAdresse("C:\\Downloads\\eurofxref-daily.xml"));
    EXPECT_FALSE(IstAdresse("eurofxref-daily.xml"));
}

}  // namespace
}  // namespace ww::kurse
